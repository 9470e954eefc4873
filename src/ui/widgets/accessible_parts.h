#pragma once

#include <QAccessibleWidget>
#include <QHash>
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

private:
    AccessibleParts m_parts;
    QList<QWidget*> shownWidgets() const;
    mutable QHash<int, QAccessible::Id> m_children;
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
