/*
 * Runs the payment-stage and membership rules of a booking against fixed inputs and compares the
 * results with exact texts and numbers. JSON replies are parsed into records, the rules turn those
 * records or typed texts into stages, amounts, shares or messages, and the tests read the outcome
 * back. Stages are held through shared pointers, so a rule that is handed a list can change the
 * stages the caller still holds, which the preview and settling tests rely on. Table-driven tests
 * take their rows from the slot of the same name ending in _data, and the tests keep no state
 * between them.
 */
#include <QtTest>

#include "core/range.h"
#include "core/records/get_buyer_template.h"
#include "modules/bookingforms/membership_rules.h"
#include "modules/bookingforms/payment_terms_rules.h"
#include "modules/bookingforms/records/get_sale_booking_preview.h"

using namespace PaymentTermsRules;
using get_buyer_template::ResponseWebgetbuyertemplate;

namespace {
// "percentage:amount:title" per stage, ";" between stages.
QList<SharedStage> stages(const QString& written) {
    // Parts left out become empty strings: "0::B" gives share "0", an empty amount and title "B".
    // The rows use this to tell an empty share from a share of 0.
    QList<SharedStage> out;
    // Skipping empty parts drops only pieces with no characters at all, so a trailing ";" adds
    // nothing while "::" still yields a stage with three empty fields.
    for (const QString& one : written.split(u';', Qt::SkipEmptyParts)) {
        // A new stage per piece keeps the entries independent, so settling the last one cannot
        // alter the others. Starting from blankStage() gives the fields not named in the text
        // their usual blank values.
        auto s = SharedStage::create(blankStage());
        s->payment_percentage = one.section(u':', 0, 0);
        s->payment_amount = one.section(u':', 1, 1);
        s->payment_name = one.section(u':', 2, 2);
        out << s;
    }
    return out;
}
} // namespace

// Qt Test runs the private slots as tests and calls a _data slot first to fill the rows of its
// partner. Columns are fetched by name, so a renamed column has to be renamed in its QFETCH as
// well.
class TestBookingStepsRules : public QObject {
    Q_OBJECT
private slots:
    // Pins how replies are read and written back as text. The comparisons are on whole JSON
    // strings, so a change in field order or between null and an empty string fails here.
    void records() {
        const auto reply =
            webgetbuyertemplateFromJson("{\"Response\":{\"error_code\":\"0\",\"masory_list\":[{\"payment_name\":"
                                        "\"Plinth\",\"masonry_percentage\":\"10\"}],"
                                        "\"default_masonry_list\":[{\"name\":\"Plan "
                                        "B\"}],\"sales_type\":[{\"id\":\"1\",\"name\":\"Plinth\",\"key\":3}]}}");
        // QVERIFY leaves the function when it fails, so the dereference on the next line is
        // reached only with a response present.
        QVERIFY(reply.Response);
        // The reference points into reply, which therefore has to outlive the uses of r below.
        const ResponseWebgetbuyertemplate& r = *reply.Response;
        // The plan in the reply has no "details" key. That reads as an empty list, not as a parse
        // error, and is written back as [].
        QCOMPARE(r.default_masonry_list.first().details.size(), 0);
        QCOMPARE(r.sales_type.first().key, std::optional<qint64>(3));
        QVERIFY(!r.masory_list.first().date_show);
        // The stage's wire order, an absent value as null.
        QCOMPARE(toJson(r.masory_list.first()),
                 QStringLiteral(
                     "{\"date_show\":null,\"flat_id\":null,\"advanceFlag\":null,\"masonry_id\":null,"
                     "\"payment_id\":null,\"payment_date\":null,\"masonry_name\":null,\"payment_name\":\"Plinth\","
                     "\"payment_amount\":null,\"masonry_percentage\":\"10\",\"payment_percentage\":null,"
                     "\"masnory_date\":null,\"select_type_id\":null,\"template_remark\":null,"
                     "\"trans_project_slab_end_date\":null}"));
        QCOMPARE(toJson(r.default_masonry_list.first()), QStringLiteral("{\"name\":\"Plan B\",\"details\":[]}"));
        // A blank stage mixes two kinds of nothing: most fields are empty strings, but
        // masonry_name, masnory_date and trans_project_slab_end_date stay null. The two flags
        // start as "0".
        QCOMPARE(
            toJson(blankStage()),
            QStringLiteral(
                "{\"date_show\":\"0\",\"flat_id\":\"\",\"advanceFlag\":\"0\",\"masonry_id\":\"\",\"payment_id\":\"\","
                "\"payment_date\":\"\",\"masonry_name\":null,\"payment_name\":\"\",\"payment_amount\":\"\","
                "\"masonry_percentage\":\"\",\"payment_percentage\":\"\",\"masnory_date\":null,"
                "\"select_type_id\":\"\",\"template_remark\":\"\",\"trans_project_slab_end_date\":null}"));
        // The share is written to both masonry_percentage and payment_percentage, and the remark
        // ends up in template_remark. The advanceFlag of "1" is what sets this stage apart from a
        // blank one, which has "0".
        QCOMPARE(
            toJson(advanceStage("50000", "1.000", "Cheque")),
            QStringLiteral(
                "{\"date_show\":\"0\",\"flat_id\":\"\",\"advanceFlag\":\"1\",\"masonry_id\":\"1\",\"payment_id\":\"\","
                "\"payment_date\":\"\",\"masonry_name\":\"Advance\",\"payment_name\":\"Advance\","
                "\"payment_amount\":\"50000\",\"masonry_percentage\":\"1.000\",\"payment_percentage\":\"1.000\","
                "\"masnory_date\":null,\"select_type_id\":\"1\",\"template_remark\":\"Cheque\","
                "\"trans_project_slab_end_date\":null}"));
        // Wrong kinds are no reply; a key that is no whole number is none.
        for (const char* bad :
             {"{\"Response\":{\"masory_list\":[{\"payment_name\":5}]}}",
              "{\"Response\":{\"sales_type\":[{\"key\":\"3\"}]}}", "{\"Response\":{\"masory_list\":[\"Plinth\"]}}"})
            QVERIFY_THROWS_EXCEPTION(ParseError, webgetbuyertemplateFromJson(bad));
        // These are valid JSON numbers that a qint64 cannot hold: a fraction, a huge exponent and
        // 23 digits. The entry itself stays in the list, which is why at(0) works, and only its
        // key is empty.
        for (const char* odd : {"2.5", "1e308", "99999999999999999999999"})
            QVERIFY(!webgetbuyertemplateFromJson(QByteArray("{\"Response\":{\"sales_type\":[{\"key\":") + odd + "}]}}")
                         .Response->sales_type.at(0)
                         .key);
        const auto preview = webgetSalePreviewFromJson("{\"Response\":{\"error_code\":\"0\",\"filePath\":\"http://h/"
                                                       "p\",\"fileName\":\"b.pdf\",\"before_sell_template\":null}}");
        // The output follows the record's field order, not the reply's: before_sell_template came
        // last in the input but is written third. The msg that the reply lacks appears as null.
        QCOMPARE(toJson(*preview.Response),
                 QStringLiteral(
                     "{\"msg\":null,\"error_code\":\"0\",\"before_sell_template\":null,\"filePath\":\"http://h/p\","
                     "\"fileName\":\"b.pdf\"}"));
    }

    // One table serves three entry points, chosen by kind. The marker "(kept)" in the percentage
    // column also means that the typing rule is expected to return false.
    void amounts_data() {
        QTest::addColumn<QString>("kind"); // template, percentage or amount
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("percentage"); // of the stage afterwards; "(kept)" when nothing changed
        QTest::addColumn<QString>("amount");
        QTest::newRow("a quarter") << "percentage"
                                   << "25"
                                   << "1000000"
                                   << "25"
                                   << "250000.00";
        // 50 % of 1001 is 500.5, and a template amount is rounded to whole rupees, giving 501.00.
        // Rounding halves to the even number would give 500, so this row rules that out.
        QTest::newRow("template, whole rupees") << "template"
                                                << "50"
                                                << "1001"
                                                << "50"
                                                << "501.00";
        // The same share and total as the row above, but typed by hand: the half rupee survives as
        // 500.50.
        QTest::newRow("typed, to the paisa") << "percentage"
                                             << "50"
                                             << "1001"
                                             << "50"
                                             << "500.50";
        // 12.5 % of 1004 is 125.5, which goes up to 126.00.
        QTest::newRow("template, halves away") << "template"
                                               << "12.5"
                                               << "1004"
                                               << "12.5"
                                               << "126.00";
        // 333333 of 1000000 is 33.3333 %, cut to three decimals as 33.333. The typed amount stays
        // as written, without ".00" being added.
        QTest::newRow("amount to share") << "amount"
                                         << "333333"
                                         << "1000000"
                                         << "33.333"
                                         << "333333";
        // Clearing one field is a valid edit, not an unreadable one: the rule returns true and
        // empties the other field too, so no stale amount is left beside an empty share.
        QTest::newRow("cleared percentage") << "percentage"
                                            << ""
                                            << "1000000"
                                            << ""
                                            << "";
        QTest::newRow("cleared amount") << "amount"
                                        << ""
                                        << "1000000"
                                        << ""
                                        << "";
        // Without a usable total there is nothing to convert against, so the rule returns false
        // and leaves both fields alone. The next rows expect the same for a total of 0, which
        // would otherwise be a divisor.
        QTest::newRow("no total") << "percentage"
                                  << "25"
                                  << ""
                                  << "(kept)"
                                  << "(kept)";
        QTest::newRow("a total of 0") << "amount"
                                      << "100"
                                      << "0"
                                      << "(kept)"
                                      << "(kept)";
        // The typing rules want a plain number as total. A currency sign and grouping commas make
        // it unreadable here, unlike in the membership amounts, where they are stripped.
        QTest::newRow("unreadable total") << "percentage"
                                          << "25"
                                          << "₹ 1,00,000.00"
                                          << "(kept)"
                                          << "(kept)";
        QTest::newRow("unreadable share") << "percentage"
                                          << "."
                                          << "1000"
                                          << "(kept)"
                                          << "(kept)";
        // The share of 10 is set by the test itself; what the row checks is that templateAmount()
        // returns no value, so the amount keeps its marker.
        QTest::newRow("template without total") << "template"
                                                << "10"
                                                << ""
                                                << "10"
                                                << "(kept)";
    }
    void amounts() {
        QFETCH(QString, kind);
        QFETCH(QString, typed);
        QFETCH(QString, total);
        QFETCH(QString, percentage);
        QFETCH(QString, amount);
        MasoryList stage = blankStage();
        // Both fields start with a marker that no rule would produce, so an untouched field can be
        // told from one that was deliberately emptied.
        stage.payment_percentage = QStringLiteral("(kept)");
        stage.payment_amount = QStringLiteral("(kept)");
        if (kind == u"template") {
            // templateAmount() only computes a text and does not touch a stage, so this branch
            // fills in the shares and stores the amount itself.
            stage.payment_percentage = stage.masonry_percentage = typed;
            if (const std::optional<QString> a = templateAmount(typed, total))
                stage.payment_amount = *a;
        } else if (kind == u"percentage") {
            // The return value has to agree with the effect: true when the stage was changed,
            // false when it was kept.
            QCOMPARE(percentageTyped(stage, typed, total), percentage != u"(kept)");
        } else {
            QCOMPARE(amountTyped(stage, typed, total), percentage != u"(kept)");
        }
        QCOMPARE(stage.payment_percentage, Text(percentage));
        QCOMPARE(stage.payment_amount, Text(amount));
        // After a successful edit the two percentage fields must be equal. Kept rows are left out
        // because masonry_percentage still has its blank value there, not the marker.
        if (percentage != u"(kept)")
            QCOMPARE(stage.masonry_percentage, Text(percentage));
    }

    // Both limits are exclusive: 99.98 and 101.0 themselves are outside, while values 0.01 further
    // in are inside. NaN must come out as false too.
    void between_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("inside");
        QTest::newRow("99.98") << 99.98 << false;
        QTest::newRow("99.99") << 99.99 << true;
        QTest::newRow("100.99") << 100.99 << true;
        QTest::newRow("101.0") << 101.0 << false;
        QTest::newRow("nan") << qQNaN() << false;
    }
    void between() {
        QFETCH(double, value);
        QFETCH(bool, inside);
        QCOMPARE(isBetween(value, 99.98, 101.0), inside);
    }

    // Covers both sources of a template: the reply's own stage list, which comes first under a
    // fixed name, and the named plans after it.
    void templatesFromTheReply() {
        const auto reply = webgetbuyertemplateFromJson(
            "{\"Response\":{\"error_code\":\"0\",\"masory_list\":[{\"masonry_percentage\":\" 25 "
            "\",\"payment_amount\":\"9\"},"
            "{\"masonry_percentage\":\"\",\"payment_amount\":\"9\"}],\"default_masonry_list\":[{\"name\":\"Plan B\","
            "\"details\":[{\"masonry_percentage\":\"50\"},{\"masonry_percentage\":\"\",\"payment_amount\":\"7\"}]}]}}");
        const QList<Template> t = templates(*reply.Response, QStringLiteral("600000"));
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.at(0).name, QStringLiteral("Default Payment Template"));
        // The share " 25 " is read despite the blanks around it, and 25 % of 600000 replaces the
        // "9" that the reply carried.
        QCOMPARE(t.at(0).stages.at(0)->payment_amount, Text("150000.00"));
        // The project's own stages start without an amount; a further template keeps the reply's.
        QCOMPARE(t.at(0).stages.at(1)->payment_amount, Text(""));
        // 50 % of 600000 is 300000.00. The second stage of this plan has no share to compute from,
        // so its amount of 7 is left standing.
        QCOMPARE(t.at(1).stages.at(0)->payment_amount, Text("300000.00"));
        QCOMPARE(t.at(1).stages.at(1)->payment_amount, Text("7"));
        // A reply without either list still gives one template, with no stages, so one.first() is
        // valid even then.
        const auto empty = webgetbuyertemplateFromJson("{\"Response\":{\"error_code\":\"0\"}}");
        const QList<Template> one = templates(*empty.Response, QStringLiteral("600000"));
        QCOMPARE(one.size(), 1);
        QVERIFY(one.first().stages.isEmpty());
    }

    // Rows with a problem leave share empty, because the test stops after comparing the message.
    // The total is fixed at 100000 in advance().
    void advance_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("share");
        QTest::newRow("none") << ""
                              << "Cheque"
                              << "Please enter advance payment received."
                              << "";
        // One rupee above the total is refused, whereas the row with exactly 100000 is accepted,
        // so the limit itself is allowed.
        QTest::newRow("above the total") << "100001"
                                         << "Cheque"
                                         << "Advance payment should not be greater than total amount."
                                         << "";
        QTest::newRow("no remark") << "25000"
                                   << ""
                                   << "Please enter remark."
                                   << "";
        QTest::newRow("the whole total") << "100000"
                                         << "Cheque"
                                         << ""
                                         << "100.000";
        // 33333 of 100000 is 33.333 %, written with three decimals like the 100.000 above.
        QTest::newRow("a third") << "33333"
                                 << "Cheque"
                                 << ""
                                 << "33.333";
    }
    void advance() {
        QFETCH(QString, amount);
        QFETCH(QString, remark);
        QFETCH(QString, problem);
        QFETCH(QString, share);
        QList<SharedStage> before = stages(QStringLiteral("60:60000:Slab;40:40000:Possession"));
        // With an earlier advance in front the list has three stages. If applyAdvance() merely
        // prepended the new one, the result would have four.
        before.prepend(SharedStage::create(advanceStage("1000", "1.000", "Earlier")));
        const Advance a = applyAdvance(before, amount, remark, QStringLiteral("100000"));
        QCOMPARE(a.problem, problem);
        if (!problem.isEmpty())
            return;
        // The new advance replaces the earlier one and leads.
        QCOMPARE(a.stages.size(), 3);
        QCOMPARE(a.stages.first()->payment_percentage, Text(share));
        QCOMPARE(a.stages.first()->payment_amount, Text(amount));
        // This compares the shared pointers, so the remaining stage has to be the same object as
        // before and not an equal copy.
        QCOMPARE(a.stages.at(1), before.at(1));
    }

    // A check ends in one of three ways: a problem text, a difference still to be settled, or
    // stages handed over. The rows fill at most one of these columns.
    void previewChecks_data() {
        QTest::addColumn<QString>("stages");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("difference"); // "" when none
        QTest::addColumn<QString>("handed");     // titles of the stages that go on
        QTest::newRow("exact") << "40:40000:A;60:60000:B"
                               << "100000"
                               << ""
                               << ""
                               << "A,B";
        // 40 and 59.98 add up to 99.98, which is too far from 100 although the percentages look
        // nearly complete.
        QTest::newRow("short of 100 %") << "40:40000:A;59.98:59980:B"
                                        << "100000"
                                        << "Please match total percentage to 100."
                                        << ""
                                        << "";
        // The difference is the total minus the sum of the amounts: 100000 less 99999 leaves 1.00.
        // An excess comes out negative, as in the next row, where 100002 gives -2.00.
        QTest::newRow("a rupee short") << "40:40000:A;60:59999:B"
                                       << "100000"
                                       << ""
                                       << "1.00"
                                       << "";
        QTest::newRow("two rupees over") << "40:40002:A;60:60000:B"
                                         << "100000"
                                         << ""
                                         << "-2.00"
                                         << "";
        // Three shares of 33.333 make 99.999, which is close enough to 100 to pass. The amounts
        // make 99.99, so 0.01 is left as a difference and not reported as a problem.
        QTest::newRow("thirds") << "33.333:33.33:A;33.333:33.33:B;33.333:33.33:C"
                                << "100"
                                << ""
                                << "0.01"
                                << "";
        // The second stage has an empty share, not a share of 0, so its title counts as
        // half-filled. The shares already add up to 100, yet the message about the missing
        // percentage is the one expected.
        QTest::newRow("title without share") << "100:100000:A;:0:B"
                                             << "100000"
                                             << "Please enter percentage"
                                             << ""
                                             << "";
        QTest::newRow("share without title") << "100:100000:"
                                             << "100000"
                                             << "Please enter title"
                                             << ""
                                             << "";
        // A titled stage with share "0" and a fully empty stage are both no problem, but neither
        // is handed on. Only A remains.
        QTest::newRow("a 0 stage stays behind") << "100:100000:A;0::B;::"
                                                << "100000"
                                                << ""
                                                << ""
                                                << "A";
        // The shares reach 100 here, but an empty total still leads to the percentage message and
        // not to a difference.
        QTest::newRow("no total") << "100:100000:A"
                                  << ""
                                  << "Please match total percentage to 100."
                                  << ""
                                  << "";
    }
    void previewChecks() {
        QFETCH(QString, stages);
        QFETCH(QString, total);
        QFETCH(QString, problem);
        QFETCH(QString, difference);
        QFETCH(QString, handed);
        // The fetched variable stages hides the helper of the same name, so the helper has to be
        // called with a leading "::".
        const QList<SharedStage> list = ::stages(stages);
        const PreviewCheck c = checkPreview(list, total);
        QCOMPARE(c.problem, problem);
        // Two fixed decimals keep floating-point noise out of the comparison. A missing difference
        // becomes an empty text and is thus distinct from "0.00".
        QCOMPARE(c.difference ? QString::number(*c.difference, 'f', 2) : QString(), difference);
        QStringList titles;
        for (const MasoryList& s : c.handedOver)
            titles << s.payment_name.value_or(QString());
        QCOMPARE(titles.join(u','), handed);
        if (!c.difference)
            return;
        // Settled in the last stage, the check passes.
        settleDifference(list, *c.difference, total);
        const PreviewCheck again = checkPreview(list, total);
        QVERIFY(!again.difference);
        QVERIFY(again.problem.isEmpty());
    }

    void settling() {
        const QList<SharedStage> list = stages(QStringLiteral("40:40000:A;60:59999:B"));
        settleDifference(list, 1, QStringLiteral("100000"));
        // 59999 plus 1 is written with one decimal, unlike the two decimals of a computed template
        // amount. The share is worked out again from the new amount: 60000 of 100000 is 60.000.
        QCOMPARE(list.last()->payment_amount, Text("60000.0"));
        QCOMPARE(list.last()->payment_percentage, Text("60.000"));
        // The sign of the difference is kept in the sentence, and the text contains a line break
        // of its own before "adjusted".
        QCOMPARE(differenceText(-2), QStringLiteral("The difference amount of ₹ -2.00 will be \nadjusted in your final "
                                                    "payment template"));
        // A last stage without an amount counts as 0.
        const QList<SharedStage> bare = stages(QStringLiteral("100:100000:A;0::B"));
        settleDifference(bare, 5, QStringLiteral("100000"));
        QCOMPARE(bare.last()->payment_amount, Text("5.0"));
    }

    void titles() {
        QList<SalesType> all;
        for (const char* name : {"Booking Amount", "plinth work", "Possession"}) {
            SalesType t;
            t.name = QString::fromLatin1(name);
            // The size is read before the entry is appended, so the ids run from 1 to 3. The first
            // one is what applyTitle() is checked against below.
            t.id = QString::number(all.size() + 1);
            all << t;
        }
        // The search ignores case.
        QCOMPARE(narrowTitles(all, QStringLiteral("PLINTH")).size(), 1);
        // A match may lie anywhere in the title: "o" occurs in "Booking Amount", "plinth work" and
        // "Possession" but starts none of them.
        QCOMPARE(narrowTitles(all, QStringLiteral("o")).size(), 3);
        QCOMPARE(narrowTitles(all, QString()).size(), 3);
        QCOMPARE(narrowTitles(all, QStringLiteral("slab")).size(), 0);
        // An empty result means the title can be used. An empty title and one that exists in
        // another case are refused, each with its own message.
        QCOMPARE(customTitleProblem(all, QString()), QStringLiteral("Please enter payment title."));
        QCOMPARE(customTitleProblem(all, QStringLiteral("POSSESSION")),
                 QStringLiteral("Entered payment title has already exists. Please enter new payment title or select "
                                "from a payment title list."));
        QCOMPARE(customTitleProblem(all, QStringLiteral("Registration")), QString());
        MasoryList stage = blankStage();
        all[0].select_type = QStringLiteral("1");
        all[0].date_show = QStringLiteral("1");
        // The title's id goes into both masonry_id and payment_id, and its select_type becomes the
        // stage's select_type_id. These have to be set on the title beforehand, as done above.
        applyTitle(stage, all.at(0));
        QCOMPARE(stage.payment_name, Text("Booking Amount"));
        QCOMPARE(stage.masonry_id, Text("1"));
        QCOMPARE(stage.payment_id, Text("1"));
        QCOMPARE(stage.select_type_id, Text("1"));
        QCOMPARE(stage.date_show, Text("1"));
    }
    // ---- membership

    void emails_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "asha.verma@example.co.in" << true;
        QTest::newRow("quoted local part") << "\"asha verma\"@example.com" << true;
        QTest::newRow("address in brackets") << "asha@[10.0.0.12]" << true;
        QTest::newRow("one-letter ending") << "asha@example.c" << false;
        QTest::newRow("no domain ending") << "asha@example" << false;
        QTest::newRow("two dots") << "asha..verma@example.com" << false;
        QTest::newRow("blank inside") << "asha verma@example.com" << false;
        QTest::newRow("more after it") << "asha@example.com and more" << false;
        QTest::newRow("line after it") << "asha@example.com\nx@y.zz" << false;
        QTest::newRow("capital ending") << "ASHA@EXAMPLE.COM" << true;
    }
    void emails() {
        QFETCH(QString, email);
        QFETCH(bool, valid);
        QCOMPARE(MembershipRules::isValidEmail(email), valid);
    }

    // The rows follow one member form that is complete except for the named field. The digit in
    // "mobile9" and "aadhar11" is the length left after one character is cut off.
    void memberChecks_data() {
        QTest::addColumn<QString>("blank"); // the field left empty or short, "" for none
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << "name"
                              << "Please enter member name";
        QTest::newRow("birth date") << "dob"
                                    << "Please enter member date of birth";
        QTest::newRow("flats") << "flats"
                               << "Please select flat no from a flat list.";
        QTest::newRow("mobile") << "mobile"
                                << "Please enter mobile number.";
        QTest::newRow("short mobile") << "mobile9"
                                      << "Mobile number should be 10 digit.";
        QTest::newRow("email") << "email"
                               << "Please enter email address.";
        QTest::newRow("bad email") << "email@"
                                   << "Please enter valid email address format.";
        QTest::newRow("residence") << "residential"
                                   << "Please enter Residential Address.";
        QTest::newRow("correspondence") << "correspondence"
                                        << "Please enter Correspondence Address.";
        QTest::newRow("period") << "period"
                                << "Please enter membership period.";
        QTest::newRow("amount") << "amount"
                                << "Please enter membership amount.";
        QTest::newRow("aadhaar") << "aadhar"
                                 << "Please enter Aadhar No.";
        QTest::newRow("short aadhaar") << "aadhar11"
                                       << "Please enter valid Aadhar No.";
        // Fields that hold only spaces pass, so the emptiness test does not trim.
        QTest::newRow("blanks count as filled") << "blanks"
                                                << "";
        QTest::newRow("all there") << ""
                                   << "";
    }
    void memberChecks() {
        QFETCH(QString, blank);
        QFETCH(QString, message);
        // The values are assigned by position, so a reordered field in MemberCheck would shift
        // them. This form is valid as it stands; each row then spoils one thing in it.
        MembershipRules::MemberCheck c{"Asha Verma",  "07-03-1985",  true,       "9822000001", "asha@example.com",
                                       "Baner, Pune", "Baner, Pune", "10 years", "100000",     "123412341234"};
        if (blank == u"name")
            c.name.clear();
        if (blank == u"dob")
            c.dob.clear();
        // The mobile number is cleared as well, so that two problems exist at once. Expecting the
        // flat message proves that the flat is checked before the mobile number.
        if (blank == u"flats") {
            c.flatsChosen = false;
            c.mobile.clear();
        }
        if (blank == u"mobile")
            c.mobile.clear();
        if (blank == u"mobile9")
            c.mobile.chop(1);
        if (blank == u"email")
            c.email.clear();
        // This has a name and a domain but no ending, so it gets past the check for an empty
        // address and fails on the format.
        if (blank == u"email@")
            c.email = QStringLiteral("asha@example");
        if (blank == u"residential")
            c.residential.clear();
        if (blank == u"correspondence")
            c.correspondence.clear();
        if (blank == u"period")
            c.period.clear();
        if (blank == u"amount")
            c.amount.clear();
        if (blank == u"aadhar")
            c.aadhar.clear();
        if (blank == u"aadhar11")
            c.aadhar.chop(1);
        if (blank == u"blanks")
            c.period = c.residential = QStringLiteral("   ");
        QCOMPARE(MembershipRules::firstProblem(c), message);
    }

    // 18 % of 100000 is 18000, with or without grouping commas, and 18 % of 123456 is 22222.08.
    // QCOMPARE allows for tiny rounding differences between doubles.
    void memberGst() {
        get_flat_list_by_project::Percentagate p;
        p.gst_per = QStringLiteral("18");
        QCOMPARE(MembershipRules::gstOn(QStringLiteral("100000"), p), 18000.0);
        QCOMPARE(MembershipRules::gstOn(QStringLiteral("1,00,000"), p), 18000.0);
        QCOMPARE(MembershipRules::gstOn(QStringLiteral("₹ 1,23,456.00"), p), 22222.08);
        // An amount that is no number gives a tax of 0, and so does a missing rate record on the
        // next line; neither is reported as an error.
        QCOMPARE(MembershipRules::gstOn(QStringLiteral("lakh"), p), 0.0);
        QCOMPARE(MembershipRules::gstOn(QStringLiteral("100000"), std::nullopt), 0.0);
        // The currency sign, the blank and the commas go, but the decimals stay, which leaves a
        // text that can be read as a number.
        QCOMPARE(MembershipRules::cleanAmount(QStringLiteral("₹ 1,23,456.00")), QStringLiteral("123456.00"));
    }

    // The extra column is a piece of JSON that overrides or adds fields of an otherwise fixed
    // buyer request, so a row names only what it is about.
    void memberPrefill_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("finishing");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("spouse"); // "(none)" without member details
        // "0" stands for Gold and "1" for Raw here. The rows below show that other or absent
        // values fall back to Silver and Finished.
        QTest::newRow("gold, raw") << QByteArray("\"flag_investor\":\"0\",\"finshing_type\":\"1\"") << "Gold"
                                   << "Raw"
                                   << "₹ 1,23,456.00" << 123456.0 << "Meera";
        QTest::newRow("silver, finished") << QByteArray("\"flag_investor\":\"1\",\"finshing_type\":\"2\"") << "Silver"
                                          << "Finished"
                                          << "₹ 1,23,456.00" << 123456.0 << "Meera";
        // The shown amount comes from flat_value and the total from flat_total_without_gst, so a
        // total of 0 leaves the amount text unchanged.
        QTest::newRow("other flag, no total")
            << QByteArray("\"flag_investor\":\"x\",\"flat_total_without_gst\":\"0\"") << "Silver"
            << "Finished"
            << "₹ 1,23,456.00" << 0.0 << "Meera";
        // An unreadable flat_value gives an empty amount text, while the total is still read from
        // its own field. An empty list of member details leaves the member unset.
        QTest::newRow("no member details, unreadable amount")
            << QByteArray("\"member_details\":[],\"flat_value\":\"soon\"") << "Silver"
            << "Finished"
            << "" << 123456.0 << "(none)";
    }
    void memberPrefill() {
        QFETCH(QByteArray, extra);
        QFETCH(QString, type);
        QFETCH(QString, finishing);
        QFETCH(QString, amount);
        QFETCH(double, total);
        QFETCH(QString, spouse);
        QByteArray json = "{" + extra;
        // Defaults are added only for keys the row does not mention, so that no key occurs twice
        // in the object. The leading commas need extra to be non-empty, which holds for the rows
        // above.
        if (!extra.contains("flat_value"))
            json += ",\"flat_value\":\"₹ 1,23,456\"";
        if (!extra.contains("flat_total_without_gst"))
            json += ",\"flat_total_without_gst\":\"123456\"";
        if (!extra.contains("member_details"))
            json += ",\"member_details\":[{\"spouse_name\":\"Meera\",\"member_dob\":\"1985-03-07\"}]";
        json += ",\"flat_area\":\"1,250 SqFt\",\"flat_gst_value\":\"22222.08\",\"aadhar_no\":\"\"}";
        const auto b = parseBody<get_broker_details::FlatBuyerRequest>(json);
        const MembershipRules::MemberPrefill p = MembershipRules::memberPrefill(b);
        QCOMPARE(p.memberType, type);
        QCOMPARE(p.finishingTypeName, finishing);
        // The request has "₹ 1,23,456" without decimals, and the prefilled text is formatted with
        // two.
        QCOMPARE(p.amountText, amount);
        QCOMPARE(p.totalValue, total);
        // The number is taken from "1,250 SqFt" in spite of its comma and unit.
        QCOMPARE(p.flatAreaTotal, 1250.0);
        QCOMPARE(p.gstOnTotal, 22222.08);
        // The request sends aadhar_no as an empty string, and the prefill turns that into no value
        // at all.
        QVERIFY(!p.aadhar);
        QCOMPARE(p.member ? p.member->spouse_name.value_or(QString()) : QStringLiteral("(none)"), spouse);
    }
};

// APPLESS creates no application object, so the rules tested here have to work without an event
// loop. The moc include after it is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_APPLESS_MAIN(TestBookingStepsRules)
#include "tst_booking_steps_rules.moc"
