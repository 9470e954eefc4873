#pragma once

#include <QImage>
#include <QList>
#include <QPainterPath>

#include "core/records/get_plot_listing.h"
#include "ui/widgets/zoom_pan_view.h"

class QGraphicsPixmapItem;
class PlotItem;

// The site drawing with the plots painted over it, on a 600 x 462 scene, zoomed (1x to 5x) and panned. A tap
// is a release near its press; it is tested against the plots' outlines in list order, so overlapping plots
// answer with the one listed first. Tab moves a focus outline through the plots, Enter or Space taps it.
class PlotMapView final : public ZoomPanView {
    Q_OBJECT
public:
    static constexpr QSizeF sceneSize{600, 462};

    explicit PlotMapView(QWidget* parent = nullptr);

    // The plots and their outlines, built once by the caller; `plots` must outlive the view.
    void setPlots(const QList<get_plot_listing::PlotDetail>* plots, const QList<QPainterPath>& outlines);
    // Repaints the plots (a choice changed).
    void refreshPlots();
    void setDrawing(const QImage& image);

    int plotCount() const { return int(m_outlines.size()); }
    QString plotName(int index) const;
    QRect plotRect(int index) const; // in the view's coordinates
    int focusedPlot() const { return m_focused; }
    void tapPlot(int index);

signals:
    void plotTapped(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setFocusedPlot(int index);

    const QList<get_plot_listing::PlotDetail>* m_plots = nullptr;
    QList<QPainterPath> m_outlines;
    QList<PlotItem*> m_items;
    QGraphicsPixmapItem* m_drawing = nullptr;
    int m_focused = -1;
};
