/*
 * Checks how the replies of the contract services are parsed and written back, and the rules that
 * turn their text values into figures, labels and verdicts. Small builders wrap JSON fragments
 * into a whole reply, and one helper picks a parser by a short name and turns its ParseError into
 * a bool, so a single table can cover several parsers. A slot with a _data twin runs once for each
 * row of that table; the other slots hold their inputs inline. Much of what is pinned down here is
 * the difference between an absent, a null, an empty and an unreadable value.
 */
#include <QtTest>

#include "core/number_format.h"
#include "core/records/get_wo_invoice_list.h"
#include "core/rules/my_contracts_rules.h"
#include "modules/contracts/records/get_completed_percentage_list.h"
#include "modules/contracts/records/get_contractor_payments.h"
#include "modules/contracts/records/get_project_my_contracts.h"
#include "modules/contracts/records/get_project_my_contracts_sublist.h"
#include "modules/contracts/records/get_work_order_details.h"

using namespace ContractRules;

namespace {
// The opening part ends in a comma, so inner must hold at least one member and must not start with
// a comma itself. An empty inner would leave a dangling comma, which is not valid JSON.
QByteArray listReply(const QByteArray& inner) {
    return R"({"Response":{"error_code":"0","msg":"ok",)" + inner + "}}";
}
// Carries no comma at either end, so it can open the inner part or follow a list whose fragment
// ends in one. It has no contractor_total_amount, which the contract list test relies on.
const QByteArray kTotals =
    R"("total_bar":{"total_amount":"100","work_done":"50","total_paid":"40","payables":"10","discount_amount":""})";

// The header is a complete JSON object, while rest is pasted directly after the closing brace of
// total_bar. A rest that is not empty must therefore start with a comma, as in
// ,"pay_btn_active":"0".
QByteArray detailReply(const QByteArray& header, const QByteArray& rest = {}) {
    return R"({"Response":{"error_code":"0","msg":"ok","discount_arr":[],"header_part":)" + header +
           R"(,"contractor_details":[],"total_bar":{"total_amount":"1"})" + rest + "}}";
}

// Which parse function a table row runs; true when it reads.
bool reads(const QString& parser, const QByteArray& body) {
    // The parsed record is thrown away, because only refusal or success counts. ParseError alone
    // means refusal; another exception type passes through and is not taken for a false.
    try {
        // The names must match the table rows exactly. Whatever matches none of them runs the
        // completed percentage parser, which is how the "history" rows get there.
        if (parser == u"list")
            (void)getProjectMyContractsFromJson(body);
        else if (parser == u"sub")
            (void)getProjectMyContractsSubListingFromJson(body);
        else if (parser == u"detail")
            (void)getWorkOrderDetailsFromJson(body);
        else if (parser == u"payments")
            (void)getContractorPaymentsFromJson(body);
        else if (parser == u"invoices")
            (void)getWoInvoiceListFromJson(body);
        else
            (void)getCompletedPercentageListFromJson(body);
        return true;
    } catch (const ParseError&) {
        return false;
    }
}
} // namespace

// QtTest finds the tests through the meta-object system, so a test has to stay a private slot to
// be run.
class TestMyContractsRecords : public QObject {
    Q_OBJECT
private slots:
    void contractListDefaultsAndWriteOrder() {
        const GetProjectMyContracts r = getProjectMyContractsFromJson(listReply(
            R"("contract_lists":[{"mst_company_id":"5","wo_order_no":"--","wo_runing_status":null,"remarks":null}],)" +
            kTotals + R"(,"order_list":[{"id":"101","name":"A"}],"offset":"20")"));
        const auto& row = r.Response.contract_lists.at(0);
        // A key that is missing (towar_id) and a key that is null (remarks) both read as empty
        // text.
        QCOMPARE(row.towar_id, QString());
        QCOMPARE(row.remarks, QString());
        // Attachments are treated differently from texts: a missing list stays "no value" instead
        // of becoming an empty one, and is written back as null below.
        QVERIFY(!row.upload_note_image);
        // A null status counts as open.
        QVERIFY(isOpen(row.wo_runing_status));
        QVERIFY(r.Response.towar_list.isEmpty());
        // The towar_list is missing both in the reply itself and inside the order, and reads as an
        // empty list in both places.
        QVERIFY(r.Response.order_list.at(0).towar_list.isEmpty());
        QVERIFY(!r.Response.total_bar.contractor_total_amount);
        // The written text is checked by position, so moving a field in the writer breaks these
        // lines even if the values stay right. Defaults are written out too: towar_id appears as
        // "" although the reply never had it.
        const QString written = toJson(row);
        QVERIFY(written.indexOf(u"\"wo_runing_status\"") < written.indexOf(u"\"remarks\""));
        QVERIFY(written.contains(u"\"towar_id\":\"\""));
        QVERIFY(written.endsWith(u"\"upload_note_image\":null}"));
        const QString root = toJson(r);
        QVERIFY(root.startsWith(u"{\"Response\":{\"error_code\":\"0\",\"msg\":\"ok\",\"contract_lists\":"));
        // The members at the end include two the reply lacked: type_user goes out as null and
        // towar_list as an empty list.
        QVERIFY(root.endsWith(u"\"type_user\":null,\"offset\":\"20\",\"towar_list\":[]}}"));
    }

    void detailDefaultsAndDates() {
        // For wo_tds_percentage a missing key and a null both give "0".
        const GetWorkOrderDetails absent = getWorkOrderDetailsFromJson(detailReply(R"({"sub_total":"1"})"));
        QCOMPARE(absent.Response.header_part.wo_tds_percentage, Text(QStringLiteral("0")));
        const GetWorkOrderDetails null = getWorkOrderDetailsFromJson(detailReply(R"({"wo_tds_percentage":null})"));
        QCOMPARE(null.Response.header_part.wo_tds_percentage, Text(QStringLiteral("0")));
        // Empty text is a value of its own, so the default "0" does not replace it. Code that does
        // arithmetic with this field must expect an empty text.
        const GetWorkOrderDetails empty = getWorkOrderDetailsFromJson(detailReply(R"({"wo_tds_percentage":""})"));
        QCOMPARE(empty.Response.header_part.wo_tds_percentage, Text(QString()));
        QVERIFY(empty.Response.contractor_details.isEmpty());

        // This reply has no msg, and its header_part and total_bar are empty objects, yet it
        // reads. The blocks are required, not the fields inside these two.
        const GetWorkOrderDetails dated = getWorkOrderDetailsFromJson(
            R"({"Response":{"error_code":"0","discount_arr":[{"discount_amount":"5","discount_add_date":"2024-03-05 10:20:00"}],)"
            R"("header_part":{},"contractor_details":[],"total_bar":{},"pay_btn_active":"1"}})");
        const DiscountArr& d = dated.Response.discount_arr.at(0);
        QCOMPARE(d.discount_add_date, QDateTime(QDate(2024, 3, 5), QTime(10, 20)));
        // The time of day is kept in the record (10:20) but dropped on writing, so parsing a
        // written debit again would give midnight or no time, not 10:20.
        QVERIFY(toJson(d).endsWith(u"\"discount_add_date\":\"2024-03-05\"}"));
        QVERIFY(toJson(dated).endsWith(u"\"pay_btn_active\":\"1\"}}"));
    }

    // One row per fault that must refuse the whole reply (and the shapes that must still read).
    void refusals_data() {
        // The parser column names the branch taken in reads, body is the whole reply, and readable
        // is the expected result.
        QTest::addColumn<QString>("parser");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("readable");
        // Starts with its own comma because it is appended after another member in each row that
        // uses it.
        const QByteArray orders = R"(,"order_list":[])";
        // The reference row for the list parser. The next three rows leave out one of its three
        // blocks in turn, so a refusal there can only come from the block that is gone.
        QTest::newRow("list: the whole") << "list" << listReply(R"("contract_lists":[],)" + kTotals + orders) << true;
        QTest::newRow("list: no contract_lists") << "list" << listReply(kTotals + orders) << false;
        QTest::newRow("list: no total_bar") << "list" << listReply(R"("contract_lists":[])" + orders) << false;
        QTest::newRow("list: no order_list") << "list" << listReply(R"("contract_lists":[],)" + kTotals) << false;
        // A JSON number is not converted to text, even where its digits would be a sensible
        // amount.
        QTest::newRow("list: a number for a text")
            << "list" << listReply(R"("contract_lists":[{"dueamount":12}],)" + kTotals + orders) << false;
        // The attachments may be missing in this parser, but if they are there they must be a
        // list. The next row shows that the type check reaches down to the fields of each
        // attachment.
        QTest::newRow("list: attachments not a list")
            << "list" << listReply(R"("contract_lists":[{"upload_note_image":"a.pdf"}],)" + kTotals + orders) << false;
        QTest::newRow("list: attachment name a number")
            << "list" << listReply(R"("contract_lists":[{"upload_note_image":[{"image_name":3}]}],)" + kTotals + orders)
            << false;
        QTest::newRow("list: Response not an object") << "list" << QByteArray(R"({"Response":[]})") << false;
        // The sub-list parser is stricter than the list parser: here a row without
        // upload_note_image refuses the whole reply. An empty list is enough to satisfy it, as the
        // next row shows.
        QTest::newRow("sub: attachments missing")
            << "sub" << listReply(R"("contract_lists":[{"wo_order_no":"W"}],)" + kTotals + orders) << false;
        QTest::newRow("sub: attachments present")
            << "sub" << listReply(R"("contract_lists":[{"upload_note_image":[]}],)" + kTotals + orders) << true;
        QTest::newRow("detail: the whole") << "detail" << detailReply("{}", R"(,"pay_btn_active":"0")") << true;
        QTest::newRow("detail: a number for a percentage")
            << "detail"
            << QByteArray(
                   R"({"Response":{"discount_arr":[],"header_part":{},"contractor_details":[{"percentage":12.5}],"total_bar":{}}})")
            << false;
        QTest::newRow("detail: no header")
            << "detail" << QByteArray(R"({"Response":{"discount_arr":[],"contractor_details":[],"total_bar":{}}})")
            << false;
        // A null is not taken for an empty list here, although null texts elsewhere do get a
        // default.
        QTest::newRow("detail: debits null")
            << "detail"
            << QByteArray(
                   R"({"Response":{"discount_arr":null,"header_part":{},"contractor_details":[],"total_bar":{}}})")
            << false;
        // The debit's date key has to be present. Compare the row below, where the key is there
        // but its text is no date.
        QTest::newRow("detail: debit without a date")
            << "detail"
            << QByteArray(
                   R"({"Response":{"discount_arr":[{"discount_amount":"1"}],"header_part":{},"contractor_details":[],"total_bar":{}}})")
            << false;
        // This row lacks error_code and msg as well and still reads, so their absence is not what
        // refuses the other detail rows written out by hand.
        QTest::newRow("detail: debit date unreadable")
            << "detail"
            << QByteArray(
                   R"({"Response":{"discount_arr":[{"discount_add_date":"March"}],"header_part":{},"contractor_details":[],"total_bar":{}}})")
            << true; // a date that cannot be read is no date
        QTest::newRow("payments: no list") << "payments" << QByteArray(R"({"Response":{"total_paid":"1"}})") << false;
        QTest::newRow("invoices: no list") << "invoices" << QByteArray(R"({"Response":{"error_code":"0"}})") << false;
        // The row has its lab_report but neither of the two dates; the next one has both dates but
        // no lab_report.
        QTest::newRow("history: a row without dates")
            << "history" << QByteArray(R"({"Response":{"quatification_list":[{"lab_report":[]}]}})") << false;
        QTest::newRow("history: a row without lab_report")
            << "history"
            << QByteArray(R"({"Response":{"quatification_list":[{"wo_quatification_update_at":"2024-03-05T10:00:00",)"
                          R"("wo_quatification_created_at":"2024-03-05 10:00:00"}]}})")
            << false;
        // The two dates use different separators, a T and a space, and both forms are accepted.
        QTest::newRow("history: the whole")
            << "history"
            << QByteArray(R"({"Response":{"quatification_list":[{"wo_quatification_update_at":"2024-03-05T10:00:00",)"
                          R"("wo_quatification_created_at":"2024-03-05 10:00:00","lab_report":["a.pdf"]}]}})")
            << true;
    }
    void refusals() {
        QFETCH(QString, parser);
        QFETCH(QByteArray, body);
        QFETCH(bool, readable);
        QCOMPARE(reads(parser, body), readable);
    }

    // The rows fit one pass that turns each pair of spaces into a single one, with the ends
    // trimmed. Three spaces are one pair and one left over, so two remain; four are two pairs, so
    // two remain again. Collapsing every run to one space would change the text that is sent.
    void searchWords_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("double spaces") << "  ab  cd  "
                                       << "ab cd";
        QTest::newRow("three spaces") << "ab   cd"
                                      << "ab  cd";
        QTest::newRow("four spaces") << "ab    cd"
                                     << "ab  cd";
        QTest::newRow("plain") << "Shree"
                               << "Shree";
    }
    void searchWords() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(searchWord(typed), sent);
        // These three do not depend on the row. Empty text resets, two characters do nothing, and
        // the third one starts a search.
        QCOMPARE(searchStep(QString()), SearchStep::Reset);
        QCOMPARE(searchStep(QStringLiteral("ab")), SearchStep::Nothing);
        QCOMPARE(searchStep(QStringLiteral("abc")), SearchStep::Search);
    }

    void rings_data() {
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<double>("listFill");
        QTest::addColumn<QString>("listText");
        QTest::addColumn<double>("subFill");
        QTest::addColumn<QString>("subText");
        // The two rings round at different points. The list ring fills by the exact 45.5 and
        // rounds only its text, while the sub-list ring rounds first, so its fill is 0.46 and its
        // text 46.0%.
        QTest::newRow("45.5") << "45.5" << 0.455 << "46%" << 0.46 << "46.0%";
        QTest::newRow("none") << "--" << 0.0 << "0%" << 0.0 << "0.0%";
        QTest::newRow("empty") << "" << 0.0 << "0%" << 0.0 << "0.0%";
        // The fill stops at a full circle, but the text still shows the real 130.
        QTest::newRow("over 100") << "130" << 1.0 << "130%" << 1.0 << "130.0%";
        QTest::newRow("not a number") << "abc" << 0.0 << "0%" << 0.0 << "0.0%";
    }
    void rings() {
        QFETCH(QString, percentage);
        QFETCH(double, listFill);
        QFETCH(QString, listText);
        QFETCH(double, subFill);
        QFETCH(QString, subText);
        const Ring list = listRing(percentage);
        // QCOMPARE allows a tiny relative difference between doubles, so 0.455 need not match bit
        // for bit. Against 0.0 no difference is tolerated.
        QCOMPARE(list.fraction, listFill);
        QCOMPARE(list.text, listText);
        const Ring sub = subListRing(percentage);
        QCOMPARE(sub.fraction, subFill);
        QCOMPARE(sub.text, subText);
    }

    void grouping_data() {
        QTest::addColumn<QStringList>("keys"); // "<none>" for an absent key
        QTest::addColumn<QString>("groups");
        // Each expected group is written as its indexes, with a bar between groups. Only
        // neighbours with the same key merge: the last A does not join the first two, because B
        // lies between them.
        QTest::newRow("A A B A") << QStringList{"A", "A", "B", "A"} << "01|2|3";
        QTest::newRow("X X X") << QStringList{"X", "X", "X"} << "012";
        // An empty key never merges, not even with another empty one beside it, while absent keys
        // do merge in the row further down. Turning absent into empty before grouping would thus
        // split those groups.
        QTest::newRow("empty keys") << QStringList{"", "", ""} << "0|1|2";
        QTest::newRow("empty X X") << QStringList{"", "X", "X"} << "0|12";
        QTest::newRow("absent keys merge") << QStringList{"<none>", "<none>"} << "01";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void grouping() {
        QFETCH(QStringList, keys);
        QFETCH(QString, groups);
        QList<Text> in;
        for (const QString& k : keys)
            in << (k == u"<none>" ? Text() : Text(k));
        QStringList out;
        for (const QList<int>& g : groupByKey(in)) {
            QString s;
            // The indexes are joined without a separator, which stays unambiguous only for rows of
            // up to ten keys.
            for (int i : g)
                s += QString::number(i);
            out << s;
        }
        QCOMPARE(out.join(u'|'), groups);
    }

    void figureTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("percentage");
        QTest::addColumn<QString>("text");
        // The double for 0.125 is exact, so this is a true tie, and it rounds away from zero.
        QTest::newRow("exact tie") << 0.125 << true << "0.13%";
        // The double nearest to 0.145 lies slightly below it, so figureText gives 0.14. The shared
        // fixedDecimals gives 0.15 for the same number further down, so the two helpers cannot
        // replace each other.
        QTest::newRow("below the tie") << 0.145 << true << "0.14%";
        QTest::newRow("quantity") << 12.0 << false << "12.00 Qty";
        QTest::newRow("negative tie") << -2.5 << true << "-2.50%";
    }
    void figureTexts() {
        QFETCH(double, value);
        QFETCH(bool, percentage);
        QFETCH(QString, text);
        QCOMPARE(figureText(value, percentage), text);
        QCOMPARE(fixedDecimals(0.145, 2), QStringLiteral("0.15")); // the shared helper rounds the shortest text
        // The two figures are printed side by side and not divided, so a zero total needs no
        // special case.
        QCOMPARE(ratioText(0, 0, true), QStringLiteral("0.00/0.00%"));
        QVERIFY(!isPercentageMode(Text()));
        QVERIFY(!isPercentageMode(QStringLiteral("1")));
    }

    // The expected figures fit these sums: gross total 1000 + 180 - 300 = 880, contract total 40 +
    // 60 = 100, and cost to complete 1000 - 800 - 300 = -100. The negative cost is kept and not
    // raised to zero.
    void detailFiguresCases() {
        DetailInputs in;
        in.percentages = {QStringLiteral("40"), QStringLiteral("60")};
        in.completed = {QStringLiteral("10"), QStringLiteral("0")};
        in.subTotal = QStringLiteral("1000");
        in.gstAmount = QStringLiteral("180");
        in.discountAmount = QStringLiteral("300");
        in.totalAmount = QStringLiteral("1000");
        in.totalPaid = QStringLiteral("800");
        std::optional<DetailFigures> f = detailFigures(in);
        QVERIFY(f);
        QCOMPARE(f->costToComplete, -100.0);
        QCOMPARE(f->grossTotal, 880.0);
        QCOMPARE(f->contractTotal, 100.0);
        // An empty discount counts as 0, so the gross total becomes 1000 + 180 = 1180. An absent
        // one, just below, yields no figures at all.
        in.discountAmount = QString();
        QCOMPARE(detailFigures(in)->grossTotal, 1180.0);
        in.discountAmount = std::nullopt;
        QVERIFY(!detailFigures(in)); // a needed figure is missing
        // The discount is made valid again first, so the missing result that follows can only come
        // from the unreadable "x" among the completed values.
        in.discountAmount = QString();
        in.completed = {QStringLiteral("10"), QStringLiteral("x")};
        QVERIFY(!detailFigures(in));
        // 10 of 40 fills a quarter. A zero total gives an empty bar instead of a division by zero,
        // and 90 of 40 is capped at a full one.
        QCOMPARE(barFraction(QStringLiteral("10"), QStringLiteral("40")), 0.25);
        QCOMPARE(barFraction(QStringLiteral("10"), QStringLiteral("0")), 0.0);
        QCOMPARE(barFraction(QStringLiteral("90"), QStringLiteral("40")), 1.0);
    }

    void costs() {
        // 1000 - 400 with an empty last amount, which counts as 0. If the first amount is absent
        // there is no result, rather than a negative one.
        QCOMPARE(costToComplete(QStringLiteral("1000"), QStringLiteral("400"), QString()), 600.0);
        QVERIFY(!costToComplete(Text(), QStringLiteral("400"), QString()));
        // The first argument is a fallback, returned when the total is empty. With a total it
        // plays no part: 100 - 30 - 20 = 50.
        QCOMPARE(subListCostToComplete(5.0, QString(), QString(), QString()), 5.0);
        QCOMPARE(subListCostToComplete(5.0, QStringLiteral("100"), QString(), QString()), 100.0);
        QCOMPARE(subListCostToComplete(5.0, QStringLiteral("100"), QStringLiteral("30"), QStringLiteral("20")), 50.0);
        QCOMPARE(moneyText(QStringLiteral("abc")), QStringLiteral("--"));
        QCOMPARE(moneyText(Text()), QStringLiteral("--"));
        // Zero is judged by value and not by spelling, so "0.00" and "0" are alike.
        QVERIFY(isZeroAmount(QStringLiteral("0.00")));
        QVERIFY(isZeroAmount(QStringLiteral("0")));
        QVERIFY(!isZeroAmount(QStringLiteral("0.01")));
    }

    void documentKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("pdfNoDotPicture");
        QTest::addColumn<bool>("mentions");
        QTest::newRow("pdf") << "a.pdf" << true << true << true;
        QTest::newRow("capitals") << "A.PDF" << true << true << true;
        // This name separates the rules: isPdfName goes by the ending, which is jpg, while
        // mentionsPdf finds .pdf anywhere in the name.
        QTest::newRow("contains .pdf") << "a.pdf.jpg" << false << false << true;
        QTest::newRow("picture") << "a.jpg" << false << false << false;
        // Without a dot the bare name "pdf" passes as a PDF by default; passing true as the second
        // argument turns that off.
        QTest::newRow("no dot") << "pdf" << true << false << false;
    }
    void documentKinds() {
        QFETCH(QString, name);
        QFETCH(bool, pdf);
        QFETCH(bool, pdfNoDotPicture);
        QFETCH(bool, mentions);
        QCOMPARE(isPdfName(name), pdf);
        QCOMPARE(isPdfName(name, true), pdfNoDotPicture);
        QCOMPARE(mentionsPdf(name), mentions);
    }

    void invoiceStatuses() {
        QCOMPARE(invoiceStatus(QStringLiteral("0")).text, QStringLiteral("Unpaid"));
        QCOMPARE(invoiceStatus(QStringLiteral("1")).text, QStringLiteral("Paid"));
        // An unknown code, an empty text and an absent status share one colour, so none of them
        // can look like a paid invoice by a missing case.
        for (const Text& s : {Text(QStringLiteral("2")), Text(QString()), Text()})
            QCOMPARE(invoiceStatus(s).colour, QStringLiteral("red"));
    }

    void certifyChecks_data() {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("contracted");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QString>("type");
        // The outcome travels as an int, because a table column needs a type known to the
        // meta-type system.
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        // The rows complete this text with what is left to certify and a unit word: percentage for
        // type "0", quantity for type "1".
        const QString over = QStringLiteral("Certify work field should not be greater than ");
        const QString zero = QStringLiteral("Certify work field should be greater than 0 quantity.");
        QTest::newRow("empty") << ""
                               << "100" << QStringList{} << "0" << int(CertifyCheck::Alert)
                               << "Please enter certify work field.";
        QTest::newRow("whole of an empty history") << "100"
                                                   << "100" << QStringList{} << "0" << int(CertifyCheck::Upload) << "";
        // 100 - 25 - 35 leaves 40, and entering exactly the remainder is allowed. The next row
        // exceeds it by one hundredth and is stopped.
        QTest::newRow("40 of 100 less 25 and 35")
            << "40"
            << "100" << QStringList{"25", "35"} << "0" << int(CertifyCheck::Upload) << "";
        QTest::newRow("40.01 of 100 less 25 and 35")
            << "40.01"
            << "100" << QStringList{"25", "35"} << "0" << int(CertifyCheck::Alert) << over + "40.00 percentage.";
        // Counted in hundredths the remainder is 10000 - 2510 - 3520 = 3970, exactly the 39.7
        // entered. Plain double arithmetic can land a hair below that and would refuse a valid
        // entry.
        QTest::newRow("hundredths: 39.7 of 100 less 25.1 and 35.2")
            << "39.7"
            << "100" << QStringList{"25.1", "35.2"} << "0" << int(CertifyCheck::Upload) << "";
        QTest::newRow("quantity 99.5 of 250 less 100 and 50.5")
            << "99.5"
            << "250" << QStringList{"100", "50.5"} << "1" << int(CertifyCheck::Upload) << "";
        QTest::newRow("quantity 99.51") << "99.51"
                                        << "250" << QStringList{"100", "50.5"} << "1" << int(CertifyCheck::Alert)
                                        << over + "99.50 quantity.";
        QTest::newRow("all certified") << "1"
                                       << "100" << QStringList{"100"} << "0" << int(CertifyCheck::Alert)
                                       << over + "0.00 percentage.";
        // 100 - 105 gives -5, and the message shows the negative remainder as it is.
        QTest::newRow("over certified") << "1"
                                        << "100" << QStringList{"105"} << "1" << int(CertifyCheck::Alert)
                                        << over + "-5.00 quantity.";
        // Zero stays within the limit, so it needs a check of its own. The message says "quantity"
        // for percentages too.
        QTest::newRow("zero") << "0"
                              << "100" << QStringList{} << "0" << int(CertifyCheck::Alert) << zero;
        QTest::newRow("0.00 on quantity") << "0.00"
                                          << "100" << QStringList{} << "1" << int(CertifyCheck::Alert) << zero;
        // The input filter lets "7." through while the user is still typing, so the check has to
        // read it as 7.
        QTest::newRow("7 and a point") << "7."
                                       << "100" << QStringList{} << "0" << int(CertifyCheck::Upload) << "";
        // 5 would fit into 100, but a type other than "0" and "1" leads to no action and no
        // message.
        QTest::newRow("another type") << "5"
                                      << "100" << QStringList{} << "2" << int(CertifyCheck::Nothing) << "";
    }
    void certifyChecks() {
        QFETCH(QString, entered);
        QFETCH(QString, contracted);
        QFETCH(QStringList, history);
        QFETCH(QString, type);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QList<Text> values;
        for (const QString& h : history)
            values << Text(h);
        // The history is first reduced to one sum, and the check sees only that sum, never the
        // single entries.
        const CertifyCheck check = certifyCheck(entered, contracted, certifiedSum(values), type);
        QCOMPARE(int(check.outcome), outcome);
        QCOMPARE(check.message, message);
    }

    void amountFilter() {
        // Digits after the second decimal are cut off, not rounded up. A text that starts with a
        // point is dropped altogether, but a trailing point stays, or decimals could not be typed.
        QCOMPARE(amountInputFilter(QStringLiteral("12.345")), QStringLiteral("12.34"));
        QCOMPARE(amountInputFilter(QStringLiteral(".5")), QString());
        QCOMPARE(amountInputFilter(QStringLiteral("7.")), QStringLiteral("7."));
        QCOMPARE(completedLine(60, QStringLiteral("100"), QStringLiteral("0")),
                 QStringLiteral("( 60.00 / 100.00% Completed )"));
        QCOMPARE(completedLine(0, QStringLiteral("250"), QStringLiteral("1")),
                 QStringLiteral("( 0.00 / 250.00 Qty Completed )"));
    }
};

// Runs the tests with a QCoreApplication only. The moc file has to be included below because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestMyContractsRecords)
#include "tst_my_contracts_records.moc"
