#pragma once

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

// A column of items the user puts in another order: by dragging an item's grip to another place, or with
// Alt+Up / Alt+Down on anything inside an item. The list moves the item and reports the move.
class ReorderList final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReorderList)
public:
    explicit ReorderList(QWidget* parent = nullptr);

    // Removes and deletes every item.
    void clear();
    // Appends `item`; a press on `grip` (a part of item that takes no clicks of its own) starts a drag.
    void addItem(QWidget* item, QWidget* grip);
    int count() const { return static_cast<int>(m_items.size()); }
    QWidget* item(int index) const;
    // A grip drawn as two rows of dots, with its tooltip.
    static QWidget* makeGrip(QWidget* parent = nullptr);

signals:
    // The item at `from` now stands at `to`.
    void moved(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int targetFor(int y) const;
    int itemHolding(const QWidget* widget) const;
    void move(int from, int to);

    QVBoxLayout* m_column;
    QList<QPointer<QWidget>> m_items;
    QList<QPointer<QWidget>> m_grips;
    int m_dragFrom = -1;
    QPoint m_pressAt;
    bool m_dragging = false;
    int m_dropLineY = -1;
};
