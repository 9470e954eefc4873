/*
 * Checks the arithmetic, input filtering and JSON of work orders, both those split by percentage
 * and those priced by quantity, along with the parsers of the replies they start from. The helpers
 * build link types and headings, which the slots pass through the rules: choices become headings,
 * percentages become amounts, amounts are totalled and compared with the order value, and the
 * accepted rows are written as JSON text. Amounts travel as texts with two decimals while totals
 * are doubles, so many rows sit on the edge where rounding or binary storage changes the outcome.
 */
#include <QLocale>
#include <QtTest>
#include <limits>

#include "core/number_format.h"
#include "core/range.h"
#include "modules/workorders/records/get_default_workorder_create.h"
#include "modules/workorders/records/get_default_workorder_quantity_create.h"
#include "modules/workorders/records/workorderpreview.h"
#include "modules/workorders/records/wsslabmasonrystructure.h"
#include "modules/workorders/workorder_rules.h"

using wsslabmasonrystructure::ListElement;

namespace {
// Makes ids and names that run in step, 1001 with S1, 1002 with S2 and so on, so an expected
// heading can be read off the index. The type starts switched off.
ListElement slabType(int slabs) {
    ListElement t;
    t.name = QStringLiteral("Slab");
    t.selected = QStringLiteral("0");
    for (int i = 0; i < slabs; ++i)
        t.slablist << wsslabmasonrystructure::Slablist{QString::number(1001 + i), QStringLiteral("S%1").arg(i + 1)};
    return t;
}

// Two floors with an uneven number of blocks, two and one. This lets the heading tests see whether
// blocks are taken from the first floor or from the floor at the same position as the slab.
ListElement masonryType() {
    ListElement t;
    t.name = QStringLiteral("Masonry");
    t.selected = QStringLiteral("0");
    wsslabmasonrystructure::Masonrylist m1{QStringLiteral("7001"), QStringLiteral("Ground Floor"), {}};
    m1.block << wsslabmasonrystructure::Block{QStringLiteral("71"), QStringLiteral("Block A")}
             << wsslabmasonrystructure::Block{QStringLiteral("72"), QStringLiteral("Block B")};
    wsslabmasonrystructure::Masonrylist m2{QStringLiteral("7002"), QStringLiteral("1st Floor"), {}};
    m2.block << wsslabmasonrystructure::Block{QStringLiteral("73"), QStringLiteral("Block C")};
    t.masonrylist << m1 << m2;
    return t;
}

// Flattens each sub-item to name/slab id/block id, so a whole heading compares as a list of texts.
// An id that does not apply shows as 0, as in S1/1001/0.
QStringList names(const WoHeading& h) {
    QStringList out;
    for (const WoSubItem& s : h.inner_wo_data)
        out << s.wo_name + u'/' + s.slab_id + u'/' + s.block_id;
    return out;
}

// Builds a heading with one sub-item per percentage, for an order worth one times two. The list is
// cleared first so that it holds exactly these sub-items, whatever a new WoHeading starts with.
WoHeading heading(const QStringList& percentages, double one, double two) {
    WoHeading h;
    h.inner_wo_data.clear();
    for (const QString& p : percentages) {
        WoSubItem s;
        s.wo_percentage = p;
        // An untouched row keeps its amount blank. Calling subItemAmount with an empty percentage
        // would give "0.00" instead, and the JSON expected in onlyFilledHeadingsAreSent would no
        // longer match.
        if (!p.isEmpty())
            s.wo_amount = subItemAmount(one, two, p);
        h.inner_wo_data << s;
    }
    return h;
}
} // namespace

class TestWorkOrderRules : public QObject {
    Q_OBJECT
private slots:
    // Both ends are excluded: 99.98 and 101.0 themselves fail while 99.99 passes. percentageRule
    // relies on the same edges.
    void isBetweenIsStrict_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("expected");
        QTest::newRow("inside") << 100.0 << true;
        QTest::newRow("just above the floor") << 99.99 << true;
        QTest::newRow("the floor") << 99.98 << false;
        QTest::newRow("the ceiling") << 101.0 << false;
        QTest::newRow("below") << 50.0 << false;
        // Comparisons with NaN are false, so a test written as "above the floor and below the
        // ceiling" rejects it. Turning it round into "not below and not above" would let it in.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << false;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
    }
    void isBetweenIsStrict() {
        QFETCH(double, value);
        QFETCH(bool, expected);
        QCOMPARE(isBetween(value, 99.98, 101.0), expected);
    }

    void exactDecimals_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 0.125 is stored exactly in binary, so this is a true tie. It must go up to 0.13;
        // rounding ties to the even digit would give 0.12.
        QTest::newRow("0.25 x 0.5, an exact half") << 0.25 * 0.5 << "0.13";
        QTest::newRow("3 x 33.33") << 3 * 33.33 << "99.99";
        // The nearest double to 1.005 lies slightly under it, so rounding the stored value gives
        // 1.00. Rounding the decimal text would give 1.01 and break this row.
        QTest::newRow("1.005 is stored below the half") << 1.005 * 1 << "1.00";
        QTest::newRow("120 x 45.5") << 120 * 45.5 << "5460.00";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("small") << 0.004 << "0.00";
        // A value that is not a number is shown as zero, so the text "nan" never reaches an amount
        // field.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "0.00";
    }
    void exactDecimals() {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(fixedDecimalsExact(value, 2), expected);
    }

    // The filter keeps the leading part that still reads as an amount and drops the rest. "12a3"
    // becomes "12" and not "123", so nothing after a bad character is picked up again.
    void numberFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("third decimal") << "12.345"
                                       << "12.34";
        QTest::newRow("letter inside") << "12a3"
                                       << "12";
        // A digit has to come before the point, so nothing of this input survives.
        QTest::newRow("leading point") << ".5"
                                       << "";
        // The bare point has to stay, or nobody could type the decimals that follow it. rowTotals
        // checks that such a text still counts as a number.
        QTest::newRow("trailing point") << "1."
                                        << "1.";
        QTest::newRow("letters first") << "abc"
                                       << "";
    }
    void numberFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(amountInputFilter(typed), kept);
    }

    // The total is written with as many digits as the double needs and is not rounded to cents; a
    // whole number still gets one decimal, as in "50000.0".
    void valueTotal_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 50000.0 << "50000.0";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("binary sum") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("cents") << 12345.67 << "12345.67";
    }
    void valueTotal() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(valueTotalText(value), text);
    }

    void estimationDateIgnoresTheLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString sent = estimationDate(QStringLiteral("05 Jan 2027"));
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German locale set for the slots after it.
        QLocale::setDefault(before);
        QCOMPARE(sent, QStringLiteral("05-01-2027"));
        QCOMPARE(estimationDate(QStringLiteral("07 Mar 2025")), QStringLiteral("07-03-2025"));
    }

    void choosersNarrow_data() {
        // The columns shown and expected hold positions in the list of names, not the names
        // themselves.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("expected");
        // An empty search ignores what is shown and brings back every position, even from an empty
        // list.
        QTest::newRow("empty restores") << "" << QList<int>{} << QList<int>{0, 1, 2};
        // Below three characters the current positions come back unchanged, so this stays at 1
        // although "s" also occurs in Structural.
        QTest::newRow("one character changes nothing") << "s" << QList<int>{1} << QList<int>{1};
        QTest::newRow("two characters change nothing") << "st" << QList<int>{1} << QList<int>{1};
        // Nothing is shown beforehand, yet position 0 is found: the filter searches the full list
        // of names, not the positions left by an earlier search. Otherwise a corrected search
        // could not bring names back.
        QTest::newRow("three filter, any case") << "STR" << QList<int>{} << QList<int>{0};
        QTest::newRow("anywhere in the name") << "tec" << QList<int>{0, 1, 2} << QList<int>{1};
        QTest::newRow("nothing matches") << "zzz" << QList<int>{0, 1, 2} << QList<int>{};
    }
    void choosersNarrow() {
        QFETCH(QString, search);
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, expected);
        const QStringList names{QStringLiteral("Structural"), QStringLiteral("Architect"), QStringLiteral("MEP")};
        QCOMPARE(narrowChoices(names, search, shown), expected);
    }

    // NEXT of the breakdown: the percentage window and the amount equal to the value in hundredths.
    void percentageRule_data() {
        QTest::addColumn<double>("one");
        QTest::addColumn<double>("two");
        QTest::addColumn<QStringList>("percentages");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("1000 x 50 at 100") << 1000.0 << 50.0 << QStringList{"100"} << true;
        // Amounts are 20000 and 30000, together the full 50000, and the percentages add up to 100,
        // so both conditions hold.
        QTest::newRow("split 40 and 60") << 1000.0 << 50.0 << QStringList{"40", "60"} << true;
        // 100.5 lies inside the window of 99.98 to 101, so the percentages alone would pass. The
        // amounts are 25000 and 25250, and 50250 is not 50000, which rejects it.
        QTest::newRow("100.5 overshoots the value") << 1000.0 << 50.0 << QStringList{"50", "50.5"} << false;
        // The value is 128.125, which no amount with two decimals can equal. It is accepted
        // because both sides are compared in hundredths.
        QTest::newRow("12.5 x 10.25 at 100") << 12.5 << 10.25 << QStringList{"100"} << true;
        // In doubles 0.1 x 3 is 0.30000000000000004 while the amount text is 0.30, so a plain
        // comparison of doubles would refuse a correct entry.
        QTest::newRow("0.1 x 3 at 100") << 0.1 << 3.0 << QStringList{"100"} << true;
        // With a rate of 0 the value and the amounts are all zero and agree, which leaves the
        // percentage window alone to decide. The next row falls on its excluded edge.
        QTest::newRow("rate 0") << 1000.0 << 0.0 << QStringList{"99.99"} << true;
        QTest::newRow("rate 0 but 99.98") << 1000.0 << 0.0 << QStringList{"99.98"} << false;
        // A blank percentage counts as nothing, so the total stays far below the window.
        QTest::newRow("nothing typed") << 1000.0 << 50.0 << QStringList{""} << false;
        QTest::newRow("short of 100") << 1000.0 << 50.0 << QStringList{"60"} << false;
    }
    void percentageRule() {
        QFETCH(double, one);
        QFETCH(double, two);
        QFETCH(QStringList, percentages);
        QFETCH(bool, accepted);
        const QList<WoHeading> headings{heading(percentages, one, two)};
        QCOMPARE(percentageAccepted(percentageTotals(headings), one * two), accepted);
    }

    void amountsAndTotals() {
        QCOMPARE(subItemAmount(1000, 50, QStringLiteral("100")), QStringLiteral("50000.00"));
        // An empty percentage gives a zero amount, not an empty text.
        QCOMPARE(subItemAmount(1000, 50, QString()), QStringLiteral("0.00"));
        QList<WoHeading> headings{heading({"40", "60"}, 1000, 50)};
        QCOMPARE(percentageTotals(headings).percentage, 100.0);
        // Totals are worked out afresh from the sub-items on each call. With the 40 gone, 60
        // percent of 50000 leaves 30000.
        headings[0].inner_wo_data.removeAt(0); // the 40 % sub-item
        const PercentageTotals after = percentageTotals(headings);
        QCOMPARE(after.percentage, 60.0);
        QCOMPARE(after.amount, 30000.0);
    }

    void onlyFilledHeadingsAreSent() {
        // The first heading has no percentage at all, the second has one filled and one blank,
        // which separates dropping whole headings from dropping single sub-items.
        QList<WoHeading> headings{heading({"", ""}, 1, 1), heading({"100", ""}, 1, 1)};
        headings[0].title = QStringLiteral("empty");
        headings[1].title = QStringLiteral("filled");
        const QList<WoHeading> sent = headingsToSend(headings);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].title, QStringLiteral("filled"));
        // The blank sub-item goes along with its filled neighbour; the filter works on headings
        // only.
        QCOMPARE(sent[0].inner_wo_data.size(), 2);
        // The exact text is fixed, including key order: inner_wo_data comes before title, and ids
        // that were not set go out as "0". The blank sub-item sends an empty amount, not "0.00".
        QCOMPARE(woArrData(sent), QStringLiteral("[{\"inner_wo_data\":[{\"wo_name\":\"\",\"wo_percentage\":\"100\","
                                                 "\"wo_amount\":\"1.00\",\"slab_id\":\"0\",\"block_id\":\"0\"},"
                                                 "{\"wo_name\":\"\",\"wo_percentage\":\"\",\"wo_amount\":\"\","
                                                 "\"slab_id\":\"0\",\"block_id\":\"0\"}],\"title\":\"filled\"}]"));
    }

    void linkTypeToggles_data() {
        // Text can be absent as well as empty, and the toggle treats the two differently: absent
        // turns into "0", empty into "1".
        QTest::addColumn<Text>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("absent: still off") << Text{} << "0";
        QTest::newRow("empty") << Text{QString()} << "1";
        QTest::newRow("off") << Text{QStringLiteral("0")} << "1";
        QTest::newRow("on") << Text{QStringLiteral("1")} << "0";
        // Any value other than absent, empty or "0" counts as on here, so "2" is switched off like
        // "1".
        QTest::newRow("other") << Text{QStringLiteral("2")} << "0";
    }
    void linkTypeToggles() {
        QFETCH(Text, before);
        QFETCH(QString, after);
        ListElement t;
        t.selected = before;
        toggleLinkType(t);
        QCOMPARE(t.selected.value_or(QStringLiteral("<absent>")), after);
    }

    void linkedHeadingsAreMade_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("expected");
        // Each slab gets a heading of its own, with the slab id filled and the block id left at 0.
        // Masonry does the reverse and makes one heading per floor, with all its blocks as
        // sub-items.
        QTest::newRow("slab") << "Slab" << QList<QStringList>{{"S1/1001/0"}, {"S2/1002/0"}, {"S3/1003/0"}};
        QTest::newRow("masonry") << "Masonry" << QList<QStringList>{{"Block A/0/71", "Block B/0/72"}, {"Block C/0/73"}};
        // The slabs set the number of headings. Blocks A and B of the first floor are repeated
        // under each of them, and Block C of the second floor does not appear.
        QTest::newRow("both: the first item's blocks after each slab")
            << "Slab, Masonry"
            << QList<QStringList>{{"S1/1001/0", "Block A/0/71", "Block B/0/72"},
                                  {"S2/1002/0", "Block A/0/71", "Block B/0/72"},
                                  {"S3/1003/0", "Block A/0/71", "Block B/0/72"}};
    }
    void linkedHeadingsAreMade() {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, expected);
        const QList<ListElement> types{slabType(3), masonryType()};
        const std::optional<QList<WoHeading>> made = linkedHeadings(text, types);
        QVERIFY(made);
        QList<QStringList> got;
        for (const WoHeading& h : *made)
            got << names(h);
        QCOMPARE(got, expected);
        // Only the pure masonry choice names its headings, after the floor. When slabs are
        // involved the title is left empty.
        if (text == u"Masonry")
            QCOMPARE(made->first().title, QStringLiteral("Ground Floor"));
        else
            QCOMPARE(made->first().title, QString());
    }

    void linkReplyLackingWhatAChoiceNeeds() {
        // Two outcomes are kept apart: no value when the text is not a known choice, and an empty
        // list when the choice is known but the types to build it from are lacking.
        QVERIFY(!linkedHeadings(QString(), {slabType(1)}));
        // Order matters: the choice is known as "Slab, Masonry", and the same words turned round
        // are not recognised.
        QVERIFY(!linkedHeadings(QStringLiteral("Masonry, Slab"), {slabType(1)}));
        // No second type: the masonry choice makes no heading.
        QVERIFY(linkedHeadings(QStringLiteral("Masonry"), {slabType(1)})->isEmpty());
        QVERIFY(linkedHeadings(QStringLiteral("Slab"), {})->isEmpty());
        // Without a masonry type the combined choice still makes its slab headings, one for each
        // of the two slabs.
        QCOMPARE(linkedHeadings(QStringLiteral("Slab, Masonry"), {slabType(2)})->size(), 2);
        QList<ListElement> types{slabType(1), masonryType()};
        types[0].selected = QStringLiteral("1");
        types[1].selected = QStringLiteral("1");
        // linkText joins the names of the selected types in list order, and this is exactly the
        // text linkedHeadings accepts. A list with masonry first would give a text it does not
        // know.
        QCOMPARE(linkText(types), QStringLiteral("Slab, Masonry"));
    }

    void rowTotals_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("total");
        // The product is 0.125, the exact tie from exactDecimals, so the row total follows the
        // same upward rounding.
        QTest::newRow("halves go up") << "0.25"
                                      << "0.5"
                                      << "0.13";
        QTest::newRow("3 x 33.33") << "3"
                                   << "33.33"
                                   << "99.99";
        QTest::newRow("1.005 x 1 rounds the stored value") << "1.005"
                                                           << "1"
                                                           << "1.00";
        QTest::newRow("trailing point") << "1."
                                        << "2"
                                        << "2.00";
        // A row with either figure blank has no total yet. It stays an empty text, which differs
        // from a real total of 0.00.
        QTest::newRow("no price") << "4"
                                  << ""
                                  << "";
        QTest::newRow("no quantity") << ""
                                     << "4"
                                     << "";
    }
    void rowTotals() {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, total);
        QCOMPARE(rowTotal(quantity, price), total);
    }

    void rowsAsSent() {
        QtyWoItems a;
        a.wo_unit = QStringLiteral("Sqft");
        a.wo_quantity = QStringLiteral("120");
        a.wo_unit_price = QStringLiteral("45.5");
        a.total_amount = rowTotal(a.wo_quantity, a.wo_unit_price);
        a.wo_casting_for = QStringLiteral("Wall plaster");
        a.selectedUnitId = QStringLiteral("7");
        // This row has neither price nor unit id, to show that unset fields are sent as empty
        // texts under their keys and not left out.
        QtyWoItems b;
        b.wo_unit = QStringLiteral("Nos");
        b.wo_quantity = QStringLiteral("4");
        b.wo_casting_for = QStringLiteral("Door frames");
        // Compared as text to pin the key order the rows are sent with. The total comes from 120 x
        // 45.5 = 5460, written with two decimals.
        QCOMPARE(woArrData(QList<QtyWoItems>{a, b}),
                 QStringLiteral(
                     "[{\"wo_unit\":\"Sqft\",\"casting_unit\":\"\",\"wo_quantity\":\"120\",\"wo_unit_price\":\"45.5\","
                     "\"total_amount\":\"5460.00\",\"wo_casting_for\":\"Wall plaster\",\"id\":\"0\","
                     "\"selectedUnitId\":\"7\"},{\"wo_unit\":\"Nos\",\"casting_unit\":\"\",\"wo_quantity\":\"4\","
                     "\"wo_unit_price\":\"\",\"total_amount\":\"\",\"wo_casting_for\":\"Door frames\",\"id\":\"0\","
                     "\"selectedUnitId\":\"\"}]"));
        QtyWoItems c;
        c.total_amount = QStringLiteral("0.10");
        QtyWoItems d;
        d.total_amount = QStringLiteral("0.20");
        // The row totals are added as doubles and not rounded afterwards, so 0.10 and 0.20 show
        // the binary remainder. Rounding the sum would change the text that is sent.
        QCOMPARE(valueTotalText(orderTotal({c, d})), QStringLiteral("0.30000000000000004"));
        // Row b has an empty total, which adds nothing instead of spoiling the sum.
        QCOMPARE(valueTotalText(orderTotal({b})), QStringLiteral("0.0"));
    }

    void rowChecks() {
        QtyWoItems empty;
        const RowProblems contractor = rowProblems(empty, false);
        QCOMPARE(contractor.description, QStringLiteral("(Description Cannot Be Empty)"));
        QCOMPARE(contractor.quantity, QStringLiteral("(Quantity Cannot Be Empty)"));
        QCOMPARE(contractor.unit, QStringLiteral("(Unit Type Cannot Be Empty)"));
        // The second argument marks a consultant order, which lifts the checks on quantity and
        // unit but still demands a description.
        const RowProblems consultant = rowProblems(empty, true);
        QVERIFY(consultant.quantity.isEmpty() && consultant.unit.isEmpty());
        QVERIFY(!consultant.description.isEmpty());
        // Units match whatever their case, so "sqft" is a duplicate of "SQFT". A text of blanks
        // matches no unit.
        QVERIFY(unitExists({GradeUnit{QStringLiteral("1"), QStringLiteral("SQFT")}}, QStringLiteral("sqft")));
        QVERIFY(!unitExists({GradeUnit{QStringLiteral("1"), QStringLiteral("SQFT")}}, QStringLiteral("  ")));
    }

    // The lists must be there; a missing or null one makes the reply unreadable.
    void recordsNeedTheirLists_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("percentageReads");
        QTest::addColumn<bool>("quantityReads");
        // The complete reply from which the other bodies are cut. Each replace below must match
        // this text to the letter; a miss leaves the body complete, and its row then fails because
        // it expects at least one parser to refuse.
        const QByteArray full =
            "{\"Response\":{\"error_code\":\"0\",\"project_list\":[],\"grade_list\":[{\"grade_id\":\"1\",\"grader_"
            "name\":\"A\","
            "\"company_list\":[],\"grade_unit\":[]}],\"company_list\":[],\"grade_unit\":[1,\"x\"]}}";
        QTest::newRow("complete") << full << true << true;
        QByteArray noUnits = full;
        // The closing brace in the pattern picks the grade_unit inside grade_list; the one at the
        // top level holds elements and is left alone.
        noUnits.replace(",\"grade_unit\":[]}", "}");
        QTest::newRow("a type without units: only the quantity record needs them") << noUnits << true << false;
        QByteArray nullList = full;
        // company_list occurs twice. Taking in the start of the top-level grade_unit makes the
        // pattern hit the outer one and spare the list inside grade_list.
        nullList.replace("\"company_list\":[],\"grade_unit\":[1", "\"company_list\":null,\"grade_unit\":[1");
        QTest::newRow("null company list") << nullList << false << false;
        QByteArray noTopUnits = full;
        noTopUnits.replace(",\"grade_unit\":[1,\"x\"]", "");
        QTest::newRow("no top-level grade_unit") << noTopUnits << false << false;
        QByteArray number = full;
        number.replace("\"grader_name\":\"A\"", "\"grader_name\":5");
        QTest::newRow("a number for a text") << number << false << false;
    }
    void recordsNeedTheirLists() {
        QFETCH(QByteArray, body);
        QFETCH(bool, percentageReads);
        QFETCH(bool, quantityReads);
        bool read = true;
        try {
            // The top-level grade_unit holds a number and a text: it has to be present, but its
            // elements are not checked and are written back unchanged.
            const GetDefaultWorkorderCreate r = getDefaultWorkorderCreateFromJson(body);
            // Kept as it came.
            QVERIFY(toJson(r.Response).contains(QStringLiteral("\"grade_unit\":[1,\"x\"]")));
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, percentageReads);
        // The flag is shared by both parsers, so it has to be set again or a failure of the first
        // would be counted against the second.
        read = true;
        try {
            (void)getDefaultWorkorderQuantityCreateFromJson(body);
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, quantityReads);
    }

    void linkAndPreviewRecords() {
        // One entry has just a slablist and the other just a masonrylist, so neither list is
        // required of an entry. The empty block list is present on purpose, as a masonry item
        // without one is refused below.
        const QByteArray link = "{\"Response\":{\"error_code\":\"0\",\"list\":[{\"name\":\"Slab\",\"id\":\"1\","
                                "\"slablist\":[{\"slab_id\":\"1\",\"slab_name\":\"S\"}]},"
                                "{\"name\":\"Masonry\",\"id\":\"2\",\"selected\":\"0\",\"masonrylist\":[{\"masonry_"
                                "id\":\"7\",\"masonry_name\":\"M\",\"block\":[]}]}]}}";
        const Wsslabmasonrystructure w = wsslabmasonrystructureFromJson(link);
        QCOMPARE(w.Response.list.size(), 2);
        // A missing selected stays absent and is not filled with "0", the difference
        // toggleLinkType depends on.
        QVERIFY(!w.Response.list[0].selected);
        const QByteArray noList = "{\"Response\":{\"error_code\":\"0\"}}";
        const QByteArray noBlocks =
            "{\"Response\":{\"error_code\":\"0\",\"list\":[{\"masonrylist\":[{\"masonry_id\":\"7\"}]}]}}";
        // These lists are required: leaving out the outer list, or the block list of a masonry
        // item, throws instead of reading as empty.
        QVERIFY_THROWS_EXCEPTION(ParseError, wsslabmasonrystructureFromJson(noList));
        QVERIFY_THROWS_EXCEPTION(ParseError, wsslabmasonrystructureFromJson(noBlocks));
        const Workorderpreview p = workorderpreviewFromJson("{\"Response\":{\"error_code\":\"0\",\"wo_pre_view\":\"x\","
                                                            "\"fileName\":\"a.pdf\",\"filePath\":\"https://h/p\"}}");
        QCOMPARE(p.Response.fileName.value_or(QString()), QStringLiteral("a.pdf"));
        const AddCustomUnit u = addCustomUnitFromJson(
            "{\"Response\":{\"error_code\":\"0\",\"grade_unit\":[{\"unit_id\":\"9\",\"unit_name\":\"Rmt\"}]}}");
        QCOMPARE(u.Response.grade_unit.size(), 1);
    }
};

// Needs no window system, since this main creates a QCoreApplication only. A test that uses
// widgets or pixmaps could not be added here without changing it.
QTEST_GUILESS_MAIN(TestWorkOrderRules)
#include "tst_work_order_rules.moc"
