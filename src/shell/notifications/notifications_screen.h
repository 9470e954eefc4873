#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QStyledItemDelegate>

#include "shell/notifications/notification_routes.h"
#include "shell/records/notification_response.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class ChoiceList;

// The notifications in reply order, each row its message and its age at the time the list was drawn.
class NotificationModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { MessageRole = Qt::UserRole + 1, AgeRole };
    explicit NotificationModel(QObject* parent = nullptr);
    void setRows(QList<NotificationList> rows, const QDateTime& now);
    const NotificationList* row(int index) const;
    int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole and AccessibleTextRole: "<message>, <age>".
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<NotificationList> m_rows;
    QDateTime m_now;
    // Each age made when its row is first asked for: a local time's offset costs a look at the time zone.
    mutable QList<QString> m_ages;
};

// A row: the message in 16-point black at the left, under it the age at the right, inset 40, a grey line under.
class NotificationDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The side menu's notifications page: the signed-in user's notifications, each opening the screen of its kind
// over the window. Nothing is shown while they load.
class NotificationsScreen final : public Screen {
    Q_OBJECT
public:
    // The tower id is taken and not used.
    explicit NotificationsScreen(const QString& towerId, QWidget* parent = nullptr);

    void setRoutes(NotificationRoutes routes) { m_routes = std::move(routes); }
    NotificationModel* model() const { return m_model; }

protected:
    void initState() override;

private:
    void fetchNotifications();
    void open(int row);

    QString m_towerId;
    PageScaffold m_frame;
    NotificationModel* m_model;
    ChoiceList* m_list;
    NotificationRoutes m_routes = NotificationRoutes::defaults();
};
