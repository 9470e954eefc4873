#include "accessibility_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

namespace {

QString describe(const QWidget* w) {
    QString path;
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QString part =
            p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName();
        path = path.isEmpty() ? part : part + u'/' + path;
        if (p->isWindow())
            break;
    }
    return QString::fromLatin1(w->metaObject()->className()) + u" \"" + w->objectName() + u"\" (" + path + u')';
}

QStringList actionsOf(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

bool usableRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTabList:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
        return true;
    default:
        return false;
    }
}

bool explicitHandCursor(const QWidget* w) {
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

// Widgets that take the focus only to scroll or to be read: their parts are checked, not they.
bool onlyScrollsOrReads(const QWidget* w) {
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return text->isReadOnly();
    return w->inherits("QAbstractScrollArea") && !qobject_cast<const QAbstractItemView*>(w);
}

struct Check {
    QStringList problems;
    QList<QPointer<QAbstractButton>> pressed; // went down; their click is swallowed
    QList<QPointer<QWidget>> blocked;         // signals blocked until the end

    void block(QWidget* w) {
        if (!w->signalsBlocked()) {
            w->blockSignals(true);
            blocked << w;
        }
    }

    void tabs(QWidget* w, QAccessibleInterface* iface) {
        int selected = -1;
        QList<int> tabs;
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* child = iface->child(i);
            if (!child || child->object())
                continue; // a widget of its own, checked as one
            const QString at = describe(w) + u" child " + QString::number(i);
            if (child->text(QAccessible::Name).isEmpty())
                problems << at + u": no accessible name";
            if (!usableRole(child->role()))
                problems << at + u": role " + QString::number(int(child->role())) + u" is not one that can be used";
            if (!actionsOf(child).contains(QAccessibleActionInterface::pressAction()))
                problems << at + u": no default action";
            else
                tabs << i;
            if (child->state().selected)
                selected = i;
        }
        // Choosing another tab must select it; the one selected before is chosen again afterwards. Other parts
        // (the rows of a choice list) are only pressed by their owner's signals, which the check holds back.
        for (int i : std::as_const(tabs)) {
            if (i == selected || iface->child(i)->role() != QAccessible::PageTab)
                continue;
            block(w);
            iface->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            if (!iface->child(i)->state().selected)
                problems << describe(w) + u" child " + QString::number(i) + u": its default action does not select it";
            if (selected >= 0)
                iface->child(selected)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
    }

    void widget(QWidget* w) {
        if (!w->isVisible() || !w->isEnabled() || w->focusProxy())
            return;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const QStringList actions = actionsOf(iface);
        const bool press = actions.contains(QAccessibleActionInterface::pressAction());
        const bool toggle = actions.contains(QAccessibleActionInterface::toggleAction());
        bool hasVirtualParts = false;
        for (int i = 0; iface && i < iface->childCount(); ++i)
            if (QAccessibleInterface* child = iface->child(i); child && !child->object())
                hasVirtualParts = !actionsOf(child).isEmpty() || hasVirtualParts;
        const bool clicks = qobject_cast<QAbstractButton*>(w) || explicitHandCursor(w) || press || toggle;
        const bool focus = (w->focusPolicy() & Qt::TabFocus) && !onlyScrollsOrReads(w);
        if (!clicks && !focus)
            return;
        const QString at = describe(w);
        if (!iface) {
            problems << at + u": no accessible interface";
            return;
        }
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            problems << at + u": no accessible name";
        if (!usableRole(iface->role()))
            problems << at + u": role " + QString::number(int(iface->role())) + u" is not one that can be used";
        if (clicks && !(w->focusPolicy() & Qt::TabFocus))
            problems << at + u": takes clicks but not the focus with Tab";
        if (hasVirtualParts) {
            tabs(w, iface);
            return;
        }
        if (clicks && !press && !toggle) {
            problems << at + u": takes clicks but has no default action";
            return;
        }
        QAccessibleActionInterface* run = iface->actionInterface();
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && press) {
            // A group of the check's own hears the press, while the button's own signals are held back.
            QButtonGroup probe;
            probe.setExclusive(false);
            const bool grouped = !button->group();
            if (grouped)
                probe.addButton(button);
            int heard = 0;
            QObject::connect(&probe, &QButtonGroup::buttonPressed, &probe, [&heard] { ++heard; });
            QObject::connect(&probe, &QButtonGroup::buttonClicked, &probe, [&heard] { ++heard; });
            block(w);
            run->doAction(QAccessibleActionInterface::pressAction());
            if (grouped && button->group() == &probe)
                probe.removeButton(button);
            if (heard == 0 && !button->isDown())
                problems << at + u": its default action does not press it";
            if (button->isDown())
                pressed << button; // its click follows; wait for it with the signals held back
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && toggle) {
            block(w);
            const bool before = button->isChecked();
            run->doAction(QAccessibleActionInterface::toggleAction());
            if (button->isChecked() == before)
                problems << at + u": its default action does not toggle it";
            run->doAction(QAccessibleActionInterface::toggleAction());
        } else if (!clicks) {
            if (!actions.contains(QAccessibleActionInterface::setFocusAction())) {
                problems << at + u": takes the focus but has no default action";
                return;
            }
            QWidget* before = w->window()->focusWidget();
            run->doAction(QAccessibleActionInterface::setFocusAction());
            if (w->window()->focusWidget() != w)
                problems << at + u": its default action does not give it the focus";
            if (before)
                before->setFocus(Qt::OtherFocusReason);
            else
                w->clearFocus();
        }
    }

    // A pressed button comes up again on its own (after 100 ms); its click finds its signals blocked.
    void finish() {
        const QDeadlineTimer deadline(2000);
        auto down = [this] {
            for (const QPointer<QAbstractButton>& b : std::as_const(pressed))
                if (b && b->isDown())
                    return true;
            return false;
        };
        while (down() && !deadline.hasExpired())
            QTest::qWait(10);
        for (const QPointer<QWidget>& w : std::as_const(blocked))
            if (w)
                w->blockSignals(false);
    }
};

} // namespace

QStringList accessibilityProblems(QWidget* root) {
    if (!root)
        return {QStringLiteral("no widget to check")};
    Check check;
    check.widget(root);
    const QList<QPointer<QWidget>> all = [root] {
        QList<QPointer<QWidget>> out;
        for (QWidget* w : root->findChildren<QWidget*>())
            out << w;
        return out;
    }();
    for (const QPointer<QWidget>& w : all)
        if (w)
            check.widget(w);
    check.finish();
    return check.problems;
}
