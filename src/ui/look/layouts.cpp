#include "ui/look/layouts.h"

#include <QApplication>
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

void redrawKeepingFocus(QWidget* block, const std::function<void()>& draw) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !block->isAncestorOf(focused)) {
        draw();
        return;
    }
    const QString object = focused->objectName();
    const QString name = focused->accessibleName();
    // Hidden while focused, the control would send the focus on to the window's first stop.
    focused->clearFocus();
    draw();
    QWidget* again = nullptr;
    for (QWidget* w : block->findChildren<QWidget*>())
        if (w->objectName() == object && w->accessibleName() == name && w->focusPolicy() != Qt::NoFocus) {
            again = w;
            break;
        }
    if (!again) {
        // Not drawn again: the focus goes on to the next stop from the block.
        for (QWidget* w = block->nextInFocusChain(); w && w != block; w = w->nextInFocusChain())
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        return;
    }
    // A control added to a shown block is shown only from the event loop, and a hidden one takes no focus.
    QWidget* outer = again;
    while (outer->parentWidget() && outer->parentWidget() != block && !outer->parentWidget()->isVisible())
        outer = outer->parentWidget();
    if (block->isVisible() && !outer->isVisible() && !outer->testAttribute(Qt::WA_WState_ExplicitShowHide))
        outer->show();
    again->setFocus(Qt::OtherFocusReason);
}
