/*
 * Builds a searchable list of choices in which the owner keeps the state. Typing and taps leave as
 * signals; the owner works out the new rows, for which narrowChoices is a helper, and hands them
 * back through setEntries. The model holds a copy of those entries, the delegate paints them with
 * their marks, and a stack shows either the list or the owner's empty view. A tap therefore
 * changes no mark by itself: the mark changes when the owner sets the entries again.
 */
#include "ui/frame/choice_picker_dialog.h"

#include <QAbstractListModel>
#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/look/app_text.h"
#include "ui/look/focus_ring.h"
#include "ui/look/theme.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/tap_card.h"

QList<int> allChoices(qsizetype count) {
    QList<int> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << i;
    return out;
}

// With minChars 3, typing "to" keeps the rows already shown, and "tow" narrows them to the names
// containing it. Deleting back to "to" keeps the rows of "tow"; clearing the field brings every
// entry back. Matching runs over all of `names`, not over `shown`, so a changed search can bring
// back entries that an earlier one dropped.
QList<int> narrowChoices(const QStringList& names, const QString& search, const QList<int>& shown, int minChars) {
    if (search.isEmpty())
        return allChoices(names.size());
    if (search.size() < minChars)
        return shown;
    const QString wanted = search.toLower();
    QList<int> out;
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).toLower().contains(wanted))
            out << i;
    return out;
}

class ChoiceListModel final : public QAbstractListModel {
public:
    enum Role { DetailRole = Qt::UserRole + 1 };
    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<ChoicePickerDialog::Entry>& entries) {
        // A reset makes attached views drop their current index, which is why the dialog's
        // setEntries saves the row before calling this and sets it again afterwards.
        beginResetModel();
        m_entries = entries;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat: a valid parent is itself a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_entries.size())
            return {};
        const ChoicePickerDialog::Entry& e = m_entries.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return e.title;
        // Spells out what the painting shows by colour and mark: a marked entry "Oak" with detail
        // "North" reads "Oak, North, selected".
        case Qt::AccessibleTextRole: {
            QString text = e.title;
            if (!e.detail.isEmpty())
                text += QStringLiteral(", ") + e.detail;
            return e.marked ? text + QStringLiteral(", selected") : text;
        }
        case Qt::CheckStateRole:
            return e.marked ? Qt::Checked : Qt::Unchecked;
        case DetailRole:
            return e.detail;
        default:
            return {};
        }
    }

private:
    QList<ChoicePickerDialog::Entry> m_entries;
};

namespace {

// The name, a blue second line when there is one, and the mark at the right.
class DetailChoiceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const bool detail = !index.data(ChoiceListModel::DetailRole).toString().isEmpty();
        return ChoiceList::rowSize(detail ? 60 : 46);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        const QRect r = option.rect;
        if (option.state & QStyle::State_HasFocus)
            Theme::drawFocusRing(*p, r);
        p->setPen(QColor(0, 0, 0, 40));
        p->drawLine(r.bottomLeft(), r.bottomRight());
        // The right margin keeps the text clear of the mark. In a row starting at x 0 and 440
        // wide, the text ends at x 387 and the mark covers 399 to 422, so a long title is elided
        // before it reaches the mark.
        const QRect text = r.adjusted(12, 6, -52, -6);
        const QString detail = index.data(ChoiceListModel::DetailRole).toString();
        const QFont title = Theme::font(15);
        p->setFont(title);
        p->setPen(Qt::black);
        // Without a detail the title is centred in the whole text area; with one, a 60 high row
        // leaves 48 for text, split into 24 for each line.
        const QRect top = detail.isEmpty() ? text : QRect(text.left(), text.top(), text.width(), text.height() / 2);
        p->drawText(top, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(title).elidedText(index.data().toString(), Qt::ElideRight, top.width()));
        if (!detail.isEmpty()) {
            const QFont small = Theme::font(13);
            p->setFont(small);
            p->setPen(QColor(0x19, 0x76, 0xd2));
            const QRect bottom(text.left(), top.bottom(), text.width(), text.height() - top.height());
            p->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(small).elidedText(detail, Qt::ElideRight, bottom.width()));
        }
        ChoiceList::paintMark(p, QRect(r.right() - 40, r.center().y() - 12, 24, 24),
                              index.data(Qt::CheckStateRole).toInt() == Qt::Checked);
        p->restore();
    }
};

} // namespace

ChoicePickerDialog::ChoicePickerDialog(const QString& title, const QString& searchLabel, const QString& searchText,
                                       Options options, QWidget* parent)
    : PlainDialog(title, options, parent) {
    setObjectName(QStringLiteral("choicePicker"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 0, 20, 0);
    column->addWidget(new AppText(searchLabel, 12, QColor(0x61, 0x61, 0x61)));
    m_search = new QLineEdit(searchText, content);
    m_search->setObjectName(QStringLiteral("pickerSearchField"));
    m_search->setPlaceholderText(searchLabel);
    m_search->setAccessibleName(searchLabel);
    m_search->setClearButtonEnabled(true);
    // The clear mark is a button of its own: named, and reached with Tab as the close mark of a search field is,
    // with a ring while it has the focus (it draws none of its own).
    for (QToolButton* clear : m_search->findChildren<QToolButton*>()) {
        clear->setAccessibleName(tr("Clear search"));
        clear->setFocusPolicy(Qt::TabFocus);
        FocusRing::attach(clear, Qt::black, 4);
    }
    m_search->setMinimumHeight(36);
    // Connected after the field got its initial text, so opening with a search already filled in
    // emits nothing; the owner supplies entries that match it.
    connect(m_search, &QLineEdit::textChanged, this, &ChoicePickerDialog::searchEdited);
    column->addWidget(m_search);

    m_body = new QStackedWidget(content);
    m_model = new ChoiceListModel(this);
    m_list = new ChoiceList(m_body);
    m_list->setObjectName(QStringLiteral("pickerList"));
    m_list->setAccessibleName(title);
    m_list->setModel(m_model);
    m_list->setItemDelegate(new DetailChoiceDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFixedSize(440, 300);
    // The order matters: a directly connected owner can answer entryTapped by setting new entries,
    // and announce then reads the row with its new mark.
    connect(m_list, &ChoiceList::toggled, this, [this](int row) {
        emit entryTapped(row);
        announce(row);
    });
    m_body->addWidget(m_list);
    column->addWidget(m_body);
    setContent(content);

    m_ok = addButton(QStringLiteral("OK"), [this] { closeDialog(); });
    m_ok->setObjectName(QStringLiteral("pickerOkButton"));
    setDefaultButton(m_ok);
    setFocusProxy(m_search);
    // The filter sees the field's keys before the field does, which lets eventFilter take Enter
    // and Down for the dialog.
    m_search->installEventFilter(this);
}

void ChoicePickerDialog::fillTwoThirds() {
    // The constructor's setFixedSize made minimum and maximum equal; both limits must be lifted,
    // or the list would stay 440 by 300 inside the larger card.
    m_list->setMinimumSize(0, 0);
    m_list->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCardShare(2.0 / 3, 2.0 / 3);
}

void ChoicePickerDialog::setCloseText(const QString& text) {
    m_ok->setText(text);
}

void ChoicePickerDialog::setSearchOnEnter(bool onEnter) {
    m_searchOnEnter = onEnter;
}

bool ChoicePickerDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_search && m_searchOnEnter && event->type() == QEvent::KeyPress &&
        isEnterKey(static_cast<QKeyEvent*>(event))) {
        // Returning true ends the key here, so it does not travel on towards "OK", the default
        // button.
        emit searchSubmitted(m_search->text());
        return true;
    }
    // Down goes on from the search into the list, on its first row.
    if (watched == m_search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_list->isVisible() && m_model->rowCount() > 0) {
        // A row that is already current is kept, so going back to the search and down again
        // returns to the same place.
        if (!m_list->currentIndex().isValid())
            m_list->setCurrentIndex(m_model->index(0));
        m_list->setFocus(Qt::TabFocusReason);
        return true;
    }
    return PlainDialog::eventFilter(watched, event);
}

// The row is checked against the model as it stands now, since the owner may have set fewer
// entries while handling the tap. The name change is sent before the focus event, so the row is
// announced under its new name.
void ChoicePickerDialog::announce(int row) {
    // The row as it reads now (", selected" once marked), for whoever reads the screen aloud.
    if (row < 0 || row >= m_model->rowCount())
        return;
    QAccessibleEvent changed(m_list, QAccessible::NameChanged);
    changed.setChild(row);
    QAccessible::updateAccessibility(&changed);
    QAccessibleEvent focus(m_list, QAccessible::Focus);
    focus.setChild(row);
    QAccessible::updateAccessibility(&focus);
}

// The current row is kept by position, not by entry: after a narrowing, row 2 may be another
// choice. If row 7 was current and only 5 entries arrive, no row is made current. The scroll value
// is restored last because making a row current can scroll the list; the scroll bar limits it to
// its range.
void ChoicePickerDialog::setEntries(const QList<Entry>& entries) {
    const int current = m_list->currentIndex().row();
    const int scroll = m_list->verticalScrollBar()->value();
    m_model->setEntries(entries);
    // A tap redraws the marks; the list stays where the user left it.
    if (current >= 0 && current < entries.size())
        m_list->setCurrentIndex(m_model->index(current));
    m_list->verticalScrollBar()->setValue(scroll);
    refreshBody();
}

void ChoicePickerDialog::setEmptyView(QWidget* view) {
    // Deleting the old view also takes it out of the stack, and deleting null does nothing.
    // Passing null therefore removes the empty view, and the list shows even without rows.
    delete m_empty;
    m_empty = view;
    if (view)
        m_body->addWidget(view);
    refreshBody();
}

// Runs after either input changes, the entries or the empty view, so the two setters can be called
// in any order.
void ChoicePickerDialog::refreshBody() {
    m_body->setCurrentWidget(m_model->rowCount() == 0 && m_empty ? m_empty : static_cast<QWidget*>(m_list));
}
