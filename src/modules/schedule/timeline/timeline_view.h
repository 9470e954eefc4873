#pragma once

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QHash>
#include <QTimer>
#include <functional>

#include "modules/schedule/timeline/timeline_rules.h"
#include "modules/schedule/tree/schedule_accessible.h"

class AnimatedTreeModel;
struct TreeEntry;

// The timeline beside the tree: the two calendar header rows with the selection band, and one bar per row of
// the tree's model at the row's own height. Paints only the rows and dates in sight.
class TimelineView final : public QAbstractScrollArea {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TimelineView)
public:
    static constexpr int kBarHeight = 20;
    static constexpr int kFillMs = 2000;

    explicit TimelineView(AnimatedTreeModel* model, QWidget* parent = nullptr);

    void setCalendar(const TimelineRules::Calendar& calendar, const QString& scale);
    const TimelineRules::Calendar& calendar() const { return m_calendar; }
    QString scale() const { return m_scale; }
    double dayWidth() const { return m_dayWidth; }
    int headerHeight() const;
    double contentWidth() const;
    // The height the rows show in under the header, and the one the vertical range is made for: with a column
    // scrolling beside this one, both take the smaller, so they share one range.
    int rowsAreaHeight() const { return viewport()->height() - headerHeight(); }
    void setSharedRowsHeight(std::function<int()> height);
    void updateRanges();

    // The bar of a row in viewport coordinates (empty when the row shows none).
    QRectF barRect(int row) const;
    // How far a bar's fill has grown (0 to 1 of its progress).
    double fillShare(const PmsStructure* item) const;
    bool filling() const { return m_fillTick.isActive(); }
    AnimatedTreeModel* treeModel() const { return m_model; }
    // Its bars for assistive technology: "<name> bar", pressed as a tap.
    ScheduleRowsAccessible::Describe describeRows();

signals:
    void barTapped(const TreeEntry* entry);
    // rowsAreaHeight() changed.
    void rowsAreaChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int rowAtPoint(const QPoint& p) const;
    void paintHeader(QPainter& p, double left, double right);

    AnimatedTreeModel* m_model;
    TimelineRules::Calendar m_calendar;
    QString m_scale = QStringLiteral("DAYS");
    double m_dayWidth = 40;
    QList<TimelineRules::HeaderCell> m_upper;
    QList<TimelineRules::HeaderCell> m_lower;
    // Each bar's fill grows once from its start, when the bar is first drawn or its progress changes; one
    // timer drives them all.
    struct Fill {
        double target = 0;
        qint64 startMs = 0;
    };
    mutable QHash<const PmsStructure*, Fill> m_fills;
    QElapsedTimer m_clock;
    QTimer m_fillTick;
    int m_pressedRow = -1;
    std::function<int()> m_sharedRowsHeight;
};
