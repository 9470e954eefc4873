/*
 * Checks how booking and tenant replies from the service are read into records and written back,
 * and how the rules turn those records into screen lines, buttons, tiles and addresses. The first
 * group of tests feeds JSON to the parsers, where a rejected reply shows as a ParseError. The
 * second group calls the rule functions directly, mostly from tables of inputs and expected texts.
 * Small helpers build records from short JSON, look up a line by its label and turn a thrown error
 * into a yes or no. No window is opened, so what is compared is data and not drawing.
 */
#include <QtTest>

#include "core/records/message_success.h"

#include "core/records/get_project_buyer_list.h"
#include "core/service_config.h"
#include "modules/bookingforms/records/get_template_flat_sell_after.h"
#include "modules/bookings/booking_list_rules.h"
#include "modules/bookings/records/get_cashflow_details.h"
#include "modules/bookings/records/get_document_list.h"
#include "modules/bookings/records/get_sale_buyer_request.h"
#include "modules/bookings/records/tenant_documents.h"
#include "modules/bookings/records/tenant_list.h"
#include "modules/bookings/records/tenant_payment_list.h"
#include "modules/bookings/records/ws_get_buyer_payment_details.h"
#include "modules/bookings/tenant_rules.h"

using namespace BookingListRules;
using get_broker_details::FlatBuyerRequest;
using ws_get_buyer_payment_details::FlatPaymentHistory;

namespace {
// The top-level keys of a JSON object text, in the order written.
QStringList keysOf(const QString& json) {
    // Scans the text by hand because QJsonObject keeps its keys sorted, so a parsed object could
    // not show the order in which they were written. For {"b":{"x":1},"a":2} the result is b, a:
    // the inner x stands at depth 2 and is passed over.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    bool expectKey = false;
    QString current;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json.at(i);
        if (inString) {
            // The character after a backslash is taken as it stands, so an escaped quote does not
            // end the text. Escapes are not decoded, which is enough for plain keys. The input
            // must be complete JSON, where a backslash has a character after it.
            if (c == u'\\') {
                current += json.at(++i);
            } else if (c == u'"') {
                inString = false;
                // Clearing expectKey after the first text keeps a value from being taken for a
                // key. In {"msg":"ok"}, msg is collected, and ok then finds the flag down.
                if (depth == 1 && expectKey)
                    keys << current;
                expectKey = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == u'"') {
            inString = true;
            current.clear();
        } else if (c == u'{' || c == u'[') {
            // True only for the bracket that opens the outermost level; a nested one sets the flag
            // to false. The text has to be an object, since the first text of a top-level array
            // would be collected too.
            expectKey = ++depth == 1;
        } else if (c == u'}' || c == u']') {
            --depth;
        } else if (c == u',' && depth == 1) {
            // Commas inside nested lists and objects are at depth 2 or more and are ignored, so in
            // {"a":[1,"x"],"b":2} the x is not mistaken for a key.
            expectKey = true;
        }
    }
    return keys;
}

// Only ParseError counts as "does not read". Any other exception passes through to the test, so a
// different failure cannot pass for an expected rejection.
template <class F> bool reads(F parse) {
    try {
        parse();
        return true;
    } catch (const ParseError&) {
        return false;
    }
}

// Puts the given JSON inside the Response envelope the parser expects, so {} becomes
// {"Response":{}}. The argument must be a complete JSON value by itself.
ws_get_buyer_payment_details::GetBuyerPaymentsDetails details(const QByteArray& response) {
    return getBuyerPaymentsDetailsFromJson(R"({"Response":)" + response + "}");
}

// Builds the record straight from an object, without an envelope. Malformed JSON gives an empty
// object here and not an error, so a slip in a row's JSON shows up as missing values in the lines.
FlatBuyerRequest booking(const QByteArray& json) {
    return fromJson<FlatBuyerRequest>(QJsonDocument::fromJson(json).object());
}

// Both values are passed as texts, as the replies send them, so rows can hold an empty balance or
// one that is no number.
get_cashflow_details::CashFlowList flowRow(const char* balance, const char* type) {
    get_cashflow_details::CashFlowList r;
    r.name = QStringLiteral("Row");
    r.balance = QString::fromLatin1(balance);
    r.cash_flow_payment_type = QString::fromLatin1(type);
    return r;
}

// Serves the failure messages in bookingRows, which list the labels that were there when the
// expected one was not.
QStringList labels(const QList<RowLine>& lines) {
    QStringList out;
    for (const RowLine& l : lines)
        out << l.label;
    return out;
}

// The pointer leads into the list that was passed in, so the caller must keep that list in a
// variable while using it. The first match wins if a label occurs twice; null means there is no
// such line.
const RowLine* line(const QList<RowLine>& lines, const QString& label) {
    for (const RowLine& l : lines)
        if (l.label == label)
            return &l;
    return nullptr;
}
} // namespace

// There are no fields, so the tests share nothing except the environment set in initTestCase. A
// slot ending in _data is not a test: Qt Test calls it to fill the table for the slot of the same
// name, which then runs once per row. The names in QFETCH must match the column names, and the
// values streamed into a row must follow the column order and types.
class TestBookingRecords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the others, so the service address is in place before any rule
    // builds a URL. chargesAndFiles expects this host in the address of a registration document.
    void initTestCase() { qputenv("KELMAREN_SERVICE_URL", "https://svc.example"); }

    // ---- the payment details reply

    void paymentDetailsEdges_data() {
        // The rows mark the line between odd and unreadable. A missing value, a null, a date that
        // makes no sense or a number that is not whole is let through, while a value of the wrong
        // JSON type rejects the whole reply.
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<bool>("readable");
        QTest::newRow("empty body") << QByteArray("{}") << true;
        QTest::newRow("whole number") << QByteArray(R"({"buyer_payment_details1":5})") << true;
        QTest::newRow("null whole number") << QByteArray(R"({"buyer_payment_details1":null})") << true;
        // A number that cannot be a whole one counts as none.
        QTest::newRow("fraction for the whole number") << QByteArray(R"({"buyer_payment_details1":2.5})") << true;
        QTest::newRow("huge whole number") << QByteArray(R"({"buyer_payment_details1":1e308})") << true;
        QTest::newRow("overlong whole number")
            << QByteArray(R"({"buyer_payment_details1":99999999999999999999999})") << true;
        // The JSON type decides, not the content: "5" holds a usable number but is still refused
        // where a number belongs.
        QTest::newRow("text for the whole number") << QByteArray(R"({"buyer_payment_details1":"5"})") << false;
        // The same rule the other way round: an amount is a text field, so a bare number there is
        // refused, even deep inside a stage or a charge as in the rows below.
        QTest::newRow("number for a text") << QByteArray(R"({"flat_tds_amount":61750})") << false;
        QTest::newRow("number for a stage text")
            << QByteArray(R"({"buyer_payment_details":[{"flat_payment_amount":10}]})") << false;
        QTest::newRow("stage that is no object") << QByteArray(R"({"buyer_payment_details":["x"]})") << false;
        // Unlike a wrong type, a date text that cannot be read does not cost the user the rest of
        // the reply. These date rows check only that reading succeeds, not what the date becomes.
        QTest::newRow("date that does not read")
            << QByteArray(R"({"buyer_payment_details":[{"flat_payment_date":"soon"}]})") << true;
        QTest::newRow("zero date") << QByteArray(
                                          R"({"buyer_payment_details":[{"flat_payment_date":"0000-00-00 00:00:00"}]})")
                                   << true;
        QTest::newRow("empty date") << QByteArray(R"({"buyer_payment_details":[{"flat_payment_update_at":""}]})")
                                    << true;
        QTest::newRow("null date") << QByteArray(R"({"buyer_payment_details":[{"flat_payment_date":null}]})") << true;
        // Charges come as a list of groups, each itself a list, so an object standing directly in
        // the outer list is refused. The next row has the right nesting and fails on the number
        // inside.
        QTest::newRow("charge group that is no list") << QByteArray(R"({"custom_charges":[{"id":"1"}]})") << false;
        QTest::newRow("number in a charge") << QByteArray(R"({"custom_charges":[[{"value":50}]]})") << false;
        // This field has no fixed type and is kept as raw JSON, so an object, a number or a text
        // all read.
        QTest::newRow("reason of any kind")
            << QByteArray(R"({"flat_payment_history":[{"deleted_reson":{"by":"x","n":2}}]})") << true;
    }
    void paymentDetailsEdges() {
        QFETCH(QByteArray, response);
        QFETCH(bool, readable);
        QCOMPARE(reads([&] { (void)details(response); }), readable);
    }

    void paymentDetailsDefaultsAndGroups() {
        // A reply without Response gives no record at all, while an empty Response gives a record
        // with its defaults. Code that uses the record has to test for the first case before
        // reading from it.
        QVERIFY(!getBuyerPaymentsDetailsFromJson("{}").Response);
        auto empty = details("{}").Response;
        QVERIFY(empty);
        // Lists that were not sent come out empty and can be looped over without a check. The
        // single object and the whole number below come out as none and need one.
        QVERIFY(empty->buyer_payment_details.isEmpty() && empty->flat_payment_history.isEmpty() &&
                empty->payment_type.isEmpty() && empty->arr_registration_doc.isEmpty() &&
                empty->custom_charges.isEmpty());
        QVERIFY(!empty->payment_bottom_bar && !empty->buyer_payment_details1);

        // The groups hold one, zero and two charges, so the checks can tell whether an empty group
        // in the middle is kept. Its place matters: splitCharges treats the first group
        // differently from those after it, and a dropped group would shift the rest.
        auto r = details(R"({"error_code":"0","custom_charges":[[{"name":"a"}],[],[{"name":"b"},{"name":"c"}]],)"
                         R"("flat_payment_history":[{"title":"t","deleted_reson":7}],)"
                         R"("buyer_payment_details":[{"flat_payment_date":"2024-03-05 14:20:00",)"
                         R"("flat_payment_created_at":"2024-01-05T10:00:00"}],"other_charges_flag":"1"})")
                     .Response;
        QCOMPARE(r->custom_charges.size(), 3);
        QVERIFY(r->custom_charges.at(1).isEmpty());
        QCOMPARE(r->custom_charges.at(2).at(1).name, Text("c"));
        // A payment without its dates holds empty texts there.
        QCOMPARE(r->flat_payment_history.first().payment_date, QString());
        QCOMPARE(r->flat_payment_history.first().flat_buyer_payment_date, QString());
        // The number stays a number; it is not turned into text on the way in, nor on the way out
        // further down.
        QCOMPARE(r->flat_payment_history.first().deleted_reson, QJsonValue(7));

        const QString written = toJson(*r);
        // Keys are written in the record's own order, not in the order received:
        // other_charges_flag came last in the input and is written second. msg was not sent and is
        // written all the same.
        QCOMPARE(keysOf(written).mid(0, 3), (QStringList{"error_code", "other_charges_flag", "msg"}));
        QCOMPARE(keysOf(written).last(), QStringLiteral("total_gst_due"));
        const QJsonObject back = QJsonDocument::fromJson(written.toUtf8()).object();
        const QJsonObject stage = back.value("buyer_payment_details").toArray().first().toObject();
        // The two dates are written differently. This one is cut to the day, so 14:20:00 is gone,
        // while flat_payment_created_at keeps its time and gains milliseconds.
        QCOMPARE(stage.value("flat_payment_date").toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(stage.value("flat_payment_created_at").toString(), QStringLiteral("2024-01-05T10:00:00.000"));
        // This passes only if the key is written with a null. For a key left out, value() gives an
        // undefined value, and isNull() is false for that.
        QVERIFY(stage.value("flat_payment_update_at").isNull());
        QCOMPARE(back.value("custom_charges").toArray().size(), 3);
        QCOMPARE(back.value("flat_payment_history").toArray().first().toObject().value("deleted_reson").toInt(), 7);
        QVERIFY(back.value("payment_bottom_bar").isNull());
    }

    // ---- the other replies

    // Every reply the sample service gives for these screens reads, so a user trying them sees them drawn.
    void sampleRepliesRead() {
        using Parse = void (*)(const QByteArray&);
        // The first part of each pair is also the name of the sample file, so the two must stay
        // the same. The lambdas capture nothing, which lets them convert to the plain function
        // pointer type, and they drop the differing return types.
        const QList<QPair<QString, Parse>> parsers{
            {"get-flat-buyer-request", [](const QByteArray& b) { getSaleBuyerRequestFromJson(b); }},
            {"template-flat-sell-after", [](const QByteArray& b) { getFlatTemplateAfterFromJson(b); }},
            {"set-flat-status", [](const QByteArray& b) { messageSuccessFromJson(b); }},
            {"get-buyer-payments-details", [](const QByteArray& b) { getBuyerPaymentsDetailsFromJson(b); }},
            {"get-project-buyer-list", [](const QByteArray& b) { wsgetprojectbuyerlistFromJson(b); }},
            {"get-case-flow-details", [](const QByteArray& b) { getCashFlowFromJson(b); }},
            {"get-flat-demand-invoice-list", [](const QByteArray& b) { getDocumentListFromJson(b); }},
            {"project-tenant-doc", [](const QByteArray& b) { tenantDocumentsFromJson(b); }},
            {"project-tenant-list", [](const QByteArray& b) { tenantListFromJson(b); }},
            {"tenant-payment-list", [](const QByteArray& b) { tenantPaymentListFromJson(b); }}};
        for (const auto& [operation, parse] : parsers) {
            QFile file(QStringLiteral(KELMAREN_SAMPLE_DIR "/data/") + operation + QStringLiteral(".json"));
            // A sample file that cannot be opened ends the whole test here, so the operations
            // after it in the list are not tried in that run.
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(operation));
            const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
            QJsonArray replies;
            for (const QJsonValue& c : all.value(QLatin1String("cases")).toArray())
                replies.append(c.toObject().value(QLatin1String("reply")));
            // The default reply goes in after the cases, so with three cases the number 3 in a
            // failure message means the default one.
            replies.append(all.value(QLatin1String("default")));
            for (qsizetype i = 0; i < replies.size(); ++i) {
                // The error is caught here instead of being left to end the test, because only at
                // this point are the operation and the number of the reply known for the message.
                try {
                    // The parsers take bytes, so each reply is cut out of the sample file and
                    // written back as a document of its own.
                    parse(QJsonDocument(replies.at(i).toObject()).toJson());
                } catch (const ParseError& e) {
                    QFAIL(qPrintable(operation + u' ' + QString::number(i) + QStringLiteral(": ") +
                                     QString::fromUtf8(e.what())));
                }
            }
        }
    }

    void repliesReadAndWriteInOrder() {
        const auto list = getSaleBuyerRequestFromJson(
            R"({"Response":{"error_code":"0","offset":"20","order_short":[{"id":"1","name":"Date"}],)"
            R"("flat_buyer_request":[{"flat_buyer_id":"1"}],"total_sold":"45"}})");
        QCOMPARE(list.Response->flat_buyer_request.size(), 1);
        // The input has offset second and the output has it last, which shows that the record sets
        // the order. All eight keys are written although only five were sent.
        QCOMPARE(keysOf(toJson(*list.Response)),
                 (QStringList{"error_code", "msg", "order_short", "total_sold", "total_registered",
                              "total_unregistered", "flat_buyer_request", "offset"}));
        QVERIFY(!getSaleBuyerRequestFromJson("{}").Response);
        // offset is a text: "20" above reads, the bare number 20 does not.
        QVERIFY(!reads([] { (void)getSaleBuyerRequestFromJson(R"({"Response":{"offset":20}})"); }));

        const auto made = getFlatTemplateAfterFromJson(R"({"Response":{"filePath":"p","fileName":"f.pdf"}})");
        QCOMPARE(keysOf(toJson(*made.Response)),
                 (QStringList{"error_code", "msg", "after_temp_sell", "filePath", "fileName"}));

        QVERIFY(wsgetprojectbuyerlistFromJson(R"({"Response":{"error_code":"0"}})")
                    .Response->project_buyer_details_list.isEmpty());

        const auto flow = getCashFlowFromJson(R"({"Response":{"cash_flow_list":[{"id":"1","balance":"2"}]}})");
        // An absent total bar is none, not a bar of empty values, so a screen can leave it out.
        QVERIFY(!flow.Response->sales_total_bar);
        QCOMPARE(keysOf(toJson(flow.Response->cash_flow_list.first())),
                 (QStringList{"id", "name", "select_type_id", "collectable_bill", "collected", "balance", "order_no",
                              "cash_flow_payment_type"}));

        const auto docs =
            getDocumentListFromJson("{\"Response\":{\"error_code\":\"0\",\"bank_letter\":\"https://b/l.pdf\"}}");
        QVERIFY(docs.Response->flat_buyer_demand_note.isEmpty() && docs.Response->flat_buyer_invoice_data.isEmpty());
        QVERIFY(!tenantDocumentsFromJson(R"({"Response":{"error_code":"0"}})").Response->tenant_doc);

        // An explicit null remark reads as none, which differs from an empty text.
        const auto receipts = tenantPaymentListFromJson(R"({"Response":{"tenant_payment_list":[{"remark":null}]}})");
        QVERIFY(!receipts.Response->tenant_payment_list.first().remark);
    }

    void tenantRecords() {
        // The two tenants differ in the case of obtain_name. "Rent" matches the known value and
        // "rent" does not, but the second tenant is still read, with the field as none.
        const auto r = tenantListFromJson(
            R"({"Response":{"tenant_list":[{"tenant_name":"A","obtain_name":"Rent","details":[{"year_name":"2023"}]},)"
            R"({"tenant_name":"B","obtain_name":"rent"}]}})");
        const auto& tenants = r.Response->tenant_list;
        QCOMPARE(tenants.first().obtain_name, std::optional(tenant_list::ObtainName::RENT));
        QVERIFY(!tenants.at(1).obtain_name);
        QVERIFY(r.Response->filter_arr.isEmpty());
        QCOMPARE(tenants.first().details.size(), 1);
        const QJsonObject back = QJsonDocument::fromJson(toJson(tenants.first()).toUtf8()).object();
        QCOMPARE(back.value("obtain_name").toString(), QStringLiteral("Rent"));
        // A name that was not recognised is written as null, so the received "rent" does not
        // survive being read and written again.
        QVERIFY(QJsonDocument::fromJson(toJson(tenants.at(1)).toUtf8()).object().value("obtain_name").isNull());
        QVERIFY(!reads([] { (void)tenantListFromJson(R"({"Response":{"tenant_list":[{"mobile":98}]}})"); }));
        // A rent year is a record of texts like the rest.
        QVERIFY(!reads([] { (void)tenantListFromJson(R"({"Response":{"tenant_list":[{"details":["2023"]}]}})"); }));
        // paid must be a text, so true is refused. The amount of a year is less strict:
        // tenantLines sends it once as a number and it reads.
        QVERIFY(
            !reads([] { (void)tenantListFromJson(R"({"Response":{"tenant_list":[{"details":[{"paid":true}]}]}})"); }));
    }

    // ---- the rules

    void modesAndGst() {
        // The status sent to the service follows from the mode, and a mode that is not known falls
        // back to "0", the same as sales requests.
        QCOMPARE(statusForMode(kSalesRequest), QStringLiteral("0"));
        QCOMPARE(statusForMode(kSoldInventory), QStringLiteral("1"));
        QCOMPARE(statusForMode(kReserve), QStringLiteral("3"));
        QCOMPARE(statusForMode(QStringLiteral("Other")), QStringLiteral("0"));
        QCOMPARE(listTitle(kReserve), QStringLiteral("RESERVED INVENTORY"));
        // The three encodings of one switch.
        QCOMPARE(bookingListGstFlag(true), QStringLiteral("0"));
        // The booking list counts the other way round: with GST on it sends "0" where the buyers
        // list and the cash flow send "1". Swapping the functions would ask for the opposite
        // amounts without any error.
        QCOMPARE(buyersListGstFlag(true), QStringLiteral("1"));
        QCOMPARE(cashFlowGstFlag(true), QStringLiteral("1"));
        QCOMPARE(bookingListGstFlag(false), QStringLiteral("1"));
        QCOMPARE(buyersListGstFlag(false), QStringLiteral("0"));
        QCOMPARE(cashFlowGstFlag(false), QStringLiteral("0"));
    }

    void bookingRows_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("membership");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("value"); // "!" for a line that is not there
        // The closing brace is left off on purpose of the helper below, which adds a row's own
        // fields and then closes the object.
        const QByteArray base =
            R"({"flat_buyer_order_no":"B-1","flat_funding_type":"0","flat_buyer_name":"Asha",)"
            R"("flat_total_value_with_gst":"105","flat_total_without_gst":"100",)"
            R"("flat_total_value":"100","no_of_parking":"2","flat_approved_by_name":"Anil",)"
            R"("flat_approved_date":"2024-03-05","flat_requested_by_name":"Sunita",)"
            R"("flat_request_date":"2024-01-15","flat_reserved_by_name":"Deepa","reserved_date":"")";
        // A row may repeat a field of the base to change it, because the later of two equal keys
        // wins. In "bank funding", flat_funding_type is "0" in the base and "1" in the addition,
        // and the line reads (Bank Funding).
        auto with = [&base](const char* more) -> QByteArray { return base + more + '}'; };
        const QString sold = kSoldInventory, request = kSalesRequest;
        QTest::newRow("self funding") << with("") << false << sold << "0"
                                      << "Booking No."
                                      << "(Self Funding)";
        QTest::newRow("bank funding") << with(R"(,"flat_funding_type":"1")") << false << sold << "0"
                                      << "Booking No."
                                      << "(Bank Funding)";
        QTest::newRow("without GST") << with("") << false << sold << "0"
                                     << "Total Flat Value"
                                     << "₹ 100.00";
        // The switch picks another field and does not compute a tax: 105 is
        // flat_total_value_with_gst, while the row above shows 100 from the field without GST.
        QTest::newRow("with GST") << with("") << true << sold << "0"
                                  << "Total Flat Value"
                                  << "₹ 105.00";
        // With GST on, an additional line gives the value before tax, so both 105 and 100 are on
        // the screen. With GST off it is left out, as the next row checks.
        QTest::newRow("flat value with GST") << with("") << true << sold << "0"
                                             << "Flat Value"
                                             << "₹ 100.00";
        QTest::newRow("no flat value without GST") << with("") << false << sold << "0"
                                                   << "Flat Value"
                                                   << "!";
        QTest::newRow("no broker") << with("") << false << sold << "0"
                                   << "Broker Name"
                                   << "!";
        QTest::newRow("broker") << with(R"(,"broker_name":"Skyline")") << false << sold << "0"
                                << "Broker Name"
                                << "Skyline";
        // The count comes from no_of_parking and the serials in brackets from parking_list.
        // Without the list the brackets go too, and the value is just 2.
        QTest::newRow("parking serials")
            << with(R"(,"parking_list":[{"parking_serial_no":"P-1"},{"parking_serial_no":"P-2"}])") << false << sold
            << "0"
            << "No. of Parking"
            << "2 (P-1, P-2)";
        QTest::newRow("no parking serials") << with("") << false << sold << "0"
                                            << "No. of Parking"
                                            << "2";
        QTest::newRow("requested with date") << with("") << false << sold << "0"
                                             << "Requested By"
                                             << "Sunita (15 Jan 2024)";
        // An empty date drops the brackets but leaves the space after the name, so the expected
        // text ends in one.
        QTest::newRow("reserved without date") << with("") << false << sold << "0"
                                               << "Reserved By"
                                               << "Deepa ";
        QTest::newRow("approved") << with("") << false << sold << "0"
                                  << "Approved By"
                                  << "Anil (05 Mar 2024)";
        // The name "--" stands for nobody, so the date is left off although the base still carries
        // an approval date.
        QTest::newRow("nobody approved") << with(R"(,"flat_approved_by_name":"--")") << false << request << "0"
                                         << "Approved By"
                                         << "--";
        QTest::newRow("cancellation asked")
            << with(R"(,"buyer_flat_status":"4","request_cancelation_res":"Moving")") << false << request << "0"
            << "Cancellation Reason"
            << "Moving";
        // Two spaces count as no reason, and the line is left out instead of standing there blank.
        QTest::newRow("blank reason") << with(R"(,"buyer_flat_status":"4","request_cancelation_res":"  ")") << false
                                      << request << "0"
                                      << "Cancellation Reason"
                                      << "!";
        QTest::newRow("status 4") << with(R"(,"buyer_flat_status":"4")") << false << request << "0"
                                  << "Status"
                                  << "Cancellation Request";
        // An amount that is no number shows as "--" and not as zero, so it cannot be taken for a
        // real amount.
        QTest::newRow("amount not a number") << with(R"(,"flat_total_without_gst":"n/a")") << false << sold << "0"
                                             << "Total Flat Value"
                                             << "--";
        // Membership "1" gives another set of lines with labels of its own, but the GST switch
        // works as before, hence 105.
        QTest::newRow("membership amount") << with("") << true << sold << "1"
                                           << "Membership Amt."
                                           << "₹ 105.00";
        QTest::newRow("membership without flat") << with("") << false << sold << "1"
                                                 << "Unit."
                                                 << "";
        // The remark "r" was sent but stays hidden while member_details is empty; the line itself
        // is still there. The row below adds a member, and the member's values fill the lines.
        QTest::newRow("membership without members") << with(R"(,"flat_booking_remark":"r")") << false << sold << "1"
                                                    << "Remark."
                                                    << "";
        QTest::newRow("membership with members")
            << with(R"(,"flat_booking_remark":"r","member_details":[{"spouse_name":"Ravi","member_ship_period":"5"}])")
            << false << sold << "1"
            << "Spouse Name."
            << "Ravi";
    }
    void bookingRows() {
        QFETCH(QByteArray, json);
        QFETCH(bool, gst);
        QFETCH(QString, mode);
        QFETCH(QString, membership);
        QFETCH(QString, label);
        QFETCH(QString, value);
        const QList<RowLine> lines = bookingLines(booking(json), gst, mode, membership);
        const RowLine* found = line(lines, label);
        // Rows with "!" end here, so the checks below apply only to rows whose line was found.
        if (value == u"!") {
            QVERIFY2(!found, qPrintable(labels(lines).join(u',')));
            return;
        }
        // The check leaves the function when it fails, which is what makes it right to use the
        // pointer on the next lines.
        QVERIFY2(found, qPrintable(labels(lines).join(u',')));
        QCOMPARE(found->value, value);
        // Red belongs to the status line alone among the lines looked up; each other row also
        // proves that its own line is not red.
        QCOMPARE(found->red, label == u"Status");
        if (label == u"Total Flat Value")
            QCOMPARE(found->subLabel, gst ? QStringLiteral("(Incl. GST)") : QStringLiteral("(Excl. GST)"));
        // "View Docs" stands in the sold list's booking layout only.
        if (const RowLine* approved = line(lines, QStringLiteral("Approved By")))
            QCOMPARE(approved->docs, mode == kSoldInventory);
        // The booking number tells the two layouts apart: it is missing exactly when membership is
        // "1", whichever line the row was about.
        QCOMPARE(line(lines, QStringLiteral("Booking No.")) == nullptr, membership == u"1");
    }

    void buyerRows_data() {
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("paymentLabel");
        // The space at the end is part of the title. The empty label means that this list has no
        // payment line, which buyerRows checks by counting.
        QTest::newRow("total sold") << "1"
                                    << "TOTAL SOLD "
                                    << "";
        QTest::newRow("received") << "2"
                                  << "PAYMENT RECEIVED"
                                  << "Payment Received";
        QTest::newRow("overdue") << "3"
                                 << "PAYMENT OVERDUE"
                                 << "Payment Overdue";
        QTest::newRow("to receive") << "4"
                                    << "PAYMENT TO RECEIVE"
                                    << "Payment to Receive";
        // An unknown type id is treated like type 4, in its title as well as in its payment label.
        QTest::newRow("any other") << "9"
                                   << "PAYMENT TO RECEIVE"
                                   << "Payment to Receive";
    }
    void buyerRows() {
        QFETCH(QString, typeId);
        QFETCH(QString, title);
        QFETCH(QString, paymentLabel);
        QCOMPARE(buyerType(typeId).title, title);
        const QList<RowLine> lines =
            buyerLines(booking(R"({"show_value":"12.5","flat_approved_by_name":"--","request_cancelation_res":" "})"),
                       false, typeId);
        // With no label to look for, the number of lines shows that no payment line was added.
        if (paymentLabel.isEmpty()) {
            QCOMPARE(lines.size(), 8);
        } else {
            QVERIFY(line(lines, paymentLabel));
            QCOMPARE(line(lines, paymentLabel)->value, QStringLiteral("₹ 12.50"));
        }
        // Document links are offered here for each type, even with nobody named as approver. In
        // the booking list they depend on the mode.
        QVERIFY(line(lines, QStringLiteral("Approved By"))->docs);
        QVERIFY(!line(lines, QStringLiteral("Cancellation Reason")));
        // A missing requester leaves the line with an empty value, whereas the blank reason above
        // removes its line completely.
        QCOMPARE(line(lines, QStringLiteral("Requested By"))->value, QString());
    }

    void detailButtons_data() {
        using W = DetailButtons::Width;
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("membership");
        QTest::addColumn<QString>("charges");
        QTest::addColumn<QString>("status");
        // The widths travel as int, a type the test tables know without registration, and are cast
        // back to int on the other side for the comparison.
        QTest::addColumn<int>("otherCharges");
        QTest::addColumn<int>("booking");
        QTest::addColumn<bool>("cancel");
        const QString sold = kSoldInventory, request = kSalesRequest;
        QTest::newRow("sold, charges") << sold << "0"
                                       << "1"
                                       << "1" << int(W::Full) << int(W::None) << false;
        // Status 4 brings no cancel button in the sold list; the request and reserve rows with the
        // same status have one.
        QTest::newRow("sold, status 4") << sold << "0"
                                        << "1"
                                        << "4" << int(W::Full) << int(W::None) << false;
        QTest::newRow("sold, no charges") << sold << "0"
                                          << "0"
                                          << "1" << int(W::None) << int(W::None) << false;
        QTest::newRow("sold, membership") << sold << "1"
                                          << "1"
                                          << "1" << int(W::None) << int(W::None) << false;
        // When both buttons share the row each takes half of it. The booking button keeps its half
        // width when there are no charges, as the next row shows; membership is what makes it
        // full.
        QTest::newRow("request, charges") << request << "0"
                                          << "1"
                                          << "0" << int(W::Half) << int(W::Half) << false;
        QTest::newRow("request, no charges") << request << "0"
                                             << "0"
                                             << "0" << int(W::None) << int(W::Half) << false;
        // Membership hides the other charges button even though charges exist, and the booking
        // button then takes the whole width.
        QTest::newRow("request, membership") << request << "1"
                                             << "1"
                                             << "0" << int(W::None) << int(W::Full) << false;
        QTest::newRow("request, status 4") << request << "0"
                                           << "1"
                                           << "4" << int(W::Half) << int(W::Half) << true;
        QTest::newRow("reserve, status 4, membership") << kReserve << "1"
                                                       << "0"
                                                       << "4" << int(W::None) << int(W::Full) << true;
    }
    void detailButtons() {
        QFETCH(QString, mode);
        QFETCH(QString, membership);
        QFETCH(QString, charges);
        QFETCH(QString, status);
        QFETCH(int, otherCharges);
        QFETCH(int, booking);
        QFETCH(bool, cancel);
        // The namespace has to be spelled out because this slot has the same name as the rule and
        // would hide it. The same holds for markedBalance and documentTiles below.
        const DetailButtons b = BookingListRules::detailButtons(mode, membership, Text(charges), Text(status));
        QCOMPARE(int(b.otherCharges), otherCharges);
        QCOMPARE(int(b.booking), booking);
        QCOMPARE(b.cancel, cancel);
    }

    void chargesAndFiles() {
        get_flat_list_by_project::CustomCharge a, b, c;
        a.name = QStringLiteral("a");
        b.name = QStringLiteral("b");
        c.name = QStringLiteral("c");
        QVERIFY(splitCharges({}).addedToFlatValue.isEmpty() && splitCharges({}).oneTime.isEmpty());
        // The first group is what is added to the flat value, and each later group counts as
        // one-time. Three groups of one charge therefore split into one and two, with c second
        // among the one-time charges.
        const Charges one = splitCharges({{a}});
        QCOMPARE(one.addedToFlatValue.size(), 1);
        QVERIFY(one.oneTime.isEmpty());
        const Charges three = splitCharges({{a}, {b}, {c}});
        QCOMPARE(three.oneTime.size(), 2);
        QCOMPARE(three.oneTime.at(1).name, Text("c"));
        // An empty value counts as zero and is written "₹0", with neither space nor decimals. A
        // real number such as 1234.5 becomes "₹ 1,234.50", and a text like "x" becomes "--".
        a.value = QString();
        a.unit = QStringLiteral("lump sum");
        QCOMPARE(chargeValueText(a), QStringLiteral("₹0 lump sum"));
        QCOMPARE(chargeTotalText(a), QStringLiteral("₹0"));
        a.value = QStringLiteral("1234.5");
        a.total_value = QStringLiteral("x");
        QCOMPARE(chargeValueText(a), QStringLiteral("₹ 1,234.50 lump sum"));
        QCOMPARE(chargeTotalText(a), QStringLiteral("--"));

        QVERIFY(isPdfFile(QStringLiteral("ad.PDF")));
        QVERIFY(isPdfFile(QStringLiteral("a.b.pdf")));
        // The ending must be .pdf with its dot, in capitals or not, and only the last ending
        // counts, so scan.pdf.jpg is a picture.
        QVERIFY(!isPdfFile(QStringLiteral("pdf")));
        QVERIFY(!isPdfFile(QStringLiteral("scan.pdf.jpg")));
        // The mark is given more freely than isPdfFile answers: here a PDF in the middle of the
        // name is enough. The two functions cannot be exchanged.
        QVERIFY(showsPdfMark(QStringLiteral("scan.PDF.jpg")));
        // File names go into the address percent-encoded.
        QCOMPARE(registrationDocUrl(QStringLiteral("a b?.jpg")).toString(QUrl::FullyEncoded),
                 QStringLiteral("https://svc.example/kelmaren-new/media/backend/images/flat-register-document/"
                                "a%20b%3F.jpg"));
        QVERIFY(buyerDocumentOpen(QStringLiteral("Demand"), QStringLiteral("d.PDF")).pdf);
        QVERIFY(buyerDocumentOpen(QStringLiteral("Demand"), QStringLiteral("d.PDF"))
                    .url.path()
                    .endsWith(QStringLiteral("/sell-demand-note/d.PDF")));
        QVERIFY(buyerDocumentOpen(QStringLiteral("Invoice"), QStringLiteral("i.pdf"))
                    .url.path()
                    .endsWith(QStringLiteral("/sell-invoice/i.pdf")));
        // For a file that is no PDF the folder no longer follows the kind of document: this demand
        // note is looked up under images/invoice.
        const DocumentOpen picture = buyerDocumentOpen(QStringLiteral("Demand"), QStringLiteral("d.jpg"));
        QVERIFY(!picture.pdf && picture.url.path().endsWith(QStringLiteral("/images/invoice/d.jpg")));
    }

    void paymentSearch_data() {
        QTest::addColumn<QStringList>("typed"); // one after the other
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("capitals") << QStringList{"PLI"} << QList<int>{1, 2};
        // "pli" narrows the list to 1 and 2, and going back to "pl" keeps that result, because a
        // text of two letters does not start a new search.
        QTest::newRow("three then two keeps") << QStringList{"pli", "pl"} << QList<int>{1, 2};
        // Two letters typed first keep what was shown before, and that is the full list, even
        // though nothing matches "zz".
        QTest::newRow("two alone keeps all") << QStringList{"zz"} << QList<int>{0, 1, 2, 3};
        QTest::newRow("no match") << QStringList{"xyz"} << QList<int>{};
        QTest::newRow("cleared") << QStringList{"pli", ""} << QList<int>{0, 1, 2, 3};
    }
    void paymentSearch() {
        QFETCH(QStringList, typed);
        QFETCH(QList<int>, shown);
        QList<FlatPaymentHistory> all(4);
        all[0].title = QStringLiteral("Booking amount");
        all[1].title = QStringLiteral("Plinth demand");
        all[2].title = QStringLiteral("plinth balance");
        // A payment without a title matches nothing.
        QList<int> now = searchPayments(all, {}, QString());
        // Each step gets the result of the step before, as the screen would pass it. Short texts
        // hand that result back, so the order of the typed texts matters.
        for (const QString& t : typed)
            now = searchPayments(all, now, t);
        QCOMPARE(now, shown);
    }

    void markedBalance_data() {
        QTest::addColumn<QList<QByteArrayList>>("rows"); // balance, payment type
        QTest::addColumn<qint64>("hundredths");
        // The sum is kept in whole hundredths, 10 + 20 = 30. Added as doubles, 0.1 and 0.2 do not
        // give exactly 0.3.
        QTest::newRow("0.1 + 0.2") << QList<QByteArrayList>{{"0.1", "1"}, {"0.2", "1"}} << qint64(30);
        QTest::newRow("empty skipped") << QList<QByteArrayList>{{"", "1"}, {"5", "1"}} << qint64(500);
        QTest::newRow("unmarked left out") << QList<QByteArrayList>{{"7", "0"}, {"5", "1"}} << qint64(500);
        // A balance that cannot be read adds nothing and does not spoil the total, although the
        // same kind of text is shown as "--" elsewhere.
        QTest::newRow("not a number") << QList<QByteArrayList>{{"abc", "1"}} << qint64(0);
    }
    void markedBalance() {
        QFETCH(QList<QByteArrayList>, rows);
        QFETCH(qint64, hundredths);
        QList<get_cashflow_details::CashFlowList> list;
        for (const QByteArrayList& r : rows)
            list << flowRow(r.at(0).constData(), r.at(1).constData());
        QCOMPARE(BookingListRules::markedBalance(list), hundredths);
    }

    void balanceMarks() {
        QVERIFY(balanceRed(flowRow("10", "1")));
        // Red needs both a mark and a balance other than zero. This row is marked, as the next
        // check shows, yet has nothing outstanding; the unmarked row with 10 is not red either.
        QVERIFY(!balanceRed(flowRow("0", "1")));
        QVERIFY(isMarked(flowRow("0", "1")));
        QVERIFY(!balanceRed(flowRow("10", "0")));
        // Digits are grouped in the Indian way, with the last three together and pairs before
        // them, and there is no rupee sign.
        QCOMPARE(plainAmount(Text("1234567.5")), QStringLiteral("12,34,567.50"));
        // "nan" needs its own check because number parsing accepts it as a double, and it must not
        // reach the screen as an amount.
        QCOMPARE(plainAmount(Text("nan")), QStringLiteral("--"));
        QCOMPARE(cashFlowTitle(QStringLiteral("Sahyadri"), QStringLiteral("Tower A")),
                 QStringLiteral("SAHYADRI - TOWER A"));
        // Without a tower the dash goes as well, and two spaces stay at the end of the title.
        QCOMPARE(cashFlowTitle(QStringLiteral("Sahyadri"), QString()), QStringLiteral("SAHYADRI  "));
    }

    void documentTiles_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("tenant") << kTenantMode << "0"
                                << QStringList{"Consent", "PAAA", "Identity Proof", "TOT", "Rent Receipt"};
        // A plot buyer has neither custom charges nor a bank letter, so the remaining tiles move
        // up and their places differ from those of other buyers.
        QTest::newRow("plot buyer") << ""
                                    << "1" << QStringList{"Sale Allotment", "Demand Notes", "Invoices"};
        QTest::newRow("other buyer") << ""
                                     << "0"
                                     << QStringList{"Sale Allotment", "Custom Charges", "Demand Notes", "Invoices",
                                                    "Bank Letter"};
    }
    void documentTiles() {
        QFETCH(QString, mode);
        QFETCH(QString, plot);
        QFETCH(QStringList, labels);
        QStringList shown;
        for (DocumentTile t : BookingListRules::documentTiles(mode, plot))
            shown << tileLabel(t);
        QCOMPARE(shown, labels);
        // The fifth place is grey unless bank funded, whatever stands there.
        QVERIFY(tileGrey(4, QString()) && tileGrey(4, QStringLiteral("0")) && !tileGrey(4, QStringLiteral("1")));
        // Places count from 0, so place 4 is Bank Letter for an ordinary buyer and Rent Receipt
        // for a tenant. Grey does not mean closed: with no funding given, the rent receipts still
        // open in the tileOpens rows.
        QVERIFY(!tileGrey(1, QString()));
    }

    void tileOpens_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("plot");
        QTest::addColumn<QString>("funding");
        QTest::addColumn<QString>("allot");
        QTest::addColumn<QString>("bank");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("path"); // the end of the address opened
        using T = DocumentTile;
        // The file name is percent-encoded and put behind the folder for allotments, so "al 1.pdf"
        // ends in al%201.pdf.
        QTest::newRow("allotment") << int(T::SaleAllotment) << "0"
                                   << "0"
                                   << "al 1.pdf"
                                   << "" << int(TileOpen::Pdf) << "/sell-download/al%201.pdf";
        // An empty file name opens nothing, so no address is built that ends at the bare folder.
        QTest::newRow("no allotment") << int(T::SaleAllotment) << "0"
                                      << "0"
                                      << ""
                                      << "" << int(TileOpen::Nothing) << "";
        // This tile uses the same file name as the allotment and differs only in the folder.
        QTest::newRow("charges letter") << int(T::CustomCharges) << "0"
                                        << "0"
                                        << "al.pdf"
                                        << "" << int(TileOpen::Pdf) << "/custom-charges-download/al.pdf";
        QTest::newRow("demand notes") << int(T::DemandNotes) << "0"
                                      << "0"
                                      << ""
                                      << "" << int(TileOpen::DemandList) << "";
        // The tile is listed for plots too, but with plot "1" a tap on it opens nothing.
        QTest::newRow("plots: demand notes") << int(T::DemandNotes) << "1"
                                             << "0"
                                             << ""
                                             << "" << int(TileOpen::Nothing) << "";
        // The bank letter arrives as a full address and is opened as given, with no folder of the
        // service put before it. It needs funding "1"; the next row has the same address with "0"
        // and opens nothing.
        QTest::newRow("bank letter") << int(T::BankLetter) << "0"
                                     << "1"
                                     << ""
                                     << "https://b.example/l.pdf" << int(TileOpen::Pdf) << "/l.pdf";
        QTest::newRow("self funded: no bank letter") << int(T::BankLetter) << "0"
                                                     << "0"
                                                     << ""
                                                     << "https://b.example/l.pdf" << int(TileOpen::Nothing) << "";
        // A full address is accepted by its scheme: this one points to a local file and opens
        // nothing, although the booking is bank funded.
        QTest::newRow("bank letter from a file") << int(T::BankLetter) << "0"
                                                 << "1"
                                                 << ""
                                                 << "file:///etc/passwd" << int(TileOpen::Nothing) << "";
        QTest::newRow("rent receipts") << int(T::RentReceipt) << "0"
                                       << ""
                                       << ""
                                       << "" << int(TileOpen::RentReceipts) << "";
        QTest::newRow("tenant group") << int(T::Tot) << "0"
                                      << ""
                                      << ""
                                      << "" << int(TileOpen::TenantGroup) << "";
    }
    void tileOpens() {
        QFETCH(int, tile);
        QFETCH(QString, plot);
        QFETCH(QString, funding);
        QFETCH(QString, allot);
        QFETCH(QString, bank);
        QFETCH(int, kind);
        QFETCH(QString, path);
        const TileOpen open = tileOpen(DocumentTile(tile), plot, funding, allot, bank);
        QCOMPARE(int(open.kind), kind);
        // Rows that open a list or nothing leave the path empty, and for them only the kind is
        // compared.
        if (!path.isEmpty())
            QVERIFY2(open.url.toString(QUrl::FullyEncoded).endsWith(path), qPrintable(open.url.toString()));
    }

    // ---- tenants

    void tenantLines() {
        tenant_list::TenantListElement t;
        t.area_in_sqft = QStringLiteral("220");
        QList<TenantRules::InfoLine> lines = TenantRules::infoLines(t);
        // These five lines are there even for a tenant with hardly any data. The rent years follow
        // them, so the first year is at index 5.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(0).value, QStringLiteral("220 Sq.Ft."));
        QCOMPARE(lines.at(2).value, QString());
        QCOMPARE(lines.at(3).value, QStringLiteral("0"));      // no category
        QCOMPARE(lines.at(4).value, QStringLiteral("₹ 0.00")); // no rent
        t.month_rent = QStringLiteral("lots");
        // The years go through the parser and are not set by hand, so that an amount sent as the
        // number 7 is covered from reading to display.
        t.details = tenantListFromJson(R"({"Response":{"tenant_list":[{"details":[)"
                                       R"({"year_name":"2023-24","paid":"1","amount_per_year":"96000"},)"
                                       R"({"year_name":"2024-25","paid":"0","amount_per_year":7},)"
                                       R"({"year_name":"2025-26","amount_per_year":"lots"}]}]}})")
                        .Response->tenant_list.first()
                        .details;
        lines = TenantRules::infoLines(t);
        // A rent that was sent but is no number shows "--", while the missing rent above showed ₹
        // 0.00.
        QCOMPARE(lines.at(4).value, QStringLiteral("--"));
        // Only paid "1" adds the mark, and its leading space is part of the text. Both "0" and a
        // missing value leave it empty.
        QCOMPARE(lines.at(5), (TenantRules::InfoLine{"2023-24", "₹ 96,000.00", " (Paid)"}));
        QCOMPARE(lines.at(6), (TenantRules::InfoLine{"2024-25", "₹ 7.00", ""})); // an amount sent as a number
        QCOMPARE(lines.at(7), (TenantRules::InfoLine{"2025-26", "--", ""}));
        // The marks have fixed places: doc_name_2 decides the second one, PAAA, and "1" means the
        // document is there.
        t.doc_name_2 = QStringLiteral("1");
        QCOMPARE(TenantRules::documentMarks(t).at(1), std::make_pair(QStringLiteral("PAAA"), true));
        QCOMPARE(TenantRules::documentMarks(t).at(0).second, false);
    }

    void tenantContacts_data() {
        QTest::addColumn<QString>("residentName");
        QTest::addColumn<bool>("resident");
        QTest::newRow("resident") << "Resident" << true;
        QTest::newRow("lower case") << "resident" << false;
        QTest::newRow("other") << "Non Resident" << false;
    }
    void tenantContacts() {
        QFETCH(QString, residentName);
        QFETCH(bool, resident);
        tenant_list::TenantListElement t;
        t.user_residnt_name = residentName;
        // The comparison is exact, so "resident" in small letters does not count, nor does a
        // longer name that contains the word.
        QCOMPARE(TenantRules::isResident(t), resident);
        // A mobile number that was never sent gives no text at all, while one sent empty gives "No
        // Record Found". The screen can drop the line in the first case.
        QVERIFY(!TenantRules::mobileText(t));
        t.mobile = QString();
        QCOMPARE(TenantRules::mobileText(t), std::optional(QStringLiteral("No Record Found")));
        t.mobile = QStringLiteral("9890112345");
        QCOMPARE(TenantRules::mobileText(t), std::optional(QStringLiteral("Mobile Number : 9890112345")));
        QVERIFY(!TenantRules::mailAddress(t));
        // An address with ? or & is refused as a whole, because in a mailto link what follows
        // could set a subject or further recipients. Nothing is cut off to rescue the front part.
        t.email = QStringLiteral("a@example.com?subject=x");
        QVERIFY(!TenantRules::mailAddress(t));
        t.email = QStringLiteral("a@example.com&cc=b@x.y");
        QVERIFY(!TenantRules::mailAddress(t));
        t.email = QStringLiteral("a@example.com");
        QCOMPARE(TenantRules::mailAddress(t)->toString(), QStringLiteral("mailto:a@example.com"));
        // Fewer than three letters are sent as an empty search; from three on the text goes out as
        // typed.
        QCOMPARE(TenantRules::searchData(QStringLiteral("ab")), QString());
        QCOMPARE(TenantRules::searchData(QStringLiteral("abc")), QStringLiteral("abc"));
        QCOMPARE(TenantRules::typeFor(true), QStringLiteral("2"));
        QCOMPARE(TenantRules::typeFor(false), QStringLiteral("1"));
    }
};

// Runs with a core application only, so no display is needed. The include after it brings in the
// code moc generates for this class, which is needed because the class is declared in a .cpp file
// and not in a header.
QTEST_GUILESS_MAIN(TestBookingRecords)
#include "tst_booking_records.moc"
