/*
 * Paints a calendar header and one bar per row of a shared tree model, and turns taps on bars into
 * a signal. setCalendar works out the day width and the header cells; updateRanges makes the
 * scroll ranges from them and from the model's total height. Painting, tapping, tooltips and
 * accessibility place a bar through barRect, which takes the scroll values off content positions,
 * so what is drawn is also what is hit. Growing fills are kept per item in m_fills, recorded while
 * painting and read against one running clock.
 */
#include "modules/schedule/timeline/timeline_view.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/timing.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/node.h"

using namespace TimelineRules;

namespace {
const QColor kSelectedRow(0xF0, 0xF0, 0xF0);
}

TimelineView::TimelineView(AnimatedTreeModel* model, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_model(model) {
    // Before the name is set: setting it asks for the view's description, which then stays.
    installScheduleAccessibility();
    setObjectName(QStringLiteral("scheduleTimeline"));
    setAccessibleName(tr("Schedule timeline"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(pal);
    viewport()->setMouseTracking(true);
    verticalScrollBar()->setSingleStep(AnimatedTreeModel::kRowHeight / 2);
    horizontalScrollBar()->setSingleStep(40);
    m_clock.start();
    m_fillTick.setInterval(16);
    // The repaint is asked for on the last tick too, so bars settle at their full share. With a
    // scaled length of 2000 ms, a fill begun at 1000 keeps the timer going until the clock reads
    // 3000; with no fills left any_of is false and the timer stops.
    connect(&m_fillTick, &QTimer::timeout, this, [this] {
        viewport()->update();
        const qint64 now = m_clock.elapsed();
        const bool running = std::any_of(m_fills.cbegin(), m_fills.cend(),
                                         [now](const Fill& f) { return now - f.startMs < Timing::scaled(kFillMs); });
        if (!running)
            m_fillTick.stop();
    });
    auto relayout = [this] {
        updateRanges();
        viewport()->update();
    };
    connect(model, &AnimatedTreeModel::geometryChanged, this, relayout);
    connect(model, &QAbstractItemModel::rowsInserted, this, relayout);
    connect(model, &QAbstractItemModel::rowsRemoved, this, relayout);
    connect(model, &QAbstractItemModel::dataChanged, this, [this] { viewport()->update(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this, relayout] {
        m_fills.clear();
        relayout();
    });
}

ScheduleRowsAccessible::Describe TimelineView::describeRows() {
    using Part = ScheduleRowsAccessible::Part;
    ScheduleRowsAccessible::Describe d;
    d.model = [this]() -> const AnimatedTreeModel* { return m_model; };
    d.parts = [this](int row) { return barRect(row).isEmpty() ? QList<Part>{} : QList<Part>{Part::Bar}; };
    // The node's data is read unchecked: parts offers a bar only where barRect is not empty, and
    // that needs data.
    d.name = [this](int row, Part) -> QString {
        const TreeEntry* e = m_model->entry(row);
        return e->node->data->pms_category_name.value_or(QString()) + tr(" bar");
    };
    d.rect = [this](int row, Part part) {
        if (part == Part::Row) {
            const AnimatedTreeModel::Geometry& g = m_model->geometry().at(row);
            return QRect(0, int(headerHeight() + g.top - verticalScrollBar()->value()), viewport()->width(),
                         int(g.height));
        }
        return barRect(row).toAlignedRect().intersected(
            QRect(0, headerHeight(), viewport()->width(), viewport()->height() - headerHeight()));
    };
    d.press = [this](int row, Part) { emit barTapped(m_model->entry(row)); };
    return d;
}

void TimelineView::setCalendar(const Calendar& calendar, const QString& scale) {
    // Measured before m_scale changes, since the header's height, and so the rows' area, depends
    // on the scale.
    const int rowsBefore = rowsAreaHeight();
    m_calendar = calendar;
    m_scale = scale;
    m_dayWidth = getDayWidth(scale);
    m_upper = upperRow(calendar, scale);
    m_lower = lowerRow(calendar, scale);
    updateRanges();
    viewport()->update();
    if (rowsAreaHeight() != rowsBefore) // the days' header is higher
        emit rowsAreaChanged();
}

// The function is asked again at each updateRanges but not watched, so a change in its answer
// shows only after the next call. An empty function brings back this view's own height.
void TimelineView::setSharedRowsHeight(std::function<int()> height) {
    m_sharedRowsHeight = std::move(height);
    updateRanges();
}

int TimelineView::headerHeight() const {
    return upperHeight(m_scale) + kLowerHeight;
}

double TimelineView::contentWidth() const {
    // The last lower cell may reach past the days: 30 dates at 40 make 1200, a last cell ending at
    // 1215 wins, and the result is 1275.
    double w = double(m_calendar.dates.size()) * m_dayWidth;
    if (!m_lower.isEmpty())
        w = std::max(w, m_lower.last().x + m_lower.last().width);
    return w + 60; // room for the last bar's label
}

void TimelineView::updateRanges() {
    const int rowsHeight = m_sharedRowsHeight ? m_sharedRowsHeight() : rowsAreaHeight();
    verticalScrollBar()->setPageStep(std::max(1, rowsHeight));
    // Rounded up, so the last part of a pixel can be reached: a total of 1230.5 with 400 in sight
    // gives a range of 0 to 831.
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(m_model->totalHeight())) - rowsHeight));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(contentWidth())) - viewport()->width()));
}

void TimelineView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
    if (event->size().height() != event->oldSize().height())
        emit rowsAreaChanged();
}

void TimelineView::scrollContentsBy(int, int) {
    viewport()->update();
}

QRectF TimelineView::barRect(int row) const {
    const TreeEntry* e = m_model->entry(row);
    // entry gives null for a row out of range, so -1 comes back as an empty rectangle and geometry
    // is not indexed with it.
    if (!e || !e->node->data)
        return {};
    const Bar bar = barOf(*e->node->data, m_calendar, m_dayWidth);
    if (!bar.visible)
        return {};
    const AnimatedTreeModel::Geometry& g = m_model->geometry().at(row);
    // Centred in the row: for a row 50 high at 100, scrolled by 40, the bar starts 100 - 40 + 15 =
    // 75 under the header.
    const double y = headerHeight() + g.top - verticalScrollBar()->value() + (g.height - kBarHeight) / 2;
    return QRectF(bar.x - horizontalScrollBar()->value(), y, bar.width, kBarHeight);
}

double TimelineView::fillShare(const PmsStructure* item) const {
    const auto it = m_fills.constFind(item);
    if (it == m_fills.constEnd())
        return 0;
    const int ms = Timing::scaled(kFillMs);
    // A length scaled to nothing means full at once and avoids a division by zero. Otherwise 500
    // of 2000 ms give 0.25, and the clamp holds 1 once the time is past.
    return ms <= 0 ? 1.0 : std::clamp(double(m_clock.elapsed() - it->startMs) / ms, 0.0, 1.0);
}

int TimelineView::rowAtPoint(const QPoint& p) const {
    const double y = p.y() - headerHeight() + verticalScrollBar()->value();
    if (p.y() < headerHeight())
        return -1;
    const int row = m_model->rowAt(y);
    // The clipTop test refuses the row when y falls short of its shown part. With a scroll of 100,
    // a point 30 under the header is y 130, which is row 2 of rows 50 high.
    return row < m_model->rowCount() && m_model->geometry().at(row).clipTop <= y ? row : -1;
}

void TimelineView::mousePressEvent(QMouseEvent* event) {
    const int row = rowAtPoint(event->position().toPoint());
    m_pressedRow = row >= 0 && !m_model->isSliding(row) && barRect(row).contains(event->position()) ? row : -1;
    event->accept();
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event) {
    const int row = rowAtPoint(event->position().toPoint());
    // A tap needs the press and the release on the same row's bar, and reading the press also uses
    // it up.
    if (event->button() == Qt::LeftButton && row >= 0 && row == std::exchange(m_pressedRow, -1) &&
        barRect(row).contains(event->position()))
        emit barTapped(m_model->entry(row));
    event->accept();
}

bool TimelineView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int row = rowAtPoint(help->pos());
        if (row >= 0 && barRect(row).contains(help->pos()))
            QToolTip::showText(help->globalPos(), tooltipOf(*m_model->entry(row)->node->data), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TimelineView::paintHeader(QPainter& p, double left, double right) {
    const double sx = horizontalScrollBar()->value();
    const int upperH = upperHeight(m_scale);
    QFont bold = font();
    bold.setPixelSize(14);
    bold.setWeight(QFont::DemiBold);
    QFont small = font();
    small.setPixelSize(12);
    // left, right and the cells are in content coordinates; sx is taken off only when a cell is
    // drawn.
    auto visible = [&](const HeaderCell& c) { return c.width > 0 && c.x + c.width >= left && c.x <= right; };
    // A cell of either row: its text clipped to it, then its lines.
    auto paintCell = [&p](const HeaderCell& c, const QRectF& r, const QRectF& textRect, int align,
                          const QString& text) {
        p.setPen(Qt::black);
        p.save();
        p.setClipRect(r);
        p.drawText(textRect, align, text);
        p.restore();
        p.setPen(QPen(Qt::black, 1));
        // With a pen 1 wide, the half pixel puts the line on one row of pixels instead of smearing
        // it over two.
        if (c.top)
            p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
        if (c.bottom)
            p.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
        if (c.right && !c.rightTransparent)
            p.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom()));
        if (c.leftWidth > 0) {
            p.setPen(QPen(Qt::black, c.leftWidth));
            p.drawLine(QPointF(r.left() + 1, r.top()), QPointF(r.left() + 1, r.bottom()));
        }
    };
    // Upper row.
    p.setFont(bold);
    for (const HeaderCell& c : m_upper) {
        if (!visible(c))
            continue;
        const QRectF r(c.x - sx, 0, c.width, upperH);
        paintCell(c, r, r.adjusted(0, 5, 0, 0), Qt::AlignHCenter | Qt::AlignTop, c.text);
    }
    // The band lies under the lower row's cells.
    const auto* selected = m_model->selectedItem();
    const Band band = bandOf(selected, m_calendar, m_dayWidth);
    if (band.width > 0 && band.color.alpha() > 0)
        p.fillRect(QRectF(band.x - sx, upperH, band.width, kLowerHeight), band.color);
    p.setFont(small);
    for (const HeaderCell& c : m_lower) {
        if (!visible(c))
            continue;
        const QRectF r(c.x - sx, upperH, c.width, kLowerHeight);
        paintCell(c, r, r, Qt::AlignCenter, c.second.isEmpty() ? c.text : c.text + u'\n' + c.second);
    }
}

// The rows are painted first, clipped to the area under the header, and the header last, over its
// own white ground. A fill's growth starts here too, so a bar scrolled into sight for the first
// time grows then.
void TimelineView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = horizontalScrollBar()->value();
    const double left = sx, right = sx + viewport()->width();
    const int header = headerHeight();
    const double top = verticalScrollBar()->value();
    const double bottom = top + viewport()->height() - header;
    const QList<AnimatedTreeModel::Geometry>& geometry = m_model->geometry();
    QFont labelFont = font();
    labelFont.setPixelSize(13);
    labelFont.setWeight(QFont::Medium);
    p.setFont(labelFont);
    const qint64 now = m_clock.elapsed();
    p.save();
    p.setClipRect(QRect(0, header, viewport()->width(), viewport()->height() - header));
    // The loop runs from the first row in sight to the first one starting below the view, so the
    // drawing follows what shows, not the size of the tree.
    for (int row = m_model->rowAt(top); row < geometry.size() && geometry[row].clipTop < bottom; ++row) {
        const AnimatedTreeModel::Geometry& g = geometry[row];
        if (g.clipBottom <= g.clipTop)
            continue;
        const TreeEntry& e = *m_model->entry(row);
        if (!e.node->data)
            continue;
        const PmsStructure& item = *e.node->data;
        p.save();
        // Intersected with the outer clip; replacing it would let a row paint into the header's
        // area.
        p.setClipRect(QRectF(0, header + g.clipTop - top, viewport()->width(), g.clipBottom - g.clipTop),
                      Qt::IntersectClip);
        const QRectF rowRect(0, header + g.top - top, viewport()->width(), g.height);
        if (&item == m_model->selectedItem())
            p.fillRect(rowRect, kSelectedRow);
        const Bar bar = barOf(item, m_calendar, m_dayWidth);
        // The 60 keeps a label in sight after its bar has left on the left: with left at 500, a
        // bar ending at 450 is still drawn, as 510 reaches it.
        if (bar.visible && bar.x + bar.width + 60 >= left && bar.x <= right) {
            auto fill = m_fills.find(&item);
            if (fill == m_fills.end() || fill->target != bar.fill) {
                // A changed target starts again from nothing. now was read once for the whole
                // paint, so bars first drawn together grow in step.
                fill = m_fills.insert(&item, Fill{bar.fill, now});
                if (!m_fillTick.isActive())
                    m_fillTick.start();
            }
            const QRectF r = barRect(row);
            QPainterPath outline;
            // Drawn one pixel in, so the outline's pen of 2 stays within the bar's rectangle.
            outline.addRoundedRect(r.adjusted(1, 1, -1, -1), 9, 9);
            p.fillPath(outline, kSelectedRow);
            // A bar of 0.6 halfway through its growth gives 0.3, which fills 60 of a width of 200.
            const double grown = bar.fill * fillShare(&item);
            if (grown > 0) {
                QColor c = bar.color;
                c.setAlphaF(0.8f);
                p.save();
                p.setClipPath(outline, Qt::IntersectClip);
                p.fillRect(QRectF(r.left(), r.top(), r.width() * grown, r.height()), c);
                p.restore();
            }
            p.setPen(QPen(bar.color, 2));
            p.drawPath(outline);
            if (!bar.label.isEmpty()) {
                const QRectF label(r.right() + 4, rowRect.top(), 80, rowRect.height());
                p.fillRect(label.adjusted(-4, 0, 0, 0), Qt::white);
                p.setPen(Qt::black);
                p.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, bar.label);
            }
        }
        p.restore();
    }
    p.restore();
    p.fillRect(QRect(0, 0, viewport()->width(), header), Qt::white);
    paintHeader(p, left, right);
}
