/*
 * Builds a small two-line column, a grey label with its value below, and hands it over for the
 * caller to place.
 */
#include "ui/parts/label_over.h"

#include <QVBoxLayout>

#include "ui/look/app_text.h"

namespace LabelOver {

QWidget* labelOver(const QString& label, const QString& value, const QString& name, QFont::Weight weight, bool wrap) {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(2);
    column->addWidget(new AppText(label, 13, QColor(0x61, 0x61, 0x61)));
    auto* shown = new AppText(value, 15, Qt::black, Qt::AlignLeft, weight);
    // Only the value is named, so a lookup by `name` finds it and not the label.
    shown->setObjectName(name);
    shown->setWordWrap(wrap);
    column->addWidget(shown);
    return box;
}

} // namespace LabelOver
