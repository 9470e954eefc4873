#pragma once

#include <QString>
#include <QStringList>

class Fixture;
class QWidget;

// What a user meets in the moment after an action whose request fails: the service answers the press once with
// `failure`, the alert is closed by keyboard, and then the focus is back on the control pressed (or, where that
// has gone, on a named stop after its place), every field of the screen or dialog holds what was typed, and
// exactly one request went out.
namespace ActionCheck {

enum class Failure { Status500, Refused, Cut };
QString failureName(Failure failure);
inline const QList<Failure> allFailures{Failure::Status500, Failure::Refused, Failure::Cut};

// The message the refusal carries.
inline constexpr char refusal[] = "Not allowed for this user.";

struct Press {
    QString control;   // what is pressed on the top route (a name for Fixture::find)
    int index = 0;     // the index-th of several so named
    QString operation; // the request the press sends
    // What the press opens and is tapped next (a question's "YES", a line of a choice dialog); "" when none.
    QString then{};
    int thenIndex = 0;
    // Reached by Tab first: it lies below the fold of a pane that scrolls to the focus.
    bool tabFirst = false;
};

// Presses as a user does against a service failing once, closes the alert with Enter and reports every way the
// moment after went wrong ("" when none did).
QStringList failedPress(Fixture& f, const Press& press, Failure failure);

// What every field under `route` holds: its text, or its check, by its name and place.
QStringList fieldsOf(QWidget* route);

} // namespace ActionCheck
