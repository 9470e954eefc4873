/*
 * Exercises order history end to end: reading the JSON, the rules that turn an order into badges
 * and card texts, and the page built on both. Small builders at the top produce a default order,
 * which a test bends with a few replaced keys and wraps in a response body. That body goes either
 * straight to a parser or to the fixture's test service, from which the pushed view loads it. Page
 * tests then tap and type through the fixture and compare both the texts on screen and the
 * requests the service received. A reply has to be set before the action that triggers its
 * request, and screen results are mostly awaited because loading is asynchronous.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QtTest>

#include "accessibility_check.h"
#include "core/json_record.h"
#include "core/records/get_challan_po_order_list.h"
#include "core/records/get_order_history.h"
#include "core/rules/order_rules.h"
#include "fixture.h"
#include "modules/purchases/order_history_view.h"
#include "modules/purchases/records/get_status_of_supply_list.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/widgets/network_image.h"

namespace {
// Names the request whose replies the page tests set and whose arrivals they count.
const QString kHistory = QStringLiteral("get-rcc-booking-history");
using FieldList = QList<QPair<QString, QString>>;

// Quantities are passed as strings because the order lines carry them as JSON text, which lets the
// card format or sum them itself.
QJsonObject line(const QString& grade, const QString& ordered, const QString& delivered, const QString& unit) {
    return {{"grade_type_name", grade},
            {"order_quantity", ordered},
            {"delivery_quantity", delivered},
            {"casting_unit_name", unit}};
}

// A complete order that the history parser accepts as it stands, so a test states just the keys it
// cares about. The two similar delivery dates differ on purpose in value and format:
// order_deliver_date is what the card shows, order_delivery_date is what the record tests read and
// write back.
QJsonObject order(const QString& poNo, QJsonObject extra = {}) {
    QJsonObject o{{"po_no", poNo},
                  {"po_created_at", "01-03-2024"},
                  {"po_status", "2"},
                  {"order_status", "2"},
                  {"order_deliver_date", "12-03-2024"},
                  {"order_delivery_date", "2024-03-10"},
                  {"vender_name", "Deccan Ready Mix"},
                  {"casting_date", "05-03-2024"},
                  {"po_approve_by", "---"},
                  {"po_checked_by", "Ravi"},
                  {"po_checked_by_date", ""},
                  {"order_id", "880"},
                  {"vender_phone", QJsonArray{}},
                  {"order_details", QJsonArray{line("M25", "10", "5", "Cum"), line("M30", "5", "0", "Cum")}}};
    // Inserting an existing key replaces its value, so extra overrides the defaults; order("A",
    // {{"po_no", 12}}) ends with the number 12 in po_no. A key cannot be removed this way, so
    // tests for a missing key call remove on the result.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Wraps rows in the response envelope with error_code 0. Both lists are written even when empty,
// since a response lacking them is refused by the parser.
QByteArray page(const QJsonArray& rows, const QString& offset, const QJsonArray& projects = {}) {
    QJsonObject r{{"error_code", "0"}, {"msg", "ok"}, {"rcc_booking_history", rows}, {"order_list", projects}};
    // An empty offset leaves the key out altogether, which differs from sending "0"; the tests use
    // both forms.
    if (!offset.isEmpty())
        r.insert("offset", offset);
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// One project with a tower and one with no towar_list key, so choosing between them shows the
// tower line appearing and disappearing.
QJsonArray projects() {
    return {QJsonObject{{"id", "101"},
                        {"name", "Sahyadri Heights"},
                        {"towar_list", QJsonArray{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}}}}},
            QJsonObject{{"id", "102"}, {"name", "Riverside Greens"}}};
}

// Opens the page with no project or tower chosen, which is why the first request carries empty
// project_id and towar_id.
ProjectScope sideMenu() {
    return {QString(), QString(), QStringLiteral("ALL PROJECT"), QStringLiteral("SideMenu"), QString()};
}

using ScreenReads::stateOf;
using ScreenReads::texts;

} // namespace

class TestOrderHistory : public QObject {
    Q_OBJECT

    OrderHistoryView* open(Fixture& f, const QByteArray& first) {
        // Signing in and setting the reply both come before the push, so the view's first load
        // finds a session and an answer waiting.
        f.signIn();
        f.service.setJson(kHistory, first);
        auto* view = f.push(new OrderHistoryView(sideMenu()));
        // QTRY_COMPARE leaves its enclosing function with a plain return, which would not compile
        // in a function returning a pointer, so it sits in a void lambda. On a timeout the lambda
        // alone returns: the failure is recorded, yet the caller still gets the view and goes on.
        [&] { QTRY_COMPARE(stateOf(view), StateStack::State::Content); }();
        return view;
    }

private slots:
    // Qt Test runs this before each test function and each data row. An image cached by an earlier
    // test could otherwise be shown without a request, and the download counts would depend on
    // test order.
    void init() { NetworkImage::clearCache(); }

    // ---- records

    void records_data() {
        QTest::addColumn<QByteArray>("body");
        // Where reads is false, or the body holds no orders, the two columns after it are not
        // looked at and hold fillers.
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("writtenDate"); // order_delivery_date as written back; "-" for none
        QTest::addColumn<int>("documents");
        auto one = [](QJsonObject o) { return page({o}, "20"); };
        QTest::newRow("no po_document") << one(order("A")) << true << "2024-03-10" << 0;
        // An explicit null is accepted like a missing key, and both give an empty document list.
        QTest::newRow("null po_document")
            << one(order("A", {{"po_document", QJsonValue::Null}})) << true << "2024-03-10" << 0;
        QTest::newRow("documents") << one(order("A", {{"po_document", QJsonArray{"a.pdf", "b.jpg"}}})) << true
                                   << "2024-03-10" << 2;
        // The time of day is dropped on reading: "2024-03-05 14:30:00" is written back as
        // "2024-03-05".
        QTest::newRow("date with a time")
            << one(order("A", {{"order_delivery_date", "2024-03-05 14:30:00"}})) << true << "2024-03-05" << 0;
        // A date in the wrong shape does not fail the whole record; the order is kept and its date
        // becomes null. The same holds for a null date in the next row.
        QTest::newRow("one-digit month: absent")
            << one(order("A", {{"order_delivery_date", "2024-3-05"}})) << true << "-" << 0;
        QTest::newRow("missing date: absent")
            << one(order("A", {{"order_delivery_date", QJsonValue::Null}})) << true << "-" << 0;
        // Text fields are strict about their JSON type, so the number 12 is refused instead of
        // being turned into "12".
        QTest::newRow("number for text") << one(order("A", {{"po_no", 12}})) << false << "" << 0;
        // Built in a lambda called on the spot because a key has to be removed, which the extra
        // argument cannot do.
        QTest::newRow("no vender_phone") << [] {
            QJsonObject o = order("A");
            o.remove("vender_phone");
            return page({o}, "20");
        }() << false << "" << 0;
        // An error code alone does not make the parser throw. What decides is whether the lists
        // are there, as the next row shows by leaving them out.
        QTest::newRow("error 1 with lists") << QByteArray(R"({"Response":{"error_code":"1","rcc_booking_history":[],
            "order_list":[]}})") << true << ""
                                            << 0;
        QTest::newRow("error 1 without lists")
            << QByteArray(R"({"Response":{"error_code":"1","msg":"x"}})") << false << "" << 0;
    }
    void records() {
        QFETCH(QByteArray, body);
        QFETCH(bool, reads);
        QFETCH(QString, writtenDate);
        QFETCH(int, documents);
        // Stays empty if the parser throws ParseError, so one comparison covers both outcomes. An
        // exception of another type is not caught here and fails the test.
        std::optional<GetOrderHistory> parsed;
        try {
            parsed = getOrderHistoryFromJson(body);
        } catch (const ParseError&) {
        }
        QCOMPARE(parsed.has_value(), reads);
        // Nothing further can be checked without a first order; this covers the refused bodies and
        // the one with an empty list.
        if (!parsed || parsed->Response.rcc_booking_history.isEmpty())
            return;
        const RccBookingHistory& o = parsed->Response.rcc_booking_history.first();
        QCOMPARE(o.po_document.size(), documents);
        const QJsonObject written = QJsonDocument::fromJson(toJson(o).toUtf8()).object();
        // A missing key would read as undefined, for which isNull is false. An absent date must
        // therefore be written as an explicit null and not left out.
        QCOMPARE(written.value("order_delivery_date").isNull(), writtenDate == u"-");
        if (writtenDate != u"-")
            QCOMPARE(written.value("order_delivery_date").toString(), writtenDate);
    }

    void otherRecords() {
        // The supply list's record needs its phones; its delivery date stays text.
        QJsonObject o = order("A", {{"order_delivery_date", "whenever"}});
        const QByteArray supply = page({o}, "20");
        QCOMPARE(getPoStatusOfSupplyFromJson(supply).Response.rcc_booking_history.first().order_delivery_date,
                 Text(QStringLiteral("whenever")));
        // The same order without its phones, so the missing key is the one difference from the
        // body accepted above.
        o.remove("vender_phone");
        QVERIFY_THROWS_EXCEPTION(ParseError, getPoStatusOfSupplyFromJson(page({o}, "20")));
        // Challans need both of their dates.
        const QByteArray challans = R"({"Response":{"error_code":"0","challan_report_list":[{"po_challan_report":
            "c.pdf","po_challan_updated_at":"2024-03-05 10:00:00","po_challan_cretated_at":"2024-03-05 10:00:00"}]}})";
        QCOMPARE(getPoChallanListFromJson(challans).Response.challan_report_list.size(), 1);
        QVERIFY_THROWS_EXCEPTION(ParseError,
                                 getPoChallanListFromJson(R"({"Response":{"error_code":"0","challan_report_list":[{
                "po_challan_updated_at":"2024-03-05 10:00:00"}]}})"));
    }

    // ---- what a card shows

    void badges_data() {
        using OrderRules::Palette;
        QTest::addColumn<bool>("po");
        // The palette travels as an int, a type Qt Test can store in a column without
        // registration, and badges casts it back.
        QTest::addColumn<int>("palette");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("background");
        QTest::addColumn<QString>("foreground");
        QTest::addColumn<int>("size");
        const int h = int(Palette::OrderHistory), s = int(Palette::StatusOfSupply);
        QTest::newRow("history po 0") << true << h << "0"
                                      << "Pending"
                                      << "#ff3300"
                                      << "#000000" << 16;
        QTest::newRow("history po 2") << true << h << "2"
                                      << "Issued"
                                      << "#00802b"
                                      << "#ffffff" << 14;
        // Purchase order and order statuses read the same code differently: here 4 has no wording
        // and shows "---", while as an order status it is "Partially Delivered".
        QTest::newRow("history po 4") << true << h << "4"
                                      << "---"
                                      << "#ff3300"
                                      << "#ffffff" << 14;
        QTest::newRow("supply po 1") << true << s << "1"
                                     << "Assigned"
                                     << "#ffd633"
                                     << "#000000" << 16;
        QTest::newRow("supply po 3") << true << s << "3"
                                     << "Dispute"
                                     << "#ffd633"
                                     << "#ffffff" << 14;
        QTest::newRow("history order 0") << false << h << "0"
                                         << "Order Pending"
                                         << "#ff3300"
                                         << "#000000" << 16;
        QTest::newRow("history order 4") << false << h << "4"
                                         << "Partially Delivered"
                                         << "#ff3300"
                                         << "#000000" << 14;
        QTest::newRow("history order 3") << false << h << "3"
                                         << "Order Cancelled"
                                         << "#ff3300"
                                         << "#ffffff" << 14;
        QTest::newRow("supply order 1") << false << s << "1"
                                        << "Order Processed"
                                        << "#ffd633"
                                        << "#000000" << 14;
        QTest::newRow("supply order 2") << false << s << "2"
                                        << "Order Delivered"
                                        << "#00802b"
                                        << "#ffffff" << 14;
        // An empty code still gets a badge, with the same text, colours and size as code 3 in the
        // history palette.
        QTest::newRow("supply order empty") << false << s << ""
                                            << "Order Cancelled"
                                            << "#ff3300"
                                            << "#ffffff" << 14;
    }
    void badges() {
        QFETCH(bool, po);
        QFETCH(int, palette);
        QFETCH(QString, code);
        // The po column picks which of the two badge functions runs; both take the code and the
        // palette.
        const auto p = OrderRules::Palette(palette);
        const OrderRules::Badge b =
            po ? OrderRules::poStatusBadge(Text(code), p) : OrderRules::orderStatusBadge(Text(code), p);
        QTEST(b.text, "text");
        // QColor::name gives lower-case #rrggbb, so the expected colours in the table have to be
        // written that way too.
        QTEST(b.background.name(), "background");
        QTEST(b.foreground.name(), "foreground");
        QTEST(b.pointSize, "size");
    }

    void cardTexts() {
        using OrderRules::Line;
        const QList<Line> lines{{Text("Cement"), Text("10"), Text("20"), Text("Bags")},
                                {Text("Steel"), Text("2.5"), Text("0"), Text("MT")}};
        // The flag chooses the quantity: false takes the ordered one, true the delivered one. Each
        // is shown with two decimals and its unit, so "2.5" MT becomes "2.50 MT".
        QCOMPARE(OrderRules::quantitiesText(lines, false), QStringLiteral("10.00 Bags, 2.50 MT"));
        QCOMPARE(OrderRules::quantitiesText(lines, true), QStringLiteral("20.00 Bags, 0.00 MT"));
        QCOMPARE(OrderRules::gradesText(lines), QStringLiteral("Cement, Steel"));
        // Text that is not a number is shown unchanged in front of its unit.
        QCOMPARE(OrderRules::quantitiesText({{Text("X"), Text("n/a"), Text(), Text("MT")}}, false),
                 QStringLiteral("n/a MT"));
        // A quantity that cannot be shown is left out, its unit kept.
        QCOMPARE(OrderRules::quantitiesText({{Text("X"), Text("nan"), Text(), Text("Bags")}}, false),
                 QStringLiteral(" Bags"));
        // Totals carry one decimal and no unit: 10 and 5 ordered give "15.0".
        QCOMPARE(OrderRules::totalText(
                     {{Text("A"), Text("10"), Text("0"), Text()}, {Text("B"), Text("5"), Text(), Text()}}, false),
                 QStringLiteral("15.0"));
        // Day-month-year input is reformatted with a month name; input in another shape, like the
        // next one, comes back as it was.
        QCOMPARE(OrderRules::requirementDate(Text("05-03-2024")), QStringLiteral("05 Mar 2024"));
        QCOMPARE(OrderRules::requirementDate(Text("2024/03/05")), QStringLiteral("2024/03/05"));
        // "---" is what the default order sends for a missing approver, so it counts as no name,
        // just like empty text.
        QVERIFY(!OrderRules::verifiedBadge(Text("---")));
        QVERIFY(!OrderRules::verifiedBadge(Text()));
        QCOMPARE(OrderRules::verifiedBadge(Text("Anil"))->background.name(), QStringLiteral("#007acc"));
        // Without a name there is no text even if a date is given. With a name, the date is added
        // in brackets after two spaces, or left off when empty.
        QVERIFY(!OrderRules::checkedByText(Text(""), Text("01-03-2024")));
        QCOMPARE(*OrderRules::checkedByText(Text("Ravi"), Text("")), QStringLiteral("Ravi"));
        QCOMPARE(*OrderRules::checkedByText(Text("Ravi"), Text("01-03-2024")), QStringLiteral("Ravi  (01-03-2024)"));
    }

    // ---- the order history page

    void sideMenuPageListsAllOrders() {
        Fixture f;
        // The first order has documents and an active GRN, the second has neither and no lines, so
        // each optional part of a card is seen both present and missing.
        auto* view =
            open(f, page({order("PO/1", {{"po_document", QJsonArray{"po_880.pdf", "site.JPG"}}, {"grn_active", "1"}}),
                          order("PO/2", {{"order_details", QJsonArray{}}})},
                         "20", projects()));
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("ORDER HISTORY"));
        QVERIFY(!f.find(QStringLiteral("Back")) || !f.find(QStringLiteral("Back"))->isVisible());
        // The one ask: a short first page asks for no next page by itself.
        QCOMPARE(f.service.requestsTo(kHistory).first().fields, (FieldList{{"user_id", "9876543210"},
                                                                           {"project_id", ""},
                                                                           {"towar_id", ""},
                                                                           {"limit", "20"},
                                                                           {"offset", "0"},
                                                                           {"search_data", ""},
                                                                           {"login_type", "developer"}}));
        QCOMPARE(texts(view, "projectChoiceText"), QStringList{"ALL PROJECTS"});
        QTRY_COMPARE(view->findChildren<QWidget*>("orderCard").size(), 2);
        QVERIFY_RENDERED(f.navigator->top());
        // Counted again after the cards are laid out and drawn, since that is when reaching the
        // end of a short list could trigger a request for the next page.
        QCOMPARE(f.asked(kHistory), 1);
        QWidget* first = view->findChildren<QWidget*>("orderCard").at(0);
        QCOMPARE(texts(first, "poQuantity"), QStringList{"10.00 Cum, 5.00 Cum"});
        // Comes from order_deliver_date; had the card used order_delivery_date, the date would be
        // 10 March.
        QCOMPARE(texts(first, "deliveredOn"), QStringList{"( 12-03-2024 )"});
        QCOMPARE(texts(first, "requirementDate"), QStringList{"05 Mar 2024"});
        QCOMPARE(texts(first, "checkedBy"), QStringList{"Ravi"});
        QVERIFY(first->findChild<QWidget*>("viewDocsButton"));
        QVERIFY(first->findChild<QWidget*>("viewGrnButton"));
        QVERIFY(!view->findChildren<QWidget*>("orderCard").at(1)->findChild<QWidget*>("viewDocsButton"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // The lines with their totals.
        QVERIFY(f.tap(QStringLiteral("P.O. No. PO/1")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("ORDER DETAILS"));
        // The default lines order 10 and 5 and deliver 5 and 0, giving 15.0 and 5.0.
        QCOMPARE(texts(f.top<PlainDialog>(), "orderedTotal"), QStringList{"15.0"});
        QCOMPARE(texts(f.top<PlainDialog>(), "deliveredTotal"), QStringList{"5.0"});
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_VERIFY(!f.top<PlainDialog>());
        // An order without lines opens nothing.
        QVERIFY(f.tap(QStringLiteral("P.O. No. PO/2")));
        // There is no change to wait for, so pending events are run once to let a queued dialog
        // appear before checking that none did.
        QCoreApplication::processEvents();
        QVERIFY(!f.top<PlainDialog>());

        // Documents: the PDF mark only for a name ending in pdf.
        QVERIFY(f.tap(QStringLiteral("viewDocsButton")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("View Documents"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The names as sent, each file from the orders' document folder.
        QTRY_COMPARE(texts(f.top<PlainDialog>(), "documentName"), (QStringList{"po_880.pdf", "site.JPG"}));
        const QString folder = QStringLiteral("/kelmaren-new/media/backend/images/po-document/");
        // The image is fetched as soon as the dialog shows it, without a tap, whereas the PDF's
        // request is awaited after its name is tapped.
        QTRY_COMPARE(f.service.count(folder + u"site.JPG"), 1);
        QVERIFY(f.tap(QStringLiteral("po_880.pdf")));
        QTRY_COMPARE(f.service.count(folder + u"po_880.pdf"), 1);
        QCOMPARE(f.service.count(QStringLiteral("/kelmaren-new/media/backend/po-document/site.JPG")), 0);
    }

    void projectAndTowerChoices() {
        Fixture f;
        auto* view = open(f, page({order("PO/1")}, "", projects()));
        QVERIFY(f.tap(QStringLiteral("projectChoice")));
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("SELECT PROJECT"));
        // A failed choice still ends the busy overlay.
        f.service.setJson(kHistory, "broken", 500);
        // Taken after the dialog is open and before the choice, so the difference is exactly the
        // requests the choice causes.
        const int before = f.service.count(kHistory);
        QVERIFY(f.tap(QStringLiteral("Sahyadri Heights")));
        QTRY_COMPARE(f.service.count(kHistory), before + 1);
        QCOMPARE(f.service.lastRequest(kHistory).field("project_id"), QStringLiteral("101"));
        QCOMPARE(f.service.lastRequest(kHistory).field("towar_id"), QString());
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        // The heading follows the choice even though its request failed. The tower line appears as
        // well, since this project has a tower, and it starts at all towers.
        QTRY_COMPARE(texts(view, "projectChoiceText"), QStringList{"SAHYADRI HEIGHTS"});
        QCOMPARE(texts(view, "towerChoiceText"), QStringList{"ALL TOWER"});
        // The list shown stays and the failure is told once.
        QTRY_VERIFY(!f.alertText().isEmpty());
        // The alert has to be closed before the next taps can reach the page.
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));

        // The last page: a short list whose end comes into view asks for nothing more.
        f.service.setJson(kHistory, page({order("PO/7")}, "", projects()));
        QVERIFY(f.tap(QStringLiteral("towerChoice")));
        QCOMPARE(f.top<PlainDialog>()->findChildren<QWidget*>("pickerRow").at(0)->accessibleName(),
                 QStringLiteral("All Tower"));
        QVERIFY(f.tap(QStringLiteral("Tower A")));
        // Waits for the request first, then for the new order number, which differs from PO/1 so
        // that the old list cannot pass for the new one.
        QTRY_COMPARE(f.service.lastRequest(kHistory).field("towar_id"), QStringLiteral("11"));
        QTRY_COMPARE(texts(view, "poNo"), QStringList{"PO/7"});
        QTRY_COMPARE(CustomLoading::openCount(view), 0);

        // A project without towers hides the tower line.
        QVERIFY(f.tap(QStringLiteral("projectChoice")));
        QVERIFY(f.tap(QStringLiteral("Riverside Greens")));
        QTRY_COMPARE(f.service.lastRequest(kHistory).field("project_id"), QStringLiteral("102"));
        QTRY_VERIFY(texts(view, "towerChoiceText").isEmpty());
    }

    void searchWaitsForTheThirdCharacter() {
        Fixture f;
        auto* view = open(f, page({order("PO/1")}, ""));
        const int before = f.service.count(kHistory);
        // Under three characters nothing is searched: the next request out is the whole text's.
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("ab")));
        // Typed after the "ab" already in the field, making "abc". Had "ab" been searched too,
        // there would be an extra request.
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("c")));
        QTRY_COMPARE(f.service.count(kHistory), before + 1);
        QCOMPARE(f.service.lastRequest(kHistory).field("search_data"), QStringLiteral("abc"));
        // A new search starts again from the first page.
        QCOMPARE(f.service.lastRequest(kHistory).field("offset"), QStringLiteral("0"));
        auto* edit = qobject_cast<QLineEdit*>(f.find(QStringLiteral("searchField")));
        edit->selectAll();
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral(" ab   cd ")));
        // Outer spaces are trimmed, but the three inner ones shrink to two, not one, so the
        // expected text holds a double space.
        QTRY_VERIFY(f.service.received(kHistory, QStringLiteral("search_data"), QStringLiteral("ab  cd")));

        // An older search answering last changes nothing.
        f.service.setHandler(kHistory, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString word = r.field(QStringLiteral("search_data"));
            reply.body = page({order(word)}, "0");
            reply.delayMs = word == u"xyz" ? 400 : 0;
            return reply;
        });
        edit->selectAll();
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("xyz")));
        // The slow request must really be on its way before more is typed; otherwise "xyz" might
        // not be sent and no late reply would exist.
        QTRY_VERIFY(f.service.received(kHistory, QStringLiteral("search_data"), QStringLiteral("xyz")));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("w")));
        QTRY_COMPARE(texts(view, "poNo"), QStringList{"xyzw"});
        QTRY_COMPARE(f.answered(kHistory), f.asked(kHistory)); // the late reply has come and gone
        QCOMPARE(texts(view, "poNo"), QStringList{"xyzw"});
    }

    void emptyFirstPageAndFailedLoad() {
        Fixture f;
        auto* view = open(f, page({}, "0"));
        // An empty list is a successful load: open has already seen the Content state, and the
        // message appears within it.
        QTRY_COMPARE(texts(view, "noRecords"), QStringList{"No Record Found"});
        // Set up by hand on a second fixture because open waits for Content, a state this view is
        // not meant to reach. The body has no lists, so it cannot be read as a history.
        Fixture g;
        g.signIn();
        g.service.setJson(kHistory, R"({"Response":{"error_code":"1","msg":"no"}})");
        auto* failed = g.push(new OrderHistoryView(sideMenu()));
        QTRY_COMPARE(stateOf(failed), StateStack::State::Failed);
    }
};

// Supplies main and runs the private slots as tests. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestOrderHistory)
#include "tst_order_history.moc"
