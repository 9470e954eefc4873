#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>

#include "modules/accounts/account_rules.h"
#include "ui/parts/label_over.h"

class AppText;
class QBoxLayout;
class QPushButton;
class QWidget;

// The pieces the account-management cards are made of.
namespace AccountLook {

// A label in a fixed-width column, a dash, then `value` (and what follows it, added by the caller through the
// returned row's layout).
QWidget* labelLine(const QString& label, const QList<QWidget*>& value);
// The same with a text value.
QWidget* labelLine(const QString& label, const QString& value, bool bold = false, const QColor& ink = Qt::black);
AppText* valueText(const QString& text, bool bold = false, const QColor& ink = Qt::black);
// A coloured box with its text.
QWidget* boxText(const AccountRules::Box& box);
// A small outlined button of a card.
QPushButton* cardButton(const QString& text, const QString& objectName);
QWidget* divider();
// The right-pointing arrow at a card's right end.
QWidget* arrow();
// A card of a list: a TapCard that runs `onTap` (with `context` alive) when given one, a plain widget otherwise.
QWidget* listCard(QWidget* parent, const QObject* context, std::function<void()> onTap);
// The small red star after a starred order's number.
AppText* starMark();

} // namespace AccountLook
