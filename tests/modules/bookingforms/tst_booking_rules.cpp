/*
 * Checks the booking-form rules with plain texts and small in-memory records, without a window or
 * a service. Each data-driven test is a pair of slots: the _data slot fills a table, and Qt Test
 * calls the slot of the same name once per row, where QFETCH reads the columns back by name. The
 * helpers at the top turn compact row texts into charge and flat lists, so one row describes a
 * whole form. The remaining tests build their records by hand and look at the order, identity and
 * JSON text of what comes back. The tests share no state, so each can run alone.
 */
#include <QtTest>

#include "core/number_format.h"
#include "modules/bookingforms/booking_rules.h"
#include "modules/bookingforms/buyer_details_rules.h"

using namespace BookingRules;
using get_broker_details::FlatBuyerRequest;

namespace {
// "calculated,charges_id,value,collected,gst" per charge, ";" between charges; a trailing ",-" leaves it unchosen.
QList<CustomCharge> charges(const QString& rows) {
    // An empty text gives an empty list, because empty parts are skipped; that is how a row says
    // "no charges". QStringList::value returns an empty string past the end, so a row may leave
    // out trailing fields. In "0,1,100,0,,-" the fifth field, the GST, is empty and the sixth is
    // the dash that leaves the charge unchosen.
    QList<CustomCharge> out;
    for (const QString& one : rows.split(u';', Qt::SkipEmptyParts)) {
        const QStringList p = one.split(u',');
        CustomCharge c;
        c.calculated = p.value(0);
        c.charges_id = p.value(1);
        c.value = p.value(2);
        c.collected = p.value(3);
        c.charges_gst = p.value(4);
        // The names count from 1 in row order, which jsonTexts relies on when it expects "Charge
        // 1".
        c.name = QStringLiteral("Charge ") + QString::number(out.size() + 1);
        // Only the text "true" marks a charge as chosen here; the unchosen state is an empty text.
        c.selected = p.value(5) == u"-" ? QStringLiteral("") : QStringLiteral("true");
        out << c;
    }
    return out;
}

// "floor:area" per flat, ";" between flats.
QList<FlatList> flats(const QString& rows) {
    // Nothing is validated here: "x:600" passes the floor on as the text "x", so a row can test
    // how the rules treat an unreadable floor.
    QList<FlatList> out;
    for (const QString& one : rows.split(u';', Qt::SkipEmptyParts)) {
        FlatList f;
        f.floor_number = one.section(u':', 0, 0);
        f.flat_area = one.section(u':', 1, 1);
        // Ids are the position in the row text, counted from 1, so they stay distinct even when
        // two flats have the same floor and area.
        f.flat_id = QString::number(out.size() + 1);
        out << f;
    }
    return out;
}

// Both percentages are passed as texts, the form in which the rules read them. The recalculation
// test uses 6 for stamp duty and 5 for GST.
Percentagate percent(const QString& stamp, const QString& gst) {
    Percentagate p;
    p.stamp_durty = stamp;
    p.gst_per = gst;
    return p;
}

// Makes "no new text" visible in a comparison. An empty optional means the field keeps what it
// shows, which differs from a new text that happens to be empty, so the two must not print alike.
QString shown(const std::optional<QString>& t) {
    return t.value_or(QStringLiteral("(kept)"));
}
} // namespace

// Every private slot is run by Qt Test as a test function, except the _data slots, which only
// supply rows. A new data-driven test needs both slots, and the names must match apart from the
// _data ending.
class TestBookingRules : public QObject {
    Q_OBJECT
private slots:
    // cleanMoney also drops the space after the rupee sign, while withoutSymbolAndCommas leaves it
    // in place; the first two lines pin that difference. cleanArea has to remove the dots of
    // "Sq.ft." together with the unit yet keep the decimal point of 1034.56. areaText writes at
    // least one decimal, so 1250 becomes "1250.0 SqFt". A lone currency sign and a text with a
    // letter in it give no amount.
    void cleaning() {
        QCOMPARE(cleanMoney(QStringLiteral("₹ 5,000.00")), QStringLiteral("5000.00"));
        QCOMPARE(withoutSymbolAndCommas(QStringLiteral("₹ 5,000.00")), QStringLiteral(" 5000.00"));
        QCOMPARE(cleanArea(QStringLiteral("1,034.56 SqFt")), QStringLiteral("1034.56"));
        QCOMPARE(cleanArea(QStringLiteral("600 Sq.ft.")), QStringLiteral("600"));
        QCOMPARE(cleanPercent(QStringLiteral(" 2.5 %")), QStringLiteral("2.5"));
        QCOMPARE(areaText(1250), QStringLiteral("1250.0 SqFt"));
        QCOMPARE(areaText(1250.5), QStringLiteral("1250.5 SqFt"));
        QVERIFY(!money(QStringLiteral("₹ ")));
        QVERIFY(!money(QStringLiteral("12a")));
    }

    // Each row must stream its values in the order of these columns and with their types; Qt Test
    // turns a plain string literal into a QString, while the numbers need a decimal point to match
    // the double columns. The first ten columns are the form's input, the rest the expected
    // result.
    void recalculation_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("agreement");
        QTest::addColumn<QString>("market");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("oneTime");
        QTest::addColumn<QString>("chosenFlats");
        QTest::addColumn<QString>("parking"); // "off", or "on:<places>:<count text>"
        QTest::addColumn<QString>("stamp");   // "off", or "<basis>"
        QTest::addColumn<bool>("withPercentages");
        // expected; "-" for an incomplete run
        QTest::addColumn<QString>("rateOut");
        // For this column and the other optional texts, "(kept)" stands for a result that leaves
        // the field alone.
        QTest::addColumn<QString>("agreementOut");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("gst");
        QTest::addColumn<QString>("stampOut");
        QTest::addColumn<double>("otherCharges");
        // One text per charge, added charges first and one-time charges after them, joined by ";".
        // It is empty when the row has no charges.
        QTest::addColumn<QString>("chargeTotals");

        const QString area = QStringLiteral("1000 SqFt");
        // The rate is the agreement value divided by the area: 5000000 / 1000 = 5000. GST is 5 %
        // of the total, 250000. With stamp duty off its text is "0.0", not "(kept)".
        QTest::newRow("agreement gives the rate") << area << ""
                                                  << "5000000"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "off"
                                                  << "off" << true << "₹ 5,000.00"
                                                  << "₹ 50,00,000.00" << 5000000.0 << 250000.0 << "0.0" << 0.0 << "";
        // Basis 0 with no charges takes 6 % of the agreement value: 5000000 x 0.06 = 300000.
        QTest::newRow("stamp duty on the agreement")
            << area << ""
            << "5000000"
            << ""
            << ""
            << ""
            << ""
            << "off"
            << "0" << true << "₹ 5,000.00"
            << "₹ 50,00,000.00" << 5000000.0 << 250000.0 << "300000.0" << 0.0 << "";
        // 100 x 1000 sq.ft. = 100000, and the charge's own 18 % makes it 118000. With collected at
        // 1 this charge shows up in the other charges but not in the total, which stays at 5000000
        // and carries GST of 250000.
        QTest::newRow("area charge with its own GST")
            << area << ""
            << "5000000"
            << ""
            << "0,1,100,1,18"
            << ""
            << ""
            << "off"
            << "off" << true << "₹ 5,000.00"
            << "₹ 50,00,000.00" << 5000000.0 << 250000.0 << "0.0" << 118000.0 << "118000.0";
        // 50000 x 2 flats = 100000. With collected at 0 the charge joins the total, 5100000, and
        // is taxed there at 5 %, giving 255000. Its own 18 % is not applied, otherwise it would be
        // taxed twice. The rate still comes from the agreement value alone.
        QTest::newRow("per flat, added to the value")
            << area << ""
            << "5000000"
            << ""
            << "1,1,50000,0,18"
            << ""
            << "1:600;2:650"
            << "off"
            << "off" << true << "₹ 5,000.00"
            << "₹ 50,00,000.00" << 5100000.0 << 255000.0 << "0.0" << 100000.0 << "100000.0";
        // A floor rise is value x floor x area, summed over the flats: 10 x 5 x 600 = 30000 plus
        // 10 x 7 x 650 = 45500 gives 75500. The floor number is a factor, so the same flat costs
        // more higher up. GST is 5 % of 5075500, 253775.
        QTest::newRow("floor rise") << area << ""
                                    << "5000000"
                                    << ""
                                    << "1,3,10,0,"
                                    << ""
                                    << "5:600;7:650"
                                    << "off"
                                    << "off" << true << "₹ 5,000.00"
                                    << "₹ 50,00,000.00" << 5075500.0 << 253775.0 << "0.0" << 75500.0 << "75500.0";
        // Two chosen places cost 2 x 300000 = 600000. Although collected is 1, the amount joins
        // the total of 1600000, unlike the area charge with its own GST above.
        QTest::newRow("parking by places")
            << area << ""
            << "1000000"
            << ""
            << "2,4,300000,1,"
            << ""
            << ""
            << "on:2:"
            << "off" << true << "₹ 1,000.00"
            << "₹ 10,00,000.00" << 1600000.0 << 80000.0 << "0.0" << 600000.0 << "600000.0";
        // With no place chosen, the typed count is used instead: 3 x 300000 = 900000, so the total
        // is 1900000.
        QTest::newRow("parking by count")
            << area << ""
            << "1000000"
            << ""
            << "2,4,300000,0,"
            << ""
            << ""
            << "on:0:3"
            << "off" << true << "₹ 1,000.00"
            << "₹ 10,00,000.00" << 1900000.0 << 95000.0 << "0.0" << 900000.0 << "900000.0";
        // Neither a place nor a count is given, yet parking is on, so it is charged as one place:
        // 300000.
        QTest::newRow("parking of one") << area << ""
                                        << "1000000"
                                        << ""
                                        << "2,4,300000,0,"
                                        << ""
                                        << ""
                                        << "on:0:"
                                        << "off" << true << "₹ 1,000.00"
                                        << "₹ 10,00,000.00" << 1300000.0 << 65000.0 << "0.0" << 300000.0 << "300000.0";
        // With parking switched off the charge adds nothing, and its own total text is kept rather
        // than set to zero.
        QTest::newRow("parking off leaves the charge")
            << area << ""
            << "1000000"
            << ""
            << "2,4,300000,0,"
            << ""
            << ""
            << "off"
            << "off" << true << "₹ 1,000.00"
            << "₹ 10,00,000.00" << 1000000.0 << 50000.0 << "0.0" << 0.0 << "(kept)";
        // The trailing dash leaves the charge unselected. It would come to 100 x 1000 = 100000,
        // but it adds nothing to the total or the other charges, and its total text is kept.
        QTest::newRow("unchosen charge") << area << ""
                                         << "1000000"
                                         << ""
                                         << "0,1,100,0,,-"
                                         << ""
                                         << ""
                                         << "off"
                                         << "off" << true << "₹ 1,000.00"
                                         << "₹ 10,00,000.00" << 1000000.0 << 50000.0 << "0.0" << 0.0 << "(kept)";
        // 500 x 2 flats = 1000, plus 18 % makes 1180. The one-time charge counts towards the other
        // charges and leaves the total at 1000000.
        QTest::newRow("one-time per flat") << area << ""
                                           << "1000000"
                                           << ""
                                           << ""
                                           << "1,5,500,1,18"
                                           << "1:600;2:650"
                                           << "off"
                                           << "off" << true << "₹ 1,000.00"
                                           << "₹ 10,00,000.00" << 1000000.0 << 50000.0 << "0.0" << 1180.0 << "1180.0";
        // Without a rate or an agreement value the run still completes: the one flat's charge
        // makes the total 50000 and GST 2500. Rate, agreement and stamp duty are kept, so stamp
        // duty is not worked out from charges alone even though basis 0 is on.
        QTest::newRow("no prices") << area << ""
                                   << ""
                                   << ""
                                   << "1,1,50000,0,"
                                   << ""
                                   << "1:600"
                                   << "off"
                                   << "0" << true << "(kept)"
                                   << "(kept)" << 50000.0 << 2500.0 << "(kept)" << 50000.0 << "50000.0";
        // The other direction: 5000 x 1000 = 5000000 fills the agreement value, while the typed
        // rate is kept. The value found this way then feeds the total, GST and stamp duty of the
        // same run.
        QTest::newRow("rate gives the agreement")
            << area << "5000"
            << ""
            << ""
            << ""
            << ""
            << ""
            << "off"
            << "0" << true << "(kept)"
            << "₹ 50,00,000.00" << 5000000.0 << 250000.0 << "300000.0" << 0.0 << "";
        // Basis 1 takes the market value in place of the agreement value: 6 % of 6000000 = 360000.
        // The total and its GST do not depend on the market value.
        QTest::newRow("market value basis") << area << ""
                                            << "5000000"
                                            << "₹ 60,00,000.00"
                                            << ""
                                            << ""
                                            << ""
                                            << "off"
                                            << "1" << true << "₹ 5,000.00"
                                            << "₹ 50,00,000.00" << 5000000.0 << 250000.0 << "360000.0" << 0.0 << "";
        // Basis 0 includes the charges that join the total: 6 % of 1050000 is 63000, where the
        // agreement value alone would give 60000.
        QTest::newRow("basis with the charges")
            << area << ""
            << "1000000"
            << ""
            << "1,1,50000,0,"
            << ""
            << "1:600"
            << "off"
            << "0" << true << "₹ 1,000.00"
            << "₹ 10,00,000.00" << 1050000.0 << 52500.0 << "63000.0" << 50000.0 << "50000.0";
        // A basis other than 0 and 1 computes no stamp duty and does not fail the run; the amount
        // already there is kept.
        QTest::newRow("another basis keeps the amount")
            << area << ""
            << "1000000"
            << ""
            << ""
            << ""
            << ""
            << "off"
            << "2" << true << "₹ 1,000.00"
            << "₹ 10,00,000.00" << 1000000.0 << 50000.0 << "(kept)" << 0.0 << "";
        // Nothing it needs may be missing: the last figures stay.
        for (const char* name : {"area 0", "no area", "unreadable area"}) {
            // The row names pick the area text. A zero area must count as missing, just like an
            // empty or unreadable one, because the rate is a division by the area and 5000000 / 0
            // would give infinity.
            const QString a = QString::fromLatin1(name) == u"area 0"    ? QStringLiteral("0.0 SqFt")
                              : QString::fromLatin1(name) == u"no area" ? QString()
                                                                        : QStringLiteral("abc");
            QTest::newRow(name) << a << ""
                                << "5000000"
                                << ""
                                << ""
                                << ""
                                << ""
                                << "off"
                                << "off" << true << "-"
                                << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
        }
        // Removing the comma leaves "50x0", which is not a number. A typed rate that cannot be
        // read stops the run, whereas an empty one, as in the first row, is worked out from the
        // agreement value.
        QTest::newRow("unreadable rate") << area << "5,0x0"
                                         << ""
                                         << ""
                                         << ""
                                         << ""
                                         << ""
                                         << "off"
                                         << "off" << true << "-"
                                         << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
        // Unreadable differs from empty here too: an empty agreement value completes in the "no
        // prices" row, while "abc" gives no result.
        QTest::newRow("unreadable agreement") << area << ""
                                              << "abc"
                                              << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "off"
                                              << "off" << true << "-"
                                              << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
        // Without the percentages no GST can be computed, so there is no partial result with just
        // the rate and the total.
        QTest::newRow("no percentages") << area << ""
                                        << "5000000"
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "off"
                                        << "off" << false << "-"
                                        << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
        // One chosen charge that cannot be read stops the whole run, since leaving it out would
        // give a total that looks complete but is too low.
        QTest::newRow("unreadable charge value") << area << ""
                                                 << "5000000"
                                                 << ""
                                                 << "0,1,x,0,"
                                                 << ""
                                                 << ""
                                                 << "off"
                                                 << "off" << true << "-"
                                                 << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
        // No price is entered, so the charge per sq.ft. is what needs the area. Compare "no
        // prices", where a charge per flat completes.
        QTest::newRow("area charge without an area") << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "0,1,100,0,"
                                                     << ""
                                                     << ""
                                                     << "off"
                                                     << "off" << true << "-"
                                                     << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
        // Stamp duty on basis 1 has nothing to work from, and the run gives no result. This is
        // stricter than an unknown basis, which keeps the amount and lets the other figures
        // through.
        QTest::newRow("market basis without a market value") << area << ""
                                                             << "5000000"
                                                             << ""
                                                             << ""
                                                             << ""
                                                             << ""
                                                             << "off"
                                                             << "1" << true << "-"
                                                             << "-" << 0.0 << 0.0 << "-" << 0.0 << "";
    }
    // Builds the input from one row, runs the calculation once and compares every output.
    // Incomplete rows only have to return no result; their other expected columns are fillers.
    void recalculation() {
        QFETCH(QString, area);
        QFETCH(QString, rate);
        QFETCH(QString, agreement);
        QFETCH(QString, market);
        QFETCH(QString, added);
        QFETCH(QString, oneTime);
        QFETCH(QString, chosenFlats);
        QFETCH(QString, parking);
        QFETCH(QString, stamp);
        QFETCH(bool, withPercentages);
        QFETCH(QString, rateOut);
        QFETCH(QString, agreementOut);
        QFETCH(double, total);
        QFETCH(double, gst);
        QFETCH(QString, stampOut);
        QFETCH(double, otherCharges);
        QFETCH(QString, chargeTotals);

        PriceInput in;
        in.areaText = area;
        in.rateText = rate;
        in.agreementText = agreement;
        in.marketText = market;
        in.addedToFlatValue = charges(added);
        in.oneTime = charges(oneTime);
        in.chosenFlats = flats(chosenFlats);
        // The parking text is cut at its colons: "on:0:3" means on, no chosen places and the typed
        // count "3". For "off" the later sections are empty, which gives 0 places and an empty
        // count.
        in.parkingIncluded = parking.startsWith(u"on");
        in.chosenPlaces = parking.section(u':', 1, 1).toInt();
        in.parkingCountText = parking.section(u':', 2, 2);
        // The percentages stay unset unless the row asks for them; that is the only difference
        // between "no percentages" and the first row.
        if (withPercentages)
            in.percentagate = percent(QStringLiteral("6"), QStringLiteral("5"));
        in.stampDutyIncluded = stamp != u"off";
        // The text "off" converts to 0, which is also a valid basis, so the included flag on the
        // line above has to tell the two apart.
        in.stampDutyBasis = stamp.toLongLong();
        const std::optional<PriceResult> r = customChargesCalculation(in);
        // This has to come before anything reads r: an incomplete run returns an empty optional,
        // which must not be dereferenced.
        if (rateOut == u"-") {
            QVERIFY(!r);
            return;
        }
        QVERIFY(r);
        QCOMPARE(shown(r->rateText), rateOut);
        QCOMPARE(shown(r->agreementText), agreementOut);
        // Amounts are compared in hundredths, so that tiny binary rounding differences in the
        // doubles do not fail a figure that is right to the paisa.
        QCOMPARE(toHundredths(r->totalValue), toHundredths(total));
        QCOMPARE(toHundredths(r->gstOnTotal), toHundredths(gst));
        QCOMPARE(shown(r->stampDutyText), stampOut);
        // A stamp duty text comes with its number, and the two must agree. When the text is kept
        // there may be no number to read, hence the condition.
        if (r->stampDutyText)
            QCOMPARE(shortestNumberText(*r->stampDutyAmount), *r->stampDutyText);
        QCOMPARE(toHundredths(r->selectedTotalOtherCharges), toHundredths(otherCharges));
        QCOMPARE(r->totalOtherChargesText, currencyFormat(otherCharges));
        // The joined text checks the number of totals and their order together with the values,
        // because each charge gives one entry even when its own total is kept.
        QStringList totals;
        for (const auto& t : r->addedTotals + r->oneTimeTotals)
            totals << shown(t);
        QCOMPARE(totals.join(u';'), chargeTotals);
        // A division by zero or an undefined result would reach the form as "inf" or "nan", so the
        // texts are searched for both.
        for (const QString& t : {shown(r->rateText), shown(r->agreementText), r->totalOtherChargesText})
            QVERIFY(!t.contains(u"nan") && !t.contains(u"inf"));
    }

    // What the charges dialog shows for a row is what the recalculation charges for it.
    void chargeAmounts_data() {
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("chosenFlats");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one-time per flat") << "1,5,500,1,18"
                                           << "1000"
                                           << "1:600;2:650"
                                           << ""
                                           << "₹ 1,180.00";
        // 500 x 1250 = 625000, plus 18 % = 737500. The area comes from the area text, not from the
        // chosen flat's 600.
        QTest::newRow("one-time per sq.ft.") << "0,6,500,1,18"
                                             << "1250.0 SqFt"
                                             << "1:600"
                                             << ""
                                             << "₹ 7,37,500.00";
        // 50 x (2 x 600 + 3 x 650) = 50 x 3150 = 157500. No area text is needed, because each flat
        // brings its own area.
        QTest::newRow("floor rise") << "1,3,50,0,"
                                    << ""
                                    << "2:600;3:650"
                                    << ""
                                    << "₹ 1,57,500.00";
        QTest::newRow("parking by count") << "2,4,300000,0,"
                                          << ""
                                          << ""
                                          << "2"
                                          << "₹ 6,00,000.00";
        QTest::newRow("parking without count") << "2,4,300000,0,"
                                               << ""
                                               << ""
                                               << ""
                                               << "₹ 3,00,000.00";
        // With collected at 0 the dialog shows 100 x 1000 = 100000 without the charge's 18 %,
        // since GST is then taken on the total, as in "per flat, added to the value".
        QTest::newRow("area, GST counted in the total") << "0,1,100,0,18"
                                                        << "1000"
                                                        << ""
                                                        << ""
                                                        << "₹ 1,00,000.00";
        // A calculated value of 7 matches no way of charging, so there is no amount and the row
        // shows an empty text instead of a zero.
        QTest::newRow("no kind") << "7,1,100,0,"
                                 << "1000"
                                 << ""
                                 << ""
                                 << "";
        // One flat without a readable floor leaves the whole floor rise without an amount.
        QTest::newRow("missing floor") << "1,3,50,0,"
                                       << ""
                                       << "x:600"
                                       << ""
                                       << "";
    }
    // Calls chargeAmount for a single charge, outside the full recalculation, so both ways to the
    // same figure stay in step.
    void chargeAmounts() {
        QFETCH(QString, charge);
        QFETCH(QString, area);
        QFETCH(QString, chosenFlats);
        QFETCH(QString, count);
        QFETCH(QString, shown);
        // The local text named area hides the function of that name, so the call has to be
        // qualified. No places are passed to parkingCount, so the typed count decides, and an
        // empty count gives one.
        ChargeContext context{BookingRules::area(area), flats(chosenFlats), parkingCount(0, count)};
        const std::optional<double> amount = chargeAmount(charges(charge).first(), context);
        QCOMPARE(amount ? currencyFormat(*amount) : QString(), shown);
    }

    // The rows show the order of the checks: flats, rate, agreement value, then mobile number.
    // Several fields can be wrong at once, as in "nothing", and only the first problem is
    // reported.
    void checks_data() {
        QTest::addColumn<bool>("flats");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("agreement");
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("broker");
        QTest::addColumn<bool>("parking");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<QString>("proceed");
        QTest::addColumn<QString>("reserve");
        const QString ok = QStringLiteral("9876543210");
        QTest::newRow("nothing") << false << ""
                                 << ""
                                 << "" << false << false << ""
                                 << ""
                                 << "Please select flat no from a flat list."
                                 << "Please select flat no from a flat list.";
        QTest::newRow("no rate") << true << ""
                                 << "" << ok << false << false << ""
                                 << ""
                                 << "Please enter Rate per SqFt."
                                 << "Please enter Rate per SqFt.";
        // The one row where the two actions word the same problem differently.
        QTest::newRow("no agreement") << true << "5000"
                                      << "" << ok << false << false << ""
                                      << ""
                                      << "Please enter flat agreement value."
                                      << "Please enter flat value.";
        QTest::newRow("no mobile") << true << "5000"
                                   << "1"
                                   << "" << false << false << ""
                                   << ""
                                   << "Please enter mobile number."
                                   << "Please enter mobile number.";
        // Nine digits, twelve digits, and ten characters that are not all digits: the last shows
        // that checking the length alone is not enough.
        for (const char* mobile : {"987654321", "987654321012", "******1234"})
            QTest::newRow(qPrintable(QStringLiteral("mobile %1").arg(QLatin1String(mobile))))
                << true << "5000"
                << "1" << mobile << false << false << ""
                << ""
                << "Mobile number should be 10 digit."
                << "Mobile number should be 10 digit.";
        QTest::newRow("parking without count") << true << "5000"
                                               << "1" << ok << false << true << ""
                                               << ""
                                               << "Please enter no. of parking required."
                                               << "Please enter no. of parking required.";
        // Parking also lacks its count here, yet the broker message comes back, so the percentage
        // is checked before the count.
        QTest::newRow("broker without percentage") << true << "5000"
                                                   << "1" << ok << true << true << ""
                                                   << ""
                                                   << "Please enter broker percentage"
                                                   << "Please enter broker percentage";
        // With a broker on and the percentage given, an empty parking count is not reported; the
        // count is asked for in the row where the broker is off. Empty expected texts mean the
        // form passes.
        QTest::newRow("broker with percentage, no count") << true << "5000"
                                                          << "1" << ok << true << true << ""
                                                          << "2"
                                                          << ""
                                                          << "";
        QTest::newRow("parking off") << true << "5000"
                                     << "1" << ok << false << false << ""
                                     << ""
                                     << ""
                                     << "";
    }
    void checks() {
        // This local bool hides the helper function flats for the rest of the slot; the helper is
        // not needed here.
        QFETCH(bool, flats);
        QFETCH(QString, rate);
        QFETCH(QString, agreement);
        QFETCH(QString, mobile);
        QFETCH(bool, broker);
        QFETCH(bool, parking);
        QFETCH(QString, count);
        QFETCH(QString, percentage);
        QFETCH(QString, proceed);
        QFETCH(QString, reserve);
        // The values are matched to the fields by position. Several neighbours share a type, so a
        // change in their order would still compile and quietly test the wrong field.
        const FormCheck form{flats, rate, agreement, mobile, broker, parking, count, percentage};
        QCOMPARE(firstProblem(form, Action::Proceed), proceed);
        QCOMPARE(firstProblem(form, Action::Reserve), reserve);
    }

    void prefill_data() {
        QTest::addColumn<QByteArray>("booking");
        QTest::addColumn<QString>("finishing");
        QTest::addColumn<QString>("agreement");
        QTest::addColumn<QString>("parking");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("types");
        // A stored finishing type of 0 comes back as id 2 with the name "Finished". The agreement
        // value is rewritten in full currency form, while the stamp duty and total stay plain
        // numbers.
        QTest::newRow("finished 0") << QByteArray(R"("finshing_type":"0","flat_value":"₹ 82,76,480","no_of_parking":)"
                                                  R"("2","flat_stamp_duty_value":"496588.8","flat_total_without_gst":)"
                                                  R"("8276480","flag_investor":"0","flat_funding_type":"0")")
                                    << "Finished 2"
                                    << "₹ 82,76,480.00"
                                    << "2"
                                    << "496588.8"
                                    << "8276480.0"
                                    << "End Buyer Self Funding";
        // Zeros do not count as amounts: a parking count or stamp duty of "0" leaves that part
        // off, and a total of "0" is kept back.
        QTest::newRow("raw 1") << QByteArray(R"("finshing_type":"1","no_of_parking":"0","flat_stamp_duty_value":"0",)"
                                             R"("flat_total_without_gst":"0","flag_investor":"1",)"
                                             R"("flat_funding_type":"1")")
                               << "Raw 1"
                               << ""
                               << "(off)"
                               << "(off)"
                               << "(kept)"
                               << "Investor Bank Funding";
        // Only the finishing type is sent, so this row shows the defaults: without the two flags
        // the buyer is an investor with bank funding.
        QTest::newRow("finished 3") << QByteArray(R"("finshing_type":"3")") << "Finished 3"
                                    << ""
                                    << "(off)"
                                    << "(off)"
                                    << "(kept)"
                                    << "Investor Bank Funding";
        // Text that is not a number is treated like a missing value: no agreement text, parking
        // and stamp duty off, the total kept back. The unreadable GST becomes 0, and the
        // unreadable basis must not turn into anything but none or 0; the checks at the end of
        // prefill cover both.
        QTest::newRow("unreadable amounts")
            << QByteArray(R"("finshing_type":"0","flat_value":"₹ lots","flat_stamp_duty_value":"n/a",)"
                          R"("flat_total_without_gst":"","flat_gst_value":"x","flag_stump_cal":"y")")
            << "Finished 2"
            << ""
            << "(off)"
            << "(off)"
            << "(kept)"
            << "Investor Bank Funding";
    }
    void prefill() {
        QFETCH(QByteArray, booking);
        QFETCH(QString, finishing);
        QFETCH(QString, agreement);
        QFETCH(QString, parking);
        QFETCH(QString, stamp);
        QFETCH(QString, total);
        QFETCH(QString, types);
        // The row's members are placed inside one JSON object before a part shared by all rows.
        // The shared part begins with a comma, so a row needs at least one member and must not end
        // with a comma. custom_charges is a list of lists, and the names are collected across both
        // inner lists.
        const FlatBuyerRequest b = parseBody<FlatBuyerRequest>(
            "{" + booking +
            R"(,"flat_area":"1,034.56 SqFt","flat_rate_cal":"₹ 8,000","broker_name":"","custom_charges":)"
            R"([[{"charges_id":"1","name":"Development Charges"}],[{"charges_id":"5","name":"Legal"}]],)"
            R"("parking_list":[{"parking_serial_no":"P-14","mst_parking_id":"314"},)"
            R"({"parking_serial_no":"P-15","mst_parking_id":"315"}]})");
        const ReservePrefill p = reservePrefill(b);
        QCOMPARE(p.finishingTypeName + u' ' + p.finishingTypeId, finishing);
        QCOMPARE(p.agreementText, agreement);
        QCOMPARE(p.parkingCount.value_or(QStringLiteral("(off)")), parking);
        // The number decides whether stamp duty is on; the text is looked at only when there is
        // one.
        QCOMPARE(p.stampDutyAmount ? p.stampDutyText : QStringLiteral("(off)"), stamp);
        QCOMPARE(p.totalValue ? shortestNumberText(*p.totalValue) : QStringLiteral("(kept)"), total);
        QCOMPARE(p.buyerType + u' ' + p.fundingType, types);
        QCOMPARE(p.flatAreaTotal, 1034.56);
        QCOMPARE(p.flatAreaText, QStringLiteral("1,034.56 SqFt"));
        QCOMPARE(p.rateText, QStringLiteral("8000"));
        QCOMPARE(p.chargeNames, QStringLiteral("Development Charges, Legal"));
        QCOMPARE(p.parkingSerialNos, QStringLiteral("P-14, P-15"));
        QCOMPARE(p.places.size(), 2);
        // An empty broker name gives no broker id at all.
        QVERIFY(!p.brokerId);
        QCOMPARE(p.gstOnTotal, 0.0);
        QVERIFY(!p.stampDutyBasis || *p.stampDutyBasis == 0);
    }

    // Chosen flats follow the order of the ids, not of the list, and the unknown id 999 is skipped
    // without an error. The pointers are compared because the result must hold the same shared
    // records, not copies.
    void chosenRecords() {
        QList<SharedFlat> list;
        for (const auto& [id, area] : {std::pair{"101", "600"}, std::pair{"102", "650"}, std::pair{"103", "x"}}) {
            auto f = SharedFlat::create();
            f->flat_id = QString::fromLatin1(id);
            f->flat_area = QString::fromLatin1(area);
            list << f;
        }
        const QList<SharedFlat> chosen = chosenFlats({"102", "999", "101"}, list);
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.first().get(), list.at(1).get());
        // 650 + 600 = 1250: the unknown id and the flat whose area is "x" add nothing, and neither
        // spoils the sum. The recalculation, in contrast, gives no result for an unreadable area.
        QCOMPARE(chosenArea({"102", "999", "101", "103"}, list), 1250.0);
        QList<SharedCharge> added, oneTime;
        for (int i = 0; i < 3; ++i) {
            auto c = SharedCharge::create();
            c->name = QStringLiteral("A%1").arg(i);
            added << c;
        }
        auto o = SharedCharge::create();
        o->name = QStringLiteral("One");
        o->selected = QStringLiteral("true");
        oneTime << o;
        added.at(2)->selected = QStringLiteral("true");
        // Names come from the selected charges alone, added ones before one-time ones. A0 and A1
        // never had their selected text set, which counts as not chosen.
        QCOMPARE(chargeNames(added, oneTime), QStringLiteral("A2, One"));
        QCOMPARE(chosenCharges(added, oneTime).first().get(), added.at(2).get());
    }

    // The lists the service receives keep their writers' key order and nulls.
    void jsonTexts() {
        // The expected texts are compared as whole strings, so a reordered key or a null turned
        // into an empty text fails. The GST field is set to an empty text and is written as "",
        // while unit was never set and is written as null.
        auto charge = SharedCharge::create(charges(QStringLiteral("1,3,10,0,")).first());
        charge->id = QStringLiteral("41");
        charge->total_value = QStringLiteral("75500.0");
        QCOMPARE(toJsonText(QList<SharedCharge>{charge}),
                 QStringLiteral(R"([{"id":"41","charges_id":"3","name":"Charge 1","value":"10","calculated":"1",)"
                                R"("collected":"0","charges_gst":"","selected":"true","total_value":"75500.0",)"
                                R"("unit":null}])"));
        auto flat = SharedFlat::create();
        flat->flat_name = QStringLiteral("A-101");
        flat->flat_id = QStringLiteral("101");
        QCOMPARE(toJsonText(QList<SharedFlat>{flat}),
                 QStringLiteral(R"([{"flat_name":"A-101","flat_id":"101","inventry_flat_name":null,"flat_area":null,)"
                                R"("masonry_id_fk":null,"masnory_name":null,"floor_number":null,"buyer_name":null,)"
                                R"("mobile_number":null,"emailid":null,"address":null,"pan":null,"aadhar":null}])"));
        // A new place writes selected as an empty text, not as null, unlike the unset fields of a
        // flat.
        auto place = SharedPlace::create();
        place->parking_serial_no = QStringLiteral("P-11");
        place->mst_parking_id = QStringLiteral("311");
        QCOMPARE(toJsonText(QList<SharedPlace>{place}),
                 QStringLiteral(R"([{"parking_serial_no":"P-11","mst_parking_id":"311","selected":""}])"));
        QCOMPARE(toJsonText(QList<SharedPlace>{}), QStringLiteral("[]"));
    }

    // ---- the buyer details

    void buyerEntries_data() {
        // An end buyer gets one entry covering all flats, with the joined flat names and the
        // number from the form. An investor gets one entry per flat, with the flat's own name and
        // number, or an empty number where the flat has none.
        QTest::addColumn<QString>("investor");
        QTest::addColumn<QStringList>("flatNos");
        QTest::addColumn<QStringList>("mobiles");
        QTest::newRow("end buyer of three flats")
            << "0" << QStringList{"A101, A102, A301"} << QStringList{"9822000001"};
        QTest::newRow("investor of three flats")
            << "1" << QStringList{"A-101", "A-102", "A-301"} << QStringList{"", "", "9822030101"};
    }
    void buyerEntries() {
        QFETCH(QString, investor);
        QFETCH(QStringList, flatNos);
        QFETCH(QStringList, mobiles);
        BookingHandOver h;
        h.flag_investor = investor;
        h.buyer_name = QStringLiteral("Asha");
        h.buyer_number = QStringLiteral("9822000001");
        h.inventry_flat_name = QStringLiteral("A101, A102, A301");
        for (const char* name : {"A-101", "A-102", "A-301"}) {
            auto f = SharedFlat::create();
            f->flat_name = QString::fromLatin1(name);
            // Dropping the first two characters turns "A-301" into the id "301", which the next
            // condition uses to give just one flat a mobile number and a PAN.
            f->flat_id = QString::fromLatin1(name).mid(2);
            f->buyer_name = QStringLiteral("Not copied");
            if (f->flat_id == u"301") {
                f->mobile_number = QStringLiteral("9822030101");
                f->pan = QStringLiteral("ABCPR1234K");
            }
            h.flatList << f;
        }
        const QList<flat_buyers_list::BuyerListDetail> entries = BuyerDetailsRules::buyerEntries(h);
        QStringList nos, phones, indexes;
        for (const auto& e : entries) {
            nos << e.flatNo.value_or(QString());
            phones << e.mobile_number.value_or(QString());
            indexes << e.index.value_or(QString());
            // The PAN has to start empty in each entry, even for flat 301, which has one.
            // Text(QString()) is a text that is present but empty, so a missing value would fail
            // this check.
            QCOMPARE(e.pan, Text(QString()));
            QCOMPARE(e.panfileName, Text(QString()));
            // The flats carry a buyer name on purpose, so that copying it by mistake would show.
            if (investor == u"1")
                QCOMPARE(e.buyer_name, Text(QString()));
        }
        QCOMPARE(nos, flatNos);
        QCOMPARE(phones, mobiles);
        // The index is a text counted from 0. With one entry, first and last are both "0".
        QCOMPARE(indexes.first(), QStringLiteral("0"));
        QCOMPARE(indexes.last(), QString::number(entries.size() - 1));
        if (investor == u"1")
            QCOMPARE(entries.first().aadhar, Text()); // absent on the flat, absent here
    }

    // The first buyer entry supplies the PAN and, for an end buyer, replaces the name and number
    // typed on the form. An Aadhaar missing from the entry becomes an empty text, while the
    // address stays absent.
    void paymentTermsHandOver() {
        BookingHandOver h;
        h.flag_investor = QStringLiteral("0");
        h.rate_put = 1.0;
        h.buyer_name = QStringLiteral("As typed on the form");
        BuyerDocuments d;
        flat_buyers_list::BuyerListDetail entry;
        entry.buyer_name = QStringLiteral("Asha Verma");
        entry.emailid = QStringLiteral("asha@example.com");
        entry.mobile_number = QStringLiteral("9822000002");
        entry.pan = QStringLiteral("ABCPV1234K");
        *d.arrBuyerDetails << entry;
        const PaymentTermsHandOver p = BuyerDetailsRules::paymentTermsHandOver(h, d);
        QCOMPARE(p.rate_text, QStringLiteral("1.0"));
        QCOMPARE(p.pan_no, QStringLiteral("ABCPV1234K"));
        QCOMPARE(p.aadhar_no, QString());
        QVERIFY(!p.strAddress);
        QCOMPARE(p.booking.buyer_name, QStringLiteral("Asha Verma"));
        QCOMPARE(p.booking.buyer_number, QStringLiteral("9822000002"));
        // The hand-over shares the list of buyers with the documents, so the pointers must be
        // equal; a change made through one is seen through the other.
        QCOMPARE(p.documents.arrBuyerDetails.get(), d.arrBuyerDetails.get());
        // An investor's buyers travel with their flats; the form's buyer stays.
        h.flag_investor = QStringLiteral("1");
        QCOMPARE(BuyerDetailsRules::paymentTermsHandOver(h, d).booking.buyer_name,
                 QStringLiteral("As typed on the form"));
    }

    // uploads and files run in parallel, one entry each per pick, and have to be changed together.
    // Picking again for index 0 removes the old entry and adds the new one at the end, so index 1
    // moves to the front. The position in the list is therefore not the buyer's index.
    void picks() {
        using flat_buyer_upload_files::PickedFile;
        QList<flat_buyer_upload_files::BuyerUploadFiles> uploads;
        QList<PickedFile> files;
        BuyerDetailsRules::keepPick(uploads, files, 0, {"/a/pan1.jpg", "pan1.jpg", 10});
        BuyerDetailsRules::keepPick(uploads, files, 1, {"/a/other.pdf", "other.pdf", 20});
        BuyerDetailsRules::keepPick(uploads, files, 0, {"/a/pan2.PNG", "pan2.PNG", 30});
        QCOMPARE(uploads.size(), 2);
        QCOMPARE(files.size(), 2);
        QCOMPARE(uploads.at(0).name, QStringLiteral("other.pdf"));
        QCOMPARE(uploads.at(1).name, QStringLiteral("pan2.PNG"));
        QCOMPARE(files.at(1).path, QStringLiteral("/a/pan2.PNG"));
        QCOMPARE(toJson(uploads.at(1)),
                 QStringLiteral(R"({"name":"pan2.PNG","index":0,"imageData":{"path":"/a/pan2.PNG","name":"pan2.PNG",)"
                                R"("size":30}})"));
        // The ending is compared without regard to case. The name "pdf" has no ending, and in
        // "a.pdf.exe" the last ending counts, so both are refused.
        for (const char* ok : {"a.jpg", "a.JPEG", "b.Png", "c.PDF"})
            QVERIFY(BuyerDetailsRules::isIdentityFile(QString::fromLatin1(ok)));
        for (const char* no : {"a.gif", "pdf", "a.pdf.exe"})
            QVERIFY(!BuyerDetailsRules::isIdentityFile(QString::fromLatin1(no)));
    }
};

// Creates a main without an application object, so a test that needs an event loop or a window
// would need another macro. The class is declared in a .cpp file, which is why its moc output has
// to be included below it; without that the meta-object code for Q_OBJECT is missing and linking
// fails.
QTEST_APPLESS_MAIN(TestBookingRules)
#include "tst_booking_rules.moc"
