#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

// A row: title (300 wide), a dash, value and sub-value, and an outlined button when buttonText is not empty
// (disabled without onTapButton).
QWidget* rowThreeText(const QString& title, const QString& value, const QString& buttonText = {},
                      bool isActionButtonBlack = false, std::function<void()> onTapButton = {},
                      const QString& titleSubValue = {}, const QColor& titleSubValueColor = Qt::black,
                      const QColor& titleValueColor = Qt::black);

// A row: the bold 20-pt title followed by the given elements.
QWidget* cardTitleIcon(const QList<QWidget*>& elements, const QString& title);
