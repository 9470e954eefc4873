#pragma once

#include <QObject>
#include <QVariantList>

// The schedule's data state: its timeline rows and open (expanded) items. One per window.
class FetchApiProvider final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FetchApiProvider)
public:
    explicit FetchApiProvider(QObject* parent = nullptr);

    const QVariantList& timelineRows() const { return m_timelineRows; }
    const QVariantList& openItems() const { return m_openItems; }
    void setTimelineRows(const QVariantList& rows);
    void setOpenItems(const QVariantList& items);
    // Each tells its listeners.
    void clearOpenItems();
    void clearTimelineAndOpenItems();

signals:
    void changed();

private:
    QVariantList m_timelineRows;
    QVariantList m_openItems;
};
