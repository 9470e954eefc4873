/*
 * Drives the accounts screens against a scripted test service and checks the fields they send, the
 * text they show and the dialogs they open. Helper builders assemble JSON replies; a test sets
 * them under an endpoint name, pushes a screen on the navigator and polls with the QTRY macros
 * until a request count or a text settles. A reply has to be set before the step that triggers its
 * request, because screens may ask as soon as they open, and a later setJson affects later
 * requests only. Tests that need a screen build their own Fixture, so request counts start afresh.
 */
#include <QLineEdit>
#include <QtTest>

#include "accessibility_check.h"
#include "core/date_format.h"
#include "core/preferences.h"
#include "core/rules/search_rules.h"
#include "fixture.h"
#include "modules/accounts/account_management_view.h"
#include "modules/accounts/account_rules.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/grn_listing_view.h"
#include "modules/accounts/paymentdue/payment_due_list.h"
#include "modules/accounts/po_details.h"
#include "modules/accounts/po_details_rules.h"
#include "modules/accounts/po_requested_view.h"
#include "modules/accounts/records/get_grn_list.h"
#include "modules/accounts/records/get_po_details_by_status.h"
#include "modules/accounts/records/get_project_account_management.h"
#include "modules/accounts/records/get_project_account_management_new.h"
#include "render_check.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/loading_box.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/paged_list.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/search_field.h"

using Fields = QList<QPair<QString, QString>>;

namespace {
// Endpoint names, used both to script a reply and to look up what was sent. The dashboard asks for
// kCounts and kPayments together, the order list for kOrders and the goods-received page for kGrn.
const QString kCounts = QStringLiteral("po-details-by-project");
const QString kPayments = QStringLiteral("po-vender-payment-due-new");
const QString kOrders = QStringLiteral("po-details-by-status");
const QString kGrn = QStringLiteral("get-grn-details");

// The first two arguments are spliced between quotes and become JSON strings, while towers goes in
// raw and must be a whole JSON array, "[]" for none. The reply carries seven counts for the
// dashboard's eight boxes, so the approved-payments box has nothing to show.
QByteArray countsReply(const QByteArray& poPending = "25", const QByteArray& showAccounts = "1",
                       const QByteArray& towers = R"([{"towar_id":"11","towar_name":"Tower A"},
                                                      {"towar_id":"12","towar_name":"Tower B"}])") {
    return R"({"Response":{"error_code":"0","show_accounts":")" + showAccounts + R"(","po_pending":")" + poPending +
           R"(","po_assing":"6","po_issued":"5","wo_raise":"4","wo_generated":"2","wo_issued":"7",
           "payment_request":"3","towar_list":)" +
           towers + "}}";
}

// Kaveri Sand Depot has an empty dueamount and no pending_invoice at all, so one reply covers both
// the empty and the missing case on the vendor cards. Passing an empty due stands for a figure
// that is not there yet.
QByteArray paymentsReply(const QByteArray& due = "2350000", const QByteArray& overdue = "615000") {
    return R"({"Response":{"error_code":"0","payment_due":")" + due + R"(","payment_overdue":")" + overdue +
           R"(","vendor_due_list":[{"vender_name":"Shree Cement Traders","vender_id":"301","dueamount":"1250000",
           "grade_name":"Cement","pending_invoice":"2"},{"vender_name":"Kaveri Sand Depot","vender_id":"304",
           "dueamount":"","grade_name":"Sand"}],"vendor_over_due":[{"vender_name":"Deccan Steel","vender_id":"302",
           "dueamount":"415000","grade_name":"Steel","pending_invoice":"3"}]}})";
}

// One order with the keys the cards read; `extra` overrides or adds keys.
QByteArray orderJson(const QString& poNo, const QByteArray& extra = {}) {
    // Two order lines on purpose: the second has a fractional quantity and an empty delivered
    // quantity, so the cards have to join lines and format a blank number.
    QByteArray o = R"({"po_no":")" + poNo.toUtf8() +
                   R"(","order_id":"5001","project_id_fk":"101","towar_id_fk":"11","project_name":"Sahyadri Heights",
        "po_status":"0","po_approve_by":"R. Kulkarni","po_sign_date":"12th Nov 2025","casting_date":"05-12-2025",
        "vender_phone":[],"order_details":[{"order_quantity":"10","casting_unit_name":"Bag","grade_type_name":"OPC",
        "delivery_quantity":"4"},{"order_quantity":"4.5","casting_unit_name":"Kg","grade_type_name":"TMT",
        "delivery_quantity":""}]})";
    // Cuts off the closing brace and appends the extra keys, so `extra` must not start with a
    // comma. An overridden key then stands twice in the object and the later one has to win:
    // "po_status":"0" followed by "po_status":"2" is expected to read as issued.
    if (!extra.isEmpty())
        o = o.left(o.size() - 1) + "," + extra + "}";
    return o;
}

// offset is spliced in raw, so the caller brings the quotes, as in "\"20\"". Left empty, the key
// is absent from the reply, which is how the last page is told. vendors must be a whole JSON
// array.
QByteArray ordersReply(const QList<QByteArray>& orders, const QByteArray& offset = {},
                       const QByteArray& vendors = "[]") {
    QByteArray list;
    // The comma is added only once the list holds something, so no orders at all still gives a
    // valid empty array.
    for (const QByteArray& o : orders)
        list += (list.isEmpty() ? "" : ",") + o;
    QByteArray r = R"({"Response":{"error_code":"0","rcc_booking_history":[)" + list +
                   R"(],"booking_type":[],"vender_list":)" + vendors;
    if (!offset.isEmpty())
        r += R"(,"offset":)" + offset;
    return r + "}}";
}

// Numbers start at `first`: orders(5, 20) gives PO/20 to PO/24. Distinct ranges let a test tell
// from the rows which reply filled the list.
QList<QByteArray> orders(int count, int first = 0) {
    QList<QByteArray> out;
    for (int i = first; i < first + count; ++i)
        out << orderJson(QStringLiteral("PO/%1").arg(i));
    return out;
}

// An empty towarId means the whole project. The tower name stays "Tower A" whatever id is passed,
// so tests should tell towers apart by id.
ProjectScope project(const QString& towarId = QString()) {
    return {QStringLiteral("101"), towarId, QStringLiteral("Sahyadri Heights"), QStringLiteral("Project"),
            QStringLiteral("Tower A")};
}

// Both ids are empty rather than absent, so the requests still carry project_id and towar_id with
// blank values.
ProjectScope sideMenu() {
    return {QString(), QString(), QStringLiteral("ALL PROJECT"), QStringLiteral("SideMenu"), QString()};
}

using ScreenReads::textOf;
using ScreenReads::texts;

// A card list of the top route, found while it is still hidden under the loading sign.
CardListView* listOf(Fixture& f, const char* name) {
    // Searches the top page only, so a list of the same name on a page beneath is not picked up.
    // It gives null if the page has no such list, and callers dereference the result directly.
    return f.navigator->topPage()->findChild<CardListView*>(QString::fromLatin1(name));
}

// The po_no of each order card built, in order.
QStringList poNumbers(Fixture& f) {
    // Reads the list's model instead of the card widgets, so rows that are scrolled out of sight
    // count too. With another route on top, or no list yet, the result is empty, which lets
    // QTRY_COMPARE poll it.
    QStringList out;
    auto* screen = qobject_cast<PoRequestedView*>(f.navigator->topPage());
    auto* list = screen ? screen->findChild<PagedListBase*>() : nullptr;
    for (int row = 0; list && row < list->rowCount(); ++row)
        out << list->index(row, 0).data().toString();
    return out;
}

// Accepts the picker with OK without choosing a day, so the field gets the date the picker opens
// on. The steps are chained with &&, so the first one that fails ends the sequence with false.
[[nodiscard]] bool pickDate(Fixture& f, const QString& field) {
    return f.tap(f.find(field)) && f.top<DatePickerDialog>() && f.tap(QStringLiteral("OK"));
}

QString field(const TestService::Request& r, const QString& name) {
    return r.field(name);
}

// Selects all of the search field's text and deletes it, as a user empties it.
void emptySearch(Fixture& f) {
    // Real key events make QLineEdit emit textEdited, which a text set from code does not.
    auto* edit = f.navigator->topPage()->findChild<QLineEdit*>(QStringLiteral("searchField"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Endpoints of the order details. kDefaults is asked for on opening and kVendors only for an order
// already decided. kApprove carries approval and rejection alike, told apart by po_approve_status
// "1" or "2".
const QString kDefaults = QStringLiteral("get-finishing-default-list");
const QString kApprove = QStringLiteral("po-approved-by-user");
const QString kVendors = QStringLiteral("po-requisition");
const QString kQuote = QStringLiteral("send-vender-requisition");

// The slab names have to match the casting_for text of requestedOrder, because an order holds only
// names and the screen needs this list to find their ids. The two finishing ids are the grade ids
// of its default lines.
const QByteArray kDefaultsReply = R"({"Response":{"error_code":"0","finishing_type_list":[
    {"finishing_id":"185","finishing_name":"Cement","count":"3"},
    {"finishing_id":"186","finishing_name":"CEMENT BAGS","count":"1"}],
    "slab_details":[{"slab_name":"S1","slab_id":"1"},{"slab_name":"S2","slab_id":"2"}]}})";

// A requested order with two complete lines; `lines` replaces them.
PoDetails::Order requestedOrder(const QByteArray& approve = "0", const QByteArray& castingFor = "S1, S2",
                                const QByteArray& lines = {}) {
    // The default lines pair one with a price, 4 x 12.5 = 50, with one that has an empty price, so
    // the order total stays at 50. approve "0" leaves the order open for a decision and "1" makes
    // it read-only. castingFor names the slabs already chosen, empty for none, and `lines` must be
    // a whole JSON array.
    const QByteArray details = lines.isEmpty()
                                   ? QByteArray(R"([{"grade_id":"185","grade_name":"Cement","grade_type_name":"OPC 53",
            "casting_for":"S1","casting_unit_name":"Bag","casting_unit":"7","order_quantity":"4","unit_price":"12.5"},
            {"grade_id":"186","grade_name":"CEMENT BAGS","grade_type_name":"PPC","casting_for":"S2",
            "casting_unit_name":"Kg","casting_unit":"8","order_quantity":"10","unit_price":""}])")
                                   : lines;
    const QByteArray order = R"({"order_id":"5000","po_no":"PO/77","po_status":"0","po_approve_status":")" + approve +
                             R"(","project_id_fk":"101","towar_id_fk":"11","project_name":"Sahyadri Heights",
        "grade_name":"Cement","raised_by":"A. Patil","slab_name":"Slab 1","remarks":"urgent","casting_date":"05-12-2025",
        "casting_for":")" + castingFor +
                             R"(","vender_phone":[],"order_details":)" + details + "}";
    // The order goes through the real decoder, so it has the same shape as one that came from the
    // list. value(0) gives a default order instead of asserting when the list is empty.
    return getPoDetailsByStatusFromJson(ordersReply({order})).Response.rcc_booking_history.value(0);
}

// Opens the details over a page standing for the list, and waits for the rows.
PoDetails* openDetails(Fixture& f, const PoDetails::Order& order) {
    // The caller must have scripted kDefaults already, since opening the page asks for it. The
    // plain widget below gives the details a page to return to when they close.
    f.signIn();
    f.push(new QWidget);
    auto* details = f.push(new PoDetails(project(QStringLiteral("11")), order));
    // QTRY_VERIFY contains a bare return, which does not compile in a function that returns a
    // pointer, so it sits in a lambda. On a timeout the failure is recorded but only the lambda is
    // left, and the helper still returns the page.
    [&] { QTRY_VERIFY(details->findChild<StateStack*>()->state() == StateStack::State::Content); }();
    return details;
}

// Gives an empty text while another route is on top, so a test can poll it until the next dialog
// replaces the last one.
QString dialogText(Fixture& f) {
    auto* dialog = f.top<PlainDialog>();
    auto* text = dialog ? dialog->findChild<AppText*>(QStringLiteral("dialogMessage")) : nullptr;
    return text ? text->fullText() : QString();
}
} // namespace

// QTest finds the private slots through the meta object and runs them in the order they are
// declared. A slot ending in _data is not a test by itself: it fills the rows for the slot of the
// same name, which runs once for each row.
class TestAccountManagement : public QObject {
    Q_OBJECT

private slots:
    // ---- records and rules

    void ordersDecoding_data() {
        // The rows mark the line between what may be missing and what must be there. An order may
        // lack its texts and the reply its vendor list, but missing phones or booking types, or a
        // number where a text belongs, make the whole reply unreadable.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("orders"); // -1: the reply cannot be read
        const QByteArray bare = R"({"vender_phone":[],"order_details":[]})";
        QTest::newRow("refusal without orders")
            << QByteArray(R"({"Response":{"error_code":"1","msg":"No orders"}})") << -1;
        QTest::newRow("no vendor list, bare order")
            << QByteArray(R"({"Response":{"error_code":"0","rcc_booking_history":[)" + bare +
                          R"(],"booking_type":[]}})")
            << 1;
        QTest::newRow("every kind of phone entry")
            << QByteArray(R"({"Response":{"error_code":"0","rcc_booking_history":[{"vender_phone":["98",{"p":"1"},7,
                   null],"order_details":[]}],"booking_type":[]}})")
            << 1;
        QTest::newRow("phones missing")
            << QByteArray(R"({"Response":{"rcc_booking_history":[{"order_details":[]}],"booking_type":[]}})") << -1;
        QTest::newRow("document that is a number")
            << QByteArray(R"({"Response":{"rcc_booking_history":[{"vender_phone":[],"order_details":[],
                   "po_document":[3]}],"booking_type":[]}})")
            << -1;
        QTest::newRow("number where a text belongs")
            << QByteArray(R"({"Response":{"rcc_booking_history":[{"vender_phone":[],"order_details":[],
                   "po_no":12}],"booking_type":[]}})")
            << -1;
        QTest::newRow("booking types missing") << QByteArray(R"({"Response":{"rcc_booking_history":[]}})") << -1;
    }
    // The -1 works in both directions. A ParseError passes only in a row that expects -1, and a
    // reply that decodes against expectation fails at the size check, because a size is never -1.
    void ordersDecoding() {
        QFETCH(QByteArray, body);
        QFETCH(int, orders);
        try {
            const GetPoDetailsByStatus r = getPoDetailsByStatusFromJson(body);
            QCOMPARE(r.Response.rcc_booking_history.size(), orders);
            const auto& o = r.Response.rcc_booking_history.first();
            QVERIFY(r.Response.vender_list.isEmpty());
            // None of the readable rows sends these keys. po_no then reads as empty text, while
            // po_checked_by stays unset, so a missing checker can be told from one sent empty.
            QCOMPARE(o.po_no, QString());
            QVERIFY(o.po_document.isEmpty());
            QVERIFY(!o.po_checked_by && !o.po_checked_by_date);
            QVERIFY(o.vender_phone.isArray());
            // Only the row with every kind of phone entry has four of them. Its object and its
            // number must still be there undecoded, since vender_phone is kept as raw JSON.
            if (o.vender_phone.toArray().size() == 4) {
                QCOMPARE(o.vender_phone.toArray().at(1).toObject().value("p").toString(), QStringLiteral("1"));
                QCOMPARE(o.vender_phone.toArray().at(2).toInt(), 7);
            }
        } catch (const ParseError&) {
            QCOMPARE(orders, -1);
        }
    }

    // Blanks at the ends are cut and runs of them shrink to one, so "a  b " is sent as "a b".
    // Blanks alone come down to an empty text, which is a search in its own right because it lifts
    // the filter.
    void searchText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // "<none>": nothing is asked for
        QTest::newRow("emptied") << ""
                                 << "";
        QTest::newRow("two characters") << "ce"
                                        << "<none>";
        QTest::newRow("three characters") << "cem"
                                          << "cem";
        QTest::newRow("double blank and trailing blank") << "a  b "
                                                         << "a b";
        QTest::newRow("blanks only") << "   "
                                     << "";
    }
    void searchText() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        const std::optional<QString> s = SearchRules::searchFor(typed);
        // No value means that no request goes out, while an empty text means asking without a
        // filter. The placeholder keeps the two apart in a single text column.
        QCOMPARE(s.value_or(QStringLiteral("<none>")), sent);
    }

    // The rules are called while the table is being built and each row stores the result as text,
    // booleans as "1" or "0", so a single comparison serves all of them.
    void rules_data() {
        QTest::addColumn<QString>("got");
        QTest::addColumn<QString>("expected");
        using namespace AccountRules;
        QTest::newRow("pdf") << QString::number(isPdf("a.pdf")) << "1";
        QTest::newRow("PDF in capitals") << QString::number(isPdf("PO_Document.PDF")) << "1";
        QTest::newRow("several dots") << QString::number(isPdf("invoice.scan.pdf")) << "1";
        // Only the part after the last dot counts: "site.pdf.jpg" is a picture, and "pdf" without
        // a dot has no suffix at all.
        QTest::newRow("picture") << QString::number(isPdf("site.pdf.jpg")) << "0";
        QTest::newRow("no dot") << QString::number(isPdf("pdf")) << "0";
        // The second argument is the reason for a renewed approval; with one given, state "2"
        // reads "Re-Issued" instead of plain issued. A state outside the known ones falls back to
        // dashes.
        QTest::newRow("issued again") << poStateBox("2", "Qty").text << "Re-Issued";
        QTest::newRow("assigned again") << poStateBox("1", "Qty").text << "Re-Assigned";
        QTest::newRow("pending") << poStateBox("0", "").text << "Pending";
        QTest::newRow("other state") << poStateBox("9", "").text << "---";
        QTest::newRow("partly delivered") << deliveryBox("4").text << "Partially Delivered";
        QTest::newRow("cancelled") << deliveryBox("x").text << "Order Cancelled";
        QTest::newRow("details word") << poStatusWord("0") << "Pendng";
        QTest::newRow("details other") << poStatusWord("7") << "---";
        // A signing date needs both a named verifier and a usable date. The year -0001 counts as
        // no date and "--" as no name, and either one hides it.
        QTest::newRow("no signing date") << QString::number(showsSignDate("R", "30th Nov -0001")) << "0";
        QTest::newRow("no verifier") << QString::number(showsSignDate("--", "12th Nov")) << "0";
        QTest::newRow("signed") << QString::number(showsSignDate("R", "12th Nov")) << "1";
        QTest::newRow("day month year") << dayMonthYear("05-03-2024") << "05 Mar 2024";
        // Text that cannot be read as a date is passed through unchanged, so the user sees what
        // was sent instead of a blank.
        QTest::newRow("unreadable date") << dayMonthYear("soon") << "soon";
        QTest::newRow("generated with time")
            << generatedOn(DateFormat::parseIso("2024-03-05 14:07:00")) << "2024-03-05 14:07:00.000";
        QTest::newRow("generated, a bare date")
            << generatedOn(DateFormat::parseIso("2024-03-05")) << "2024-03-05 00:00:00.000";
        // The time is printed as written and not shifted to local time: 23:30 UTC stays 23:30 on
        // the same day, so the result does not depend on the machine's time zone.
        QTest::newRow("generated, UTC as written")
            << generatedOn(DateFormat::parseIso("2024-03-05T23:30:00Z")) << "2024-03-05 23:30:00.000";
        // A missing value and an empty one differ throughout these rows. Missing gives dashes, but
        // an empty payment amount gives an empty text and an empty vendor due gives "₹ 0". Amounts
        // are grouped the Indian way, so 150000 becomes 1,50,000.00.
        QTest::newRow("count missing") << countText(std::nullopt) << "--";
        QTest::newRow("amount not come") << paymentAmountText(QString()) << "";
        QTest::newRow("amount missing") << paymentAmountText(std::nullopt) << "--";
        QTest::newRow("amount") << paymentAmountText(QStringLiteral("150000")) << "₹ 1,50,000.00";
        QTest::newRow("due empty") << dueAmountText(QString()) << "₹ 0";
        QTest::newRow("due missing") << dueAmountText(std::nullopt) << "--";
        QTest::newRow("total not a number") << totalText("null") << "--";
    }
    void rules() {
        QFETCH(QString, got);
        QFETCH(QString, expected);
        QCOMPARE(got, expected);
    }

    // ---- dashboard

    void sideMenuDashboardSendsEmptyIds() {
        // The figures arrive after the page is shown, so the first count is polled, and the checks
        // that depend on that reply come after it.
        Fixture f;
        f.signIn();
        f.service.setJson(kCounts, countsReply("25", "0", "[]"));
        f.service.setJson(kPayments, paymentsReply());
        auto* view = f.push(new AccountManagementView(sideMenu()));
        QTRY_COMPARE(textOf(view, "poVerifiedCount"), QStringLiteral("25"));
        // Fields is a list of pairs, so the comparison covers the order of the fields as well as
        // their values. Blank ids have to be present, not left out.
        const Fields sent{{"user_id", "9876543210"}, {"project_id", ""}, {"towar_id", ""}};
        QCOMPARE(f.service.lastRequest(kCounts).fields, sent);
        QCOMPARE(f.service.lastRequest(kPayments).fields, sent);
        QCOMPARE(view->findChild<AppBar*>()->title(), QStringLiteral("ALL PROJECT"));
        // The button may be absent or merely hidden, so the pointer is tested first. The tower
        // choice below is expected to exist and be hidden, and is dereferenced directly.
        QVERIFY(!f.find("Back") || !f.find("Back")->isVisible());
        QVERIFY(!f.find("towerChoice")->isVisible());
        // A count the reply lacks, and no payment bar without show_accounts "1".
        QCOMPARE(textOf(view, "paymentApprovedCount"), QStringLiteral("--"));
        QVERIFY(!f.find("paymentBar")->isVisible());
        QVERIFY(f.find("poVerifiedBox")->isEnabled());
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);
    }

    // Follows one tower id from the choice dialog into both dashboard requests and on into the
    // order list opened from a box.
    void towerPickResendsBothAndPassesTheTowerOn() {
        Fixture f;
        f.signIn();
        f.service.setJson(kCounts, countsReply());
        f.service.setJson(kPayments, paymentsReply());
        f.service.setJson(kOrders, ordersReply({}));
        auto* view = f.push(new AccountManagementView(project()));
        // The tower names come with the counts reply, so the choice appears only once that has
        // been handled.
        QTRY_VERIFY(f.find("towerChoice") && f.find("towerChoice")->isVisible());
        QCOMPARE(textOf(view, "paymentDueLineAmount"), QStringLiteral("₹ 23,50,000.00"));
        QCOMPARE(f.find("towerChoice")->accessibleName(), QStringLiteral("Tower: ALL TOWER"));
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);
        QVERIFY(f.tap("towerChoice"));
        QVERIFY(f.top<ChoiceDialog>());
        auto* list = qobject_cast<QAbstractItemView*>(f.find("choiceList"));
        // Two towers from the reply plus "All Tower" in front make three rows. Row 2 is therefore
        // Tower B with id 12, not the tower at index 2 of the reply.
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("All Tower"));
        QCOMPARE(list->model()->index(0, 0).data(Qt::UserRole + 1).toBool(), true);
        QVERIFY(f.tapRow("choiceList", 2));
        QTRY_COMPARE(f.service.lastRequest(kCounts).field("towar_id"), QStringLiteral("12"));
        QTRY_COMPARE(f.service.lastRequest(kPayments).field("towar_id"), QStringLiteral("12"));
        // The choice dialog has to be gone before the next tap, which is meant for a box on the
        // dashboard.
        QTRY_VERIFY(f.top<AccountManagementView>());
        QCOMPARE(f.find("towerChoice")->accessibleName(), QStringLiteral("Tower: TOWER B"));
        QVERIFY(f.tap("poAssignedBox"));
        QTRY_COMPARE(f.service.count(kOrders), 1);
        QCOMPARE(f.service.lastRequest(kOrders).field("towar_id"), QStringLiteral("12"));
        QCOMPARE(f.service.lastRequest(kOrders).field("po_status"), QStringLiteral("1"));
        // Back on the dashboard, both figures are asked for again.
        const int before = f.service.count(kCounts);
        // The loading sign lies over the page while a request runs, so Back is tapped only after
        // it has closed. One `before` serves both endpoints because they were asked equally often:
        // once on opening and once for the tower.
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        QVERIFY(f.tap("Back"));
        QTRY_COMPARE(f.service.count(kCounts), before + 1);
        QTRY_COMPARE(f.service.count(kPayments), before + 1);
    }

    // At the first window size, with the tower line and the payment bar, every box stands whole above the bar.
    void everyBoxWholeAboveThePaymentBar() {
        Fixture f;
        f.signIn();
        f.service.setJson(kCounts, countsReply());
        f.service.setJson(kPayments, paymentsReply());
        // Resized before the push, so the page is laid out for this size from the start.
        f.navigator->resize(1100, 650);
        auto* view = f.push(new AccountManagementView(project()));
        QTRY_VERIFY(f.find("paymentBar") && f.find("paymentBar")->isVisible());
        QTRY_VERIFY(f.find("towerChoice")->isVisible());
        // Showing the tower line and the bar only posts layout requests. Delivering them here
        // settles the geometry before the boxes are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const char* box : {"poVerifiedBox", "poAssignedBox", "poIssuedBox", "woRequestedBox", "woAssignedBox",
                                "woIssuedBox", "paymentRequestedBox", "paymentApprovedBox"})
            QVERIFY2(wholeInSight(f.find(QString::fromLatin1(box))), box);
        QVERIFY_RENDERED(view);
    }

    // Tower 11 answers after 400 ms and tower 12 at once. Choosing A and then B makes A's reply
    // arrive last; if the page took it, the count would change from 222 to 111.
    void olderReplyArrivingLastChangesNothing() {
        Fixture f;
        f.signIn();
        f.service.setHandler(kCounts, [](const TestService::Request& r) {
            TestService::Reply reply;
            const bool slow = r.field("towar_id") == u"11";
            reply.body = countsReply(slow ? "111" : "222");
            reply.delayMs = slow ? 400 : 0;
            return reply;
        });
        f.service.setJson(kPayments, paymentsReply());
        auto* view = f.push(new AccountManagementView(project(QStringLiteral("12"))));
        QTRY_COMPARE(textOf(view, "poVerifiedCount"), QStringLiteral("222"));
        QVERIFY(f.tap("towerChoice"));
        QVERIFY(f.tapRow("choiceList", 1)); // Tower A: slow
        QTRY_VERIFY(f.top<AccountManagementView>());
        QVERIFY(f.tap("towerChoice"));
        QVERIFY(f.tapRow("choiceList", 2)); // Tower B: fast
        QTRY_COMPARE(f.service.count(kCounts), 3);
        // Three requests received does not mean three answered. Without this wait the comparison
        // below would run before the slow reply could do any harm, and would prove nothing.
        QTRY_COMPARE(f.answered(kCounts), 3); // the slow reply has come and gone
        QCOMPARE(textOf(view, "poVerifiedCount"), QStringLiteral("222"));
    }

    // The due amount is sent empty and the overdue amount filled, so the two lines behave
    // differently within one reply.
    void paymentLinesOpenTheirVendors() {
        Fixture f;
        f.signIn();
        f.service.setJson(kCounts, countsReply());
        f.service.setJson(kPayments, paymentsReply("", "615000"));
        auto* view = f.push(new AccountManagementView(project(QStringLiteral("11"))));
        QTRY_VERIFY(f.find("paymentBar")->isVisible());
        QVERIFY(textOf(view, "paymentDueLineAmount").startsWith(QStringLiteral("Calculating")));
        QVERIFY(f.tap("paymentDueLine"));
        // A line without an amount opens nothing, so the dashboard is still on top after the tap.
        QVERIFY(f.top<AccountManagementView>());
        QVERIFY(f.tap("paymentOverdueLine"));
        auto* due = f.top<PaymentDueList>();
        QVERIFY(due);
        QCOMPARE(due->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - PAYMENTS OVERDUE"));
        // The total is the figure from the dashboard line, 615000 in Indian grouping. The vendor
        // card is polled because it is built later than the page.
        QCOMPARE(textOf(due, "totalText"), QStringLiteral("Payment Overdue   : ₹ 6,15,000.00"));
        QTRY_COMPARE(textOf(due, "pendingInvoice"), QStringLiteral("Pending Invoice: 3"));
        QVERIFY_ACCESSIBLE(due);
        QVERIFY_RENDERED(due);
    }

    // No reply is scripted, because this page gets its vendors and its total through the
    // constructor. The vendors still come from the decoder, so missing and empty values look as
    // they would in the app.
    void vendorSearchIgnoresCase() {
        Fixture f;
        f.signIn();
        const GetProjectAccountManagementNew r = getProjectAccountManagementNewFromJson(paymentsReply());
        auto* due = f.push(new PaymentDueList(project(), QStringLiteral("PaymentDue"), r.Response->vendor_due_list,
                                              QStringLiteral("2350000")));
        auto* list = listOf(f, "vendorList");
        QTRY_COMPARE(list->count(), 2);
        QCOMPARE(due->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - PAYMENTS DUE"));
        QTRY_VERIFY(list->card(1));
        // Row 1 is the vendor with the empty amount and no invoice count: empty shows as "₹ 0",
        // missing as dashes.
        QVERIFY(texts(list->card(1)).contains(QStringLiteral("₹ 0")));
        QVERIFY(texts(list->card(1)).contains(QStringLiteral("Pending Invoice: --")));
        QVERIFY(qobject_cast<SearchField*>(f.find("vendorSearchField")));
        QVERIFY(f.type("vendorSearchField", "SAND"));
        // Compared without polling, since this search filters rows already at hand and sends
        // nothing.
        QCOMPARE(list->count(), 1);
        // type adds to what the field holds, so the search text is now "SANDx", which no vendor
        // matches.
        QVERIFY(f.type("vendorSearchField", "x"));
        QCOMPARE(list->count(), 0);
        QVERIFY(textOf(due, "noRecordText") == QStringLiteral("No Record Found") &&
                f.find("noRecordText")->isVisible());
    }

    // ---- the purchase-order lists

    void fieldsPerStatus_data() {
        // The word a list is opened with decides three things: the po_status number that is sent,
        // the title, and whether the filter button exists, which only the issued list has.
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("filterIcon");
        QTest::newRow("requests") << "Verified"
                                  << "0"
                                  << "SAHYADRI HEIGHTS - PO REQUESTS" << false;
        QTest::newRow("assigned") << "Assigned"
                                  << "1"
                                  << "SAHYADRI HEIGHTS - PO ASSIGNED" << false;
        QTest::newRow("issued") << "Issued"
                                << "2"
                                << "SAHYADRI HEIGHTS - PO ISSUED" << true;
    }
    void fieldsPerStatus() {
        QFETCH(QString, word);
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(bool, filterIcon);
        Fixture f;
        f.signIn();
        // Set before the page is pushed, because the opening request already carries it as
        // login_type.
        f.preferences->setString(PrefKey::loginType, QStringLiteral("developer"));
        const QByteArray vendors = R"([{"vender_id":"301","vender_company_name":"Shree Cement"}])";
        f.service.setJson(kOrders, ordersReply(orders(3), {}, vendors));
        auto* view = f.push(new PoRequestedView(project(QStringLiteral("11")), word));
        QTRY_COMPARE(listOf(f, "poList")->count(), 3);
        // Filters not in use are sent as empty texts and not left out, and the order of the fields
        // counts. The first page is asked for with offset 0 and a limit of 20.
        QCOMPARE(f.service.lastRequest(kOrders).fields, (Fields{{"user_id", "9876543210"},
                                                                {"project_id", "101"},
                                                                {"towar_id", "11"},
                                                                {"po_status", status},
                                                                {"limit", "20"},
                                                                {"offset", "0"},
                                                                {"search_data", ""},
                                                                {"login_type", "developer"},
                                                                {"start_date", ""},
                                                                {"end_date", ""},
                                                                {"vender_id", ""},
                                                                {"invoice_status", ""}}));
        QCOMPARE(view->findChild<AppBar*>()->title(), title);
        QCOMPARE(f.find("filterButton") != nullptr, filterIcon);
        QWidget* vendorField = f.find("vendorField");
        // For requests the vendor field may be missing or hidden; both count as not shown.
        QCOMPARE(vendorField && vendorField->isVisible(), word != u"Verified");
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        if (word == u"Verified") {
            // Tapping a card opens the details, which ask for their defaults at once, so that
            // reply must be in place first. The row ends here because the requests list offers no
            // vendor choice.
            f.service.setJson(kDefaults, kDefaultsReply);
            QVERIFY(f.tap(listOf(f, "poList")->card(0)));
            QTRY_VERIFY(f.top<PoDetails>());
            return;
        }
        QVERIFY(f.tap("vendorField"));
        QVERIFY(f.tapRow("choiceList", 0));
        QTRY_COMPARE(f.service.count(kOrders), 2);
        // The request carries the vendor's id while the field shows the company name, both taken
        // from the vendor list of the first reply.
        QCOMPARE(field(f.service.lastRequest(kOrders), "vender_id"), QStringLiteral("301"));
        QCOMPARE(qobject_cast<QLineEdit*>(vendorField)->text(), QStringLiteral("Shree Cement"));
        if (word != u"Issued")
            return;
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        QVERIFY(f.tap("filterButton"));
        QVERIFY(f.tapRow("choiceList", 1));
        QTRY_COMPARE(f.service.count(kOrders), 3);
        // Row 1 of the filter sends invoice_status "0": the value sent is not the row number. This
        // is the third request, after the opening one and the vendor choice.
        QCOMPARE(field(f.service.lastRequest(kOrders), "invoice_status"), QStringLiteral("0"));
    }

    void searchWaitsAndTidies() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOrders, ordersReply(orders(2)));
        f.push(new PoRequestedView(project(), QStringLiteral("Verified")));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // Under three characters nothing is searched: the next request out is the whole text's.
        QVERIFY(qobject_cast<SearchField*>(f.find("searchField")));
        QVERIFY(f.type("searchField", "ce"));
        // The field now holds "cem  b ", which goes out tidied as "cem b". A count of two, the
        // opening request and this one, shows that "ce" alone was not sent.
        QVERIFY(f.type("searchField", "m  b "));
        QTRY_COMPARE(f.service.count(kOrders), 2);
        QCOMPARE(field(f.service.lastRequest(kOrders), "search_data"), QStringLiteral("cem b"));
        QCOMPARE(field(f.service.lastRequest(kOrders), "offset"), QStringLiteral("0"));
        QTRY_COMPARE(CustomLoading::openCount(f.navigator.get()), 0);
        emptySearch(f);
        // Emptying the field is a search too: it asks again without the text and starts over at
        // offset 0.
        QTRY_COMPARE(f.service.count(kOrders), 3);
        QCOMPARE(field(f.service.lastRequest(kOrders), "search_data"), QString());
        QCOMPARE(field(f.service.lastRequest(kOrders), "offset"), QStringLiteral("0"));
    }

    // The reply for "old" is held back 400 ms and brings PO/50, while other searches answer at
    // once with PO/70 and PO/71. The old reply thus lands after the new one and must not replace
    // its rows.
    void staleSearchReplyIsDropped() {
        Fixture f;
        f.signIn();
        f.service.setHandler(kOrders, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString s = r.field("search_data");
            reply.body = ordersReply(s == u"old" ? orders(1, 50) : orders(2, 70));
            reply.delayMs = s == u"old" ? 400 : 0;
            return reply;
        });
        f.push(new PoRequestedView(project(), QStringLiteral("Verified")));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.type("searchField", "old"));
        // The first search has to be on its way before the text changes. Otherwise the field could
        // still be waiting and only the second text would ever be sent.
        QTRY_COMPARE(f.service.count(kOrders), 2);
        auto* edit = f.navigator->topPage()->findChild<QLineEdit*>(QStringLiteral("searchField"));
        // Selecting everything makes the typing replace the text; without it the field would hold
        // "oldnew".
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("new"));
        QTRY_COMPARE(f.service.count(kOrders), 3);
        QTRY_COMPARE(poNumbers(f), (QStringList{"PO/70", "PO/71"}));
        QTRY_COMPARE(f.answered(kOrders), 3); // the late reply has come and gone
        QCOMPARE(poNumbers(f), (QStringList{"PO/70", "PO/71"}));
        // The dropped reply must still close its own loading sign, or the page would stay blocked.
        QCOMPARE(CustomLoading::openCount(f.navigator.get()), 0);
    }

    // The offset in a reply is where the next page starts. The first page has 20 rows and says
    // "20", so the next request carries 20 and brings PO/20 to PO/24.
    void pagingFollowsTheReplysOffset() {
        Fixture f;
        f.signIn();
        f.service.setHandler(kOrders, [](const TestService::Request& r) {
            TestService::Reply reply;
            // The second page carries no offset: paging ends there.
            reply.body = r.field("offset") == u"0" ? ordersReply(orders(20), "\"20\"")
                                                   : ordersReply(orders(5, 20), QByteArray());
            return reply;
        });
        f.push(new PoRequestedView(project(), QStringLiteral("Verified")));
        auto* list = listOf(f, "poList");
        QTRY_COMPARE(list->count(), 20);
        // Row 19 is the last of the first page. The list has to stand at its end, as a wheel turn
        // further up would only scroll.
        list->ensureVisible(19);
        QVERIFY(f.wheel(QStringLiteral("poList"), -1)); // the wheel at the end asks for the next page
        QTRY_COMPARE(list->count(), 25);
        QCOMPARE(field(f.service.lastRequest(kOrders), "offset"), QStringLiteral("20"));
        list->ensureVisible(24);
        // Gives a page request, if scrolling to the end had set one off, the chance to start
        // before the counts are checked.
        QCoreApplication::processEvents();
        QCOMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.asked(kOrders), 2);
    }

    void unreadableReplyKeepsRowsAndClosesTheDialog() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOrders, ordersReply(orders(2)));
        auto* view = f.push(new PoRequestedView(project(), QStringLiteral("Verified")));
        QTRY_COMPARE(poNumbers(f).size(), 2);
        // The JSON breaks off before its closing braces, so the answer arrives but cannot be
        // parsed.
        f.service.setJson(kOrders, "{\"Response\":{\"error_code\":\"0\"");
        QVERIFY(f.key("poList", Qt::Key_F5));
        QTRY_COMPARE(f.service.count(kOrders), 2);
        // The sign has to close on a failure as well, otherwise the alert and the rows could not
        // be reached.
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        // The rows stay, and the failure is told once.
        QTRY_COMPARE(f.alertText(), Api::problemText({Api::Problem::Unreadable}));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(poNumbers(f).size(), 2);
        // An empty page after a search: "No Record Found", the filters stay.
        f.service.setJson(kOrders, ordersReply({}));
        // A readable reply without orders is treated differently from a failed one: it replaces
        // the rows with the empty state. The search field stays visible so that the user can
        // change the text.
        QVERIFY(f.type("searchField", "zzz"));
        QTRY_COMPARE(f.service.count(kOrders), 3);
        QTRY_VERIFY(view->findChild<StateStack*>()->state() == StateStack::State::Empty);
        QVERIFY(f.find("searchField")->isVisible());
    }

    void datesSubmitOnlyWithBoth() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOrders, ordersReply(orders(3)));
        auto* view = f.push(new PoRequestedView(project(), QStringLiteral("Verified")));
        QTRY_COMPARE(poNumbers(f).size(), 3);
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        QVERIFY(pickDate(f, "fromDateField"));
        QVERIFY(f.tap("submitButton"));
        QCOMPARE(f.asked(kOrders), 1); // one date is no range
        QVERIFY(pickDate(f, "toDateField"));
        QVERIFY(f.tap("submitButton"));
        QTRY_COMPARE(f.service.count(kOrders), 2);
        // Both fields hold the day the picker opened on, which is today. The expected text uses
        // the same formatter as the request, so the test does not fix a date format of its own.
        const QString today = DateFormat::requestDate(QDate::currentDate());
        QCOMPARE(field(f.service.lastRequest(kOrders), "start_date"), today);
        QCOMPARE(field(f.service.lastRequest(kOrders), "end_date"), today);
        // Set before the reset is tapped, so that PO/40 can only come from the request the reset
        // sends, not from the rows already shown.
        f.service.setJson(kOrders, ordersReply(orders(1, 40)));
        QTRY_COMPARE(CustomLoading::openCount(view), 0);
        QVERIFY(f.tap("resetButton"));
        QTRY_COMPARE(f.service.count(kOrders), 3);
        QCOMPARE(field(f.service.lastRequest(kOrders), "start_date"), QString());
        QTRY_COMPARE(poNumbers(f), QStringList{"PO/40"});
    }

    // The first order has everything an issued card can show, but its signing date is unusable and
    // its checker empty. The second has a checker, but dashes in place of the approver.
    void cardShowsTheOrdersFacts() {
        Fixture f;
        f.signIn();
        f.service.setJson(kOrders,
                          ordersReply({orderJson("PO/1", R"("po_status":"2","re_approved_reson":"Quantity increased",
                                           "re_approved_date":"18-11-2025","po_sign_date":"30th Nov -0001",
                                           "po_checked_by":"","is_star_marked":"1","grn_active":"1",
                                           "po_document":["a.PDF","b.jpg"])"),
                                       orderJson("PO/2", R"("po_approve_by":"--","po_checked_by":"P. Deshmukh",
                                           "po_checked_by_date":"")")}));
        auto* view = f.push(new PoRequestedView(project(), QStringLiteral("Issued")));
        auto* list = listOf(f, "poList");
        QTRY_VERIFY(list->card(1));
        const QStringList first = texts(list->card(0));
        // Quantities are joined line by line with two decimals: "10" and "4.5" give "10.00 Bag,
        // 4.50 Kg". The delivered "4" and the empty text give "4.00 Bag, 0.00 Kg", so a blank
        // counts as zero.
        for (const char* t : {"Re-Issued", "( 18 Nov 2025 )", "Re-Issued For", "Quantity increased", "05 Dec 2025",
                              "10.00 Bag, 4.50 Kg", "4.00 Bag, 0.00 Kg", "OPC, TMT", "★"})
            QVERIFY2(first.contains(QString::fromUtf8(t)), t);
        // The first card has no signing date because of its year -0001, and the second, two lines
        // further down, because its approver is "--".
        QVERIFY(!list->card(0)->findChild<QWidget*>("signDate"));
        QVERIFY(!list->card(0)->findChild<QWidget*>("checkedByLine"));
        QVERIFY(!list->card(1)->findChild<QWidget*>("signDate"));
        QVERIFY(texts(list->card(1)).contains(QStringLiteral("P. Deshmukh")));
        QTRY_COMPARE(CustomLoading::openCount(view), 0);

        QVERIFY(f.tap("viewDocumentsButton"));
        QVERIFY(f.top<PlainDialog>());
        // The name ends in capitals, and still the document opens in the PDF viewer.
        QVERIFY(f.tap("a.PDF"));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        QVERIFY(f.tap("Back"));
        // The documents dialog is still open under the viewer and has to be closed before the
        // card's next button can be tapped.
        QVERIFY(f.tap("OKAY"));

        f.service.setJson(kGrn, R"({"Response":{"error_code":"0","grn_details":[{"grn_file_name":"GRN 1.pdf",
            "grn_sr_no":"GRN/7","grn_created_date":"2025-12-09","booking_type":"Cement","grade_name":"OPC"}]}})");
        QVERIFY(f.tap("viewGrnButton"));
        auto* grn = f.top<GrnListingView>();
        QVERIFY(grn);
        QTRY_VERIFY(f.find("grnCard"));
        // The order id comes from the card, but the tower is that of the page's scope: it stays
        // blank although the order itself has towar_id_fk 11.
        QCOMPARE(f.service.lastRequest(kGrn).fields,
                 (Fields{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", ""}, {"order_id", "5001"}}));
        QCOMPARE(grn->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - GOODS RECEIVED NOTE"));
        QVERIFY(texts(f.find("grnCard")).contains(QStringLiteral("2025-12-09 00:00:00.000")));
        QVERIFY_ACCESSIBLE(grn);
        QVERIFY_RENDERED(grn);
        QVERIFY(f.tap("grnCard"));
        QVERIFY(f.top<PdfViewer>());
    }

    // Neither Escape nor another key press by the user is meant to end the loading sign; the code
    // that opened it keeps the returned pointer and closes it with that.
    void loadingBoxClosesOnlyThroughItsHandle() {
        Fixture f;
        auto* grn = f.push(new GrnListingView(project(), QStringLiteral("9")));
        LoadingDialog* box = LoadingBox::open(grn);
        QVERIFY(box && f.navigator->top() == box);
        QCOMPARE(box->findChild<QWidget*>("loadingBox")->size(), QSize(200, 200));
        QCOMPARE(texts(box), QStringList{"Loading"});
        // Sent to the navigator, which must leave this route on top where it is.
        QTest::keyClick(f.navigator.get(), Qt::Key_Escape);
        QCOMPARE(f.navigator->top(), box);
        CustomLoading::close(box);
        QTRY_COMPARE(f.navigator->top(), grn);
    }

    // A reply without the grn_details key is a normal answer here. The page goes to its content
    // state and holds no card, unlike the order list, which has an empty state.
    void grnWithoutNotesShowsAnEmptyPage() {
        Fixture f;
        f.signIn();
        f.service.setJson(kGrn, R"({"Response":{"error_code":"0"}})");
        auto* grn = f.push(new GrnListingView(project(), QStringLiteral("9")));
        QTRY_COMPARE(grn->findChild<StateStack*>()->state(), StateStack::State::Content);
        QVERIFY(!f.find("grnCard"));
    }

    // Checks the details rules without a screen. The three lines have no price, both numbers, and
    // no quantity, and the unit Bag comes twice.
    void poDetailsRules() {
        const PoDetails::Order order = requestedOrder("0", "S1", R"([
            {"grade_id":"1","casting_unit_name":"Bag","order_quantity":"10","unit_price":""},
            {"grade_id":"2","casting_unit_name":"Kg","order_quantity":"4","unit_price":"12.5"},
            {"grade_id":"3","casting_unit_name":"Bag","order_quantity":"","unit_price":"3"}])");
        const QList<POformDataArrayList> rows = rowsFromOrder(order);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].unit_price, QString());
        // A quantity without a price totals "0.0", 4 x 12.5 gives "50.0", and without a quantity
        // the total stays empty although there is a price of 3. Row ids are the line's position as
        // text, so the third is "2".
        QCOMPARE(rows[0].total_amount, QStringLiteral("0.0"));
        QCOMPARE(rows[1].total_amount, QStringLiteral("50.0"));
        QCOMPARE(rows[2].total_amount, QString());
        QCOMPARE(rows[2].id, QStringLiteral("2"));
        QCOMPARE(rows[1].casting_date, QStringLiteral("05-12-2025"));
        // Each unit is offered once, in the order it first appears.
        QCOMPARE(unitChoicesFromOrder(order), (QStringList{"Bag", "Kg"}));
        // This total has two decimals, where the rows built from the order have one. It stays
        // empty if either number is missing.
        QCOMPARE(approvalRowTotal("4", "12.5"), QStringLiteral("50.00"));
        QCOMPARE(approvalRowTotal("", "12.5"), QString());
        QCOMPARE(approvalRowTotal("4", ""), QString());

        QList<POformDataArrayList> kept = rows;
        kept.removeAt(1);
        // With the middle row removed the ids left are "0" and "2". The new row continues with
        // "3"; numbering by row count would give a second "2".
        QCOMPARE(addMoreRow(kept).id, QStringLiteral("3"));
        QCOMPARE(addMoreRow(kept).casting_date, QStringLiteral("05-12-2025"));
        QCOMPARE(addMoreRow(kept).total_amount, QStringLiteral("0"));
        QCOMPARE(addMoreRow({}).id, QStringLiteral("0"));

        // Only "1" and "2" lock the page. An unknown state such as "9" leaves it open for editing.
        QVERIFY(!poDetailsReadOnly("0") && !poDetailsReadOnly("9"));
        QVERIFY(poDetailsReadOnly("1") && poDetailsReadOnly("2"));
        QCOMPARE(venderArrJson({}), QStringLiteral("[]"));
        // The vendors keep the order they were chosen in and are not sorted by id.
        QCOMPARE(venderArrJson({"303", "301"}), QStringLiteral(R"([{"vendor_id":"303"},{"vendor_id":"301"}])"));
    }

    // Takes an open order through the confirmation to a successful answer and checks what is sent,
    // field by field.
    void poDetailsApprovesWithTheOrdersSlabs() {
        Fixture f;
        f.service.setJson(kDefaults, kDefaultsReply);
        f.service.setJson(kApprove, R"({"Response":{"error_code":"0","msg":"done"}})");
        auto* details = openDetails(f, requestedOrder());
        QCOMPARE(details->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - PO ASSIGNED"));
        QCOMPARE(textOf(details, "poStatusText"), QStringLiteral("Pendng"));
        // Vendors are asked for only once an order is decided, so an open one must not send that
        // request.
        QCOMPARE(f.service.count(kVendors), 0);
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("totalPriceField"))->text(), QStringLiteral("50.0"));
        QVERIFY_ACCESSIBLE(details);
        QVERIFY_RENDERED(details);
        QVERIFY(f.tap("okToOrderButton"));
        QCOMPARE(dialogText(f), QStringLiteral("Are you sure you want to approve an order?"));
        QVERIFY(f.tap("YES"));
        QTRY_COMPARE(f.service.count(kApprove), 1);
        const TestService::Request r = f.service.lastRequest(kApprove);
        QStringList keys;
        for (const auto& kv : r.fields)
            keys << kv.first;
        // Compares the names alone, in sending order. slab_id and slab_selected come at the end
        // and belong to an approval; the rejection test checks that slab_selected is then left
        // out.
        QCOMPARE(keys, (QStringList{"user_id", "order_id", "project_id", "towar_id", "po_approve_status",
                                    "supplier_for", "remarks", "booking_details_json", "slab_id", "slab_selected"}));
        QCOMPARE(r.field("po_approve_status"), QStringLiteral("1"));
        QCOMPARE(r.field("remarks"), QStringLiteral("urgent"));
        // The order only names its slabs, "S1, S2". The ids come from matching those names with
        // the slab list of the defaults reply.
        QCOMPARE(r.field("slab_selected"), QStringLiteral(R"([{"slab_name":"S1","slab_id":"1","selected":"1"},)"
                                                          R"({"slab_name":"S2","slab_id":"2","selected":"1"}])"));
        // The names shift on the way out: the line's grade_name "Cement" is sent as
        // grade_type_name, and its grade_type_name "OPC 53" as description. Only the first row is
        // compared, since the text is checked from its start.
        QVERIFY(r.field("booking_details_json")
                    .startsWith(QStringLiteral(R"([{"grade_id":"185","grade_type_name":"Cement",)"
                                               R"("casting_date":"05-12-2025","casting_for":"S1",)"
                                               R"("casting_unit_name":"Bag","casting_unit":"7","quantity":"4",)"
                                               R"("unit_price":"12.5","total_amount":"50.0","description":"OPC 53",)"
                                               R"("id":"0"})")));
        QTRY_COMPARE(dialogText(f), QStringLiteral("Request status updated successfully."));
        QCOMPARE(CustomLoading::openCount(f.navigator.get()), 0);
        QVERIFY(f.tap("CLOSE"));
        // Closing the success message takes the details with it, so no route of that type may
        // remain.
        QTRY_VERIFY(!f.navigator->routesOfType<PoDetails>().size());
    }

    // The order starts without slabs. S2 is picked before S1 so that the order of picking and the
    // order of the list differ.
    void poDetailsSlabsJoinInListOrderButSendInChoiceOrder() {
        Fixture f;
        f.service.setJson(kDefaults, kDefaultsReply);
        f.service.setJson(kApprove, R"({"Response":{"error_code":"0"}})");
        openDetails(f, requestedOrder("0", ""));
        QVERIFY(f.tap("selectSlabButton"));
        QVERIFY(f.top<ChoicePickerDialog>());
        QVERIFY(f.tapRow("pickerList", 1));
        QVERIFY(f.tapRow("pickerList", 0));
        QVERIFY(f.tap("pickerOkButton"));
        QTRY_VERIFY(f.top<PoDetails>());
        // The field shows the slabs in list order, and the pick has replaced the single slab the
        // line came with.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("requirementForField", 1))->text(), QStringLiteral("S1, S2"));
        QVERIFY(f.tap("okToOrderButton"));
        QVERIFY(f.tap("YES"));
        QTRY_COMPARE(f.service.count(kApprove), 1);
        const TestService::Request r = f.service.lastRequest(kApprove);
        // The request keeps the order of picking, S2 first, while casting_for in the same request
        // holds the joined text in list order.
        QCOMPARE(r.field("slab_selected"), QStringLiteral(R"([{"slab_name":"S2","slab_id":"2","selected":"1"},)"
                                                          R"({"slab_name":"S1","slab_id":"1","selected":"1"}])"));
        QVERIFY(r.field("booking_details_json").contains(QStringLiteral(R"("casting_for":"S1, S2")")));
    }

    // The first line has a unit but an empty type, the second a type but no unit id. Each fails
    // for its own reason, and the message shown belongs to the later one.
    void poDetailsShowsTheLastFailingRow() {
        Fixture f;
        f.service.setJson(kDefaults, kDefaultsReply);
        openDetails(f, requestedOrder("0", "S1", R"([
            {"grade_id":"185","grade_name":"Cement","grade_type_name":"","casting_for":"S1","casting_unit":"7",
             "order_quantity":"4"},
            {"grade_id":"185","grade_name":"Cement","grade_type_name":"OPC","casting_for":"S1",
             "casting_unit_name":"Bag","order_quantity":"4"}])"));
        QVERIFY(f.tap("okToOrderButton"));
        QCOMPARE(dialogText(f), QStringLiteral("Please select unit."));
        QVERIFY(f.tap("CLOSE"));
        QTRY_VERIFY(f.top<PoDetails>());
        // A failed check stops before the confirmation question, so nothing is sent.
        QCOMPARE(f.service.count(kApprove), 0);
    }

    // The service refuses with error_code "1". Its own msg is shown, and unlike after a success
    // the page stays open.
    void poDetailsRefusedRejectKeepsTheScreen() {
        Fixture f;
        f.service.setJson(kDefaults, kDefaultsReply);
        f.service.setJson(kApprove, R"({"Response":{"error_code":"1","msg":"Order changed meanwhile"}})");
        openDetails(f, requestedOrder());
        QVERIFY(f.tap("rejectPoButton"));
        QCOMPARE(dialogText(f), QStringLiteral("Are you sure you want to reject purchase order?"));
        QVERIFY(f.tap("YES"));
        QTRY_COMPARE(dialogText(f), QStringLiteral("Order changed meanwhile"));
        // Rejecting uses the same endpoint as approving with status "2", and leaves the slab
        // choice out of the request.
        QCOMPARE(f.service.lastRequest(kApprove).field("po_approve_status"), QStringLiteral("2"));
        QVERIFY(!f.service.lastRequest(kApprove).fieldNames().contains("slab_selected"));
        QCOMPARE(CustomLoading::openCount(f.navigator.get()), 0);
        QVERIFY(f.tap("CLOSE"));
        QTRY_VERIFY(f.top<PoDetails>());
        // The button must work again after a refusal, so that the user can try once more without
        // reopening the order.
        QVERIFY(f.find("rejectPoButton")->isEnabled());
    }

    // approve "1" opens the page read-only and makes it ask for vendors. One of the three has
    // send_status "1", meaning that a quote was already requested from it.
    void poDetailsDecidedOrderAsksVendors() {
        Fixture f;
        f.service.setJson(kDefaults, kDefaultsReply);
        f.service.setJson(kVendors, R"({"Response":{"error_code":"0","vender_list":[
            {"select_id":"301","select_name":"SHREE CEMENT","send_status":"0"},
            {"select_id":"302","select_name":"deccan steel","send_status":"1"},
            {"select_id":"303","select_name":"konkan","send_status":"0"}]}})");
        f.service.setJson(kQuote, R"({"Response":{"error_code":"0"}})");
        openDetails(f, requestedOrder("1"));
        QCOMPARE(f.service.lastRequest(kVendors).fields,
                 (Fields{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"order_id", "5000"}}));
        // On a decided order these buttons are not there at all, while the input fields stay and
        // are disabled.
        QVERIFY(!f.find("okToOrderButton") && !f.find("addMoreButton"));
        QVERIFY(!f.find("quantityField")->isEnabled());
        QVERIFY_ACCESSIBLE(f.navigator->topPage());
        QVERIFY_RENDERED(f.navigator->topPage());
        QVERIFY(f.tap("getVendorQuoteButton"));
        QVERIFY(f.tapRow("choiceList", 1));
        // Tapping a vendor that was already asked only brings this message and does not choose it,
        // so 302 is missing from the request below.
        QCOMPARE(dialogText(f), QStringLiteral("Already PO Quote is being send."));
        QVERIFY(f.tap("CLOSE"));
        QVERIFY(f.tapRow("choiceList", 0));
        QVERIFY(f.tapRow("choiceList", 2));
        // A second tap takes the choice back. Rows 0 and 2 were chosen and row 0 is dropped again,
        // which leaves only 303 to be sent.
        QVERIFY(f.tapRow("choiceList", 0));
        QVERIFY(f.tap("REQUEST QUOTE"));
        QTRY_COMPARE(f.service.count(kQuote), 1);
        QCOMPARE(f.service.lastRequest(kQuote).field("vender_arr"), QStringLiteral(R"([{"vendor_id":"303"}])"));
        QTRY_COMPARE(dialogText(f), QStringLiteral("Request for Quote is being send successfully."));
    }
};

// Supplies main with the application object that widgets need and runs the slots. The .moc include
// after it is required because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same file.
QTEST_MAIN(TestAccountManagement)
#include "tst_account_management.moc"
