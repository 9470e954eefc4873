#include "ui/look/layouts.h"

#include <QLayout>
#include <QWidget>

void clearLayout(QLayout* layout, int keepFirst, int keepLast) {
    while (layout->count() > keepFirst + keepLast) {
        QLayoutItem* item = layout->takeAt(keepFirst);
        if (!item)
            break;
        if (QWidget* w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout* inner = item->layout()) {
            clearLayout(inner);
        }
        delete item;
    }
}
