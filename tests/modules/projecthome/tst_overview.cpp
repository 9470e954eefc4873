/*
 * Tests the project overview from the bottom up: the JSON records, the formatting and chart rules,
 * the whole page, each card, and the links that lead to it. Page tests build a reply from the
 * module helpers, register it with `serve`, then call `open`, which pushes the screen and so
 * starts its requests; that order matters. `open` also starts the spy that `settled` reads, and a
 * test waits on it before holding card pointers, since a late reply can rebuild the cards. Links
 * go to recording routes, so a test can check both the target and the scope it was given.
 */
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPieSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QValueAxis>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/projecthome/overview/budget_tables.h"
#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/overview/overview_rules.h"
#include "modules/projecthome/overview/overview_screen.h"
#include "modules/projecthome/profit_and_loss.h"
#include "modules/projecthome/records/company_payment_due.h"
#include "modules/projecthome/records/get_over_buget_view.h"
#include "modules/projecthome/records/get_over_view.h"
#include "modules/projecthome/work_progress_list.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/app_text.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/lottie_view.h"

namespace {
const QString kOverview = QStringLiteral("project-overview");
const QString kBudget = QStringLiteral("project-budget-overview");
const QString kWoDue = QStringLiteral("wo-company-payment-due");
const QString kPoDue = QStringLiteral("po-vender-payment-due");

using Fields = QList<QPair<QString, QString>>;

// Wraps a payload in the "Response" envelope that the record parsers expect. It adds no
// error_code, so refusals and incomplete replies can be built with it too; `ok` adds the success
// fields.
QByteArray body(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Works on its own copy of the payload and overwrites any error_code or msg already in it, so the
// result always reads as a success.
QJsonObject ok(QJsonObject payload) {
    payload.insert(QStringLiteral("error_code"), QStringLiteral("0"));
    payload.insert(QStringLiteral("msg"), QStringLiteral("ok"));
    return payload;
}

// Holds five updates where the card shows three, so the cut can be checked. Numbers are strings,
// as the records refuse a JSON number where they hold a text.
QJsonObject rccModule() {
    return {
        {"line_chart", QJsonArray{QJsonObject{{"name", "Slab 1"}, {"id", "1"}, {"percentage", "12"}},
                                  QJsonObject{{"name", "Slab 2"}, {"id", "2"}, {"percentage", "9"}}}},
        {"slab_speed", "9.5"},
        {"slab_consumption",
         QJsonArray{QJsonObject{{"name", "Cement"}, {"quantity", "120"}, {"total_quantity", "980"}, {"unit", "Bags"}}}},
        {"last_update", QJsonArray{"a", "b", "c", "d", "e"}},
        {"is_active", "1"}};
}

// The totals 777 and 888 are decoys: the order cards take their due and paid figures from the two
// payment-due replies, so neither number may appear. Both order modules use the same shape, and an
// empty `latest` gives the "No Record Found" case.
QJsonObject orderModule(const QJsonArray& latest = {QJsonObject{{"name", "Cement"}, {"type", "Issued"}}}) {
    return {{"total_open_po", "4"}, {"total_issued_po", "9"}, {"total_due", "777"},
            {"total_paid", "888"},  {"last_update", latest},  {"is_active", "1"}};
}

// "Pending" lacks a "Percentage", and the three expiry dates cover a past date, a far future one
// and an unreadable one. Six issued entries exceed the four that the card lists. The odd key
// spellings are the ones the records read.
QJsonObject permissionModule() {
    return {{"pie_chart", QJsonArray{QJsonObject{{"name", "Approved"}, {"value", "6"}, {"Percentage", "60"}},
                                     QJsonObject{{"name", "Pending"}, {"value", "4"}}}},
            {"latest_issued", QJsonArray{"NOC 1", "NOC 2", "NOC 3", "NOC 4", "NOC 5", "NOC 6"}},
            {"totoal_expired", QJsonArray{QJsonObject{{"name", "Labour Licence"}, {"date", "5th Jan 2024"}},
                                          QJsonObject{{"name", "Hoarding"}, {"date", "1st Jan 2999"}},
                                          QJsonObject{{"name", "Excavation"}, {"date", "soon"}}}},
            {"totoal_pending", QJsonArray{"Occupancy"}},
            {"is_active", "1"}};
}

// Passing QJsonValue::Undefined leaves half_pie_value out altogether, which is a different case
// from an empty or null value.
QJsonObject budgetModule(const QJsonValue& halfPie = QStringLiteral("60")) {
    QJsonObject m{{"total_budget", "Rs 10 Cr"},
                  {"total_spend", "Rs 6 Cr"},
                  {"raw_material_over_budget", QJsonArray{QJsonObject{{"name", "Steel"}, {"amount", "Rs 5,000"}}}},
                  {"contract_over_budget", QJsonArray{}},
                  {"is_active", "1"}};
    if (!halfPie.isUndefined())
        m.insert(QStringLiteral("half_pie_value"), halfPie);
    return m;
}

// Two available_value entries show that the bar takes the first, 45 and not 90. The empty
// success_lead list and the absent overdue figure cover the blank cases of the same card.
QJsonObject salesModule() {
    return {{"payment_status_receive", "Rs 18 Cr"},
            {"available_value", QJsonArray{QJsonObject{{"percentage", "45"}, {"value", "45 of 100"}},
                                           QJsonObject{{"percentage", "90"}, {"value", "90 of 100"}}}},
            {"success_lead", QJsonArray{}},
            {"pending_request", "7"},
            {"next_target_price", "Rs 9,850"},
            {"unsold_inventry", "36"},
            {"is_active", "1"}};
}

QJsonObject allModules() {
    return {{"rcc_module", rccModule()},
            {"po_module", orderModule()},
            {"wo_module", orderModule(QJsonArray{})},
            {"permission_module", permissionModule()},
            {"budget_module", budgetModule()},
            {"sales_module", salesModule()}};
}

// The purchase lines cover the three comparisons the table makes: spent equal to the estimate,
// spent half a rupee above it, and a line with no fields at all. The contract line has 600000 paid
// against an estimate of 500000, so it is above although its 450000 figure is below.
QByteArray budgetLines() {
    return body(
        ok({{"po_budget_list",
             QJsonArray{QJsonObject{{"grade_name", "Cement"},
                                    {"budget_est_quantity", "100 Bags"},
                                    {"est_total", "1000"},
                                    {"purchase_total_quantity", "90 Bags"},
                                    {"purchase_amount", "1000"}},
                        QJsonObject{{"grade_name", "Steel"}, {"est_total", "1000"}, {"purchase_amount", "1000.5"}},
                        QJsonObject{}}},
            {"wo_budget_list", QJsonArray{QJsonObject{{"budget_wo_name", "RCC Labour"},
                                                      {"budget_wo_est_contract_value", "500000"},
                                                      {"budget_wo_contract_avoided", "450000"},
                                                      {"budget_wo_contract_paid", "600000"}}}}}));
}

// Undefined for either argument omits that key, so a test can tell an absent figure from an empty
// one. The paid amount defaults to 5000, which the cards show as "Rs 5,000.00".
QByteArray due(const QJsonValue& paymentDue, const QJsonValue& totalPaid = QStringLiteral("5000")) {
    QJsonObject r = ok({});
    if (!paymentDue.isUndefined())
        r.insert(QStringLiteral("payment_due"), paymentDue);
    if (!totalPaid.isUndefined())
        r.insert(QStringLiteral("total_paid_amount"), totalPaid);
    return body(r);
}

// An empty tower name also clears the tower id, giving the scope of a project opened without a
// tower.
ProjectScope scope(const QString& tower = QStringLiteral("Tower A")) {
    return {QStringLiteral("101"),
            tower.isEmpty() ? QString() : QStringLiteral("11"),
            QStringLiteral("Sahyadri Heights"),
            {},
            tower};
}

// Every link records the scope it was opened with and shows a page named after its target.
struct Opened {
    QString target;
    ProjectScope scope;
};
// Each route is a closure that holds its target by value and the list by pointer. The list must
// therefore stay alive for as long as a link can be tapped. The scope is copied into the list, so
// it can be inspected after the page that passed it is gone.
ModuleRoutes recordingRoutes(QList<Opened>* opened) {
    auto open = [opened](const QString& target) {
        return [opened, target](const ProjectScope& s) -> QWidget* {
            opened->append({target, s});
            return new PlaceholderPage(target);
        };
    };
    ModuleRoutes r;
    r.rccStructure = open(QStringLiteral("RccStructure"));
    r.accountManagement = open(QStringLiteral("AccountManagementView"));
    r.myContracts = open(QStringLiteral("MyContractsView"));
    r.permissions = open(QStringLiteral("Permissions"));
    r.budgetScreen = open(QStringLiteral("BudgetScreen"));
    r.salesManagement = open(QStringLiteral("SalesManagementView"));
    return r;
}

// Returns an empty list while the card flow is missing or hidden, so comparing with an empty list
// means "no cards shown". A position whose card has not been built yields "(not built)", which
// makes a comparison with real titles fail until it exists.
QStringList cardTitles(QWidget* page) {
    QStringList out;
    auto* flow = findNamed<FlowView>(page, QStringLiteral("overviewCards"));
    if (!flow || !flow->isVisible())
        return out;
    for (int i = 0; i < flow->count(); ++i)
        out << (flow->card(i) ? flow->card(i)->accessibleName() : QStringLiteral("(not built)"));
    return out;
}

using ScreenReads::texts;

// Separates a row that shows nothing, an empty string, from a row that is not there, "(missing)".
// A null card falls into the caller's responsibility: tests wait for the card before asking. The
// full text is read so that a figure cut short on screen still compares whole.
QString valueOf(QWidget* card, const QString& row) {
    QWidget* r = findNamed<QWidget>(card, row);
    auto* v = r ? findNamed<AppText>(r, QStringLiteral("figureValue")) : nullptr;
    return v ? v->fullText() : QStringLiteral("(missing)");
}

// Reads the model and not the painted rows, so entries scrolled out of sight count too. A missing
// view gives "(missing)", which keeps it apart from a list that is present and empty.
QStringList modelTexts(QWidget* root, const QString& view) {
    QStringList out;
    auto* v = findNamed<QListView>(root, view);
    if (!v)
        return {QStringLiteral("(missing)")};
    for (int i = 0; i < v->model()->rowCount(); ++i)
        out << v->model()->index(i, 0).data().toString();
    return out;
}
} // namespace

class TestOverview : public QObject {
    Q_OBJECT

    struct Page {
        OverviewScreen* screen = nullptr;
        QList<Opened> opened;
    };

    // Serves the four replies, opens the page on a window tall enough for two rows of cards and waits for it.
    static void serve(Fixture& f, const QByteArray& overview, const QByteArray& budget = budgetLines(),
                      const QByteArray& woDue = due(QStringLiteral("1845000.5")),
                      const QByteArray& poDue = due(QStringLiteral("250000"))) {
        f.signIn();
        f.service.setJson(kOverview, overview);
        f.service.setJson(kBudget, budget);
        f.service.setJson(kWoDue, woDue);
        f.service.setJson(kPoDue, poDue);
    }
    // The spy is created before the page is pushed, so no finished reply escapes the count that
    // `settled` relies on; each call replaces the previous spy and starts again from zero. The
    // window is sized and the routes are set before the push as well, so the first layout and the
    // first tap already use them.
    OverviewScreen* open(Fixture& f, QList<Opened>* opened, const ProjectScope& s = scope()) {
        m_finished = std::make_unique<QSignalSpy>(f.network.manager(), &QNetworkAccessManager::finished);
        f.navigator->resize(1500, 1900);
        auto* page = new OverviewScreen(s);
        page->setRoutes(recordingRoutes(opened));
        return f.push(page);
    }
    // Both halves are checked because the swap has to be complete: loading hidden and content
    // visible. isVisible also takes the ancestors into account, so a page covered by another one
    // does not count as showing its content.
    static bool contentShown(OverviewScreen* page) {
        auto* loading = findNamed<QWidget>(page, QStringLiteral("overviewLoading"));
        auto* content = findNamed<QWidget>(page, QStringLiteral("overviewContent"));
        return loading && content && !loading->isVisible() && content->isVisible();
    }
    static QWidget* card(Fixture& f, const QString& name) { return f.find(name); }
    // All five replies (the purchase figures twice) are in, so no redraw replaces the cards any more.
    bool settled() const { return m_finished && m_finished->count() >= 5; }

    std::unique_ptr<QSignalSpy> m_finished;

private slots:
    // ---- records

    void overviewRecordsKeepTheServicesKeys() {
        const GetOverView r = getOverViewFromJson(R"({"Response":{"error_code":"0","msg":null,
            "rcc_module":{"line_chart":null,"slab_speed":"9","last_update":["x"],"is_active":"1"},
            "po_module":null,
            "permission_module":{"pie_chart":[{"name":"A","value":"3","Percentage":"30","percentage":"99"}],
                                 "totoal_expired":[{"name":"L","date":"5th Jan 2024"}],"total_expired":[{}]},
            "budget_module":{"half_pie":[1,2],"half_pie_value":"62.5","is_active":"0"},
            "sales_module":{"unsold_inventry":"36","unsold_inventory":"x"}}})");
        QVERIFY(r.Response);
        const GetOverViewResponse& o = *r.Response;
        QVERIFY(!o.msg);
        // A null line_chart and a slab_consumption that was never sent both read as empty lists,
        // so callers need not tell them apart. Modules differ: a null po_module and an absent
        // wo_module both stay unset, and must be tested before use.
        QVERIFY(o.rcc_module && o.rcc_module->line_chart.isEmpty() && o.rcc_module->slab_consumption.isEmpty());
        QCOMPARE(o.rcc_module->last_update, QStringList{"x"});
        QVERIFY(!o.po_module && !o.wo_module);
        QCOMPARE(o.permission_module->pie_chart.at(0).Percentage, Text("30"));
        QCOMPARE(o.permission_module->totoal_expired.size(), 1);
        QVERIFY(o.permission_module->latest_issued.isEmpty());
        QCOMPARE(o.budget_module->half_pie_value, Text("62.5"));
        QCOMPARE(o.sales_module->unsold_inventry, Text("36"));
        QVERIFY(o.sales_module->available_value.isEmpty());

        // Written back with the same keys in the same order; an absent module as null.
        const QString written = toJson(o);
        // The text is not a byte-for-byte copy of the input: the null line_chart comes back as an
        // empty list, and the unread lower-case "percentage" is gone. The untyped half_pie array
        // survives as it was.
        QVERIFY(written.startsWith(QStringLiteral(R"({"error_code":"0","msg":null,"rcc_module":{"line_chart":[],)")));
        QVERIFY(written.contains(QStringLiteral(R"("po_module":null,"wo_module":null,"permission_module":)")));
        QVERIFY(written.contains(QStringLiteral(R"({"name":"A","value":"3","Percentage":"30"})")));
        QVERIFY(written.contains(QStringLiteral(R"("half_pie":[1,2],"half_pie_value":"62.5")")));
    }

    // The parser column picks the record: 0 for the overview, 1 for the budget lines, 2 for the
    // payment due. The rows draw one line: absent or null is accepted, while a value of the wrong
    // JSON type fails the whole reply, even when it sits deep inside a list.
    void repliesThatBreakTheirRecordsFail_data() {
        QTest::addColumn<int>("parser");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("reads");
        QTest::newRow("overview: minimal") << 0 << QByteArray(R"({"Response":{"error_code":"0"}})") << true;
        // A reply without "Response" parses, leaving that member unset, so code that uses a record
        // has to check it first.
        QTest::newRow("overview: no Response") << 0 << QByteArray("{}") << true;
        QTest::newRow("overview: a number for a text")
            << 0 << QByteArray(R"({"Response":{"sales_module":{"pending_request":7}}})") << false;
        QTest::newRow("overview: a text for a module")
            << 0 << QByteArray(R"({"Response":{"rcc_module":"1"}})") << false;
        QTest::newRow("overview: texts for records")
            << 0 << QByteArray(R"({"Response":{"po_module":{"last_update":["Cement"]}}})") << false;
        QTest::newRow("budget: null lists")
            << 1 << QByteArray(R"({"Response":{"po_budget_list":null,"wo_budget_list":null}})") << true;
        QTest::newRow("budget: a number amount")
            << 1 << QByteArray(R"({"Response":{"po_budget_list":[{"est_total":1000}]}})") << false;
        QTest::newRow("payment due: no keys") << 2 << QByteArray(R"({"Response":{"error_code":"0"}})") << true;
        QTest::newRow("payment due: a number") << 2 << QByteArray(R"({"Response":{"payment_due":5}})") << false;
        QTest::newRow("not json") << 2 << QByteArray("<html>") << false;
    }
    void repliesThatBreakTheirRecordsFail() {
        QFETCH(int, parser);
        QFETCH(QByteArray, body);
        QFETCH(bool, reads);
        bool read = true;
        // Only ParseError counts as a refusal. Another exception type would leave the test
        // function and not pass for an expected failure.
        try {
            if (parser == 0)
                (void)getOverViewFromJson(body);
            else if (parser == 1)
                (void)getOverBugetViewFromJson(body);
            else
                (void)companyPaymentDueFromJson(body);
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void budgetAndPaymentRecords() {
        const GetOverBugetView b = getOverBugetViewFromJson(budgetLines());
        QCOMPARE(b.Response->po_budget_list.size(), 3);
        QCOMPARE(b.Response->po_budget_list.at(1).purchase_amount, Text("1000.5"));
        QCOMPARE(b.Response->wo_budget_list.at(0).budget_wo_contract_avoided, Text("450000"));
        // Leaves payment_due out and sets the paid amount, showing that the two are read
        // independently and that the absent one is unset and not an empty text.
        const CompanyPaymentDue d = companyPaymentDueFromJson(due(QJsonValue::Undefined, QStringLiteral("9")));
        QVERIFY(!d.Response->payment_due);
        QCOMPARE(d.Response->total_paid_amount, Text("9"));
    }

    // ---- rules

    void paymentFigure_data() {
        QTest::addColumn<Text>("figure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("absent") << Text() << "";
        QTest::newRow("empty") << Text("") << "";
        QTest::newRow("blanks") << Text("   ") << "";
        QTest::newRow("amount") << Text("250000") << "Rs 2,50,000.00";
        QTest::newRow("fraction") << Text("1234567.5") << "Rs 12,34,567.50";
        QTest::newRow("padded") << Text(" 99 ") << "Rs 99.00";
        QTest::newRow("a dash") << Text("-") << "-";
        // "nan" and "1e308" both convert to a double, so a successful conversion alone does not
        // make a figure; both must show as empty and not as a long or meaningless amount.
        QTest::newRow("nan counts as none") << Text("nan") << "";
        QTest::newRow("1e308 counts as none") << Text("1e308") << "";
    }
    void paymentFigure() {
        QFETCH(Text, figure);
        QFETCH(QString, shown);
        QCOMPARE(OverviewRules::paymentFigure(figure), shown);
    }

    // Two rules read the same spent text: `moneyOrZero` formats it, turning absent into "Rs 0.00",
    // and `spentAboveEstimate` decides whether it is red. An absent estimate counts as zero, so 1
    // against nothing is red, while text that is no number is shown as it stands and is never red
    // here.
    void budgetFigures_data() {
        QTest::addColumn<Text>("spent");
        QTest::addColumn<Text>("estimate");
        QTest::addColumn<QString>("spentShown");
        QTest::addColumn<bool>("red");
        QTest::newRow("equal") << Text("1000") << Text("1000") << "Rs 1,000.00" << false;
        QTest::newRow("half a rupee above") << Text("1000.5") << Text("1000") << "Rs 1,000.50" << true;
        // 1000.004 and 1000 both show as "Rs 1,000.00", so the row is not red: a difference too
        // small to be seen in the two decimals does not count as overspending.
        QTest::newRow("below a hundredth") << Text("1000.004") << Text("1000") << "Rs 1,000.00" << false;
        QTest::newRow("contract paid above") << Text("600000") << Text("500000") << "Rs 6,00,000.00" << true;
        QTest::newRow("both absent") << Text() << Text() << "Rs 0.00" << false;
        QTest::newRow("no estimate") << Text("1") << Text() << "Rs 1.00" << true;
        QTest::newRow("not a number") << Text("n/a") << Text("5") << "n/a" << false;
        // The minus stands before the currency mark, and a negative amount is not above an
        // estimate of zero.
        QTest::newRow("negative spent") << Text("-2500") << Text("0") << "-Rs 2,500.00" << false;
    }
    void budgetFigures() {
        QFETCH(Text, spent);
        QFETCH(Text, estimate);
        QFETCH(QString, spentShown);
        QFETCH(bool, red);
        QCOMPARE(OverviewRules::moneyOrZero(spent), spentShown);
        QCOMPARE(OverviewRules::spentAboveEstimate(spent, estimate), red);
    }

    // The first segment is the size of the value without its sign, the second the distance from
    // the value to 100. So 150 gives 150 and 50, and -20 gives 20 and 120; neither segment is ever
    // negative in these rows. Text that is no number counts as 0 for the segments, but the label
    // still shows it as received.
    void halfPie_data() {
        QTest::addColumn<Text>("value");
        QTest::addColumn<double>("spent");
        QTest::addColumn<double>("rest");
        QTest::addColumn<QString>("label");
        QTest::newRow("60") << Text("60") << 60.0 << 40.0 << "60 %";
        QTest::newRow("150") << Text("150") << 150.0 << 50.0 << "150 %";
        QTest::newRow("absent") << Text() << 0.0 << 100.0 << "0 %";
        QTest::newRow("negative") << Text("-20") << 20.0 << 120.0 << "-20 %";
        QTest::newRow("not a number") << Text("abc") << 0.0 << 100.0 << "abc %";
    }
    void halfPie() {
        QFETCH(Text, value);
        QFETCH(double, spent);
        QFETCH(double, rest);
        QFETCH(QString, label);
        QCOMPARE(OverviewRules::halfPieSegments(value), std::make_pair(spent, rest));
        QCOMPARE(OverviewRules::halfPieLabel(value), label);
    }

    // The text must split at single blanks into exactly three parts, so a double blank, which adds
    // an empty part, gives no date. Inside three parts the reading is lenient: a month that is not
    // one of the short names falls to January, a bad year to the current one, and missing day
    // digits to 1.
    void parseCustomDate_data() {
        const int thisYear = QDate::currentDate().year();
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date"); // invalid: none
        QTest::newRow("5th Jan 2024") << "5th Jan 2024" << QDate(2024, 1, 5);
        QTest::newRow("22nd Dec 2026") << "22nd Dec 2026" << QDate(2026, 12, 22);
        QTest::newRow("month in capitals") << "5th FEB 2024" << QDate(2024, 1, 5);
        QTest::newRow("month written out") << "5th February 2024" << QDate(2024, 1, 5);
        QTest::newRow("bad year") << "5th Mar 20x4" << QDate(thisYear, 3, 5);
        // Days outside the month roll over. February 2024 has 29 days, so day 31 lands on 2 March,
        // and day 0 of March is the day before the 1st, 29 February.
        QTest::newRow("31 Feb carries over") << "31st Feb 2024" << QDate(2024, 3, 2);
        QTest::newRow("day 0 carries back") << "0 Mar 2024" << QDate(2024, 2, 29);
        QTest::newRow("no day digits") << "th Mar 2024" << QDate(2024, 3, 1);
        QTest::newRow("two words") << "Jan 2024" << QDate();
        QTest::newRow("four words") << "5th of Jan 2024" << QDate();
        QTest::newRow("double blank") << "5th  Jan 2024" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void parseCustomDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const std::optional<QDate> read = OverviewRules::parseCustomDate(text);
        // An invalid QDate in the row stands for "no date", so presence is compared first and the
        // value is looked at only when there is one.
        QCOMPARE(read.has_value(), date.isValid());
        if (read)
            QCOMPARE(*read, date);
    }

    // A date counts as passed from the start of its own day: today is already passed, tomorrow is
    // not.
    void datePassed_data() {
        QTest::addColumn<int>("daysFromToday");
        QTest::addColumn<bool>("passed");
        QTest::newRow("yesterday") << -1 << true;
        QTest::newRow("today") << 0 << true;
        QTest::newRow("tomorrow") << 1 << false;
    }
    void datePassed() {
        QFETCH(int, daysFromToday);
        QFETCH(bool, passed);
        // A fixed moment is handed in so that the result does not depend on the clock; with it, 0
        // days is 15 June 2026 and counts as passed at half past nine.
        const QDateTime now(QDate(2026, 6, 15), QTime(9, 30));
        QCOMPARE(OverviewRules::datePassed(now.date().addDays(daysFromToday), now), passed);
    }

    // One text is read in three ways. A pie slice falls back to size 1 when there is no number and
    // does not go below 0. A sales share is the value over 100, held between 0 and 1, so 150 gives
    // 1.0. A chart point is simply left out when there is no number, but -5 still gets one.
    void chartValues_data() {
        QTest::addColumn<Text>("text");
        QTest::addColumn<double>("pieSize");
        QTest::addColumn<double>("salesShare");
        QTest::addColumn<bool>("pointShown");
        QTest::newRow("whole") << Text("45") << 45.0 << 0.45 << true;
        QTest::newRow("fraction") << Text("12.5") << 12.5 << 0.125 << true;
        QTest::newRow("absent") << Text() << 1.0 << 0.0 << false;
        QTest::newRow("not a number") << Text("x") << 1.0 << 0.0 << false;
        QTest::newRow("above 100") << Text("150") << 150.0 << 1.0 << true;
        QTest::newRow("below 0") << Text("-5") << 0.0 << 0.0 << true;
    }
    void chartValues() {
        QFETCH(Text, text);
        QFETCH(double, pieSize);
        QFETCH(double, salesShare);
        QFETCH(bool, pointShown);
        QCOMPARE(OverviewRules::pieSegmentSize(text), pieSize);
        QCOMPARE(OverviewRules::salesShare(text), salesShare);
        QCOMPARE(OverviewRules::chartPointValue(text).has_value(), pointShown);
    }

    // ---- the page

    void sendsFieldsAndShowsTheCardsInOrder_data() {
        QTest::addColumn<QString>("tower");
        QTest::addColumn<QString>("towarId");
        QTest::addColumn<QString>("title");
        QTest::newRow("tower") << "Tower A"
                               << "11"
                               << "SAHYADRI HEIGHTS - TOWER A";
        QTest::newRow("no tower") << ""
                                  << ""
                                  << "SAHYADRI HEIGHTS";
    }
    void sendsFieldsAndShowsTheCardsInOrder() {
        QFETCH(QString, tower);
        QFETCH(QString, towarId);
        QFETCH(QString, title);
        Fixture f;
        serve(f, body(ok(allModules())));
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened, scope(tower));
        QTRY_VERIFY(contentShown(page));
        // The comparison covers the order of the fields as well as their values, and all four
        // operations must send the same three.
        for (const QString& op : {kOverview, kBudget, kWoDue, kPoDue})
            QCOMPARE(f.service.lastRequest(op).fields,
                     (Fields{{"towar_id", towarId}, {"project_id", "101"}, {"user_id", "9876543210"}}));
        // The overview must be the first request of all, ahead of the budget lines and the payment
        // figures.
        QCOMPARE(f.service.requests().at(0).path, TestService::pathOf(kOverview));
        QCOMPARE(page->findChild<AppBar*>()->title(), title);
        QVERIFY(findNamed<QWidget>(page, "overviewLabel")->isVisible());
        QTRY_COMPARE(cardTitles(page),
                     (QStringList{"RCC PROGRESS", "PURCHASES", "CONTRACTS", "PERMISSIONS", "BUDGET", "SALES"}));

        // The purchase figures are asked for twice, and the last reply can still replace the
        // cards. Without this wait the button found below could belong to a card that is about to
        // be deleted.
        QTRY_VERIFY(settled());
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
        // Every card leads on with the page's identifiers, in its target's own terms.
        QVERIFY(f.tap(findNamed<QPushButton>(card(f, "budgetModuleCard"), "viewMore")));
        QCOMPARE(topTitle(f), QStringLiteral("BudgetScreen"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).scope.towarId, towarId);
        QCOMPARE(opened.at(0).scope.towerName, tower);
    }

    // Crore amounts in the budget card at the first window size: each is drawn whole, however narrow its column.
    // The band heads the scrolling column: a turn of the wheel takes it up with the cards, and back.
    void bandScrollsWithTheCards() {
        Fixture f;
        serve(f, body(ok(allModules())));
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        // A window of 1100 by 650 is too low for the cards, which gives the column something to
        // scroll; the size set by `open` is tall enough for two rows.
        f.navigator->resize(1100, 650);
        QTRY_VERIFY(contentShown(page));
        QTRY_VERIFY(settled());
        const QWidget* band = findNamed<QWidget>(page, "overviewBand");
        // The position is taken relative to the page, since the band's position within its own
        // parent would not change while the scrolled content moves.
        const int bandTop = band->mapTo(page, QPoint()).y();
        QVERIFY(f.wheel(QStringLiteral("overviewCards"), -1));
        QTRY_VERIFY(band->mapTo(page, QPoint()).y() < bandTop);
        QVERIFY_RENDERED(page);
        QVERIFY(f.wheel(QStringLiteral("overviewCards"), 1));
        QTRY_COMPARE(band->mapTo(page, QPoint()).y(), bandTop);
    }

    void budgetAmountsWholeAtTheFirstSize() {
        Fixture f;
        QJsonObject modules = allModules();
        QJsonObject budget = budgetModule();
        // Replaces the short amounts of the shared module with crore-sized ones and a long item
        // name, so that both over-budget lists are tight at this window size.
        budget.insert(QStringLiteral("raw_material_over_budget"),
                      QJsonArray{QJsonObject{{"name", "Cement OPC 53 Grade"}, {"amount", "Rs 48,20,000"}}});
        budget.insert(QStringLiteral("contract_over_budget"),
                      QJsonArray{QJsonObject{{"name", "RCC Labour"}, {"amount", "Rs 2,40,00,000"}}});
        modules.insert(QStringLiteral("budget_module"), budget);
        const QByteArray lines =
            body(ok({{"po_budget_list", QJsonArray{QJsonObject{{"grade_name", "Cement"},
                                                               {"budget_est_quantity", "12000 Bags"},
                                                               {"est_total", "30073000"},
                                                               {"purchase_total_quantity", "11000 Bags"},
                                                               {"purchase_amount", "24000000.75"}}}},
                     {"wo_budget_list", QJsonArray{QJsonObject{{"budget_wo_name", "RCC Labour"},
                                                               {"budget_wo_est_contract_value", "98765432"},
                                                               {"budget_wo_contract_avoided", "45000000"},
                                                               {"budget_wo_contract_paid", "60000000"}}}}}));
        serve(f, body(ok(modules)), lines);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        f.navigator->resize(1100, 650);
        QTRY_VERIFY(contentShown(page));
        QTRY_VERIFY(settled());
        QWidget* budgetCard = card(f, "budgetModuleCard");
        QVERIFY(budgetCard);
        // Each list stands whole inside the card: nothing that holds it, up to the card, cuts its rows.
        const auto inCard = [budgetCard](QListView* view) {
            QRect r = view->viewport()->rect();
            for (QWidget* w = view->viewport(); w != budgetCard; w = w->parentWidget()) {
                r.translate(w->pos());
                if (!w->parentWidget() || !w->parentWidget()->rect().contains(r))
                    return false;
            }
            return view->isVisible();
        };
        // Retried because the new window size reaches the nested layouts only as events are
        // handled; the geometry read below is meaningful only once this holds.
        QTRY_VERIFY(std::ranges::all_of(budgetCard->findChildren<QListView*>(), inCard));
        // Five amounts come from the table lines and carry two decimals, such as 24000000.75 shown
        // as "Rs 2,40,00,000.75". The last two come ready formatted from the over-budget lists and
        // must be drawn exactly as received.
        const QStringList amounts{"Rs 3,00,73,000.00", "Rs 2,40,00,000.75", "Rs 9,87,65,432.00", "Rs 4,50,00,000.00",
                                  "Rs 6,00,00,000.00", "Rs 48,20,000",      "Rs 2,40,00,000"};
        QStringList drawn;
        for (QListView* view : budgetCard->findChildren<QListView*>()) {
            // Delivers pending layout requests first, so that the row rectangles taken from the
            // view match its final width.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                const QRect rect = view->visualRect(index);
                // The card holds two kinds of list. A null result here means an over-budget list,
                // whose texts come from its own delegate and roles. Asking the delegates for their
                // texts and boxes checks the same layout for a row rectangle without having to
                // read pixels.
                const auto* table = qobject_cast<const BudgetTableModel*>(view->model());
                const QList<PaintedText> texts =
                    table ? BudgetTableDelegate::texts(*table->row(row), rect)
                          : OverBudgetDelegate::texts(index.data(OverBudgetModel::NameRole).toString(),
                                                      index.data(OverBudgetModel::AmountRole).toString(), rect);
                // An item's name is drawn whole, wrapped at its blanks where the entry is narrow.
                QString name;
                // For the over-budget lists, gathers the pieces of the item name that are not
                // amounts. Each piece must fit its box and lie inside the viewport; the table's
                // other texts are skipped.
                for (const PaintedText& t : texts) {
                    if (table || amounts.contains(t.text))
                        continue;
                    QVERIFY2(QFontMetrics(t.font).horizontalAdvance(t.text) <= t.box.width() &&
                                 view->viewport()->rect().contains(t.box),
                             qPrintable(t.text));
                    // Puts the wrapped pieces back together with one blank between them, adding
                    // none where a piece already ends in one. The result can then be compared with
                    // the bullet, the name and the closing blank, which shows that no word was
                    // lost in wrapping.
                    name += (name.isEmpty() || name.endsWith(u' ') ? QString() : QStringLiteral(" ")) + t.text;
                }
                if (!table)
                    QCOMPARE(name, QStringLiteral("•  ") + index.data(OverBudgetModel::NameRole).toString() + u' ');
                for (const PaintedText& t : texts) {
                    if (!amounts.contains(t.text))
                        continue;
                    drawn << t.text;
                    // Measures with the font chosen for this text, so an amount that is shrunk to
                    // fit is judged by its real width. The failure message gives the needed and
                    // the available width.
                    const int need = QFontMetrics(t.font).horizontalAdvance(t.text);
                    QVERIFY2(need <= t.box.width() && view->viewport()->rect().contains(t.box),
                             qPrintable(t.text + u" needs " + QString::number(need) + u" in " +
                                        QString::number(t.box.width())));
                }
            }
        }
        // The views come in no particular order, so both lists are sorted. Equality then means
        // that every amount was drawn once, with none missing and none repeated.
        drawn.sort();
        QStringList expected = amounts;
        expected.sort();
        QCOMPARE(drawn, expected);
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    // Purchases, contracts and sales are opened with the origin "Project"; the other three targets
    // get an empty origin. The rest of the scope is the same for all six.
    void viewMoreOpensTheModuleAndComesBack_data() {
        QTest::addColumn<QString>("cardName");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("origin");
        QTest::newRow("rcc") << "rccModuleCard"
                             << "RccStructure"
                             << "";
        QTest::newRow("purchases") << "poModuleCard"
                                   << "AccountManagementView"
                                   << "Project";
        QTest::newRow("contracts") << "woModuleCard"
                                   << "MyContractsView"
                                   << "Project";
        QTest::newRow("permissions") << "permissionModuleCard"
                                     << "Permissions"
                                     << "";
        QTest::newRow("budget") << "budgetModuleCard"
                                << "BudgetScreen"
                                << "";
        QTest::newRow("sales") << "salesModuleCard"
                               << "SalesManagementView"
                               << "Project";
    }
    void viewMoreOpensTheModuleAndComesBack() {
        QFETCH(QString, cardName);
        QFETCH(QString, target);
        QFETCH(QString, origin);
        Fixture f;
        serve(f, body(ok(allModules())));
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(contentShown(page));
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, cardName));
        // Remembers how many requests were made before leaving the page, so that coming back can
        // be shown to cost none.
        const int requests = static_cast<int>(f.service.requests().size());
        auto* viewMore = findNamed<QPushButton>(card(f, cardName), "viewMore");
        QCOMPARE(viewMore->text(), QStringLiteral("View More"));
        QCOMPARE(card(f, cardName)->accessibleName(), cardTitle(cardName));
        QVERIFY(viewMore->focusPolicy() & Qt::TabFocus);
        QVERIFY(f.tap(viewMore));
        QCOMPARE(topTitle(f), target);
        QCOMPARE(opened.size(), 1);
        const ProjectScope& s = opened.at(0).scope;
        QCOMPARE(s.projectId, QStringLiteral("101"));
        QCOMPARE(s.towarId, QStringLiteral("11"));
        QCOMPARE(s.projectName, QStringLiteral("Sahyadri Heights"));
        QCOMPARE(s.origin, origin);
        QCOMPARE(s.towerName, QStringLiteral("Tower A"));

        f.navigator->pop();
        // Compares pointers: going back must uncover the same screen object with its loaded cards,
        // and not build a new one.
        QCOMPARE(f.navigator->top(), page);
        QCOMPARE(static_cast<int>(f.service.requests().size()), requests); // nothing is fetched again

        // The same link from the keyboard: focused (as Tab leaves it), Enter opens it.
        viewMore = findNamed<QPushButton>(card(f, cardName), "viewMore");
        viewMore->setFocus(Qt::TabFocusReason);
        // The second entry in the list shows that the key press opened the link by itself, since
        // the first came from the tap.
        QTest::keyClick(viewMore, Qt::Key_Return);
        QCOMPARE(topTitle(f), target);
        QCOMPARE(opened.size(), 2);
    }

    // The delays are in milliseconds, and each row holds back a different reply. The expected page
    // is the same for all, so no figure may depend on which reply came first.
    void repliesInAnyOrderGiveOnePage_data() {
        QTest::addColumn<int>("overviewDelay");
        QTest::addColumn<int>("budgetDelay");
        QTest::addColumn<int>("woDelay");
        QTest::addColumn<int>("poDelay");
        QTest::newRow("at once") << 0 << 0 << 0 << 0;
        QTest::newRow("overview last") << 150 << 0 << 0 << 0;
        QTest::newRow("contract due last") << 0 << 0 << 150 << 0;
        QTest::newRow("budget lines last") << 0 << 200 << 0 << 0;
        QTest::newRow("purchase due last") << 0 << 0 << 0 << 200;
    }
    void repliesInAnyOrderGiveOnePage() {
        QFETCH(int, overviewDelay);
        QFETCH(int, budgetDelay);
        QFETCH(int, woDelay);
        QFETCH(int, poDelay);
        Fixture f;
        f.signIn();
        f.service.setJson(kOverview, body(ok(allModules())), 200, overviewDelay);
        f.service.setJson(kBudget, budgetLines(), 200, budgetDelay);
        f.service.setJson(kWoDue, due(QStringLiteral("1845000.5")), 200, woDelay);
        // The paid amount is an empty text here, so the purchases card must show an empty value,
        // while the contracts card keeps its "Rs 5,000.00". The two cards would look alike if they
        // shared one reply.
        f.service.setJson(kPoDue, due(QStringLiteral("250000"), QStringLiteral("")), 200, poDelay);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(contentShown(page));
        QTRY_COMPARE(cardTitles(page).size(), 6);
        // Retried because content may appear before the purchase figures are in; the content wait
        // alone does not cover them.
        QTRY_COMPARE(valueOf(card(f, "poModuleCard"), "totalDue"), QStringLiteral("Rs 2,50,000.00"));
        QTRY_COMPARE(modelTexts(page, "rawMaterialTableLines").size(), 3);
        QCOMPARE(valueOf(card(f, "poModuleCard"), "totalPaid"), QString());
        QCOMPARE(valueOf(card(f, "woModuleCard"), "totalDue"), QStringLiteral("Rs 18,45,000.50"));
        QCOMPARE(valueOf(card(f, "woModuleCard"), "totalPaid"), QStringLiteral("Rs 5,000.00"));
        // The module's own totals are never shown.
        QVERIFY(!valueOf(card(f, "poModuleCard"), "totalDue").contains(QStringLiteral("777")));
    }

    // The rows separate what a card can do without from what the page needs. A contract reply that
    // is refused, or has no amount due, still gives all six cards. An unreadable contract reply,
    // or an overview that fails, is unreadable or is refused, gives no cards at all, written as an
    // empty list.
    void loadingEndsOnceBothRequestsHaveEnded_data() {
        QTest::addColumn<QByteArray>("overview");
        QTest::addColumn<int>("overviewStatus");
        QTest::addColumn<QByteArray>("woDue");
        QTest::addColumn<QStringList>("cards");
        QJsonObject noBudget = allModules();
        QJsonObject inactiveBudget = budgetModule();
        // The module is present but switched off with is_active "0", so the expected cards lack
        // BUDGET while the other five keep their order.
        inactiveBudget.insert(QStringLiteral("is_active"), QStringLiteral("0"));
        noBudget.insert(QStringLiteral("budget_module"), inactiveBudget);
        const QStringList six{"RCC PROGRESS", "PURCHASES", "CONTRACTS", "PERMISSIONS", "BUDGET", "SALES"};
        const QStringList five{"RCC PROGRESS", "PURCHASES", "CONTRACTS", "PERMISSIONS", "SALES"};
        const QByteArray all = body(ok(allModules()));
        QTest::newRow("budget module inactive") << body(ok(noBudget)) << 200 << due("1") << five;
        QTest::newRow("contract error_code 1")
            << all << 200 << body({{"error_code", "1"}, {"msg", "none"}, {"payment_due", "5"}}) << six;
        QTest::newRow("payment_due empty") << all << 200 << due("") << six;
        QTest::newRow("payment_due absent") << all << 200 << due(QJsonValue::Undefined) << six;
        QTest::newRow("contract reply unreadable") << all << 200 << QByteArray("<html>") << QStringList();
        QTest::newRow("module overview 500") << all << 500 << due("1") << QStringList();
        QTest::newRow("module overview unreadable") << QByteArray("{\"Response\":") << 200 << due("1") << QStringList();
        QTest::newRow("module overview refused")
            << body({{"error_code", "1"}, {"msg", "Project not found"}}) << 200 << due("1") << QStringList();
    }
    void loadingEndsOnceBothRequestsHaveEnded() {
        QFETCH(QByteArray, overview);
        QFETCH(int, overviewStatus);
        QFETCH(QByteArray, woDue);
        QFETCH(QStringList, cards);
        Fixture f;
        serve(f, overview, budgetLines(), woDue);
        // Registers the overview a second time to give it the row's status, as `serve` has no
        // argument for that.
        f.service.setJson(kOverview, overview, overviewStatus);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        // Checked straight after the push, before waiting for any reply: the page starts out
        // loading, and without an alert.
        QVERIFY(findNamed<QWidget>(page, "overviewLoading")->isVisible());
        QCOMPARE(f.alertText(), QString());
        // A load that failed, or that the service refused, shows the failed state, never "No Record Found".
        if (cards.isEmpty()) {
            QTRY_VERIFY(shownNamed(page, "failedState"));
            QVERIFY(!shownNamed(page, "noRecord"));
            // The failed state has to give a reason. Only its presence is checked, not its
            // wording, as the reason differs between the rows.
            QVERIFY(!findNamed<QWidget>(page, "failedReason")->property("text").toString().isEmpty());
            QVERIFY_ACCESSIBLE(page);
            QVERIFY_RENDERED(page);
            return;
        }
        QTRY_VERIFY(contentShown(page));
        QVERIFY(findNamed<QWidget>(page, "overviewLabel")->isVisible());
        QVERIFY(!findNamed<QWidget>(page, "noRecord")->isVisible());
        QTRY_COMPARE(cardTitles(page), cards);
    }

    // Holds the contract reply back by 300 ms while the others come at once. The page must keep
    // its loading animation although the overview itself is already there.
    void waitsForTheContractReplyBeforeShowing() {
        Fixture f;
        serve(f, body(ok(allModules())));
        f.service.setJson(kWoDue, due("5"), 200, 300);
        QSignalSpy overviewIn(&f.service, &TestService::requestReceived);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QSignalSpy finished(f.network.manager(), &QNetworkAccessManager::finished);
        // Three finished replies can be reached without the contract reply, so at this point the
        // page has all the rest and is waiting for that one alone.
        QTRY_VERIFY(finished.count() >= 3); // the overview, the budget lines, the purchase figures
        QVERIFY(findNamed<QWidget>(page, "overviewLoading")->isVisible());
        QVERIFY(findNamed<LottieView>(findNamed<QWidget>(page, "overviewLoading"), "loadingAnimation")->isVisible());
        QTRY_VERIFY(contentShown(page));
    }

    // The second purchase request follows any contract reply that can be read, including status
    // 201 and one that carries error_code "1". Success as the service reports it is not the
    // condition.
    void purchaseFiguresAreAskedAgainAfterAReadContractReply_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("woDue");
        QTest::addColumn<int>("purchaseRequests");
        QTest::newRow("good reply") << 200 << due("5") << 2;
        QTest::newRow("201") << 201 << due("5") << 2;
        QTest::newRow("error_code 1") << 200 << body({{"error_code", "1"}}) << 2;
    }
    void purchaseFiguresAreAskedAgainAfterAReadContractReply() {
        QFETCH(int, status);
        QFETCH(QByteArray, woDue);
        QFETCH(int, purchaseRequests);
        Fixture f;
        serve(f, body(ok(allModules())));
        f.service.setJson(kWoDue, woDue, status);
        // The overview comes well after the contract reply, so a second purchase request has arrived by then.
        f.service.setJson(kOverview, body(ok(allModules())), 200, 250);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(contentShown(page));
        QTRY_COMPARE(f.service.count(kPoDue), purchaseRequests);
        // The repeat concerns the purchase figures only; the contract figures are asked for once.
        QCOMPARE(f.service.count(kWoDue), 1);
    }

    // The first purchase request is answered last: "111" after 400 ms, while the second gets "222"
    // at once. The newer request must win although the older reply arrives after it.
    void aLateReplyToTheFirstPurchaseRequestChangesNothing() {
        Fixture f;
        serve(f, body(ok(allModules())));
        int seen = 0;
        // The counter is captured by reference and lives in the test function, so it outlasts the
        // requests made while the test runs. It tells the two otherwise similar requests apart by
        // order of arrival.
        f.service.setHandler(kPoDue, [&seen](const TestService::Request&) {
            ++seen;
            TestService::Reply r;
            r.body = seen == 1 ? due("111") : due("222");
            r.delayMs = seen == 1 ? 400 : 0;
            return r;
        });
        QSignalSpy finished(f.network.manager(), &QNetworkAccessManager::finished);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(contentShown(page));
        QTRY_COMPARE(valueOf(card(f, "poModuleCard"), "totalDue"), QStringLiteral("Rs 222.00"));
        // Waits until the delayed first reply has arrived as well, then looks again. Without this
        // wait the check before it would pass merely because the old reply was still on its way.
        QTRY_COMPARE(finished.count(), 5);
        QCOMPARE(valueOf(card(f, "poModuleCard"), "totalDue"), QStringLiteral("Rs 222.00"));
    }

    // A module can be left out in two ways, switched off with is_active "0" or absent from the
    // reply, and both must have the same effect. The remaining cards close up in their usual
    // order.
    void inactiveOrMissingModulesHaveNoCard_data() {
        QTest::addColumn<QStringList>("inactive");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("contracts inactive")
            << QStringList{"wo_module"} << QStringList()
            << QStringList{"RCC PROGRESS", "PURCHASES", "PERMISSIONS", "BUDGET", "SALES"};
        QTest::newRow("rcc inactive, sales and permissions missing")
            << QStringList{"rcc_module"} << QStringList{"sales_module", "permission_module"}
            << QStringList{"PURCHASES", "CONTRACTS", "BUDGET"};
        QTest::newRow("only the budget") << QStringList{"rcc_module", "po_module", "wo_module"}
                                         << QStringList{"permission_module", "sales_module"} << QStringList{"BUDGET"};
    }
    void inactiveOrMissingModulesHaveNoCard() {
        QFETCH(QStringList, inactive);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, cards);
        QJsonObject modules = allModules();
        // QJsonObject hands out values as copies, so the changed module has to be inserted again
        // to take effect.
        for (const QString& m : inactive) {
            QJsonObject o = modules.value(m).toObject();
            o.insert(QStringLiteral("is_active"), QStringLiteral("0"));
            modules.insert(m, o);
        }
        for (const QString& m : missing)
            modules.remove(m);
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(contentShown(page));
        QTRY_COMPARE(cardTitles(page), cards);
    }

    // Each card is a third of the window less 50: 450 wide at 1500 and 350 at 1200. The width
    // shrinks, but the number of columns stays at three.
    void cardsFollowTheWindowsWidth() {
        Fixture f;
        serve(f, body(ok(allModules())));
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "salesModuleCard"));
        QCOMPARE(card(f, "salesModuleCard")->width(), 1500 / 3 - 50);
        f.navigator->resize(1200, 1900);
        QTRY_COMPARE(card(f, "salesModuleCard")->width(), 1200 / 3 - 50);
        QCOMPARE(cardTitles(page).size(), 6);
        // Three cards still stand side by side.
        QCOMPARE(card(f, "rccModuleCard")->y(), card(f, "woModuleCard")->y());
    }

    // ---- the cards

    void rccCard() {
        QJsonObject rcc = rccModule();
        rcc.remove(QStringLiteral("slab_speed"));
        rcc.insert(QStringLiteral("line_chart"), QJsonArray{QJsonObject{{"name", "Slab 1"}, {"percentage", "12"}},
                                                            QJsonObject{{"name", "Slab 2"}, {"percentage", "soon"}},
                                                            QJsonObject{{"name", "Slab 1"}, {"percentage", "7"}}});
        QJsonObject modules = allModules();
        modules.insert(QStringLiteral("rcc_module"), rcc);
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "rccModuleCard"));
        QWidget* c = card(f, "rccModuleCard");
        // Three of the five updates are listed, in the order they were sent.
        QCOMPARE(texts(c, "latestUpdate"), (QStringList{"•  a", "•  b", "•  c"}));
        // The missing speed leaves its place empty between the label and the unit, hence the two
        // blanks.
        QCOMPARE(texts(c, "slabSpeed"), QStringList{"Average Slab Speed:  days"});
        QCOMPARE(texts(c, "consumptionName"), QStringList{"Cement (Bags)"});
        QCOMPARE(texts(c, "consumptionLastSlab"), QStringList{"120"});
        QCOMPARE(texts(c, "consumptionTotal"), QStringList{"980"});

        QChart* chart = findNamed<QChartView>(c, "slabChart")->chart();
        auto* series = qobject_cast<QSplineSeries*>(chart->series().value(0));
        QVERIFY(series);
        // The unreadable value has no point; its slab keeps its place on the axis.
        QCOMPARE(series->points(), (QList<QPointF>{{0, 12}, {2, 7}}));
        auto* x = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
        QCOMPARE(x->titleText(), QStringLiteral("(Slab)"));
        QCOMPARE(x->count(), 3);
        QCOMPARE(x->at(0), QStringLiteral("Slab 1"));
        QCOMPARE(qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))->titleText(), QStringLiteral("(Days)"));
        // Each point has its marker and its value above it, the value clear of the marker: no amber on a marker.
        auto* markers = qobject_cast<QScatterSeries*>(chart->series().value(1));
        QVERIFY(markers && markers->pointLabelsVisible());
        QCOMPARE(markers->points(), series->points());
        auto* view = findNamed<QChartView>(c, "slabChart");
        // The card is rendered to an image because overlap between a label and its marker shows
        // only in the pixels, not in any property of the series.
        const QImage shot = view->grab().toImage();
        for (const QPointF& p : series->points()) {
            // Takes a value through the chart's position, the scene and the view to reach the
            // widget's pixels. Leaving out a step would examine the wrong spot and could pass
            // without looking at the marker.
            const QPoint at = view->mapFromScene(chart->mapToScene(chart->mapToPosition(p, series)));
            int amber = 0;
            // Looks at the 9 by 9 square around the point. A pixel counts as amber when red is
            // above 120 and green is under 85 percent of it; with red at 200, green has to be
            // below 170.
            for (int y = at.y() - 4; y <= at.y() + 4; ++y)
                for (int x = at.x() - 4; x <= at.x() + 4; ++x) {
                    const QColor px = shot.pixelColor(x, y);
                    amber += px.red() > 120 && px.green() < 0.85 * px.red();
                }
            QVERIFY2(amber == 0,
                     qPrintable(QStringLiteral("%1 amber pixels on the marker of %2").arg(amber).arg(p.y())));
        }
        (void)page;
    }

    void rccCardWithoutUpdates() {
        QJsonObject rcc = rccModule();
        rcc.insert(QStringLiteral("last_update"), QJsonArray{});
        rcc.insert(QStringLiteral("slab_consumption"), QJsonArray{});
        QJsonObject modules = allModules();
        modules.insert(QStringLiteral("rcc_module"), rcc);
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "rccModuleCard"));
        QWidget* c = card(f, "rccModuleCard");
        // The text list must hold exactly one entry: the empty updates list shows the message
        // once, and the empty consumption list adds no second one.
        QCOMPARE(texts(c, "noRecord"), QStringList{"No Record Found"});
        QVERIFY(texts(c, "latestUpdate").isEmpty());
        QVERIFY(texts(c, "consumptionName").isEmpty());
    }

    // Gives each order card a different gap. Purchases has figures but no latest orders, with
    // "x-y" as an unreadable paid amount that is shown as it is. Contracts has orders, but a blank
    // due amount and no paid amount, both of which show as empty.
    void orderCards() {
        QJsonObject modules = allModules();
        modules.insert(QStringLiteral("po_module"), orderModule(QJsonArray{}));
        modules.insert(QStringLiteral("wo_module"),
                       orderModule(QJsonArray{QJsonObject{{"name", "Cement"}, {"type", "Issued"}},
                                              QJsonObject{{"name", "Plumbing"}}}));
        Fixture f;
        serve(f, body(ok(modules)), budgetLines(), due("   ", QJsonValue::Undefined), due("250000", "x-y"));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "poModuleCard"));
        QWidget* po = card(f, "poModuleCard");
        QWidget* wo = card(f, "woModuleCard");
        QCOMPARE(valueOf(po, "openOrders"), QStringLiteral("4"));
        QCOMPARE(valueOf(po, "issuedOrders"), QStringLiteral("9"));
        QCOMPARE(valueOf(po, "totalDue"), QStringLiteral("Rs 2,50,000.00"));
        QCOMPARE(valueOf(po, "totalPaid"), QStringLiteral("x-y"));
        QCOMPARE(texts(po, "noRecord"), QStringList{"No Record Found"});
        QCOMPARE(valueOf(wo, "totalDue"), QString());
        QCOMPARE(valueOf(wo, "totalPaid"), QString());
        QVERIFY(texts(wo, "noRecord").isEmpty());
        // An order without a type shows its name alone, with no empty brackets after it.
        QCOMPARE(texts(wo, "latestOrder"), (QStringList{"•    Cement (Issued)", "•    Plumbing"}));
        // The figure's label and value are joined in one accessible name, so a screen reader
        // announces them together; the label says WO here because this is the contracts card.
        QCOMPARE(findNamed<QWidget>(wo, "openOrders")->accessibleName(), QStringLiteral("Total Open WO 4"));
    }

    // Uses five slices, one more than there are distinct colours, and removes the percentage of
    // the second. Slices, legend squares and the three lists are then checked on the same card.
    void permissionCard() {
        QJsonObject perm = permissionModule();
        QJsonArray five;
        for (int i = 0; i < 5; ++i)
            five.append(QJsonObject{{"name", QStringLiteral("S%1").arg(i)}, {"value", "1"}, {"Percentage", "20"}});
        five[1] = QJsonObject{{"name", "S1"}, {"value", "1"}};
        perm.insert(QStringLiteral("pie_chart"), five);
        QJsonObject modules = allModules();
        modules.insert(QStringLiteral("permission_module"), perm);
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "permissionModuleCard"));
        QWidget* c = card(f, "permissionModuleCard");

        auto* series =
            qobject_cast<QPieSeries*>(findNamed<QChartView>(c, "permissionChart")->chart()->series().value(0));
        QCOMPARE(series->count(), 5);
        // The size comes from "Percentage" and not from "value": the first slice is 20 although
        // its value is 1. A slice without a percentage falls back to 1 and so remains visible.
        QCOMPARE(series->slices().at(0)->value(), 20.0);
        QCOMPARE(series->slices().at(1)->value(), 1.0); // no "Percentage"
        QVERIFY(series->holeSize() > 0);
        QList<QColor> squares;
        for (QWidget* item : c->findChildren<QWidget*>("legendItem"))
            squares << findNamed<QWidget>(item, "colourSquare")->property("colour").value<QColor>();
        const QColor amber = OverviewRules::pieColour(3);
        // The first four slices have their own colours, and from index 3 on the last one, amber,
        // repeats. The legend is compared with the slices below, so both must choose colours by
        // the same rule.
        QCOMPARE(squares, (QList<QColor>{QColor(0xFF, 0xEB, 0x3B), OverviewRules::pieColour(1),
                                         OverviewRules::pieColour(2), amber, amber}));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(series->slices().at(i)->color(), squares.at(i));

        QCOMPARE(texts(findNamed<QWidget>(c, "latestIssued"), "entry"),
                 (QStringList{"•  NOC 1", "•  NOC 2", "•  NOC 3", "•  NOC 4"}));
        // The date is shown only when it has passed: the 2024 one appears in brackets, while the
        // 2999 one and the unreadable "soon" leave just the name and a blank.
        QCOMPARE(texts(findNamed<QWidget>(c, "expired"), "entry"),
                 (QStringList{"•  Labour Licence  (5th Jan 2024)", "•  Hoarding ", "•  Excavation "}));
        // Red is looked for in the label's markup, since the passed date is coloured inside the
        // text and not through the widget's palette.
        QVERIFY(
            findNamed<QLabel>(findNamed<QWidget>(c, "expired"), "entry")->text().contains(OverviewLook::red.name()));
        QCOMPARE(texts(findNamed<QWidget>(c, "pending"), "entry"), QStringList{"•  Occupancy"});
    }

    // Covers lists shorter than usual. Three issued entries are all shown, as four is only an
    // upper limit. An expired list that is absent and a pending list that is null both remove the
    // section altogether, heading included.
    void permissionCardWithoutLists() {
        QJsonObject perm = permissionModule();
        perm.insert(QStringLiteral("latest_issued"), QJsonArray{"A", "B", "C"});
        perm.remove(QStringLiteral("totoal_expired"));
        perm.insert(QStringLiteral("totoal_pending"), QJsonValue::Null);
        QJsonObject modules = allModules();
        modules.insert(QStringLiteral("permission_module"), perm);
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "permissionModuleCard"));
        QWidget* c = card(f, "permissionModuleCard");
        QCOMPARE(texts(findNamed<QWidget>(c, "latestIssued"), "entry").size(), 3);
        QVERIFY(!findNamed<QWidget>(c, "expired"));
        QVERIFY(!findNamed<QWidget>(c, "pending"));
    }

    // The pie column values follow the half-pie rule: 150 gives segments of 150 and 50, so the
    // first one fills three quarters of the arc. The label keeps the service's own number.
    void budgetCard_data() {
        QTest::addColumn<QJsonValue>("halfPie");
        QTest::addColumn<double>("green");
        QTest::addColumn<double>("yellow");
        QTest::addColumn<QString>("label");
        QTest::newRow("60") << QJsonValue("60") << 60.0 << 40.0 << "60 %";
        QTest::newRow("150") << QJsonValue("150") << 150.0 << 50.0 << "150 %";
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 0.0 << 100.0 << "0 %";
    }
    void budgetCard() {
        QFETCH(QJsonValue, halfPie);
        QFETCH(double, green);
        QFETCH(double, yellow);
        QFETCH(QString, label);
        QJsonObject modules = allModules();
        modules.insert(QStringLiteral("budget_module"), budgetModule(halfPie));
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "budgetModuleCard"));
        QWidget* c = card(f, "budgetModuleCard");
        auto* series = qobject_cast<QPieSeries*>(findNamed<QChartView>(c, "budgetChart")->chart()->series().value(0));
        QCOMPARE(series->slices().at(0)->label(), QStringLiteral("2nd"));
        QCOMPARE(series->slices().at(0)->value(), green);
        QCOMPARE(series->slices().at(1)->value(), yellow);
        // Qt measures pie angles clockwise from the top, so -90 to 90 spans the upper half and
        // draws the pie as a gauge.
        QCOMPARE(series->pieStartAngle(), -90.0);
        QCOMPARE(series->pieEndAngle(), 90.0);
        QCOMPARE(findNamed<AppText>(c, "spentPercentage")->fullText(), label);
        QCOMPARE(findNamed<AppText>(c, "totalBudget")->fullText(), QStringLiteral("Total Budget\nRs 10 Cr"));

        // A row's text joins its columns with commas. Absent quantities are left out, as in the
        // Steel line, but absent amounts show as "Rs 0.00" and an absent name leaves its place
        // empty, so the last line starts with a comma.
        QCOMPARE(modelTexts(c, "rawMaterialTableLines"),
                 (QStringList{"Cement, 100 Bags, Rs 1,000.00, 90 Bags, Rs 1,000.00", "Steel, Rs 1,000.00, Rs 1,000.50",
                              ", Rs 0.00, Rs 0.00"}));
        auto* raw = findNamed<QListView>(c, "rawMaterialTableLines")->model();
        // The first line spent exactly its estimate of 1000 and is not marked; the second, at
        // 1000.5, is.
        QCOMPARE(raw->index(0, 0).data(BudgetTableModel::SpentAboveRole).toBool(), false);
        QCOMPARE(raw->index(1, 0).data(BudgetTableModel::SpentAboveRole).toBool(), true);
        QCOMPARE(modelTexts(c, "contractTableLines"),
                 QStringList{"RCC Labour, Rs 5,00,000.00, Rs 4,50,000.00, Rs 6,00,000.00"});
        // The contract is marked by its paid amount, 600000 against 500000; the 450000 in the
        // middle column would not have marked it.
        QVERIFY(findNamed<QListView>(c, "contractTableLines")
                    ->model()
                    ->index(0, 0)
                    .data(BudgetTableModel::SpentAboveRole)
                    .toBool());
        QCOMPARE(modelTexts(c, "rawMaterialOverBudget"), QStringList{"•  Steel Rs 5,000"});
        QCOMPARE(modelTexts(c, "contractOverBudget"), QStringList());
        // "View More" stays in sight however long the tables are.
        QVERIFY(f.tap(findNamed<QPushButton>(c, "viewMore")));
    }

    void budgetCardWaitsForItsLines() {
        Fixture f;
        serve(f, body(ok(allModules())));
        f.service.setJson(kBudget, budgetLines(), 200, 300);
        QList<Opened> opened;
        OverviewScreen* page = open(f, &opened);
        // The cards wait for the budget's lines: a card never shows empty tables for lines still to come.
        QTRY_COMPARE(f.answered(kWoDue), 1);
        // The contract reply and the budget lines are timed separately, so by now the lines may
        // have arrived after all. The page is required to be hidden only while they are still
        // outstanding.
        if (f.answered(kBudget) == 0)
            QVERIFY(!contentShown(page));
        QTRY_VERIFY(contentShown(page));
        QTRY_VERIFY(card(f, "budgetModuleCard"));
        QVERIFY(!modelTexts(card(f, "budgetModuleCard"), "rawMaterialTableLines").isEmpty());
    }

    // Sends 400 lines to show that a long table scrolls within its own view and does not stretch
    // the card. The reply has no wo_budget_list, so the contract table is empty at the same time.
    void longBudgetTablesScrollInsideTheCard() {
        QJsonArray lines;
        for (int i = 0; i < 400; ++i)
            lines.append(QJsonObject{{"grade_name", QStringLiteral("Grade %1").arg(i)}, {"est_total", "10"}});
        Fixture f;
        serve(f, body(ok(allModules())), body(ok({{"po_budget_list", lines}})));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "budgetModuleCard"));
        QCOMPARE(modelTexts(card(f, "budgetModuleCard"), "rawMaterialTableLines").size(), 400);
        QWidget* c = card(f, "budgetModuleCard");
        auto* view = findNamed<QListView>(c, "rawMaterialTableLines");
        // With 400 rows in the model, a view lower than 400 pixels cannot show them all, so it
        // must be scrolling.
        QVERIFY(view->height() < 400);
        // The view's lower edge is taken in card coordinates and must end above the strip, where
        // it would otherwise cover the link tapped below.
        QVERIFY(view->mapTo(c, QPoint(0, view->height())).y() < OverviewCard::stripTop);
        QVERIFY(f.tapRow(QStringLiteral("rawMaterialTableLines"), 0));
        QVERIFY(f.tap(findNamed<QPushButton>(c, "viewMore")));
    }

    void salesCard() {
        QJsonObject modules = allModules();
        Fixture f;
        serve(f, body(ok(modules)));
        QList<Opened> opened;
        open(f, &opened);
        QTRY_VERIFY(settled());
        QTRY_VERIFY(card(f, "salesModuleCard"));
        QWidget* c = card(f, "salesModuleCard");
        // Reads the first value of the first bar set, which is the plotted number itself; the text
        // beside the bar is a separate widget and is checked on its own.
        auto barValue = [c](const QString& name) {
            auto* series =
                qobject_cast<QHorizontalBarSeries*>(findNamed<QChartView>(c, name)->chart()->series().value(0));
            return series->barSets().at(0)->at(0);
        };
        // The bar uses the percentage of the first entry, and the text beside it that entry's
        // value. An empty list gives a bar of 0 and no text, so the chart is present in both
        // cases.
        QCOMPARE(barValue("soldInventoryBar"), 45.0);
        QCOMPARE(findNamed<AppText>(c, "soldInventoryBarValue")->fullText(), QStringLiteral("45 of 100"));
        QCOMPARE(barValue("successfulLeadsBar"), 0.0);
        QCOMPARE(findNamed<AppText>(c, "successfulLeadsBarValue")->fullText(), QString());
        QCOMPARE(findNamed<AppText>(c, "received")->fullText(), QStringLiteral("Rs 18 Cr"));
        // The reply has no overdue key at all, and the card shows an empty text for it, not a zero
        // amount.
        QCOMPARE(findNamed<AppText>(c, "overdue")->fullText(), QString());
        QCOMPARE(valueOf(c, "pendingApprovals"), QStringLiteral("7"));
        QCOMPARE(valueOf(c, "nextTargetPrice"), QStringLiteral("Rs 9,850"));
        QCOMPARE(valueOf(c, "unsoldInventory"), QStringLiteral("36"));
    }

    // ---- where the project home leads

    void projectHomeOpensTheOverviewAndProfitAndLoss() {
        const WorkProgressList::Routes routes = WorkProgressList::defaultRoutes();
        // The route returns a widget without a parent, so the test takes ownership to have it
        // deleted at the end.
        std::unique_ptr<QWidget> overview(routes.overview(scope()));
        QVERIFY(qobject_cast<OverviewScreen*>(overview.get()));
        for (const WorkProgressList::TileRow& row : routes.tiles) {
            if (row.title != u"Profit & Loss")
                continue;
            QVERIFY(row.open);
            const QString none;
            get_project_management::ProjectStructure entry;
            const ProjectScope s = scope();
            // A tile's open function takes the scope together with further arguments. Empty texts
            // and a default entry suffice here, as only the class of the resulting page is
            // checked.
            std::unique_ptr<QWidget> page(row.open({s, none, none, none, entry}));
            QVERIFY(qobject_cast<ProfitAndLoss*>(page.get()));
        }
    }

private:
    // Maps a card's object name to the title expected as its accessible name. An unknown name
    // gives an empty string, which then fails the comparison and so exposes a misspelt row.
    static QString cardTitle(const QString& cardName) {
        static const QHash<QString, QString> titles{
            {"rccModuleCard", "RCC PROGRESS"},       {"poModuleCard", "PURCHASES"},  {"woModuleCard", "CONTRACTS"},
            {"permissionModuleCard", "PERMISSIONS"}, {"budgetModuleCard", "BUDGET"}, {"salesModuleCard", "SALES"}};
        return titles.value(cardName);
    }
    // Gives an empty string when the top page is not a PlaceholderPage, so a link that opened
    // nothing fails the title comparison and does not dereference null.
    static QString topTitle(Fixture& f) {
        auto* page = f.top<PlaceholderPage>();
        return page ? page->title() : QString();
    }
};

QTEST_MAIN(TestOverview)
#include "tst_overview.moc"
