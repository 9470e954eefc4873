/*
 * Sends a request by pressing a control, makes the service fail it, and compares the screen with
 * what it was before. failedPress notes the route, its fields and the request count, puts a
 * failing handler in front of the installed one, and drives the press and the alert through
 * Fixture, waiting on conditions rather than fixed times. A step that fails before the alert is up
 * returns that one line; what is found later is gathered into one list. The handler stays on the
 * service afterwards and passes later requests on to the earlier one, if there was one.
 */
#include "action_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>

#include "fixture.h"
#include "ui/navigation/message_alert.h"
#include "ui/widgets/focus_order.h"

namespace ActionCheck {

namespace {

// Describes a widget for a fault line, such as QPushButton 'Save' (saveButton). The three texts go
// in by one arg call, so a "%2" inside a name is not taken for a placeholder.
QString nameOf(QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    const QString name = iface ? iface->text(QAccessible::Name) : QString();
    return QStringLiteral("%1 '%2' (%3)").arg(QString::fromLatin1(w->metaObject()->className()), name, w->objectName());
}

TestService::Reply replyFor(Failure failure) {
    TestService::Reply r;
    switch (failure) {
    case Failure::Status500:
        r.status = 500;
        r.contentType = "text/html";
        r.body = "<html><h1>Server Error</h1></html>";
        break;
    case Failure::Refused:
        // The message goes in unescaped, so refusal must hold no quote or backslash. The status
        // stays at the Reply default: this failure is told by the body alone.
        r.body = QByteArray(R"({"Response":{"error_code":"1","msg":")") + refusal + "\"}}";
        break;
    case Failure::Cut:
        // Read, then dropped with no reply: the moment a transport would send the request again.
        r.reset = true;
        break;
    }
    return r;
}

} // namespace

QString failureName(Failure failure) {
    switch (failure) {
    case Failure::Status500:
        return QStringLiteral("500");
    case Failure::Refused:
        return QStringLiteral("refused");
    case Failure::Cut:
        return QStringLiteral("cut");
    }
    return {};
}

QStringList fieldsOf(QWidget* route) {
    QStringList out;
    if (!route)
        return out;
    // Counts the fields listed, not the widgets passed over, so a label that comes or goes changes
    // no number, while a field that does shifts those after it.
    int place = 0;
    for (QWidget* w : route->findChildren<QWidget*>()) {
        QString value;
        // A cell's editor comes and goes with the focus: what the cells hold is what was typed.
        bool inCell = false;
        // Starts at the parent, so a view is not taken for a part of its own cells.
        for (QWidget* p = w->parentWidget(); p && p != route && !inCell; p = p->parentWidget())
            inCell = qobject_cast<QAbstractItemView*>(p);
        if (inCell)
            continue;
        // A view counts as one field made of its editable top-level cells, row by row: two rows
        // with 5 and 7 in their one editable column give "5|7".
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* m = view->model();
            QStringList cells;
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    if (const QModelIndex i = m->index(r, c); m->flags(i) & Qt::ItemIsEditable)
                        cells << i.data(Qt::EditRole).toString();
            if (cells.isEmpty())
                continue;
            value = cells.join(u'|');
        } else if (auto* line = qobject_cast<QLineEdit*>(w))
            value = line->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
            value = plain->toPlainText();
        else if (auto* text = qobject_cast<QTextEdit*>(w); text && !text->isReadOnly())
            value = text->toPlainText();
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            value = button->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
        else
            continue;
        // The place keeps fields without an object name apart: a first line edit named "city"
        // holding "Pune" gives "city#0=Pune".
        out << QStringLiteral("%1#%2=%3").arg(w->objectName()).arg(place++).arg(value);
    }
    return out;
}

QStringList failedPress(Fixture& f, const Press& press, Failure failure) {
    QStringList faults;
    if (!f.find(press.control, press.index))
        return {QStringLiteral("no control named %1").arg(press.control)};
    // Guarded, since the press may delete the route; a null pointer then differs from the new top
    // and counts as closed.
    const QPointer<QWidget> route = f.navigator->top();
    const QStringList before = fieldsOf(route);
    const int sent = f.service.count(press.operation);
    const TestService::Handler answer = f.service.handler(press.operation);
    // Once failing, then as before.
    auto failed = std::make_shared<bool>(false);
    // The flag is shared because the handler may be copied, and copies must agree on whether the
    // failure was given. The exchange returns false on the first request, which fails, and true
    // from then on, which lets the earlier handler answer. Without an earlier handler each request
    // gets the failure.
    f.service.setHandler(press.operation, [failure, answer, failed](const TestService::Request& r) {
        if (!std::exchange(*failed, true) || !answer)
            return replyFor(failure);
        return answer(r);
    });
    if (press.tabFirst && !f.tabTo(press.control))
        return {QStringLiteral("Tab does not reach %1").arg(press.control)};
    if (!f.tap(press.control, press.index))
        return {QStringLiteral("%1 could not be pressed").arg(press.control)};
    // The one pressed (a list may have drawn its rows anew before).
    const QPointer<QWidget> control = f.navigator->top() == route ? f.find(press.control, press.index) : nullptr;
    if (!press.then.isEmpty()) {
        // The top must have changed first, or a control of the same name on the original route
        // could be taken for the one opened.
        if (!QTest::qWaitFor(
                [&] {
                    QWidget* next = f.navigator->top() != route ? f.find(press.then, press.thenIndex) : nullptr;
                    return next && next->isVisible();
                },
                kStateWaitMs))
            return {QStringLiteral("%1 opened no %2").arg(press.control, press.then)};
        if (!f.tap(press.then, press.thenIndex))
            return {QStringLiteral("%1 could not be pressed").arg(press.then)};
    }
    if (!QTest::qWaitFor([&] { return f.service.count(press.operation) > sent; }, kStateWaitMs))
        return {QStringLiteral("%1 sent nothing").arg(press.control)};
    // Waits for the loading dialogs to go as well, so that Enter is pressed with the alert alone
    // left to answer.
    if (!QTest::qWaitFor([&f] { return !f.alertText().isEmpty() && f.loadingDialogs() == 0; }, kStateWaitMs))
        return {QStringLiteral("no alert after the failure")};
    if (failure == Failure::Refused && f.alertText() != QLatin1String(refusal))
        faults << QStringLiteral("the alert says '%1', not the service's message").arg(f.alertText());
    // Closed by keyboard: Enter on the alert's button, which has the focus.
    f.press(Qt::Key_Return);
    if (!QTest::qWaitFor([&f] { return f.alertText().isEmpty(); }, kStateWaitMs))
        return faults << QStringLiteral("Enter did not close the alert");
    if (f.navigator->top() != route)
        return faults << QStringLiteral("the screen or dialog closed after the failure");

    // The control pressed, or the one drawn in its place.
    QWidget* now = f.focused();
    // The pointer is null when the control was deleted, or when the press had already put another
    // route on top; the name is then looked up again on the route now uncovered.
    QWidget* expected = control ? control.data() : f.find(press.control, press.index);
    if (!control && !expected)
        return faults << QStringLiteral("%1 is gone").arg(press.control);
    // A control that takes no Tab stop cannot be expected to hold the focus, so a neighbouring
    // stop is expected instead.
    if (expected && !FocusOrder::isTabStop(expected))
        expected = FocusOrder::nearest(route, expected);
    if (!expected || now != expected)
        faults << QStringLiteral("the focus is on %1, not on %2").arg(nameOf(now), nameOf(expected));
    else if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(now);
             !iface || iface->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("the focus is on an unnamed %1").arg(nameOf(now));
    const QStringList after = fieldsOf(route);
    if (after != before)
        faults << QStringLiteral("the fields changed: %1 became %2").arg(before.join(u", "), after.join(u", "));
    // A late second request is counted once its reply would have come.
    QCoreApplication::processEvents();
    // Measured against the count before the press: 3 before and 5 now means 2 went out, a repeat
    // of the request.
    if (const int n = f.service.count(press.operation) - sent; n != 1)
        faults << QStringLiteral("%1 requests went out").arg(n);
    return faults;
}

} // namespace ActionCheck
