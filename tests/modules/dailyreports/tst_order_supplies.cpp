/*
 * Exercises the slab booking and lab report parts of a Qt application, from plain rules and JSON
 * records up to whole screens run against a stubbed service. The rule and record tests call
 * functions directly with table rows. The screen tests make a Fixture, sign in, set the canned
 * replies, push the screen, then tap and type by widget name or label and compare both what is
 * shown and what was sent. Request counts matter as much as content, since they show when a screen
 * reloads and when it leaves the service alone.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "accessibility_check.h"
#include "core/date_format.h"
#include "core/preferences.h"
#include "core/records/get_order_history.h"
#include "core/rules/order_rules.h"
#include "core/rules/search_rules.h"
#include "fixture.h"
#include "modules/dailyreports/order_supplies_rules.h"
#include "modules/dailyreports/order_supplies_screen.h"
#include "modules/dailyreports/records/get_all_slab_report.h"
#include "modules/dailyreports/records/rcc_booking_details.h"
#include "modules/dailyreports/upload_reports_screen.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/segmented_control.h"

namespace {
// Names under which the stub service keeps its replies, counts and recorded requests. Setting a
// reply and counting calls must use the same name, or the test waits on a request that is never
// counted.
const QString kBookings = QStringLiteral("rcc-booking-details");
const QString kHistory = QStringLiteral("get-rcc-booking-history");
const QString kReports = QStringLiteral("get-lab-slab-report");
const QString kUpload = QStringLiteral("set-lab-slab-report");

// These values come back in the expected request fields and route arguments further down: 101 as
// project_id, 11 as the tower id, then the two names. Change one here and those expectations have
// to follow.
ProjectScope scope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

// The three changes are picked to cover a negative number, a hundred written with a decimal and a
// zero, which the grade table test expects as blue, blue and not blue. Cement leaves out both
// quantities, so the page also has to cope with a row lacking them.
const QByteArray kBookingReply = R"({"Response":{"error_code":"0","booking_details":[
    {"name":"RMC","unit":"Cum","est_qunatity":"10","order_quantity":"9.5","grade_percentage":"-5"},
    {"name":"Steel","unit":"MT","est_qunatity":"2","order_quantity":"2","grade_percentage":"100.0"},
    {"name":"Cement","unit":"Bags","grade_percentage":"0"}]}})";

// Builds one order with two lines whose sums the details dialog test relies on: ordered 12 + 3.5 =
// 15.5, delivered 12 + 1 = 13.0. The empty vender_phone has to stay, because an order without that
// list fails to parse. The extra text lands straight after the closing bracket of order_details,
// so it must bring its own leading comma.
QByteArray order(const QString& no, const QString& extra = {}) {
    return QStringLiteral(R"({"po_no":"%1","po_status":"2","order_status":"2","order_deliver_date":"12-03-2024",
        "order_delivery_date":"2024-03-12","order_id":"88","grn_active":"1","po_document":["a.pdf","b.PDF"],
        "casting_date":"05-03-2024","po_approve_by":"---","vender_phone":[],
        "order_details":[{"grade_type_name":"M25","order_quantity":"12","delivery_quantity":"12","casting_unit_name":"Cum"},
                         {"grade_type_name":"Fe500","order_quantity":"3.5","delivery_quantity":"1","casting_unit_name":"MT"}]%2})")
        .arg(no, extra)
        .toUtf8();
}

// Joins the orders with commas into one history reply. No orders gives an empty
// rcc_booking_history, which the screen shows as its no-record text. Both lists are written even
// when empty, since a reply without them raises ParseError.
QByteArray history(const QList<QByteArray>& orders) {
    QByteArray list;
    for (const QByteArray& o : orders)
        list += (list.isEmpty() ? "" : ",") + o;
    return "{\"Response\":{\"error_code\":\"0\",\"offset\":\"20\",\"rcc_booking_history\":[" + list +
           "],\"order_list\":[]}}";
}

using ScreenReads::dialogTitle;

// A missing widget, or one that is not an AppText, gives a marker text, so the caller's comparison
// fails with something readable instead of following a null pointer.
QString textOf(QWidget* w) {
    auto* t = qobject_cast<AppText*>(w);
    return t ? t->fullText() : QStringLiteral("<none>");
}
} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data first to supply
// rows for its namesake. The helpers stand above the slots section so that they are not run as
// tests themselves.
class TestOrderSupplies : public QObject {
    Q_OBJECT

    struct Opened {
        QString screen;
        // For a purchase request the order is project id, tower id, project name, tower name,
        // slab, material name, material id, so mid(5) leaves the last two. For a GRN listing it is
        // project id, tower id, order id, project name.
        QStringList args;
    };

    // Signs in, sets both replies, pushes the screen and returns it once the history has been
    // asked for once and the content is showing. Tests can therefore count later requests from
    // one. With a log, the two routes record their arguments and open placeholders; the routes
    // keep the bare pointer, so the list has to outlive any tap that uses them.
    OrderSuppliesScreen* openBookings(Fixture& f, QList<Opened>* log = nullptr,
                                      const QByteArray& orders = history({order("PO-1")})) {
        f.signIn();
        // This preference is what the history request is expected to carry as login_type.
        f.preferences->setString(PrefKey::loginType, QStringLiteral("developer"));
        f.navigator->resize(1200, 1400);
        // Both replies are set before the screen is pushed, so that its first load already finds
        // them.
        f.service.setJson(kBookings, kBookingReply);
        f.service.setJson(kHistory, orders);
        SuppliesRoutes routes;
        if (log) {
            routes.requestPurchaseOrder = [log](const ProjectScope& s, const QString& slab, const QString& name,
                                                const QString& id) {
                log->append({QStringLiteral("RequestPurchaseOrderView"),
                             {s.projectId, s.towarId, s.projectName, s.towerName, slab, name, id}});
                return new PlaceholderPage(QStringLiteral("RequestPurchaseOrderView"));
            };
            routes.grnListing = [log](const ProjectScope& s, const QString& orderId) {
                log->append({QStringLiteral("GrnListingView"), {s.projectId, s.towarId, orderId, s.projectName}});
                return new PlaceholderPage(QStringLiteral("GrnListingView"));
            };
        }
        auto* screen =
            f.push(new OrderSuppliesScreen(scope(), QStringLiteral("Footing"), QStringLiteral("1001"), routes));
        // The QTRY macros leave the enclosing function with a plain return, which a function
        // returning a pointer cannot do, hence the void lambda. A failure in here is recorded but
        // ends just the lambda, and the screen is still returned.
        [&] {
            QTRY_COMPARE(f.service.count(kHistory), 1);
            QTRY_VERIFY(screen->findChild<StateStack*>()->state() == StateStack::State::Content);
        }();
        return screen;
    }

    // Clicks the middle of the second segment and reports whether the control moved there. It
    // answers with a bool rather than checking by itself, because a failed QVERIFY in here would
    // leave this helper while the test ran on; callers wrap the call in QVERIFY.
    [[nodiscard]] bool showHistory(Fixture& f) {
        auto* views = qobject_cast<SegmentedControl*>(f.find("bookingViews"));
        if (!views)
            return false;
        QTest::mouseClick(views, Qt::LeftButton, {}, views->segmentRect(1).center());
        return views->currentIndex() == 1;
    }

private slots:
    // ---- rules
    void changeColours_data() {
        // Blue marks a negative change or one of exactly one hundred, however it is written: 100
        // and 100.0 both count, while 99.5 and 120 fall on either side of it and do not. Empty
        // text is not blue either.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("blue");
        QTest::newRow("-5") << "-5" << true;
        QTest::newRow("100") << "100" << true;
        QTest::newRow("100.0") << "100.0" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("99.5") << "99.5" << false;
        QTest::newRow("120") << "120" << false;
        QTest::newRow("empty") << "" << false;
    }
    void changeColours() {
        QFETCH(QString, change);
        QFETCH(bool, blue);
        // Compares two booleans, so a row that is not blue passes with whatever other colour the
        // rule gives.
        QCOMPARE(changeColour(change) == QColor(0x21, 0x96, 0xF3), blue);
    }

    void badges_data() {
        // Chooses the rule to call, since the same code means different things in each: 1 is
        // Assigned on red for a purchase order but Order Processed on yellow for an order. Code 4
        // exists for orders alone; as a purchase order status it falls back to the dashes on red,
        // just as an absent status does.
        QTest::addColumn<bool>("po");
        QTest::addColumn<Text>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("ink");
        const QColor red(0xFF, 0x33, 0x00), green(0x00, 0x80, 0x2B), yellow(0xFF, 0xEB, 0x3B);
        QTest::newRow("po 0") << true << Text("0") << "Pending" << red << QColor(Qt::black);
        QTest::newRow("po 1") << true << Text("1") << "Assigned" << red << QColor(Qt::black);
        QTest::newRow("po 2") << true << Text("2") << "Issued" << green << QColor(Qt::white);
        QTest::newRow("po 3") << true << Text("3") << "Dispute" << red << QColor(Qt::white);
        QTest::newRow("po 4") << true << Text("4") << "---" << red << QColor(Qt::white);
        QTest::newRow("po absent") << true << Text() << "---" << red << QColor(Qt::white);
        QTest::newRow("order 0") << false << Text("0") << "Order Pending" << red << QColor(Qt::black);
        QTest::newRow("order 1") << false << Text("1") << "Order Processed" << yellow << QColor(Qt::black);
        QTest::newRow("order 2") << false << Text("2") << "Order Delivered" << green << QColor(Qt::white);
        QTest::newRow("order 3") << false << Text("3") << "Order Cancelled" << red << QColor(Qt::white);
        QTest::newRow("order 4") << false << Text("4") << "Partially Delivered" << yellow << QColor(Qt::black);
    }
    void badges() {
        QFETCH(bool, po);
        QFETCH(Text, status);
        QFETCH(QString, text);
        QFETCH(QColor, background);
        QFETCH(QColor, ink);
        using OrderRules::Palette;
        // The expected colours hold for the SlabBookings palette, which both branches pass.
        const OrderRules::Badge b = po ? OrderRules::poStatusBadge(status, Palette::SlabBookings)
                                       : OrderRules::orderStatusBadge(status, Palette::SlabBookings);
        QCOMPARE(b.text, text);
        QCOMPARE(b.background, background);
        QCOMPARE(b.foreground, ink);
    }

    void searches_data() {
        // Three outcomes are told apart: no value means do not search, an empty value means search
        // with no text, and any other value is the text to send. Two characters give the first, an
        // emptied field the second, and doubled or outer blanks are collapsed before sending.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("searches");
        QTest::addColumn<QString>("sent");
        QTest::newRow("two characters") << "PO" << false << "";
        QTest::newRow("three") << "PO-" << true << "PO-";
        QTest::newRow("doubled blanks") << "  Deccan  Ready " << true << "Deccan Ready";
        QTest::newRow("emptied") << "" << true << "";
    }
    void searches() {
        QFETCH(QString, typed);
        QFETCH(bool, searches);
        QFETCH(QString, sent);
        const std::optional<QString> s = SearchRules::searchFor(typed);
        QCOMPARE(s.has_value(), searches);
        // Reading an optional without a value is undefined, so the text is compared just for the
        // rows that search.
        if (s)
            QCOMPARE(*s, sent);
    }

    // Quantities are written with two decimals and their unit, totals with one decimal and no
    // unit: 12 and 3.5 give "12.00 Cum, 3.50 MT" but 15.5. With false as the second argument the
    // order quantities are used. No lines give an empty text.
    void lineTexts() {
        get_order_history::OrderDetail a, b;
        a.order_quantity = QStringLiteral("12");
        a.casting_unit_name = QStringLiteral("Cum");
        a.grade_type_name = QStringLiteral("M25");
        b.order_quantity = QStringLiteral("3.5");
        b.casting_unit_name = QStringLiteral("MT");
        b.grade_type_name = QStringLiteral("Fe500");
        QCOMPARE(lineQuantities({a, b}, false), QStringLiteral("12.00 Cum, 3.50 MT"));
        QCOMPARE(lineGrades({a, b}), QStringLiteral("M25, Fe500"));
        QCOMPARE(linesTotal({a, b}, false), QStringLiteral("15.5"));
        QCOMPARE(linesTotal({a}, false), QStringLiteral("12.0"));
        QCOMPARE(lineQuantities({}, false), QString());
        // The incoming date is day first: 05-03 is the fifth of March, not the third of May.
        QCOMPARE(requirementDate(QStringLiteral("05-03-2024")), QStringLiteral("05 Mar 2024"));
    }

    // ---- the records
    void deliveryDates_data() {
        // Accepted forms may carry a time or zone, or drop the dashes altogether. A one-digit
        // month is refused, and so is a day the calendar lacks, such as 30 February.
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("reads");
        QTest::newRow("date") << "2024-03-05" << true;
        QTest::newRow("date and time") << "2024-03-05 14:30:00" << true;
        QTest::newRow("no dashes") << "20240305" << true;
        QTest::newRow("zone") << "2024-03-05T14:30:00Z" << true;
        QTest::newRow("one-digit month") << "2024-3-05" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no such day") << "2024-02-30" << false;
    }
    void deliveryDates() {
        QFETCH(QString, date);
        QFETCH(bool, reads);
        const QByteArray body =
            "{\"Response\":{\"error_code\":\"0\",\"rcc_booking_history\":[{\"order_delivery_date\":\"" + date.toUtf8() +
            "\",\"vender_phone\":[],\"order_details\":[]}],\"order_list\":[]}}";
        // A date of another form reads as absent and is written back as null; the page still reads.
        const GetOrderHistory h = getOrderHistoryFromJson(body);
        // The record is checked by writing it back. The closing quote right after the day in the
        // expected text also shows that a time or zone given in the input is dropped.
        const QString written = toJson(h.Response.rcc_booking_history.first());
        QCOMPARE(written.contains(QStringLiteral("\"2024-03-05\"")), reads);
        QCOMPARE(written.contains(QStringLiteral("\"order_delivery_date\":null")), !reads);
    }

    void historyNeedsItsLists_data() {
        // The lists are required whatever the error code says, so a refusal without them does not
        // parse while one with empty lists does. A null po_document is accepted, but an order
        // missing vender_phone spoils the whole reply.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reads");
        QTest::newRow("refusal with lists") << QByteArray(R"({"Response":{"error_code":"1","rcc_booking_history":[],
            "order_list":[]}})") << true;
        QTest::newRow("refusal without") << QByteArray(R"({"Response":{"error_code":"1"}})") << false;
        QTest::newRow("no vender_phone") << QByteArray(R"({"Response":{"rcc_booking_history":[
            {"order_delivery_date":"2024-03-05","order_details":[]}],"order_list":[]}})")
                                         << false;
        QTest::newRow("null documents") << QByteArray(R"({"Response":{"rcc_booking_history":[
            {"order_delivery_date":"2024-03-05","order_details":[],"vender_phone":[],"po_document":null}],
            "order_list":[{"id":"1"}]}})")
                                        << true;
    }
    void historyNeedsItsLists() {
        QFETCH(QByteArray, body);
        QFETCH(bool, reads);
        // Starts as true and is cleared by ParseError alone, so an exception of another kind is
        // not mistaken for a refused reply.
        bool read = true;
        try {
            getOrderHistoryFromJson(body);
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void labReportDates() {
        // A numeric user_id_fk does not stop the report from parsing, unlike the numeric
        // est_qunatity below, which makes the booking record throw.
        const GetAllSlabReport ok = getAllSlabReportFromJson(R"({"Response":{"lab_report_list":[
            {"user_id_fk":41,"lab_testing_report_created_at":"2024-03-05T10:00:00"}]}})");
        QCOMPARE(ok.Response->lab_report_list.first().lab_testing_report_created_at->date(), QDate(2024, 3, 5));
        // A date that cannot be read is none; the report still lists.
        QVERIFY(!getAllSlabReportFromJson(R"({"Response":{"lab_report_list":[
            {"lab_testing_report_created_at":"0000-00-00 00:00:00"}]}})")
                     .Response->lab_report_list.first()
                     .lab_testing_report_created_at);
        QVERIFY_THROWS_EXCEPTION(ParseError, rccBookingDetailsFromJson(R"({"Response":{"booking_details":[
            {"est_qunatity":5}]}})"));
    }

    // ---- the bookings
    void theGradeTableShowsTheChanges() {
        Fixture f;
        QList<Opened> log;
        auto* screen = openBookings(f, &log);
        const TestService::Request sent = f.service.lastRequest(kBookings);
        // The fields are compared as an ordered list, so their order counts as well as their
        // values. The slab id is the one handed to the screen's constructor.
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{
                                  {"user_id", "9876543210"}, {"project_id", "101"}, {"slab_id", "1001"}}));
        QTRY_COMPARE(screen->findChildren<AppText*>("gradeChange").size(), 3);
        QStringList changes;
        QList<bool> blue;
        for (AppText* t : screen->findChildren<AppText*>("gradeChange")) {
            // The reply's own text is kept with a percent sign added, so 100.0 stays 100.0% and is
            // not shortened to 100%.
            changes << t->fullText();
            blue << (t->palette().color(QPalette::WindowText) == QColor(0x21, 0x96, 0xF3));
        }
        QCOMPARE(changes, (QStringList{"-5%", "100.0%", "0%"}));
        QCOMPARE(blue, (QList<bool>{true, true, false}));
        QVERIFY(f.find("RMC (Cum)") || !screen->findChildren<AppText*>("gradeCell").isEmpty());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        {
            // BOOK and HISTORY share the band's width; the chosen one is black, the other the page's white.
            auto* views = qobject_cast<SegmentedControl*>(f.find("bookingViews"));
            QVERIFY(views->width() >= views->parentWidget()->width() - 40);
            // The whole window is grabbed, so each segment's corner is mapped to window
            // coordinates before its pixel is read. The sample sits six pixels in from that
            // corner, away from the outer edge and from the middle of the segment.
            const QImage shot = views->window()->grab().toImage();
            const auto fill = [&](int i) {
                return QColor(
                    shot.pixel(views->mapTo(views->window(), views->segmentRect(i).topLeft() + QPoint(6, 6))));
            };
            QCOMPARE(fill(0), QColor(Qt::black));
            QCOMPARE(fill(1), QColor(Qt::white));
        }

        // The presets of the purchase requests.
        QVERIFY(f.tap("CEMENT"));
        QTRY_VERIFY(f.top<PlaceholderPage>());
        f.navigator->pop();
        QVERIFY(f.tap("RMC"));
        f.navigator->pop();
        QVERIFY(f.tap("STEEL"));
        f.navigator->pop();
        QCOMPARE(log.size(), 3);
        // The full argument list is checked once; the other two buttons compare just the name and
        // id after the shared project and slab values. The name sent need not match the label: RMC
        // asks for Ready Mix Concrete.
        QCOMPARE(log[0].args, (QStringList{"101", "11", "Sahyadri Heights", "Tower A", "Footing", "Cement", "185"}));
        QCOMPARE(log[1].args.mid(5), (QStringList{"Ready Mix Concrete", "186"}));
        QCOMPARE(log[2].args.mid(5), (QStringList{"Steel Bars", "187"}));
        QCOMPARE(f.service.count(kBookings), 1); // a return reloads nothing
    }

    void anOrderCardAndWhatItOpens() {
        Fixture f;
        QList<Opened> log;
        auto* screen = openBookings(f, &log);
        const TestService::Request sent = f.service.lastRequest(kHistory);
        // Names and order of the fields are fixed here, and the two values checked next come from
        // the login preference and the constructor's slab id.
        QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "project_id", "towar_id", "limit", "offset", "search_data",
                                                 "login_type", "slab_id"}));
        QCOMPARE(sent.field("login_type"), QStringLiteral("developer"));
        QCOMPARE(sent.field("slab_id"), QStringLiteral("1001"));
        QVERIFY(showHistory(f));
        QTRY_VERIFY(f.find("P.O. No. PO-1"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QStringList values;
        // The search stays inside the found card, so values elsewhere on the page cannot satisfy
        // the checks below. They cover the ordered quantities, the delivered ones, the delivery
        // date in brackets and the casting date 05-03-2024 rewritten as 05 Mar 2024.
        for (AppText* t : f.find("P.O. No. PO-1")->findChildren<AppText*>("orderValue"))
            values << t->fullText();
        QVERIFY(values.contains(QStringLiteral("12.00 Cum, 3.50 MT")));
        QVERIFY(values.contains(QStringLiteral("12.00 Cum, 1.00 MT")));
        QVERIFY(values.contains(QStringLiteral("( 12-03-2024 )")));
        QVERIFY(values.contains(QStringLiteral("05 Mar 2024")));

        QVERIFY(f.tap("P.O. No. PO-1"));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("ORDER DETAILS"));
        // Ordered is 12 + 3.5 and delivered 12 + 1, summed across both lines although their units
        // differ.
        QCOMPARE(textOf(f.find("orderedTotal")), QStringLiteral("15.5"));
        QCOMPARE(textOf(f.find("deliveredTotal")), QStringLiteral("13.0"));
        QVERIFY(f.tap("OK"));

        QVERIFY(f.tap("VIEW DOCS"));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("View Documents"));
        QVERIFY(f.tap("a.pdf"));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap("b.PDF")); // any case of the extension is a PDF
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap("OKAY"));

        QVERIFY(f.tap("VIEW GRN"));
        // The third argument, 88, is the order_id from the reply, not the P.O. number shown on the
        // card.
        QCOMPARE(log.last().args, (QStringList{"101", "11", "88", "Sahyadri Heights"}));
        f.navigator->pop();
        // Coming back must reveal the same screen object, and the count still at one shows that
        // neither the dialogs nor the visits asked for the history again.
        QTRY_COMPARE(f.top<OrderSuppliesScreen>(), screen);
        QCOMPARE(f.service.count(kHistory), 1);
    }

    void theSearchWaitsAndOnlyTheNewestCounts() {
        Fixture f;
        openBookings(f);
        QVERIFY(showHistory(f));
        QTRY_VERIFY(f.find("P.O. No. PO-1"));
        // The first search's reply arrives after the second's; under three characters nothing is searched.
        f.service.setJson(kHistory, history({order("OLD")}), 200, 400);
        // Typing adds to what the field holds: PO is too short to search, and the dash makes it
        // PO-. The count of two is therefore the opening load plus a single search.
        QVERIFY(f.type("orderSearchField", "PO"));
        QVERIFY(f.type("orderSearchField", "-"));
        QTRY_COMPARE(f.service.count(kHistory), 2);
        QCOMPARE(f.service.lastRequest(kHistory).field("search_data"), QStringLiteral("PO-"));
        QTRY_VERIFY(!f.find("P.O. No. PO-1")); // emptied while it runs
        // Set while the delayed search is still running, so this reply is for the next request,
        // sent when the 9 turns the text into PO-9.
        f.service.setJson(kHistory, history({order("NEW")}));
        QVERIFY(f.type("orderSearchField", "9"));
        QTRY_COMPARE(f.service.count(kHistory), 3);
        QTRY_VERIFY(f.find("P.O. No. NEW"));
        // Three answers are the opening load and both searches. Without this wait the checks below
        // could pass simply because the OLD reply had not arrived yet.
        QTRY_COMPARE(f.answered(kHistory), 3); // the late reply has come and gone
        QVERIFY(f.find("P.O. No. NEW"));
        QVERIFY(!f.find("P.O. No. OLD"));

        f.service.setJson(kHistory, history({}));
        QVERIFY(f.type("orderSearchField", "x"));
        // The text must be visible as well as found, since a widget can exist while hidden.
        QTRY_VERIFY(f.find("noRecordText") && f.find("noRecordText")->isVisible());
    }

    // ---- the lab reports
    void labReportsListAndOpen() {
        Fixture f;
        f.signIn();
        f.navigator->resize(1200, 1200);
        // The second report has neither remarks nor a creation date, so it tests the fallback: the
        // list is expected to show today's date for it.
        f.service.setJson(kReports, R"({"Response":{"error_code":"0","lab_report_list":[
            {"lab_testing_report":"cube.pdf","lab_testing_remarks":"7-day","lab_testing_report_created_at":"2024-03-05 10:00:00"},
            {"lab_testing_report":"slump.jpg"}]}})");
        auto* screen = f.push(new UploadReportsScreen(scope(), QStringLiteral("1001")));
        QTRY_VERIFY(f.find("cube.pdf"));
        QCOMPARE(
            f.service.lastRequest(kReports).fields,
            (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"project_id", "101"}, {"slab_id", "1001"}}));
        QStringList dates;
        for (AppText* t : screen->findChildren<AppText*>("labReportDate"))
            dates << t->fullText();
        QCOMPARE(dates, (QStringList{"05 Mar 2024", DateFormat::format(QDate::currentDate(), "dd MMM yyyy")}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The file's extension picks the viewer: cube.pdf opens in the PDF viewer, slump.jpg in
        // the image preview.
        QVERIFY(f.tap("cube.pdf"));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap("slump.jpg"));
        QVERIFY(f.top<ImagePreviewViewer>());
    }

    void aReportNeedsAFile() {
        Fixture f;
        f.signIn();
        f.service.setJson(kReports, R"({"Response":{"error_code":"0","lab_report_list":[]}})");
        f.push(new UploadReportsScreen(scope(), QStringLiteral("1001")));
        QTRY_COMPARE(f.service.count(kReports), 1);
        // A remark is filled in so that the missing file is the one thing left to complain about.
        QVERIFY(f.type("reportRemarkField", "ok"));
        QVERIFY(f.tap("submitButton"));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Please upload report file."));
        QVERIFY(f.tap("Okay"));
        // The refusal happens on the screen itself, before any upload request goes out.
        QCOMPARE(f.service.count(kUpload), 0);
    }

    void anUploadSendsTheFileAndResets_data() {
        // The reply body is the same in all three rows, with error_code 0, so the HTTP status
        // alone decides the outcome.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("success") << 200 << true;
        QTest::newRow("failure") << 500 << false;
        QTest::newRow("201, only 200 uploads") << 201 << false;
    }
    void anUploadSendsTheFileAndResets() {
        QFETCH(int, status);
        QFETCH(bool, succeeds);
        Fixture f;
        f.signIn();
        f.service.setJson(kReports, R"({"Response":{"error_code":"0","lab_report_list":[]}})");
        f.service.setJson(kUpload, R"({"Response":{"error_code":"0","msg":"ok"}})", status);
        auto* screen = f.push(new UploadReportsScreen(scope(), QStringLiteral("1001")));
        // Waiting for the opening load fixes the count at one, so that a later two can mean just
        // the reload after an upload.
        QTRY_COMPARE(f.service.count(kReports), 1);
        auto* tile = qobject_cast<QPushButton*>(f.find("reportFileTile"));
        QCOMPARE(tile->accessibleDescription(), QStringLiteral("No file picked"));
        // Two picks follow each other to show that the second replaces the first. Both give the
        // same description on the tile, so the proof comes later, from the single file sent being
        // second.PDF.
        f.picker.nextFiles = {f.makeFile(QStringLiteral("first.pdf"))};
        QVERIFY(f.tap("reportFileTile"));
        QCOMPARE(tile->accessibleDescription(), QStringLiteral("PDF document"));
        f.picker.nextFiles = {f.makeFile(QStringLiteral("second.PDF"))};
        QVERIFY(f.tap("reportFileTile"));
        QCOMPARE(tile->accessibleDescription(), QStringLiteral("PDF document"));
        // An empty list is how the stub picker plays a cancelled choice.
        f.picker.nextFiles = {};
        QVERIFY(f.tap("reportFileTile")); // a cancelled pick keeps the file
        QVERIFY(f.tap("submitButton"));
        QTRY_COMPARE(f.service.count(kUpload), 1);
        const TestService::Request sent = f.service.lastRequest(kUpload);
        // The remark is sent even when empty, and unlike the listing request this one has no
        // project_id.
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{
                                  {"user_id", "9876543210"}, {"slab_id", "1001"}, {"report_remark", ""}}));
        QCOMPARE(sent.files.size(), 1);
        QCOMPARE(sent.files.first().name, QStringLiteral("labreport"));
        QCOMPARE(sent.files.first().fileName, QStringLiteral("second.PDF"));
        // The part is sent as plain bytes even for a PDF; the type is not derived from the
        // extension.
        QCOMPARE(sent.files.first().contentType, QByteArray("application/octet-stream"));
        // The loading dialog has to be gone first, so that the result dialog is what the next
        // checks find.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        if (succeeds) {
            // Success reloads the list and clears the picked file. A failure does neither: the
            // file stays on the tile, so the upload can be tried again without picking it anew.
            QTRY_COMPARE(dialogTitle(f), QStringLiteral("Uploaded Report Successfully."));
            QTRY_COMPARE(f.service.count(kReports), 2);
            QCOMPARE(tile->accessibleDescription(), QStringLiteral("No file picked"));
            QVERIFY(f.tap("Okay"));
        } else {
            QTRY_VERIFY(!f.alertText().isEmpty());
            QVERIFY(f.pressAlertButton("CLOSE"));
            QCOMPARE(tile->accessibleDescription(), QStringLiteral("PDF document"));
            QCOMPARE(f.service.count(kReports), 1);
        }
        // Holds for both outcomes: once the message is closed, the same upload screen is on top
        // again.
        QTRY_COMPARE(f.top<UploadReportsScreen>(), screen);
    }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestOrderSupplies)
#include "tst_order_supplies.moc"
