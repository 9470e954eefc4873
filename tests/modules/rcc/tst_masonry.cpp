/*
 * Opens the masonry list against canned service replies and checks how it loads, draws its cards,
 * expands them and moves on to other screens. JSON helpers build items and pages, and recording
 * routes replace two of the screens with placeholders while noting the arguments they were given.
 * What a tap leads to is then read from that log, and what a return reloads from the service's
 * list of requests. The loading dialog covers the screen during a load, so taps have to wait until
 * it has gone.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "hub_test_support.h"
#include "modules/rcc/masonry_structure.h"
#include "modules/rcc/revision_rcc_structure_view.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/parts/status_marks.h"

using namespace HubTest;
using StatusMarks::StatusMark;

namespace {
const QString kOp = QStringLiteral("get-project-masonry");

// The ids go out with each request for the list, and the two names form the title of the page. The
// fourth member is left empty.
ProjectScope scope() {
    return {
        QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, QStringLiteral("Tower A")};
}

// A head with two checks under it. The letters k and c before the head's id keep the check ids
// apart, so head 1 has k1 and c1. The argument done sets the head and its first check alike, while
// "Curing" stays open.
QJsonObject head(const QString& id, const QString& title, const QString& done) {
    return {{"head_title", title},
            {"head_id", id},
            {"head_check", done},
            // Every head has a check of the same title: its rows must say their head.
            {"inner_block",
             QJsonArray{
                 QJsonObject{{"check_title", QString(title + u" line")},
                             {"check_id", QString(u'k' + id)},
                             {"check_status_ok", done}},
                 QJsonObject{{"check_title", "Curing"}, {"check_id", QString(u'c' + id)}, {"check_status_ok", "0"}}}}};
}

// Item n has the id 7000 + n and the name "Floor n", so item(2) is 7002, "Floor 2". Each has one
// drawing with an issue and three heads, of which the first is done. The changes in over replace
// whole top-level values; they are not merged into nested ones.
QJsonObject item(int n, const QJsonObject& over = {}) {
    QJsonObject m{{"masonry_id", QString::number(7000 + n)},
                  {"masonry_no", QStringLiteral("Floor %1").arg(n)},
                  {"est_complet_date", "2025-04-01"},
                  {"completed_date", ""},
                  {"complet_titile", ""},
                  {"error_title", ""},
                  {"complet_status", "0"},
                  {"issue_report", "0"},
                  {"drawings", QJsonArray{QJsonObject{{"drawing_title", "Block Layout"},
                                                      {"drawing_id", "81"},
                                                      {"masonry_check_id", "m81"},
                                                      {"submit_report", "1"},
                                                      {"issuse", "1"},
                                                      {"verify", "0"},
                                                      {"drawing_version", QJsonArray{QJsonObject{{"name", "R0"}}}}}}},
                  {"masonry_check",
                   QJsonArray{head("1", "Block Work", "1"), head("2", "Internal", "0"), head("3", "External", "0")}}};
    return changed(m, over);
}

// One page of the list. A given offset tells the screen where the next page starts; without one,
// the key is left out and the list ends here.
QByteArray page(const QJsonArray& items, const QString& offset = {}) {
    QJsonObject r{{"error_code", "0"}, {"msg", "ok"}, {"masonry_details", items}};
    if (!offset.isEmpty())
        r.insert("offset", offset);
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// Writes an unset value as "<unset>", so that the log can tell it from an empty text.
QString text(const Text& t) {
    return t ? *t : QStringLiteral("<unset>");
}

// The routes keep the pointer to the log and write to it when a screen is opened, so the list must
// still exist then. They return a placeholder page, which gives the navigator something to push
// and later pop.
RccRoutes recording(QList<Opened>* log) {
    RccRoutes r;
    r.masonryStatus = [log](const ProjectScope&, const QString& number, const InnerBlock& check, const QString& headId,
                            const QString& masonryId, bool reported) {
        log->append(
            {"MasonryStatusScreen", {number, text(check.check_id), headId, masonryId, reported ? "true" : "false"}});
        return new PlaceholderPage("MasonryStatusScreen");
    };
    // The arguments are logged in the order received, after the scope, so the expected lists below
    // depend on their positions.
    r.issueMasonryReport = [log](const ProjectScope&, const QString& title, const QString& issueIn, const Text& sixth,
                                 const QString& seventh, const Text& checkId, const QString& masonryId,
                                 const QString& tenth) {
        log->append({"IssueMasonryReport", {title, issueIn, text(sixth), seventh, text(checkId), masonryId, tenth}});
        return new PlaceholderPage("IssueMasonryReport");
    };
    return r;
}

} // namespace

class TestMasonry : public QObject {
    Q_OBJECT

    MasonryStructure* open(Fixture& f, QList<Opened>* log = nullptr) {
        // The function recording is handed over uncalled: openHub() calls it only when there is a
        // log, and otherwise the screen keeps its own routes.
        return openHub(f, new MasonryStructure(scope()), log, recording);
    }

private slots:
    // Each row is one way a load can end. A cutAt of -1 goes with the replies that arrive whole,
    // and 5 with the one that breaks off.
    void loadingDialogEndsOnEveryOutcome_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qsizetype>("cutAt");
        QTest::addColumn<int>("state");
        QTest::newRow("a page") << 200 << page({item(1)}) << qsizetype(-1) << int(StateStack::State::Content);
        // A successful reply without items is an empty list and not a failure.
        QTest::newRow("no items") << 200 << page({}) << qsizetype(-1) << int(StateStack::State::Empty);
        QTest::newRow("connection cut") << 200 << page({item(1)}) << qsizetype(5) << int(StateStack::State::Failed);
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << qsizetype(-1) << int(StateStack::State::Failed);
        QTest::newRow("no Response") << 200 << QByteArray("{}") << qsizetype(-1) << int(StateStack::State::Failed);
        // The status is 200 here, so the refusal can be recognised by error_code alone.
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"No access"}})")
                                 << qsizetype(-1) << int(StateStack::State::Failed);
        // The body is a good page, which shows that the status is looked at as well and that such
        // a body is not displayed.
        QTest::newRow("status 500") << 500 << page({item(1)}) << qsizetype(-1) << int(StateStack::State::Failed);
    }
    void loadingDialogEndsOnEveryOutcome() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(qsizetype, cutAt);
        QFETCH(int, state);
        Fixture f;
        // The delay keeps the loading dialog open long enough to be seen; an immediate reply could
        // open and close it between two looks.
        f.service.setReply(kOp, {.status = status, .body = body, .delayMs = 100, .cutAt = cutAt});
        MasonryStructure* screen = open(f);
        // Waiting for the dialog to appear before waiting for it to go matters: a count of 0 alone
        // would also hold before the load had begun.
        QTRY_COMPARE(f.loadingDialogs(), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        auto* stack = screen->findChild<StateStack*>();
        QTRY_COMPARE(int(stack->state()), state);
        if (state == int(StateStack::State::Empty))
            QCOMPARE(findNamed<AppText>(stack, "emptyText")->text(), QStringLiteral("No Record Found"));
        // The first request is the same whatever the reply: it starts at offset 0 and asks for 10
        // items.
        const TestService::Request sent = f.service.lastRequest(kOp);
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{{"offset", "0"},
                                                              {"limit", "10"},
                                                              {"user_id", "9876543210"},
                                                              {"project_id", "101"},
                                                              {"towar_id", "11"}}));
        // The title comes from the scope and not from the reply, so it is there after a failed
        // load too.
        QCOMPARE(screen->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
    }

    // Each row changes one item and lists what its closed card must show: the completion mark, the
    // head labels, their marks and the line about issues.
    void cardContents_data() {
        QTest::addColumn<QJsonObject>("over");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QStringList>("heads");
        QTest::addColumn<QList<int>>("headMarks");
        QTest::addColumn<QString>("issueLine");
        // Held as a JSON value so that it can stand in the lists of changes below, where changed()
        // takes the key out.
        const QJsonValue gone = kGone;
        const int done = int(StatusMark::Kind::Done);
        const int open = int(StatusMark::Kind::Open);
        // The labels differ from the titles in the data: the head called "Internal" is labelled
        // "Internal Plaster". A report count of 3 brings up the issue line, while the usual 0
        // shows none.
        QTest::newRow("three head checks") << QJsonObject{{"issue_report", "3"}} << open
                                           << QStringList{"Block Work", "Internal Plaster", "External Plaster"}
                                           << QList<int>{done, open, open} << "3 issues Reported";
        // With neither a status nor a completion title, the item counts as done.
        QTest::newRow("no status, no title")
            << QJsonObject{{"complet_status", gone}} << done
            << QStringList{"Block Work", "Internal Plaster", "External Plaster"} << QList<int>{done, open, open} << "";
        // A completion title turns the same item without a status back to open.
        QTest::newRow("no status, a title")
            << QJsonObject{{"complet_status", gone}, {"complet_titile", "Plastered"}} << open
            << QStringList{"Block Work", "Internal Plaster", "External Plaster"} << QList<int>{done, open, open} << "";
        // Only the head that was sent gets a label, and an item without a number or an issue count
        // must still give a card.
        QTest::newRow("one head check, nothing else")
            << QJsonObject{{"masonry_check", QJsonArray{head("1", "Block Work", "0")}},
                           {"issue_report", gone},
                           {"masonry_no", gone}}
            << open << QStringList{"Block Work"} << QList<int>{open} << "";
    }
    void cardContents() {
        QFETCH(QJsonObject, over);
        QFETCH(int, mark);
        QFETCH(QStringList, heads);
        QFETCH(QList<int>, headMarks);
        QFETCH(QString, issueLine);
        Fixture f;
        f.service.setJson(kOp, page({item(1, over)}));
        CardListView* list = findNamed<CardListView>(open(f), "masonryList");
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(int(in<StatusMark>(list, 0, "completionMark")->kind()), mark);
        QStringList labels;
        for (AppText* t : list->card(0)->findChildren<AppText*>("headCheckLabel"))
            labels << t->text();
        QCOMPARE(labels, heads);
        // The completion mark comes first, then one mark after each head-check label.
        const QList<StatusMark*> all = list->card(0)->findChildren<StatusMark*>();
        QList<int> marks;
        // The index is shifted by one for the completion mark: with three heads, their marks are
        // numbers 1 to 3.
        for (int i = 0; i < heads.size(); ++i)
            marks << int(all.at(1 + i)->kind());
        QCOMPARE(marks, headMarks);
        auto* issues = in<AppText>(list, 0, "issueLine");
        // A card may have no issue line at all, which is read as an empty text here.
        QCOMPARE(issues ? issues->text() : QString(), issueLine);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void expandedItemOpensItsChecksAndDrawings() {
        Fixture f;
        // The reply depends on the offset asked for: 10 gets a last page with one item, anything
        // else the first page with two items and 10 as the next offset.
        f.service.setHandler(kOp, [](const TestService::Request& r) {
            if (r.field("offset") == u"10")
                return TestService::Reply{.body = page({item(11)})};
            return TestService::Reply{.body = page({item(1), item(2)}, "10")};
        });
        QList<Opened> opened;
        CardListView* list = findNamed<CardListView>(open(f, &opened), "masonryList");
        // A short first page asks for nothing more until the wheel pulls past its end. Each load runs under its
        // own dialog, opened before the request goes out.
        QTRY_COMPARE(list->count(), 2);
        // Until the first load's dialog has closed, the wheel would not reach the list.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.asked(kOp), 1);
        QVERIFY(f.wheel(QStringLiteral("masonryList"), -1));
        QTRY_COMPARE(f.service.count(kOp), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The second page is added to the first, 2 + 1, and does not replace it.
        QCOMPARE(list->count(), 3);

        QVERIFY(f.tap(in(list, 1, "masonryCard")));
        QTRY_VERIFY(in(list, 1, "masonryExpanded"));
        QCOMPARE(list->card(1)->findChildren<QWidget*>("headCheckBlock").size(), 3);
        // Three checks are called "Curing", so each accessible name adds its head to tell them
        // apart. The filter leaves out the other check of each head.
        QCOMPARE(
            ScreenReads::visibleNames(list->card(1), QStringLiteral("innerCheckRow")).filter(QStringLiteral("Curing")),
            (QStringList{"Curing, Block Work", "Curing, Internal", "Curing, External"}));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(in(list, 1, "innerCheckRow")));
        QCOMPARE(opened.size(), 1);
        // The first row belongs to head 1 of item 2, hence check k1, head 1 and masonry id 7002.
        QCOMPARE(opened[0].args, (QStringList{"Floor 2", "k1", "1", "7002", "true"}));
        f.navigator->pop();
        // The return loads the first page again (and no more) and keeps the expanded item.
        QTRY_COMPARE(f.service.count(kOp), 3);
        QCOMPARE(f.service.requestsTo(kOp).at(2).field("offset"), QStringLiteral("0"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The list falls back from 3 items to 2, because the reload starts over and the second
        // page is not fetched again.
        QTRY_COMPARE(list->count(), 2);
        QCOMPARE(f.asked(kOp), 3);
        QVERIFY(in(list, 1, "masonryExpanded"));

        // The drawing's red mark opens its issues and nothing loads on return; "Issues" reloads.
        QVERIFY(f.tap(in(list, 1, "drawingIssueMark")));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[1].screen, QStringLiteral("IssueMasonryReport"));
        // Here 81 is the drawing's own id and m81 the id of its check; the third argument is
        // unset, which differs from empty.
        QCOMPARE(opened[1].args, (QStringList{"Block Layout", "81", "<unset>", "0", "m81", "7002", "0"}));
        // The spy starts before the return, so a request sent at once would not be missed.
        QSignalSpy received(&f.service, &TestService::requestReceived);
        f.navigator->pop();
        // wait() gives false when the time passes without a signal, so this line takes the full
        // 200 ms when all is well.
        QVERIFY(!received.wait(200));
        QVERIFY(f.tap(in(list, 1, "drawingIssuesButton")));
        f.navigator->pop();
        QTRY_COMPARE(f.service.count(kOp), 4);
        // Index 3 is the fourth request, and it starts again from the beginning of the list.
        QCOMPARE(f.service.requestsTo(kOp).at(3).field("offset"), QStringLiteral("0"));

        // The row itself opens the revisions.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The reload may build the card anew, so the row is looked up again and awaited rather
        // than kept from before.
        QTRY_VERIFY(in(list, 1, "drawingRow"));
        QVERIFY(f.tap(in(list, 1, "drawingRow")));
        // The recording routes don't cover the revisions, so the real page opens and can be
        // inspected.
        auto* revisions = f.top<RevisionRccStructerView>();
        QVERIFY(revisions);
        QCOMPARE(revisions->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - FLOOR 2 - BLOCK LAYOUT"));
    }

    // At most one item is expanded at a time: opening the second closes the first, and another tap
    // on the second closes that too.
    void tappingTheExpandedItemCloses() {
        Fixture f;
        f.service.setJson(kOp, page({item(1), item(2)}));
        CardListView* list = findNamed<CardListView>(open(f), "masonryList");
        QTRY_COMPARE(list->count(), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap(in(list, 0, "masonryCard")));
        QTRY_VERIFY(in(list, 0, "masonryExpanded"));
        QVERIFY(f.tap(in(list, 1, "masonryCard")));
        QTRY_VERIFY(in(list, 1, "masonryExpanded"));
        // Needs no wait of its own, since the first item must already be closed by the time the
        // second is seen open.
        QVERIFY(!in(list, 0, "masonryExpanded"));
        QVERIFY(f.tap(in(list, 1, "masonryCard")));
        // The card has to be there as well: a card not built yet has no expanded part either and
        // would pass for a closed one.
        QTRY_VERIFY(in(list, 1, "masonryCard") && !in(list, 1, "masonryExpanded"));
    }
};

QTEST_MAIN(TestMasonry)
#include "tst_masonry.moc"
