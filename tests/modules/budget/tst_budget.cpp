/*
 * Runs the budget screens against a scripted test service and checks both the pure rules behind
 * them and what the user sees. The free helpers build a project scope, JSON replies and sample
 * lines; a test feeds these either straight into the record parsers and `LineRow` factories or,
 * through `Fixture`, into a real page. Page tests follow one order: sign in, register the reply,
 * push the page, wait for the fetch to end, then read widget texts by object name and the fields
 * of the last request. Tests with a `_data` twin take their cases from its rows. A fixture is
 * local to its test, so request counts start afresh there.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <functional>

#include "accessibility_check.h"
#include "core/records/project_budget_response.h"
#include "fixture.h"
#include "modules/accounts/paymentdue/payment_company_list.h"
#include "modules/budget/budget_lines.h"
#include "modules/budget/budget_rules.h"
#include "modules/budget/budget_screen.h"
#include "modules/budget/po_raw_material/budget_categories.h"
#include "modules/budget/po_raw_material/budget_list_screen.h"
#include "modules/budget/po_raw_material/budget_vendor_list.h"
#include "modules/budget/po_raw_material/raw_material_over_budget.h"
#include "modules/budget/records/budget_categories_response.h"
#include "modules/budget/records/budget_statutory_details.h"
#include "modules/budget/records/wo_budget_categories.h"
#include "modules/budget/statutory_cost_screen/legal_statutory_screen.h"
#include "modules/budget/statutory_cost_screen/statutory_cost_screen.h"
#include "modules/budget/wo_contracts/budget_contractor_list.h"
#include "modules/budget/wo_contracts/budget_wo_categories.h"
#include "modules/budget/wo_contracts/budget_wo_list_screen.h"
#include "modules/budget/wo_contracts/contract_over_budget_screen.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/contracts/my_contracts_sub_view.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/widgets/share_bar.h"

using namespace BudgetRules;

namespace {
// Operation name of the summary request. Tests use it to register replies, count requests and read
// the last one back, so it has to equal the name `BudgetScreen` sends.
const QString kSummary = QStringLiteral("get-project-budget");

// The defaults give project "101" with tower "11", and the request tests expect exactly these ids.
// Passing two empty strings gives a project without a tower, whose page title is then the project
// name alone.
ProjectScope scope(const QString& towarId = QStringLiteral("11"), const QString& tower = QStringLiteral("Tower A")) {
    return {QStringLiteral("101"), towarId, QStringLiteral("Sahyadri Heights"), {}, tower};
}

// Wraps the keys in the "Response" envelope and marks the reply as a success with error_code "0".
// An error_code given by the caller is kept. The code goes in as text, like the scalars of the
// summary record.
QByteArray body(const QJsonObject& response) {
    QJsonObject r = response;
    if (!r.contains(QStringLiteral("error_code")))
        r.insert(QStringLiteral("error_code"), QStringLiteral("0"));
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// One summary card. Leaving `lines` empty makes the kind of card that shows its total in red and
// has no arrow for expanding it.
QJsonObject card(const QString& title, const QJsonArray& lines = {}, const QString& total = QStringLiteral("1000")) {
    return {{"id", "1"}, {"title", title}, {"subtitle", "sub"}, {"totalcost", total}, {"arr_budget_cost", lines}};
}

// The titles stand in the positions the gating rule expects, so reordering them would hide cards.
// The fourth card is left without cost lines on purpose: the arrow count of 4 and the red total at
// index 3 both depend on it.
QJsonArray fiveCards() {
    const QJsonArray lines{QJsonObject{{"id", "1"}, {"title", "Total Cost to Incur"}, {"amount", "500"}},
                           QJsonObject{{"id", "2"}, {"title", "Total Over Budget Cost"}, {"amount", "250.5"}}};
    return {card("Raw Materials", lines), card("Contracts", lines), card("Statutory Cost", lines),
            card("Raw Materials Over Budget"), card("Contracts Over Budget", lines)};
}

// A full summary reply. Status "2" lets the matching cards show, so the defaults show all five.
// Amounts are written as text because the record refuses a number there. No over-budget total is
// included, which is why the expanded totals show "Rs 0.00" for it.
QByteArray summary(const QString& budget = "2", const QString& contract = "2", const QString& statutory = "2",
                   const QJsonArray& results = fiveCards(), bool towers = true) {
    QJsonObject r{{"budget_status", budget},     {"contract_status", contract},   {"statutory_status", statutory},
                  {"cost_per_sqft", "4180.5"},   {"total_cost", "485000000"},     {"total_paid", "303125000"},
                  {"total_cost_to_incur", "10"}, {"final_budget_result", results}};
    // These ids tie the tower dialog to the requests: choosing "Tower B" has to send towar_id
    // "12".
    if (towers)
        r.insert(QStringLiteral("towar_list"), QJsonArray{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}},
                                                          QJsonObject{{"towar_id", "12"}, {"towar_name", "Tower B"}}});
    return body(r);
}

using ScreenReads::fieldText;
using ScreenReads::texts;

// Reads from the page on top of the navigator, so after a tap that opens another screen the same
// name refers to the new screen's widgets.
QStringList top(Fixture& f, const QString& name) {
    return texts(f.navigator->top(), name);
}

// Gives an empty string when there is no page or no app bar, so a wrong navigation shows up as a
// failed comparison instead of a crash.
QString title(Fixture& f) {
    auto* bar = f.navigator->top() ? f.navigator->top()->findChild<AppBar*>() : nullptr;
    return bar ? bar->title() : QString();
}

// Keeps the order in which the fields were sent and writes an empty value as "start_date=". A
// comparison with a list therefore checks names, values, order and the absence of extra fields in
// one go.
QStringList fieldNames(const TestService::Request& r) {
    QStringList out;
    for (const auto& [k, v] : r.fields)
        out << k + u'=' + v;
    return out;
}

// The way each failure comes.
TestService::Reply failure(const QString& kind, const QByteArray& good) {
    // Starts from the good reply and spoils one aspect. For "500" the body stays good, so the
    // status alone must cause the failure; for "connection" only `cutAt` is set. The number kind
    // puts numbers under several keys at once, so that screens reading different keys can share
    // it. An unknown kind returns the good reply unchanged.
    TestService::Reply r;
    r.body = good;
    if (kind == u"500")
        r.status = 500;
    else if (kind == u"refused")
        r.body = R"({"Response":{"error_code":"1","msg":"No data"}})";
    else if (kind == u"number in a text key")
        r.body = R"({"Response":{"error_code":"0","total_cost":5,"total_estmate_cost":5,"total_statutory":5,)"
                 R"("total_contract_cost":5,"msg":7}})";
    else if (kind == u"not JSON")
        r.body = "<html>Service down</html>";
    else if (kind == u"connection")
        r.cutAt = 5;
    return r;
}

// Pairs a screen with the operation of its first fetch. `make` is a factory, so listing the cases
// creates no widgets and a test row builds just the page it needs.
struct ScreenCase {
    QString op;
    std::function<QWidget*()> make;
};

// A raw material line with estimate `e` and purchased amount `p`. The over-budget amount is "300"
// whatever the other two are: it fits 800 against 500, and in the rows under budget it proves that
// a filled amount alone does not bring up the bracket.
project_budget_list::BudgetList rawLine(const QString& e, const QString& p, const QString& flag = "0") {
    project_budget_list::BudgetList l;
    l.grade_id = QStringLiteral("201");
    l.grade_name = QStringLiteral("OPC 53 Grade");
    l.est_total = e;
    l.purchase_amount = p;
    l.over_budget_flag = flag;
    l.budget_over_budget_amount = QStringLiteral("300");
    return l;
}

// A contract line with estimate `e`, awarded value `a` and paid value `pd`. The over-budget amount
// stays unset, so a bracket such as "(Rs 250.00)" in the row tests must be worked out from the
// figures, here 1250 - 1000.
wo_budget_list::BudgetWoList contractLine(const QString& e, const QString& a, const QString& pd,
                                          const QString& flag = "0") {
    wo_budget_list::BudgetWoList l;
    l.budget_wo_id = QStringLiteral("301");
    l.budget_wo_name = QStringLiteral("RCC Framework");
    l.budget_wo_type = QStringLiteral("contractor");
    l.budget_type_id = QStringLiteral("11");
    l.budget_wo_est_contract_value = e;
    l.budget_wo_contract_avoided = a;
    l.budget_wo_contract_paid = pd;
    l.over_budget_flag = flag;
    return l;
}

// Keyed by class name, which the data tables use to pick a case; a name that is not a key would
// yield an empty `make`, and calling that throws. Several screens share an operation and differ in
// the fields they send. The lambdas capture the scope by value because they outlive this function.
QMap<QString, ScreenCase> screens() {
    const ProjectScope s = scope();
    return {
        {"BudgetScreen", {kSummary, [s] { return new BudgetScreen(s); }}},
        {"BudgetCategories", {"get-budget-cateogries", [s] { return new BudgetCategories(s, {}); }}},
        {"BudgetWoCategories", {"get-wo-budget-cateogries", [s] { return new BudgetWoCategories(s, {}); }}},
        {"BudgetListScreen", {"get-budget-list", [s] { return new BudgetListScreen(s, "1", "Cement"); }}},
        {"BudgetWoListScreen", {"get-wo-budget-list", [s] { return new BudgetWoListScreen(s, "11", "Civil", "0"); }}},
        {"RawMaterialOverBudget", {"get-budget-list", [s] { return new RawMaterialOverBudget(s, "", "Over Budget"); }}},
        {"ContractOverBudgetScreen",
         {"get-wo-budget-list", [s] { return new ContractOverBudgetScreen(s, "", "CONTRACTS"); }}},
        {"BudgetVenderList",
         {"get-budget-vender-list",
          [s] {
              // The vendor list takes its totals from the caller: estimate 500, purchased 800,
              // cost to incur 500 - 800 = -300, and over budget 300.
              return new BudgetVenderList(s, "201", rawLine("500", "800"), Text("500"), Text("800"), -300, Text("300"));
          }}},
        {"BudgetContractrList",
         {"get-budget-contrators-list",
          [s] {
              // "301" and "contractor" are the values that the request carries as budget_wo_id and
              // budget_wo_type. The 250 matches paid 1250 less estimate 1000.
              return new BudgetContractrList(s, "11", contractLine("1000", "900", "1250"), Text("250"), Text("301"),
                                             Text("contractor"));
          }}},
        {"StatutoryCostScreen", {"get-budget-statutory", [s] { return new StatutoryCostScreen(s, "", "CONTRACTS"); }}},
        {"LegalStatutoryScreen",
         {"get-statutory-details", [s] { return new LegalStatutoryScreen(s, "901", "Fire NOC"); }}},
    };
}
} // namespace

// Qt Test calls the private slots one after another and runs a slot once per row where a `_data`
// slot exists. The template helper stays outside the slots section because it is not a test.
class TestBudget : public QObject {
    Q_OBJECT

    // Opens `page` with `reply` for `op` and waits for its one fetch to end.
    template <class T> T* open(Fixture& f, T* page, const QString& op, const QByteArray& reply) {
        // Signing in comes first because the requests carry the user id, and the reply is
        // registered before the push because opening the page starts the fetch.
        f.signIn();
        f.service.setJson(op, reply, 200, 30);
        f.push(page);
        // Both conditions are needed: the count reaches 1 while the delayed reply is still on its
        // way, and there are no loading dialogs before the request has begun. A timeout only
        // prints a warning; the checks in the calling test then fail with the actual values.
        if (!QTest::qWaitFor([&] { return f.service.count(op) == 1 && f.loadingDialogs() == 0; }, kStateWaitMs))
            qWarning() << "no reply for" << op;
        // Lets events queued by the reply run, so that the texts and widgets read next are up to
        // date.
        QCoreApplication::processEvents();
        return page;
    }

private slots:
    // Covers the parsers without any screen. They differ in strictness: a wrong type under a text
    // key throws, amounts of the category records accept numbers, and a bad payment date turns
    // into an absent one.
    void records() {
        const ProjectBudget b = projectBudgetFromJson(summary());
        QVERIFY(b.Response);
        QCOMPARE(b.Response->final_budget_result.size(), 5);
        // The amount stays the text that was sent, "250.5"; padding to two decimals happens when
        // it is shown.
        QCOMPARE(b.Response->final_budget_result.at(0).arr_budget_cost.at(1).amount, Text("250.5"));
        QCOMPARE(b.Response->towar_list.size(), 2);
        // An object without "Response" is not a parse error: the member is just empty, so a caller
        // has to test it before reading through it.
        QVERIFY(!projectBudgetFromJson(R"({})").Response);
        // Every scalar of the summary is a text: a number fails the whole reply.
        QVERIFY_THROWS_EXCEPTION(ParseError, projectBudgetFromJson(R"({"Response":{"total_cost":5}})"));
        QVERIFY_THROWS_EXCEPTION(ParseError,
                                 projectBudgetFromJson(R"({"Response":{"final_budget_result":[{"title":1}]}})"));

        // The categories' amounts take any value through its text form.
        const ProjectBudgetCategories c = projectBudgetCategoriesFromJson(
            R"({"Response":{"budget_group_data":[{"budget_type_name":"Steel","est_total":126000000,)"
            R"("purchase_amount":"131400000.50","budget_est_quantity":[1],"purchase_total_quantity":null}]}})");
        // A JSON number becomes its plain digits, without an exponent or grouping, while a text
        // amount keeps its trailing zero. The same reply also holds an array and a null as
        // quantities, and neither stops the parse.
        QCOMPARE(c.Response->budget_group_data.at(0).est_total, Text("126000000"));
        QCOMPARE(c.Response->budget_group_data.at(0).purchase_amount, Text("131400000.50"));
        // The leniency stops at the amounts: a number as the category name still rejects the whole
        // reply.
        QVERIFY_THROWS_EXCEPTION(ParseError, projectBudgetCategoriesFromJson(
                                                 R"({"Response":{"budget_group_data":[{"budget_type_name":3}]}})"));
        const WoBudgetCategories w = woBudgetCategoriesFromJson(
            R"({"Response":{"budget_wo_group_data":[{"budget_wo_contract_paid":12.5,"budget_wo_contract_avoided":null}]}})");
        QCOMPARE(w.Response->budget_wo_group_data.at(0).budget_wo_contract_paid, Text("12.5"));
        // A null stays absent instead of turning into the text "null" or "0", so later code can
        // tell it from a real value.
        QVERIFY(!w.Response->budget_wo_group_data.at(0).budget_wo_contract_avoided);

        // A payment date must read as a date; it is written back as a day.
        const BudgetStatutoryDetailsResponse d = budgetStatutoryDetailsResponseFromJson(
            R"({"Response":{"statutory_details_list":[{"trans_statutory_date":"2024-03-05T10:20:00"},{}]}})");
        // The value was sent with a time of day. The calendar day has to survive parsing, and the
        // time is left out when the entry is written back.
        QCOMPARE(d.Response->statutory_details_list.at(0).trans_statutory_date->date(), QDate(2024, 3, 5));
        QVERIFY(!d.Response->statutory_details_list.at(1).trans_statutory_date);
        QVERIFY(toJson(d.Response->statutory_details_list.at(0)).contains(u"\"trans_statutory_date\":\"2024-03-05\""));
        // One that cannot be read is none; the payment still lists.
        const BudgetStatutoryDetailsResponse odd = budgetStatutoryDetailsResponseFromJson(
            R"({"Response":{"statutory_details_list":[{"trans_statutory_date":"soon"},)"
            R"({"trans_statutory_date":"0000-00-00"}]}})");
        // Both entries remain in the list. "0000-00-00" has the shape of a date but is not a
        // calendar day, so it is handled like the word "soon".
        QCOMPARE(odd.Response->statutory_details_list.size(), 2);
        QVERIFY(!odd.Response->statutory_details_list.at(0).trans_statutory_date);
        QVERIFY(!odd.Response->statutory_details_list.at(1).trans_statutory_date);
    }

    // Separates display from arithmetic. An absent amount displays as zero, a text that is no
    // number displays as "--", and both count as 0 in sums and shares.
    void money_data() {
        QTest::addColumn<QVariant>("text"); // invalid: absent
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("absent") << QVariant() << "Rs 0.00" << 0.0;
        // Digits are grouped the Indian way, the last three and then pairs: 1234567.5 becomes
        // 12,34,567.50.
        QTest::newRow("decimal") << QVariant("1234567.5") << "Rs 12,34,567.50" << 1234567.5;
        // The minus sign goes before the currency mark, not between it and the digits.
        QTest::newRow("negative") << QVariant("-300") << "-Rs 300.00" << -300.0;
        QTest::newRow("not a number") << QVariant("on hold") << "--" << 0.0;
        QTest::newRow("empty") << QVariant("") << "--" << 0.0;
        // Number parsers commonly accept "nan" as a value, so it needs its own check; let through,
        // it would spread into each share computed from it.
        QTest::newRow("nan") << QVariant("nan") << "--" << 0.0;
    }
    void money() {
        QFETCH(QVariant, text);
        QFETCH(QString, shown);
        QFETCH(double, value);
        // An invalid variant stands for an absent amount, which must not be confused with the
        // empty string: the two show differently.
        const Text t = text.isValid() ? Text(text.toString()) : Text();
        // The qualifier is needed because this slot has the same name and hides the function
        // brought in by the using directive.
        QCOMPARE(BudgetRules::money(t), shown);
        QCOMPARE(amount(t), value);
    }

    // The statuses are budget, contract and statutory, in that order. "2" unlocks cards: the
    // budget status governs cards 0 and 3, the contract status 1 and 4, the statutory status 2. A
    // message takes the place of the cards when no status is "2".
    void gating_data() {
        QTest::addColumn<QStringList>("statuses"); // "-" for absent
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QString>("message"); // "<none>" when cards may stand
        const QStringList all{"Raw Materials", "Contracts", "Statutory Cost", "Raw Materials Over Budget",
                              "Contracts Over Budget"};
        QTest::newRow("all approved") << QStringList{"2", "2", "2"} << all << QList<int>{0, 1, 2, 3, 4} << "<none>";
        QTest::newRow("under review") << QStringList{"1", "1", "1"} << all << QList<int>{}
                                      << "Budget is under review and yet to be approved.";
        // The review message needs all three statuses to be there. With one absent or empty the
        // message is an empty text, so the page stays blank rather than claiming a review.
        QTest::newRow("absent status") << QStringList{"1", "-", "1"} << all << QList<int>{} << "";
        QTest::newRow("empty contract status") << QStringList{"1", "", "1"} << all << QList<int>{} << "";
        QTest::newRow("before any reply") << QStringList{"-", "-", "-"} << QStringList{} << QList<int>{} << "";
        // Statuses "2", "1", "0" leave the two raw material cards. One approval is enough to drop
        // the message, even though contracts are still at "1".
        QTest::newRow("raw materials only") << QStringList{"2", "1", "0"} << all << QList<int>{0, 3} << "<none>";
        // A card shows only if its title is the one expected at its position. "Contracts" at 0
        // fails, at 1 it fits, and "Raw Materials" at 2 fails, which leaves {1}.
        QTest::newRow("contracts first") << QStringList{"2", "2", "2"}
                                         << QStringList{"Contracts", "Contracts", "Raw Materials"} << QList<int>{1}
                                         << "<none>";
        QTest::newRow("fewer than five") << QStringList{"2", "2", "2"} << all.mid(0, 2) << QList<int>{0, 1} << "<none>";
        // An approved budget with an empty result list gives neither cards nor a message.
        QTest::newRow("approved, no results") << QStringList{"2", "", ""} << QStringList{} << QList<int>{} << "<none>";
    }
    void gating() {
        QFETCH(QStringList, statuses);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, shown);
        QFETCH(QString, message);
        // Turns "-" into an absent status, so that absent and empty can be tested as two different
        // inputs.
        auto status = [&](int i) { return statuses.at(i) == u"-" ? Text() : Text(statuses.at(i)); };
        const Statuses s{status(0), status(1), status(2)};
        QList<Text> t;
        for (const QString& x : titles)
            t << Text(x);
        QCOMPARE(shownCards(t, s), shown);
        // `contentMessage` has three outcomes: no value means cards may be shown, an empty text
        // means show nothing, and other text is displayed. The marker keeps the first two apart in
        // the table.
        QCOMPARE(contentMessage(s).value_or(QStringLiteral("<none>")), message);
    }

    // `e` is the estimate and `p` the purchased amount. Up to the estimate the share is p / e;
    // above it the text is fixed at "100%", the bar fills to e / p and the overrun is the
    // remainder. The flag changes colours, not figures.
    void rawShare_data() {
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("share");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("redRest");
        QTest::addColumn<QString>("overrun");
        QTest::addColumn<QString>("spent");
        QTest::addColumn<bool>("spentRed");
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<bool>("bracketRed");
        // 500 / 800 = 0.625, shown with two decimals. The flag alone turns the spent amount red,
        // although the line is within its estimate.
        QTest::newRow("under") << "800"
                               << "500"
                               << "1"
                               << "62.50%" << 0.625 << false << ""
                               << "Rs 500.00" << true << "" << false;
        QTest::newRow("under, not flagged") << "800"
                                            << "500"
                                            << "0"
                                            << "62.50%" << 0.625 << false << ""
                                            << "Rs 500.00" << false << "" << false;
        // 500 / 800 fills 0.625 of the bar, and the other 300 / 800 is the overrun of 37.50%. Once
        // a bracket appears, the flag colours the bracket and the spent amount stays black.
        QTest::newRow("over") << "500"
                              << "800"
                              << "1"
                              << "100%" << 0.625 << true << "37.50%"
                              << "Rs 800.00" << false << "(Rs 300.00)" << true;
        QTest::newRow("over, not flagged") << "500"
                                           << "800"
                                           << "0"
                                           << "100%" << 0.625 << true << "37.50%"
                                           << "Rs 800.00" << false << "(Rs 300.00)" << false;
        // Without an estimate there is nothing to divide by, so a raw material line shows a share
        // of 0 and no bracket even with 800 spent. Contract and statutory lines treat the same
        // case as over budget.
        QTest::newRow("E 0") << "0"
                             << "800"
                             << "1"
                             << "0.00%" << 0.0 << false << ""
                             << "Rs 800.00" << true << "" << false;
        // Spending exactly the estimate is not over. The text is the computed "100.00%", which
        // differs from the fixed "100%" of an overspent line.
        QTest::newRow("equal") << "800"
                               << "800"
                               << "0"
                               << "100.00%" << 1.0 << false << ""
                               << "Rs 800.00" << false << "" << false;
        QTest::newRow("0 in 0") << "0"
                                << "0"
                                << "0"
                                << "0.00%" << 0.0 << false << ""
                                << "Rs 0.00" << false << "" << false;
        // An unreadable estimate counts as 0 and so takes the same path as a line without one.
        QTest::newRow("not a number") << "n/a"
                                      << "800"
                                      << "0"
                                      << "0.00%" << 0.0 << false << ""
                                      << "Rs 800.00" << false << "" << false;
    }
    void rawShare() {
        QFETCH(QString, e);
        QFETCH(QString, p);
        QFETCH(QString, flag);
        QFETCH(QString, share);
        QFETCH(double, fill);
        QFETCH(bool, redRest);
        QFETCH(QString, overrun);
        QFETCH(QString, spent);
        QFETCH(bool, spentRed);
        QFETCH(QString, bracket);
        QFETCH(bool, bracketRed);
        const LineRow row = LineRow::rawMaterial(rawLine(e, p, flag));
        QCOMPARE(row.share.text, share);
        // Comparing doubles tolerates a relative rounding error, but an expected 0.0 demands
        // exactly zero. A tiny leftover from a division would fail those rows.
        QCOMPARE(row.share.fill, fill);
        QCOMPARE(row.share.over, redRest);
        QCOMPARE(row.share.overrun, overrun);
        QCOMPARE(row.spent.text, spent);
        QCOMPARE(row.spent.red, spentRed);
        QCOMPARE(row.bracket.text, bracket);
        QCOMPARE(row.bracket.red, bracketRed);
    }

    // `a` is the awarded value, which takes the place of the purchased amount. The main difference
    // from raw materials is an estimate of 0 with something awarded, which counts as wholly over
    // budget.
    void contractShare_data() {
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("share");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("overrun");
        QTest::addColumn<QString>("bracket");
        // The bar fills to 0 / 500 = 0 and the overrun is 500 / 500 = 100%. "0 in 0" below is not
        // over, because nothing was awarded.
        QTest::newRow("E 0, A 500") << "0"
                                    << "500"
                                    << "100%" << 0.0 << true << "100.00%"
                                    << "(Rs 500.00)";
        QTest::newRow("under") << "1000"
                               << "250"
                               << "25.00%" << 0.25 << false << ""
                               << "";
        // 1000 / 1250 gives a fill of 0.8, the rest is 20%, and the bracket is 1250 - 1000.
        QTest::newRow("over") << "1000"
                              << "1250"
                              << "100%" << 0.8 << true << "20.00%"
                              << "(Rs 250.00)";
        QTest::newRow("0 in 0") << "0"
                                << "0"
                                << "0.00%" << 0.0 << false << ""
                                << "";
    }
    void contractShare() {
        QFETCH(QString, e);
        QFETCH(QString, a);
        QFETCH(QString, share);
        QFETCH(double, fill);
        QFETCH(bool, over);
        QFETCH(QString, overrun);
        QFETCH(QString, bracket);
        // Paid is fixed at "0", so the share and the bracket can only come from the awarded value.
        const LineRow row = LineRow::contract(contractLine(e, a, "0"));
        QCOMPARE(row.share.text, share);
        QCOMPARE(row.share.fill, fill);
        QCOMPARE(row.share.over, over);
        QCOMPARE(row.share.overrun, overrun);
        QCOMPARE(row.bracket.text, bracket);
        // The line is built with flag "0", yet its bracket must be red: unlike raw materials,
        // contracts do not look at the flag for this colour.
        QVERIFY(row.bracket.isEmpty() || row.bracket.red);
    }

    // This variant measures the paid value and reports overruns only. A line that is not over
    // gives "0% " and an empty bar, even at 900 of 1000. The space after the label and the one
    // before the overrun are part of the expected texts.
    void contractOverBudget_data() {
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("pd");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("overrun");
        QTest::addColumn<QString>("bracket");
        // 1000 / 1250 = 0.8 fills the bar, and the remaining 250 / 1250 is the overrun of 20%.
        QTest::newRow("E 1000, Pd 1250") << "1000"
                                         << "1250"
                                         << "100% " << 0.8 << true << " 20.00%"
                                         << "(Rs 250.00)";
        QTest::newRow("E 1000, Pd 900") << "1000"
                                        << "900"
                                        << "0% " << 0.0 << false << ""
                                        << "";
        // With no estimate the line is not treated as over, although 900 was paid; the ordinary
        // contract row does the opposite.
        QTest::newRow("E 0") << "0"
                             << "900"
                             << "0% " << 0.0 << false << ""
                             << "";
        QTest::newRow("0 in 0") << "0"
                                << "0"
                                << "0% " << 0.0 << false << ""
                                << "";
    }
    void contractOverBudget() {
        QFETCH(QString, e);
        QFETCH(QString, pd);
        QFETCH(QString, label);
        QFETCH(double, fill);
        QFETCH(bool, over);
        QFETCH(QString, overrun);
        QFETCH(QString, bracket);
        // The awarded value of "2000" is above every estimate in the table, so a row that used it
        // by mistake would come out as over budget.
        const LineRow row = LineRow::contractOverBudget(contractLine(e, "2000", pd));
        QCOMPARE(row.share.text, label);
        QCOMPARE(row.share.fill, fill);
        QCOMPARE(row.share.over, over);
        QCOMPARE(row.share.overrun, overrun);
        QCOMPARE(row.bracket.text, bracket);
    }

    // The summary row mixes its sources: paid against the estimate decides whether the line is
    // over, the awarded value gives the share, and the displayed estimate comes from the second
    // argument.
    void contractorSummary() {
        // Paid not above the estimate, awarded above it: the share from awarded and estimate, below 100.
        LineRow row = LineRow::contractorSummary(contractLine("1000", "1250", "900", "1"), Text("4000"));
        // The awarded 1250 exceeds the estimate of 1000, so the share is 1000 / 1250 = 80%. Paid
        // is 900, within the estimate, and so the row is not marked as over.
        QCOMPARE(row.share.text, QStringLiteral("80.00%"));
        QVERIFY(!row.share.over && row.share.overrun.isEmpty());
        // The figure is the 4000 passed in, not the line's own estimate of 1000.
        QCOMPARE(row.estimate.text, QStringLiteral("Rs 4,000.00"));
        QVERIFY(row.spent.red);
        // Paid above: "100%", red rest, the overrun from the awarded share.
        row = LineRow::contractorSummary(contractLine("1000", "800", "1250"), Text());
        QCOMPARE(row.share.text, QStringLiteral("100%"));
        QCOMPARE(row.share.fill, 0.8);
        QCOMPARE(row.share.overrun, QStringLiteral("20.00%"));
        // An absent contract total shows as zero; the row does not fall back to the line's
        // estimate.
        QCOMPARE(row.estimate.text, QStringLiteral("Rs 0.00"));
        // An estimate of 0 with nothing above it: 0, never NaN.
        row = LineRow::contractorSummary(contractLine("0", "0", "0"), Text());
        QCOMPARE(row.share.text, QStringLiteral("0.00%"));
    }

    // `e` is the value of the statutory head and `p` what has been paid. The outcome matches the
    // contract rule, including the case of a payment without an estimate.
    void statutoryShare_data() {
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("share");
        QTest::addColumn<double>("fill");
        QTest::addColumn<bool>("over");
        QTest::addColumn<QString>("overrun");
        QTest::newRow("40 %") << "100000"
                              << "40000"
                              << "40.00%" << 0.4 << false << "";
        // 80000 / 100000 fills 0.8 of the bar and leaves an overrun of 20%.
        QTest::newRow("paid above") << "80000"
                                    << "100000"
                                    << "100%" << 0.8 << true << "20.00%";
        // Paying 5000 against nothing is an overrun of 100%, while "0 in 0" further down stays at
        // 0.00%.
        QTest::newRow("E 0") << "0"
                             << "5000"
                             << "100%" << 0.0 << true << "100.00%";
        QTest::newRow("nothing paid") << "50000"
                                      << "0"
                                      << "0.00%" << 0.0 << false << "";
        QTest::newRow("equal") << "50000"
                               << "50000"
                               << "100.00%" << 1.0 << false << "";
        QTest::newRow("0 in 0") << "0"
                                << "0"
                                << "0.00%" << 0.0 << false << "";
    }
    void statutoryShare() {
        QFETCH(QString, e);
        QFETCH(QString, p);
        QFETCH(QString, share);
        QFETCH(double, fill);
        QFETCH(bool, over);
        QFETCH(QString, overrun);
        statutory_response::StatutoryList head;
        head.mst_statutory_value = e;
        head.statutory_amount_paid = p;
        // The same over-budget amount is used in each row. It supplies the spent column of the row
        // and must not influence the share.
        head.statutory_over_budget_amount = QStringLiteral("20000");
        head.over_budget_flag = QStringLiteral("0");
        const LineRow row = LineRow::statutoryHead(head);
        QCOMPARE(row.share.text, share);
        QCOMPARE(row.share.fill, fill);
        QCOMPARE(row.share.over, over);
        QCOMPARE(row.share.overrun, overrun);
        QVERIFY(!row.spent.red); // flag "0": the over-budget amount in black
    }

    // Tests the widget's input handling on its own: the stored share stays within 0 to 1, and the
    // flag selects the colour of the unfilled part.
    void shareBar() {
        ShareBar bar;
        QCOMPARE(bar.size(), QSize(200, 18));
        // A NaN can come from dividing 0 by 0. It has to be stored as 0, since it would otherwise
        // reach the painting code as a width.
        bar.setShare(std::nan(""), true);
        QCOMPARE(bar.share(), 0.0);
        QCOMPARE(bar.restColour(), QColor(Qt::red));
        bar.setShare(0.625, false);
        QCOMPARE(bar.share(), 0.625);
        QCOMPARE(bar.restColour(), QColor(0, 0, 0, 66));
        // `share()` changes at once, but the drawn value gets there over time, so this check must
        // wait while the one on the target need not.
        QTRY_COMPARE(bar.shown(), 0.625);
        // A share above the range is cut to 1.
        bar.setShare(7, false);
        QCOMPARE(bar.share(), 1.0);
    }

    // Goes through the loaded summary page: cards, totals, the expanding cost lines and the extra
    // totals behind "View More".
    void summaryShowsCardsAndTotals() {
        Fixture f;
        auto* page = open(f, new BudgetScreen(scope()), kSummary, summary());
        // The title joins the project name and the tower of the scope in capitals.
        QCOMPARE(title(f), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QCOMPARE(top(f, "cardTitle"), (QStringList{"Raw Materials", "Contracts", "Statutory Cost",
                                                   "Raw Materials Over Budget", "Contracts Over Budget"}));
        // A card without lines: its total in red and no drop arrow.
        auto* noLines = qobject_cast<AppText*>(page->findChildren<AppText*>("cardTotal").at(3));
        QCOMPARE(noLines->palette().color(QPalette::WindowText), TableLook::red);
        // Four arrows for five cards, because the fourth came without cost lines.
        QCOMPARE(page->findChildren<QWidget*>("dropArrow").size(), 4);
        QCOMPARE(top(f, "towerLabel"), QStringList{"TOWER A"});
        QCOMPARE(top(f, "totalEstimatedCost"), QStringList{"Rs 48,50,00,000.00"});
        QCOMPARE(top(f, "liveCost"), QStringList{"Live Cost Per Sqr.Ft : Rs 4,180.50"});
        // The paid total is not displayed until "View More" is tapped, so the texts must be
        // missing here and not just empty.
        QVERIFY(top(f, "totalPaid").isEmpty());

        // One card is expanded at a time; its arrow closes it again.
        QVERIFY(f.tap("Show cost lines", 0));
        QCOMPARE(top(f, "costLineAmount"), (QStringList{"Rs 500.00", "Rs 250.50"}));
        QVERIFY(f.tap("Show cost lines", 0)); // card 1's arrow: card 0 closes
        // Two amounts and not four: opening the second card has closed the first. Its arrow was
        // index 0 because the open card's arrow now has the "Hide" name and no longer matches.
        QCOMPARE(top(f, "costLineAmount").size(), 2);
        QCOMPARE(f.find("Hide cost lines")->parentWidget(), page->findChildren<QWidget*>("budgetCard").at(1));
        QVERIFY(f.tap("Hide cost lines"));
        QVERIFY(top(f, "costLineAmount").isEmpty());

        QVERIFY(f.tap("View More"));
        QCOMPARE(top(f, "totalPaid"), QStringList{"Rs 30,31,25,000.00"});
        // The reply has no such total, and an absent amount displays as zero.
        QCOMPARE(top(f, "totalOverBudgetCost"), QStringList{"Rs 0.00"});
        QVERIFY(f.tap("View Less"));
        QVERIFY(top(f, "totalPaid").isEmpty());
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    // The page is pushed directly instead of through `open`, which would wait for the reply and so
    // skip the state to be checked first. The delay of 30 ms leaves time to look at the page
    // before the answer arrives.
    void summaryMessages() {
        Fixture f;
        f.service.setJson(kSummary, summary("1", "1", "1"), 200, 30);
        f.signIn();
        auto* page = f.push(new BudgetScreen(scope()));
        // Before the reply: no card, no message, the tower row with the argument, amounts at 0.
        QCOMPARE(texts(page, "budgetMessage"), QStringList{""});
        QCOMPARE(texts(page, "towerLabel"), QStringList{"TOWER A"});
        QTRY_COMPARE(texts(page, "totalEstimatedCost"), QStringList{"Rs 0.00"});
        QTRY_COMPARE(texts(page, "budgetMessage"), QStringList{"Budget is under review and yet to be approved."});
        // The reply carries five cards; the statuses alone keep them off the page.
        QVERIFY(page->findChildren<QWidget*>("budgetCard").isEmpty());
    }

    // Follows one page through four requests: opening, a date range, a reset and a change of
    // tower. The running count tells which action sent a request and which did not.
    void summaryFieldsInOrder() {
        Fixture f;
        open(f, new BudgetScreen(scope()), kSummary, summary());
        // Dates that have not been chosen still travel, as empty values, and the tower id comes
        // last.
        QCOMPARE(fieldNames(f.service.lastRequest(kSummary)),
                 (QStringList{"user_id=9876543210", "project_id=101", "start_date=", "end_date=", "towar_id=11"}));
        QVERIFY(f.pickDay("fromDateField", QDate(2024, 3, 5)));
        // The field shows the day without leading zeros, while the request uses the padded form
        // 2024-03-05.
        QCOMPARE(fieldText(f, "fromDateField"), QStringLiteral("2024/3/5"));
        // One date alone: Submit sends nothing.
        QVERIFY(f.tap("submitButton"));
        QCOMPARE(f.service.count(kSummary), 1);
        QVERIFY(f.pickDay("toDateField", QDate(2024, 4, 10)));
        QCOMPARE(fieldText(f, "toDateField"), QStringLiteral("2024/4/10"));
        QVERIFY(f.tap("submitButton"));
        QTRY_COMPARE(f.service.count(kSummary), 2);
        QCOMPARE(fieldNames(f.service.lastRequest(kSummary)),
                 (QStringList{"user_id=9876543210", "project_id=101", "start_date=2024-03-05", "end_date=2024-04-10",
                              "towar_id=11"}));
        // The loading dialog has to be gone before the next tap, so that the tap lands on the
        // page. The same wait follows the later requests.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // Reset fetches by itself, without Submit, and clears both dates in the request as well as
        // in the field.
        QVERIFY(f.tap("resetButton"));
        QTRY_COMPARE(f.service.count(kSummary), 3);
        QCOMPARE(f.service.lastRequest(kSummary).field("start_date"), QString());
        QCOMPARE(f.service.lastRequest(kSummary).field("end_date"), QString());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(fieldText(f, "fromDateField"), QString());

        // "All Tower" comes first and sends an empty tower id.
        QVERIFY(f.tap("towerRow"));
        QVERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(), QStringLiteral("SELECT TOWER"));
        QVERIFY(f.tap("All Tower"));
        // Choosing a tower also fetches at once. The label changes to the choice, and the empty id
        // stands for the whole project.
        QTRY_COMPARE(f.service.count(kSummary), 4);
        QCOMPARE(f.service.lastRequest(kSummary).field("towar_id"), QString());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(top(f, "towerLabel"), QStringList{"ALL TOWER"});
        // The title keeps the tower it was opened with.
        QCOMPARE(title(f), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
    }

    // The chosen tower has to travel with the user: into the screen behind a card, and back again
    // into the summary's own refetch.
    void towerChoiceReachesTheCardsScreens() {
        Fixture f;
        auto* page = open(f, new BudgetScreen(scope()), kSummary, summary());
        // Registered before the card is tapped, because the categories screen sends its request as
        // it opens.
        f.service.setJson("get-budget-cateogries", body({{"budget_group_data", QJsonArray{}}}));
        QVERIFY(f.tap("towerRow"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // NO and YES only close the dialog.
        QVERIFY(f.tap("NO"));
        QCOMPARE(f.navigator->top(), page);
        // The count is unchanged, so closing the dialog without picking a tower costs no request.
        QCOMPARE(f.service.count(kSummary), 1);
        QVERIFY(f.tap("towerRow"));
        QVERIFY(f.tap("Tower B"));
        QTRY_COMPARE(f.service.count(kSummary), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);

        QVERIFY(f.tap("Raw Materials"));
        QTRY_VERIFY(f.top<BudgetCategories>());
        // A screen opened from the card takes the current choice into its title, even though the
        // summary keeps its original one.
        QCOMPARE(title(f), QStringLiteral("SAHYADRI HEIGHTS - TOWER B"));
        QTRY_COMPARE(f.service.count("get-budget-cateogries"), 1);
        QCOMPARE(f.service.lastRequest("get-budget-cateogries").field("towar_id"), QStringLiteral("12"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap("Back"));
        // Coming back makes the summary load again, with tower "12" and not the one it was opened
        // with. The categories screens behave differently and keep their data on return.
        QTRY_COMPARE(f.service.count(kSummary), 3);
        QCOMPARE(f.service.lastRequest(kSummary).field("towar_id"), QStringLiteral("12"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(top(f, "towerLabel"), QStringList{"TOWER B"});
    }

    void cardsOpenTheirScreens_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("heading");
        QTest::newRow("raw") << "Raw Materials"
                             << "BudgetCategories"
                             << "RAW MATERIALS (PURCHASE ORDER)";
        QTest::newRow("contracts") << "Contracts"
                                   << "BudgetWoCategories"
                                   << "CONTRACTS (WORK ORDER)";
        QTest::newRow("statutory") << "Statutory Cost"
                                   << "StatutoryCostScreen"
                                   << "STATUTORY COST";
        // A card without cost lines cannot expand, but tapping its title still has to open its
        // screen.
        QTest::newRow("raw over budget, no lines") << "Raw Materials Over Budget"
                                                   << "RawMaterialOverBudget"
                                                   << "RAW MATERIALS OVER BUDGET";
        QTest::newRow("contracts over budget") << "Contracts Over Budget"
                                               << "ContractOverBudgetScreen"
                                               << "CONTRACTS OVER BUDGET";
    }
    void cardsOpenTheirScreens() {
        QFETCH(QString, card);
        QFETCH(QString, screen);
        QFETCH(QString, heading);
        Fixture f;
        open(f, new BudgetScreen(scope()), kSummary, summary());
        QVERIFY(f.tap(card));
        // Comparing class names lets the table hold plain strings. The name comes from the
        // meta-object, so a screen class without Q_OBJECT would report its base class here.
        QTRY_COMPARE(QString::fromLatin1(f.navigator->top()->metaObject()->className()), screen);
        QCOMPARE(top(f, "headingText"), QStringList{heading});
    }

    // Lists the exact request of the screens below the summary. They share the first three fields
    // and then differ: the contractor and statutory requests send no dates, and the lists send
    // over_budget_flag "1" for over-budget lines and "0" otherwise.
    void drillDownFields_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("fields");
        const QStringList base{"user_id=9876543210", "project_id=101", "towar_id=11"};
        const QStringList dates{"start_date=", "end_date="};
        QTest::newRow("categories") << "BudgetCategories" << base + dates;
        QTest::newRow("wo categories") << "BudgetWoCategories" << base + dates;
        QTest::newRow("lines") << "BudgetListScreen"
                               << base + dates + QStringList{"budget_type_id=1", "over_budget_flag=0"};
        QTest::newRow("wo lines") << "BudgetWoListScreen"
                                  << base + dates + QStringList{"budget_type_id=11", "over_budget_flag=0"};
        QTest::newRow("raw over budget") << "RawMaterialOverBudget" << base + dates + QStringList{"over_budget_flag=1"};
        // This screen sends an empty budget_type_id, whereas the raw material counterpart above
        // leaves the field out altogether.
        QTest::newRow("contract over budget")
            << "ContractOverBudgetScreen" << base + dates + QStringList{"budget_type_id=", "over_budget_flag=1"};
        QTest::newRow("vendors") << "BudgetVenderList" << base + dates + QStringList{"grade_id=201"};
        QTest::newRow("contractors") << "BudgetContractrList"
                                     << base + QStringList{"budget_wo_id=301", "budget_wo_type=contractor"};
        QTest::newRow("statutory") << "StatutoryCostScreen" << base;
        QTest::newRow("payments") << "LegalStatutoryScreen" << base + QStringList{"trans_statutory_id=901"};
    }
    void drillDownFields() {
        QFETCH(QString, screen);
        QFETCH(QStringList, fields);
        Fixture f;
        const ScreenCase c = screens().value(screen);
        // An empty success reply is enough, since only the request is looked at.
        open(f, c.make(), c.op, body({}));
        QCOMPARE(fieldNames(f.service.lastRequest(c.op)), fields);
    }

    // Crosses 11 screens with 5 kinds of failure, 55 rows in total. A screen added to `screens()`
    // is covered here without further work.
    void failedFirstLoadShowsTryAgain_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("kind");
        for (const QString& s : screens().keys())
            for (const char* kind : {"500", "refused", "number in a text key", "not JSON", "connection"})
                QTest::newRow(qPrintable(s + u' ' + QLatin1String(kind))) << s << QString::fromLatin1(kind);
    }
    void failedFirstLoadShowsTryAgain() {
        QFETCH(QString, screen);
        QFETCH(QString, kind);
        Fixture f;
        f.signIn();
        const ScreenCase c = screens().value(screen);
        // The good body is just an empty success reply, so the failure comes from the chosen kind
        // alone. The reply is set with `setReply`, which can carry a status and a cut where `open`
        // takes only a body.
        TestService::Reply r = failure(kind, body({}));
        // Without a delay the loading dialog could come and go before the next check sees it.
        r.delayMs = 30;
        f.service.setReply(c.op, r);
        QWidget* page = f.push(c.make());
        QTRY_COMPARE(f.loadingDialogs(), 1);
        QTRY_COMPARE(f.service.count(c.op), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.navigator->top(), page);
        // A failed first load is reported within the page, so no alert may appear and the page
        // must not close.
        QCOMPARE(f.alertText(), QString());
        // No zeros for a load that failed: the body gives way to the failed state.
        QVERIFY(shownNamed(page, "failedState"));
        QVERIFY(!shownNamed(page, "budgetBody"));
    }

    // Checks the contract categories page, then both ways into the lines below it: the "ALL"
    // button and a single category.
    void categoriesAndLines() {
        Fixture f;
        const QJsonArray costLines;
        // The totals at the foot come from the cost lines of the card that was tapped, not from
        // the page's own reply. The "x" is there to show that an unreadable amount becomes "--".
        QList<ArrBudgetCost> lines{{Text("1"), Text("Total Over Budget Cost"), Text("999000")},
                                   {Text("2"), Text("Total Cost to Incur"), Text("x")}};
        auto* page =
            open(f, new BudgetWoCategories(scope(), lines), "get-wo-budget-cateogries",
                 body({{"budget_wo_group_data", QJsonArray{QJsonObject{{"budget_type_id", "11"},
                                                                       {"budget_type_name", "Civil Works"},
                                                                       {"budget_wo_est_contract_value", 100000},
                                                                       {"budget_wo_contract_avoided", "90000"},
                                                                       {"budget_wo_contract_paid", 120000}},
                                                           QJsonObject{{"budget_type_id", "12"},
                                                                       {"budget_type_name", "Plumbing"},
                                                                       {"budget_wo_est_contract_value", "100000"},
                                                                       {"budget_wo_contract_paid", "100000"}}}}}));
        QCOMPARE(top(f, "lineName"), (QStringList{"Civil Works", "Plumbing"}));
        // One bracket for two rows. Civil Works has 120000 paid against 100000, which gives
        // 20,000, although its awarded 90000 is within the estimate. Plumbing has paid exactly its
        // estimate and gets none.
        QCOMPARE(top(f, "bracketValue"), QStringList{"(Rs 20,000.00)"});
        QCOMPARE(top(f, "totalValue"), (QStringList{"Rs 9,99,000.00", "--"}));
        auto* over = page->findChildren<AppText*>("totalLabel").at(0);
        QCOMPARE(over->palette().color(QPalette::WindowText), TableLook::red);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // "ALL" opens the lines of every category.
        f.service.setJson("get-wo-budget-list", body({}));
        QVERIFY(f.tap("allButton"));
        QTRY_VERIFY(f.top<BudgetWoListScreen>());
        QCOMPARE(top(f, "headingText"), QStringList{"CONTRACTS - CONTRACTS (WORK ORDER)"});
        QTRY_COMPARE(f.service.count("get-wo-budget-list"), 1);
        // An empty type id asks for the lines of every category, and the heading then uses
        // "CONTRACTS" in place of a category name.
        QCOMPARE(f.service.lastRequest("get-wo-budget-list").field("budget_type_id"), QString());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap("Back"));
        // A row opens its category's lines; nothing is fetched again on return.
        QVERIFY(f.tap("Civil Works"));
        QTRY_VERIFY(f.top<BudgetWoListScreen>());
        QCOMPARE(top(f, "headingText"), QStringList{"CONTRACTS - CIVIL WORKS (WORK ORDER)"});
        QTRY_COMPARE(f.service.count("get-wo-budget-list"), 2);
        QCOMPARE(f.service.lastRequest("get-wo-budget-list").field("budget_type_id"), QStringLiteral("11"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap("Back"));
        // Still the first request: returning from the lines twice did not reload the categories.
        QCOMPARE(f.service.count("get-wo-budget-cateogries"), 1);
    }

    // Follows one raw material line down to its vendors and on to a vendor's account, checking
    // that the figures and ids of the tapped line go along.
    void linesOpenVendorsWithTheirFigures() {
        Fixture f;
        QJsonObject line{{"grade_id", "202"},
                         {"grade_name", "PPC Cement"},
                         {"est_total", "500"},
                         {"purchase_amount", "800"},
                         {"over_budget_flag", "1"},
                         {"budget_over_budget_amount", "300"},
                         {"budget_est_quantity", "10 Bag"}};
        open(f, new BudgetListScreen(scope("", ""), "", "RAW MATERIALS"), "get-budget-list",
             body({{"budget_list", QJsonArray{line}}, {"total_estmate_cost", "500"}}));
        // Without a tower the title has no dash and no second part.
        QCOMPARE(title(f), QStringLiteral("SAHYADRI HEIGHTS"));
        QCOMPARE(top(f, "headingText"), QStringList{"RAW MATERIALS RAW MATERIALS"});
        // 500 / 800 fills the bar, so the text is the fixed "100%" and the overrun 300 / 800 =
        // 37.50%.
        QCOMPARE(top(f, "shareText"), QStringList{"100%"});
        QCOMPARE(top(f, "overrunText"), QStringList{"37.50%"});
        // Only the estimate total was sent; the other three are absent and show as zero instead of
        // being added up from the line.
        QCOMPARE(top(f, "totalValue"), (QStringList{"Rs 500.00", "Rs 0.00", "Rs 0.00", "Rs 0.00"}));
        f.service.setJson("get-budget-vender-list",
                          body({{"budget_vender_list", QJsonArray{QJsonObject{{"vender_name", "Deccan Cement"},
                                                                              {"vender_id", "701"},
                                                                              {"procured_quantity", "30 Bag"},
                                                                              {"procured_value", "15000"},
                                                                              {"grade_id", "202"}}}}}));
        QVERIFY(f.tap("PPC Cement"));
        QTRY_VERIFY(f.top<BudgetVenderList>());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The id comes from the tapped line, not from the type id of the list, which is empty
        // here.
        QCOMPARE(f.service.lastRequest("get-budget-vender-list").field("grade_id"), QStringLiteral("202"));
        // The summary row, and the totals from the line: a negative cost to incur.
        QTRY_COMPARE(top(f, "rowValue"), (QStringList{"Deccan Cement", "30 Bag", "Rs 15,000.00"}));
        QTRY_COMPARE(top(f, "lineName"), QStringList{"PPC Cement"});
        // The vendor reply holds no totals, so these come from the line: 500 estimated, 800
        // purchased, 500 - 800 = -300 to incur and 300 over budget.
        QTRY_COMPARE(top(f, "totalValue"), (QStringList{"Rs 500.00", "Rs 800.00", "-Rs 300.00", "Rs 300.00"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // A vendor opens its account, narrowed to the line's grade.
        QVERIFY(f.tap("Deccan Cement"));
        QTRY_VERIFY(f.top<PaymentCompanyList>());
        QTRY_COMPARE(f.service.count("vender-payment-history"), 1);
        QCOMPARE(f.service.lastRequest("vender-payment-history").field("vender_id"), QStringLiteral("701"));
    }

    // Follows an over-budget contract line to its contractors. The work order id of a contractor
    // then decides which contract screen opens.
    void contractorsAndOverBudget() {
        Fixture f;
        open(f, new ContractOverBudgetScreen(scope(), "", "CONTRACTS"), "get-wo-budget-list",
             body({{"budget_wo_list", QJsonArray{QJsonObject{{"budget_wo_id", "305"},
                                                             {"budget_wo_name", "Waterproofing"},
                                                             {"budget_wo_type", "contractor"},
                                                             {"budget_type_id", "12"},
                                                             {"budget_wo_est_contract_value", "1000"},
                                                             {"budget_wo_contract_avoided", "1100"},
                                                             {"budget_wo_contract_paid", "1250"},
                                                             {"over_budget_flag", "1"},
                                                             {"budget_over_budget_amount", "250"}}}},
                   {"over_budget_amount", "250"}}));
        QCOMPARE(top(f, "shareText"), QStringList{"100% "});
        // Measured from the paid 1250: 250 / 1250 = 20%. The awarded 1100 would have given about
        // 9%.
        QCOMPARE(top(f, "overrunText"), QStringList{" 20.00%"});
        QCOMPARE(top(f, "bracketValue"), QStringList{"(Rs 250.00)"});
        // This screen puts the label and the amount into one text, unlike the lists that keep them
        // in separate widgets.
        QCOMPARE(top(f, "totalValue"), QStringList{"Total Over Budget Cost: Rs 250.00"});
        f.service.setJson(
            "get-budget-contrators-list",
            body({{"budget_company_list",
                   QJsonArray{QJsonObject{
                                  {"mst_company_id", "77"}, {"mst_company_name", "Sai Infra"}, {"work_order_id", "--"}},
                              QJsonObject{{"mst_company_name", "Om Builders"}, {"work_order_id", "9001"}}}},
                  {"total_contract_cost", "4000"}}));
        QVERIFY(f.tap("Waterproofing"));
        QTRY_VERIFY(f.top<BudgetContractrList>());
        QTRY_COMPARE(top(f, "estimateValue"), QStringList{"Rs 4,000.00"});
        // The first total is the contract cost of the reply. The last, 250, is brought along from
        // the tapped line, and the two the reply leaves out show as zero.
        QCOMPARE(top(f, "totalValue"), (QStringList{"Rs 4,000.00", "Rs 0.00", "Rs 0.00", "Rs 250.00"}));
        // Kept so that the return from the first contractor can be checked to lead to this same
        // page, not to a newly built one.
        auto* list = f.navigator->top();
        // "--": the company's work orders under the line's category, its work-order type as the company type.
        QVERIFY(f.tap("Sai Infra"));
        QTRY_VERIFY(f.top<MyContractsSubView>());
        QTRY_VERIFY(f.service.count("get-company-contractor-list-new") > 0);
        const auto sub = f.service.lastRequest("get-company-contractor-list-new");
        QCOMPARE(sub.field("company_id"), QStringLiteral("77"));
        // The category id of the budget line, "12", is passed on in the field named grade_id.
        QCOMPARE(sub.field("grade_id"), QStringLiteral("12"));
        QVERIFY(title(f).endsWith(QStringLiteral(" - SAI INFRA")));
        f.navigator->pop();
        QTRY_COMPARE(f.navigator->top(), list);
        // Any other work order id: that work order's detail.
        QVERIFY(f.tap("Om Builders"));
        QTRY_VERIFY(f.top<MyContractsDetailView>());
        QTRY_VERIFY(f.service.count("get-contractor-details") > 0);
        QCOMPARE(f.service.lastRequest("get-contractor-details").field("wo_order_id"), QStringLiteral("9001"));
    }

    // Shows a statutory head with its totals, then opens its list of payments.
    void statutoryHeadsAndPayments() {
        Fixture f;
        open(f, new StatutoryCostScreen(scope(), "", "CONTRACTS"), "get-budget-statutory",
             body({{"statutory_list", QJsonArray{QJsonObject{{"mst_statutory_name", "Fire NOC"},
                                                             {"mst_statutory_value", "80000"},
                                                             {"statutory_amount_paid", "100000"},
                                                             {"statutory_over_budget_amount", "20000"},
                                                             {"trans_statutory_id", "903"},
                                                             {"over_budget_flag", "1"}}}},
                   {"over_budget_amount", "20000"}}));
        QCOMPARE(top(f, "shareText"), QStringList{"100%"});
        // 20000 / 100000, the part of the payment that lies above the head's value of 80000.
        QCOMPARE(top(f, "overrunText"), QStringList{"20.00%"});
        QCOMPARE(top(f, "totalLabel"), (QStringList{"Total Estimated Cost", "Total Purchased Cost",
                                                    "Total Cost To Incur", "Total Over Budget Cost"}));
        f.service.setJson(
            "get-statutory-details",
            body({{"statutory_details_list", QJsonArray{QJsonObject{{"trans_statutory_date", "2024-03-05"},
                                                                    {"trans_statutory_amount", "2500"},
                                                                    {"trans_statutory_note", "First"}},
                                                        QJsonObject{{"trans_statutory_note", "Undated"}}}}}));
        QVERIFY(f.tap("Fire NOC"));
        QTRY_VERIFY(f.top<LegalStatutoryScreen>());
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.lastRequest("get-statutory-details").field("trans_statutory_id"), QStringLiteral("903"));
        QCOMPARE(top(f, "headingText"), QStringList{"Fire NOC"});
        // Three cells per payment: date, amount, note. The second payment was sent with a note
        // only, so its missing date shows as "--" and its missing amount as zero.
        QCOMPARE(top(f, "rowValue"), (QStringList{"05 Mar 2024", "Rs 2,500.00", "First", "--", "Rs 0.00", "Undated"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    // The parser test shows that a bad date becomes an absent one; this one shows that the page
    // then lists the payment as usual.
    void unreadablePaymentDateShowsNoDate() {
        Fixture f;
        auto* page =
            open(f, new LegalStatutoryScreen(scope(), "901", "Fire NOC"), "get-statutory-details",
                 body({{"statutory_details_list", QJsonArray{QJsonObject{{"trans_statutory_date", "5th March"},
                                                                         {"trans_statutory_amount", "2500"},
                                                                         {"trans_statutory_note", "Odd"}},
                                                             QJsonObject{{"trans_statutory_date", "0000-00-00"},
                                                                         {"trans_statutory_note", "Zero"}}}}}));
        // The one date that cannot be read is shown as no date; the rest of the reply stands.
        QCOMPARE(top(f, "rowValue"), (QStringList{"--", "Rs 2,500.00", "Odd", "--", "Rs 0.00", "Zero"}));
        // A strict date would have rejected the whole reply and put the page into its failed
        // state, hiding the amount and the notes that are readable.
        QVERIFY(!shownNamed(page, "failedState"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }
};

// Supplies `main` with the application object that widgets need, then runs the slots. The
// generated moc code is included below because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(TestBudget)
#include "tst_budget.moc"
