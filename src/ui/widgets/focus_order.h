#pragma once

#include <QList>

class QPushButton;
class QWidget;

// The keyboard's way through a window: which widgets Tab stops on and in which order.
namespace FocusOrder {

// Whether Tab stops on `w`: it takes Tab focus itself (no proxy), is shown and enabled.
bool isTabStop(const QWidget* w);

// The Tab stops under `scope` (itself included) in reading order: at every level the children are read in rows
// from the top, each row from the left, and a child's own stops come before the next child's. A form's scrolled
// fields so come before the bar under its scroll area, whatever their offset.
QList<QWidget*> stops(QWidget* scope);

// The stop that follows (or, with `next` false, precedes) `from` within `scope`, wrapping round; `from` need not
// be a stop itself (the scope, a widget holding the focus without taking Tab). Null when the scope has none.
QWidget* following(QWidget* scope, QWidget* from, bool next);

// Where the focus goes when `from`, focused, is hidden (a card drawn anew, a button that goes once used): the stop
// that follows the place it stood, or the one before it at the end of `scope`, never round to the top (Back).
QWidget* nearest(QWidget* scope, QWidget* from);

// Enter on `button` does nothing, though it has the focus (a button that throws away what was typed); Space still
// presses it.
void takeNoEnter(QPushButton* button);

// Scrolls every scroll area around `w` so that it is in sight.
void bringIntoView(QWidget* w);
// The same, once what was just shown or hidden has its place in its layouts.
void bringIntoViewOnceLaidOut(QWidget* w);

// Installs, once per application, the rules every widget follows: scroll areas that only scroll (forms, charts,
// document views) take no focus, multi-line editors give Tab back to the form, Enter presses a focused button,
// and a control that gets the focus by keyboard is scrolled into sight.
void installRules();

} // namespace FocusOrder
