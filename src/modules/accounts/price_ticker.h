#pragma once

#include <QList>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include "core/records/get_po_preview_html.h"

// A strip, 30 high, that scrolls an order's price changes without end: entry i shows change i mod n, each with
// a red arrow up for a rise and a green arrow down otherwise, parted by thin white lines.
class PriceTicker final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PriceTicker)
public:
    explicit PriceTicker(QWidget* parent = nullptr);

    void setChanges(const QList<get_po_preview_html::PriceStructure>& changes);
    // Moves the strip 8 pixels every tick; a tick while the strip is not on screen does nothing.
    void start();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tick();
    void fill();
    void place();

    QList<get_po_preview_html::PriceStructure> m_changes;
    QList<QWidget*> m_entries; // enough rounds of the changes to cover the strip and one round more
    int m_cycleWidth = 0;
    double m_offset = 0;
    QTimer m_timer;
    QVariantAnimation m_animation;
};
