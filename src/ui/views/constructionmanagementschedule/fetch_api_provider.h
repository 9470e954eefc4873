#pragma once

#include <QObject>
#include <QVariantList>

class QWidget;

// The schedule's data state: its timeline rows and open (expanded) items. One per window.
class FetchApiProvider final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FetchApiProvider)
public:
    explicit FetchApiProvider(QObject* parent = nullptr);

    // Held in place: the schedule and the project home change the same lists.
    QVariantList& timelineRows() { return m_timelineRows; }
    QVariantList& openItems() { return m_openItems; }
    void notify() { emit changed(); }

signals:
    void changed();

private:
    QVariantList m_timelineRows;
    QVariantList m_openItems;
};

// The window's one FetchApiProvider (made on first use), or null outside a Navigator.
FetchApiProvider* fetchApiProvider(const QWidget* from);
