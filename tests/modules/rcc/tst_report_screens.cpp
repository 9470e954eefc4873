/*
 * Drives the status, issue, checklist and monthly report screens as a user would, against a fake
 * service, file picker and launcher held by a Fixture. A test usually sets the service's replies,
 * pushes a screen, taps and types by object name or accessible name, then reads the dialogs shown
 * and the exact fields and file parts sent. Replies have to be in place before the push, because
 * several screens ask for their data on opening. Answers arrive through the event loop, so what
 * depends on them is waited for with the QTRY macros. Each test makes its own Fixture, while the
 * image cache outlives them and is emptied in init().
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/rcc/check_list_screen.h"
#include "modules/rcc/create_check_list.h"
#include "modules/rcc/issue_report_screen.h"
#include "modules/rcc/issue_reported_work_progress.h"
#include "modules/rcc/mpr_screen.h"
#include "modules/rcc/status_screen.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/message_alert.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/widgets/network_image.h"

namespace {
// Success and refusal are both told by error_code inside the body. A refusal therefore comes with
// status 200 in these tests, and a screen that looked at the status alone would take it for a
// success.
const QByteArray kOk = R"({"Response":{"error_code":"0","msg":"done"}})";
const QByteArray kRefused = R"({"Response":{"error_code":"1","msg":"Reports for this check are closed."}})";

// The ids differ from one another so that a mix-up shows in the requests: 101 is expected back as
// project_id and 11 as towar_id.
ProjectScope scope() {
    return {
        QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, QStringLiteral("Tower A")};
}

SlabCheck slabCheck() {
    SlabCheck c;
    c.slab_check_title = QStringLiteral("Shuttering");
    c.slab_check_id = QStringLiteral("2000");
    return c;
}

InnerBlock innerBlock() {
    InnerBlock b;
    b.check_id = QStringLiteral("6000");
    return b;
}

using FieldList = QList<QPair<QString, QString>>;

// Flattens each file part to "field type filename". Comparing the list then checks the order as
// well, and the file name shows that no local directory is sent along.
QStringList partsOf(const TestService::Request& r) {
    QStringList out;
    for (const TestService::Part& p : r.files)
        out << p.name + u' ' + QString::fromLatin1(p.contentType) + u' ' + p.fileName;
    return out;
}

using ScreenReads::dialogTitle;
using ScreenReads::fieldText;
using ScreenReads::texts;

// Several widgets may share one object name, and isVisible() is false when a parent is hidden.
// This therefore counts what is really shown, not rows kept on a hidden page.
int visibleCount(QWidget* root, const QString& name) {
    int n = 0;
    for (QWidget* w : root->findChildren<QWidget*>(name))
        if (w->isVisible())
            ++n;
    return n;
}

// With cutAt at -1 the body goes out whole; the "broken connection" rows use 5 to break it off
// early. delayMs holds the answer back, for tests in which the order of arrival matters.
TestService::Reply reply(int status, const QByteArray& body, qsizetype cutAt = -1, int delayMs = 0) {
    TestService::Reply r;
    r.status = status;
    r.body = body;
    r.cutAt = cutAt;
    r.delayMs = delayMs;
    return r;
}

// Builds an issue list with one row for each id, all with the same resolve value. The id also goes
// into the report text, so "71" gives "issue 71". Both values are filled in by one arg() call,
// which does not look for place markers inside the text it has just inserted. No ids give a valid
// empty list.
QByteArray slabIssues(const QStringList& ids, const QString& resolve = QStringLiteral("0")) {
    QStringList rows;
    for (const QString& id : ids)
        rows << QStringLiteral(R"({"mst_slab_issuer_report_id":"%1","report_by":"Asha","issus_in_name":"Column",)"
                               R"("report_to_name":"Rahul","submitdate":"2024-02-02","issue_resolve":"%2",)"
                               R"("reports":"issue %1","image":[],"slab_vedio":[],"image_path":"/p"})")
                    .arg(id, resolve);
    return "{\"Response\":{\"error_code\":\"0\",\"msg\":\"\",\"slab_issue_report\":[" + rows.join(u',').toUtf8() +
           "]}}";
}

// The position of a person differs from the id: Rahul is at 0 with id 3, Meera at 1 with id 12.
// Tests tap by position and expect ids in the JSON sent, so confusing the two would show.
const QByteArray kPeople =
    R"({"Response":{"error_code":"0","msg":"","issue_in":[],"report_to":[)"
    R"({"report_to_id":"3","report_to_name":"Rahul"},{"report_to_id":"12","report_to_name":"Meera"}]}})";
} // namespace

// The helpers before the slots are ordinary methods, which QtTest does not run as tests. Those
// that return a bool are marked nodiscard, because a tap that found nothing has to fail the
// calling test through QVERIFY.
class TestReportScreens : public QObject {
    Q_OBJECT

    static void tall(Fixture& f) { f.navigator->resize(1400, 2400); }

    // Opens the slab report form for filling in; the last argument, false, selects entry over
    // viewing. The window is made tall first, so that the form is laid out at that size from the
    // start.
    SlabStatusScreen* openSlabEntry(Fixture& f) {
        tall(f);
        f.signIn();
        auto* s = f.push(
            new SlabStatusScreen(scope(), QStringLiteral("Footing"), slabCheck(), QStringLiteral("1001"), false));
        // On failure QTRY_VERIFY leaves with a plain return, which a method returning a pointer
        // cannot do, so it is wrapped in a void lambda. A failure is recorded, but the helper
        // still goes on and returns the screen.
        [&] { QTRY_VERIFY(f.find(QStringLiteral("addFileTile")) && f.find("addFileTile")->isVisible()); }();
        return s;
    }

    // The file is handed to the fake picker before the tap that may open it. The result tells only
    // that the tile could be tapped: when the screen refuses another file it is still true, so
    // tests of a limit look at the picker's call count.
    [[nodiscard]] bool pick(Fixture& f, const QString& name, const QString& tile = QStringLiteral("addFileTile"),
                            int index = 0) {
        f.picker.nextFiles = {f.makeFile(name)};
        return f.tap(tile, index);
    }

    // Opens the issue form either for a whole slab or for one drawing, with two issues listed. For
    // the slab, the check id and the slab id are the same 1001 and the type is "1"; the drawing
    // has its own id 3000 and type "0".
    IssueRccReport* openIssues(Fixture& f, bool wholeSlab = true) {
        tall(f);
        f.signIn();
        // Both replies are set before the push, since the screen asks for the people and the list
        // as it opens.
        f.service.setJson(QStringLiteral("get-issue-in-type"), kPeople);
        f.service.setJson(QStringLiteral("get-slab-issue-report"), slabIssues({"71", "72"}));
        auto* s = wholeSlab ? new IssueRccReport(scope(), "1001", "1", "1001", "Footing", "plist..drawings[]")
                            : new IssueRccReport(scope(), "3000", "0", "1001", "Reinforcement Plan", "501");
        f.push(s);
        [&] { QTRY_VERIFY(f.find(QStringLiteral("reportedToField")) && f.find("reportedToField")->isVisible()); }();
        return s;
    }

    // A tap on a person flips the tick, so the numbers name the ticks to change, not the selection
    // wanted. The ticks are shared by all rows of the screen: after choosing 0 and 1 for one row,
    // passing 0 for another leaves just 1.
    [[nodiscard]] bool chooseReportTo(Fixture& f, int row, QList<int> people) {
        if (!f.tap(QStringLiteral("reportedToField"), row))
            return false;
        for (int p : people)
            if (!f.tapRow(QStringLiteral("reportingToList"), p))
                return false;
        return f.tap(QStringLiteral("SUBMIT"));
    }

private slots:
    // QtTest calls this before each test and each row of a table. The cache belongs to the class,
    // not to a Fixture, so without this a picture loaded by one test would still be there in the
    // next.
    void init() { NetworkImage::clearCache(); }

    // ---- status reports

    void slabReportGoesUpAndTurnsToViewMode() {
        Fixture f;
        f.service.setJson(QStringLiteral("set-slab-report-ok"), kOk);
        // This is what the screen reads once the upload has gone through. It has a video but no
        // picture, hence the one "noImage" expected in view mode.
        f.service.setJson(QStringLiteral("get-slab-report-ok"),
                          R"({"Response":{"error_code":"0","slab_report":[{"submit_date":"2024-01-20",)"
                          R"("est_complet_date":"2024-01-18","slab_report_review":"Level ok","image":[],)"
                          R"("report_vedio":["walk.mp4"]}]}})");
        auto* s = openSlabEntry(f);
        QCOMPARE(f.service.count(QStringLiteral("get-slab-report-ok")), 0); // entry mode fetches nothing
        QVERIFY(pick(f, QStringLiteral("crack.jpg")));
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "mp4"}));
        QVERIFY(pick(f, QStringLiteral("walk.MP4")));
        // The upper-case ending is accepted, and pictures and videos count towards the same limit
        // of four.
        QCOMPARE(texts(s, "pickedCount"), QStringList{"2/4"});
        QVERIFY(f.tap(QStringLiteral("Add Comments")));
        QVERIFY(f.type(QStringLiteral("commentField"), QStringLiteral("Level ok")));
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Are you sure you want to submit this report?"));
        QVERIFY(f.pressAlertButton(QStringLiteral("Yes")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("You have successfully submitted slab report."));
        QCOMPARE(f.loadingDialogs(), 0);
        const TestService::Request sent = f.service.lastRequest(QStringLiteral("set-slab-report-ok"));
        // With a typed comment chosen, the text goes out twice, as message and as reason. A fixed
        // verdict would put its own wording in message. The lists are compared in order, so moving
        // a field fails this too.
        QCOMPARE(sent.fields, (FieldList{{"user_id", "9876543210"},
                                         {"slab_id", "1001"},
                                         {"slab_check_id", "2000"},
                                         {"message", "Level ok"},
                                         {"reason", "Level ok"}}));
        // The picture and the video travel under different field names, and the file name keeps
        // its capitals.
        QCOMPARE(partsOf(sent), (QStringList{"slabimage[] application/octet-stream crack.jpg",
                                             "slab_vedio[] application/octet-stream walk.MP4"}));
        QVERIFY(sent.header("content-type").startsWith("multipart/form-data; boundary="));
        // The screen is in view mode under the message, with the report asked for again.
        QTRY_COMPARE(texts(s, "completionDate"), QStringList{"2024-01-20"});
        QCOMPARE(visibleCount(s, "submitButton"), 0);
        QCOMPARE(visibleCount(s, "noImage"), 1);
        // The report screen is still on the stack beneath the message. It leaves only after Okay,
        // so the user returns to the page before it.
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QTRY_VERIFY(!f.navigator->routes().contains(s));
    }

    void statusEntryLimitsAndChecks() {
        Fixture f;
        auto* s = openSlabEntry(f);
        // The check runs before the question "Are you sure", so an incomplete report goes straight
        // to this message.
        QVERIFY(f.tap(QStringLiteral("submitButton"))); // nothing picked, nothing chosen
        QCOMPARE(dialogTitle(f), QStringLiteral("Please choose or add comments on slab."));
        QVERIFY(f.tap(QStringLiteral("Okay")));
        for (int i = 0; i < 4; ++i)
            QVERIFY(pick(f, QStringLiteral("p%1.jpg").arg(i)));
        // The tile can still be tapped at the limit, so pick() succeeds. The screen stops before
        // it opens the picker, which is why the calls stay at 4 and the file prepared here is not
        // used.
        QVERIFY(pick(f, QStringLiteral("fifth.jpg")));
        QCOMPARE(f.picker.calls, 4); // a fifth pick is refused
        QCOMPARE(texts(s, "pickedCount"), QStringList{"4/4"});
        // A comment chosen but left empty fails; the comment kept under another choice is still sent as reason.
        QVERIFY(f.tap(QStringLiteral("Add Comments")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Please choose or add comments on slab."));
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QVERIFY(f.type(QStringLiteral("commentField"), QStringLiteral("kept")));
        // Choosing a verdict hides the comment field without clearing it. Coming back to "Add
        // Comments" has to show the same text again.
        QVERIFY(f.tap(QStringLiteral("Ok Work")));
        QCOMPARE(visibleCount(s, "commentField"), 0);
        QVERIFY(f.tap(QStringLiteral("Add Comments")));
        QCOMPARE(fieldText(f, QStringLiteral("commentField")), QStringLiteral("kept"));
    }

    // Choosing by keyboard keeps the focus on the chip chosen, so the next Space does not submit the report.
    void verdictChipKeepsTheFocus() {
        Fixture f;
        auto* s = openSlabEntry(f);
        // The two chips differ in effect: the second one also brings up the comment field, a new
        // place the focus could slip to.
        for (const QString& chip : {QStringLiteral("Ok Work"), QStringLiteral("Add Comments")}) {
            QVERIFY(f.tabTo(chip));
            f.press(Qt::Key_Space);
            // Waited for, because the focus may be put back only after the chips have been drawn
            // again.
            QTRY_COMPARE(f.focused() ? f.focused()->accessibleName() : QString(), chip);
            QVERIFY(qobject_cast<QPushButton*>(f.focused())->isChecked());
            f.press(Qt::Key_Space);
            QCOMPARE(f.alertText(), QString());
            // No file is picked in this test, so a stray submit would end in the "Please choose"
            // dialog and not in the question. Both therefore have to be absent.
            QCOMPARE(dialogTitle(f), QString());
            QVERIFY_ACCESSIBLE(s);
            QVERIFY_RENDERED(s);
        }
    }

    void failedUploadKeepsEverything_data() {
        // An empty message means that the wording is left open and some alert is enough. Where the
        // service gives a reason, its own text has to be shown.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("cutAt");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 200 << kRefused << -1 << "Reports for this check are closed.";
        QTest::newRow("status 500") << 500 << QByteArray("oops") << -1 << "";
        // The status and the body are those of a success, but the reply breaks off. The upload
        // must not be taken as done on the strength of the 200.
        QTest::newRow("broken connection") << 200 << kOk << 5 << "";
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << -1 << "";
    }
    void failedUploadKeepsEverything() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, cutAt);
        QFETCH(QString, message);
        Fixture f;
        f.service.setReply(QStringLiteral("set-slab-report-ok"), reply(status, body, cutAt));
        auto* s = openSlabEntry(f);
        QVERIFY(pick(f, QStringLiteral("crack.jpg")));
        QVERIFY(f.tap(QStringLiteral("Perfect Work")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("Yes")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.alertText(), message);
        QCOMPARE(f.loadingDialogs(), 0);
        // After a failure the form stays open with its file, so the user can send it again without
        // starting over. The submit button must also work again once the alert is closed.
        QVERIFY(f.navigator->routes().contains(s));
        QCOMPARE(texts(s, "pickedCount"), QStringList{"1/4"});
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_VERIFY(f.find(QStringLiteral("submitButton")) && f.find("submitButton")->isEnabled());
    }

    void replyBeforeTheDialogLeavesNoDialog() {
        Fixture f(false, 1.0); // the dialog waits its whole 100 ms
        f.service.setJson(QStringLiteral("set-slab-report-ok"), kRefused);
        openSlabEntry(f);
        QVERIFY(pick(f, QStringLiteral("crack.jpg")));
        QVERIFY(f.tap(QStringLiteral("Ok Work")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("Yes")));
        // The refusal arrives while the loading dialog is still waiting to appear.
        QTRY_COMPARE(f.alertText(), QStringLiteral("Reports for this check are closed."));
        // Waits for twice the dialog's 100 ms. Had its pending appearance not been called off, it
        // would be on the screen by now with nothing left to close it.
        QTest::qWait(200);
        QCOMPARE(f.loadingDialogs(), 0);
    }

    void masonryViewAndSubmitCloses() {
        Fixture f;
        tall(f);
        f.signIn();
        // The video is the number 7 instead of a name. It still has to be playable, and the
        // address opened below ends in "/7".
        f.service.setJson(QStringLiteral("get-masonry-report-ok"),
                          R"({"Response":{"error_code":"0","masonry_report":[{"submit_date":"2025-03-05",)"
                          R"("image":["block.jpg"],"report_vedio":[7]}]}})");
        // The last argument, true, opens the filed report for viewing: there is no submit button,
        // and the date comes from the service.
        auto* view = f.push(new MasonryStatusScreen(scope(), QStringLiteral("Ground Floor"), innerBlock(),
                                                    QStringLiteral("1"), QStringLiteral("7001"), true));
        QTRY_COMPARE(texts(view, "completionDate"), QStringList{"2025-03-05"});
        QCOMPARE(
            f.service.lastRequest(QStringLiteral("get-masonry-report-ok")).fields,
            (FieldList{{"user_id", "9876543210"}, {"head_id", "1"}, {"masonry_id", "7001"}, {"check_id", "6000"}}));
        QCOMPARE(visibleCount(view, "submitButton"), 0);
        QVERIFY(f.tap(QStringLiteral("Play video")));
        QCOMPARE(f.launcher.opened.last().path(), QStringLiteral("/kelmaren-new/media/backend/images/masonryreport/7"));
        QVERIFY(f.tap(QStringLiteral("block.jpg")));
        QTRY_VERIFY(f.top<ImagePreviewViewer>());
        // The first pop closes the picture and the one after the checks closes the report, so the
        // entry form below starts with neither in its way.
        f.navigator->pop();
        QVERIFY_ACCESSIBLE(view);
        QVERIFY_RENDERED(view);
        f.navigator->pop();

        // Entry mode: the filed report is asked for too; a submit closes the screen.
        f.service.setJson(QStringLiteral("get-masonry-report-ok"), R"({"Response":{"error_code":"0"}})");
        f.service.setJson(QStringLiteral("set-masonry-report-ok"), kOk);
        auto* entry = f.push(new MasonryStatusScreen(scope(), QStringLiteral("Ground Floor"), innerBlock(),
                                                     QStringLiteral("1"), QStringLiteral("7001"), false));
        // One request came from the view screen and one from this form. The slab form differs
        // here: in entry mode it asks for nothing.
        QTRY_COMPARE(f.service.count(QStringLiteral("get-masonry-report-ok")), 2);
        QVERIFY(pick(f, QStringLiteral("wall.png")));
        QVERIFY(f.tap(QStringLiteral("Ideal Work")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("Yes")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("You have successfully submitted slab report."));
        // The form is already gone while the message is still up. The slab screen, by contrast,
        // stays beneath its message until Okay.
        QVERIFY(!f.navigator->routes().contains(entry));
        // A fixed verdict fills message with its own wording. No comment was typed, so reason is
        // sent empty but not left out.
        QCOMPARE(f.service.lastRequest(QStringLiteral("set-masonry-report-ok")).fields,
                 (FieldList{{"user_id", "9876543210"},
                            {"masonry_id", "7001"},
                            {"check_id", "6000"},
                            {"head_id", "1"},
                            {"message", "Ideal Work"},
                            {"reason", ""}}));
        QCOMPARE(f.loadingDialogs(), 0);
    }

    // ---- issues

    void issueListFieldsByOpener_data() {
        QTest::addColumn<bool>("wholeSlab");
        QTest::addColumn<FieldList>("fields");
        // For the slab header the slab's id is sent as the check id too, and type "1" tells the
        // two cases apart. A drawing sends its own id 3000 next to the slab's 1001.
        QTest::newRow("slab header") << true
                                     << FieldList{{"user_id", "9876543210"},
                                                  {"slab_check_id", "1001"},
                                                  {"slab_check_type", "1"},
                                                  {"slab_id", "1001"}};
        QTest::newRow("drawing") << false
                                 << FieldList{{"user_id", "9876543210"},
                                              {"slab_check_id", "3000"},
                                              {"slab_check_type", "0"},
                                              {"slab_id", "1001"}};
    }
    void issueListFieldsByOpener() {
        QFETCH(bool, wholeSlab);
        // The alias is needed here: QFETCH is a macro, and the comma inside QPair<QString,
        // QString> would split its arguments.
        QFETCH(FieldList, fields);
        Fixture f;
        auto* s = openIssues(f, wholeSlab);
        // Asked on opening and again once the people have come.
        QTRY_COMPARE(f.service.count(QStringLiteral("get-slab-issue-report")), 2);
        // The fields are read after the second request, so this also shows that the later one
        // carries the same ids as the opener gave.
        QCOMPARE(f.service.lastRequest(QStringLiteral("get-slab-issue-report")).fields, fields);
        QCOMPARE(f.service.lastRequest(QStringLiteral("get-issue-in-type")).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}}));
        QTRY_COMPARE(visibleCount(s, "issueRow"), 2);
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
    }

    void issueLabelsStandInOneColumn() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(QStringLiteral("get-issue-in-type"), kPeople);
        // A row with a picture, one with neither picture nor video, resolved: their media columns differ.
        f.service.setJson(
            QStringLiteral("get-slab-issue-report"),
            R"({"Response":{"error_code":"0","msg":"","slab_issue_report":[)"
            R"({"mst_slab_issuer_report_id":"71","report_by":"Asha","issue_resolve":"0","image":["crack.jpg"],"image_path":"/p"},)"
            R"({"mst_slab_issuer_report_id":"72","report_by":"Asha","issue_resolve":"1","image":[],"slab_vedio":[],"image_path":"/p"}]}})");
        auto* s = f.push(new IssueRccReport(scope(), "1001", "1", "1001", "Footing", "plist..drawings[]"));
        QTRY_VERIFY(f.find(QStringLiteral("reportedToField")) && f.find("reportedToField")->isVisible());
        QTRY_COMPARE(visibleCount(s, "issueRow"), 2);
        QVERIFY_RENDERED(s);
        // Collects the left edge of each visible label, mapped into the screen's coordinates.
        // Positions inside different parents could not be compared otherwise. The blanks at the
        // end of a label are part of the text matched.
        QStringList lefts;
        for (AppText* t : s->findChildren<AppText*>())
            if (t->isVisible() && (t->fullText() == u"Reported By : " || t->fullText() == u"Issue In :"))
                lefts << QString::number(t->mapTo(s, QPoint()).x());
        // The number is checked before the positions. Otherwise a label that went missing would go
        // unnoticed, and first() may not be called on an empty list.
        QCOMPARE(lefts.size(), 3);
        QCOMPARE(lefts.count(lefts.first()), 3);
        // The entry's labels stand one under another at the left of its form, at the first size too.
        s->window()->resize(kRenderSizes.first());
        // The labels are looked up again at each attempt, since the new layout settles some time
        // after the resize. The size test comes first in the result and keeps first() from being
        // called on an empty list.
        QTRY_VERIFY([s] {
            QList<int> entry;
            for (AppText* t : s->findChildren<AppText*>())
                if (t->isVisible() && (t->fullText() == u"Issue In :" || t->fullText() == u"Reported To : " ||
                                       t->fullText() == u"Remarks : "))
                    entry << t->mapTo(s, QPoint()).x();
            return entry.size() >= 3 && entry.count(entry.first()) == entry.size();
        }());
    }

    void issueSubmitSendsRowsAndFiles() {
        Fixture f;
        f.service.setJson(QStringLiteral("set-slab-issue-report"), kOk);
        auto* s = openIssues(f);
        // The form starts with one entry, so two more make three.
        QVERIFY(f.tap(QStringLiteral("ADD ISSUE")));
        QVERIFY(f.tap(QStringLiteral("ADD ISSUE")));
        QTRY_COMPARE(visibleCount(s, "issueEntry"), 3);
        // Files go to entries 0 and 2 and none to the middle one. The numbers in the field names
        // must then be 0 and 2, which a simple count of files would not give.
        QVERIFY(pick(f, QStringLiteral("crack.jpg"), QStringLiteral("issueFileTile"), 0));
        QVERIFY(pick(f, QStringLiteral("walk.mp4"), QStringLiteral("attachPhotoButton"), 2));
        // This form asks for "mp4" and "MP4" separately, unlike the status form, which lists the
        // lower-case ending alone.
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "mp4", "MP4"}));
        QVERIFY(chooseReportTo(f, 0, {0, 1}));
        // The ticks are the screen's: the second row's dialog opens with both ticked.
        QVERIFY(f.tap(QStringLiteral("reportedToField"), 1));
        // CLOSE takes the ticks over just as SUBMIT does: the second row then shows both names
        // although nothing was tapped in its dialog.
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QCOMPARE(fieldText(f, QStringLiteral("reportedToField"), 1), QStringLiteral("Rahul, Meera"));
        // Typed into the first remarks field found, so the other two rows are sent with empty
        // remarks.
        QVERIFY(f.type(QStringLiteral("remarksField"), QStringLiteral("first")));

        // Row three names nobody yet.
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Please select Reported to field."));
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QCOMPARE(f.service.count(QStringLiteral("set-slab-issue-report")), 0);

        // Both ticks are still set from before. Flipping person 0 leaves Meera alone, so this row
        // goes out as "12" while the earlier rows keep "3,12".
        QVERIFY(chooseReportTo(f, 2, {0})); // unticks Rahul
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(f.alertText(), QStringLiteral("Are you sure you want to submit this issue?"));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("You have successfully submitted slab issue report."));
        const TestService::Request sent = f.service.lastRequest(QStringLiteral("set-slab-issue-report"));
        // The names are checked on their own first; the JSON of the rows is compared in full
        // below.
        QCOMPARE(sent.fieldNames(), (QStringList{"user_id", "slab_id", "slab_check_id", "extra_comment",
                                                 "slab_check_type", "report_issue"}));
        QCOMPARE(sent.field("report_issue"),
                 QStringLiteral(R"([{"issue_in":"plist..drawings[]","report_to":"3,12","remarks":"first"},)"
                                R"({"issue_in":"plist..drawings[]","report_to":"3,12","remarks":""},)"
                                R"({"issue_in":"plist..drawings[]","report_to":"12","remarks":""}])"));
        // The type sent here is "application/pdf/" followed by the file's ending, for a picture
        // and a video alike. The status form sends application/octet-stream instead.
        QCOMPARE(partsOf(sent), (QStringList{"issue_image0[] application/pdf/jpg crack.jpg",
                                             "issue_vedio2[] application/pdf/mp4 walk.mp4"}));
        QVERIFY(sent.header("content-type").startsWith("multipart/form-data; boundary="));
        QCOMPARE(f.loadingDialogs(), 0);
        // The form goes back to a single entry beneath the message, before Okay is pressed.
        QTRY_COMPARE(visibleCount(s, "issueEntry"), 1);
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QTRY_VERIFY(!f.navigator->routes().contains(s));
    }

    void issueUploadFailureKeepsRows() {
        Fixture f;
        f.service.setReply(QStringLiteral("set-slab-issue-report"), reply(500, "down"));
        auto* s = openIssues(f);
        QVERIFY(pick(f, QStringLiteral("crack.jpg"), QStringLiteral("issueFileTile")));
        QVERIFY(chooseReportTo(f, 0, {1}));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        // The question itself is an alert with text, so waiting for any text would succeed at
        // once. Leaving out its wording makes the test wait for the failure.
        QTRY_VERIFY(!f.alertText().isEmpty() && f.alertText() != "Are you sure you want to submit this issue?");
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        QTRY_COMPARE(f.navigator->top(), s);
        // The person chosen and the file attached both survive the failure. The tile shows the
        // file through its accessible name.
        QCOMPARE(fieldText(f, QStringLiteral("reportedToField")), QStringLiteral("Meera"));
        QCOMPARE(f.find(QStringLiteral("issueFileTile"))->accessibleName(), QStringLiteral("crack.jpg"));
        QVERIFY(f.navigator->routes().contains(s));
    }

    void onlyTheNewestListCounts() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(QStringLiteral("get-issue-in-type"), kPeople);
        // The first answer comes last and is dropped.
        int asked = 0;
        // The number of rows tells the answers apart: the first request gets three old rows after
        // 400 ms, the second gets one new row without delay. If the late answer were used, three
        // rows would replace the one.
        f.service.setHandler(QStringLiteral("get-slab-issue-report"), [&asked](const TestService::Request&) {
            ++asked;
            return asked == 1 ? reply(200, slabIssues({"old1", "old2", "old3"}), -1, 400)
                              : reply(200, slabIssues({"new"}));
        });
        auto* s = f.push(new IssueRccReport(scope(), "1001", "1", "1001", "Footing", "plist..drawings[]"));
        QTRY_COMPARE(visibleCount(s, "issueRow"), 1);
        // This counts answers given, not requests made. The check that follows would prove nothing
        // while the slow answer was still on its way.
        QTRY_COMPARE(f.answered(QStringLiteral("get-slab-issue-report")), 2); // the late reply has come and gone
        QCOMPARE(visibleCount(s, "issueRow"), 1);

        // A later failure never blanks the rows shown.
        f.service.setReply(QStringLiteral("get-slab-issue-report"), reply(500, "down"));
        // Adding an issue also asks for the list again, which makes this the third request. It now
        // fails, and the row already shown has to stay.
        QVERIFY(f.tap(QStringLiteral("ADD ISSUE")));
        QTRY_COMPARE(f.answered(QStringLiteral("get-slab-issue-report")), 3);
        QCOMPARE(visibleCount(s, "issueRow"), 1);
    }

    void firstListFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("showsList");
        QTest::addColumn<int>("peopleDelayMs");
        const QByteArray refused(R"({"Response":{"error_code":"1","msg":"x"}})");
        // A refusal is shown as an empty list, so the page counts as loaded. The two rows at the
        // end of the table, a bad status and an unreadable body, fail it.
        QTest::newRow("refused") << 200 << refused << true << 0;
        // The list's first answer comes before the choices of whom to report to; its second is refused again.
        QTest::newRow("refused before the choices") << 200 << refused << true << 300;
        QTest::newRow("status") << 500 << QByteArray("down") << false << 0;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << false << 0;
    }
    void firstListFailure() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, showsList);
        QFETCH(int, peopleDelayMs);
        Fixture f;
        f.signIn();
        f.service.setReply(QStringLiteral("get-issue-in-type"), reply(200, kPeople, -1, peopleDelayMs));
        f.service.setReply(QStringLiteral("get-slab-issue-report"), reply(status, body));
        auto* s = f.push(new IssueRccReport(scope(), "1001", "1", "1001", "Footing", "plist..drawings[]"));
        // Two answers are expected even when the first one fails, because the list is asked for on
        // opening and again after the people. The state is looked at only after both.
        QTRY_COMPARE(f.answered(QStringLiteral("get-slab-issue-report")), 2);
        auto* stack = s->findChild<StateStack*>();
        // A refusal is the service's empty list; anything else fails the page until "Try again".
        QTRY_COMPARE(stack->state(), showsList ? StateStack::State::Content : StateStack::State::Failed);
    }

    void resolveOnlyWhilePending() {
        Fixture f;
        f.service.setJson(QStringLiteral("slab-issue-slove"), kOk);
        auto* s = openIssues(f);
        QTRY_COMPARE(visibleCount(s, "issueRow"), 2);
        // Kept so that the later wait can tell a new request from those made on opening.
        const int peopleAsked = f.service.count(QStringLiteral("get-issue-in-type"));
        // Position 1 is the issue with id 72, the id expected in the request below.
        QVERIFY(f.tap(QStringLiteral("issueResolved"), 1));
        QCOMPARE(dialogTitle(f), QStringLiteral("Are you sure you want to update issue status as Resolved?"));
        // Changed before Yes is pressed: the screen asks for the list again after resolving, and
        // that answer must already show the issues as resolved.
        f.service.setJson(QStringLiteral("get-slab-issue-report"), slabIssues({"71", "72"}, "1"));
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_VERIFY(!f.top<PlainDialog>());
        QTRY_COMPARE(f.service.count(QStringLiteral("slab-issue-slove")), 1);
        QCOMPARE(f.service.lastRequest(QStringLiteral("slab-issue-slove")).fields,
                 (FieldList{{"user_id", "9876543210"}, {"slab_issue_id", "72"}, {"change_type", "0"}}));
        QTRY_VERIFY(f.service.count(QStringLiteral("get-issue-in-type")) > peopleAsked);
        // The new list has both issues resolved, so no pending mark may remain.
        QTRY_COMPARE(visibleCount(s, "issuePending"), 0);
        // The list drawn anew keeps the focus on the row resolved, never on the page.
        QTRY_COMPARE(f.focused(), f.find(QStringLiteral("issueResolved"), 1));
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        // A resolved issue is not resolved again.
        QVERIFY(f.tap(QStringLiteral("issueResolved"), 0));
        QVERIFY(!f.top<PlainDialog>());
    }

    void resolveFailure_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("cutAt");
        // A refusal, a bad status, a reply broken off and an unreadable one must all end the same
        // way: an alert, and the issue still in the list.
        QTest::newRow("refused") << 200 << QByteArray(R"({"Response":{"error_code":"1","msg":"Issue not found"}})")
                                 << -1;
        QTest::newRow("status 500") << 500 << QByteArray("down") << -1;
        QTest::newRow("broken connection") << 200 << kOk << 5;
        QTest::newRow("unreadable") << 200 << QByteArray("<html>") << -1;
    }
    void resolveFailure() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, cutAt);
        Fixture f;
        f.service.setReply(QStringLiteral("slab-issue-slove"), reply(status, body, cutAt));
        // The records are made by the same reader that the service's replies go through. The list
        // is held by a shared pointer, so the test sees what the screen does to it.
        auto issues = std::make_shared<QList<SlabIssueReport>>(
            rccIssueReportsDataFromJson(slabIssues({"81", "82"})).Response.slab_issue_report);
        tall(f);
        f.signIn();
        auto* s = f.push(new IssueReportedWorkProgress(QStringLiteral("Sahyadri Heights"), QString(), issues));
        QTRY_COMPARE(visibleCount(s, "issueRow"), 2);
        QVERIFY(f.tap(QStringLiteral("issueResolved"), 0));
        QVERIFY(f.tap(QStringLiteral("Yes")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        QCOMPARE(f.loadingDialogs(), 0);
        // The issue may leave the shared list only once the service has accepted. After a failure
        // both are still there.
        QCOMPARE(issues->size(), 2);
        QVERIFY(f.top<MessageAlert>());
        QVERIFY(f.navigator->routes().size() >= 2);
    }

    void reportedListResolveShortensTheHomesList() {
        Fixture f;
        f.service.setJson(QStringLiteral("slab-issue-slove"), kOk);
        // The raw strings need the delimiter x because the text itself holds a bracket followed by
        // a quote, in "alert(1)", which would end a plain raw string early.
        auto issues = std::make_shared<QList<SlabIssueReport>>(
            rccIssueReportsDataFromJson(
                R"x({"Response":{"error_code":"0","msg":"","slab_issue_report":[)x"
                R"x({"mst_slab_issuer_report_id":"91","reported_by":"Asha","issue_resolve":"0","image":["walk.MP4.jpg"],"image_path":"/media"},)x"
                R"x({"mst_slab_issuer_report_id":"92","issue_resolve":"0","image":["crack.jpg"],"image_path":"javascript:alert(1)"}]}})x")
                .Response.slab_issue_report);
        tall(f);
        f.signIn();
        auto* s = f.push(new IssueReportedWorkProgress(QStringLiteral("Sahyadri Heights"), QString(), issues));
        QTRY_COMPARE(visibleCount(s, "issueRow"), 2);
        // ".mp4" anywhere in the first picture name: a video, opened on the service host.
        QVERIFY(f.tap(QStringLiteral("Play video")));
        // The address is put together from the service's base, the row's image_path and the file
        // name.
        QCOMPARE(f.launcher.opened.last().toString(), f.service.baseUrl() + QStringLiteral("/media/walk.MP4.jpg"));
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        QVERIFY(f.tap(QStringLiteral("issueResolved"), 0));
        QVERIFY(f.tap(QStringLiteral("Yes")));
        // This screen does not ask for a new list as the issue form does. It takes the resolved
        // row out of the list it shares with its opener, which therefore sees one issue fewer.
        QTRY_COMPARE(issues->size(), 1);
        QCOMPARE(issues->first().mst_slab_issuer_report_id, QStringLiteral("92"));
        QTRY_COMPARE(visibleCount(s, "issueRow"), 1);
        QVERIFY(f.navigator->routes().contains(s));
        // The row resolved has gone: the focus is on the one that took its place.
        QTRY_COMPARE(f.focused(), f.find(QStringLiteral("issueResolved"), 0));
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
    }

    // ---- checklists

    void checklistCardsAndTheirWays() {
        Fixture f;
        tall(f);
        f.signIn();
        // The cards differ on purpose: the first has a document, a remark and an empty web
        // address, the second a pdf and no address, the third neither. The reply also has an
        // address of its own, outside the cards.
        f.service.setJson(
            QStringLiteral("project-get-slab-check-list"),
            R"({"Response":{"error_code":"0","web_check_list_url":"https://example.com/slab","check_list":[)"
            R"({"project_slab_check_id":"5001","project_slab_save_status":"0","web_check_list_url":"","slab_check_document":[{"document_id":"61","document_name":"a.PDF"}],)"
            R"("project_slab_remark":"Shuttering checked, cover blocks fixed at 25 mm"},)"
            R"({"project_slab_check_id":"5002","project_slab_save_status":"1","salb_check_pdf":"c.pdf"},)"
            R"({"project_slab_check_id":"5003","project_slab_save_status":"0"}]}})");
        f.service.setJson(QStringLiteral("project-slab-check-list"),
                          R"({"Response":{"error_code":"0","remark":"note","slab_check_list":[]}})");
        auto* s = f.push(new CheckListScreen(scope(), QStringLiteral("Footing"), QStringLiteral("1001")));
        QTRY_COMPARE(visibleCount(s, "checklistCard"), 3);
        QCOMPARE(
            f.service.lastRequest(QStringLiteral("project-get-slab-check-list")).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"slab_id", "1001"}}));
        // One button of each kind: the documents belong to the first card and the pdf to the
        // second.
        QCOMPARE(visibleCount(s, "viewDocsButton"), 1);
        QCOMPARE(visibleCount(s, "viewPdfButton"), 1);
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        {
            // The Notes row stands in the columns of the rows above it: labels under labels, values under values.
            QWidget* card = s->findChild<QWidget*>(QStringLiteral("checklistCard"));
            // Finds the left edge of the first label that fits; an empty name or text puts no
            // condition on it, and -1 means none was found. It measures from contentsRect, so
            // labels with different inner margins are compared by where their content starts.
            const auto left = [card](const QString& name, const QString& text = {}) {
                for (AppText* t : card->findChildren<AppText*>())
                    if ((text.isEmpty() || t->fullText() == text) && (name.isEmpty() || t->objectName() == name))
                        return t->mapTo(card, t->contentsRect().topLeft()).x();
                return -1;
            };
            QCOMPARE(left({}, QStringLiteral("Notes")), left({}, QStringLiteral("Company")));
            QCOMPARE(left(QStringLiteral("rowValue")), left(QStringLiteral("cardValue")));
            // The remark takes the row's width: one line where the row has room for it.
            auto* notes = card->findChild<AppText*>(QStringLiteral("rowValue"));
            // The height at the label's own width is compared with that at a width far beyond any
            // window. They are equal only if the remark does not wrap.
            QVERIFY2(notes->heightForWidth(notes->width()) == notes->heightForWidth(QWIDGETSIZE_MAX / 2),
                     qPrintable(u"wraps at " + QString::number(notes->width())));
        }
        // An absent web address never opens the editor, and nothing opens.
        QVERIFY(f.tap(QStringLiteral("editButton"), 1));
        QCOMPARE(f.navigator->topPage(), s);
        QVERIFY(f.launcher.opened.isEmpty());
        QVERIFY(f.tap(QStringLiteral("View Docs")));
        QCOMPARE(dialogTitle(f), QStringLiteral("View Documents"));
        QVERIFY(f.tap(QStringLiteral("OKAY")));
        // The first card's address is an empty text but present, and that opens the editor. The
        // card tapped before has no such key at all.
        QVERIFY(f.tap(QStringLiteral("editButton"), 0));
        QTRY_VERIFY(f.top<CreateCheckList>());
        f.navigator->pop();
        // Coming back from the editor asks for the cards again, since they may have changed there.
        QTRY_COMPARE(f.service.count(QStringLiteral("project-get-slab-check-list")), 2);
        // "Detailed Checklist" closes the screen once the browser has the address.
        f.launcher.result = false;
        QVERIFY(f.tap(QStringLiteral("detailedChecklistButton")));
        QVERIFY(f.navigator->routes().contains(s));
        f.launcher.result = true;
        QVERIFY(f.tap(QStringLiteral("detailedChecklistButton")));
        QTRY_VERIFY(!f.navigator->routes().contains(s));
        // The address opened is the one given for the whole reply, not that of a card.
        QCOMPARE(f.launcher.opened.last(), QUrl(QStringLiteral("https://example.com/slab")));
    }

    void checklistSaveThenSubmit() {
        Fixture f;
        tall(f);
        f.signIn();
        // The items are held back for 300 ms so that the form can be seen without them, with its
        // save button still disabled.
        f.service.setReply(QStringLiteral("project-slab-check-list"),
                           reply(200,
                                 R"({"Response":{"error_code":"0","remark":"old","project_slab_check_id":"5001",)"
                                 R"("slab_check_list":[{"id":"1","name":"Level","check_flag":"0","check_remark":""},)"
                                 R"({"id":"2","name":"Cover","check_flag":"7"}]}})",
                                 -1, 300));
        f.service.setJson(QStringLiteral("project-slab-check"), kOk);
        auto docs = std::make_shared<QList<SlabCheckDocument>>();
        auto* s = f.push(new CreateCheckList(scope(), QStringLiteral("Footing"), QStringLiteral("1001"),
                                             QStringLiteral("5001"), docs));
        QTRY_VERIFY(f.find(QStringLiteral("saveButton")));
        QVERIFY(!f.find(QStringLiteral("saveButton"))->isEnabled()); // nothing goes before the items
        QTRY_COMPARE(visibleCount(s, "checklistItem"), 2);
        QCOMPARE(f.service.lastRequest(QStringLiteral("project-slab-check-list")).fields,
                 (FieldList{{"user_id", "9876543210"},
                            {"project_id", "101"},
                            {"towar_id", "11"},
                            {"slab_id", "1001"},
                            {"project_slab_check_id", "5001"}}));
        // Level starts at "0": the first press makes it "1" and the second takes it back to "0".
        QVERIFY(f.tap(QStringLiteral("Level Yes")));
        QVERIFY(f.tap(QStringLiteral("Level Yes"))); // twice: unanswered
        // Cover starts at the unfamiliar "7". Yes makes it "1" and No then replaces that with "2",
        // with no need to clear it in between.
        QVERIFY(f.tap(QStringLiteral("Cover Yes")));
        QVERIFY(f.tap(QStringLiteral("Cover No")));
        QVERIFY(f.type(QStringLiteral("Level Remarks"), QStringLiteral("ok")));
        QVERIFY(pick(f, QStringLiteral("one.jpg")));
        QVERIFY(pick(f, QStringLiteral("two.PDF")));
        QVERIFY(pick(f, QStringLiteral("three.png")));
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "pdf"}));
        // Takes out the middle file, two.PDF. The parts sent must be the first and the third, in
        // that order.
        QVERIFY(f.tap(QStringLiteral("removeFileButton"), 1));
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        QVERIFY(f.tap(QStringLiteral("saveButton")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Checklist Saved Successfully."));
        const TestService::Request sent = f.service.lastRequest(QStringLiteral("project-slab-check"));
        // save_status "0" marks a save. The remark "old" goes back as it came, and Cover, which
        // had no remark in the reply, is written with null, not with an empty text.
        QCOMPARE(sent.fields,
                 (FieldList{{"save_status", "0"},
                            {"remark", "old"},
                            {"slab_id", "1001"},
                            {"towar_id", "11"},
                            {"user_id", "9876543210"},
                            {"slab_check_list", R"([{"id":"1","name":"Level","check_flag":"0","check_remark":"ok"},)"
                                                R"({"id":"2","name":"Cover","check_flag":"2","check_remark":null}])"},
                            {"project_id", "101"},
                            {"project_slab_check_id", "5001"}}));
        QCOMPARE(partsOf(sent), (QStringList{"slab_check_document[] application/pdf/jpg one.jpg",
                                             "slab_check_document[] application/pdf/png three.png"}));
        QVERIFY(sent.header("authorization").startsWith("Bearer "));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QTRY_VERIFY(!f.navigator->routes().contains(s));
    }

    // A chip chosen from the keyboard keeps the focus, drawn anew, and Tab goes on from it.
    void checklistChipKeepsTheFocus_data() {
        // The last column is the next stop in the tab order. For the first row that is the other
        // chip of the same item, for the second the item's remarks field.
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("after");
        QTest::addRow("space on yes") << Qt::Key_Space << QStringLiteral("Level Yes") << QStringLiteral("Level No");
        QTest::addRow("return on no") << Qt::Key_Return << QStringLiteral("Cover No")
                                      << QStringLiteral("Cover Remarks");
    }
    void checklistChipKeepsTheFocus() {
        QFETCH(Qt::Key, key);
        QFETCH(QString, chip);
        QFETCH(QString, after);
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(
            QStringLiteral("project-slab-check-list"),
            R"({"Response":{"error_code":"0","project_slab_check_id":"5001","slab_check_list":[)"
            R"({"id":"1","name":"Level","check_flag":"0"},{"id":"2","name":"Cover","check_flag":"0"}]}})");
        // No document list is given here, and the form has to open without one.
        auto* s = f.push(new CreateCheckList(scope(), QStringLiteral("Footing"), QStringLiteral("1001"),
                                             QStringLiteral("5001"), nullptr));
        QTRY_COMPARE(visibleCount(s, "checklistItem"), 2);
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        // Gives an empty text when nothing has the focus, so that it can be polled while the chips
        // are being replaced.
        auto focusedName = [&f] { return f.focused() ? f.focused()->accessibleName() : QString(); };
        QVERIFY(f.tabTo(chip));
        f.press(key);
        // The chip is looked up at each attempt instead of being kept, because the press draws a
        // new one and an old pointer may no longer be valid.
        QTRY_VERIFY(f.find(chip) && qobject_cast<QPushButton*>(f.find(chip))->isChecked());
        QTRY_COMPARE(focusedName(), chip);
        QVERIFY(f.focused()->isVisible());
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        // Tab is pressed from the newly drawn chip. Landing on the next control shows that the tab
        // order was restored along with the focus.
        f.press(Qt::Key_Tab);
        QCOMPARE(focusedName(), after);
        QVERIFY(qobject_cast<QPushButton*>(f.find(chip))->isChecked());
    }

    void newChecklistSubmits() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(QStringLiteral("project-slab-check-list"),
                          R"({"Response":{"error_code":"0","slab_check_list":[]}})");
        f.service.setJson(QStringLiteral("project-slab-check"), kOk);
        auto* s = f.push(new CreateNewCheckList(scope(), QStringLiteral("Footing"), QStringLiteral("1001")));
        QTRY_VERIFY(f.find(QStringLiteral("submitButton")) && f.find("submitButton")->isEnabled());
        QVERIFY_RENDERED(s);
        // The bar holds its own room: the scrolling part ends where it starts.
        f.navigator->resize(1100, 650);
        QVERIFY(f.tap(QStringLiteral("addFileTile")));
        QCOMPARE(f.picker.calls, 1);
        const QWidget* scroll = f.find(QStringLiteral("formScroll"));
        // Both edges are mapped into the screen's coordinates: the bottom of the scrolling part
        // may touch the top of the button but not pass it.
        QVERIFY(scroll->mapTo(s, QPoint(0, scroll->height())).y() <= f.find("saveButton")->mapTo(s, QPoint()).y());
        QCOMPARE(f.service.count(QStringLiteral("project-slab-check")), 0);
        // For a new checklist the first field is "0", where the request for an existing one starts
        // with the user's id. field() gives an empty text for the checklist id, as there is none
        // yet.
        QCOMPARE(f.service.lastRequest(QStringLiteral("project-slab-check-list")).fields.first().second,
                 QStringLiteral("0"));
        QCOMPARE(f.service.lastRequest(QStringLiteral("project-slab-check-list")).field("project_slab_check_id"),
                 QString());
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        // Saying No must send nothing, and the form stays ready for the second attempt.
        QVERIFY(f.pressAlertButton(QStringLiteral("No")));
        QCOMPARE(f.service.count(QStringLiteral("project-slab-check")), 0);
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QVERIFY(f.pressAlertButton(QStringLiteral("Yes")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Checklist Submitted Successfully."));
        // A checklist without items can be submitted; it goes out as an empty JSON list, with
        // save_status "1" for a submit.
        QCOMPARE(f.service.lastRequest(QStringLiteral("project-slab-check")).field("slab_check_list"),
                 QStringLiteral("[]"));
        QCOMPARE(f.service.lastRequest(QStringLiteral("project-slab-check")).field("save_status"), QStringLiteral("1"));
        QVERIFY(f.navigator->routes().contains(s));
    }

    void deletingADocumentAsksFirst() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(QStringLiteral("project-slab-check-list"),
                          R"({"Response":{"error_code":"0","slab_check_list":[]}})");
        // The answer depends on the document: 62 is refused with a message, others are accepted.
        // One test thus covers both outcomes.
        f.service.setHandler(QStringLiteral("slab-check-document-delect"), [](const TestService::Request& r) {
            return r.field("document_id") == u"62" ? reply(200, R"({"Response":{"error_code":"1","msg":"Kept."}})")
                                                   : reply(200, kOk);
        });
        auto docs = std::make_shared<QList<SlabCheckDocument>>(QList<SlabCheckDocument>{
            {QStringLiteral("61"), QStringLiteral("a.jpg")}, {QStringLiteral("62"), QStringLiteral("b.pdf")}});
        auto* s = f.push(new CreateCheckList(scope(), QStringLiteral("Footing"), QStringLiteral("1001"),
                                             QStringLiteral("5001"), docs));
        QTRY_COMPARE(visibleCount(s, "deleteDocumentButton"), 2);
        // Each mark says which document it deletes.
        QCOMPARE(ScreenReads::visibleNames(s, QStringLiteral("deleteDocumentButton")),
                 (QStringList{"Delete document, a.jpg", "Delete document, b.pdf"}));
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        // Tapped by its accessible name, which shows that the name leads to the right mark and not
        // merely to the first one.
        QVERIFY(f.tap(QStringLiteral("Delete document, a.jpg")));
        QVERIFY(f.pressAlertButton(QStringLiteral("NO")));
        QCOMPARE(f.service.count(QStringLiteral("slab-check-document-delect")), 0);
        QVERIFY(f.tap(QStringLiteral("deleteDocumentButton"), 0));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        // The entry leaves the shared list after the service has accepted, so whoever opened the
        // form sees the change too.
        QTRY_COMPARE(docs->size(), 1);
        QCOMPARE(f.service.lastRequest(QStringLiteral("slab-check-document-delect")).fields,
                 (FieldList{{"user_id", "9876543210"}, {"document_id", "61"}}));
        QTRY_COMPARE(visibleCount(s, "deleteDocumentButton"), 1);
        // Position 0 is now b.pdf, because a.jpg has gone. The service refuses this one, so its
        // message appears and the document stays in the list.
        QVERIFY(f.tap(QStringLiteral("deleteDocumentButton"), 0));
        QVERIFY(f.pressAlertButton(QStringLiteral("YES")));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Kept."));
        QCOMPARE(docs->size(), 1);
    }

    // ---- monthly reports

    void monthlyReportUpload() {
        Fixture f;
        tall(f);
        f.signIn();
        f.service.setJson(
            QStringLiteral("project-monthly-repot-list"),
            R"({"Response":{"error_code":"0","monthly_report":[{"slab_mon_document":"feb.pdf","slab_mon_description":"Feb",)"
            R"("created_on":"01 Mar 2024","slab_monthly_created_at":"","image_path":"/kelmaren-new/media/backend/images/monthly-report"}]}})");
        f.service.setJson(QStringLiteral("project-monthly-set-report"), kOk);
        auto* s = f.push(new MprScreen(scope()));
        auto* list = s->findChild<CardListView*>();
        QTRY_COMPARE(list->count(), 1);
        QCOMPARE(f.service.lastRequest(QStringLiteral("project-monthly-repot-list")).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));

        // An empty review is told under its field, before anything else.
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QVERIFY(f.find(QStringLiteral("reviewRowError"))->isVisible());
        // The missing review is told in the row itself, not by a dialog, although the report is
        // missing as well. The file is asked for only once the review is filled in.
        QVERIFY(!f.top<PlainDialog>());
        // The row is drawn whole above the list, its message with it: nothing of it scrolls away.
        QVERIFY_RENDERED(s);
        for (const char* name : {"attachReportTile", "attachReportCaption", "reviewField", "reviewRowError"})
            QVERIFY2(wholeInSight(f.find(QString::fromLatin1(name))), name);
        auto* review = findNamed<QPlainTextEdit>(s, QStringLiteral("reviewField"));
        // The field must show at least four lines of text at its own font, whatever room the list
        // below takes.
        QVERIFY(review->viewport()->height() >= 4 * review->fontMetrics().lineSpacing());
        QVERIFY(f.type(QStringLiteral("reviewField"), QStringLiteral("March progress")));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QCOMPARE(dialogTitle(f), QStringLiteral("Please attach Report."));
        QVERIFY(f.tap(QStringLiteral("Okay")));

        QVERIFY(pick(f, QStringLiteral("march.PDF"), QStringLiteral("attachReportTile")));
        // The tap succeeds but the picker is not opened a second time, so other.pdf is not used
        // and march.PDF stays attached.
        QVERIFY(pick(f, QStringLiteral("other.pdf"), QStringLiteral("attachReportTile")));
        QCOMPARE(f.picker.calls, 1); // an attached file stays until uploaded
        QVERIFY_ACCESSIBLE(s);
        QVERIFY_RENDERED(s);
        for (const char* name : {"attachReportTile", "attachReportCaption", "reviewField"})
            QVERIFY2(wholeInSight(f.find(QString::fromLatin1(name))), name);
        // Only 200 uploads: a 201 fails and keeps the file and the review.
        f.service.setJson(QStringLiteral("project-monthly-set-report"), kOk, 201);
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // Found by the accessible name that the tile took from the file.
        QVERIFY(f.find(QStringLiteral("march.PDF")));
        f.service.setJson(QStringLiteral("project-monthly-set-report"), kOk);
        // Counted just before the upload, so that the list request that follows can be told from
        // the earlier ones.
        const int listed = f.service.count(QStringLiteral("project-monthly-repot-list"));
        QVERIFY(f.tap(QStringLiteral("submitButton")));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Monthly Progress Report Uploaded Successfully."));
        const TestService::Request sent = f.service.lastRequest(QStringLiteral("project-monthly-set-report"));
        QCOMPARE(sent.fields, (FieldList{{"towar_id", "11"},
                                         {"user_id", "9876543210"},
                                         {"project_id", "101"},
                                         {"monthly_description", "March progress"}}));
        // The ending is put in lower case for the type, while the file name is sent with its
        // capitals.
        QCOMPARE(partsOf(sent), QStringList{"slab_month_document application/pdf/pdf march.PDF"});
        QVERIFY(sent.header("authorization").startsWith("Bearer "));
        // Cleared and listed again at once, whatever becomes of the message.
        QTRY_VERIFY(f.service.count(QStringLiteral("project-monthly-repot-list")) > listed);
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QTRY_COMPARE(f.navigator->top(), s);
        // Both parts of the form are back at their start: the review is empty and the tile has its
        // first name again, so a new report can be attached.
        QCOMPARE(fieldText(f, QStringLiteral("reviewField")), QString());
        QCOMPARE(f.find(QStringLiteral("attachReportTile"))->accessibleName(), QStringLiteral("Attach Report"));
        QCOMPARE(f.loadingDialogs(), 0);
    }
};

QTEST_MAIN(TestReportScreens)
#include "tst_report_screens.moc"
