#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace LabelOver {
// A grey label over its value (named `name`), as the order headers show them; a long value wraps with `wrap`.
QWidget* labelOver(const QString& label, const QString& value, const QString& name, QFont::Weight weight,
                   bool wrap = false);
} // namespace LabelOver
