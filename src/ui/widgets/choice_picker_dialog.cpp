/*
 * Shows a searchable list of entries in a card and reports what the user does with it. Typing
 * emits searchEdited, and a tap or key on a row emits entryTapped; the dialog neither filters nor
 * marks anything itself, so its owner works out the new entries, with narrowChoices() for
 * instance, and hands them back through setEntries(). That resets the model, restores the current
 * row and scroll offset, and lets refreshBody() choose between the list and the empty view.
 */
#include "ui/widgets/choice_picker_dialog.h"

#include <QAbstractListModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "ui/shared/app_text.h"
#include "ui/shared/buttons.h"

QList<int> allChoices(qsizetype count) {
    QList<int> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << i;
    return out;
}

// With the names Apple, Pear and Pineapple, "app" gives 0 and 2; cut back to "ap" it returns
// `shown`, still 0 and 2, and cleared it gives 0, 1 and 2. This works only if the caller passes
// the last result back as `shown`.
QList<int> narrowChoices(const QStringList& names, const QString& search, const QList<int>& shown) {
    if (search.isEmpty())
        return allChoices(names.size());
    if (search.size() < 3)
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
    enum Role { DetailRole = Qt::UserRole + 1, MarkedRole };
    using QAbstractListModel::QAbstractListModel;

    void setEntries(const QList<ChoicePickerDialog::Entry>& entries) {
        // A full reset, as both the number and the order of entries may change. The view loses its
        // current index by it, which ChoicePickerDialog::setEntries() puts back.
        beginResetModel();
        m_entries = entries;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_entries.size())
            return {};
        const ChoicePickerDialog::Entry& e = m_entries.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
            return e.title;
        // Detail and mark are otherwise only painted, so they are joined to the title as one
        // phrase, such as "Apple, red, selected".
        case Qt::AccessibleTextRole: {
            QString text = e.title;
            if (!e.detail.isEmpty())
                text += QStringLiteral(", ") + e.detail;
            return e.marked ? text + QStringLiteral(", selected") : text;
        }
        case DetailRole:
            return e.detail;
        case MarkedRole:
            return e.marked;
        default:
            return {};
        }
    }

private:
    QList<ChoicePickerDialog::Entry> m_entries;
};

namespace {

// Not the ChoiceDelegate of choice_list.h: the unnamed namespace keeps the two classes of that
// name apart.
class ChoiceDelegate final : public QStyledItemDelegate {
public:
    ChoiceDelegate(ChoicePickerDialog::Mark mark, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_mark(mark) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool detail = !index.data(ChoiceListModel::DetailRole).toString().isEmpty();
        return {option.rect.width(), detail ? 60 : 46};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = option.rect;
        if (option.state & QStyle::State_HasFocus)
            p->fillRect(r, QColor(0xee, 0xee, 0xee));
        p->setPen(QColor(0xdd, 0xdd, 0xdd));
        p->drawLine(r.bottomLeft(), r.bottomRight());

        const QRect text = r.adjusted(12, 6, -48, -6);
        QFont title = option.font;
        title.setPointSize(12);
        p->setFont(title);
        p->setPen(Qt::black);
        const QString detail = index.data(ChoiceListModel::DetailRole).toString();
        const QString name = index.data(Qt::DisplayRole).toString();
        const QFontMetrics fm(title);
        if (detail.isEmpty()) {
            p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(name, Qt::ElideRight, text.width()));
        } else {
            const QRect top(text.left(), text.top(), text.width(), text.height() / 2);
            // A row 60 high leaves 48 for text, 24 to each line. QRect::bottom() is the last pixel
            // row inside the rectangle, so in a row at y 0 the second line starts at 29.
            const QRect bottom(text.left(), top.bottom(), text.width(), text.height() - top.height());
            p->drawText(top, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(name, Qt::ElideRight, top.width()));
            QFont small = option.font;
            small.setPointSize(10);
            p->setFont(small);
            p->setPen(QColor(0x19, 0x76, 0xd2));
            p->drawText(bottom, Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(small).elidedText(detail, Qt::ElideRight, bottom.width()));
        }

        // Lies within the 48 pixels the text leaves free at the right: in a row 300 wide the text
        // ends at 251 and the mark starts at 263.
        const QRectF mark(r.right() - 36, r.center().y() - 10, 20, 20);
        const QColor green(0x2e, 0x9d, 0x4b);
        if (!index.data(ChoiceListModel::MarkedRole).toBool()) {
            p->setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 2));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(mark);
        } else if (m_mark == ChoicePickerDialog::Mark::Dot) {
            p->setPen(Qt::NoPen);
            p->setBrush(green);
            p->drawEllipse(mark);
        } else {
            p->setPen(QPen(green, 2));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(mark);
            p->drawPolyline(QPolygonF(
                {mark.center() + QPointF(-5, 0), mark.center() + QPointF(-1, 4), mark.center() + QPointF(5, -4)}));
        }
        p->restore();
    }

private:
    ChoicePickerDialog::Mark m_mark;
};

} // namespace

ChoicePickerDialog::ChoicePickerDialog(const QString& title, const QString& searchLabel, const QString& searchText,
                                       Mark mark, QWidget* parent)
    : DialogCard(460, parent) {
    setObjectName(QStringLiteral("choicePicker"));
    QVBoxLayout* column = cardColumn();
    auto* heading = new AppText(title, 17, Qt::black, Qt::AlignCenter, QFont::Bold);
    heading->setObjectName(QStringLiteral("pickerTitle"));
    column->addWidget(heading);

    auto* label = new AppText(searchLabel, 12, QColor(0x61, 0x61, 0x61));
    column->addWidget(label);
    m_search = new QLineEdit(searchText, card());
    m_search->setObjectName(QStringLiteral("pickerSearchField"));
    m_search->setPlaceholderText(searchLabel);
    m_search->setAccessibleName(searchLabel);
    m_search->setClearButtonEnabled(true);
    // The initial text is already in the field by now, so it is not reported; the owner has to
    // supply entries that match it.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString& text) { emit searchEdited(text); });
    column->addWidget(m_search);

    m_body = new QStackedWidget(card());
    m_model = new ChoiceListModel(this);
    m_list = new QListView(m_body);
    m_list->setObjectName(QStringLiteral("pickerList"));
    m_list->setAccessibleName(title);
    m_list->setModel(m_model);
    // A view does not take ownership of its delegate, so the list is also made its parent.
    m_list->setItemDelegate(new ChoiceDelegate(mark, m_list));
    // Rows are 60 or 46 high depending on the detail, so the view must not take one row's size for
    // all.
    m_list->setUniformItemSizes(false);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setMinimumHeight(280);
    m_list->installEventFilter(this);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex& i) { emit entryTapped(i.row()); });
    m_body->addWidget(m_list);
    column->addWidget(m_body, 1);

    auto* ok = new SimpleButton(QStringLiteral("OK"), [this] { close(); });
    ok->setObjectName(QStringLiteral("pickerOkButton"));
    column->addWidget(ok);
    setFocusProxy(m_search);
}

bool ChoicePickerDialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees a key before the list does, and returning true keeps the list from handling
    // it as well. With no current row the key goes on as usual.
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
            m_list->currentIndex().isValid()) {
            emit entryTapped(m_list->currentIndex().row());
            return true;
        }
    }
    return DialogCard::eventFilter(watched, event);
}

void ChoicePickerDialog::setEntries(const QList<Entry>& entries) {
    // Read before the reset, which clears it; the row is -1 when nothing is current. It is
    // restored by number, so after a new search it may stand for another entry.
    const int current = m_list->currentIndex().row();
    const int scroll = m_list->verticalScrollBar()->value();
    m_model->setEntries(entries);
    // A tap redraws the marks; the list stays where the user left it.
    if (current >= 0 && current < entries.size())
        m_list->setCurrentIndex(m_model->index(current));
    // Set after the current index, because setCurrentIndex() can itself scroll the list to that
    // row.
    m_list->verticalScrollBar()->setValue(scroll);
    refreshBody();
}

void ChoicePickerDialog::setEmptyView(QWidget* view) {
    // The old view is deleted first, which also takes it out of the stack, so `view` must not be
    // the one already set. Null is allowed and leaves just the list.
    delete m_empty;
    m_empty = view;
    if (view)
        m_body->addWidget(view);
    refreshBody();
}

void ChoicePickerDialog::refreshBody() {
    // Without an empty view, the list stays in sight even when it has no entries.
    m_body->setCurrentWidget(m_model->rowCount() == 0 && m_empty ? m_empty : m_list);
}

QString ChoicePickerDialog::searchText() const {
    return m_search->text();
}
