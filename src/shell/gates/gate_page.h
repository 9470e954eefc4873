#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

// The shared column of the gate pages: a scrollable column with a margin of 20, the logo and an animation.
QVBoxLayout* gateColumn(QWidget* page, int logoSize, const QString& animation, const QSize& animationBox);
