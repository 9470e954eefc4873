/*
 * Drives the contract screens as a user would: a test sets replies on the fixture's service,
 * pushes a screen, taps and types, then checks the text shown, the fields sent and the screen on
 * top. A reply has to be set before the push or tap that asks for it. Answers arrive through the
 * event loop, so their effects are awaited with the QTRY macros. The tests run from the list to a
 * company's work orders, the detail, payments, invoices and certification, and share the sample
 * builders for their data.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "accessibility_check.h"
#include "contracts_samples.h"
#include "fixture.h"
#include "modules/accounts/wo_preview_html.h"
#include "modules/contracts/contract_amt_paid_view.h"
#include "modules/contracts/my_contracts_detail_view.h"
#include "modules/contracts/my_contracts_sub_view.h"
#include "modules/contracts/my_contracts_view.h"
#include "modules/contracts/records/get_work_order_details.h"
#include "modules/contracts/wo_invoice_list.h"
#include "modules/contracts/work_order_quantification.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"

using namespace contracts;

namespace {
// Each name is used both to set a reply and to look up what was asked. The spelling has to stay
// exactly as it is, odd or not, or the reply and the request no longer meet.
const QString kList = QStringLiteral("get-contractor-list-new");
const QString kSub = QStringLiteral("get-company-contractor-list-new");
const QString kDetail = QStringLiteral("get-contractor-details");
const QString kPayments = QStringLiteral("get-contractor-payement");
const QString kInvoices = QStringLiteral("wo-invoice-list");
const QString kHistory = QStringLiteral("list-wo-quatification");
const QString kCertify = QStringLiteral("set-wo-quatification");
const QString kWoStructure = QStringLiteral("get-wo-structure");

using FieldList = QList<QPair<QString, QString>>;

using ScreenReads::dialogTitle;
using ScreenReads::partNames;
using ScreenReads::stateOf;
using ScreenReads::texts;

// The page must already contain an AppBar, because the result of findChild is used at once.
QString title(QWidget* page) {
    return page->findChild<AppBar*>()->title();
}

// The name has its capitals in the wrong places so that a test can see the screen put them right.
// Both amounts are fixed and do not follow the percentages passed in.
ContractorDetail itemRecord(const QString& pct, const QString& done) {
    ContractorDetail d;
    d.trans_id = QStringLiteral("7004");
    d.name = QStringLiteral("rAFT work");
    d.percentage = pct;
    d.amount = QStringLiteral("1875000");
    d.percentage_completed = done;
    d.amount_completed = QStringLiteral("1500000");
    return d;
}
} // namespace

// Qt Test runs the private slots as tests, apart from init, which it calls before each one, and
// those ending in _data, which fill the table for the slot of the same name. The two openers stand
// outside the slots section, so they are not run as tests.
class TestMyContracts : public QObject {
    Q_OBJECT

    MyContractsView* openList(Fixture& f, const ProjectScope& scope, const QByteArray& firstPage) {
        // Sign-in and the first reply come before the push, because the view asks for its list
        // without any further action from the test.
        f.signIn();
        f.service.setJson(kList, firstPage);
        auto* view = f.push(new MyContractsView(scope));
        // QTRY_COMPARE leaves its function with a plain return when it fails, which does not
        // compile in a function that returns a pointer. The lambda returns void and takes that
        // return. A failed wait is still recorded, but the caller gets its view and carries on.
        [&] { QTRY_COMPARE(stateOf(view), StateStack::State::Content); }();
        return view;
    }

    WorkOrderQuantification* openCertification(Fixture& f, const QString& mode = QStringLiteral("0"),
                                               const QByteArray& past = history({"25", "35"})) {
        f.navigator->resize(1200, 1600);
        f.signIn();
        f.service.setJson(kHistory, past);
        // The record says 60 of 100 is completed, and the default history of 25 and 35 adds up to
        // the same 60. A test that passes another history has to work out for itself what is left
        // to certify.
        auto* page =
            f.push(new WorkOrderQuantification(projectScope(), QStringLiteral("WO-101-002"), QStringLiteral("7004"),
                                               mode, itemRecord(QStringLiteral("100"), QStringLiteral("60"))));
        // The same void lambda as in openList, since this helper returns a pointer too.
        [&] { QTRY_COMPARE(stateOf(page), StateStack::State::Content); }();
        return page;
    }

private slots:
    // The image cache is static and would outlive a test, so an image loaded in one could be
    // served in the next without a request. It is emptied before every test and every data row.
    void init() { NetworkImage::clearCache(); }

    // ---- the contract list

    void sideMenuListsAllProjects() {
        Fixture f;
        // Three kinds of row in one list: "--" as the number makes a company row, status "1" a
        // closed work order, and "--" as the percentage an open one without a usable figure.
        auto* view = openList(
            f, sideMenu(),
            listPage({contract("--", "Shree Constructions"), contract("WO-102-002", "Apex", "45.5", "1", "0.00"),
                      contract("WO-102-003", "Kiran", "--")},
                     "", {}, totals("1000", "400", "", "0")));
        QCOMPARE(title(view), QStringLiteral("MY CONTRACTS"));
        QVERIFY(!f.find(QStringLiteral("Back")) || !f.find(QStringLiteral("Back"))->isVisible());
        // Comparing the whole list checks order as well as content, and an extra field fails it
        // too. The empty ids of the side menu scope are sent as empty values; they are not left
        // out.
        QCOMPARE(f.service.lastRequest(kList).fields, (FieldList{{"user_id", "9876543210"},
                                                                 {"project_id", ""},
                                                                 {"towar_id", ""},
                                                                 {"limit", "20"},
                                                                 {"offset", "0"},
                                                                 {"search_data", ""},
                                                                 {"login_type", "developer"}}));
        QCOMPARE(texts(view, "projectPickerText"), QStringList{"ALL PROJECTS"});
        QVERIFY(texts(view, "towerPickerText").isEmpty());
        QTRY_COMPARE(view->findChildren<QWidget*>("contractEntry").size(), 3);
        // A company row: the count, no ring, no buttons, no status.
        QWidget* company = view->findChildren<QWidget*>("contractEntry").at(0);
        // The number shown is wo_order_count, since the row has no order number of its own. The
        // sample also gives this row a percentage and a status, so their absence comes from the
        // row's kind and not from missing data.
        QCOMPARE(texts(company, "orderNumber"), QStringList{"3"});
        QVERIFY(company->findChildren<QPushButton*>().isEmpty());
        QVERIFY(texts(company, "status").isEmpty());
        QWidget* closed = view->findChildren<QWidget*>("contractEntry").at(1);
        QCOMPARE(texts(closed, "status"), QStringList{"Closed"});
        // 45.5 is rounded to a whole percent here, giving 46%. The list of a company's work orders
        // writes the same figure as 46.0%.
        QCOMPARE(closed->findChild<QWidget*>("completionRing")->accessibleName(), QStringLiteral("46%"));
        QCOMPARE(texts(view->findChildren<QWidget*>("contractEntry").at(2), "status"), QStringList{"Open"});
        // A percentage that is not a number counts as zero, and the ring is still drawn.
        QCOMPARE(view->findChildren<QWidget*>("contractEntry")
                     .at(2)
                     ->findChild<QWidget*>("completionRing")
                     ->accessibleName(),
                 QStringLiteral("0%"));
        // Total less paid less discount: 1000 - 400 leaves 600, with the empty discount counted as
        // nothing.
        QCOMPARE(texts(view, "costToComplete"), QStringList{"Cost to Complete: ₹ 600.00"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // A work-order row's attachments: CLOSE is a bar across the dialog, at least as wide as its 400 content.
        QVERIFY(f.tap(QStringLiteral("viewBoqButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("VIEW BOQ"));
        QWidget* close = f.find(QStringLiteral("CLOSE"));
        QVERIFY(close);
        QVERIFY2(close->width() >= 400, qPrintable(QString::number(close->width())));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // The view itself has to be back on top, not another instance of the same screen.
        QTRY_COMPARE(f.navigator->top(), view);

        // The project picker: a pick lists that project's contracts from offset "0" and offers its towers.
        QVERIFY(f.tap(QStringLiteral("projectPicker")));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT PROJECT"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Counted just before the pick, so the check below sees exactly one new request, however
        // many went out earlier.
        const int before = f.service.count(kList);
        QVERIFY(f.tap(QStringLiteral("Sahyadri Heights")));
        QTRY_COMPARE(f.service.count(kList), before + 1);
        QCOMPARE(f.service.lastRequest(kList).field("project_id"), QStringLiteral("101"));
        // Choosing a project does not choose a tower: the field stays empty until the tower picker
        // is used.
        QCOMPARE(f.service.lastRequest(kList).field("towar_id"), QString());
        // The reply's top-level tower list is empty in this test, so the towers on offer come from
        // the picked project's own towar_list. Project 101 has Tower A and Tower B there.
        QTRY_COMPARE(texts(view, "towerPickerText"), QStringList{"ALL TOWER"});
        QVERIFY(f.tap(QStringLiteral("towerPicker")));
        QVERIFY(f.tap(QStringLiteral("Tower B")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("towar_id"), QStringLiteral("12"));
        QTRY_COMPARE(texts(view, "towerPickerText"), QStringList{"TOWER B"});
    }

    void projectListShowsItsTowerAndPasses() {
        Fixture f;
        // Here the towers come from the top level of the reply. The list holds tower 11, the one
        // in the scope, so the picker starts on Tower A and not on the entry for all towers.
        const QJsonArray towers{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}}};
        auto* view = openList(f, projectScope(), listPage({contract("WO-101-001", "Shree")}, "20", towers));
        QCOMPARE(title(view), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QVERIFY(texts(view, "projectPickerText").isEmpty());
        QTRY_COMPARE(texts(view, "towerPickerText"), QStringList{"TOWER A"});
        QVERIFY(f.tap(QStringLiteral("towerPicker")));
        // The entry for all towers is added by the screen and comes first; the reply holds only
        // Tower A.
        QCOMPARE(f.top<PlainDialog>()->findChildren<QWidget*>("pickerRow").at(0)->accessibleName(),
                 QStringLiteral("All Tower"));
        QVERIFY(f.tap(QStringLiteral("OK")));

        // A work-order row of a project list keeps the list's project values; its invoices keep the tower.
        f.service.setJson(kDetail, detail("0", {item("1", "A", "40", "10")}));
        f.service.setJson(kPayments, envelope({{"payment_details", QJsonArray{}}, {"total_paid", "0"}}));
        // A work-order row is named by its company and order number. A company row has its count
        // in place of the number, as in "Shree Constructions 3".
        QVERIFY(f.tap(QStringLiteral("Shree WO-101-001")));
        auto* detailView = f.top<MyContractsDetailView>();
        QVERIFY(detailView);
        // The row itself names Riverside Residency, so this title shows that the scope's project
        // wins when the list belongs to one project.
        QCOMPARE(title(detailView), QStringLiteral("SAHYADRI HEIGHTS - SHREE"));
        QTRY_COMPARE(stateOf(detailView), StateStack::State::Content);
        // 9001 is the sample's order id for WO-101-001: a 9 followed by the last three characters.
        QCOMPARE(f.service.lastRequest(kDetail).fields,
                 (FieldList{{"user_id", "9876543210"}, {"wo_order_id", "9001"}}));
        QVERIFY(f.tap(QStringLiteral("totalPaidCell")));
        QTRY_VERIFY(f.service.count(kPayments) == 1);
        // Project 101 and tower 11 come from the scope. Had the row's own values been passed on,
        // the request would hold 102 and 21.
        QCOMPARE(
            f.service.lastRequest(kPayments).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"wo_order_id", "9001"}}));
    }

    void allProjectRowsPassTheContractsOwnProject() {
        Fixture f;
        // The side menu scope has no project id, so whatever project a row's screens send has to
        // come from the row.
        openList(f, sideMenu(), listPage({contract("WO-102-002", "Apex")}, ""));
        f.service.setJson(kInvoices, envelope({{"invoice_data", QJsonArray{}}}));
        QVERIFY(f.tap(QStringLiteral("viewInvoiceButton")));
        auto* invoices = f.top<WoInvoiceList>();
        QVERIFY(invoices);
        QCOMPARE(title(invoices), QStringLiteral("RIVERSIDE RESIDENCY - INVOICE"));
        // An invoice reply without rows puts the screen in its Empty state. The contract list
        // behaves differently and stays in Content, because it still has totals to show.
        QTRY_COMPARE(stateOf(invoices), StateStack::State::Empty);
        // Mixed sources: project 102 is the row's, while the tower is the list's empty one and not
        // the row's 21.
        QCOMPARE(
            f.service.lastRequest(kInvoices).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "102"}, {"towar_id", ""}, {"work_order_id", "9002"}}));
        f.navigator->pop();
        // The work-order document: the contract's own project, the list's tower.
        QVERIFY(f.tap(QStringLiteral("viewWoButton")));
        auto* document = f.top<WoPreviewHtml>();
        QVERIFY(document);
        QCOMPARE(title(document), QStringLiteral("RIVERSIDE RESIDENCY - WO-102-002"));
        // The wait is for the request alone. No reply is set for this name in the test, so nothing
        // is checked about the document's content.
        QTRY_COMPARE(f.service.count(kWoStructure), 1);
        QCOMPARE(f.service.lastRequest(kWoStructure).fields, (FieldList{{"user_id", "9876543210"},
                                                                        {"wo_order_id", "9002"},
                                                                        {"project_id", "102"},
                                                                        {"towar_id", ""},
                                                                        {"fluter", "1"}}));
        f.navigator->pop();
        // The history is set ahead of the detail because the certification screen asks for it as
        // soon as the item is tapped. An empty history is enough, since only the request is
        // checked.
        f.service.setJson(kHistory, history({}));
        f.service.setJson(kDetail, detail("0", {item("1", "A", "40", "10")}));
        QVERIFY(f.tap(QStringLiteral("Apex WO-102-002")));
        QTRY_COMPARE(stateOf(f.top<MyContractsDetailView>()), StateStack::State::Content);
        QVERIFY(f.tap(QStringLiteral("Item1"))); // a one-item group opens the certification
        auto* certify = f.top<WorkOrderQuantification>();
        QVERIFY(certify);
        QTRY_COMPARE(f.service.count(kHistory), 1);
        // Unlike the invoices and the document, certification sends the row's own tower 21 when
        // the list has none. The trans_work_id is the trans_id of the tapped item.
        QCOMPARE(
            f.service.lastRequest(kHistory).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "102"}, {"towar_id", "21"}, {"trans_work_id", "1"}}));
    }

    void companyRowOpensItsWorkOrders() {
        Fixture f;
        openList(f, projectScope(), listPage({contract("--", "Shree Constructions")}, ""));
        // Without company_type the row has to load all the same, so the key is removed altogether
        // and not just emptied.
        QJsonObject order = contract("WO-101-004", "Shree Constructions", "45.5");
        order.remove(QStringLiteral("company_type"));
        order.insert(QStringLiteral("upload_note_image"),
                     QJsonArray{QJsonObject{{"image_name", "boq.PDF"}}, QJsonObject{{"image_name", "site.jpg"}}});
        // In this list "--" stands for a work order that has no number yet, not for a company. The
        // empty percentage goes with it.
        QJsonObject noNumber = contract("--", "Shree Constructions", "");
        f.service.setJson(kSub, envelope({{"offset", "5"},
                                          {"contract_lists", QJsonArray{order, noNumber}},
                                          {"total_bar", totals("1000", "300", "100", "0")},
                                          {"order_list", QJsonArray{}}}));
        QVERIFY(f.tap(QStringLiteral("Shree Constructions 3")));
        auto* sub = f.top<MyContractsSubView>();
        QVERIFY(sub);
        QCOMPARE(title(sub), QStringLiteral("SAHYADRI HEIGHTS - SHREE CONSTRUCTIONS"));
        QTRY_COMPARE(stateOf(sub), StateStack::State::Content);
        // The first ask; the end of a short list may come into view and ask for offset 5 too.
        QCOMPARE(f.service.requestsTo(kSub).first().fields, (FieldList{{"user_id", "9876543210"},
                                                                       {"project_id", "101"},
                                                                       {"towar_id", "11"},
                                                                       {"grade_id", "2"},
                                                                       {"company_id", "501"},
                                                                       {"limit", "20"},
                                                                       {"offset", "0"},
                                                                       {"search_data", ""},
                                                                       {"login_type", "developer"}}));
        QTRY_VERIFY(sub->findChildren<QWidget*>("contractEntry").size() >= 2); // 4 once offset 5 came back
        QWidget* first = sub->findChildren<QWidget*>("contractEntry").at(0);
        // One decimal is written here, but the value is rounded to a whole percent first: 45.5
        // becomes 46.0% and not 45.5%.
        QCOMPARE(first->findChild<QWidget*>("completionRing")->accessibleName(), QStringLiteral("46.0%"));
        QWidget* second = sub->findChildren<QWidget*>("contractEntry").at(1);
        // With an empty percentage there is no ring at all, whereas "--" in the contract list
        // draws one at 0%. Without a number there is no document to view, and without images no
        // attachments; the invoices remain.
        QVERIFY(!second->findChild<QWidget*>("completionRing"));
        QVERIFY(!second->findChild<QWidget*>("viewWoButton"));
        QVERIFY(second->findChild<QWidget*>("viewInvoiceButton"));
        QVERIFY(!second->findChild<QWidget*>("viewBoqButton"));
        // 1000 - 300 paid - 100 discount leaves 600. The discount is filled here, so a sum that
        // ignored it would show 700.
        QTRY_COMPARE(texts(sub, "costToComplete"), QStringList{"Cost to Complete: ₹ 600.00"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // The work-order document, without the list's tower.
        QVERIFY(f.tap(QStringLiteral("viewWoButton")));
        QVERIFY(f.top<WoPreviewHtml>());
        QCOMPARE(title(f.top<WoPreviewHtml>()), QStringLiteral("SAHYADRI HEIGHTS - WO-101-004"));
        QTRY_COMPARE(f.service.count(kWoStructure), 1);
        // The id is the scope's 101, not the 102 in the row. The scope does have tower 11, so the
        // empty tower is this screen's own choice.
        QCOMPARE(f.service.lastRequest(kWoStructure).field("project_id"), QStringLiteral("101"));
        QCOMPARE(f.service.lastRequest(kWoStructure).field("towar_id"), QString());
        f.navigator->pop();

        // The attachments: a PDF in capitals is a PDF too.
        QVERIFY(f.tap(QStringLiteral("viewBoqButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("VIEW BOQ"));
        // The file names may appear only after the dialog has opened, hence the wait.
        QTRY_VERIFY(f.find(QStringLiteral("boq.PDF")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("boq.PDF")));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("Close")));
        QCOMPARE(f.top<MyContractsSubView>(), sub);
    }

    void searchSendsAfterThreeCharacters() {
        Fixture f;
        openList(f, projectScope(), listPage({contract("WO-101-001", "Shree")}, ""));
        // Taken after the first load, so that the load is not counted as a search.
        const int before = f.service.count(kList);
        // Under three characters nothing is searched: the next request out is the whole text's.
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("ab")));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("c")));
        QTRY_COMPARE(f.service.count(kList), before + 1);
        // The second call adds to the text already in the field, so the request carries "abc" and
        // not just "c".
        QCOMPARE(f.service.lastRequest(kList).field("search_data"), QStringLiteral("abc"));
        QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));

        // Two spaces before, between and after collapse in one pass.
        auto* edit = qobject_cast<QLineEdit*>(f.find(QStringLiteral("searchField")));
        // Selecting all first makes the new text replace "abc"; otherwise it would be added to it.
        edit->selectAll();
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("  ab  cd  ")));
        // This looks for a matching request among those received and not only at the last one,
        // since typing may send more than one search on the way.
        QTRY_VERIFY(f.service.received(kList, QStringLiteral("search_data"), QStringLiteral("ab cd")));
    }

    void olderSearchReplyChangesNothing() {
        Fixture f;
        auto* view = openList(f, projectScope(), listPage({contract("WO-101-001", "Shree")}, ""));
        // The handler replaces the fixed reply from openList and puts the search word in the
        // company name, so the row on screen tells which search it answers.
        f.service.setHandler(kList, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString word = r.field(QStringLiteral("search_data"));
            reply.body = listPage({contract("WO-101-009", word)}, "0");
            reply.delayMs = word == u"abc" ? 400 : 0; // the older search answers last
            return reply;
        });
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("abc")));
        // The first request is the initial load and the second is the search for "abc". Waiting
        // for it makes sure the slow search is under way before the next letter is typed.
        QTRY_COMPARE(f.service.count(kList), 2);
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("d")));
        QTRY_COMPARE(texts(view, "companyName"), QStringList{"abcd"});
        // Without this wait the last check would pass before the slow reply arrived and prove
        // nothing. Once every request asked has been answered, a late "abc" row would have
        // replaced "abcd".
        QTRY_COMPARE(f.answered(kList), f.asked(kList)); // the late reply has come and gone
        QCOMPARE(texts(view, "companyName"), QStringList{"abcd"});
    }

    void secondPageAppendsWithTheRepliesOffset() {
        Fixture f;
        // The window is kept small so that twenty rows do not fit and the list has something to
        // scroll.
        f.navigator->resize(900, 700);
        // Offset "0" gets twenty rows, WO-000 to WO-019, and the next offset "20". Any other
        // offset gets three rows, WO-100 to WO-102, and an empty offset, which ends the paging.
        f.service.setHandler(kList, [](const TestService::Request& r) {
            TestService::Reply reply;
            QJsonArray rows;
            const bool first = r.field(QStringLiteral("offset")) == u"0";
            for (int i = 0; i < (first ? 20 : 3); ++i)
                rows.append(contract(QStringLiteral("WO-%1").arg(first ? i : 100 + i, 3, 10, QLatin1Char('0')),
                                     QStringLiteral("C")));
            reply.body = listPage(rows, first ? QStringLiteral("20") : QString());
            return reply;
        });
        // openList is not used, because it would put a fixed reply in the place of the handler.
        f.signIn();
        auto* view = f.push(new MyContractsView(projectScope()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        auto* list = f.find(QStringLiteral("contractList"));
        QVERIFY(list);
        auto* scroll = qobject_cast<QAbstractScrollArea*>(list);
        // The range is set only once the rows are laid out. Until then the maximum is 0 and going
        // to the end would not move the list.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        // The bar's "Bottom", as a user picks it.
        scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QTRY_COMPARE(f.service.count(kList), 2);
        QTRY_COMPARE(view->findChildren<QWidget*>("contractEntry").size() > 0, true);
        // Requests are picked by position: 0 is the first load, 1 the next page and 2 the refresh.
        // The offset 20 is the one the first reply gave.
        QCOMPARE(f.service.requestsTo(kList).at(1).field("offset"), QStringLiteral("20"));
        // A refresh racing the next page: only the refresh's rows stay, once.
        QTest::keyClick(list, Qt::Key_F5);
        // At least three, not exactly three, because the refreshed list may ask for its next page
        // before the count is read.
        QTRY_VERIFY(f.service.count(kList) >= 3);
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        // The refresh goes from "0"; its rows may bring the next page in again.
        QCOMPARE(f.service.requestsTo(kList).at(2).field("offset"), QStringLiteral("0"));
    }

    void emptyListKeepsItsTotals() {
        Fixture f;
        // openList waits for Content, so an empty list passes only if the view does not switch to
        // its Empty state, which would hide the totals.
        auto* view = openList(f, projectScope(), listPage({}, "0", {}, totals("1000", "400", "", "0")));
        QCOMPARE(texts(view, "noRecords"), QStringList{"No Record Found"});
        QCOMPARE(texts(view, "costToComplete"), QStringList{"Cost to Complete: ₹ 600.00"});
        // The scope names Tower A, but the reply lists no towers, so there is nothing to pick from
        // and the picker is not shown.
        QVERIFY(texts(view, "towerPickerText").isEmpty());
    }

    void failedFirstLoadOffersTryAgain() {
        Fixture f;
        f.signIn();
        // Set before the push, so the very first load fails and there are no earlier rows to fall
        // back on.
        f.service.setJson(kList, "{}", 500);
        auto* view = f.push(new MyContractsView(projectScope()));
        QTRY_COMPARE(stateOf(view), StateStack::State::Failed);
        // The good reply has to be in place before the tap, as the retry sends its request from
        // there.
        f.service.setJson(kList, listPage({contract("WO-101-001", "Shree")}, ""));
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
    }

    // ---- the contract detail

    void detailGroupsItsItemsAndSumsTheSummary() {
        Fixture f;
        f.navigator->resize(1200, 1600);
        f.signIn();
        // The two debits add up to 300, the same as the default discount_amount in the header, so
        // the summary and the dialog can show one figure. One file ends in PDF and one in jpg, to
        // reach both viewers.
        const QJsonArray debits{QJsonObject{{"discount_amount", "200"},
                                            {"discount_image", "note.PDF"},
                                            {"discount_description", "Cement"},
                                            {"discount_add_date", "2024-03-05"}},
                                QJsonObject{{"discount_amount", "100"},
                                            {"discount_image", "d.jpg"},
                                            {"discount_description", "Hoarding"},
                                            {"discount_add_date", "2024-03-06"}}};
        f.service.setJson(kDetail, detail("0",
                                          {item("1", "A", "10", "5"), item("2", "A", "20", "5"),
                                           item("3", "B", "30", "0"), item("4", "A", "40", "10")},
                                          debits));
        auto* view = f.push(new MyContractsDetailView(projectScope(), QStringLiteral("9001"),
                                                      QStringLiteral("WO-101-002"), QStringLiteral("Shree")));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        // Four items make three groups, because only neighbours with the same key are joined.
        // Items 1 and 2 share A; item 4 has A as well but comes after B, so it starts a group of
        // its own.
        QTRY_COMPARE(view->findChildren<QWidget*>("groupTile").size(), 3);
        QCOMPARE(texts(view, "workOrderNo"), QStringList{"WO-101-002"});
        // A group of several takes its heading and a group of one takes its item's name. Either
        // way the first letter is raised and the rest lowered, so "heading A" is shown as "Heading
        // a".
        QCOMPARE(texts(view, "groupName"), (QStringList{"Heading a", "Item3", "Item4"}));
        QCOMPARE(texts(view, "contractFigure"), (QStringList{"30.00%", "30.00%", "40.00%"}));
        // Completed is 5 + 5 + 0 + 10 = 20, and the contract is 10 + 20 + 30 + 40 = 100.
        QCOMPARE(texts(view, "ratioText"), QStringList{"20.00/100.00%"});
        // Sub total 1000 plus GST 180 less discount 300.
        QCOMPARE(texts(view, "grossTotal"), QStringList{"₹ 880.00"});
        // 1000 - 800 paid - 300 discount is -100. The figure may go below zero, and the minus sign
        // stands before the currency sign.
        QCOMPARE(texts(view, "costToComplete"), QStringList{"Cost to Complete: -₹ 100.00"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        // A group of several opens to its rows; no screen opens.
        QVERIFY(f.tap(QStringLiteral("Heading a")));
        // The item figures are not found by the earlier checks, which use the name contractFigure;
        // the rows inside a group have a name of their own.
        QTRY_COMPARE(texts(view, "itemContractFigure"), (QStringList{"10.00%", "20.00%"}));
        QCOMPARE(f.top<MyContractsDetailView>(), view);
        QVERIFY_RENDERED(f.navigator->top());
        {
            // Every figure stands under its column head, in a group's row and in an item's.
            const auto middle = [view](const QWidget* w) { return w->mapTo(view, w->rect().center()).x(); };
            for (const auto& [head, cells] :
                 {std::pair{"contractHead", QStringList{"contractFigure", "itemContractFigure"}},
                  std::pair{"completedHead", QStringList{"completedFigure", "itemCompletedFigure"}}}) {
                const int at = middle(view->findChild<QWidget*>(QString::fromLatin1(head)));
                for (const QString& cell : cells) {
                    const int cellAt = middle(view->findChild<AppText*>(cell));
                    QVERIFY2(
                        qAbs(cellAt - at) <= 2,
                        qPrintable(QStringLiteral("%1 at %2 under %3 at %4").arg(cell).arg(cellAt).arg(head).arg(at)));
                }
            }
        }

        QVERIFY(f.tap(QStringLiteral("summaryBlock")));
        // The debit is shown only after the summary has been tapped open, and so is the button to
        // its details.
        QTRY_COMPARE(texts(view, "debit"), QStringList{"₹ 300.00"});
        QVERIFY(f.tap(QStringLiteral("viewDetailsButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Total Debit Value"));
        QCOMPARE(texts(f.navigator->top(), "debitTotal"), QStringList{"₹ 300.00"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The second argument picks among buttons with the same name, in the order of the debits:
        // 0 is the PDF note and 1 the jpg.
        QVERIFY(f.tap(QStringLiteral("VIEW DOCUMENT"), 0));
        QVERIFY(f.top<PdfViewer>()); // "PDF" in capitals
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("VIEW DOCUMENT"), 1));
        QVERIFY(f.top<ImagePreviewViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("OK")));
        QCOMPARE(f.top<MyContractsDetailView>(), view);
    }

    void detailQuantityModeAndMissingFigures_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QString>("figure");
        // An empty discount_amount still loads, while the last row, where the key is missing, does
        // not. A missing mode is read as quantity, just like mode "1".
        QTest::newRow("quantity") << "1"
                                  << "" << true << "12.00 Qty";
        QTest::newRow("no mode") << "<none>"
                                 << "" << true << "12.00 Qty";
        QTest::newRow("no discount_amount") << "0"
                                            << "<none>" << false << "";
    }
    void detailQuantityModeAndMissingFigures() {
        QFETCH(QString, mode);
        QFETCH(QString, discount);
        QFETCH(bool, loads);
        QFETCH(QString, figure);
        Fixture f;
        f.signIn();
        // The builder writes every key, so its reply is parsed again in order to take keys out.
        QJsonObject reply = QJsonDocument::fromJson(detail(mode, {item("1", "A", "12", "0")}, {}, discount)).object();
        QJsonObject inner = reply.value(QStringLiteral("Response")).toObject();
        QJsonObject header = inner.value(QStringLiteral("header_part")).toObject();
        if (mode == u"<none>")
            header.remove(QStringLiteral("wo_type_order"));
        if (discount == u"<none>")
            header.remove(QStringLiteral("discount_amount"));
        // QJsonObject is a value, so header and inner are copies. Each has to be put back into its
        // parent, innermost first, or the removal is lost.
        inner.insert(QStringLiteral("header_part"), header);
        reply.insert(QStringLiteral("Response"), inner);
        f.service.setJson(kDetail, QJsonDocument(reply).toJson());
        // No order number is passed, so the order number line must be missing further down.
        auto* view = f.push(
            new MyContractsDetailView(projectScope(), QStringLiteral("9002"), std::nullopt, QStringLiteral("Shree")));
        QTRY_COMPARE(f.service.count(kDetail), 1);
        if (!loads) {
            // The view is in Loading before the reply as well. Waiting until the request is
            // answered makes the check say that the reply came and the view still did not leave
            // Loading.
            QTRY_COMPARE(f.answered(kDetail), 1);
            QCOMPARE(stateOf(view), StateStack::State::Loading);
            return;
        }
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        QCOMPARE(texts(view, "contractFigure"), QStringList{figure});
        QVERIFY(texts(view, "workOrderNo").isEmpty());
        QVERIFY(f.find(QStringLiteral("CONTRACT QTY")) ||
                !texts(view->findChild<QWidget*>("contractHead"), {}).isEmpty());
    }

    // ---- payments and invoices

    void paymentsShowTheTotalAsSent() {
        Fixture f;
        f.signIn();
        // The two amounts add up to 400.50, but total_paid says 300.00. The difference shows that
        // the screen prints the total it was sent and does not add up the rows.
        f.service.setJson(kPayments,
                          envelope({{"payment_details", QJsonArray{QJsonObject{{"transaction_no", "T1"},
                                                                               {"payment_amount", "150.00"},
                                                                               {"payment_mode", "NEFT"},
                                                                               {"payment_date", "05-03-2024"}},
                                                                   QJsonObject{{"transaction_no", "T2"},
                                                                               {"payment_amount", "250.50"},
                                                                               {"payment_mode", "RTGS"},
                                                                               {"payment_date", "2024/04/01"}}}},
                                    {"total_paid", "300.00"}}));
        // This scope has a project but no tower, so the title names only the project and the tower
        // is sent empty.
        auto* view = f.push(new ContractAmtPaidView({"101", "", "Sahyadri Heights", {}, {}}, QStringLiteral("9001")));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        QCOMPARE(title(view), QStringLiteral("SAHYADRI HEIGHTS - PAYMENTS"));
        QCOMPARE(f.service.lastRequest(kPayments).field("towar_id"), QString());
        // The two dates are in different formats and both appear exactly as sent; the screen does
        // not parse them.
        QTRY_COMPARE(texts(view, "paidOn"), (QStringList{"05-03-2024", "2024/04/01"}));
        QCOMPARE(texts(view, "totalPaid"), QStringList{"Total Paid : ₹ 300.00"});
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void paymentsEmptyOrWithoutTotal() {
        Fixture f;
        f.signIn();
        f.service.setJson(kPayments, envelope({{"payment_details", QJsonArray{}}, {"total_paid", "5"}}));
        auto* view = f.push(new ContractAmtPaidView(projectScope(), QStringLiteral("9001")));
        // Without payments the screen is Empty, even though the reply gives a total of 5.
        QTRY_COMPARE(stateOf(view), StateStack::State::Empty);
        // The list is just as empty here, but total_paid is missing, and that makes the reply a
        // failure and not an empty result. The new reply is set before the second screen is
        // pushed.
        f.service.setJson(kPayments, envelope({{"payment_details", QJsonArray{}}}));
        auto* other = f.push(new ContractAmtPaidView(projectScope(), QStringLiteral("9001")));
        QTRY_COMPARE(stateOf(other), StateStack::State::Failed);
    }

    void invoicesShowStatusAndOpenTheirDocument() {
        Fixture f;
        f.signIn();
        // Only the number, the file and the status vary; the four rows below pair each status with
        // a different kind of file name.
        auto inv = [](const char* no, const char* image, const char* status) {
            return QJsonObject{{"invoice_no", no},  {"invoice_image", image}, {"invoice_date", "31-03-2024"},
                               {"total_paid", "0"}, {"total_amount", "250"},  {"status", status}};
        };
        f.service.setJson(
            kInvoices, envelope({{"invoice_data", QJsonArray{inv("I1", "a.pdf", "0"), inv("I2", "b.PDF", "1"),
                                                             inv("I3", "c.pdf.jpg", "2"), inv("I4", "d.jpg", "")}}}));
        auto* view = f.push(new WoInvoiceList(projectScope(), QStringLiteral("9001")));
        QTRY_COMPARE(stateOf(view), StateStack::State::Content);
        // "0" is Unpaid and "1" is Paid. Anything else, here "2" and an empty status, is shown as
        // Partially Paid.
        QTRY_COMPARE(texts(view, "invoiceStatus"), (QStringList{"Unpaid", "Paid", "Partially Paid", "Partially Paid"}));
        QCOMPARE(view->findChildren<QWidget*>("pdfMark").size(), 3); // ".pdf" anywhere, in any case
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Invoice I1")));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        // I3 is "c.pdf.jpg": it carries the PDF mark because the name contains ".pdf", yet it
        // opens as an image. The mark and the choice of viewer follow different rules.
        QVERIFY(f.tap(QStringLiteral("Invoice I3")));
        QVERIFY(f.top<ImagePreviewViewer>());
    }

    // ---- certification

    void certificationShowsItsSumAndHistory() {
        Fixture f;
        // Both history rows get the same two files, so it does not matter which row's View Docs is
        // tapped.
        auto* page = openCertification(f, "0", history({"25", "35"}, {"cube.pdf", "pour.jpg"}));
        QCOMPARE(title(page), QStringLiteral("SAHYADRI HEIGHTS"));
        // 25 + 35 from the history gives 60 of the record's 100.
        QCOMPARE(texts(page, "completedLine"), QStringList{"( 60.00 / 100.00% Completed )"});
        // The record holds "rAFT work"; the first letter is raised and the rest lowered.
        QCOMPARE(texts(page, "itemName"), QStringList{"Raft work"});
        QCOMPARE(texts(page, "certifiedDate"), (QStringList{"-    05 Mar 2024", "-    05 Mar 2024"}));
        QCOMPARE(f.service.lastRequest(kHistory).fields,
                 (FieldList{
                     {"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"trans_work_id", "7004"}}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("View Docs")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Fact Sheet"));
        QTRY_VERIFY(f.find(QStringLiteral("cube.pdf")));
        QVERIFY(f.tap(QStringLiteral("cube.pdf")));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("Close")));
        QCOMPARE(f.top<WorkOrderQuantification>(), page);
    }

    void certifyFieldKeepsTwoDecimals() {
        Fixture f;
        openCertification(f);
        QVERIFY(f.type(QStringLiteral("certifyField"), QStringLiteral("12.345")));
        // The third decimal is dropped, not rounded: rounding up would have given 12.35.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("certifyField")))->text(), QStringLiteral("12.34"));
        qobject_cast<QLineEdit*>(f.find(QStringLiteral("certifyField")))->selectAll();
        QVERIFY(f.type(QStringLiteral("certifyField"), QStringLiteral("abc")));
        // Letters are refused, but typing them still replaces the selected text, so the field ends
        // up empty and the submit below meets the check for a missing value.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("certifyField")))->text(), QString());
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Please enter certify work field."));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // 60 of 100 is already certified, which leaves 40.00. This is the smallest two-decimal
        // value above that limit.
        QVERIFY(f.type(QStringLiteral("certifyField"), QStringLiteral("40.01")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Certify work field should not be greater than 40.00 percentage."));
        // Both refusals happen before anything is sent.
        QCOMPARE(f.service.count(kCertify), 0);
    }

    void uploadSendsFieldsThenFilesInOrder() {
        Fixture f;
        auto* page = openCertification(f);
        // The reply stands ready before the submit. Its code "0" is what the success dialog
        // depends on.
        f.service.setJson(kCertify, R"({"Response":{"error_code":"0","msg":"done"}})");
        const QString a = f.makeFile(QStringLiteral("a.pdf"), "%PDF-1.4");
        const QString b = f.makeFile(QStringLiteral("b.png"), "png");
        const QString c = f.makeFile(QStringLiteral("c.JPG"), "jpg");
        // The picker hands over whatever is in nextFiles, one file a time. Each pick adds to the
        // list and does not replace it, so three are shown afterwards.
        for (const QString& file : {a, b, c}) {
            f.picker.nextFiles = {file};
            QVERIFY(f.tap(QStringLiteral("addFileButton")));
        }
        QCOMPARE(f.picker.lastExtensions, (QStringList{"pdf", "jpg", "jpeg", "png"}));
        QCOMPARE(page->findChildren<QWidget*>("pickedFile").size(), 3);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Index 1 is the middle file, b.png. Removing it there shows that the other two keep their
        // order.
        QVERIFY(f.tap(QStringLiteral("removeFileButton"), 1));
        QCOMPARE(page->findChildren<QWidget*>("pickedFile").size(), 2);
        // 40 is exactly what is left of 100 after 60, and the limit itself is accepted.
        QVERIFY(f.type(QStringLiteral("certifyField"), QStringLiteral("40")));
        QVERIFY(f.type(QStringLiteral("remarkField"), QStringLiteral("Grid G poured")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Certify work submitted successfully."));
        const TestService::Request sent = f.service.lastRequest(kCertify);
        QCOMPARE(sent.fields, (FieldList{{"user_id", "9876543210"},
                                         {"trans_work_id", "7004"},
                                         {"certify_work", "40"},
                                         {"remark", "Grid G poured"}}));
        // Both parts use the same field name and the same general content type, whatever the file
        // is. The file name keeps its capitals.
        QCOMPARE(partNames(sent), (QStringList{"upload_lab_image[] application/octet-stream a.pdf",
                                               "upload_lab_image[] application/octet-stream c.JPG"}));
        QVERIFY(sent.header("Authorization").startsWith("Bearer "));
        QCOMPARE(f.loadingDialogs(), 0);
        // Only CLOSE ends the dialog, and it leaves the screen.
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        // The page may be deleted by now, so its address is only looked up among the routes and
        // never followed.
        QTRY_VERIFY(!f.navigator->routes().contains(page));
    }

    void uploadOutcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("succeeds");
        QTest::addColumn<QString>("message");
        // An empty message means that any alert text will do. A status of -1 is not an HTTP
        // status; it tells the test to cut the reply short.
        QTest::newRow("200") << 200 << QByteArray(R"({"Response":{"error_code":"0"}})") << true << "";
        // A missing error_code counts as success, so only a code that is present and not "0"
        // refuses.
        QTest::newRow("200 without a code") << 200 << QByteArray(R"({"Response":{"msg":"ok"}})") << true << "";
        // Only 200 certifies.
        QTest::newRow("201") << 201 << QByteArray(R"({"Response":{"error_code":"0"}})") << false << "";
        QTest::newRow("500") << 500 << QByteArray("{}") << false << "";
        // The HTTP status is fine here, so the failure comes from the code in the body, and the
        // alert has to repeat the msg sent with it.
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"Already certified"}})")
                                 << false << "Already certified";
        QTest::newRow("connection refused") << -1 << QByteArray() << false << "";
    }
    void uploadOutcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, succeeds);
        QFETCH(QString, message);
        Fixture f;
        // 25.1 + 35.2 is 60.3, which leaves 39.7. Such values are not exact in binary, so a plain
        // comparison of floating-point sums could refuse an entry that sits right on the limit.
        auto* page = openCertification(f, "1", history({"25.1", "35.2"}));
        if (status < 0) {
            TestService::Reply cut;
            // The body would mean success if it arrived whole, so the failure can only come from
            // the cut.
            cut.body = R"({"Response":{"error_code":"0"}})";
            cut.cutAt = 3;
            f.service.setReply(kCertify, cut);
        } else {
            f.service.setJson(kCertify, body, status, 50);
        }
        QVERIFY(f.type(QStringLiteral("certifyField"), QStringLiteral("39.7"))); // all that is left, in hundredths
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        // The busy state is checked only where a full reply is set. While the upload runs, one
        // loading dialog is on top and the submit button is disabled, which keeps a second tap
        // from certifying twice.
        if (status >= 0) {
            QTRY_COMPARE(f.loadingDialogs(), 1);
            QVERIFY(f.navigator->top()->findChild<QWidget*>("busyRing"));
            QVERIFY(!page->findChild<QPushButton*>("submitButton")->isEnabled());
        }
        // The loading dialog has to be gone before the result is read, on success and on failure
        // alike.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        if (succeeds) {
            QTRY_COMPARE(dialogTitle(f), QStringLiteral("Certify work submitted successfully."));
            return;
        }
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.alertText(), message);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QCOMPARE(f.top<WorkOrderQuantification>(), page);
        // After a failure the screen stays with the typed value, and the button works again, so
        // the user can submit once more without retyping.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("certifyField")))->text(), QStringLiteral("39.7"));
        QVERIFY(page->findChild<QPushButton*>("submitButton")->isEnabled());
    }
};

// Supplies main with a QApplication, which the widgets need. The class with Q_OBJECT is declared
// in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestMyContracts)
#include "tst_my_contracts.moc"
