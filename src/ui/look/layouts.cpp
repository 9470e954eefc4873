#include "ui/look/layouts.h"

#include <algorithm>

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
    const auto alike = [&](bool sameName) {
        QList<QWidget*> out;
        for (QWidget* w : block->findChildren<QWidget*>())
            if (w->objectName() == object && (!sameName || w->accessibleName() == name) &&
                w->focusPolicy() != Qt::NoFocus)
                out << w;
        return out;
    };
    // Rows of a list carry the same control under the same name: the one at the same place among them; one whose
    // name changed with what was done (a status), the one at its place among those of its kind.
    const qsizetype named = alike(true).indexOf(focused);
    const qsizetype kind = alike(false).indexOf(focused);
    // Hidden while focused, the control would send the focus on to the window's first stop.
    focused->clearFocus();
    draw();
    // A row that went hands it to the one after its place, the last row's to the one before.
    const auto at = [](const QList<QWidget*>& drawn, qsizetype place) {
        return drawn.isEmpty() ? nullptr : drawn.value(std::clamp<qsizetype>(place, 0, drawn.size() - 1));
    };
    QWidget* again = at(alike(true), named);
    if (!again)
        again = at(alike(false), kind);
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
