/*
 * Shows plots as scene items over the site drawing and turns taps, keys and accessibility presses
 * into one plotTapped signal carrying a plot index. Plots, outlines and items share one index
 * order, laid down in setPlots, so an index found by hit testing or focus names the same plot in
 * all three. Each item reads its plot's colour while painting, so a changed choice needs a repaint
 * and no rebuild. Keyboard focus is a single index that drives the dashed outline and scrolls the
 * plot into view.
 */
#include "modules/sales/plot_map_view.h"

#include <QAccessible>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTextOption>

#include "core/rules/sales_rules.h"
#include "ui/look/theme.h"
#include "ui/widgets/accessible_parts.h"
#include "ui/widgets/tap_card.h"

// Paints one plot: its edges, its fill over them and its label.
class PlotItem final : public QGraphicsItem {
public:
    // The label position is worked out once here, so changed plot points need a new item through
    // setPlots.
    PlotItem(const get_plot_listing::PlotDetail* plot, const QPainterPath& outline)
        : m_plot(plot)
        , m_outline(outline)
        , m_label(SalesRules::labelOrigin(plot->plot_points)) {}

    // Must cover all that paint() draws, or the scene leaves stale pixels behind. The margin of 2
    // holds the 2-wide pen, and the union adds the 600 x 40 label box, which can reach far outside
    // the outline.
    QRectF boundingRect() const override {
        return m_outline.boundingRect()
            .adjusted(-2, -2, 2, 2)
            .united(QRectF(m_label, QSizeF(PlotMapView::sceneSize.width(), 40)));
    }
    void setFocused(bool focused) {
        m_focused = focused;
        update();
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(QColor(0xF4, 0x43, 0x36), 2));
        p->setBrush(Qt::NoBrush);
        // The path's first elements are the points themselves, in order.
        const int n = int(std::min<qsizetype>(m_plot->plot_points.size(), m_outline.elementCount()));
        // The modulo closes the shape: with 4 points, j = 3 draws from point 3 back to point 0.
        // With no points the loop is skipped, so there is no modulo by zero.
        for (int j = 0; j < n; ++j)
            p->drawLine(QPointF(m_outline.elementAt(j)), QPointF(m_outline.elementAt((j + 1) % n)));
        // Filled after the edges, so the fill lies over their inner half.
        p->fillPath(m_outline, SalesRules::plotFill(*m_plot));
        if (m_focused) {
            p->setPen(QPen(Qt::black, 2, Qt::DashLine));
            p->drawPath(m_outline);
        }
        QFont font = Theme::font(7);
        p->setFont(font);
        p->setPen(Qt::black);
        QTextOption wrap;
        wrap.setWrapMode(QTextOption::WordWrap);
        p->drawText(QRectF(m_label, QSizeF(PlotMapView::sceneSize.width(), 40)),
                    m_plot->inventry_flat_name.value_or(QString()), wrap);
    }

private:
    // Not owned: points into the list given to setPlots, whose elements must stay where they are
    // while the item lives.
    const get_plot_listing::PlotDetail* m_plot;
    QPainterPath m_outline;
    QPointF m_label;
    bool m_focused = false;
};

namespace {
// Presents the map to assistive tools as a list with one button per plot.
class PlotMapAccessible final : public AccessibleWithParts {
public:
    explicit PlotMapAccessible(PlotMapView* view)
        : AccessibleWithParts(view, QAccessible::List, parts(view)) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("Plot map") : AccessibleWithParts::text(t);
    }

private:
    static AccessibleParts parts(PlotMapView* view) {
        // The callbacks hold a guarded pointer, so once the view is gone they answer with zero, an
        // empty name or an empty rectangle.
        QPointer<PlotMapView> v(view);
        AccessibleParts p;
        p.role = QAccessible::Button;
        p.count = [v] { return v ? v->plotCount() : 0; };
        p.name = [v](int i) { return v ? v->plotName(i) : QString(); };
        p.rect = [v](int i) { return v ? v->plotRect(i) : QRect(); };
        p.state = [v](int i) {
            QAccessible::State s;
            s.focusable = true;
            s.focused = v && v->hasFocus() && v->focusedPlot() == i;
            return s;
        };
        // Takes the same path as a tap or Enter, so the range check and the signal are shared.
        p.press = [v](int i) {
            if (v)
                v->tapPlot(i);
        };
        return p;
    }
};

// Qt offers class names to each installed factory; nullptr passes the object on to the next one.
// The literal must match the class name of PlotMapView, or the plots vanish from the accessibility
// tree.
QAccessibleInterface* plotMapFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("PlotMapView") && object && object->isWidgetType())
        return new PlotMapAccessible(static_cast<PlotMapView*>(object));
    return nullptr;
}
} // namespace

PlotMapView::PlotMapView(QWidget* parent)
    : ZoomPanView(parent) {
    // The static initialiser installs the factory once, however many maps are created.
    static const bool accessible = (QAccessible::installFactory(plotMapFactory), true);
    (void)accessible;
    setObjectName(QStringLiteral("plotMap"));
    // Parented to the view because setScene takes no ownership. The explicit rectangle keeps the
    // scene at 600 x 462 even when an item reaches beyond it.
    auto* scene = new QGraphicsScene(QRectF(QPointF(0, 0), sceneSize), this);
    scene->setBackgroundBrush(Qt::white);
    setScene(scene);
    setBackgroundBrush(Qt::white);
    setCursor(Qt::PointingHandCursor);
    connect(this, &ZoomPanView::tapped, this,
            [this](const QPointF& at) { tapPlot(SalesRules::hitPlot(m_outlines, at)); });
    setAccessibleName(QStringLiteral("Plot map"));
}

// Deleting an item also takes it out of the scene. Each new item keeps the address of its element
// in plots, so the caller must not resize or replace that list's contents without calling this
// again.
void PlotMapView::setPlots(const QList<get_plot_listing::PlotDetail>* plots, const QList<QPainterPath>& outlines) {
    for (PlotItem* item : std::as_const(m_items))
        delete item;
    m_items.clear();
    m_plots = plots;
    m_outlines = outlines;
    for (qsizetype i = 0; i < outlines.size() && i < plots->size(); ++i) {
        auto* item = new PlotItem(&plots->at(i), outlines.at(i));
        scene()->addItem(item);
        m_items << item;
    }
}

void PlotMapView::refreshPlots() {
    for (PlotItem* item : std::as_const(m_items))
        item->update();
}

// A null image leaves the map without a drawing, the old one having been removed first.
void PlotMapView::setDrawing(const QImage& image) {
    delete m_drawing;
    m_drawing = nullptr;
    if (image.isNull())
        return;
    // For example, 1200 x 462 becomes 600 x 231 and is placed at (0, 115.5), while 300 x 200 stays
    // as it is at (150, 131).
    QImage fitted = image;
    // A larger picture is scaled down to fit the box; a smaller one keeps its size.
    if (image.width() > sceneSize.width() || image.height() > sceneSize.height())
        fitted = image.scaled(sceneSize.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_drawing = scene()->addPixmap(QPixmap::fromImage(fitted));
    // Plots have the default Z of 0, so the drawing stays beneath them even when it arrives after
    // them.
    m_drawing->setZValue(-1);
    m_drawing->setPos((sceneSize.width() - fitted.width()) / 2, (sceneSize.height() - fitted.height()) / 2);
}

QString PlotMapView::plotName(int index) const {
    if (!m_plots || index < 0 || index >= m_plots->size())
        return {};
    const get_plot_listing::PlotDetail& plot = m_plots->at(index);
    // flat_name is used when inventry_flat_name is absent. An empty result becomes the 1-based
    // "Plot 1" for index 0.
    QString label = plot.inventry_flat_name.value_or(plot.flat_name.value_or(QString()));
    if (label.isEmpty())
        label = QStringLiteral("Plot %1").arg(index + 1);
    return label + u", " + SalesRules::plotStatusText(SalesRules::plotStatus(plot));
}

// Maps through the current zoom and pan, so the result holds until the view next moves. The mapped
// shape is a polygon, hence the second boundingRect().
QRect PlotMapView::plotRect(int index) const {
    if (index < 0 || index >= m_outlines.size())
        return {};
    return mapFromScene(m_outlines.at(index).boundingRect()).boundingRect();
}

// Any index outside the outlines is dropped here, so callers may pass a miss or a stale index.
void PlotMapView::tapPlot(int index) {
    if (index >= 0 && index < m_outlines.size())
        emit plotTapped(index);
}

void PlotMapView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Space || isEnterKey(event)) && m_focused >= 0)
        return tapPlot(m_focused);
    ZoomPanView::keyPressEvent(event);
}

bool PlotMapView::focusNextPrevChild(bool next) {
    // Tab walks the plots first; past the last (or before the first) it leaves the map.
    const int n = plotCount();
    // With 3 plots and the last focused, Tab gives 3, which is out of range: the outline is
    // cleared and focus moves on. Shift+Tab on plot 0 gives -1 and leaves the same way.
    const int to = m_focused + (next ? 1 : -1);
    if (hasFocus() && to >= 0 && to < n) {
        setFocusedPlot(to);
        return true;
    }
    setFocusedPlot(-1);
    return ZoomPanView::focusNextPrevChild(next);
}

// Tabbing backwards into the map starts at the last plot, other ways in at the first. A plot still
// remembered from before keeps its place.
void PlotMapView::focusInEvent(QFocusEvent* event) {
    ZoomPanView::focusInEvent(event);
    if (m_focused < 0 && plotCount() > 0)
        setFocusedPlot(event->reason() == Qt::BacktabFocusReason ? plotCount() - 1 : 0);
}

// Leaving by Tab forgets the plot; other losses, such as switching windows, keep it for the
// return.
void PlotMapView::focusOutEvent(QFocusEvent* event) {
    ZoomPanView::focusOutEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        setFocusedPlot(-1);
}

// Moves the dashed outline from the old plot to the new one; -1 just removes it. There are never
// more items than outlines, so the item check also covers the outline lookup below.
void PlotMapView::setFocusedPlot(int index) {
    if (m_focused >= 0 && m_focused < m_items.size())
        m_items.at(m_focused)->setFocused(false);
    m_focused = index;
    if (index >= 0 && index < m_items.size()) {
        m_items.at(index)->setFocused(true);
        ensureVisible(m_outlines.at(index).boundingRect(), 20, 20);
    }
}
