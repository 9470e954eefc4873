#pragma once

#include <QStringList>

class QAccessibleInterface;
class QWidget;

// What would keep a keyboard or screen-reader user (or an outside check driving the window through the
// accessibility tree) from using the widgets under `root`; one line per fault, empty when there is none.
//
// Every visible, enabled widget that takes clicks (a button, a card, anything with a pointing-hand cursor, or
// whose accessible interface offers "press" or "toggle") or takes Tab focus must have a non-empty accessible
// name, a role that says it can be used, a default action ("press"/"toggle", or "setFocus" for a field), and
// Tab focus when it takes clicks. Tabs drawn inside one widget are checked as its accessible children. The
// default action is run: a button must go down (its click is then swallowed: signals are blocked until it has
// come up again, so the check opens, closes and sends nothing), a tab must become selected (the selection is
// put back), a field must take the focus (given back afterwards).
//
// A control that takes Tab focus inside an item view's cells (an index widget, an editor) must also be reached by
// walking the accessible children down from the window, as a tool that finds controls by name walks them.
//
// Every name under `root` that a screen reader hears (texts and painted parts too) is free of control, direction
// and invisible marks. Two named controls of one role (buttons, fields, check boxes) may share a name only when they
// do not lie on different ones of a run of like rows (the cards of a list): "Delete" on every row must say which row
// it deletes.
//
// What is drawn must be what is heard: a control drawn as chosen (checked, noted "selected", or holding a mark named
// "chosen…") is checked or selected to a screen reader, and one heard as a radio button or check box can be checked;
// a tab of a tab bar (named "…Tab", or a part of a tab list) is a page tab; a widget wholly outside its parent (not
// merely scrolled away in a scroll area) is not reported as showing; a dialog under `root` has a name; and no painted
// part (a list's row) is reported as focused while the focus is elsewhere.
//
// When `root` is (or lies on) the topmost route of a navigator, Tab is then pressed round that route once: every
// stop under `root` (also one a list hands the focus to without its asking for Tab) must have a name and must look
// otherwise with the focus than without it (in its pixels and a few around them), Tab must move on, and on a
// dialog it must never leave the dialog. A dialog must have a name and hold the focus, on something named; a page
// that holds it itself, as it does once opened, must have a name.
//
// It also reports every time since the last check that the keyboard focus fell onto a Back button by itself: the
// focused control was hidden (a page or dialog closed over it, its card drawn anew) and the window handed the focus
// on to the next stop, Back, where the next Enter or Space takes the user away. `watchFocusFalls` starts the watch.
QStringList accessibilityProblems(QWidget* root);
void watchFocusFalls();

// The first object named `name` (and not hidden) that an outside tool finds walking the accessible children down
// from `window`; null when there is none.
QAccessibleInterface* accessibleNamed(QWidget* window, const QString& name);

// Fails the test with the list of problems.
#define QVERIFY_ACCESSIBLE(root)                                                                                       \
    do {                                                                                                               \
        const QStringList accessibilityFaults = accessibilityProblems(root);                                           \
        QVERIFY2(accessibilityFaults.isEmpty(), qPrintable(accessibilityFaults.join(QLatin1Char('\n'))));              \
    } while (false)
