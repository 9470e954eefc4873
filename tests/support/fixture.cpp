/*
 * Runs the application's window against a test service inside the test process and works it with
 * synthetic mouse, wheel and key events. A name is turned into a widget on the top route by find,
 * reachable checks that a click would land on it, and then the event is sent; a step that cannot
 * be done mostly returns false with a warning saying why. Pending events are run before widgets
 * are looked up or the focus is read, so a widget pointer kept from an earlier call may be gone by
 * the next. The constructor's order matters: the service, its address and the state holders come
 * before the navigator that uses them.
 */
#include "fixture.h"

#include "accessibility_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <cstdlib>

#include "core/timing.h"
#include "render_check.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/look/theme.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"

// Splits table rows over parallel runs by a "k/n" setting with k from 0 to n-1: "1/3" runs rows 1,
// 4, 7 and so on. Unset or without exactly one slash, all rows run. Text that is no number reads
// as 0, and the n <= 1 test keeps that from becoming a division by zero.
bool inTestPart(int row) {
    const QList<QByteArray> part = qgetenv("KELMAREN_TEST_PART").split('/');
    if (part.size() != 2)
        return true;
    const int k = part[0].toInt();
    const int n = part[1].toInt();
    return n <= 1 || row % n == k;
}

Fixture::Fixture(bool tls, double timeScale) {
    Timing::setScale(timeScale);
    watchFocusFalls();
    if (tls)
        TestService::trustCertificate();
    const bool started = service.start(0, tls);
    Q_ASSERT(started);
    (void)started;
    // Set once the service has started, since its address is asked of it then, and before the
    // navigator is built, so that code reading the variable from there on finds this service.
    qputenv("KELMAREN_SERVICE_URL", service.baseUrl().toUtf8());
    // Connected before the navigator exists, so requests made while the first screen is built are
    // recorded too.
    QObject::connect(&network, &NetworkHandler::answered, &network,
                     [this](const QString& path) { answeredPaths << path; });
    QObject::connect(&network, &NetworkHandler::asked, &network, [this](const QString& path) { askedPaths << path; });
    preferences = std::make_unique<Preferences>(dir.filePath(QStringLiteral("Kelmaren.conf")));
    holders.add(homeProvider);
    holders.add(fetchApiProvider);
    holders.add(salesLeadState);
    // Comes after the preferences and holders are ready, because services() dereferences the
    // preferences and hands both over.
    navigator = std::make_unique<Navigator>(services());
    navigator->resize(1200, 800);
    navigator->show();
    // Active, as the window a user works in: the focus moves by its events from the start.
    navigator->activateWindow();
    (void)QTest::qWaitForWindowActive(navigator.get(), kStateWaitMs);
}

Fixture::~Fixture() {
    // The window goes first, while the members its services were made from still stand. The timing
    // scales are static and would otherwise carry over into the next test.
    navigator.reset();
    Timing::setScale(1.0);
    Timing::setTimeoutScale(1.0);
}

// Paths are kept one per signal, repeats included, so this is a count and not a yes or no.
int Fixture::answered(const QString& operation) const {
    return int(answeredPaths.count(TestService::pathOf(operation)));
}

int Fixture::asked(const QString& operation) const {
    return int(askedPaths.count(TestService::pathOf(operation)));
}

AppServices Fixture::services() {
    return AppServices{*preferences, network,       launcher,     picker, storeVersion,
                       connectivity, citiesService, screenMemory, holders};
}

// Writes the signed-in user straight into the preferences, without going through a login screen.
void Fixture::signIn(const QString& mobileNo) {
    preferences->setString(PrefKey::userId, QStringLiteral("41"));
    preferences->setString(PrefKey::mobileNo, mobileNo);
    preferences->setString(PrefKey::userName, QStringLiteral("Asha Verma"));
    preferences->setString(PrefKey::loginType, QStringLiteral("developer"));
}

// An existing file of that name is overwritten. The file object closes on return, so the content
// is written out before a caller uses the path.
QString Fixture::makeFile(const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

// Takes the last alert in the navigator's list. Callers read an empty result as "no alert", so an
// alert with an empty message looks the same as none.
QString Fixture::alertText() const {
    const QList<MessageAlert*> alerts = navigator->routesOfType<MessageAlert>();
    return alerts.isEmpty() ? QString() : alerts.last()->message();
}

bool Fixture::pressAlertButton(const QString& text) {
    const QList<MessageAlert*> alerts = navigator->routesOfType<MessageAlert>();
    if (alerts.isEmpty())
        return false;
    // Searches the last alert alone, so a button with the same text on an earlier one is not
    // pressed.
    for (QPushButton* b : alerts.last()->findChildren<QPushButton*>(QStringLiteral("alertButton"))) {
        if (b->text() == text)
            return tap(b);
    }
    return false;
}

int Fixture::loadingDialogs() const {
    return static_cast<int>(navigator->routesOfType<LoadingDialog>().size());
}

namespace {
bool matches(QWidget* w, const QString& name) {
    if (w->objectName() == name || w->accessibleName() == name)
        return true;
    // A control on a row is named after its row too ("Upload, Survey Deed"): "Upload" finds it.
    if (w->accessibleName().startsWith(name + QStringLiteral(", ")))
        return true;
    // A button is found by the text it shows, a field by the hint it shows.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return buttonShownText(b->text()) == name;
    // The hint must not be empty, or an empty name would match any field without one.
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return !line->placeholderText().isEmpty() && line->placeholderText() == name;
    if (auto* text = qobject_cast<QPlainTextEdit*>(w))
        return !text->placeholderText().isEmpty() && text->placeholderText() == name;
    return false;
}
} // namespace

// Returns the index-th match, counted from 0, in the order findChildren gives: with three "Delete"
// buttons, index 2 is the third. Hidden and disabled widgets count too; reachable() is what turns
// them down.
QWidget* Fixture::find(const QString& name, int index) const {
    // Settle first, as reachable() does, so what is found is not deleted by that settling.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Read after the events have run, since they may open or close a route.
    QWidget* route = navigator->top();
    if (!route)
        return nullptr;
    int seen = 0;
    // The route itself by its object name only: its accessible name is what is read of it (a dialog's title, often
    // its button's word), not a control to tap.
    if (route->objectName() == name && seen++ == index)
        return route;
    for (QWidget* w : route->findChildren<QWidget*>())
        if (matches(w, name) && seen++ == index)
            return w;
    return nullptr;
}

// Tells whether a click would land on the widget, and where in its window. windowPos is written on
// success alone, so callers must check the result before using it.
bool Fixture::reachable(QWidget* widget, const QString& what, QPoint* windowPos, std::optional<QPoint> local) const {
    if (!widget) {
        qWarning().noquote() << "Not on the top route:" << what;
        return false;
    }
    // What is pending (layouts, widgets about to show) lands first, as it would before a user could click.
    const QPointer<QWidget> alive(widget);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // A rebuild hides the control it drops and deletes it later: once that deletion has run, it is gone, not hidden.
    if (alive && !widget->isVisible())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Must come before the widget is touched again: the raw pointer may dangle by now, and the
    // guarded one shows it.
    if (!alive) {
        qWarning().noquote() << "Gone before the click:" << what;
        return false;
    }
    if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0) {
        qWarning().noquote() << "Hidden:" << what;
        return false;
    }
    if (!widget->isEnabled()) {
        qWarning().noquote() << "Disabled:" << what;
        return false;
    }
    QWidget* window = widget->window();
    if (local && !widget->rect().contains(*local)) {
        qWarning().noquote() << "Outside:" << what << *local;
        return false;
    }
    // A 100 by 40 widget at (200, 300) in its window has its centre at (49, 19) and is clicked at
    // (249, 319).
    const QPoint pos = widget->mapTo(window, local.value_or(widget->rect().center()));
    // childAt gives the innermost widget at the point, so a label inside a card counts as hitting
    // the card. A control scrolled out of its viewport fails here as well, because something else,
    // or nothing, lies at that point.
    QWidget* hit = window->childAt(pos);
    if (hit != widget && !widget->isAncestorOf(hit)) {
        QStringList chain;
        for (QWidget* w = hit; w && w != window; w = w->parentWidget())
            chain << QString::fromLatin1(w->metaObject()->className()) + u'#' + w->objectName();
        qWarning().noquote() << "Covered:" << what << "lies under" << chain.join(QStringLiteral(" < "));
        return false;
    }
    *windowPos = pos;
    return true;
}

bool Fixture::tap(QWidget* widget) {
    QPoint pos;
    if (!reachable(widget, widget ? widget->objectName() : QStringLiteral("(null)"), &pos))
        return false;
    // Sent to the window and not to the widget, so Qt delivers it by position as it does a real
    // click.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    return true;
}

bool Fixture::tapAt(QWidget* widget, QPoint local) {
    QPoint pos;
    if (!reachable(widget, widget ? widget->objectName() : QStringLiteral("(null)"), &pos, local))
        return false;
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    return true;
}

QWidget* Fixture::reachableNamed(const QString& name, int index, QPoint* windowPos) const {
    // A reply landing while the click is made ready can rebuild the control: take the one that stands then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Guarded, because reachable() runs events that can delete what was just found.
        const QPointer<QWidget> w = find(name, index);
        if (!w) {
            qWarning().noquote() << "Not on the top route:" << name;
            return nullptr;
        }
        if (reachable(w, name, windowPos))
            return w;
        // Still alive means the refusal is final; a widget that has gone leads to another lookup
        // by name.
        if (w)
            return nullptr; // there, but hidden, disabled or covered
    }
    qWarning().noquote() << "Rebuilt while clicking:" << name;
    return nullptr;
}

bool Fixture::tap(const QString& name, int index) {
    QPoint pos;
    QWidget* w = reachableNamed(name, index, &pos);
    if (!w)
        return false;
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    return true;
}

// Rows are painted and not widgets, so the click goes to the row's rectangle in the viewport.
// Nothing is scrolled: the caller has to bring the row into sight first.
bool Fixture::tapRow(const QString& view, int row) {
    auto* items = qobject_cast<QAbstractItemView*>(find(view));
    if (!items || !items->model()) {
        qWarning().noquote() << "No item view on the top route:" << view;
        return false;
    }
    QPoint viewPos;
    if (!reachable(items->viewport(), view, &viewPos))
        return false;
    const QRect rect = items->visualRect(items->model()->index(row, 0));
    // The rectangle is empty for a row the model does not have. A row cut off at the edge can
    // still be tapped as long as its centre shows.
    if (rect.isEmpty() || !items->viewport()->rect().contains(rect.center())) {
        qWarning().noquote() << "Row" << row << "of" << view << "is not in sight";
        return false;
    }
    QWidget* window = items->window();
    const QPoint pos = items->viewport()->mapTo(window, rect.center());
    // Stricter than reachable(): a widget set on the row at that point counts as a cover, since it
    // would take the click in place of the view.
    if (window->childAt(pos) != items->viewport()) {
        qWarning().noquote() << "Row" << row << "of" << view << "is covered";
        return false;
    }
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
    return true;
}

bool Fixture::wheel(const QString& name, int notches) {
    auto* area = qobject_cast<QAbstractScrollArea*>(find(name));
    if (!area) {
        qWarning().noquote() << "No scrolling list on the top route:" << name;
        return false;
    }
    QPoint windowPos;
    if (!reachable(area->viewport(), name, &windowPos))
        return false;
    // Steps 10 ms apart are one gesture; a second between calls starts another.
    m_wheelTime += 1000;
    const QPointF local(area->viewport()->rect().center());
    for (int i = 0; i < std::abs(notches); ++i) {
        // One notch is 120 in Qt's units, and a negative count scrolls down: -3 sends three events
        // of -120.
        QWheelEvent event(local, area->viewport()->mapToGlobal(local), {}, {0, notches < 0 ? -120 : 120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // With m_wheelTime at 5000 before the call, three notches are stamped 6010, 6020 and 6030,
        // and the next call begins at 7040.
        event.setTimestamp(m_wheelTime += 10);
        QApplication::sendEvent(area->viewport(), &event);
    }
    return true;
}

// Sends the keys straight to the field without clicking it, so the focus is not moved and text
// already there is not cleared. When the name belongs to a wrapper, the field inside is used: a
// line edit first, then the text edits, then the focus proxy.
bool Fixture::type(const QString& name, const QString& text) {
    QPoint pos;
    QWidget* w = reachableNamed(name, 0, &pos);
    if (!w)
        return false;
    QWidget* field = w;
    if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QTextEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w)) {
        if (auto* line = w->findChild<QLineEdit*>())
            field = line;
        else if (auto* edit = w->findChild<QTextEdit*>())
            field = edit;
        else if (auto* plain = w->findChild<QPlainTextEdit*>())
            field = plain;
        else if (w->focusProxy())
            field = w->focusProxy();
    }
    // Asked of the inner field, which can be disabled while the wrapper that passed reachable() is
    // enabled.
    if (!field->isEnabled()) {
        qWarning().noquote() << "Disabled:" << name;
        return false;
    }
    QTest::keyClicks(field, text);
    return true;
}

QWidget* Fixture::focused() const {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // The window's own focus widget, which it keeps even while another window is active; null when
    // nothing in it has had the focus.
    return navigator->window()->focusWidget();
}

void Fixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = focused();
    // With no focus widget the key goes to the window, where it can still be handled.
    QTest::keyClick(target ? target : navigator->window(), key, modifiers);
}

void Fixture::typeHere(const QString& text) {
    // Key by key, each where the focus is then (a key may move it on).
    for (const QChar c : text) {
        QWidget* target = focused();
        QTest::keyClicks(target ? target : navigator->window(), QString(c));
    }
}

// Presses Tab before looking, so a control that already has the focus is found only after going
// round to it again. The limit ends the walk when the name is never met.
bool Fixture::tabTo(const QString& name, bool backwards, int limit) {
    QStringList passed;
    for (int i = 0; i < limit; ++i) {
        // Shift+Tab reaches widgets as Backtab with Shift held, so both are sent.
        press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = focused();
        if (!now)
            break;
        // The parents are tried too, so a wrapper's name is met when a field inside it has the
        // focus. The route itself is left out, or its title could match at any stop.
        for (QWidget* w = now; w && w != navigator->top(); w = w->parentWidget())
            if (matches(w, name))
                return true;
        const QString label = now->accessibleName().isEmpty() ? now->objectName() : now->accessibleName();
        passed << QString::fromLatin1(now->metaObject()->className()) + u'#' + label;
    }
    qWarning().noquote() << "Tab did not reach" << name << "passing" << passed.join(QStringLiteral(", "));
    return false;
}

bool Fixture::key(const QString& name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QPoint pos;
    QWidget* w = reachableNamed(name, 0, &pos);
    if (!w)
        return false;
    // The widget that takes keys on the named one's behalf gets the key directly, whether or not
    // it has the focus.
    QWidget* target = w->focusProxy() ? w->focusProxy() : w;
    QTest::keyClick(target, key, modifiers);
    return true;
}

bool Fixture::paste(const QString& name, const QString& text) {
    // The tap gives the field the focus as a user's click would, and its failure leaves the
    // clipboard untouched.
    if (!tap(name))
        return false;
    QGuiApplication::clipboard()->setText(text);
    return key(name, Qt::Key_V, Qt::ControlModifier);
}

bool Fixture::pickDay(const QString& field, const QDate& day) {
    if (!tap(field) || !top<DatePickerDialog>())
        return false;
    // The object name Qt gives the day grid inside QCalendarWidget.
    const QString grid = QStringLiteral("qt_calendar_calendarview");
    auto* picker = top<DatePickerDialog>();
    QDate at = picker->calendar() ? picker->calendar()->selectedDate() : QDate::currentDate();
    // Year times 12 plus month makes months comparable across years: December 2024 is 24300 and
    // January 2025 is 24301. The date is followed by calculation and not read back from the
    // calendar, so each key must move it just as the code assumes.
    while (at.year() * 12 + at.month() != day.year() * 12 + day.month()) {
        const bool back = at > day;
        if (!key(grid, back ? Qt::Key_PageUp : Qt::Key_PageDown))
            return false;
        // addMonths shortens the day where needed: from 31 March 2024 to 10 February, one Page Up
        // gives 29 February, and 19 Left keys do the rest.
        at = at.addMonths(back ? -1 : 1);
    }
    for (; at != day; at = at.addDays(at > day ? -1 : 1))
        if (!key(grid, at > day ? Qt::Key_Left : Qt::Key_Right))
            return false;
    return tap(QStringLiteral("OK"));
}
