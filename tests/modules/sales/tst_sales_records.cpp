/*
 * Checks how JSON replies about sales are read into records and written back, and how the lead
 * filter rules turn taps into the text to send. The slots hand a small JSON literal to a reader,
 * then look at the fields, at a ParseError or at the text that toJson gives, where keysOf shows
 * the key order. Table-driven slots take their rows from the slot of the same name ending in
 * _data, and leadSummary reduces three kinds of lead reply to one line so that a single table can
 * hold them. No state is shared between slots, so each can run alone.
 */
#include <QtTest>

#include "core/records/flat_status.h"
#include "core/records/get_broker_details.h"
#include "core/records/get_flat_list_by_project.h"
#include "core/records/get_plot_images_details.h"
#include "core/records/get_plot_listing.h"
#include "core/records/get_sale_management_main.h"
#include "modules/sales/leads/sales_lead_rules.h"
#include "modules/sales/records/add_lead_details_response.h"
#include "modules/sales/records/brochure_plan.h"
#include "modules/sales/records/case_flow_buyer_list.h"
#include "modules/sales/records/get_all_sales_lead.h"
#include "modules/sales/records/get_broker_list.h"
#include "modules/sales/records/lead_other_add.h"
#include "modules/sales/records/lead_phone_number.h"
#include "modules/sales/records/region_list_response.h"
#include "modules/sales/records/sales_lead_default_filter.h"
#include "modules/sales/records/sales_lead_filter.h"

using get_broker_details::FlatBuyerRequest;
// Taps in the filter dialog, each (group, value).
using FilterTaps = QList<QPair<int, int>>;

namespace {
// The top-level keys of a JSON object text, in the order written.
QStringList keysOf(const QString& json) {
    // The text is scanned by hand because QJsonObject sorts its keys and would lose the written
    // order. For {"a":"x","b":{"c":1}} the result is a, b: x stands where no key is due and c lies
    // at depth 2. The text must be well-formed JSON with an object at the top.
    QStringList keys;
    int depth = 0;
    bool inString = false;
    QString current;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json.at(i);
        if (inString) {
            // The character after a backslash is taken as it stands, so an escaped quote does not
            // end the string. Escapes are not decoded: \n inside a key would come out as n.
            if (c == u'\\') {
                current += json.at(++i);
                continue;
            }
            if (c == u'"') {
                inString = false;
                if (depth == 1 && expectKey)
                    keys << current;
                // Once a string has ended no key is due until the next comma at depth 1, which is
                // what keeps the string after a colon from being listed as a key.
                expectKey = false;
                continue;
            }
            current += c;
            continue;
        }
        if (c == u'"') {
            inString = true;
            // Value strings and nested strings are gathered here too, so the buffer must start
            // empty or their text would be joined to the next key.
            current.clear();
        } else if (c == u'{' || c == u'[') {
            ++depth;
            // Opening the outer object makes a key due. Opening a nested object or list clears the
            // flag, and it stays clear after the nested part closes, until a comma follows.
            expectKey = depth == 1;
        } else if (c == u'}' || c == u']') {
            --depth;
        } else if (c == u',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

// Malformed text gives an empty object instead of an error, so a lookup in it yields an undefined
// value and the comparison fails there.
QJsonObject objectOf(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

// The JSON literal must be well-formed: text that does not parse becomes an empty object and reads
// just like {}. Throws ParseError when a value has the wrong JSON type.
FlatBuyerRequest booking(const QByteArray& json) {
    return fromJson<FlatBuyerRequest>(QJsonDocument::fromJson(json).object());
}

// Only ParseError counts as a failed read. Any other exception passes through to the test that
// called.
bool bookingReads(const QByteArray& json) {
    try {
        (void)booking(json);
        return true;
    } catch (const ParseError&) {
        return false;
    }
}
// What a lead reply reads as, in a few words, or "fails".
QString leadSummary(const QString& kind, const QByteArray& body) {
    // One try block covers all three kinds, so a ParseError from whichever reader runs ends as the
    // same word. A kind other than options or filters is read as a list of leads.
    try {
        // This is the only kind that reports a missing Response. The two kinds below dereference
        // it directly, so their rows must carry one unless the reader is expected to throw.
        if (kind == u"options") {
            const auto r = salesLeadDefaultFilterFromJson(body);
            if (!r.Response)
                return QStringLiteral("no response");
            // A flat whose type is absent and one whose type text is not known both show as none.
            // The list keeps one entry per flat, so the position tells which flat it was.
            QStringList types;
            for (const auto& f : r.Response->flat_details)
                types
                    << sales_lead_default_filter::inventryFlatTypeValues().text(f.inventry_flat_type).value_or("none");
            // Only the first flat is written out in full, which is enough to show its key order.
            // With no flats the text is empty and the summary ends in "flat " with its trailing
            // blank.
            const QString flats =
                r.Response->flat_details.isEmpty() ? QString() : toJson(r.Response->flat_details.first());
            // The first arg call takes %1, leaving %2 to %4 for the three texts. Those are filled
            // in a single pass, so a percent sign inside one of them is not taken for another
            // placeholder.
            return QStringLiteral("interests %1, types %2, requirement %3, flat %4")
                .arg(r.Response->invenster.size())
                .arg(types.join(u'/'), r.Response->requirement.join(u'/'), flats);
        }
        if (kind == u"filters") {
            const auto r = salesLeadFilterFromJson(body);
            QStringList groups;
            // Each group shows its count of chosen values ahead of its JSON, so a row can check
            // the count even though toJson does not write it.
            for (const auto& g : r.Response->filter_list)
                groups << QString::number(g.chosenCount) + u' ' + toJson(g);
            return groups.join(u'|');
        }
        const auto r = getAllSalesLeadFromJson(body);
        QStringList leads;
        // A lead becomes its creation time, a blank, then its history entries. Pairs are joined by
        // commas, entries by semicolons and leads by bars. A null value is spelled out as null so
        // that it differs from a pair that is missing.
        for (const auto& l : r.Response->sales_lead) {
            QStringList entries;
            for (const TextMap& e : l.details) {
                QStringList pairs;
                for (const auto& [k, v] : e)
                    pairs << k + u'=' + v.value_or(QStringLiteral("null"));
                entries << pairs.join(u',');
            }
            // ISODate leaves out milliseconds, so the table expects 11:20:00 where toJson writes
            // 11:20:00.000.
            leads << (l.lead_buyer_created_at ? l.lead_buyer_created_at->toString(Qt::ISODate)
                                              : QStringLiteral("none")) +
                         u' ' + entries.join(u';');
        }
        return leads.join(u'|');
    } catch (const ParseError&) {
        return QStringLiteral("fails");
    }
}
} // namespace

// QtTest runs each private slot as a test, except those ending in _data, which it calls first to
// fill the table for their partner. Renaming one of a pair without the other breaks that link.
class TestSalesRecords : public QObject {
    Q_OBJECT
private slots:
    // Every key of a booking may be absent: single values then hold nothing and lists are empty,
    // and no ParseError is thrown.
    void bookingWithoutKeys() {
        const FlatBuyerRequest r = booking("{}");
        QVERIFY(!r.flat_buyer_id && !r.reserved_date && !r.buyer_flat_create_at && !r.flat_reserved_by_name);
        QVERIFY(r.custom_charges.isEmpty() && r.parking_list.isEmpty() && r.selected_flat.isEmpty() &&
                r.member_details.isEmpty());
    }

    void bookingReading_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<bool>("hasDate"); // of the one date key in the row
        QTest::newRow("request date empty") << QByteArray(R"({"flat_request_date":""})") << true << false;
        QTest::newRow("reserved date empty") << QByteArray(R"({"reserved_date":""})") << true << false;
        QTest::newRow("approved date null") << QByteArray(R"({"flat_approved_date":null})") << true << false;
        // An empty text in any date reads as no date rather than failing the reply.
        QTest::newRow("timestamp empty") << QByteArray(R"({"buyer_flat_upated_at":""})") << true << false;
        QTest::newRow("approved date empty") << QByteArray(R"({"flat_approved_date":""})") << true << false;
        QTest::newRow("member date empty")
            << QByteArray(R"({"member_details":[{"member_ship_created_at":""}]})") << true << false;
        // A blank between day and time is accepted as well as the T of ISO 8601.
        QTest::newRow("timestamp with blank")
            << QByteArray(R"({"buyer_flat_upated_at":"2024-03-05 14:20:00"})") << true << true;
        // A date that cannot be read is no date; the rest of the reply stands.
        QTest::newRow("date not a date") << QByteArray(R"({"flat_request_date":"05/03/2024"})") << true << false;
        QTest::newRow("zero day") << QByteArray(R"({"reserved_date":"0000-00-00"})") << true << false;
        QTest::newRow("zero timestamp") << QByteArray(R"({"buyer_flat_create_at":"0000-00-00 00:00:00"})") << true
                                        << false;
        QTest::newRow("zero day first") << QByteArray(R"({"flat_approved_date":"00-00-0000"})") << true << false;
        QTest::newRow("member zero date")
            << QByteArray(R"({"member_details":[{"member_ship_update_at":"0000-00-00 00:00:00"}]})") << true << false;
        // From here on the value has the wrong JSON type, and that does throw. The text 05/03/2024
        // above is merely dropped, while the number 20240305 fails the whole record.
        QTest::newRow("number in a text key") << QByteArray(R"({"flat_buyer_id":12})") << false << false;
        QTest::newRow("number in a date") << QByteArray(R"({"reserved_date":20240305})") << false << false;
        // Charges are a list of lists, so an object placed directly in the outer list is refused
        // and not taken as a group of one.
        QTest::newRow("charges not lists") << QByteArray(R"({"custom_charges":[{"id":"1"}]})") << false << false;
        QTest::newRow("flats not objects") << QByteArray(R"({"selected_flat":["1"]})") << false << false;
    }
    void bookingReading() {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(bool, hasDate);
        QCOMPARE(bookingReads(json), reads);
        // A row that must fail ends here, because calling booking again would throw the same
        // ParseError with nothing to catch it.
        if (!reads)
            return;
        const FlatBuyerRequest r = booking(json);
        const bool any = r.flat_request_date || r.reserved_date || r.flat_approved_date || r.buyer_flat_upated_at ||
                         (!r.member_details.isEmpty() && r.member_details.at(0).member_ship_created_at);
        QCOMPARE(any, hasDate);
    }

    // An empty group keeps its place in the outer list. Here group 0 is empty and group 1 holds a
    // and b; dropping the empty one would shift the index of every later group.
    void bookingChargesKeepTheirGroups() {
        const FlatBuyerRequest r =
            booking(R"({"custom_charges":[[],[{"id":"a","name":"Legal"},{"id":"b","name":"Club"}]]})");
        QCOMPARE(r.custom_charges.size(), 2);
        QVERIFY(r.custom_charges.at(0).isEmpty());
        QCOMPARE(r.custom_charges.at(1).at(0).id, Text("a"));
        QCOMPARE(r.custom_charges.at(1).at(1).id, Text("b"));
    }

    // Twelve keys go in and seventy come out, since the writer also puts out the keys that hold no
    // value. The input mixes date forms on purpose, so the first output differs from it; the last
    // check therefore compares the second output with the first.
    void bookingRoundTrip() {
        const QByteArray in = R"({"flat_buyer_id":"77","flat_buyer_name":"Asha Rao","buyer_flat_upated_at":)"
                              R"("2024-03-05 14:20:00","buyer_flat_create_at":"2024-03-01T09:00:00",)"
                              R"("flat_request_date":"2024-03-02T10:11:12","flat_approved_date":null,)"
                              R"("selected_flat":[{"flat_id":"5","flat_name":"A-101"}],)"
                              R"("parking_list":[{"mst_parking_id":"3"}],"custom_charges":[[{"id":"1"}]],)"
                              R"("member_details":[{"member_ship_id":"9","member_ship_update_at":"2024-01-01"}],)"
                              R"("flat_reserved_by_name":"Ravi","flat_total_value_with_gst":"100"})";
        const QString out = toJson(booking(in));
        const QJsonObject o = objectOf(out);
        const QStringList keys = keysOf(out);
        QCOMPARE(keys.size(), 70);
        QCOMPARE(keys.first(), QStringLiteral("flat_buyer_id"));
        // The last six keys, at positions 64 to 69, are pinned by name and order. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(keys.mid(64), (QStringList{"flat_requested_by_name", "re_approved_reson", "flat_total_value_with_gst",
                                            "member_details", "reserved_date", "flat_reserved_by_name"}));
        QCOMPARE(o.value("flat_buyer_name").toString(), QStringLiteral("Asha Rao"));
        // Timestamps are written in one form whichever way they came in: with a T and with
        // milliseconds.
        QCOMPARE(o.value("buyer_flat_upated_at").toString(), QStringLiteral("2024-03-05T14:20:00.000"));
        QCOMPARE(o.value("buyer_flat_create_at").toString(), QStringLiteral("2024-03-01T09:00:00.000"));
        // This field holds a day only, so the time 10:11:12 in the input is dropped and does not
        // come back.
        QCOMPARE(o.value("flat_request_date").toString(), QStringLiteral("2024-03-02"));
        // A date without a value is written as empty text, whether it came as null, like this one,
        // or was absent, like reserved_date. An absent show_value is written as null instead, so
        // the two kinds of field must not share a writer rule.
        QCOMPARE(o.value("flat_approved_date"), QJsonValue(QString()));
        QCOMPARE(o.value("reserved_date"), QJsonValue(QString()));
        QVERIFY(o.value("show_value").isNull());
        // Passing through QJsonDocument sorts the keys, so only their number means anything here:
        // 13 are written although the input gave two.
        QCOMPARE(keysOf(QJsonDocument(o.value("selected_flat").toArray().at(0).toObject()).toJson()).size(), 13);
        QCOMPARE(o.value("selected_flat").toArray().at(0).toObject().value("flat_name").toString(),
                 QStringLiteral("A-101"));
        // A timestamp field given only a day is read as midnight of that day.
        QCOMPARE(o.value("member_details").toArray().at(0).toObject().value("member_ship_update_at").toString(),
                 QStringLiteral("2024-01-01T00:00:00.000"));
        QCOMPARE(o.value("custom_charges").toArray().at(0).toArray().at(0).toObject().value("id").toString(),
                 QStringLiteral("1"));
        // Read again, it is the same record.
        QCOMPARE(toJson(booking(out.toUtf8())), out);
    }

    void flatListDefaultsAndWriteOrders() {
        using namespace get_flat_list_by_project;
        const GetFlatListByProject r = getFlatListByProjectFromJson(
            R"({"Response":{"error_code":"0","podium_list":[{"flat_name":"P1","parking_list":[{"mst_parking_id":"4"}]}],)"
            R"("custom_charges":[[{"id":"1","selected":"true","unit":"Lumsum"}],[{"id":"2"}],[{"id":"3"}]]}})");
        QVERIFY(r.Response);
        const ResponseGetFlatListByProject& res = *r.Response;
        // Not every absent text is null. The reader fills available with 0 and selected with empty
        // text, and the line written below shows both kinds side by side: parking_serial_no is
        // null, selected is empty.
        QCOMPARE(res.podium_list.at(0).available, QStringLiteral("0"));
        QCOMPARE(res.podium_list.at(0).parking_list.at(0).selected, QString());
        QCOMPARE(toJson(res.podium_list.at(0).parking_list.at(0)),
                 QStringLiteral(R"({"parking_serial_no":null,"mst_parking_id":"4","selected":""})"));
        QVERIFY(!res.percentagate);
        QCOMPARE(res.custom_charges.size(), 3);
        QCOMPARE(keysOf(toJson(res.custom_charges.at(0).at(0))),
                 (QStringList{"id", "charges_id", "name", "value", "calculated", "collected", "charges_gst", "selected",
                              "total_value", "unit"}));
        // A record built with no input still writes all 13 of its keys, so the order can be
        // checked without sample data.
        QCOMPARE(keysOf(toJson(FlatList{})), (QStringList{"flat_name", "flat_id", "inventry_flat_name", "flat_area",
                                                          "masonry_id_fk", "masnory_name", "floor_number", "buyer_name",
                                                          "mobile_number", "emailid", "address", "pan", "aadhar"}));
        // An absent list reads as empty and a null Response as no response, but an object where a
        // list belongs throws.
        QVERIFY(getFlatListByProjectFromJson(R"({"Response":{"error_code":"0"}})").Response->podium_list.isEmpty());
        QVERIFY(!getFlatListByProjectFromJson(R"({"Response":null})").Response);
        QVERIFY_THROWS_EXCEPTION(ParseError, getFlatListByProjectFromJson(R"({"Response":{"podium_list":{}}})"));
        // A date that cannot be read is none; the list stays.
        const auto odd = getFlatListByProjectFromJson(
            R"({"Response":{"finishing_book_list":[{"mst_finishing_update_at":"0000-00-00 00:00:00"}]}})");
        QCOMPARE(odd.Response->finishing_book_list.size(), 1);
        QVERIFY(!odd.Response->finishing_book_list.at(0).mst_finishing_update_at);
    }

    void inventoryUnitWriteOrderAndNames() {
        using namespace flat_status;
        const FlatStatus r = flatStatusFromJson(
            R"({"Response":{"error_code":"0","user_id":"9","flat_available_list":[{"floor_details":null},)"
            R"({"floor_details":{"floor_name":"1st","flat_details":[{"flat_id":"5","registration_doc":"1",)"
            R"("custom_charges":[[{"name":"Legal","unit":"Lumsum"},{"name":"Parking","unit":"Sqft"}]]}]}}]}})");
        QVERIFY(r.Response);
        // A null floor keeps its entry in the list, so the floor with details is found at index 1.
        QVERIFY(!r.Response->flat_available_list.at(0).floor_details);
        const FlatDetail unit = r.Response->flat_available_list.at(1).floor_details->flat_details.at(0);
        QVERIFY(!unit.isSelected);
        // Names and units are read into fixed sets of values. Legal has a match; Parking and Sqft
        // have none and become empty without failing the reply.
        QCOMPARE(unit.custom_charges.at(0).at(0).name, std::optional<Name>(Name::LEGAL));
        QVERIFY(!unit.custom_charges.at(0).at(1).name);
        QVERIFY(!unit.custom_charges.at(0).at(1).unit);
        const QString out = toJson(unit);
        // The first 11 keys are skipped, leaving the last five of 16. registration_doc comes after
        // isSelected even though the reply never sent isSelected.
        QCOMPARE(keysOf(out).mid(11), (QStringList{"available_status", "flat_buyer_details", "custom_charges",
                                                   "isSelected", "registration_doc"}));
        // The flag is written as a JSON false, neither null nor left out, although it was absent
        // from the input.
        QCOMPARE(objectOf(out).value("isSelected"), QJsonValue(false));
        QCOMPARE(objectOf(out).value("custom_charges").toArray().at(0).toArray().at(0).toObject().value("name"),
                 QJsonValue(QStringLiteral("Legal")));
    }

    void dashboardKeepsRawListsAndOrder() {
        using namespace get_sale_management_main;
        const GetProjectBuyerInventory r = getProjectBuyerInventoryFromJson(
            R"({"Response":{"error_code":"0","flat_buyer_request":[{"x":1},2],"broker_list":null,)"
            R"("order_list":[{"id":"101","towar_list":[{"towar_id":"11","towar_name":"Tower A"}]}]}})");
        QVERIFY(r.Response);
        // This list is kept as raw JSON: an object and a bare number stand side by side, and both
        // survive. The text check further down shows them written back unchanged.
        QCOMPARE(r.Response->flat_buyer_request.size(), 2);
        QVERIFY(r.Response->broker_list.isEmpty());
        QCOMPARE(
            keysOf(toJson(*r.Response)),
            (QStringList{"error_code", "msg", "order_list", "project_buyer_list", "flat_buyer_request", "sale_acc_tab",
                         "show_leads", "sales_plot_flag", "broker_list", "towar_list", "member_ship_form"}));
        QVERIFY(toJson(*r.Response).contains(QStringLiteral(R"("flat_buyer_request":[{"x":1},2])")));
        // The tolerance for odd contents ends at the raw lists: a number where sale_acc_tab
        // expects something else throws.
        QVERIFY_THROWS_EXCEPTION(ParseError, getProjectBuyerInventoryFromJson(R"({"Response":{"sale_acc_tab":1}})"));
    }

    void plotRecords() {
        using namespace get_plot_listing;
        const QByteArray plot = R"({"flat_id":"5","move":{"x":"1","y":"2"},"plot_points":[],"floor_number":"0",)"
                                R"("selected":null,"flat_details":[]})";
        // Unlike the other replies here that hold an optional Response, this one holds it
        // directly, so it is reached with a dot and there is no empty state to test.
        const GetPlotListing r =
            getPlotListingFromJson(R"({"Response":{"error_code":"0","plot_drawing":"http://h/d.png",)"
                                   R"("plot_details":[)" +
                                   plot + R"(],"floor_details":[]}})");
        QCOMPARE(r.Response.plot_details.at(0).selected, QString());
        const QStringList keys = keysOf(toJson(r.Response.plot_details.at(0)));
        // selected is written right before floor_number, although the input has them the other way
        // round, so the order comes from the writer and not from the reply.
        QCOMPARE(keys.indexOf("selected") + 1, keys.indexOf("floor_number"));
        // Required parts.
        QVERIFY_THROWS_EXCEPTION(
            ParseError,
            getPlotListingFromJson(R"({"Response":{"error_code":"0","plot_details":[],"floor_details":[]}})"));
        // A plot that carries only its two lists is refused, while the fuller one above is read.
        QVERIFY_THROWS_EXCEPTION(ParseError,
                                 getPlotListingFromJson(R"({"Response":{"error_code":"0","plot_drawing":"d",)"
                                                        R"("plot_details":[{"plot_points":[],"flat_details":[]}],)"
                                                        R"("floor_details":[]}})"));
        // The drawing is demanded when error_code is 0 but not when it is 1, so an error reply can
        // still be read for its code.
        QCOMPARE(getPlotListingFromJson(R"({"Response":{"error_code":"1","plot_details":[],"floor_details":[]}})")
                     .Response.error_code,
                 Text("1"));
        QVERIFY_THROWS_EXCEPTION(ParseError, plotdrawingimagesFromJson(R"({"Response":{"error_code":"0"}})"));
        QVERIFY_THROWS_EXCEPTION(ParseError,
                                 plotdrawingimagesFromJson(R"({"Response":{"plot_details":[{"name":"x"}]}})"));
    }

    // A missing plan list reads as empty, while a missing Response stays absent. Callers can
    // therefore tell a reply without plans from one without content.
    void brochureRecords() {
        const auto r = brochurePlanFromJson(R"({"Response":{"error_code":"0","sell_brochure_plan":[)"
                                            R"({"brochure_plan_image":"a.pdf","created_at":"2024-03-05 10:00:00"}]}})");
        QCOMPARE(r.Response->sell_brochure_plan.at(0).created_at->date(), QDate(2024, 3, 5));
        QCOMPARE(keysOf(toJson(r.Response->sell_brochure_plan.at(0))),
                 (QStringList{"brochure_plan_id", "project_id", "brochure_plan_image", "created_at", "plan_name",
                              "brochure_tower_id_fk"}));
        QVERIFY(brochurePlanFromJson(R"({"Response":{"error_code":"0"}})").Response->sell_brochure_plan.isEmpty());
        QVERIFY(!brochurePlanFromJson(R"({})").Response);
    }

    void leadReplies_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("summary");
        QTest::newRow("no interests") << "options" << QByteArray(R"({"Response":{"error_code":"0"}})")
                                      << "interests 0, types , requirement , flat ";
        // Of the three flats only the first has a known type. 4 BHK is unknown and the last flat
        // has no type at all, so the summary gives 3 BHK/none/none.
        QTest::newRow("flat types") << "options"
                                    << QByteArray(R"({"Response":{"invenster":[{"id":"0"}],"requirement":["2 BHK"],)"
                                                  R"("flat_details":[{"flat_name":"A-1","inventry_flat_type":"3 BHK"},)"
                                                  R"({"inventry_flat_type":"4 BHK"},{}]}})")
                                    << "interests 1, types 3 BHK/none/none, requirement 2 BHK, flat "
                                       R"({"flat_name":"A-1","inventry_flat_type":"3 BHK","flat_id":null,)"
                                       R"("inventry_flat_name":null,"flat_area":null,"masonry_id_fk":null})";
        // The text Shop is not kept anywhere: once read, the type is empty and is written as null,
        // so reading and writing back loses it.
        QTest::newRow("unknown type written back as null")
            << "options" << QByteArray(R"({"Response":{"flat_details":[{"inventry_flat_type":"Shop"}]}})")
            << "interests 0, types none, requirement , flat "
               R"({"flat_name":null,"inventry_flat_type":null,"flat_id":null,"inventry_flat_name":null,)"
               R"("flat_area":null,"masonry_id_fk":null})";
        QTest::newRow("options list not a list")
            << "options" << QByteArray(R"({"Response":{"range_list":{}}})") << "fails";
        QTest::newRow("requirement of numbers")
            << "options" << QByteArray(R"({"Response":{"requirement":[2]}})") << "fails";
        // An empty object is a valid reply with no Response, whereas the list in the next row is
        // not an object and throws.
        QTest::newRow("missing response") << "options" << QByteArray("{}") << "no response";
        QTest::newRow("not an object") << "options" << QByteArray("[]") << "fails";
        // Absent details are read as an empty list and written as [], not as null.
        QTest::newRow("group without details")
            << "filters" << QByteArray(R"({"Response":{"filter_list":[{"name":"Budget","id":"4"}]}})")
            << R"(0 {"name":"Budget","id":"4","details":[]})";
        QTest::newRow("unchosen values all written")
            << "filters"
            << QByteArray(R"({"Response":{"filter_list":[{"id":"1","details":[{"id":"a","name":"A"},{"id":"b"}]}]}})")
            << R"(0 {"name":null,"id":"1","details":[{"id":"a","name":"A"},{"id":"b","name":null}]})";
        // The keys run in reverse alphabetical order, so a map that sorts its keys would fail this
        // row. The value 05-03-2025 stays plain text, since history values are not read as dates.
        QTest::newRow("history in its order, null kept")
            << "leads"
            << QByteArray(R"({"Response":{"sales_lead":[{"lead_buyer_created_at":"2025-01-10 11:20:00","details":[)"
                          R"({"sales_notify":"05-03-2025","assignto_name":null,"approved_user":"Ravi"}]}]}})")
            << "2025-01-10T11:20:00 sales_notify=05-03-2025,assignto_name=null,approved_user=Ravi";
        // With no date and no history the summary is the word none followed by the separating
        // blank, so the trailing blank in the expected text matters.
        QTest::newRow("no creation date")
            << "leads" << QByteArray(R"({"Response":{"sales_lead":[{"lead_buyer_created_at":null}]}})") << "none ";
        QTest::newRow("creation not a date")
            << "leads" << QByteArray(R"({"Response":{"sales_lead":[{"lead_buyer_created_at":"yesterday"}]}})")
            << "none ";
        QTest::newRow("creation a zero date")
            << "leads" << QByteArray(R"({"Response":{"sales_lead":[{"lead_buyer_created_at":"0000-00-00 00:00:00"}]}})")
            << "none ";
        // History values may be text or null; a number throws and takes the whole reply with it.
        QTest::newRow("history value a number")
            << "leads" << QByteArray(R"({"Response":{"sales_lead":[{"details":[{"sales_notify":5}]}]}})") << "fails";
        QTest::newRow("history entry not an object")
            << "leads" << QByteArray(R"({"Response":{"sales_lead":[{"details":["x"]}]}})") << "fails";
        QTest::newRow("leads not a list") << "leads" << QByteArray(R"({"Response":{"sales_lead":{}}})") << "fails";
    }
    void leadReplies() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, summary);
        QCOMPARE(leadSummary(kind, body), summary);
    }

    void leadWritesItsKeysInOrder() {
        const auto r = getAllSalesLeadFromJson(
            R"({"Response":{"error_code":"0","mask_contact":"2","offset":"20","sales_lead":[{"details":[)"
            R"({"b":"2","a":null}],"lead_buyer_created_at":"2025-01-10 11:20:00","edit_flag":"1"}]}})");
        const QString reply = toJson(*r.Response);
        // offset came before sales_lead in the input and is written after it, and keys that were
        // never sent appear in their fixed places.
        QCOMPARE(keysOf(reply), (QStringList{"error_code", "msg", "client_access", "mask_contact", "sales_lead",
                                             "offset", "generated_lead", "cancel_lead", "converted_lead"}));
        const QString lead = toJson(r.Response->sales_lead.at(0));
        const QStringList keys = keysOf(lead);
        // The total is pinned along with a few positions, so a key added or moved anywhere before
        // position 35 shows up even though the full list of 42 is not spelled out.
        QCOMPARE(keys.size(), 42);
        QCOMPARE(keys.mid(0, 3), (QStringList{"mst_sales_lead_id", "project_id_fk", "towar_id_fk"}));
        QCOMPARE(keys.at(26), QStringLiteral("lead_buyer_created_at"));
        QCOMPARE(keys.at(35), QStringLiteral("details"));
        QCOMPARE(keys.last(), QStringLiteral("source_manager_name"));
        // Inside details the order of the reply is kept, b before a, whereas the keys of the lead
        // itself follow the writer's fixed order.
        QVERIFY(lead.contains(QStringLiteral(R"("details":[{"b":"2","a":null}])")));
        QVERIFY(lead.contains(QStringLiteral(R"("lead_buyer_created_at":"2025-01-10T11:20:00.000")")));
        // reply holds only the inner object, so it is wrapped in a Response key again before it
        // can be read. The leads are then compared as text.
        QCOMPARE(
            toJson(getAllSalesLeadFromJson(reply.toUtf8().prepend(R"({"Response":)").append('}')).Response->sales_lead),
            toJson(r.Response->sales_lead));
    }

    void filterTexts_data() {
        QTest::addColumn<FilterTaps>("taps");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("sent");
        // Applying with nothing ticked still sends every group, each with empty details. A reset,
        // in the last row, sends an empty list, so the two can be told apart.
        QTest::newRow("apply with nothing ticked")
            << FilterTaps{} << false
            << R"([{"name":"Interest","id":"1","details":[]},{"name":"Budget","id":"4","details":[]}])";
        // The second tap in the group replaces the first: after taps on 0 and then 1, only Enquiry
        // is sent. Lucrative is left out entirely, while Budget stays with empty details.
        QTest::newRow("one value in group 0")
            << FilterTaps{{0, 0}, {0, 1}} << false
            << R"([{"name":"Interest","id":"1","details":[{"id":"1","name":"Enquiry"}]},{"name":"Budget","id":"4","details":[]}])";
        QTest::newRow("reset") << FilterTaps{{0, 1}} << true << "[]";
    }
    void filterTexts() {
        // The alias is needed here, because the comma in QList<QPair<int, int>> would split the
        // macro's arguments.
        QFETCH(FilterTaps, taps);
        QFETCH(bool, reset);
        QFETCH(QString, sent);
        // The groups are copied out of the temporary reply, which is gone after this statement.
        // The copy is also what the taps below are allowed to change.
        QList<sales_lead_filter::FilterList> groups =
            salesLeadFilterFromJson(R"({"Response":{"filter_list":[{"name":"Interest","id":"1","details":[)"
                                    R"({"id":"0","name":"Lucrative"},{"id":"1","name":"Enquiry"}]},)"
                                    R"({"name":"Budget","id":"4","details":[]}]}})")
                .Response->filter_list;
        // The taps run in order on the same groups, so each one starts from the state the one
        // before it left.
        for (const auto& [group, value] : taps)
            LeadRules::tapFilterValue(groups, group, value);
        // This is a separate list taken before any reset, so resetting the groups does not empty
        // it and the reset branch clears it as well.
        QList<sales_lead_filter::FilterList> applied = LeadRules::appliedFilters(groups);
        if (reset) {
            LeadRules::resetFilters(groups);
            applied.clear();
            QCOMPARE(groups.at(0).chosenCount, 0);
        }
        QCOMPARE(LeadRules::filterText(applied), sent);
    }

    void smallLeadReplies() {
        const auto other = laedOtherAddFromJson(R"({"Response":{"error_code":"0","msg":"Added","id":42}})");
        // The id arrives as a JSON number and is turned into text only by this rule. toJson writes
        // it as a number again, and the text "42" in its place throws.
        QCOMPARE(LeadRules::customId(*other.Response->id), QStringLiteral("42"));
        QCOMPARE(toJson(*other.Response), QStringLiteral(R"({"error_code":"0","msg":"Added","id":42})"));
        QVERIFY_THROWS_EXCEPTION(ParseError, laedOtherAddFromJson(R"({"Response":{"id":"42"}})"));
        QVERIFY(!laedOtherAddFromJson(R"({"Response":{"error_code":"0"}})").Response->id);
        const auto regions =
            regionListResponseFromJson(R"({"Response":{"region_list":[{"id":"21","name":"Baner Gaon"}]}})");
        // Here the whole reply is written, so the Response key is part of the text, unlike the
        // checks that pass only the inner record.
        QCOMPARE(toJson(regions),
                 QStringLiteral(
                     R"({"Response":{"error_code":null,"msg":null,"region_list":[{"id":"21","name":"Baner Gaon"}]}})"));
        QVERIFY(regionListResponseFromJson(R"({"Response":null})").Response == std::nullopt);
        // A nonzero error_code does not make the reader throw; the message stays available to the
        // caller.
        QCOMPARE(leadPhoneNumberResponseFromJson(R"({"Response":{"error_code":"2","msg":"Known"}})").Response->msg,
                 Text("Known"));
        QCOMPARE(addLeadDetailsResponseFromJson(R"({"Response":{"error_code":"0"}})").Response->error_code, Text("0"));
    }

    void brokerReplies() {
        const auto list = getBrokerListFromJson(
            R"({"Response":{"error_code":"0","broker_list":[{"broker_id":"301","company_name":"Shree Realty"}],)"
            R"("total_bar":null,"offset":"20"}})");
        // A null total_bar reads as absent and is written as null again, so its key stays in the
        // output.
        QVERIFY(!list.Response->total_bar);
        QCOMPARE(keysOf(toJson(*list.Response)),
                 (QStringList{"error_code", "msg", "broker_list", "total_bar", "offset"}));
        QVERIFY(toJson(*list.Response).contains(QStringLiteral(R"("total_bar":null)")));
        QCOMPARE(keysOf(toJson(list.Response->broker_list.at(0))),
                 (QStringList{"broker_id", "broker_total", "company_name", "total_flat", "total_flat_value",
                              "total_paid", "total_balance"}));
        const auto details = getBrokerDetailsFromJson(R"({"Response":{"flat_buyer_request":[{"flat_buyer_id":"9"}]}})");
        QCOMPARE(details.Response->flat_buyer_request.at(0).flat_buyer_id, Text("9"));
        QCOMPARE(keysOf(toJson(*details.Response)), (QStringList{"error_code", "msg", "flat_buyer_request", "offset"}));
        // A null list reads as empty, so callers can loop over it without a check. The offset
        // below must be text, as the number 20 throws.
        const auto cash = caseFlowBuyerListFromJson(R"({"Response":{"project_buyer_details_list":null}})");
        QVERIFY(cash.Response->project_buyer_details_list.isEmpty());
        QVERIFY_THROWS_EXCEPTION(ParseError, caseFlowBuyerListFromJson(R"({"Response":{"offset":20}})"));
    }
};

// This main uses QCoreApplication, so the tests run without a display. The moc file is included
// after it because a class with Q_OBJECT defined in a source file needs its generated code in the
// same unit.
QTEST_GUILESS_MAIN(TestSalesRecords)
#include "tst_sales_records.moc"
