#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>

#include "ui/look/theme.h"

class AppText;
class QWidget;
class TapCard;

// The look of the figure tables the budget and sales pages draw: texts, rules, columns and tappable rows.
namespace TableLook {
const QColor red(0xE5, 0x39, 0x35);
inline const QColor grey = Theme::grey;
AppText* text(const QString& text, int size = 14, const QColor& colour = Qt::black,
              QFont::Weight weight = QFont::Normal, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// A 1-high line across its column, grey or black.
QWidget* divider(const QColor& colour = QColor(0xDD, 0xDD, 0xDD));
// A short rule between the two figures of a cell.
QWidget* thinRule(const QColor& colour = QColor(0xBD, 0xBD, 0xBD));
// The name column (30 % of the width) and two figure columns (23 % each), side by side; `rest` is the row's
// remaining 24 % (may be null).
void columns(QWidget* row, QWidget* name, QWidget* estimate, QWidget* spent, QWidget* rest = nullptr);
// One or more lines, centred, stacked with thin rules between them.
QWidget* stacked(const QList<QWidget*>& lines);
// An arrow drawn from the right-pointing chevron, turned by `degrees`.
QIcon arrow(int degrees, const QColor& colour = Qt::black, int size = 20);
} // namespace TableLook

// A row of the tables that opens something: the whole row is one tap target named by its main text.
TapCard* tapRow(const QString& name, std::function<void()> onTap);
