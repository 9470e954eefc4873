/*
 * Drives the excavation truck log, the trip detail page and the add-vehicle form as a user would,
 * and checks the pure text rules behind them against tables. Most page tests queue JSON replies in
 * the fixture's service, push a page, tap, type or wheel on it, then compare the request sent and
 * the widgets left on screen. Replies have to be queued before the action that fetches them, and
 * waits use the QTRY macros because replies arrive through the event loop. A test builds its own
 * fixture, so the wheel clock in pull() is the one piece of state that carries over from test to
 * test.
 */
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimeEdit>
#include <QWheelEvent>
#include <QtTest>
#include <algorithm>

#include "accessibility_check.h"
#include "core/date_format.h"
#include "fixture.h"
#include "modules/dailyreports/excavation/add_vehicle.h"
#include "modules/dailyreports/excavation/excavation_detail_page.h"
#include "modules/dailyreports/excavation/excavation_rules.h"
#include "modules/dailyreports/excavation/excavation_screen.h"
#include "modules/dailyreports/excavation/shift_time_dialog.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"

namespace {
// These keys select which canned reply the service gives, and the tests count requests and read
// the last one by the same keys.
const QString kList = QStringLiteral("excavation-list");
const QString kDefaults = QStringLiteral("default-excavation-value");
const QString kAdd = QStringLiteral("excavation-add");

// The ids come back in the requests: 101 as project_id and 11 as towar_id, which the upload test
// compares literally.
ProjectScope scope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

// The two-argument arg() fills both places in one pass, so %2 may stand before %1 in the text and
// a challan number holding a percent sign is not expanded again. Type "0" gives a truck trip and
// "1" a hired machine, and the empty chalan_document means a trip with no documents.
QByteArray trip(const QString& challan, const QString& type = QStringLiteral("0")) {
    return QStringLiteral(R"({"vehicel_type":"%2","vehilce_type_name":"Truck","truck_size_name":"10 Wheeler",
        "excavation_challan_no":"%1","cum_load_value":"8.5","type_royality_name":"Hard Rock","hiring_charges":"4500",
        "shift_required":"2","excavation_used_for":"Footing","user_name":"Sunita Deshmukh",
        "excavation_updated_at":"2024-03-05 10:00:00","chalan_document":[]})")
        .arg(challan, type)
        .toUtf8();
}

// A page of trips with its bars; `bottom` and `filter` are JSON lists.
QByteArray
page(const QList<QByteArray>& trips, const QString& offset,
     const QByteArray& bottom = R"([{"id":"1","name":"Hard Rock","value":"1234.567","truck_value":"3"},
                                                {"id":"2","name":"Soft Rock","truck_value":"1"}])",
     const QByteArray& filter = R"([{"id":"","name":"All","value":"4"},{"id":"7","name":"Tipper","value":"2"}])") {
    // The comma goes before each trip but the first, so no trips gives an empty JSON list and two
    // give one comma between them.
    QByteArray list;
    for (const QByteArray& t : trips)
        list += (list.isEmpty() ? "" : ",") + t;
    // The two bars are pasted in as raw JSON, while the offset is put in quotes because the log
    // expects text there; a bare number is one of the replies failuresCloseTheDialog expects to be
    // refused.
    return "{\"Response\":{\"error_code\":\"0\",\"final_excavalion_list\":[" + list + "],\"bottom_bar\":" + bottom +
           ",\"filter_bar\":" + filter + ",\"offset\":\"" + offset.toUtf8() + "\"}}";
}

// The bars are left out altogether, not sent as empty lists. On a first load that leaves the
// bottom bar hidden, while after a good page the bar already shown has to survive it.
const QByteArray kEmpty = R"({"Response":{"error_code":"0","final_excavalion_list":[],"offset":"0"}})";
// Two vehicle types are given so that the form's choice list can be recognised by its row count of
// 2.
const QByteArray kDefaultsReply = R"({"Response":{"error_code":"0",
    "vehicle_type":[{"id":"0","name":"Truck"},{"id":"1","name":"JCB"}],
    "truck_size":[{"id":"7","name":"Tipper"}],"type_royality":[{"id":"1","name":"Hard Rock"}]}})";

using ScreenReads::dialogTitle;
using ScreenReads::texts;

QStringList rowTitles(QWidget* root) {
    QStringList out;
    for (AppText* t : root->findChildren<AppText*>(QStringLiteral("rowTitle")))
        out << t->fullText();
    return out;
}

// Wheels the trip list past its end (down) or its top (up), as a user pulling it does: `notches` steps 10 ms
// apart, each pull a second after the last.
void pull(ExcavationScreen* screen, bool down, int notches = 2) {
    // Being static, the clock keeps rising over all pulls in the run, so a later test cannot send
    // a wheel event older than an earlier one. The first pull stamps its two notches 1011 and
    // 1021, the next one 2031 and 2041, a gap of 1010 ms that marks a new gesture.
    static quint64 clock = 1;
    clock += 1000;
    auto* cards = screen->findChild<FlowView*>(QStringLiteral("tripCards"));
    QWidget* viewport = cards->viewport();
    for (int i = 0; i < notches; ++i) {
        // An angle delta of 120 is one notch of a common wheel, and a negative one scrolls towards
        // the end of the list. The event goes straight to the viewport, which is where a scroll
        // area receives its wheel events.
        QWheelEvent wheel(QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, down ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // The loop takes next to no real time, so the spacing of the notches exists in these
        // stamps alone. Thirty-one notches span 300 ms from first to last.
        wheel.setTimestamp(clock += 10);
        QApplication::sendEvent(viewport, &wheel);
    }
}
} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test of the same name, which then runs once per row. The helpers stand above the slots
// section so that they are not taken for tests.
class TestExcavation : public QObject {
    Q_OBJECT

    ExcavationScreen* openLog(Fixture& f, const QByteArray& first) {
        // Signing in and setting both replies come before the push, since the screen asks for its
        // defaults and its first page as it opens. The tall window leaves room for the cards and
        // the bars together.
        f.signIn();
        f.navigator->resize(1200, 1400);
        f.service.setJson(kDefaults, kDefaultsReply);
        f.service.setJson(kList, first);
        auto* screen = f.push(new ExcavationScreen(scope(), QStringLiteral("Footing"), QStringLiteral("1001")));
        // The QTRY macros leave the function with a bare return when they fail, which a function
        // returning a pointer cannot hold, so they sit in a lambda of their own. After a failure
        // the test is marked failed but the screen is still returned and the caller goes on.
        [&] {
            QTRY_VERIFY(screen->findChild<StateStack*>()->state() != StateStack::State::Loading);
            QTRY_COMPARE(f.loadingDialogs(), 0);
        }();
        return screen;
    }

    AddVehicle* openForm(Fixture& f, const QList<TruckSize>& vehicleTypes) {
        f.signIn();
        f.navigator->resize(1200, 1600);
        // The form gets one truck size, id 7, and one royalty type, id 1, so row 0 of either
        // choice list is known and its id can be looked for in the upload.
        TruckSize tipper;
        tipper.id = QStringLiteral("7");
        tipper.name = QStringLiteral("Tipper");
        TruckSize hard;
        hard.id = QStringLiteral("1");
        hard.name = QStringLiteral("Hard Rock");
        return f.push(
            new AddVehicle(scope(), QStringLiteral("Footing"), QStringLiteral("1001"), vehicleTypes, {tipper}, {hard}));
    }

    // Passing {} as the id makes an entry whose id is missing, as distinct from one whose id is
    // "0".
    static TruckSize entry(const Text& id, const QString& name) {
        TruckSize t;
        t.id = id;
        t.name = name;
        return t;
    }

private slots:
    // ---- rules
    void bottomBarQuantities_data() {
        // Quantities are shown with two decimals, rounded or padded: 1234.567 becomes 1234.57 and
        // 7 becomes 7.00. A missing value or one that is not a number falls back to 0.00 instead
        // of an empty cell.
        QTest::addColumn<Text>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rounded") << Text(QStringLiteral("1234.567")) << "1234.57";
        QTest::newRow("whole") << Text(QStringLiteral("7")) << "7.00";
        QTest::newRow("one decimal") << Text(QStringLiteral("12.5")) << "12.50";
        QTest::newRow("missing") << Text() << "0.00";
        QTest::newRow("not a number") << Text(QStringLiteral("abc")) << "0.00";
    }
    void bottomBarQuantities() {
        QFETCH(Text, value);
        QFETCH(QString, shown);
        QCOMPARE(bottomBarQuantity(value), shown);
    }

    void shiftTimes_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("twentyFour");
        QTest::addColumn<QString>("shown");
        // On the 12-hour clock both hour 0 and hour 12 read as 12, told apart by AM and PM, and
        // the hour has no leading zero: 13:07 gives 1:07 PM. The 24-hour form pads the hour, so
        // five past midnight is 00:05.
        QTest::newRow("after midnight") << QTime(0, 5) << false << "12:05 AM";
        QTest::newRow("after noon") << QTime(13, 7) << false << "1:07 PM";
        QTest::newRow("noon") << QTime(12, 0) << false << "12:00 PM";
        QTest::newRow("24h after midnight") << QTime(0, 5) << true << "00:05";
        QTest::newRow("24h afternoon") << QTime(13, 7) << true << "13:07";
    }
    void shiftTimes() {
        QFETCH(QTime, time);
        QFETCH(bool, twentyFour);
        QFETCH(QString, shown);
        QCOMPARE(shiftTimeText(time, twentyFour), shown);
    }

    void tripRowsFollowTheVehicleType_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("card");
        const QStringList truck{"Vehicle Type", "Truck Size", "Challan No", "CUM Loaded", "Type", "Date"};
        QTest::newRow("0") << "0" << truck;
        QTest::newRow("2") << "2" << truck;
        // Type "1" swaps the truck size and load rows for the hiring ones; "0" and "2" share the
        // truck layout, so a change to one of them must keep the other in step.
        QTest::newRow("1") << "1" << QStringList{"Vehicle Type",    "Hiring Charges", "Shift Required",
                                                 "Excavation From", "Challan No",     "Date"};
    }
    void tripRowsFollowTheVehicleType() {
        QFETCH(QString, type);
        QFETCH(QStringList, card);
        FinalExcavalionList t;
        t.vehicel_type = type;
        t.user_name = QStringLiteral("Ravi");
        QStringList titles;
        // The trip carries no update time, so the date row has to fall back to the date passed in,
        // 9 March 2024. Trips that do have an update time show that one instead, as the card in
        // the paging test does.
        for (const auto& [title, value] : tripCardRows(t, QDate(2024, 3, 9)))
            titles << title;
        QCOMPARE(titles, card);
        QCOMPARE(tripCardRows(t, QDate(2024, 3, 9)).last().second, QStringLiteral("09-03-2024 by Ravi"));
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // The first letter is raised and the rest lowered, extension included, so challan_A.jpg
        // turns into Challan_a.jpg. An empty name must come through as empty, with no first letter
        // to read.
        QTest::newRow("capitals") << "REPORT.PDF"
                                  << "Report.pdf";
        QTest::newRow("mixed") << "challan_A.jpg"
                               << "Challan_a.jpg";
        QTest::newRow("empty") << ""
                               << "";
    }
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QCOMPARE(documentCaption(name), caption);
    }

    // ---- the truck log
    void anEmptyFirstLoadKeepsTheEmptyView() {
        Fixture f;
        auto* screen = openLog(f, kEmpty);
        QCOMPARE(f.service.count(kDefaults), 1);
        const TestService::Request sent = f.service.lastRequest(kList);
        // The names are compared as an ordered list, so adding, dropping or moving a form field in
        // the request fails here.
        QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "project_id", "towar_id", "slab_id", "type_royality_id",
                                                 "offset", "truck_id", "limit"}));
        QCOMPARE(sent.field("slab_id"), QStringLiteral("1001"));
        QCOMPARE(sent.field("limit"), QStringLiteral("20"));
        QVERIFY(f.find("emptyAddVehicleButton")->isVisible());
        // With no trip loaded yet there is nothing to filter, so the bar stays hidden; a filter
        // that finds nothing later on must keep it, as another test checks.
        QVERIFY(!screen->findChild<QWidget*>("excavationBottomBar")->isVisible());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap("emptyAddVehicleButton"));
        // The defaults were counted once above, and the form opens on what the log already
        // fetched.
        QTRY_VERIFY(f.top<AddVehicle>());
        // The form's lists are the defaults the log holds.
        QVERIFY(f.tap("vehicleTypeField"));
        auto* choices = qobject_cast<QAbstractItemView*>(f.find("choiceList"));
        QVERIFY(choices);
        QTRY_COMPARE(choices->model()->rowCount(), 2);
    }

    void pagesReplaceEachOtherAndAnEmptyOneChangesNothing() {
        Fixture f;
        auto* screen = openLog(f, page({trip("A1"), trip("A2")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        // The second royalty type in the default bar has no value, which is why its cell reads
        // 0.00.
        QCOMPARE(texts(screen, "royaltyQuantity"), (QStringList{"1234.57", "0.00"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        {
            // A card's last row, "Date … by <user>", stands clear above the line under the card.
            QWidget* card = f.find("Challan No A1");
            const QList<QWidget*> rows = card->findChildren<QWidget*>(QStringLiteral("rowThreeText"));
            QWidget* date = rows.last();
            auto* value = date->findChild<AppText*>(QStringLiteral("rowValue"));
            QCOMPARE(value->fullText(), QStringLiteral("05-03-2024 by Sunita Deshmukh"));
            // One line, whole, where the card has room for it.
            QCOMPARE(value->heightForWidth(value->width()), value->heightForWidth(QWIDGETSIZE_MAX / 2));
            // The line under the card has no name to look up, so it is found as a frame one pixel
            // high. QLabel is itself a QFrame, so labels are ruled out first, and the last match
            // is kept.
            QWidget* rule = nullptr;
            for (QFrame* frame : card->findChildren<QFrame*>())
                if (!qobject_cast<QLabel*>(frame) && frame->height() == 1)
                    rule = frame;
            QVERIFY(rule);
            // Both edges are mapped into the card's coordinates before they are compared, because
            // the two widgets need not share a parent. At least 8 pixels have to lie between them.
            const int dateBottom = date->mapTo(card, QPoint(0, date->height())).y();
            QVERIFY2(dateBottom + 8 <= rule->mapTo(card, QPoint()).y(),
                     qPrintable(QStringLiteral("date row ends at %1, the line at %2")
                                    .arg(dateBottom)
                                    .arg(rule->mapTo(card, QPoint()).y())));
        }

        // The empty page names offset 99 so that a screen taking over its offset would show it:
        // the next pull would then send 99 and not 20.
        f.service.setJson(kList, page({}, "99"));
        pull(screen, true);
        QTRY_COMPARE(f.service.count(kList), 2);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("20"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // A2 came with the first page, so finding it proves that the empty answer did not clear
        // the cards.
        QVERIFY(f.find("Challan No A2"));
        QVERIFY(screen->findChild<QWidget*>("excavationBottomBar")->isVisible());

        // A page with trips takes the place of the one before it and is not added to it, so A1 has
        // to be gone once B1 shows.
        f.service.setJson(kList, page({trip("B1")}, "40"));
        pull(screen, true);
        QTRY_COMPARE(f.service.count(kList), 3);
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("20")); // the empty page moved nothing
        QTRY_VERIFY(f.find("Challan No B1"));
        QVERIFY(!f.find("Challan No A1"));
    }

    void oneLongWheelIsOnePull() {
        Fixture f;
        auto* screen = openLog(f, page({trip("A1"), trip("A2")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        f.service.setJson(kList, page({}, "20"), 200, 200);
        const int before = f.service.count(kList);
        // Thirty-one notches past the end, as fast as a wheel spins: one request, one loading dialog.
        pull(screen, true, 31);
        // The wait ends as soon as one request has arrived, so by itself it would miss a second
        // one sent a little later. The count is taken again once the loading dialog is gone to
        // catch that.
        QTRY_COMPARE(f.service.count(kList), before + 1);
        QVERIFY(f.loadingDialogs() <= 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.count(kList), before + 1);
        // The next gesture pulls again.
        pull(screen, true);
        QTRY_COMPARE(f.service.count(kList), before + 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // A pull does not start while the last one runs, even as a gesture of its own.
        f.service.setJson(kList, page({}, "20"), 200, 1000);
        pull(screen, true);
        QTRY_COMPARE(f.service.count(kList), before + 3);
        // These two pulls carry stamps a second apart and go both ways, so the gesture grouping
        // does not hold them back; the load still running has to. The reply is given a longer
        // delay than before so that both arrive while it is pending.
        pull(screen, true);
        pull(screen, false);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.count(kList), before + 3);
    }

    void aFilterThatMatchesNothingEmptiesTheListButKeepsTheBar() {
        Fixture f;
        auto* screen = openLog(f, page({trip("A1")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        f.service.setJson(kList, kEmpty);
        // Cell 1 is Soft Rock with id 2 in the default bar, and choosing it starts again from
        // offset 0, although the page before had moved the offset on to 20.
        QVERIFY(f.tap(f.find("royaltyCell", 1)));
        QTRY_COMPARE(f.service.count(kList), 2);
        const TestService::Request sent = f.service.lastRequest(kList);
        QCOMPARE(sent.field("type_royality_id"), QStringLiteral("2"));
        QCOMPARE(sent.field("offset"), QStringLiteral("0"));
        QTRY_VERIFY(f.find("noRecordText") && f.find("noRecordText")->isVisible());
        QVERIFY(!f.find("Challan No A1"));
        // The reply has no bars at all, so what shows here is the bar kept from the earlier page.
        QVERIFY(screen->findChild<QWidget*>("excavationBottomBar")->isVisible());
        QVERIFY(f.find("royaltyCell", 0)); // the filter can be changed back
    }

    void closeKeepsTheTickForTheNextLoad() {
        Fixture f;
        openLog(f, page({trip("A1")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        QVERIFY(f.tap("Filter truck size"));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("FILTER TRUCK SIZE"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Row 1 is Tipper, id 7, the entry after All in the filter bar. CLOSE leaves that tick in
        // place but sends nothing, so the request count stays at 1 until another control loads the
        // list.
        QVERIFY(f.tapRow("choiceList", 1));
        QVERIFY(f.tap("CLOSE"));
        QCOMPARE(f.service.count(kList), 1);
        f.service.setJson(kList, page({trip("A3")}, "20"));
        QVERIFY(f.tap(f.find("royaltyCell", 0)));
        QTRY_COMPARE(f.service.count(kList), 2);
        QCOMPARE(f.service.lastRequest(kList).field("truck_id"), QStringLiteral("7"));
        // The strip follows the ticked size once a page names it.
        QTRY_VERIFY(f.find("Challan No A3"));
        // The 2 is the value that the filter bar gives for id 7, not the number of trips on the
        // page, which is one.
        QCOMPARE(qobject_cast<AppText*>(f.find("truckStrip"))->fullText(),
                 QStringLiteral("Total Number of Trucks (Tipper) : 2"));
        // The chosen cell is black with white text, the other white with black.
        QTRY_VERIFY(f.find("royaltyCell", 1) && f.find("royaltyCell", 1)->isVisible());
        // Pixel 1,1 lies in the corner of the cell, clear of its text, so it reads the background
        // colour. Cell 0 is the one tapped above.
        QCOMPARE(QColor(f.find("royaltyCell", 0)->grab().toImage().pixel(1, 1)), QColor(Qt::black));
        QCOMPARE(QColor(f.find("royaltyCell", 1)->grab().toImage().pixel(1, 1)), QColor(Qt::white));
        QVERIFY_RENDERED(f.navigator->top());
    }

    void filterLoadsFromTheFirstPage() {
        Fixture f;
        auto* screen = openLog(f, page({trip("A1")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        QVERIFY(f.tap("Filter truck size"));
        QVERIFY(f.tapRow("choiceList", 1));
        // Unlike CLOSE, this button loads at once with the ticked size.
        QVERIFY(f.tap("Filter"));
        QTRY_COMPARE(f.service.count(kList), 2);
        QCOMPARE(f.service.lastRequest(kList).field("truck_id"), QStringLiteral("7"));
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        // A refresh clears the truck size and keeps the royalty type.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_VERIFY(f.find("royaltyCell", 1) && f.find("royaltyCell", 1)->isVisible());
        QVERIFY(f.tap(f.find("royaltyCell", 1)));
        QTRY_COMPARE(f.service.count(kList), 3);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // By now both filters are set, truck size 7 and royalty type 2, so one refresh shows which
        // is dropped and which is kept.
        QTest::keyClick(screen, Qt::Key_F5);
        QTRY_COMPARE(f.service.count(kList), 4);
        QCOMPARE(f.service.lastRequest(kList).field("truck_id"), QString());
        QCOMPARE(f.service.lastRequest(kList).field("type_royality_id"), QStringLiteral("2"));
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
    }

    void failuresCloseTheDialog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // The rows fail at different stages: the HTTP status, the service's own error code, JSON
        // cut off halfway, and JSON that parses but has a number where text is expected. The last
        // one reports error code 0 and still has to count as a failure.
        QTest::newRow("status") << 500 << QByteArray("{}");
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"no"}})");
        QTest::newRow("unreadable") << 200 << QByteArray("{\"Response\":");
        QTest::newRow("a number for a text") << 200 << QByteArray(R"({"Response":{"error_code":"0","offset":5,
                                                 "final_excavalion_list":[]}})");
    }
    void failuresCloseTheDialog() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        auto* screen = openLog(f, page({trip("A1")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        // The failing reply is set after a good first load, so there are trips on screen that the
        // failure could wrongly clear.
        f.service.setJson(kList, body, status);
        QTest::keyClick(screen, Qt::Key_F5);
        QTRY_COMPARE(f.service.count(kList), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The trips shown stay, and the failure is told once.
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QVERIFY(f.find("Challan No A1"));
    }

    void aReturnFromTheFormReloadsTheFirstPage() {
        Fixture f;
        openLog(f, page({trip("A1")}, "20"));
        QTRY_VERIFY(f.find("Challan No A1"));
        QVERIFY(f.tap("Filter truck size"));
        QVERIFY(f.tapRow("choiceList", 1));
        // The size is ticked without loading, so the request after the form closes shows whether
        // the reload clears a pending tick too.
        QVERIFY(f.tap("CLOSE"));
        QVERIFY(f.tap("addVehicleButton"));
        QTRY_VERIFY(f.top<AddVehicle>());
        // Leaving the form without sending a trip is enough to reload the log; no upload is
        // needed.
        f.navigator->pop();
        QTRY_COMPARE(f.service.count(kList), 2);
        QCOMPARE(f.service.lastRequest(kList).field("truck_id"), QString());
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        // The log drawn anew keeps the focus on the control that opened the form, never an unnamed filler.
        QTRY_VERIFY(f.find("Challan No A1"));
        QTRY_COMPARE(f.focused(), f.find("addVehicleButton"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void aCardOpensItsTrip() {
        Fixture f;
        // Type "1" makes the detail page show the shift and hiring rows. The trip has no
        // documents, so the page must have neither the Upload Challan row nor a tile.
        openLog(f, page({trip("T1", "1")}, "20"));
        QTRY_VERIFY(f.find("Challan No T1"));
        QVERIFY(f.tap("Challan No T1"));
        auto* detail = f.top<ExcavationDetailPage>();
        QVERIFY(detail);
        QCOMPARE(rowTitles(detail), (QStringList{"Vehicle Type", "Shift From", "Shift To", "Shift Required",
                                                 "Hiring Charges", "Royality Challan No", "Used For", "Date"}));
        QVERIFY(!f.find("documentTile"));
    }

    // ---- the trip detail
    void detailDocumentsOpenByTheirKind() {
        Fixture f;
        f.navigator->resize(1200, 1200);
        FinalExcavalionList t;
        t.vehicel_type = QStringLiteral("0");
        // One name is in capitals on purpose: the caption is recased to Report.pdf, and the PDF
        // must still open in the PDF viewer and not as a picture.
        t.chalan_document = {QStringLiteral("REPORT.PDF"), QStringLiteral("site.jpg")};
        auto* detail = f.push(new ExcavationDetailPage(scope(), QStringLiteral("Footing"), QStringLiteral("1001"), t));
        QVERIFY(rowTitles(detail).contains(QStringLiteral("Upload Challan")));
        QCOMPARE(texts(detail, "documentCaption"), (QStringList{"Report.pdf", "Site.jpg"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap("Report.pdf"));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        // The viewer has to be popped first, as the second tile belongs to the detail page under
        // it.
        f.navigator->pop();
        QVERIFY(f.tap("Site.jpg"));
        QVERIFY(f.top<ImagePreviewViewer>());
    }

    // ---- the trip form
    void aMissingIdIsZeroAtTheStartAndMinusOneInTheDialog() {
        Fixture f;
        // Neither type has an id. The one preset at the start then counts as 0, the truck, so the
        // vehicle number shows; one picked in the dialog counts as -1, which is not a truck, so
        // the form turns to the hiring fields.
        auto* form = openForm(f, {entry({}, QStringLiteral("Truck")), entry({}, QStringLiteral("JCB"))});
        QVERIFY(f.find("vehicleNumberField")->isVisible());
        QVERIFY(!f.find("hiringChargesField")->isVisible());
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("vehicleTypeField"))->text(), QStringLiteral("Truck"));
        QVERIFY_ACCESSIBLE(form);
        QVERIFY_RENDERED(form);
        QVERIFY(f.tap("vehicleTypeField"));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("SELECT VEHICLE TYPE"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tapRow("choiceList", 1));
        QVERIFY(f.tap("ADD"));
        QTRY_COMPARE(f.top<AddVehicle>(), form);
        QVERIFY(!f.find("vehicleNumberField")->isVisible());
        QVERIFY(f.find("hiringChargesField")->isVisible());
        QVERIFY(std::ranges::any_of(form->findChildren<QLabel*>(), [](QLabel* l) {
            return l->isVisible() && l->text() == QStringLiteral("Used For.");
        }));
        // With every shift row empty, each says so.
        QVERIFY(f.tap("submitButton"));
        // The visible messages are joined with a bar in the order the labels are found, so one
        // comparison covers their wording, their number and their order.
        const QString errors = [&] {
            QStringList out;
            for (QLabel* l : form->findChildren<QLabel*>())
                if (l->isVisible() && l->text().contains(QStringLiteral("Cannot be Empty")))
                    out << l->text();
            return out.join(u'|');
        }();
        // A shift end needs both a date and a time, and with both missing its single label holds
        // two lines, hence the line break inside one entry.
        QCOMPARE(errors, QStringLiteral("Shift From Cannot be Empty\nShift Time Cannot be Empty|Shift To Cannot be "
                                        "Empty\nShift Time Cannot be Empty|Shift Require Cannot be Empty|Hiring "
                                        "Charges Cannot be Empty|Royality Challan No Cannot be Empty"));
        QCOMPARE(f.service.count(kAdd), 0);
        QVERIFY_RENDERED(form);
        // Each message stands under its field, not under the labels, and goes once the field is filled.
        auto* hiring = f.find("hiringChargesField");
        auto* hiringError = form->findChild<QLabel*>("hiringChargesFieldRowError");
        QVERIFY(hiringError && hiringError->isVisible());
        // A label's text begins at its contents rectangle plus its indent, not at its own left
        // edge, so both are added before comparing with the left edge of the field. Both points
        // are in the form's coordinates.
        const int textStart =
            hiringError->mapTo(form, hiringError->contentsRect().topLeft()).x() + hiringError->indent();
        QCOMPARE(textStart, hiring->mapTo(form, QPoint()).x());
        // Filling one field clears its own message at once, without another submit, and leaves the
        // others standing.
        QVERIFY(f.type("hiringChargesField", "4500"));
        QVERIFY(!hiringError->isVisible());
        QVERIFY(form->findChild<QLabel*>("shiftRequiredFieldRowError")->isVisible());
    }

    void everyFieldIsSentHiddenOnesIncluded() {
        Fixture f;
        f.service.setJson(kAdd, R"({"Response":{"error_code":"0","msg":"ok"}})");
        auto* form = openForm(f, {entry(QStringLiteral("0"), QStringLiteral("Truck")),
                                  entry(QStringLiteral("1"), QStringLiteral("JCB"))});
        // The truck fields are filled first, while Truck is still chosen, because they are hidden
        // once the type is changed to JCB below. Their values must still be in the upload.
        QVERIFY(f.type("vehicleNumberField", "MH12 AB 1234"));
        QVERIFY(f.tap("truckSizeField"));
        QVERIFY(f.tapRow("choiceList", 0));
        QVERIFY(f.tap("CLOSE"));
        // A single blank is enough to tell whether the value is trimmed: it is expected in the
        // request as it was typed.
        QVERIFY(f.type("cumLoadedField", " "));
        QVERIFY(f.tap("vehicleTypeField"));
        QVERIFY(f.tapRow("choiceList", 1));
        QVERIFY(f.tap("CLOSE"));
        QTRY_COMPARE(f.top<AddVehicle>(), form);
        // The time dial taken at the time it opens on still fills the field.
        QVERIFY(f.tap("shiftFromTimeField"));
        QTRY_VERIFY(f.top<ShiftTimeDialog>());
        {
            // The dial lies inside its dialog's card, clear of its edges.
            QVERIFY_RENDERED(f.navigator->top());
            const QWidget* card = f.top<ShiftTimeDialog>()->findChild<QWidget*>("plainDialogCard");
            const auto* dial = f.top<ShiftTimeDialog>()->findChild<QTimeEdit*>();
            // The dial's rectangle is moved into the card's coordinates. The card is narrowed by
            // 12 pixels on the left and the right only, so from top to bottom the dial just has to
            // fit.
            const QRect at(dial->mapTo(card, QPoint()), dial->size());
            QVERIFY2(card->rect().adjusted(12, 0, -12, 0).contains(at),
                     qPrintable(QStringLiteral("dial %1,%2 %3x%4 in a card %5x%6")
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(at.width())
                                    .arg(at.height())
                                    .arg(card->width())
                                    .arg(card->height())));
        }
        // The time is read from the dial before OK closes the dialog, so the check does not depend
        // on the minute at which the test runs.
        const QTime opened = f.top<ShiftTimeDialog>()->findChild<QTimeEdit*>()->time();
        QVERIFY(f.tap("OK"));
        const QString fromTime = qobject_cast<QLineEdit*>(f.find("shiftFromTimeField"))->text();
        // The expected text is built with the system's own clock setting, so the test holds on
        // 12-hour and 24-hour machines alike.
        QCOMPARE(fromTime, shiftTimeText(opened, systemUses24HourClock()));
        QVERIFY(f.tap("shiftToTimeField"));
        QVERIFY(f.tap("OK"));
        // OK is pressed without picking a day, so both fields take the date the calendar opens on,
        // which the upload check expects to be today.
        for (const char* date : {"shiftFromDateField", "shiftToDateField"}) {
            QVERIFY(f.tap(QString::fromLatin1(date)));
            QVERIFY(f.tap("OK"));
        }
        QVERIFY(f.type("shiftRequiredField", "2"));
        QVERIFY(f.type("hiringChargesField", "4500"));
        QVERIFY(f.type("challanNoField", "RC-1"));
        auto* from = qobject_cast<QLineEdit*>(f.find("excavatedFromField"));
        QCOMPARE(from->text(), QStringLiteral("Footing"));
        const QString picture = f.makeFile(QStringLiteral("challan.JPG"));
        f.picker.nextFiles = {picture};
        // The same file is picked twice, and both picks must be kept: two tiles here and two file
        // parts in the request, with no merging of duplicates.
        QVERIFY(f.tap("Upload Challan"));
        QVERIFY(f.tap("Upload Challan"));
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "pdf"}));
        QTRY_COMPARE(form->findChildren<QWidget*>("pickedTile").size(), 2);
        auto* toTime = qobject_cast<QLineEdit*>(f.find("shiftToTimeField"));
        QVERIFY(toTime);
        // This is read before submitting, as the form is on its way out once the upload succeeds.
        const QString untilTime = toTime->text();
        QVERIFY(f.tap("submitButton"));
        QTRY_COMPARE(f.service.count(kAdd), 1);
        const TestService::Request sent = f.service.lastRequest(kAdd);
        const QString today = DateFormat::format(QDate::currentDate(), QStringLiteral("dd-MM-yyyy"));
        // The list is compared with names, values and order together. No royalty type was chosen,
        // so it goes out as an empty string and not left out, and the work name Footing fills both
        // from_excution and used_for.
        const QList<QPair<QString, QString>> expected{{"user_id", "9876543210"},     {"project_id", "101"},
                                                      {"slab_id", "1001"},           {"towar_id", "11"},
                                                      {"vehicle_type", "1"},         {"vehicle_no", "MH12 AB 1234"},
                                                      {"truck_size", "7"},           {"cum_loaded_value", " "},
                                                      {"type_royality", ""},         {"chalan_no", "RC-1"},
                                                      {"from_excution", "Footing"},  {"excution_date", today},
                                                      {"hiring_charges", "4500"},    {"shift_start_date", today},
                                                      {"shift_end_date", today},     {"shift_start_time", fromTime},
                                                      {"shift_end_time", untilTime}, {"used_for", "Footing"},
                                                      {"shift_required", "2"}};
        QCOMPARE(sent.fields, expected);
        QCOMPARE(sent.files.size(), 2);
        // Both parts share one field name ending in brackets, and the file name keeps its capitals
        // while the content type has the extension in lower case.
        for (const TestService::Part& p : sent.files) {
            QCOMPARE(p.name, QStringLiteral("excavation_upload[]"));
            QCOMPARE(p.fileName, QStringLiteral("challan.JPG"));
            QCOMPARE(p.contentType, QByteArray("application/pdf/jpg"));
        }
        // HTTP header names do not depend on case, so the name is compared without it, while the
        // value must begin with the exact word Bearer and a space.
        bool bearer = false;
        for (const auto& [name, value] : sent.headers)
            bearer |= name.compare("authorization", Qt::CaseInsensitive) == 0 && value.startsWith("Bearer ");
        QVERIFY(bearer);
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Vehicle Added Successfully."));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap("Okay"));
        QTRY_VERIFY(!f.top<AddVehicle>());
    }

    void aFailedUploadKeepsTheForm_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // A row with an empty message asks for any alert text at all; one with a message wants the
        // service's own words shown.
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"Challan exists"}})")
                                 << "Challan exists";
        QTest::newRow("status") << 500 << QByteArray("{}") << "";
        // The body reports success, but the status is 201 and not 200, and the form has to treat
        // that as a failed upload.
        QTest::newRow("201") << 201 << QByteArray(R"({"Response":{"error_code":"0"}})") << "";
    }
    void aFailedUploadKeepsTheForm() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        Fixture f;
        // The reply is delayed so that the submit button can be seen disabled while the upload is
        // still running.
        f.service.setJson(kAdd, body, status, 100);
        auto* form = openForm(f, {entry(QStringLiteral("0"), QStringLiteral("Truck"))});
        QVERIFY(f.type("vehicleNumberField", "MH12"));
        QVERIFY(f.tap("truckSizeField"));
        QVERIFY(f.tapRow("choiceList", 0));
        QVERIFY(f.tap("CLOSE"));
        QVERIFY(f.type("cumLoadedField", "8"));
        QVERIFY(f.tap("royaltyTypeField"));
        QVERIFY(f.tapRow("choiceList", 0));
        QVERIFY(f.tap("CLOSE"));
        QVERIFY(f.type("challanNoField", "RC-9"));
        // Every truck field is filled by now, so the form's own checks let the trip through and
        // the failure comes from the service. The button has to be disabled by the time the tap
        // returns, which is why the next check does not wait.
        QVERIFY(f.tap("submitButton"));
        // Submitting twice while it runs sends one trip.
        QVERIFY(!form->findChild<QWidget*>("submitButton")->isEnabled());
        QTRY_COMPARE(f.service.count(kAdd), 1);
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.alertText(), message);
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_COMPARE(f.top<AddVehicle>(), form);
        // The button must come back and the entries must stay, so that the user can send the same
        // trip again without typing it anew.
        QVERIFY(f.find("submitButton")->isEnabled());
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("vehicleNumberField"))->text(), QStringLiteral("MH12"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("truckSizeField"))->text(), QStringLiteral("Tipper"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("challanNoField"))->text(), QStringLiteral("RC-9"));
        // The id of Hard Rock is sent, not its name.
        QCOMPARE(f.service.lastRequest(kAdd).field("type_royality"), QStringLiteral("1"));
    }
};

// The macro supplies main() with the application object that widgets need and runs the slots of
// the class. Since the class with Q_OBJECT is declared in a .cpp, its generated moc code has to be
// included after it.
QTEST_MAIN(TestExcavation)
#include "tst_excavation.moc"
