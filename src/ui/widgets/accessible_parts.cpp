/*
 * Lets assistive technology read and press controls that Qt's own widget interfaces do not
 * describe. AccessibleWithParts turns a widget's callbacks into numbered children, painted parts
 * first and real widgets after them. A PartAccessible stores just its owner and index and asks the
 * owner's interface for the callbacks at each query, so it follows changes in the content. Part
 * interfaces are registered with QAccessible, and their ids are kept here until the parent
 * interface is destroyed. For choice buttons, exposeAsChoice leaves the role in a property that
 * choiceFactory reads when an interface is asked for.
 */
#include "ui/widgets/accessible_parts.h"

#include <QWidget>

#include "ui/look/text_filter.h"

namespace {

// Carries the role from exposeAsChoice to choiceFactory; a button without it is left to the other
// factories.
const char* const kChoiceRole = "kelmarenChoiceRole";

class ChoiceAccessible final : public QAccessibleWidget {
public:
    ChoiceAccessible(QAbstractButton* button, QAccessible::Role role)
        : QAccessibleWidget(button, role) {}

    // The cast holds because choiceFactory makes this interface for a QAbstractButton only.
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(object()); }
    // A name set on the widget wins; the button's filtered text stands in only when there is none.
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        return t == QAccessible::Name && own.isEmpty() ? TextFilter::shown(button()->text(), false) : own;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        // One checked flag is told in two ways: a checked tab is heard as selected, a checked
        // radio button or check box as checked.
        if (role() == QAccessible::PageTab) {
            s.selectable = true;
            s.selected = button()->isChecked();
        } else {
            s.checkable = true;
            s.checked = button()->isChecked();
        }
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name != pressAction())
            return QAccessibleWidget::doAction(name);
        // A click at once: an animated one of a checkable button would also take the focus to it.
        if (button()->isEnabled())
            button()->click();
    }
};

// Returning null for anything unmarked makes Qt go on to its next factory, so ordinary buttons
// keep their usual interface.
QAccessibleInterface* choiceFactory(const QString&, QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    const QVariant role = button ? button->property(kChoiceRole) : QVariant();
    return role.isValid() ? new ChoiceAccessible(button, QAccessible::Role(role.toInt())) : nullptr;
}

class PartAccessible final : public PaintedPartAccessible {
public:
    PartAccessible(QWidget* owner, int index)
        : PaintedPartAccessible(owner)
        , m_index(index) {}

    // Looked up anew each time rather than stored, so a part that outlives its widget gets null
    // here instead of a dangling pointer.
    const AccessibleParts* parts() const {
        if (!owner())
            return nullptr;
        auto* iface = dynamic_cast<AccessibleWithParts*>(QAccessible::queryAccessibleInterface(owner()));
        return iface ? &iface->parts() : nullptr;
    }
    // An index can fall out of range while a client holds the part: when a list shrinks from 5
    // rows to 3, the part at 4 turns invalid and the one at 2 stays valid. The other queries check
    // this before they use a callback.
    bool isValid() const override {
        const AccessibleParts* p = parts();
        return p && m_index < p->count();
    }
    QString text(QAccessible::Text t) const override {
        // A part is named from what it shows, which may be a service's text.
        return t == QAccessible::Name && isValid() ? TextFilter::shown(parts()->name(m_index), false) : QString();
    }
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = parts()->rect(m_index);
        // The callback's rectangle is in the owner's coordinates, while accessibility clients
        // expect screen ones; only the corner needs mapping.
        return QRect(owner()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (!isValid())
            return QAccessible::NoRole;
        return parts()->roleOf ? parts()->roleOf(m_index) : parts()->role;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s = parts()->state ? parts()->state(m_index) : QAccessible::State();
        // Set after the callback's state, so the owner has the last word: a part of a hidden or
        // disabled widget is so too.
        s.invisible = !owner()->isVisible();
        s.disabled = !owner()->isEnabled();
        return s;
    }
    QStringList actionNames() const override {
        return isValid() && parts()->press ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid() && parts()->press && owner()->isEnabled())
            parts()->press(m_index);
    }

private:
    int m_index;
};

} // namespace

PaintedPartAccessible::PaintedPartAccessible(QWidget* owner)
    : m_owner(owner) {}

QWindow* PaintedPartAccessible::window() const {
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PaintedPartAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(m_owner);
}

void* PaintedPartAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast is needed because the action interface is a second base, whose address differs from
    // that of the object; a plain void pointer to this would be misread by Qt.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

AccessibleWithParts::AccessibleWithParts(QWidget* widget, QAccessible::Role role, AccessibleParts parts)
    : QAccessibleWidget(widget, role)
    , m_parts(std::move(parts)) {}

// The parts have no QObject whose end would make Qt drop them, so they stay registered until
// deleted here by id.
AccessibleWithParts::~AccessibleWithParts() {
    for (QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : std::as_const(m_kept))
        QAccessible::deleteAccessibleInterface(id);
}

// `make` runs only if nothing is kept under this pair. Registering hands the new interface to
// QAccessible, so callers must not delete it.
QAccessibleInterface* AccessibleWithParts::keptPart(const void* of, int kind,
                                                    const std::function<QAccessibleInterface*()>& make) const {
    if (QAccessibleInterface* iface = madePart(of, kind))
        return iface;
    QAccessibleInterface* part = make();
    m_kept.insert({of, kind}, QAccessible::registerAccessibleInterface(part));
    return part;
}

QAccessibleInterface* AccessibleWithParts::madePart(const void* of, int kind) const {
    // 0 stands for no entry, as QAccessible gives no registered interface that id.
    const QAccessible::Id id = m_kept.value({of, kind}, 0);
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}

QList<QWidget*> AccessibleWithParts::shownWidgets() const {
    return m_parts.widgets ? m_parts.widgets() : QList<QWidget*>();
}

int AccessibleWithParts::childCount() const {
    return m_parts.count() + int(shownWidgets().size());
}

// With 3 parts and one open editor there are 4 children: index 3 gives the editor, at 3 - 3 = 0 in
// shownWidgets, and index 1 gives part 1, unless widgetAt names a real widget for that place.
QAccessibleInterface* AccessibleWithParts::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    if (const int parts = m_parts.count(); index >= parts)
        return QAccessible::queryAccessibleInterface(shownWidgets().at(index - parts));
    if (QWidget* w = m_parts.widgetAt ? m_parts.widgetAt(index) : nullptr)
        return QAccessible::queryAccessibleInterface(w);
    return partChild(index);
}

// Made at the first request and found by id afterwards, so a client gets the same interface for an
// index each time.
QAccessibleInterface* AccessibleWithParts::partChild(int index) const {
    if (!m_children.contains(index))
        m_children.insert(index, QAccessible::registerAccessibleInterface(new PartAccessible(widget(), index)));
    return QAccessible::accessibleInterface(m_children.value(index));
}

// The reverse of child(), and it must keep the same numbering. Painted parts have no object, so
// they pass both widget searches and are found by partIndexOf; a stranger gives -1.
int AccessibleWithParts::indexOfChild(const QAccessibleInterface* child) const {
    if (const int at = int(shownWidgets().indexOf(child ? qobject_cast<QWidget*>(child->object()) : nullptr)); at >= 0)
        return m_parts.count() + at;
    if (QObject* o = child ? child->object() : nullptr; o && m_parts.widgetAt)
        for (int i = 0; i < m_parts.count(); ++i)
            if (m_parts.widgetAt(i) == o)
                return i;
    return partIndexOf(child);
}

int AccessibleWithParts::partIndexOf(const QAccessibleInterface* child) const {
    for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface* AccessibleWithParts::childAt(int x, int y) const {
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    // Shown widgets are tried first, since an editor open on a row covers the part beneath it.
    for (QWidget* w : shownWidgets())
        if (w->rect().contains(w->mapFromGlobal(QPoint(x, y))))
            return QAccessible::queryAccessibleInterface(w);
    for (int i = 0; i < m_parts.count(); ++i)
        if (m_parts.rect(i).contains(at))
            return child(i);
    return nullptr;
}

AccessibleButtonLike::AccessibleButtonLike(QWidget* widget, QAccessible::Role role, std::function<void()> press,
                                           std::function<QString()> value)
    : QAccessibleWidget(widget, role)
    , m_press(std::move(press))
    , m_value(std::move(value)) {}

QString AccessibleButtonLike::text(QAccessible::Text t) const {
    if (t == QAccessible::Value && m_value)
        return m_value();
    return QAccessibleWidget::text(t);
}

QStringList AccessibleButtonLike::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleButtonLike::doAction(const QString& name) {
    if (name == pressAction()) {
        if (widget()->isEnabled())
            m_press();
        return;
    }
    QAccessibleWidget::doAction(name);
}

void exposeAsChoice(QAbstractButton* button, QAccessible::Role role) {
    // The static makes the factory be installed once, at the first call, however many buttons
    // follow.
    static const bool installed = (QAccessible::installFactory(&choiceFactory), true);
    Q_UNUSED(installed);
    // Set before the query below, which may create the interface at once through choiceFactory and
    // needs the role by then.
    button->setProperty(kChoiceRole, int(role));
    button->setCheckable(true);
    // An interface made before (a name set while a screen reader listens makes one) is dropped: the next one asked
    // for is the choice's.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(button);
        made && !dynamic_cast<ChoiceAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    if (role == QAccessible::PageTab)
        QObject::connect(button, &QAbstractButton::toggled, button, [button] {
            QAccessible::State changed;
            // In a change event a set flag means that this state changed, not that it is now on,
            // so it is true for a tab being left as well.
            changed.selected = true;
            QAccessibleStateChangeEvent event(button, changed);
            QAccessible::updateAccessibility(&event);
        });
}
