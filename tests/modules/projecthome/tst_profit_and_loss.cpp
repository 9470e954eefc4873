/*
 * Checks the profit and loss screen from the JSON reply to the text it shows and the pages its two
 * boxes open. The helpers in the unnamed namespace build a reply and a project scope; open() signs
 * in, sets the reply, replaces the page's routes by ones that note their scope in m_opened, and
 * pushes the page. The record and rule tests work without a window. The screen tests make a
 * Fixture of their own, and those that read figures or tap a box first wait for loaded(), since
 * the reply comes late.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/projecthome/profit_and_loss.h"
#include "modules/projecthome/profit_loss_rules.h"
#include "modules/projecthome/records/profit_loss_response.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/app_text.h"

namespace {
// Both the reply set in open() and the requests counted later are looked up under this name.
const QString kOp = QStringLiteral("get-profitability-list");
// The box headings serve as lookup names too: f.find() and f.tap() take them, and the sales box
// must carry its heading as accessible name.
const QString kCost = QStringLiteral("PROJECT COSTING");
const QString kSales = QStringLiteral("INVENTORY SALES COSTING");

// A null title or an undefined cost leaves the key out, which is not the same as sending it empty.
// reply() uses both to get a row without a title and one without an amount.
QJsonObject line(const QString& title, const QJsonValue& cost) {
    QJsonObject o{{"id", "1"}, {"subtitle", ""}, {"arr_budget_cost", QJsonArray{}}};
    if (!title.isNull())
        o.insert(QStringLiteral("title"), title);
    if (!cost.isUndefined())
        o.insert(QStringLiteral("totalcost"), cost);
    return o;
}

// The two result lines are told apart by position, not by title: the first is the gross figure,
// the second the one per square foot.
QByteArray reply(const QJsonValue& budgetStatus,
                 const QJsonArray& results = {line("Gross", "-1500.5"), line("Per Sq ft", "1850.25")}) {
    QJsonObject r{{"error_code", "0"},
                  {"msg", "ok"},
                  {"towar_list", QJsonArray{}},
                  {"project_costly", QJsonArray{line("Land Cost", "120000000"),
                                                line("Contract Cost", QJsonValue::Undefined), line(QString(), "2500")}},
                  {"inventry_costly", QJsonArray{line("Sold Inventory", "520000000")}},
                  {"result_costly", results}};
    // An undefined status drops the whole budget_details object, so that case tests a missing
    // object and not a missing field inside it.
    if (!budgetStatus.isUndefined())
        r.insert(QStringLiteral("budget_details"),
                 QJsonObject{{"budget_status", budgetStatus}, {"final_budget_result", QJsonArray{}}});
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// Tower name and tower id go together: an empty name also gives an empty id.
ProjectScope scope(const QString& tower = QStringLiteral("Tower A")) {
    return {QStringLiteral("101"),
            tower.isEmpty() ? QString() : QStringLiteral("11"),
            QStringLiteral("Sahyadri Heights"),
            {},
            tower};
}

// A null box gives an empty list, so a box that was not found fails the comparison instead of
// crashing the test. The texts come in the order of the object tree, so the comparisons also hold
// the rows to their order.
QStringList rowTexts(QWidget* box, const QString& name) {
    QStringList out;
    if (box)
        for (AppText* t : box->findChildren<AppText*>(name))
            out << t->fullText();
    return out;
}
} // namespace

class TestProfitLoss : public QObject {
    Q_OBJECT

    struct Opened {
        QString target;
        ProjectScope scope;
    };

    // The reply comes 50 ms late, so the loading dialog can be seen; cutAt >= 0 closes the line part way.
    ProfitAndLoss* open(Fixture& f, const QByteArray& body, int status = 200, const ProjectScope& s = scope(),
                        qsizetype cutAt = -1) {
        // The loading dialog is already up when open() returns, so the session, the reply and the
        // routes have to be in place before the push.
        f.signIn();
        f.service.setReply(kOp, {.status = status, .body = body, .delayMs = 50, .cutAt = cutAt});
        auto* page = new ProfitAndLoss(s);
        ModuleRoutes routes;
        // Makes a route that notes its name and scope, then returns a page titled with that name.
        // A test can so check both which page is on top and what it was handed.
        auto record = [this](const QString& target) {
            return [this, target](const ProjectScope& sc) -> QWidget* {
                m_opened.append({target, sc});
                return new PlaceholderPage(target);
            };
        };
        routes.budgetScreen = record(QStringLiteral("BudgetScreen"));
        routes.salesManagement = record(QStringLiteral("SalesManagementView"));
        page->setRoutes(routes);
        // One test object runs all slots and data rows, so what an earlier test opened would
        // otherwise still be counted.
        m_opened.clear();
        f.push(page);
        return page;
    }
    // Empty when the page on top is not one that record() made.
    static QString topTitle(Fixture& f) {
        auto* page = f.top<PlaceholderPage>();
        return page ? page->title() : QString();
    }
    static bool loaded(ProfitAndLoss* page) { return page->findChild<StateStack*>()->isVisible(); }

    QList<Opened> m_opened;

private slots:
    void records() {
        const ProfitLossResponse r = profitLossResponseFromJson(reply("2"));
        QVERIFY(r.Response);
        QCOMPARE(r.Response->budget_details->budget_status, Text("2"));
        QCOMPARE(r.Response->project_costly.size(), 3);
        QVERIFY(!r.Response->project_costly.at(1).totalcost);
        QVERIFY(r.Response->towar_list.isArray());
        // The keys stand in the record's own order. QJsonObject would sort them by name, so this
        // text would not match if the record were written through one.
        QCOMPARE(toJson(r.Response->project_costly.at(0)),
                 QStringLiteral(
                     R"({"id":"1","title":"Land Cost","subtitle":"","totalcost":"120000000","arr_budget_cost":[]})"));
        const ProfitLossResponse empty = profitLossResponseFromJson(R"({"Response":{"error_code":"0"}})");
        QVERIFY(!empty.Response->budget_details && empty.Response->result_costly.isEmpty());
        // A number where text is expected is refused, not converted.
        QVERIFY_THROWS_EXCEPTION(ParseError,
                                 profitLossResponseFromJson(R"({"Response":{"result_costly":[{"totalcost":5}]}})"));
    }

    // Covers what the two result lines say for a loss, a missing second line, absent amounts and
    // text that is no number. With one line the second label stays without an amount, while a line
    // without totalcost reads as Rs 0.00.
    void resultLines_data() {
        QTest::addColumn<QStringList>("costs"); // "-" for an absent totalcost
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("perSqft");
        QTest::newRow("loss") << QStringList{"-1500.5", "10"} << "GROSS PROFIT / LOSS : -Rs 1,500.50"
                              << "Per Sq ft : Rs 10.00";
        QTest::newRow("one line") << QStringList{"2500"} << "GROSS PROFIT / LOSS : Rs 2,500.00"
                                  << "Per Sq ft : ";
        QTest::newRow("absent amounts") << QStringList{"-", "-"} << "GROSS PROFIT / LOSS : Rs 0.00"
                                        << "Per Sq ft : Rs 0.00";
        // Plain text is shown as it came, unlike "NaN", which counts as no figure. The other
        // amount is cut to two decimals and grouped the Indian way, three digits and then pairs:
        // 1234567.891 gives 12,34,567.89.
        QTest::newRow("not a number") << QStringList{"n/a", "1234567.891"} << "GROSS PROFIT / LOSS : n/a"
                                      << "Per Sq ft : Rs 12,34,567.89";
    }
    void resultLines() {
        QFETCH(QStringList, costs);
        QFETCH(QString, gross);
        QFETCH(QString, perSqft);
        QList<profit_loss_response::InventryCostly> results;
        for (const QString& c : costs) {
            profit_loss_response::InventryCostly l;
            if (c != u"-")
                l.totalcost = c;
            results << l;
        }
        QCOMPARE(ProfitLossRules::grossLine(results), gross);
        QCOMPARE(ProfitLossRules::perSqftLine(results), perSqft);
    }

    void showsTheStatementUnderTheLoadingDialog() {
        Fixture f;
        ProfitAndLoss* page = open(f, reply("2"));
        // These checks must run before the event loop delivers the late reply. The title needs no
        // reply, as it comes from the scope.
        QCOMPARE(f.loadingDialogs(), 1);
        QVERIFY(!loaded(page));
        QCOMPARE(page->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QTRY_VERIFY(loaded(page));
        QCOMPARE(f.loadingDialogs(), 0);
        // Compares the whole list, so an extra field or another order fails as well.
        QCOMPARE(
            f.service.lastRequest(kOp).fields,
            (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QWidget* cost = f.find(kCost);
        QCOMPARE(rowTexts(cost, "rowTitle"), (QStringList{"Land Cost", "Contract Cost", ""}));
        // 120000000 becomes 12,00,00,000.00. The line without a cost keeps its row and shows zero.
        QCOMPARE(rowTexts(cost, "rowValue"), (QStringList{"Rs 12,00,00,000.00", "Rs 0.00", "Rs 2,500.00"}));
        QCOMPARE(rowTexts(f.find(kSales), "rowValue"), QStringList{"Rs 52,00,00,000.00"});
        QCOMPARE(findNamed<AppText>(page, "grossResult")->fullText(),
                 QStringLiteral("GROSS PROFIT / LOSS : -Rs 1,500.50"));
        QCOMPARE(findNamed<AppText>(page, "perSqft")->fullText(), QStringLiteral("Per Sq ft : Rs 1,850.25"));
        QVERIFY(findNamed<QWidget>(page, "resultBand")->isVisible());
        QCOMPARE(f.service.count(kOp), 1);
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    // "NaN", "Infinity", 1e308 and numbers whose last digits a double would make up count as none.
    void figuresThatCannotBeShownCountAsNone() {
        Fixture f;
        QJsonArray lines;
        // The last text has 400 digits, beyond the largest double of about 1.8e308. Numbering the
        // titles by the lines so far, 0 to 4, keeps the rows distinct.
        for (const QString& cost : {QStringLiteral("NaN"), QStringLiteral("Infinity"), QStringLiteral("1e308"),
                                    QStringLiteral("99999999999999999999999"), QString(400, u'9')})
            lines << line(QStringLiteral("Land Cost %1").arg(lines.size()), cost);
        // reply() has no parameter for the project costs, so its result is taken apart and that
        // list replaced before it is packed again.
        QJsonObject r = QJsonDocument::fromJson(reply("2", {line("Gross", "NaN"), line("Per Sq ft", "-Infinity")}))
                            .object()
                            .value("Response")
                            .toObject();
        r.insert(QStringLiteral("project_costly"), lines);
        ProfitAndLoss* page =
            open(f, QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact), 200, scope());
        QTRY_VERIFY(loaded(page));
        QCOMPARE(rowTexts(f.find(kCost), "rowValue"), QStringList(5, QStringLiteral("Rs 0.00")));
        QCOMPARE(findNamed<AppText>(page, "grossResult")->fullText(), QStringLiteral("GROSS PROFIT / LOSS : Rs 0.00"));
        QCOMPARE(findNamed<AppText>(page, "perSqft")->fullText(), QStringLiteral("Per Sq ft : Rs 0.00"));
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);
    }

    // Without a tower the dash goes too, not just the name behind it.
    void plainTitleWithoutTower() {
        Fixture f;
        ProfitAndLoss* page = open(f, reply("2"), 200, scope(QString()));
        QTRY_VERIFY(loaded(page));
        QCOMPARE(page->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS"));
        QCOMPARE(f.service.lastRequest(kOp).field("towar_id"), QString());
    }

    // This load succeeds, so the screen counts as loaded. The boxes cannot be found at all,
    // whereas the result band exists but is hidden.
    void emptyListsShowTheHeadingAlone() {
        Fixture f;
        ProfitAndLoss* page = open(f, R"({"Response":{"error_code":"0","project_costly":[],"inventry_costly":[],
                                          "result_costly":[]}})");
        QTRY_VERIFY(loaded(page));
        QVERIFY(!f.find(kCost) && !f.find(kSales));
        QVERIFY(!findNamed<QWidget>(page, "resultBand")->isVisible());
        QCOMPARE(findNamed<AppText>(page, "headingText")->fullText(), QStringLiteral("PROFIT & LOSS"));
    }

    void failuresLeaveTheHeadingAloneAndCloseTheDialog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("cut");
        // The body is a good one, so the status alone has to make the load fail.
        QTest::newRow("status 500") << 500 << reply("2") << false;
        QTest::newRow("error_code 1") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"No access"}})")
                                      << false;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << false;
        QTest::newRow("connection lost") << 200 << reply("2") << true;
    }
    void failuresLeaveTheHeadingAloneAndCloseTheDialog() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, cut);
        Fixture f;
        ProfitAndLoss* page = open(f, body, status, scope(), cut ? 10 : -1);
        QCOMPARE(f.loadingDialogs(), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.navigator->top(), page);
        QVERIFY(findNamed<AppText>(page, "headingText")->isVisible());
        // Not a blank page: the failed state offers to try again.
        QTRY_VERIFY(shownNamed(page, "failedState"));
        QVERIFY(!shownNamed(page, "resultBand"));
        // The failure is told inside the page, not in an alert on top of it.
        QCOMPARE(f.alertText(), QString());
    }

    // Budget status "2" opens the budget; "0", "1" and a missing budget_details lead to the alert.
    void costBoxFollowsTheBudgetRule_data() {
        QTest::addColumn<QJsonValue>("status");
        QTest::addColumn<bool>("opens");
        QTest::newRow("approved") << QJsonValue("2") << true;
        QTest::newRow("0") << QJsonValue("0") << false;
        QTest::newRow("1") << QJsonValue("1") << false;
        QTest::newRow("no budget details") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void costBoxFollowsTheBudgetRule() {
        QFETCH(QJsonValue, status);
        QFETCH(bool, opens);
        Fixture f;
        ProfitAndLoss* page = open(f, reply(status));
        QTRY_VERIFY(loaded(page));
        QVERIFY(f.tap(kCost));
        if (opens) {
            QCOMPARE(topTitle(f), QStringLiteral("BudgetScreen"));
            QCOMPARE(m_opened.size(), 1);
            const ProjectScope& s = m_opened.at(0).scope;
            QCOMPARE(s.projectId, QStringLiteral("101"));
            QCOMPARE(s.towarId, QStringLiteral("11"));
            QCOMPARE(s.projectName, QStringLiteral("Sahyadri Heights"));
            // The budget gets no origin, while the sales box passes "Project".
            QCOMPARE(s.origin, QString());
            QCOMPARE(s.towerName, QStringLiteral("Tower A"));
            f.navigator->pop();
            QCOMPARE(f.navigator->top(), page);
            QCOMPARE(f.service.count(kOp), 1); // nothing loads again
        } else {
            QCOMPARE(f.alertText(), QStringLiteral("You don't have an access to this module"));
            QVERIFY(m_opened.isEmpty());
            QVERIFY(f.pressAlertButton(QStringLiteral("Okay")));
            QTRY_COMPARE(f.navigator->top(), page);
        }
    }

    void salesBoxOpensTheSalesDashboard() {
        Fixture f;
        // Status "0" would shut the cost box; the sales box opens all the same.
        ProfitAndLoss* page = open(f, reply("0"));
        QTRY_VERIFY(loaded(page));
        auto* box = qobject_cast<QPushButton*>(f.find(kSales));
        QVERIFY(box);
        QCOMPARE(box->accessibleName(), kSales);
        // Whether Return presses a button depends on the button in Qt, so the keyboard way is
        // tested apart from the tap further down.
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(topTitle(f), QStringLiteral("SalesManagementView"));
        QCOMPARE(m_opened.at(0).scope.origin, QStringLiteral("Project"));
        QCOMPARE(m_opened.at(0).scope.towerName, QStringLiteral("Tower A"));
        f.navigator->pop();
        QVERIFY(f.tap(kSales));
        QCOMPARE(m_opened.size(), 2);
    }
};

// The class with Q_OBJECT is declared in this source, so the .moc include has to follow it;
// without it the meta-object that lists the test slots is missing at link time.
QTEST_MAIN(TestProfitLoss)
#include "tst_profit_and_loss.moc"
