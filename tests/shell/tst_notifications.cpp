/*
 * Drives the notifications screen with canned JSON replies and checks what it parses, shows, lays
 * out and opens. The helpers build rows and wrap them in a reply. The open() helper signs in,
 * installs that reply and, if given a log, swaps the screen's routes for recorders before pushing
 * the screen, because the load starts without further prompting. Replies arrive through the event
 * loop, so results are awaited with the QTRY macros before rows are read. The parser, age and
 * payload tests need no screen and call their functions directly.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QScrollBar>
#include <QtTest>
#include <limits>

#include "accessibility_check.h"
#include "core/logging.h"
#include "fixture.h"
#include "modules/accounts/account_management_view.h"
#include "modules/accounts/wo_requested_view.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/dailyreports/daily_progress_report.h"
#include "modules/legal/permissions.h"
#include "modules/sales/sales_management_view.h"
#include "modules/tasks/task_details_screen.h"
#include "ready_log.h"
#include "render_check.h"
#include "shell/notifications/notification_rules.h"
#include "shell/notifications/notifications_screen.h"
#include "shell/records/notification_response.h"
#include "shell/side_menu_screen.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/widgets/side_menu.h"

using NotificationRules::calDateTime;

namespace {
// The same key installs the reply, finds the last request and counts the calls, so the three
// always concern one operation.
const QString kOp = QStringLiteral("get-notification-details");

// Builds one row as the service sends it. The project id, name and location are fixed, and
// rowsOpenTheirScreens_data spells them out in its expected lines, so a change here must be made
// there too. An invalid date gives an empty created_at text.
QJsonObject notification(const QString& type, const QJsonValue& payload, const QString& msg, const QDateTime& created) {
    QJsonObject n{{"mst_notification_id", "1"},
                  {"msg", msg},
                  {"notification_type", type},
                  {"project_name", "Sahyadri Heights"},
                  {"project_location", "Tower A"},
                  {"project_id", "101"},
                  {"show_status", "0"},
                  {"created_at", created.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}};
    // Only an undefined value leaves the key out. A default-constructed QJsonValue is null, so
    // rows built with QJsonValue() or {} carry "response": null.
    if (!payload.isUndefined())
        n.insert(QStringLiteral("response"), payload);
    return n;
}

// Wraps the rows in the success envelope. The error_code "0" matters: failedLoadOffersTryAgain
// sends "1" with status 200 and expects the Failed state.
QByteArray reply(const QJsonArray& list) {
    const QJsonObject response{{"error_code", "0"}, {"msg", "ok"}, {"notification_list", list}};
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Three rows: 2 hours, 3 days and 30 seconds old.
QByteArray threeRows() {
    // The extra seconds keep the ages clear of their limits while the test runs. The first row is
    // 7230 s old and stays "2 hours" until 10800 s; the last has 30 s to spare before it would
    // read as a minute.
    const QDateTime now = QDateTime::currentDateTime();
    return reply({notification("generatedpr", QJsonObject{{"towarId", "11"}}, "Slab report generated",
                               now.addSecs(-2 * 3600 - 30)),
                  notification("wo_issued", QJsonObject{}, "Work order issued", now.addDays(-3).addSecs(-60)),
                  notification("unknown", QJsonValue(), "", now.addSecs(-30))});
}

// True only when the parser throws ParseError. A normal return gives false, and an exception of
// another type passes through to the test instead of counting as the expected failure.
template <class F> bool fails(F parse) {
    try {
        parse();
        return false;
    } catch (const ParseError&) {
        return true;
    }
}

// Each opener writes what it was handed and gives a stand-in page.
NotificationRoutes recording(QStringList* log) {
    // The five fields keep their places even when empty, so a missing one shows as two bars
    // together: "101|11|Sahyadri Heights||Tower A" has no origin.
    auto scopeText = [](const ProjectScope& s) {
        return QStringList{s.projectId, s.towarId, s.projectName, s.origin, s.towerName}.join(u'|');
    };
    // Holds the caller's list by pointer, so that list must still exist whenever a row is opened.
    auto page = [log](const QString& line) -> QWidget* {
        *log << line;
        return new PlaceholderPage(QStringLiteral("Opened"));
    };
    // The openers capture by value: each keeps its own copy of the two lambdas above, which are
    // locals of this function and gone once it returns.
    NotificationRoutes r;
    r.dailyProgressReport = [=](const ProjectScope& s, const QString& no, const QString& id) {
        return page(u"dpr " + scopeText(s) + u" slab " + no + u'|' + id);
    };
    r.accountManagement = [=](const ProjectScope& s) { return page(u"accounts " + scopeText(s)); };
    r.salesManagement = [=](const ProjectScope& s) { return page(u"sales " + scopeText(s)); };
    r.permissions = [=](const ProjectScope& s) { return page(u"permissions " + scopeText(s)); };
    r.contractDetail = [=](const ProjectScope& s, const QString& id, const QString& no, const QString& title) {
        return page(u"contract " + scopeText(s) + u" wo " + id + u'|' + no + u'|' + title);
    };
    r.workOrders = [=](const ProjectScope& s, const QString& status) {
        return page(u"workorders " + scopeText(s) + u' ' + status);
    };
    // Unlike the other openers this one gets no ProjectScope, only the tower id, the two names and
    // the parsed task. A task without an id would be logged as "-".
    r.taskDetails = [=](const QString& towarId, const QString& projectName, const QString& towerName,
                        const UserTask& task) {
        return page(u"task " + towarId + u'|' + projectName + u'|' + towerName + u' ' + task.task_id.value_or("-"));
    };
    return r;
}

// The id is text on purpose of the task format: the row "createdmetting, not a task" sends the
// number 7 instead and opens nothing.
const QJsonObject kTask{{"task_id", "T7"}, {"task_title", "Inspect shuttering"}};
} // namespace

// Qt Test runs each private slot as a test. Where a slot of the same name ending in _data exists,
// it runs first to fill a table, and the test then runs once per table row. Each test that needs a
// screen makes its own Fixture, so request counts start afresh.
class TestNotifications : public QObject {
    Q_OBJECT

    NotificationsScreen* open(Fixture& f, const QByteArray& body, QStringList* log = nullptr) {
        // Signing in comes first because the request carries the stored number as user_id; without
        // it the field is sent empty, as noStoredNumberSendsAnEmptyUserId shows.
        f.signIn();
        f.service.setJson(kOp, body);
        auto* screen = new NotificationsScreen(QString());
        if (log)
            screen->setRoutes(recording(log));
        f.push(screen);
        return screen;
    }
    // Searches the whole child tree by type. The state found there tells Loading, Content and
    // Failed apart, which a row count of 0 cannot.
    static StateStack* stack(NotificationsScreen* s) { return s->findChild<StateStack*>(); }

private slots:
    void records_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        // A count of -1 stands for a reply without a Response object, which is different from 0, a
        // Response with no rows. When ok is false the remaining columns are not read.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("payloadKind"); // of the first row
        QTest::addColumn<QString>("created");     // the first row's created_at, ISO, or "-" for none
        QTest::addColumn<bool>("updated");        // the first row has an update_at
        // The literal stops inside the first row, after its msg, and the closing brackets are
        // added behind the extra text. So extra must be empty or begin with a comma.
        auto one = [](const char* extra) -> QByteArray {
            return QByteArray(R"({"Response":{"error_code":"0","notification_list":[{"msg":"m")") + extra + "}]}}";
        };
        QTest::newRow("no Response") << QByteArray("{}") << true << -1 << ""
                                     << "" << false;
        QTest::newRow("list absent") << QByteArray(R"({"Response":{"error_code":"0"}})") << true << 0 << ""
                                     << "" << false;
        QTest::newRow("list null") << QByteArray(R"({"Response":{"error_code":"0","notification_list":null}})") << true
                                   << 0 << ""
                                   << "" << false;
        QTest::newRow("payload object") << one(R"(,"response":{"towarId":11})") << true << 1 << "object"
                                        << "-" << false;
        QTest::newRow("payload list") << one(R"(,"response":[1,2])") << true << 1 << "list"
                                      << "-" << false;
        QTest::newRow("payload text") << one(R"(,"response":"x")") << true << 1 << "text"
                                      << "-" << false;
        QTest::newRow("payload absent") << one("") << true << 1 << "absent"
                                        << "-" << false;
        // This row and the next differ only in the separator and must give the same moment.
        QTest::newRow("date with T") << one(R"(,"created_at":"2025-03-04T10:15:30")") << true << 1 << "absent"
                                     << "2025-03-04T10:15:30" << false;
        QTest::newRow("date with a blank") << one(R"(,"created_at":"2025-03-04 10:15:30")") << true << 1 << "absent"
                                           << "2025-03-04T10:15:30" << false;
        // A bare date is kept and read as midnight, not dropped.
        QTest::newRow("date without a time") << one(R"(,"created_at":"2025-03-04")") << true << 1 << "absent"
                                             << "2025-03-04T00:00:00" << false;
        // A date that cannot be read is no date; the notification still lists.
        QTest::newRow("created_at unreadable") << one(R"(,"created_at":"yesterday")") << true << 1 << "absent"
                                               << "-" << false;
        // Month 0 and day 0 are no calendar date, so this counts as no date, like unreadable text.
        QTest::newRow("created_at zero") << one(R"(,"created_at":"0000-00-00 00:00:00")") << true << 1 << "absent"
                                         << "-" << false;
        QTest::newRow("update_at unreadable") << one(R"(,"update_at":"soon")") << true << 1 << "absent"
                                              << "-" << false;
        QTest::newRow("update_at read") << one(R"(,"update_at":"2025-03-04 09:00:00")") << true << 1 << "absent"
                                        << "-" << true;
        // A wrong type in a text field rejects the whole reply, while an unreadable date above
        // costs only that date.
        QTest::newRow("number for a text") << one(R"(,"project_id":101)") << false << 0 << ""
                                           << "" << false;
        QTest::newRow("not JSON") << QByteArray("<html>") << false << 0 << ""
                                  << "" << false;
    }
    void records() {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(int, rows);
        QFETCH(QString, payloadKind);
        QFETCH(QString, created);
        QFETCH(bool, updated);
        if (!ok) {
            // The parser must throw; returning an empty result would not do, since an empty list
            // is a valid answer.
            QVERIFY(fails([&] { notificationResponseFromJson(body); }));
            return;
        }
        const NotificationResponse r = notificationResponseFromJson(body);
        // The missing Response is not an error for the parser: it returns normally and leaves the
        // member empty, so there is no list to look into.
        if (rows < 0) {
            QVERIFY(!r.Response);
            return;
        }
        QCOMPARE(r.Response->notification_list.size(), rows);
        if (rows == 0)
            return;
        const NotificationList& n = r.Response->notification_list.first();
        const QJsonValue& p = n.response;
        // Whatever is not an object, list or text falls into "absent", null included.
        const QString kind = p.isObject() ? "object" : p.isArray() ? "list" : p.isString() ? "text" : "absent";
        QCOMPARE(kind, payloadKind);
        // A missing created_at key and an unreadable one both arrive here as an empty optional,
        // shown as "-".
        const std::optional<QDateTime>& createdAt = n.created_at.value();
        QCOMPARE(createdAt ? createdAt->toString(Qt::ISODate) : QStringLiteral("-"), created);
        // The stamps carry no time zone and ages are measured against the local clock. Read as
        // UTC, each age would be off by the local offset.
        if (createdAt)
            QCOMPARE(createdAt->timeSpec(), Qt::LocalTime);
        QCOMPARE(n.update_at.value().has_value(), updated);
        // Written back with the same keys, the payload unchanged and the dates in ISO form.
        const QJsonObject back = QJsonDocument::fromJson(toJson(n).toUtf8()).object();
        // QJsonValue tells null from undefined, so an absent payload must also come back as the
        // same one of the two that was parsed.
        QCOMPARE(back.value("response"), p);
        // The first 19 characters are yyyy-MM-ddTHH:mm:ss; milliseconds or a zone behind them are
        // not compared.
        if (createdAt)
            QCOMPARE(back.value("created_at").toString().left(19), created);
    }

    void ages_data() {
        QTest::addColumn<qint64>("secondsAgo"); // -1: no date
        QTest::addColumn<QString>("age");
        // The largest whole unit is shown and the rest is cut off, never rounded up: 3599 s is "59
        // minutes" and 47 h 59 min is still "1 days". Days are the largest unit, hence "400 days",
        // and the plural is used for 1 as well.
        QTest::newRow("30 s") << qint64(30) << "Less than 1 minute ago";
        QTest::newRow("59 s") << qint64(59) << "Less than 1 minute ago";
        QTest::newRow("1 min") << qint64(60) << "1 minutes ago";
        QTest::newRow("59 min 59 s") << qint64(59 * 60 + 59) << "59 minutes ago";
        QTest::newRow("60 min") << qint64(3600) << "1 hours ago";
        QTest::newRow("23 h 59 min") << qint64(23 * 3600 + 59 * 60) << "23 hours ago";
        QTest::newRow("24 h") << qint64(24 * 3600) << "1 days ago";
        QTest::newRow("47 h 59 min") << qint64(47 * 3600 + 59 * 60) << "1 days ago";
        QTest::newRow("48 h") << qint64(48 * 3600) << "2 days ago";
        QTest::newRow("400 days") << qint64(400) * 86400 << "400 days ago";
        // A creation time ahead of the clock, as when two clocks differ, shows the youngest text
        // and no negative number.
        QTest::newRow("future") << qint64(-3600) << "Less than 1 minute ago";
        QTest::newRow("none") << qint64(std::numeric_limits<qint64>::min()) << "Less than 1 minute ago";
    }
    void ages() {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, age);
        // A fixed clock, passed in as an argument, makes the limits exact; with the real clock the
        // 59 s row could slip into the next minute.
        const QDateTime now(QDate(2025, 3, 4), QTime(12, 0));
        // The smallest qint64 marks the row without a date. Other negative values are real dates
        // in the future, such as -3600 for one hour ahead.
        const std::optional<QDateTime> created =
            secondsAgo == std::numeric_limits<qint64>::min() ? std::nullopt : std::optional(now.addSecs(-secondsAgo));
        QCOMPARE(calDateTime(created, now), age);
    }

    void payloadText_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QByteArray(R"({"k":"11"})") << "11";
        // The ids come both as numbers and as text, so 11 and "11" must give the same string, with
        // no decimals added to a whole number.
        QTest::newRow("number") << QByteArray(R"({"k":11})") << "11";
        QTest::newRow("fraction") << QByteArray(R"({"k":11.5})") << "11.5";
        QTest::newRow("null") << QByteArray(R"({"k":null})") << "";
        QTest::newRow("absent") << QByteArray(R"({})") << "";
        // A list has no keys of its own; the matching key inside its first element must not be
        // picked up.
        QTest::newRow("no object") << QByteArray(R"([{"k":"11"}])") << "";
    }
    void payloadText() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, text);
        const QJsonDocument doc = QJsonDocument::fromJson(payload);
        // A JSON document holds an object or a list at its top, so the payload is taken out as
        // whichever it is before it is handed over as a value.
        const QJsonValue v = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        QCOMPARE(NotificationRules::payloadText(v, QStringLiteral("k")), text);
    }

    void listShowsMessagesAndAges() {
        Fixture f;
        NotificationsScreen* screen = open(f, threeRows());
        QTRY_COMPARE(screen->model()->rowCount(), 3);
        QTRY_COMPARE(int(stack(screen)->state()), int(StateStack::State::Content));
        // Compares the complete field list, so an extra, missing or reordered field fails as well
        // as a wrong value.
        QCOMPARE(f.service.lastRequest(kOp).fields,
                 (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"user_type", "0"}}));
        QCOMPARE(f.service.count(kOp), 1);
        auto* bar = screen->findChild<AppBar*>();
        QCOMPARE(bar->title(), QStringLiteral("NOTIFICATIONS"));
        QVERIFY(!shownNamed(bar, QStringLiteral("backButton")));
        QAbstractItemModel* m = screen->model();
        // The accessible text joins message and age with a comma, so a screen reader gets the
        // whole row at once.
        QCOMPARE(m->index(0, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Slab report generated, 2 hours ago"));
        QCOMPARE(m->index(1, 0).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Work order issued, 3 days ago"));
        // This row has an empty message: only the age is left, without a leading comma.
        QCOMPARE(m->index(2, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Less than 1 minute ago"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void longMessageWrapsInItsRow() {
        Fixture f;
        const QDateTime now = QDateTime::currentDateTime();
        QString message;
        for (int i = 0; i < 12; ++i)
            message += QStringLiteral("Slab report of floor %1 is ready for review. ").arg(i + 1);
        message = message.trimmed();
        NotificationsScreen* screen = open(f, reply({notification("unknown", QJsonValue(), message, now),
                                                     notification("unknown", QJsonValue(), "Short", now)}));
        QTRY_COMPARE(screen->model()->rowCount(), 2);
        auto* list = qobject_cast<QListView*>(f.find(QStringLiteral("notificationList")));
        QVERIFY(list);
        // One text line in the list's own font is the unit of comparison, so the check does not
        // depend on the font size.
        const int line = list->fontMetrics().height();
        auto height = [list](int row) { return list->visualRect(list->model()->index(row, 0)).height(); };
        // The long message takes two or more lines more than the short one; nothing scrolls sideways.
        QTRY_VERIFY(height(0) >= height(1) + line);
        // Looks at every scroll bar below the screen, not only the list's, so a sideways bar on an
        // enclosing area is found too.
        auto sideways = [screen] {
            for (QScrollBar* bar : screen->findChildren<QScrollBar*>())
                if (bar->orientation() == Qt::Horizontal && bar->isVisible())
                    return true;
            return false;
        };
        QVERIFY(!sideways());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Narrower, the row grows with its wrapped message.
        const int wide = height(0);
        // Both heights are taken before the resize, as the values to compare with afterwards.
        const int shortRow = height(1);
        QWidget* window = f.navigator->window();
        // At half the width the long message needs more lines, while "Short" still fits on one, so
        // only the first row may change its height. The new layout may come later, hence the wait
        // below.
        window->resize(window->width() / 2, window->height());
        QTRY_VERIFY(height(0) > wide);
        QCOMPARE(height(1), shortRow);
        QVERIFY(!sideways());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void rowsPastTheFirstScreenAreLaidOutToo() {
        // More rows than one batch of the layout: the first are drawn at once, every one in the end.
        Fixture f;
        const QDateTime now = QDateTime::currentDateTime();
        QJsonArray rows;
        // Even rows are long and odd rows short, and row i is i hours old. Row 349 is therefore
        // 349 h old, which is 14 days and 13 hours, and reads "14 days ago".
        for (int i = 0; i < 350; ++i)
            rows.append(notification("unknown", QJsonValue(),
                                     i % 2 ? QStringLiteral("Row %1").arg(i)
                                           : QStringLiteral("Slab report of the floor is ready. ").repeated(12),
                                     now.addSecs(-3600 * i)));
        NotificationsScreen* screen = open(f, reply(rows));
        QTRY_COMPARE(int(stack(screen)->state()), int(StateStack::State::Content));
        auto* list = qobject_cast<QListView*>(f.find(QStringLiteral("notificationList")));
        QVERIFY(list);
        QAbstractItemModel* m = screen->model();
        auto height = [list, m](int row) { return list->visualRect(m->index(row, 0)).height(); };
        // Waiting for the last row to get a height means the later batches have been laid out; the
        // comparisons below would otherwise read rows that have no place yet.
        QTRY_VERIFY(height(349) > 0);
        // The long messages wrap in the last rows as in the first.
        QCOMPARE(height(348), height(0));
        // Rows 349 and 1 are both short, and 348 and 0 hold the same long text, so equal heights
        // show that late rows are measured like early ones.
        QCOMPARE(height(349), height(1));
        QVERIFY(height(348) > height(349));
        QCOMPARE(m->index(349, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Row 349, 14 days ago"));
        QCOMPARE(m->index(1, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("Row 1, 1 hours ago"));
        // Brings the last rows into view, so the two checks that follow see the end of the list
        // and not its first screen.
        list->scrollToBottom();
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void noStoredNumberSendsAnEmptyUserId() {
        Fixture f;
        f.service.setJson(kOp, reply({}));
        // No sign-in here. The constructor's argument must not end up in user_id, which stays
        // empty, and the request is still sent.
        auto* screen = f.push(new NotificationsScreen(QStringLiteral("11")));
        QTRY_COMPARE(int(stack(screen)->state()), int(StateStack::State::Content));
        QCOMPARE(f.service.lastRequest(kOp).field("user_id"), QString());
        QCOMPARE(f.service.lastRequest(kOp).field("user_type"), QStringLiteral("0"));
    }

    // Nothing while it loads and nothing for an empty list; the page is ready once that empty list is drawn.
    void emptyListShowsNothingAndIsReady() {
        // Declared before the fixture, so it exists before the screen is made and is destroyed
        // after it. The count is read through the static function further down.
        const ReadyLog log;
        Fixture f;
        f.signIn();
        f.service.setJson(kOp, reply({}), 200, 100);
        auto* screen = f.push(new NotificationsScreen(QString()));
        // Checked without waiting: the screen must already be in Loading when push returns.
        QCOMPARE(int(stack(screen)->state()), int(StateStack::State::Loading));
        QVERIFY(!shownNamed(screen, QStringLiteral("loadingAnimation")));
        QVERIFY_RENDERED(screen);
        QTRY_COMPARE(int(stack(screen)->state()), int(StateStack::State::Content));
        QVERIFY(!shownNamed(screen, QStringLiteral("emptyText")));
        QTRY_COMPARE(ReadyLog::count("NotificationsScreen"), 1);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    // Each expected line is the opener's name, the five scope fields in the order id, tower id,
    // project name, origin and tower name, and then what else the opener was handed.
    void rowsOpenTheirScreens_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QJsonValue>("payload");
        QTest::addColumn<bool>("location");
        QTest::addColumn<QString>("opened"); // "" when nothing opens
        // The ids are numbers here but are logged as text, so they pass through the same
        // conversion that payloadText_data checks.
        const QJsonObject ids{{"towarId", 11}, {"slabNo", "Footing"}, {"slabId", 1001}};
        QTest::newRow("generatedpr") << "generatedpr" << QJsonValue(ids) << true
                                     << "dpr 101|11|Sahyadri Heights||Tower A slab Footing|1001";
        // Without a location the tower name is empty, and the page still opens.
        QTest::newRow("generatedpr, no location")
            << "generatedpr" << QJsonValue(ids) << false << "dpr 101|11|Sahyadri Heights|| slab Footing|1001";
        for (const char* type : {"rccpoassign", "rccverifyorder", "work_order_list"})
            QTest::newRow(type) << type << QJsonValue(QJsonObject{{"towarId", "11"}}) << true
                                << "accounts 101|11|Sahyadri Heights|Project|Tower A";
        // An empty payload leaves only the tower id blank; the rest of the scope comes from the
        // row itself.
        QTest::newRow("accounts, no tower")
            << "rccpoassign" << QJsonValue(QJsonObject{}) << true << "accounts 101||Sahyadri Heights|Project|Tower A";
        for (const char* type : {"salemanagement", "Payment-type"})
            QTest::newRow(type) << type << QJsonValue(QJsonObject{{"towarId", 11}}) << true
                                << "sales 101|11|Sahyadri Heights|Project|Tower A";
        QTest::newRow("permisson, empty payload")
            << "permisson" << QJsonValue(QJsonObject{}) << true << "permissions 101||Sahyadri Heights||Tower A";
        // The row's location serves twice, as the tower name in the scope and as the contract's
        // title.
        QTest::newRow("wo-ceritify-work")
            << "wo-ceritify-work"
            << QJsonValue(QJsonObject{{"towarId", 11}, {"wo_order_id", 9002}, {"wo_order_no", "WO-9002"}}) << true
            << "contract 101|11|Sahyadri Heights||Tower A wo 9002|WO-9002|Tower A";
        // The scope holds just the project's id and name, even though the row has a towarId and a
        // location. The status comes from the notification type.
        QTest::newRow("wo_issued") << "wo_issued" << QJsonValue(QJsonObject{{"towarId", "11"}}) << true
                                   << "workorders 101||Sahyadri Heights|| Issued";
        // For the work order types a null payload, and in the next row a plain text one, does not
        // stop the page from opening.
        QTest::newRow("wo_authenticate") << "wo_authenticate" << QJsonValue() << true
                                         << "workorders 101||Sahyadri Heights|| Requested";
        QTest::newRow("wo_assigned") << "wo_assigned" << QJsonValue("x") << true
                                     << "workorders 101||Sahyadri Heights|| Assigned";
        // Two tasks in the payload still open one page and write one line.
        QTest::newRow("createdmetting") << "createdmetting"
                                        << QJsonValue(
                                               QJsonObject{{"towarId", 11}, {"userTask", QJsonArray{kTask, kTask}}})
                                        << true << "task 11|Sahyadri Heights|Tower A T7";
        QTest::newRow("createdmetting, no task")
            << "createdmetting" << QJsonValue(QJsonObject{{"towarId", 11}, {"userTask", QJsonArray{}}}) << true << "";
        // A userTask entry that does not parse as a task opens nothing, and the screen stays
        // usable.
        QTest::newRow("createdmetting, not a task")
            << "createdmetting" << QJsonValue(QJsonObject{{"userTask", QJsonArray{QJsonObject{{"task_id", 7}}}}})
            << true << "";
        // Types are matched with their exact case, so this one counts as unknown.
        QTest::newRow("other case") << "GeneratedPR" << QJsonValue(ids) << true << "";
        QTest::newRow("unknown") << "birthday" << QJsonValue(ids) << true << "";
    }
    void rowsOpenTheirScreens() {
        QFETCH(QString, type);
        QFETCH(QJsonValue, payload);
        QFETCH(bool, location);
        QFETCH(QString, opened);
        QJsonObject row = notification(type, payload, QStringLiteral("Open me"), QDateTime::currentDateTime());
        if (!location)
            row.remove(QStringLiteral("project_location"));
        Fixture f;
        QStringList log;
        // The second row has an unknown type, a null payload and an empty created_at, and it must
        // be listed all the same.
        NotificationsScreen* screen = open(f, reply({row, notification("x", {}, "Second", {})}), &log);
        QTRY_COMPARE(screen->model()->rowCount(), 2);
        QVERIFY(f.tapRow(QStringLiteral("notificationList"), 0));
        // With nothing to open, the list stays on top and no route is called at all.
        if (opened.isEmpty()) {
            QCOMPARE(f.navigator->top(), screen);
            QVERIFY(log.isEmpty());
            return;
        }
        // The recorders return a PlaceholderPage, so finding one on top shows that the route's
        // page was really pushed.
        QTRY_VERIFY(f.top<PlaceholderPage>());
        QCOMPARE(log, QStringList{opened});
        // Back: the same rows, not fetched again.
        f.navigator->pop();
        QCOMPARE(f.navigator->top(), screen);
        QCOMPARE(screen->model()->rowCount(), 2);
        QCOMPARE(screen->model()->index(0, 0).data(NotificationModel::MessageRole).toString(),
                 QStringLiteral("Open me"));
        QCOMPARE(f.service.count(kOp), 1);
    }

    // From the side menu: the screen opens over the whole window, and back shows the same list.
    void sideMenuPageOpensOverTheShell() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOp, threeRows());
        auto* shell = f.push(new SideMenuScreen);
        QVERIFY(f.tap(shell->menu()->item(QStringLiteral("menu:Notifications"))));
        // Here the screen is a page inside the shell, while the pages it opens go to the navigator
        // above the shell.
        auto* page = qobject_cast<NotificationsScreen*>(shell->currentPage());
        QVERIFY(page);
        QTRY_COMPARE(page->model()->rowCount(), 3);
        QVERIFY_ACCESSIBLE(shell);
        QVERIFY_RENDERED(shell);
        // Row 1 is the wo_issued one, and no recorder is set, so the screen's own routes build the
        // real view.
        QVERIFY(f.tapRow(QStringLiteral("notificationList"), 1));
        QTRY_VERIFY(qobject_cast<WoRequestedView*>(f.navigator->topPage()));
        f.navigator->remove(f.navigator->topPage());
        QTRY_COMPARE(f.navigator->topPage(), shell);
        // The same object must still be the current page; a page built anew would also have
        // fetched its rows a second time.
        QCOMPARE(shell->currentPage(), page);
        QCOMPARE(page->model()->rowCount(), 3);
        QCOMPARE(f.service.count(kOp), 1);
    }

    void keysOpenARow_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysOpenARow() {
        QFETCH(int, key);
        Fixture f;
        QStringList log;
        open(f, threeRows(), &log);
        QTRY_COMPARE(qobject_cast<NotificationsScreen*>(f.navigator->top())->model()->rowCount(), 3);
        QVERIFY(f.tabTo(QStringLiteral("notificationList")));
        // Home and then Down lands on row 1 whichever row was current when the list got the focus,
        // so the log must show the "Issued" line of wo_issued.
        f.press(Qt::Key_Home);
        f.press(Qt::Key_Down);
        f.press(Qt::Key(key));
        QTRY_VERIFY(f.top<PlaceholderPage>());
        QCOMPARE(log, QStringList{"workorders 101||Sahyadri Heights|| Issued"});
    }

    // The screens themselves, as a user reaches them.
    void defaultRoutesMakeTheScreens_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("className");
        // The names come from the classes' own meta objects, so renaming a class needs no change
        // to a string here.
        QTest::newRow("dpr") << "generatedpr" << DailyProgressReport::staticMetaObject.className();
        QTest::newRow("accounts") << "work_order_list" << AccountManagementView::staticMetaObject.className();
        QTest::newRow("sales") << "Payment-type" << SalesManagementView::staticMetaObject.className();
        QTest::newRow("permissions") << "permisson" << Permissions::staticMetaObject.className();
        QTest::newRow("contract") << "wo-ceritify-work" << MyContractsDetailView::staticMetaObject.className();
        QTest::newRow("work orders") << "wo_assigned" << WoRequestedView::staticMetaObject.className();
        QTest::newRow("task") << "createdmetting" << TaskDetailsScreen::staticMetaObject.className();
    }
    void defaultRoutesMakeTheScreens() {
        QFETCH(QString, type);
        QFETCH(QString, className);
        Fixture f;
        // One payload serves all types, each using the keys it needs. It has no wo_order_no, and
        // the contract page must open without it.
        const QJsonObject payload{{"towarId", 11},
                                  {"slabNo", "Footing"},
                                  {"slabId", 1001},
                                  {"wo_order_id", 9002},
                                  {"userTask", QJsonArray{kTask}}};
        NotificationsScreen* screen =
            open(f, reply({notification(type, payload, QStringLiteral("Open me"), QDateTime::currentDateTime())}));
        QTRY_COMPARE(screen->model()->rowCount(), 1);
        QVERIFY(f.tapRow(QStringLiteral("notificationList"), 0));
        QTRY_VERIFY(f.navigator->topPage() != screen);
        QCOMPARE(QString::fromLatin1(f.navigator->topPage()->metaObject()->className()), className);
    }

    void failedLoadOffersTryAgain_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body"); // empty: the connection is refused
        QTest::newRow("500") << 500 << QByteArray("{}");
        // The transport succeeds with status 200, but an error_code other than "0" still has to
        // count as a failed load.
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"No user"}})");
        QTest::newRow("unreadable") << 200 << QByteArray("<html>busy</html>");
        // An object in place of the list is an error, whereas null in the same place is an empty
        // list, as records_data has it.
        QTest::newRow("list not a list") << 200
                                         << QByteArray(R"({"Response":{"error_code":"0","notification_list":{}}})");
        QTest::newRow("connection refused") << 0 << QByteArray();
    }
    void failedLoadOffersTryAgain() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.signIn();
        // Kept so that the address can be put back before the retry.
        const QByteArray serviceUrl = qgetenv("KELMAREN_SERVICE_URL");
        if (body.isEmpty()) {
            // This second service is started only to obtain an address. It goes out of scope at
            // the end of the block, before the screen is made, so nothing answers there when the
            // screen loads.
            TestService closed;
            QVERIFY(closed.start());
            qputenv("KELMAREN_SERVICE_URL", closed.baseUrl().toUtf8());
        } else {
            f.service.setJson(kOp, body, status);
        }
        auto* screen = f.push(new NotificationsScreen(QString()));
        QTRY_COMPARE(int(stack(screen)->state()), int(StateStack::State::Failed));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // The address changes back while the screen already shows its failure, so the retry
        // succeeds only if it uses the current value and not one remembered from the first
        // attempt.
        qputenv("KELMAREN_SERVICE_URL", serviceUrl);
        f.service.setJson(kOp, threeRows());
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(int(stack(screen)->state()), int(StateStack::State::Content));
        QCOMPARE(screen->model()->rowCount(), 3);
    }
};

// Creates the application object that widgets need and runs the slots. The .moc include below
// belongs with it, because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same file.
QTEST_MAIN(TestNotifications)
#include "tst_notifications.moc"
