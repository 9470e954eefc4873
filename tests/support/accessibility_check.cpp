#include "accessibility_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QButtonGroup>
#include <QDeadlineTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

#include "render_check.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"

namespace {

bool busy(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (qobject_cast<const LoadingDialog*>(w))
            return true;
    return false;
}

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

// A radio button of an exclusive group is reached as Qt reaches it: Tab goes to the group's one stop (the focused or
// checked button), the arrows move among the others.
bool reachedInItsGroup(const QWidget* w) {
    const auto* button = qobject_cast<const QAbstractButton*>(w);
    if (!button || !button->isCheckable() || !button->autoExclusive() || !w->parentWidget())
        return false;
    const QList<QAbstractButton*> siblings =
        w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    return std::any_of(siblings.begin(), siblings.end(), [button](const QAbstractButton* b) {
        return b != button && b->isCheckable() && b->autoExclusive() && b->isVisible() &&
               (b->focusPolicy() & Qt::TabFocus);
    });
}

struct Check {
    QStringList problems;
    QList<QPointer<QAbstractButton>> pressed;          // went down; their click is swallowed
    QList<QPointer<QWidget>> blocked;                  // signals blocked until the end
    QList<QPair<QString, QPointer<QWidget>>> controls; // the named ones that take clicks or the focus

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
        // A menu button's own action is to show its menu (not run here: it would open it).
        const bool menu = actions.contains(QAccessibleActionInterface::showMenuAction());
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
        else
            controls << qMakePair(iface->text(QAccessible::Name), QPointer<QWidget>(w));
        if (!usableRole(iface->role()))
            problems << at + u": role " + QString::number(int(iface->role())) + u" is not one that can be used";
        if (clicks && !(w->focusPolicy() & Qt::TabFocus) && !reachedInItsGroup(w))
            problems << at + u": takes clicks but not the focus with Tab";
        // A table's cells (a calendar's days) are its data, moved through with the arrows.
        if (hasVirtualParts && iface->role() != QAccessible::Table && iface->role() != QAccessible::Tree) {
            tabs(w, iface);
            return;
        }
        if (clicks && !press && !toggle && menu)
            return;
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
        } else if (!clicks && iface->role() != QAccessible::Table) {
            // (a table's cells are moved through with the arrows; Qt gives the table itself no action)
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
        const QDeadlineTimer deadline(kStateWaitMs);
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

bool named(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface && !iface->text(QAccessible::Name).trimmed().isEmpty();
}

// The route of a navigator that `w` sits on (or `w` itself), and the navigator.
QWidget* routeOf(QWidget* w, Navigator** navOut) {
    if (auto* nav = qobject_cast<Navigator*>(w)) {
        *navOut = nav;
        return nav->top();
    }
    for (QWidget* r = w; r; r = r->parentWidget())
        if (auto* nav = qobject_cast<Navigator*>(r->parentWidget())) {
            *navOut = nav;
            return r;
        }
    return nullptr;
}

QRect windowRect(QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

constexpr int kAround = 3;

// The pixels of `w` and a few around it (a ring may be drawn just outside), as the window shows them now.
QImage lookAround(QWidget* w) {
    QWidget* window = w->window();
    return window->grab(windowRect(w).adjusted(-kAround, -kAround, kAround, kAround) & window->rect()).toImage();
}

// Blanks in a look of `w` what lies of `besides` (the stop the focus went on to) in its margin: that stop's own
// ring there is no mark of `w`'s.
void leaveOut(QImage& look, QWidget* w, QWidget* besides) {
    if (!besides || besides == w || besides->window() != w->window() || besides->isAncestorOf(w) ||
        w->isAncestorOf(besides))
        return;
    const QRect area = windowRect(w).adjusted(-kAround, -kAround, kAround, kAround) & w->window()->rect();
    const QRect other = (windowRect(besides) & area).translated(-area.topLeft());
    if (!other.isEmpty())
        QPainter(&look).fillRect(other, Qt::magenta);
}

// Whether some pixel of one look differs from the same pixel of the other by a contrast of 3:1: a focus drawn in
// the colour it lies on (a black ring on a black tab) or a shade away from it changes none.
bool changesBy3To1(const QImage& focused, const QImage& plain) {
    const QImage a = focused.convertToFormat(QImage::Format_RGB32);
    const QImage b = plain.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x] && contrastRatio(ra[x], rb[x]) >= 3.0)
                return true;
    }
    return false;
}

// Presses Tab from the top of the route round to where it started, as a keyboard user does: every stop under
// `root` must have a name, none may lie outside a dialog, and Tab must move on. The focus and the scroll
// positions are put back afterwards.
QStringList walkTabs(QWidget* root) {
    Navigator* nav = nullptr;
    QWidget* route = routeOf(root, &nav);
    if (!route || !nav || nav->top() != route || !route->isVisible())
        return {};
    QWidget* window = route->window();
    const QPointer<QWidget> before = window->focusWidget();
    QList<QPair<QPointer<QScrollBar>, int>> bars;
    for (QScrollBar* bar : route->findChildren<QScrollBar*>())
        bars.append({bar, bar->value()});
    const bool dialog = nav->isDialog(route);
    QStringList problems;
    // A dialog holds the focus from its opening, on something a screen reader can say.
    if (dialog && (root == route || root->isAncestorOf(route))) {
        if (!before || (before != route && !route->isAncestorOf(before)))
            problems << QStringLiteral("the focus is not in the dialog ") + describe(route);
        else if (!named(before))
            problems << QStringLiteral("the focus rests on ") + describe(before) + u", which has no accessible name";
    }
    // A page holds the focus itself once opened: its name is what a screen reader says of it.
    if (!dialog && before == route && !named(route))
        problems << QStringLiteral("the page ") + describe(route) + u" holds the focus but has no accessible name";
    // The focus is drawn in an active window only, as a user meets it.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, kStateWaitMs);
    }
    route->setFocus(Qt::OtherFocusReason);
    QList<QPointer<QWidget>> seen;
    QWidget* previous = window->focusWidget();
    constexpr int kMaxStops = 150;
    constexpr int kMaxParts = 8; // Tab walks the parts of a date entry before it moves on
    int stays = 0;
    // The stop left last, as it looked with the focus: it must look otherwise once the focus has moved on, or a
    // keyboard user cannot tell where the focus is.
    QPointer<QWidget> marked;
    QImage markedLook;
    auto compareMarked = [&] {
        if (marked && marked->isVisible() && !marked->hasFocus()) {
            QImage plain = lookAround(marked);
            QImage focused = markedLook;
            leaveOut(plain, marked, marked->window()->focusWidget());
            leaveOut(focused, marked, marked->window()->focusWidget());
            if (plain == focused)
                problems << QStringLiteral("Tab stop ") + describe(marked) +
                                u" looks the same with and without the focus";
            else if (plain.size() == focused.size() && !changesBy3To1(focused, plain))
                problems << QStringLiteral("Tab stop ") + describe(marked) +
                                u" shows the focus only faintly: no pixel changes by a contrast of 3:1";
        }
        marked = nullptr;
    };
    // A stop under `root`: its look is kept to compare once the focus leaves it; the names of those that ask for
    // Tab were checked already.
    auto takeStop = [&](QWidget* now) {
        if (now->hasFocus()) { // a window not active shows no focus: nothing to compare
            marked = now;
            markedLook = lookAround(now);
        }
        if (!((now->focusPolicy() & Qt::TabFocus) && !onlyScrollsOrReads(now)) && !named(now))
            problems << QStringLiteral("Tab stops on ") + describe(now) + u", which has no accessible name";
    };
    for (int i = 0; i < kMaxStops; ++i) {
        QWidget* from = window->focusWidget() ? window->focusWidget() : route;
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* now = window->focusWidget();
        if (busy(now) && !busy(root)) {
            // Walking a list can page it; the busy box takes no input and hands the focus back when it closes.
            if (QTest::qWaitFor([window] { return !busy(window->focusWidget()); }, kStateWaitMs))
                continue;
            problems << QStringLiteral("a loading box stays up during the walk: ") + describe(now);
            break;
        }
        if (!now) {
            problems << QStringLiteral("Tab leaves the window with no focus after ") + describe(from);
            break;
        }
        if (now == previous) {
            if (++stays < kMaxParts)
                continue;
            const QList<QWidget*> all = route->findChildren<QWidget*>();
            const bool others = std::any_of(all.begin(), all.end(), [now](const QWidget* w) {
                return w != now && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
                       w->isEnabled() && !now->isAncestorOf(w);
            });
            if (others) {
                problems << QStringLiteral("Tab does not move on from ") + describe(now);
            } else if (seen.isEmpty() && now != route && (now == root || root->isAncestorOf(now)) && now->hasFocus()) {
                // The route's only stop had the focus from the start (a message's one button): it is compared
                // below, once the focus is taken off it.
                takeStop(now);
            }
            break;
        }
        stays = 0;
        compareMarked();
        if (seen.contains(now))
            break; // round once
        seen << now;
        previous = now;
        if (dialog && now != route && !route->isAncestorOf(now)) {
            problems << QStringLiteral("Tab leaves the dialog ") + describe(route) + u" for " + describe(now);
            break;
        }
        // Whatever takes the focus is a stop, whether or not it asks for Tab (a list may hand the focus on).
        if (now == root || root->isAncestorOf(now))
            takeStop(now);
    }
    if (marked) {
        // The walk ended on a stop it never left (the route's only one): take the focus off it to compare.
        route->setFocus(Qt::OtherFocusReason);
        compareMarked();
    }
    for (const auto& [bar, value] : std::as_const(bars))
        if (bar)
            bar->setValue(value);
    if (before)
        before->setFocus(Qt::OtherFocusReason);
    return problems;
}

// Walks the accessible children down from `top` as an outside tool does, until `visit` returns true.
void walkTree(QAccessibleInterface* top, const std::function<bool(QAccessibleInterface*)>& visit) {
    QSet<const QObject*> seen;
    QList<QAccessibleInterface*> todo{top};
    constexpr int kMaxNodes = 100000;
    for (int visited = 0; !todo.isEmpty() && visited < kMaxNodes; ++visited) {
        QAccessibleInterface* iface = todo.takeFirst();
        if (!iface || !iface->isValid())
            continue;
        if (const QObject* o = iface->object()) {
            if (seen.contains(o))
                continue;
            seen.insert(o);
        }
        if (visit(iface))
            return;
        for (int i = 0; i < iface->childCount(); ++i)
            todo << iface->child(i);
    }
}

// Every name under `root` as a screen reader hears it (texts, painted parts, rows of a tree) goes through the text
// filter: no control, direction or invisible mark (a line break between the lines of a label is read as a pause).
QStringList markedNames(QWidget* root) {
    QStringList problems;
    walkTree(QAccessible::queryAccessibleInterface(root), [&problems](QAccessibleInterface* iface) {
        if (iface->state().invisible)
            return false;
        const auto where = [iface]() -> QString {
            const QWidget* w = qobject_cast<const QWidget*>(iface->object());
            QAccessibleInterface* up = iface;
            while (!w && (up = up->parent()))
                w = qobject_cast<const QWidget*>(up->object());
            return (w ? describe(w) : QStringLiteral("an object")) +
                   (iface->object() ? QString() : QStringLiteral(" part"));
        };
        const QString name = iface->text(QAccessible::Name);
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = iface->text(kind);
            for (const char32_t c : text.toUcs4())
                if (c != U'\n' && TextFilter::isDropped(c)) {
                    problems << where() +
                                    (kind == QAccessible::Name ? QStringLiteral(": its accessible name")
                                                               : QStringLiteral(": its accessible description")) +
                                    u" carries control or direction characters: " +
                                    QString::fromLatin1(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
                    break;
                }
        }
        // A row of a list is read by its name alone: one left empty (a name of only marks, filtered) says nothing.
        const QAccessible::Role role = iface->role();
        if (!iface->object() && (role == QAccessible::ListItem || role == QAccessible::TreeItem) &&
            TextFilter::shown(name).trimmed().isEmpty())
            problems << where() + u": a row of a list without an accessible name";
        return false;
    });
    return problems;
}

// The child of `top` that holds `w` (or `w` itself).
const QWidget* childHolding(const QWidget* top, const QWidget* w) {
    while (w && w->parentWidget() != top)
        w = w->parentWidget();
    return w;
}

QAccessible::Role roleOf(QWidget* w) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->role() : QAccessible::NoRole;
}

// Two controls of one screen with one name and one role (buttons, fields, check boxes), each in its own one of a run
// of like rows (cards of a list, rows of a form): a screen reader hears "Delete", "Delete" with nothing to say which
// row either would delete.
QStringList sameNamesOnRows(const QList<QPair<QString, QPointer<QWidget>>>& controls) {
    QStringList problems;
    QSet<QString> told;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const auto& [name, a] = controls.at(i);
            QWidget* b = controls.at(j).second;
            if (!a || !b || name != controls.at(j).first || told.contains(name) || roleOf(a) != roleOf(b))
                continue;
            QWidget* common = a->parentWidget();
            while (common && !common->isAncestorOf(b))
                common = common->parentWidget();
            const QWidget* rowA = childHolding(common, a);
            const QWidget* rowB = childHolding(common, b);
            if (!rowA || !rowB || rowA == a || rowB == b)
                continue;
            if (qstrcmp(rowA->metaObject()->className(), rowB->metaObject()->className()) != 0 ||
                rowA->objectName() != rowB->objectName())
                continue;
            told.insert(name);
            problems << describe(a) + u" and " + describe(b) + u" lie on different rows but are both named \"" + name +
                            u"\": the name does not say which row";
        }
    return problems;
}

// The widget an accessible node stands for, or the nearest one it is a painted part of.
QWidget* widgetOf(QAccessibleInterface* iface) {
    for (QAccessibleInterface* up = iface; up; up = up->parent())
        if (auto* w = qobject_cast<QWidget*>(up->object()))
            return w;
    return nullptr;
}

QString describePart(QAccessibleInterface* iface) {
    const QWidget* w = widgetOf(iface);
    return (w ? describe(w) : QStringLiteral("an object")) +
           (iface->object() ? QString() : u" part \"" + iface->text(QAccessible::Name) + u'"');
}

// A control drawn as the chosen one of its set (a ticked ring, the black tab, a "selected" note) must be heard so:
// its checked or selected state says it, and one heard as a radio button or check box can be checked at all.
QStringList chosenWithoutState(QWidget* root) {
    QStringList problems;
    walkTree(QAccessible::queryAccessibleInterface(root), [&problems](QAccessibleInterface* iface) {
        const QAccessible::State s = iface->state();
        if (s.invisible)
            return false;
        const bool heard = s.checked || s.selected;
        const QString note = iface->text(QAccessible::Description).trimmed().toLower();
        bool drawnChosen = note == u"selected" || note == u"chosen" || note == u"ticked";
        if (auto* button = qobject_cast<QAbstractButton*>(iface->object()); button && button->isCheckable())
            drawnChosen = drawnChosen || button->isChecked();
        // A mark drawn as chosen on a control (a ticked circle at a row's end).
        if (auto* w = qobject_cast<QWidget*>(iface->object()); w && usableRole(iface->role()))
            for (const QWidget* mark : w->findChildren<QWidget*>())
                if (mark->objectName().startsWith(u"chosen") && mark->isVisibleTo(w))
                    drawnChosen = true;
        if (drawnChosen && !heard)
            problems << describePart(iface) + u": drawn as chosen, but neither checked nor selected to a screen reader";
        if ((iface->role() == QAccessible::RadioButton || iface->role() == QAccessible::CheckBox) && !s.checkable)
            problems << describePart(iface) + u": heard as a radio button or check box that cannot be checked";
        return false;
    });
    return problems;
}

// A tab of a tab bar (a control named "…Tab", or a part of a tab list) is heard as a page tab, selected when shown:
// read as a check box or a button, a screen reader gives no hint that it turns the page below.
QStringList tabsThatAreNoTabs(QWidget* root) {
    QStringList problems;
    walkTree(QAccessible::queryAccessibleInterface(root), [&problems](QAccessibleInterface* iface) {
        if (iface->state().invisible)
            return false;
        const QObject* o = iface->object();
        QAccessibleInterface* up = iface->parent();
        const bool inTabList = up && up->role() == QAccessible::PageTabList && !actionsOf(iface).isEmpty();
        const bool namedTab = o && o->isWidgetType() && o->objectName().endsWith(u"Tab") &&
                              (qobject_cast<const QAbstractButton*>(o) || !actionsOf(iface).isEmpty());
        if ((inTabList || namedTab) && iface->role() != QAccessible::PageTab)
            problems << describePart(iface) + u": a tab heard with role " + QString::number(int(iface->role())) +
                            u", not as a page tab";
        return false;
    });
    return problems;
}

// A widget shown but wholly outside its parent (a slide moved off the carousel, an entry a ticker has passed) is read
// by a screen reader as showing. Inside a scroll area it is only scrolled away: the reader scrolls to it. A part of a
// child its parent shows in part (the end of an entry the ticker cuts) is read with that child. Only the outermost
// is told.
QStringList offScreenShowing(QWidget* root) {
    QStringList problems;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    QList<const QWidget*> told;
    for (QWidget* w : std::as_const(all)) {
        if (!w->isVisible() || w->size().isEmpty() || w->isWindow())
            continue;
        if (std::any_of(told.begin(), told.end(), [w](const QWidget* t) { return t->isAncestorOf(w); }))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface || iface->state().invisible || iface->state().offscreen)
            continue;
        auto isViewport = [](const QWidget* p) {
            auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
            return area && area->viewport() == p;
        };
        QWidget* parent = w->parentWidget();
        if (!parent || isViewport(parent))
            continue;
        if (!w->geometry().intersects(parent->rect())) {
            problems << describe(w) + u": lies wholly outside " + describe(parent) +
                            u" yet is reported as showing to a screen reader";
            told << w;
        }
    }
    return problems;
}

// A dialog is read by its name as it opens: one without a name is heard only by its buttons ("CLOSE").
QStringList unnamedDialogs(QWidget* root) {
    QStringList problems;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : std::as_const(all)) {
        auto* nav = qobject_cast<Navigator*>(w->parentWidget());
        if (nav && w->isVisible() && nav->isDialog(w) && !named(w))
            problems << QStringLiteral("the dialog ") + describe(w) + u" has no accessible name";
    }
    return problems;
}

// A painted part (a list's row) reported as focused while its widget has no focus: a screen reader hears two
// focused things, the part beside the real focus.
QStringList focusedBesideTheFocus(QWidget* root) {
    QStringList problems;
    walkTree(QAccessible::queryAccessibleInterface(root), [&problems](QAccessibleInterface* iface) {
        if (iface->object() || iface->state().invisible || !iface->state().focused)
            return false;
        QWidget* w = widgetOf(iface);
        // The window's focus, whether or not the window is active (an editor in the part holds it for the part).
        const QWidget* focus = w ? w->window()->focusWidget() : nullptr;
        if (w && focus != w &&
            (!focus || (focus->focusProxy() != w && w->focusProxy() != focus && !w->isAncestorOf(focus))))
            problems << describePart(iface) + u": reported as focused, but the focus is on " +
                            (focus ? describe(focus) : QStringLiteral("nothing"));
        return false;
    });
    return problems;
}

// Every object an outside tool reaches from the window.
QSet<const QObject*> reachableFromWindow(QWidget* root) {
    QSet<const QObject*> reached;
    walkTree(QAccessible::queryAccessibleInterface(root->window()), [&reached](QAccessibleInterface* iface) {
        if (iface->object())
            reached.insert(iface->object());
        return false;
    });
    return reached;
}

// Controls in an item view's cells (index widgets, editors) that the tree from the window never reaches: a tool
// driving the window cannot find them by name, however they are named.
QStringList unreachableCellControls(QWidget* root) {
    QStringList problems;
    QSet<const QObject*> reachable;
    bool walked = false;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : std::as_const(all)) {
        if (!w->isVisible() || !w->isEnabled() || w->focusProxy() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        const QAbstractItemView* view = nullptr;
        for (QWidget* p = w->parentWidget(); p && !view; p = p->parentWidget())
            if (auto* v = qobject_cast<QAbstractItemView*>(p->parentWidget()); v && v->viewport() == p)
                view = v;
        if (!view)
            continue;
        if (!walked) {
            reachable = reachableFromWindow(root);
            walked = true;
        }
        if (!reachable.contains(w))
            problems << describe(w) + u": lies in a cell of " + describe(view) +
                            u" but the accessibility tree from the window does not reach it";
    }
    return problems;
}

} // namespace

QAccessibleInterface* accessibleNamed(QWidget* window, const QString& name) {
    QAccessibleInterface* found = nullptr;
    walkTree(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* iface) {
        if (iface->text(QAccessible::Name) == name && !iface->state().invisible)
            found = iface;
        return found != nullptr;
    });
    return found;
}

namespace {
QStringList& focusFalls() {
    static QStringList falls;
    return falls;
}
} // namespace

void watchFocusFalls() {
    focusFalls().clear();
    static bool watching = false;
    if (std::exchange(watching, true))
        return;
    // A focused widget that is hidden hands the focus on while it is no longer visible; Tab and a click leave the
    // widget they move from in sight.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        if (old && now && !old->isVisible() && now->objectName() == u"backButton")
            focusFalls() << QStringLiteral("the focus fell onto ") + describe(now) + u" as " + describe(old) +
                                u" was hidden";
    });
}

QStringList accessibilityProblems(QWidget* root) {
    if (!root)
        return {QStringLiteral("no widget to check")};
    const QStringList falls = std::exchange(focusFalls(), {});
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
    return falls + check.problems + markedNames(root) + sameNamesOnRows(check.controls) + chosenWithoutState(root) +
           tabsThatAreNoTabs(root) + offScreenShowing(root) + unnamedDialogs(root) + focusedBesideTheFocus(root) +
           unreachableCellControls(root) + walkTabs(root);
}
