/*
 * Shows members as a fixed-height list of painted rows. The model turns each record into plain
 * strings, and the delegate draws them beside an icon, keeping the shortened lines per row between
 * paints. The pane owns the model from the start, so it can claim its full height at once, but
 * builds the list view only when first shown. The view never scrolls by itself, since the pane is
 * as tall as all its rows together.
 */
#include "modules/signin/member_list.h"

#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/look/pictures.h"
#include "ui/look/theme.h"
#include "ui/widgets/choice_list.h"

namespace {
constexpr int kInset = 50;
constexpr int kIcon = 64;
constexpr int kGap = 30;
} // namespace

MemberModel::MemberModel(const QList<MemberDetail>& members, QObject* parent)
    : QAbstractListModel(parent)
    , m_members(members) {
    setObjectName(QStringLiteral("memberModel"));
}

int MemberModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_members.size());
}

QVariant MemberModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid, foreign and out-of-range indexes before at() is reached, which requires
    // a row within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MemberDetail& m = m_members.at(index.row());
    // Absent fields become empty strings, so the roles below always return text for a valid row.
    const QString name = m.member_name.value_or(QString());
    const QString designation = m.Designation.value_or(QString());
    const QString contact = m.contact_nubmer.value_or(QString());
    switch (role) {
    case NameRole:
        return name;
    case DesignationRole:
        return designation;
    case ContactRole:
        return contact;
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // Empty fields are left out so that no stray separator appears: "Asha", "" and "12345"
        // give "Asha, 12345".
        QStringList parts;
        for (const QString& s : {name, designation, contact})
            if (!s.isEmpty())
                parts << s;
        return parts.join(QStringLiteral(", "));
    }
    default:
        return {};
    }
}

QHash<int, QByteArray> MemberModel::roleNames() const {
    return {{NameRole, "name"}, {DesignationRole, "designation"}, {ContactRole, "contact"}};
}

MemberDelegate::MemberDelegate(QObject* parent)
    : QAbstractItemDelegate(parent) {}

QSize MemberDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return ChoiceList::rowSize(rowHeight);
}

void MemberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Built at the first paint and shared by all later ones, which spares each row the font
    // set-up; a font changed afterwards is not picked up.
    static const QFont nameFont = Theme::font(17);
    static const QFont smallFont = Theme::font(14);
    static const QFontMetrics nameMetrics(nameFont);
    static const QFontMetrics smallMetrics(smallFont);
    const QRect row = option.rect;
    painter->fillRect(row, Qt::white);
    const QRect inner = row.adjusted(kInset, 0, -kInset, 0);
    const QPixmap icon = Pictures::asset(QStringLiteral(":/images/profile-icon.png"), {kIcon, kIcon});
    // The size in layout units, not pixels: on a high-density screen the pixmap holds more pixels
    // than the space it covers.
    const QSize iconSize = icon.deviceIndependentSize().toSize();
    painter->drawPixmap(inner.left(), row.top() + (rowHeight - iconSize.height()) / 2, icon);

    const int textLeft = inner.left() + kIcon + kGap;
    // For a row 400 wide starting at 0, inner runs from 50 to 349, the text starts at 50 + 64 + 30
    // = 144 and gets 349 - 144 = 205. The lower bound of 0 covers rows too narrow for any text.
    const int textWidth = std::max(0, inner.right() - textLeft);
    // Kept by row number and shortened again only when the width differs, so new data in a row at
    // an unchanged width would not show until its entry is dropped.
    Lines& lines = m_lines[index.row()];
    if (lines.width != textWidth) {
        lines.width = textWidth;
        lines.name = nameMetrics.elidedText(index.data(MemberModel::NameRole).toString(), Qt::ElideRight, textWidth);
        lines.designation =
            smallMetrics.elidedText(index.data(MemberModel::DesignationRole).toString(), Qt::ElideRight, textWidth);
        lines.contact =
            smallMetrics.elidedText(index.data(MemberModel::ContactRole).toString(), Qt::ElideRight, textWidth);
    }
    const int gap = 2;
    // The three lines and two gaps are centred as one block: line heights of 20 and 16 give 20 +
    // 32 + 4 = 56.
    const int block = nameMetrics.height() + 2 * smallMetrics.height() + 2 * gap;
    int y = row.top() + (rowHeight - block) / 2;
    painter->setFont(nameFont);
    painter->setPen(Qt::black);
    painter->drawText(QRect(textLeft, y, textWidth, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      lines.name);
    y += nameMetrics.height() + gap;
    painter->setFont(smallFont);
    painter->setPen(Theme::grey);
    painter->drawText(QRect(textLeft, y, textWidth, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      lines.designation);
    y += smallMetrics.height() + gap;
    painter->setPen(QColor(Qt::blue));
    painter->drawText(QRect(textLeft, y, textWidth, smallMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      lines.contact);
    // The thin divider under each row.
    painter->fillRect(QRect(inner.left(), row.bottom(), inner.width(), 1), QColor(0, 0, 0, 128));
}

MemberPane::MemberPane(const QList<MemberDetail>& members, QWidget* parent)
    : QWidget(parent)
    , m_model(new MemberModel(members, this)) {
    setObjectName(QStringLiteral("members"));
    // Fixed before any view exists, so the surrounding layout does not jump when the list is
    // built. It is worked out once, from the rows present now.
    setFixedHeight(sizeHint().height());
}

QSize MemberPane::sizeHint() const {
    return {200, MemberDelegate::rowHeight * m_model->rowCount()};
}

void MemberPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again each time the pane reappears, so the view is built once, and not at
    // all for an empty list.
    if (m_view || m_model->rowCount() == 0)
        return;
    auto* view = new QListView(this);
    view->setObjectName(QStringLiteral("memberList"));
    view->setAccessibleName(tr("Members"));
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the view measure one row and use that size for the rest, which holds because sizeHint()
    // ignores the index.
    view->setUniformItemSizes(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    // The view does not take ownership of a delegate set on it, so the delegate is made its child
    // to be deleted with it.
    view->setItemDelegate(new MemberDelegate(view));
    view->setModel(m_model);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->show();
    m_view = view;
}
