#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// The schedule's view state: time scale and selected item. One per window.
class HomeProvider final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HomeProvider)
public:
    explicit HomeProvider(QObject* parent = nullptr);

    QString timeScale() const { return m_timeScale; }
    QVariant selectedItem() const { return m_selectedItem; }
    void setSelectedItem(const QVariant& item);
    // No item selected, the scale at "DAYS"; listeners are told.
    void clearData();

signals:
    void changed();

private:
    QString m_timeScale = QStringLiteral("DAYS");
    QVariant m_selectedItem;
};
