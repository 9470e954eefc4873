/*
 * Reports choices by row and draws them, leaving their state to the model. A click, a key press
 * and an accessible press all end in the toggled signal; nothing here changes a mark, so whoever
 * listens has to update the model for the row to look different. The delegate reads text and tick
 * from the model's roles and lays them out by its Look, and the accessible factory reads the same
 * model to name and describe the rows.
 */
#include "ui/widgets/choice_list.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <functional>

#include "ui/look/float_text_input_field.h"
#include "ui/look/theme.h"
#include "ui/widgets/accessible_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/search_field.h"

namespace {

// Rows as list items named by their text, checked by their mark; a row's default action toggles it.
QAccessibleInterface* choiceListFactory(const QString& className, QObject* object) {
    // Qt offers the names of an object's class and its base classes one at a time; the cast below
    // rests on this exact match.
    if (className != QLatin1String("ChoiceList") || !object || !object->isWidgetType())
        return nullptr;
    QPointer<ChoiceList> list(static_cast<ChoiceList*>(object));
    auto index = [list](int row) { return list && list->model() ? list->model()->index(row, 0) : QModelIndex(); };
    AccessibleParts parts;
    parts.role = QAccessible::ListItem;
    parts.count = [list] { return list && list->model() ? list->model()->rowCount() : 0; };
    parts.name = [index](int row) {
        const QString spoken = index(row).data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? index(row).data().toString() : spoken;
    };
    parts.rect = [list, index](int row) {
        const QRect r = list->visualRect(index(row));
        // visualRect() is in viewport coordinates, while these parts belong to the list itself, so
        // the origin is mapped.
        return QRect(list->viewport()->mapTo(list.data(), r.topLeft()), r.size());
    };
    parts.state = [list, index](int row) {
        QAccessible::State s;
        s.focusable = true;
        // A list whose rows carry no mark opens what a row stands for: its rows are not checkable.
        const QVariant mark = index(row).data(Qt::CheckStateRole);
        s.checkable = mark.isValid();
        s.checked = mark.toInt() == Qt::Checked;
        s.focused = list->hasFocus() && list->currentIndex() == index(row);
        return s;
    };
    parts.press = [list](int row) { emit list->toggled(row); };
    // An editor open on a row (a count typed in place) is reached through the list too.
    parts.widgets = [list] {
        QList<QWidget*> shown;
        if (list)
            for (QWidget* w : list->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (w->isVisible())
                    shown << w;
        return shown;
    };
    return new AccessibleWithParts(list, QAccessible::List, std::move(parts));
}

} // namespace

ChoiceList::ChoiceList(QWidget* parent)
    : QListView(parent) {
    static const bool accessible = (QAccessible::installFactory(choiceListFactory), true);
    (void)accessible;
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Nothing is ever selected: keyPressEvent() and the accessible state go by currentIndex()
    // instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are as wide as the list: there is nothing to scroll sideways to.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListView::clicked, this, [this](const QModelIndex& index) { emit toggled(index.row()); });
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentIndex().isValid())
            emit toggled(currentIndex().row());
        // Accepted without a current row too, so that Return does not go on to the parent, where
        // it could press a dialog's default button.
        event->accept();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}

void ChoiceList::paintMark(QPainter* painter, const QRect& rect, bool ticked, Marks marks) {
    const QColor green(0x2e, 0x7d, 0x32);
    const bool outlined = marks == Marks::Outlined;
    painter->drawPixmap(
        rect, ticked
                  ? Glyph::pixmap(outlined ? Glyph::Kind::CircleTick : Glyph::Kind::CircleTicked, green, rect.width())
                  : Glyph::pixmap(Glyph::Kind::Circle, outlined ? Qt::black : Qt::gray, rect.width()));
}

FloatTextInputField* ChoiceList::searchField(const QString& objectName, const QString& text) {
    // No parent is passed here, so the caller has to put the field in a layout or give it a
    // parent.
    auto* field = new FloatTextInputField(text, tr("Search by Name"), tr("Search by Name"));
    field->setObjectName(objectName);
    field->lineEdit()->setAccessibleName(tr("Search by Name"));
    SearchField::addSearchMark(field->lineEdit());
    return field;
}

ChoiceDelegate::ChoiceDelegate(QObject* parent, ChoiceList::Marks marks)
    : ChoiceDelegate(parent, Look{.marks = marks}) {}

ChoiceDelegate::ChoiceDelegate(QObject* parent, const Look& look)
    : QStyledItemDelegate(parent)
    , m_look(look) {}

QSize ChoiceDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return ChoiceList::rowSize(48);
}

void ChoiceDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QRect r = option.rect;
    p->save();
    if (option.state & QStyle::State_HasFocus)
        Theme::drawFocusRing(*p, r);
    p->setPen(Qt::black);
    p->setFont(Theme::font(m_look.fontSize));
    // In a row 300 wide starting at x 0, the defaults give the text 16 to 239 and the mark 255 to
    // 282, so the two do not meet. A Look with a larger or shifted mark needs a matching
    // textRight.
    const QRect text = r.adjusted(m_look.textLeft, 0, -m_look.textRight, 0);
    const QString shown = index.data().toString();
    p->drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                m_look.elides ? p->fontMetrics().elidedText(shown, Qt::ElideRight, text.width()) : shown);
    // A negative markTop centres the mark: in a row 48 high at y 0 the centre is 23, so a mark of
    // 28 starts at 9.
    const int markTop = m_look.markTop < 0 ? r.center().y() - m_look.markSize / 2 : r.top() + m_look.markTop;
    const QRect mark(r.right() - m_look.markRight, markTop, m_look.markSize, m_look.markSize);
    const QVariant tick = index.data(m_look.tickRole);
    // A check state is compared with Checked, so a partly checked row counts as unticked; toBool()
    // would take it as ticked.
    const bool ticked = m_look.tickRole == Qt::CheckStateRole ? tick.toInt() == Qt::Checked : tick.toBool();
    // A negative greyedRole means there is none, and testing it first keeps the model from being
    // asked for such a role.
    if (m_look.greyedRole >= 0 && index.data(m_look.greyedRole).toBool())
        p->drawPixmap(mark, Glyph::pixmap(Glyph::Kind::CircleTicked, Qt::gray, mark.width()));
    else
        ChoiceList::paintMark(p, mark, ticked, m_look.marks);
    if (m_look.underlined) {
        p->setPen(QColor(0, 0, 0, 40));
        p->drawLine(r.bottomLeft(), r.bottomRight());
    }
    p->restore();
}
