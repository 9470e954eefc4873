#include "shell/notifications/notifications_screen.h"

#include <QPainter>

#include "shell/notifications/notification_rules.h"
#include "ui/look/focus_ring.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/choice_list.h"

namespace {
constexpr int kInset = 40;
constexpr int kPad = 10;
constexpr int kGap = 4;
constexpr int kLayoutBatch = 100;
} // namespace

NotificationModel::NotificationModel(QObject* parent)
    : QAbstractListModel(parent) {}

void NotificationModel::setRows(QList<NotificationList> rows, const QDateTime& now) {
    beginResetModel();
    m_rows = std::move(rows);
    m_now = now;
    m_ages = QList<QString>(m_rows.size());
    endResetModel();
}

const NotificationList* NotificationModel::row(int index) const {
    return index >= 0 && index < m_rows.size() ? &m_rows.at(index) : nullptr;
}

int NotificationModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant NotificationModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString message = m_rows.at(index.row()).msg.value_or(QString());
    QString& age = m_ages[index.row()];
    if (age.isNull())
        age = NotificationRules::calDateTime(m_rows.at(index.row()).created_at.value(), m_now);
    switch (role) {
    case MessageRole:
        return message;
    case AgeRole:
        return age;
    case Qt::ToolTipRole:
        return message;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return message.isEmpty() ? age : message + QStringLiteral(", ") + age;
    default:
        return {};
    }
}

namespace {
// The height of `message` wrapped to `width`: at least one line, also for an empty message.
int notificationMessageHeight(const QFontMetrics& metrics, const QString& message, int width) {
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, qMax(width, 1), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap, message);
    return qMax(bounds.height(), metrics.height());
}
} // namespace

QSize NotificationDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    static const QFontMetrics metrics(Theme::font(16));
    // Rows are as wide as the list; a message wraps within its insets.
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    const int width = (view ? view->viewport()->width() : option.rect.width()) - 2 * kInset;
    const int message =
        notificationMessageHeight(metrics, index.data(NotificationModel::MessageRole).toString(), width);
    return ChoiceList::rowSize(2 * kPad + message + kGap + metrics.height());
}

void NotificationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    static const QFont font = Theme::font(16);
    static const QFontMetrics metrics(font);
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, Qt::white);
    painter->setFont(font);
    painter->setPen(Qt::black);
    const QRect text = r.adjusted(kInset, kPad, -kInset, -kPad);
    const QString message = index.data(NotificationModel::MessageRole).toString();
    const QRect first(text.left(), text.top(), text.width(), notificationMessageHeight(metrics, message, text.width()));
    painter->drawText(first, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, message);
    const QRect second(text.left(), first.bottom() + 1 + kGap, text.width(), metrics.height());
    painter->drawText(second, Qt::AlignRight | Qt::AlignVCenter, index.data(NotificationModel::AgeRole).toString());
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(0xe0, 0xe0, 0xe0));
    // The current row, clear of the ring the whole list carries while it has the focus.
    if (option.state & QStyle::State_HasFocus)
        Theme::drawFocusRing(*painter, QRectF(r).adjusted(3, 3, -3, -3), Qt::black, 4);
    painter->restore();
}

NotificationsScreen::NotificationsScreen(const QString& towerId, QWidget* parent)
    : Screen(parent)
    , m_towerId(towerId)
    , m_frame(this, QStringLiteral("NOTIFICATIONS"), {.centred = true, .back = false})
    , m_model(new NotificationModel(this))
    , m_list(new ChoiceList) {
    setObjectName(QStringLiteral("notificationsScreen"));
    m_list->setObjectName(QStringLiteral("notificationList"));
    m_list->setAccessibleName(QStringLiteral("Notifications"));
    m_list->setFrameShape(QFrame::NoFrame);
    // The current row's ring may be out of sight or not yet there.
    FocusRing::attach(m_list);
    // Each row is as tall as its wrapped message, laid out again when the width changes.
    m_list->setResizeMode(QListView::Adjust);
    // Wrapping a message is the costly part of a row: the first screenful is laid out and painted, the rest in
    // batches while the window keeps answering.
    m_list->setLayoutMode(QListView::Batched);
    m_list->setBatchSize(kLayoutBatch);
    m_list->setWordWrap(true);
    m_list->setItemDelegate(new NotificationDelegate(m_list));
    m_list->setModel(m_model);
    connect(m_list, &ChoiceList::toggled, this, &NotificationsScreen::open);
    // Nothing shows while the list loads: the stack's running animation stays hidden.
    if (auto* animation = m_frame.stack()->findChild<QWidget*>(QStringLiteral("loadingAnimation")))
        animation->hide();
    m_frame.stack()->setContent(m_list);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &NotificationsScreen::fetchNotifications);
}

void NotificationsScreen::initState() {
    fetchNotifications();
}

void NotificationsScreen::fetchNotifications() {
    const Fields fields{{QStringLiteral("user_id"), userId()}, {QStringLiteral("user_type"), QStringLiteral("0")}};
    Api::fetch<ResponseNotificationResponse>(
        QStringLiteral("get-notification-details"), fields, this,
        [this](ResponseNotificationResponse&& r) {
            m_model->setRows(std::move(r.notification_list), QDateTime::currentDateTime());
            m_frame.stack()->showContent();
        },
        m_frame.stack()->failure());
}

void NotificationsScreen::open(int row) {
    const NotificationList* n = m_model->row(row);
    Navigator* nav = navigator();
    if (!n || !nav)
        return;
    // Over the whole window; the list stays as it is when the screen returns.
    if (QWidget* page = openNotification(*n, m_routes))
        nav->push(page);
}
