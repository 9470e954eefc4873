#pragma once

#include <QAbstractButton>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <functional>

// What assistive technology needs of the painted parts of a widget (segments, rows): they are no widgets of
// their own, so each is described by its index.
struct AccessibleParts {
    QAccessible::Role role = QAccessible::ListItem;
    std::function<int()> count;
    std::function<QString(int)> name;
    std::function<QRect(int)> rect; // in the widget's coordinates
    std::function<QAccessible::State(int)> state;
    std::function<void(int)> press; // the part's default action: what a click on it does; none for parts only read
    // Real widgets shown among the parts (an editor open on a row): children after the parts.
    std::function<QList<QWidget*>()> widgets;
    // Parts of more than one kind (a table's headings and cells): the role of each, in place of `role`.
    std::function<QAccessible::Role(int)> roleOf;
    // A part that is a real widget (a control in a table cell): the widget stands in its place.
    std::function<QWidget*(int)> widgetAt;
};

// One painted part of `owner`: a leaf with a default action. What it is named, where it is and what pressing it does
// are left to the kind of part.
class PaintedPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit PaintedPartAccessible(QWidget* owner);

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QWidget* owner() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
};

// A widget whose children, as assistive technology sees them, are its painted parts.
class AccessibleWithParts : public QAccessibleWidget {
public:
    AccessibleWithParts(QWidget* widget, QAccessible::Role role, AccessibleParts parts);
    ~AccessibleWithParts() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    const AccessibleParts& parts() const { return m_parts; }

protected:
    // The part at `index` (below `parts.count()`) and the reverse: by default a part is known by its index; parts
    // that move among the indexes (rows that scroll) keep their interface by what they stand for instead.
    virtual QAccessibleInterface* partChild(int index) const;
    virtual int partIndexOf(const QAccessibleInterface* child) const;
    // Such a part, known by what it stands for and which of its parts it is: the interface `make` gives the first
    // time stays its own. `madePart` is none while it has not been asked for.
    QAccessibleInterface* keptPart(const void* of, int kind, const std::function<QAccessibleInterface*()>& make) const;
    QAccessibleInterface* madePart(const void* of, int kind) const;

private:
    AccessibleParts m_parts;
    QList<QWidget*> shownWidgets() const;
    mutable QHash<int, QAccessible::Id> m_children;
    mutable QHash<std::pair<const void*, int>, QAccessible::Id> m_kept;
};

// A widget that is no button but acts as one: its default action is `press`, its value (when given) `value`.
class AccessibleButtonLike : public QAccessibleWidget {
public:
    AccessibleButtonLike(QWidget* widget, QAccessible::Role role, std::function<void()> press,
                         std::function<QString()> value = {});
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    std::function<void()> m_press;
    std::function<QString()> m_value;
};

// Makes `button` heard as one of a set of choices, with `role` (RadioButton: one of several, CheckBox: any of
// several, PageTab: a tab of a tab bar) and its checked state as whether it is the chosen one. Its default action is
// a click, as a tap is, so the owner decides what is chosen (its class keeps a click from toggling it: its
// nextCheckState does nothing); no tool toggles it behind the owner's back.
void exposeAsChoice(QAbstractButton* button, QAccessible::Role role);
