/*
 * Drives the daily progress report list, form and preview through a Fixture that pairs a navigator
 * with a scripted test service. A test queues replies under the operation names, pushes a screen
 * or taps its way to it, and then checks what is shown and which fields the service received.
 * Replies have to be queued before the action that asks for them, because a screen starts loading
 * as soon as it is pushed. Answers come asynchronously, so checks that depend on one wait with the
 * QTRY macros, while checks that nothing was sent first wait for an event that settles the matter.
 */
#include <QAccessible>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "accessibility_check.h"
#include "core/date_format.h"
#include "core/service_config.h"
#include "dpr_samples.h"
#include "fixture.h"
#include "modules/dailyreports/add_dpr_screen.h"
#include "modules/dailyreports/daily_progress_report.h"
#include "modules/dailyreports/preview_dpr_screen.h"
#include "screen_reads.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"

using namespace dpr;

namespace {
// These names are the keys under which replies are set and requests counted. They have to match
// what the screens ask for exactly, since a count under a misspelt key would say nothing about the
// screen.
const QString kList = QStringLiteral("get-project-dpr-list");
const QString kOfferOp = QStringLiteral("get-project-dpr-contractor");
const QString kDetails = QStringLiteral("project-dpr-details");
const QString kSave = QStringLiteral("set-project-dpr");
const QString kRemove = QStringLiteral("dpr-document-remove");
const QString kPreview = QStringLiteral("dpr-preview-html");
const QString kTemp = QStringLiteral("delet-temp-file");
// Has to equal the path that previewReply builds from its filePath and fileName, joined by a
// slash. If the two drift apart, the PDF reply set under this key is never the one asked for.
const QString kPdfPath = QStringLiteral("/kelmaren-new/media/backend/images/dpr-temp/p.pdf");

using ScreenReads::dialogTitle;
using ScreenReads::fieldText;
using ScreenReads::partNames;
using ScreenReads::texts;

// Visible buttons with this text on `root`.
int visibleButtons(QWidget* root, const QString& text) {
    int n = 0;
    // The search goes through all descendants, and isVisible is false for a widget with a hidden
    // ancestor, so buttons on a hidden page of a stack are not counted.
    for (QPushButton* b : root->findChildren<QPushButton*>())
        if (b->text() == text && b->isVisible())
            ++n;
    return n;
}

// Picks today plus `days` in the date picker that `field` opens.
[[nodiscard]] bool pickDate(Fixture& f, const QString& field, int days, int index = 0) {
    // The dialog check comes before any key press, so a field that opens something else ends the
    // helper here with false instead of sending keys to the wrong widget.
    if (!f.tap(f.find(field, index)) || !f.top<DatePickerDialog>())
        return false;
    // Each Right key moves the calendar one day on, so days = 3 presses it three times and days =
    // 0 accepts the date the dialog opened on. The result is counted from today only while the
    // dialog opens on today, which holds for the empty fields these tests use. The name is the one
    // QCalendarWidget gives its inner view.
    for (int i = 0; i < days; ++i)
        if (!f.key(QStringLiteral("qt_calendar_calendarview"), Qt::Key_Right))
            return false;
    return f.tap(QStringLiteral("OK"));
}

// The service's preview: a temporary PDF on the test service.
QByteArray previewReply(Fixture& f) {
    // The folder and the file name are separate members, as the screen needs both: joined they are
    // the address of the PDF, and the name alone, p.pdf, comes back later as temporary_file_name.
    // The base address is taken from the running fixture, so the PDF request reaches the same test
    // service.
    return "{\"Response\":{\"error_code\":\"0\",\"filePath\":\"" + f.service.baseUrl().toUtf8() +
           "/kelmaren-new/media/backend/images/dpr-temp\",\"fileName\":\"p.pdf\"}}";
}

TestService::Reply fileReply(int status, const QByteArray& type, const QByteArray& body) {
    // For replies that are not JSON, such as the PDF itself or a plain 404 page, where the content
    // type matters as well as the body.
    TestService::Reply r;
    r.status = status;
    r.contentType = type;
    r.body = body;
    return r;
}

// A body that never ends, so the request fails as a broken connection does.
TestService::Reply cutShort() {
    // The whole body would be a success answer, so a screen that reports failure can only have
    // done so because the transfer broke after five bytes.
    TestService::Reply r;
    r.body = R"({"Response":{"error_code":"0"}})";
    r.cutAt = 5;
    return r;
}
} // namespace

// Qt Test runs the private slots as tests and leaves the plain helpers above them alone. A slot
// ending in _data fills the table for the test of the same name, which then runs once per row.
// Each test builds its own Fixture, so neither queued replies nor recorded requests carry over.
class TestDprScreens : public QObject {
    Q_OBJECT

    // The whole form in sight, as on a tall screen.
    static void tall(Fixture& f) { f.navigator->resize(1400, 2600); }

    // Signs in, queues the list's replies and returns the pushed list once it has left its loading
    // state. Leaving that state can also mean failure, so a caller that needs the cards still has
    // to check for them.
    DailyProgressReport* openList(Fixture& f, const QByteArray& firstPage) {
        // Signing in and setting the handler both come before the push, since the list sends its
        // first request without further input.
        f.signIn();
        // Only the first page has reports: when the end comes into view early, the next ask ends the list.
        f.service.setHandler(kList, [firstPage](const TestService::Request& r) {
            // The handler runs long after openList has returned, which is why firstPage is
            // captured by value.
            TestService::Reply reply;
            reply.body = r.field("offset") == u"0" ? firstPage : page({}, nullptr);
            return reply;
        });
        auto* list = f.push(new DailyProgressReport(scope(), QStringLiteral("S5"), QStringLiteral("501")));
        // On failure QTRY_VERIFY executes a bare return, which does not compile in a function
        // returning a pointer. The lambda gives it a void function to leave. A timeout is
        // therefore recorded as a failure, yet openList goes on and still returns the list.
        [&] { QTRY_VERIFY(list->findChild<StateStack*>()->state() != StateStack::State::Loading); }();
        return list;
    }

    // Opens the form with an offer, a saved report and a successful save already queued. With an
    // empty reportId the form is a new report and the saved one is never asked for; with an id
    // such as 9001 it is loaded and filled in.
    AddDprScreen* openForm(Fixture& f, const QByteArray& offer = kOffer, const QString& reportId = {}) {
        tall(f);
        f.signIn();
        f.service.setJson(kOfferOp, offer);
        f.service.setJson(kDetails, kSaved);
        f.service.setJson(kSave, kDone);
        // The third and fourth arguments differ on purpose in kind: "S5" is not what goes out, and
        // a test that reads slab_no back as "S5-sent" can tell which of the two the form sends.
        auto* form = f.push(new AddDprScreen(scope(), QStringLiteral("S5"), QStringLiteral("501"),
                                             QStringLiteral("S5-sent"), reportId));
        // The pointer is tested before it is used because the button may not be found yet. Its
        // becoming visible marks the end of the loads, so callers can type at once.
        [&] { QTRY_VERIFY(f.find(QStringLiteral("saveButton")) && f.find("saveButton")->isVisible()); }();
        return form;
    }

    // Ticks contractors A and B (A with 5 labourers) and the activity Concrete.
    [[nodiscard]] bool chooseContractorsAndActivity(Fixture& f) {
        // Contractors come first, because the activity field answers with a message instead of its
        // list while none is ticked. Row 2 of the activities is Concrete, one of B's skills. The
        // && chain stops at the first step that fails, so no later tap lands on the wrong dialog.
        if (!f.tap(QStringLiteral("contractorField")) || !f.tapRow(QStringLiteral("contractorList"), 0) ||
            !f.tapRow(QStringLiteral("contractorList"), 1) || !f.type(QStringLiteral("labourCountField"), "5") ||
            !f.tap(QStringLiteral("ADD")))
            return false;
        return f.tap(QStringLiteral("activityField")) && f.tapRow(QStringLiteral("activityList"), 2) &&
               f.tap(QStringLiteral("CLOSE"));
    }

private slots:
    // Runs before each test and each data row. The picture cache is shared by the whole process,
    // so pictures fetched in one test would otherwise still be there in the next.
    void init() { NetworkImage::clearCache(); }

    // ---- the list

    void listShowsTheReportsAndTheirTotals() {
        Fixture f;
        // A third argument of "0" gives a card with Edit, and a fourth one names documents and
        // gives it View Docs. So D-2 and D-3 make the two Edit buttons counted below, and D-1 and
        // D-3 the two View Docs buttons.
        auto* list = openList(
            f,
            page({report("1", "D-1", "1", "a.jpg"), report("2", "D-2", "0"), report("3", "D-3", "0", "b.pdf")}, "3"));
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 3);
        // The first request is taken, not the last, because a next-page request may already have
        // followed it.
        const TestService::Request sent = f.service.requestsTo(kList).first();
        // The comparison covers the order of the fields as well as their values, and shows that
        // unset dates are sent as empty fields rather than left out.
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{{"user_id", "9876543210"},
                                                              {"end_date", ""},
                                                              {"start_date", ""},
                                                              {"offset", "0"},
                                                              {"project_id", "101"},
                                                              {"limit", "20"},
                                                              {"slab_id", "501"}}));
        QCOMPARE(list->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QCOMPARE(texts(list, "headingText"), QStringList{"S5 - D.P.R"});
        // The totals are the service's own figures and not a count of cards: the first reads 2
        // although three cards are shown.
        QCOMPARE(texts(list, "totalValue"), (QStringList{"2", "14", "22"}));
        QCOMPARE(visibleButtons(list, "Edit"), 2);
        QCOMPARE(visibleButtons(list, "View Docs"), 2);
        QVERIFY(texts(list, "rowValue").contains("05 March 2024"));
        QVERIFY_ACCESSIBLE(list);
        QVERIFY_RENDERED(list);
    }

    void cardsOpenWhatTheirReportIs() {
        Fixture f;
        auto* list = openList(f, page({report("1", "D-1", "1"), report("2", "D-2", "0")}, "2"));
        QTRY_VERIFY(f.find("D.P.R No. D-2"));
        QVERIFY(f.tap("D.P.R No. D-2")); // a saved report: only its Edit opens it
        QCOMPARE(f.navigator->topPage(), list);
        QVERIFY(f.tap("D.P.R No. D-1"));
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        QCOMPARE(pdf->findChild<AppBar*>()->title(), QStringLiteral("D-1.pdf"));
        // Going back to the list is needed before Edit can be tapped, as the viewer covers it.
        f.navigator->pop();

        f.service.setJson(kOfferOp, kOffer);
        // Remembered so that the check below looks only at requests sent from here on. The first
        // load also had offset 0 and would satisfy it at once.
        const int before = f.service.count(kList);
        QVERIFY(f.tap("Edit"));
        QTRY_VERIFY(f.top<AddDprScreen>());
        QTRY_COMPARE(f.service.count(kOfferOp), 1);
        f.navigator->pop();
        // Coming back reloads from the first page (a next-page load may have gone out before it).
        const auto reloadedFromStart = [&] {
            // One local list supplies both iterators. Taking begin and end from two separate calls
            // could compare iterators of different lists.
            const auto sent = f.service.requestsTo(kList);
            return std::any_of(sent.begin() + before, sent.end(),
                               [](const TestService::Request& r) { return r.field("offset") == u"0"; });
        };
        QTRY_VERIFY(reloadedFromStart());
    }

    void submitFiltersByBothDatesOnly() {
        Fixture f;
        // The empty offset tells the list that no page follows, so it sends nothing by itself and
        // the exact request counts below hold.
        auto* list = openList(f, page({report("1", "D-1", "1"), report("2", "D-2", "0")}, ""));
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 2);
        QVERIFY(pickDate(f, "fromDateField", 1));
        const QDate from = QDate::currentDate().addDays(1);
        // The field shows month and day without leading zeros, so 5 March 2024 reads 2024/3/5. The
        // request is formatted separately by DateFormat::requestDate, and the two forms should not
        // be mixed up.
        QCOMPARE(fieldText(f, "fromDateField"), from.toString("yyyy/M/d"));
        QVERIFY(f.tap("Submit"));
        // With only one of the two dates set, Submit does nothing: no loading dialog opens and the
        // count stays at the one request from opening the list.
        QCOMPARE(f.loadingDialogs(), 0);
        QCOMPARE(f.service.count(kList), 1);

        QVERIFY(pickDate(f, "toDateField", 3));
        f.service.setJson(kList, page({report("9", "D-9", "1")}, ""), 200, 200);
        QVERIFY(f.tap("Submit"));
        // The reply queued above is held back, so the loading dialog is still open at this point.
        // An immediate answer could close it before it is counted.
        QCOMPARE(f.loadingDialogs(), 1);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        const TestService::Request sent = f.service.lastRequest(kList);
        QCOMPARE(sent.field("start_date"), DateFormat::requestDate(from));
        QCOMPARE(sent.field("end_date"), DateFormat::requestDate(QDate::currentDate().addDays(3)));
        // The filtered page replaces the cards instead of adding to them: two before, one now.
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 1);
        QVERIFY(f.find("D.P.R No. D-9"));

        // Refresh clears the filter and asks again without dates.
        QVERIFY(f.key("dprCards", Qt::Key_F5));
        // Three requests in all: the load on opening, the Submit with both dates and this refresh.
        // The Submit with a single date added none.
        QTRY_COMPARE(f.service.count(kList), 3);
        // In Qt a null QString equals an empty one, so these comparisons ask for an empty value
        // and do not care which of the two it is.
        QCOMPARE(f.service.lastRequest(kList).field("start_date"), QString());
        QCOMPARE(f.service.lastRequest(kList).field("end_date"), QString());
        QCOMPARE(fieldText(f, "fromDateField"), QString());
        QCOMPARE(fieldText(f, "toDateField"), QString());
    }

    void pagesFollowTheirOffsets() {
        Fixture f;
        f.signIn();
        f.service.setHandler(kList, [](const TestService::Request& r) {
            TestService::Reply reply;
            // The reply is chosen by the offset asked for. The second argument of page is the
            // offset of the next page, here "2", which the list has to hand back unchanged to get
            // D-3.
            if (r.field("offset") == u"0")
                reply.body = page({report("1", "D-1", "1"), report("2", "D-2", "1")}, "2");
            else
                reply.body = page({report("3", "D-3", "1")}, nullptr); // no offset: the last page
            return reply;
        });
        auto* list = f.push(new DailyProgressReport(scope(), QStringLiteral("S5"), QStringLiteral("501")));
        // A short first page asks for no more until the wheel pulls past its end.
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 2);
        QTRY_COMPARE(f.answered(kList), 1);
        QVERIFY_RENDERED(list);
        // Waiting for the first answer comes before this check. Asked earlier, a count of one
        // would hold even if the list went on to fetch the second page straight after it.
        QCOMPARE(f.asked(kList), 1);
        QVERIFY(f.wheel(QStringLiteral("dprCards"), -1));
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 3);
        // A page without an offset ends the list; an empty offset is never asked for.
        QVERIFY(f.wheel(QStringLiteral("dprCards"), -1));
        QVERIFY(f.tap("Reset"));
        QTRY_COMPARE(f.service.count(kList), 3);
        QTRY_COMPARE(f.answered(kList), 3);
        QStringList offsets;
        for (const TestService::Request& r : f.service.requestsTo(kList))
            offsets << r.field("offset");
        // The "2" comes from the first page's reply and the last "0" from Reset. Had the second
        // pull of the wheel sent a request, it would stand between them as a fourth entry.
        QCOMPARE(offsets, (QStringList{"0", "2", "0"}));
    }

    // Walks three pages whose first total is 2, then 5, then 0. The figure follows the latest page
    // that brought reports, so the empty third page leaves 5 in place, while an empty first page
    // does put its 0 on show.
    void totalsOfTheLatestReportsStayAtTheEnd() {
        Fixture f;
        f.signIn();
        f.service.setHandler(kList, [](const TestService::Request& r) {
            TestService::Reply reply;
            if (r.field("offset") == u"0")
                reply.body = page({report("1", "D-1", "1"), report("2", "D-2", "1")}, "2", "2");
            else if (r.field("offset") == u"2")
                reply.body = page({report("3", "D-3", "1")}, "3", "5"); // a later page's totals count
            else
                reply.body = page({}, nullptr, "0"); // past the end: no reports, zero totals
            return reply;
        });
        auto* list = f.push(new DailyProgressReport(scope(), QStringLiteral("S5"), QStringLiteral("501")));
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 2);
        QVERIFY(f.wheel(QStringLiteral("dprCards"), -1));
        QTRY_COMPARE(list->findChildren<QPushButton*>("dprCard").size(), 3);
        QTRY_COMPARE(f.answered(kList), 2);
        QVERIFY(f.wheel(QStringLiteral("dprCards"), -1));
        QTRY_COMPARE(f.service.count(kList), 3);
        auto* pages = list->findChild<PagedListBase*>();
        QVERIFY(pages);
        // The service counts a request when it arrives, before the list has handled the answer.
        // Without this wait the totals would be compared while still untouched, and the test would
        // pass even if the empty page's zero were taken over a moment later.
        QTRY_VERIFY(!pages->isLoading());
        QCOMPARE(texts(list, "totalValue"), (QStringList{"5", "14", "22"}));
        // A first page without reports is that filter's answer: its totals show.
        f.service.setJson(kList, page({}, nullptr, "0"));
        // Reset starts again from the first page, and the reply queued just before has no reports
        // on it. The total going from 5 to 0 shows that the rule for empty pages applies to later
        // pages only.
        QVERIFY(f.tap("Reset"));
        QTRY_COMPARE(texts(list, "totalValue"), (QStringList{"0", "14", "22"}));
    }

    void anOvertakenReplyChangesNothing() {
        Fixture f;
        f.signIn();
        int calls = 0;
        // The first request gets OLD after 400 ms and any later one NEW at once, so the answers
        // arrive in the opposite order to the requests. The counter is raised in the line that
        // picks the body, and the delay below already reads the raised value.
        f.service.setHandler(kList, [&calls](const TestService::Request&) {
            TestService::Reply reply;
            reply.body = ++calls == 1 ? page({report("1", "OLD", "1")}, "") : page({report("2", "NEW", "1")}, "");
            reply.delayMs = calls == 1 ? 400 : 0;
            return reply;
        });
        // Created before the push so that neither of the two requests can finish unseen.
        // QNetworkAccessManager also emits finished for an aborted request, so waiting for two
        // works whether the list cancels the overtaken request or merely ignores its answer.
        QSignalSpy finished(f.network.manager(), &QNetworkAccessManager::finished);
        auto* list = f.push(new DailyProgressReport(scope(), QStringLiteral("S5"), QStringLiteral("501")));
        // The first request has to reach the service before Reset is tapped. Otherwise the order
        // of the two, and with it which one gets the slow reply, would be open.
        QTRY_COMPARE(calls, 1);
        QVERIFY(f.tap("Reset"));
        QTRY_VERIFY(f.find("D.P.R No. NEW"));
        QTRY_COMPARE(finished.count(), 2);
        // Gives anything still queued by the late reply a chance to run, so that OLD would have
        // shown up by the time the cards are counted.
        QCoreApplication::processEvents();
        QCOMPARE(list->findChildren<QPushButton*>("dprCard").size(), 1);
        QVERIFY(!f.find("D.P.R No. OLD"));
    }

    void failedFilterLeavesNoDialog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        // Each row fails for one reason only: an error status around a good page, a refusal inside
        // a 200, a body that is not JSON, and a broken transfer. Status 0 is no HTTP status; it
        // tells the test to use the cut-off reply.
        QTest::newRow("status 500") << 500 << page({}, "");
        QTest::newRow("error_code 1") << 200 << kRefused;
        QTest::newRow("not json") << 200 << QByteArray("<html>");
        QTest::newRow("cut short") << 0 << QByteArray();
    }
    void failedFilterLeavesNoDialog() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        auto* list = openList(f, page({report("1", "D-1", "1")}, ""));
        // Both dates have to be set, as Submit sends nothing with only one and the failing reply
        // would never be asked for.
        QVERIFY(pickDate(f, "fromDateField", 0));
        QVERIFY(pickDate(f, "toDateField", 1));
        if (status == 0)
            f.service.setReply(kList, cutShort());
        else
            f.service.setJson(kList, body, status);
        QVERIFY(f.tap("Submit"));
        QTRY_VERIFY(list->findChild<StateStack*>()->state() == StateStack::State::Failed);
        QCOMPARE(f.loadingDialogs(), 0);
        // The failure is shown in place of the cards, so there must be neither a dialog left open
        // nor an alert on top.
        QCOMPARE(f.alertText(), QString());
        // The old card may have been deleted or just hidden behind the failed state; either is
        // accepted, as long as it cannot be seen beside a filter it does not belong to.
        QWidget* card = f.find("D.P.R No. D-1");
        QVERIFY(!card || !card->isVisible());
    }

    // The comma-separated names of one report become tiles in a chooser. PDFs and pictures open in
    // a viewer inside the app, while the mp4 is handed to the launcher.
    void documentsOpenByTheirKind() {
        Fixture f;
        openList(
            f,
            page({report("1", "D-1", "1", "slab_pour_of_the_ninth_floor.jpg,site.jpg,REPORT.PDF,walk clip.mp4")}, ""));
        QTRY_VERIFY(f.find("View Docs"));
        QVERIFY(f.tap("View Docs"));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT DOCUMENT"));
        QTRY_VERIFY(f.find("REPORT.PDF"));
        QVERIFY_RENDERED(f.navigator->top());
        // A name too long for its tile is cut in its middle: its kind, the extension, still shows.
        AppText* longName = nullptr;
        // The tile is looked up by its full text, because the text it shows has been shortened and
        // would not match.
        for (AppText* t : f.navigator->top()->findChildren<AppText*>())
            if (t->fullText() == u"slab_pour_of_the_ninth_floor.jpg")
                longName = t;
        QVERIFY(longName);
        QVERIFY(longName->shownLine() != longName->fullText());
        QVERIFY2(longName->shownLine().endsWith(u".jpg"), qPrintable(longName->shownLine()));

        QVERIFY(f.tap("REPORT.PDF")); // the extension in any case
        auto* pdf = f.top<PdfViewer>();
        QVERIFY(pdf);
        const QString address = ServiceConfig::mediaUrl("images/drp-upload", "REPORT.PDF").toString();
        // An uploaded PDF is titled with its whole address, unlike a report's own PDF, which is
        // titled with its number, as in D-1.pdf.
        QCOMPARE(pdf->findChild<AppBar*>()->title(), address);
        f.navigator->pop();
        // Closing the viewer returns to the chooser, not to the list, so several documents can be
        // looked at in turn.
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT DOCUMENT"));

        QVERIFY(f.tap("walk clip.mp4"));
        // The list holds exactly one address, which also shows that the PDF opened before it did
        // not go to the launcher.
        QCOMPARE(f.launcher.opened,
                 QList<QUrl>{ServiceConfig::mediaUrl("images/drp-upload", "walk clip.mp4")}); // encoded
        QVERIFY(f.tap("site.jpg"));
        QVERIFY(f.top<ImagePreviewViewer>());
    }

    // ---- the form

    void aNewReportSavesWhatItHolds() {
        // Nothing is typed in this test, so the save shows what an untouched new report sends.
        // Saving runs none of the checks that the preview button makes first.
        Fixture f;
        auto* form = openForm(f);
        QCOMPARE(f.service.lastRequest(kOfferOp).fields,
                 (QList<QPair<QString, QString>>{
                     {"towar_id", "11"}, {"project_id", "101"}, {"user_id", "9876543210"}, {"slab_id", "501"}}));
        // Without a report id there is nothing to load, so only the offer is asked for.
        QCOMPARE(f.service.count(kDetails), 0);
        QCOMPARE(fieldText(f, "reportDateField"), DateFormat::format(QDate::currentDate(), "dd MMMM yyyy"));
        QCOMPARE(form->findChildren<QLineEdit*>("plannedActivityField").size(), 1);
        QCOMPARE(texts(form, "goodsQuantity"), QStringList{"120 Bags"});
        QVERIFY_ACCESSIBLE(form);
        QVERIFY_RENDERED(form);
        // The choosers are as high as the typed fields, and each label stands level with its field's middle.
        const int fieldHeight = f.find("workTypeField")->height();
        for (const char* name :
             {"slabNoField", "reportDateField", "workTypeField", "contractorField", "activityField"}) {
            QWidget* field = form->findChild<QWidget*>(QString::fromLatin1(name));
            QCOMPARE(field->height(), fieldHeight);
            // Finds the label through the field's parent, which works only while each label and
            // its field share one row widget.
            auto* label = field->parentWidget()->findChild<AppText*>();
            // Both middles are converted to the form's coordinates, since positions within
            // different widgets cannot be compared directly.
            const int labelMiddle = label->mapTo(form, label->rect().center()).y();
            const int fieldMiddle = field->mapTo(form, field->rect().center()).y();
            // One pixel of tolerance covers whole-number centres: a rectangle 20 pixels high has
            // its centre at 9 and one 21 high at 10.
            QVERIFY2(
                qAbs(labelMiddle - fieldMiddle) <= 1,
                qPrintable(QStringLiteral("%1: label at %2, field at %3").arg(name).arg(labelMiddle).arg(fieldMiddle)));
        }

        QVERIFY(f.tap("saveButton"));
        QTRY_COMPARE(f.service.count(kSave), 1);
        const TestService::Request sent = f.service.lastRequest(kSave);
        // The save goes out as multipart even with no file picked, so the service can read both
        // cases in the same way.
        QVERIFY(sent.isMultipart());
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(sent.header("Authorization").isEmpty());
        QCOMPARE(sent.fieldNames().size(), 19);
        QCOMPARE(sent.field("project_dpr_id"), QString());
        QCOMPARE(sent.field("consultant_json"), QStringLiteral("[]"));
        QCOMPARE(sent.field("total_man_power"), QStringLiteral("0"));
        QCOMPARE(sent.field("slab_no"), QStringLiteral("S5-sent"));
        QCOMPARE(sent.field("dpr_date"), DateFormat::requestDate(QDate::currentDate()));
        // A new form holds one plan row with id 1, and it is sent even though its date and
        // description are empty.
        QCOMPARE(sent.field("dpr_today_activity"), QStringLiteral(R"([{"id":"1","targetdate":"","description":""}])"));
        QCOMPARE(sent.field("dpr_yesterday_activity").count(u"\"description\":\"\""), 3);
        QCOMPARE(sent.field("drp_order_delivered_json"),
                 QStringLiteral(R"([{"name":"Cement","total_quantity":"120","unit":"Bags"}])"));
        QTRY_COMPARE(dialogTitle(f), QStringLiteral("Saved Successfully."));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap("Okay"));
        // Only the pointer's value is looked up among the routes. The form may already be deleted
        // here and must not be dereferenced.
        QVERIFY(!f.navigator->routes().contains(form));
    }

    void theFormWaitsForWhatItOffers() {
        Fixture f;
        // openForm cannot be used here, as it waits for a visible save button and this first load
        // is meant to fail.
        tall(f);
        f.signIn();
        // The body is a good offer, so the status of 500 alone makes the load fail.
        f.service.setJson(kOfferOp, kOffer, 500);
        auto* form = f.push(new AddDprScreen(scope(), "S5", "501", "S5", "9001"));
        auto* stack = form->findChild<StateStack*>();
        QTRY_VERIFY(stack->state() == StateStack::State::Failed);
        QCOMPARE(f.service.count(kDetails), 0); // no saved report without the offer
        QVERIFY(!f.find("saveButton")->isVisible());

        // Both answers are delayed to leave time in which the loads are running and the save
        // button can be seen to be still hidden.
        f.service.setJson(kOfferOp, kOffer, 200, 200);
        f.service.setJson(kDetails, kSaved, 200, 200);
        QVERIFY(f.tap("tryAgainButton"));
        QTRY_COMPARE(f.service.count(kOfferOp), 2);
        QVERIFY(!f.find("saveButton")->isVisible()); // nothing to type over while the loads run
        QTRY_VERIFY(stack->state() == StateStack::State::Content);
        // The saved report is asked for with the same fields as the offer, plus its own id at the
        // end.
        QCOMPARE(f.service.lastRequest(kDetails).fields, (QList<QPair<QString, QString>>{{"towar_id", "11"},
                                                                                         {"project_id", "101"},
                                                                                         {"user_id", "9876543210"},
                                                                                         {"slab_id", "501"},
                                                                                         {"project_dpr_id", "9001"}}));
    }

    // Loads report 9001 and checks that each part of it lands in its field, then that preview's
    // checks apply to restored values too.
    void aSavedReportComesBack() {
        Fixture f;
        auto* form = openForm(f, kOffer, "9001");
        QCOMPARE(fieldText(f, "workTypeField"), QStringLiteral("Pour"));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(f.find("difficultiesField"))->toPlainText(),
                 QStringLiteral("Crane idle"));
        QCOMPARE(fieldText(f, "contractorField"), QStringLiteral("B"));
        QCOMPARE(fieldText(f, "activityField"), QStringLiteral("Concrete"));
        QCOMPARE(fieldText(f, "labourField"), QStringLiteral("3"));
        QCOMPARE(fieldText(f, "plannedActivityField"), QStringLiteral("Top steel"));
        QCOMPARE(texts(form, "workProgressLine"), QStringList{"1. Grid A done"});
        QCOMPARE(form->findChildren<QWidget*>("uploadedDocument").size(), 2);
        // The restored plan row has no date and nothing was typed into it yet.
        QVERIFY(f.tap("previewButton"));
        // Work type, contractor and activity are checked before the plan, so this message also
        // shows that the restored values passed those three.
        QCOMPARE(dialogTitle(f), QStringLiteral("Please enter Today's Plan Activity."));
        QVERIFY(f.tap("CLOSE"));
        // A date alone is enough to get past the plan check; nothing is typed into the restored
        // description.
        QVERIFY(pickDate(f, "targetDateField", 2));
        f.service.setJson(kPreview, kRefused);
        QVERIFY(f.tap("previewButton"));
        // The preview page is pushed before its request is answered. topPage is asked for the page
        // because a dialog may be lying on top of it.
        QVERIFY(qobject_cast<PreviewDPRScreen*>(f.navigator->topPage()));
        // The text comes from the refusal queued above, so the service's own message is what the
        // user gets to read.
        QTRY_COMPARE(f.alertText(), QStringLiteral("Slab closed"));
    }

    // Follows one form from its choosers to the request: ticks and typed counts first show up as
    // summaries in the fields, and saving then turns the same choices into JSON.
    void choosersFillTheSummaries() {
        Fixture f;
        openForm(f);
        QVERIFY(f.tap("activityField"));
        QCOMPARE(dialogTitle(f), QStringLiteral("Please Select Contractor"));
        QVERIFY(f.tap("CLOSE"));

        QVERIFY(f.tap("contractorField"));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT CONTRACTOR"));
        QVERIFY(f.tapRow("contractorList", 0));
        QVERIFY(f.tapRow("contractorList", 1));
        QVERIFY(f.type("labourCountField", "5"));
        QVERIFY_RENDERED(f.navigator->top());
        // The count typed in place is reached through the list, by its name, as assistive technology walks it.
        const std::function<QAccessibleInterface*(QAccessibleInterface*)> findCount = [&](QAccessibleInterface* at) {
            // A depth-first search that calls itself, hence the std::function with a declared
            // type. child() can return null, so that is checked first. The casts keep all return
            // statements at one type, which the lambda's deduced return type requires.
            if (!at)
                return static_cast<QAccessibleInterface*>(nullptr);
            if (at->role() == QAccessible::EditableText && at->text(QAccessible::Name) == u"No of Labour of A")
                return at;
            for (int i = 0; i < at->childCount(); ++i)
                if (QAccessibleInterface* found = findCount(at->child(i)))
                    return found;
            return static_cast<QAccessibleInterface*>(nullptr);
        };
        QAccessibleInterface* count = findCount(QAccessible::queryAccessibleInterface(f.navigator->top()));
        QVERIFY(count);
        QCOMPARE(count->text(QAccessible::Value), QStringLiteral("5"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY(f.tap("ADD"));
        // The count appears in brackets only where one was typed, so A reads "A (5)" and B just
        // "B".
        QCOMPARE(fieldText(f, "contractorField"), QStringLiteral("A (5), B"));

        QVERIFY(f.tap("activityField"));
        QCOMPARE(dialogTitle(f), QStringLiteral("SELECT ACTIVITIES"));
        auto* activities = qobject_cast<QListView*>(f.find("activityList"));
        // A offers Shuttering and Steel, B offers Steel and Concrete. Steel is listed once, which
        // makes three rows out of four skills.
        QCOMPARE(activities->model()->rowCount(), 3); // Shuttering, Steel, Concrete
        QVERIFY(f.tapRow("activityList", 2));
        QVERIFY(f.type("activitySearchField", "xyz"));
        QVERIFY(f.tap("ADD CUSTOM ACTIVITY"));
        QCOMPARE(dialogTitle(f), QStringLiteral("ENTER ACTIVITIES"));
        // What was typed into the search is carried over as the start of the custom activity, so
        // it need not be typed again.
        QCOMPARE(fieldText(f, "customActivityField"), QStringLiteral("xyz"));
        QVERIFY(f.tap("ADD"));
        QCOMPARE(fieldText(f, "activityField"), QStringLiteral("Concrete, xyz"));

        QVERIFY(f.tap("addCustomCategoryButton"));
        QVERIFY(f.tap("SUBMIT"));
        // Submitting an empty name keeps the dialog open and puts the error on the field itself.
        QCOMPARE(dialogTitle(f), QStringLiteral("ENTER CUSTOM CATEGORY"));
        QCOMPARE(qobject_cast<FloatTextInputField*>(f.find("customCategoryField"))->errorText(),
                 QStringLiteral("(Custom Category Cannot Be Empty)"));
        QVERIFY(f.type("customCategoryField", "Welders"));
        QVERIFY(f.tap("SUBMIT"));
        // Index 1 is the row just added for Welders, below the offered Skilled at index 0, and it
        // starts without a number.
        QCOMPARE(fieldText(f, "labourField", 1), QString());

        QVERIFY(f.tap("saveButton"));
        QTRY_COMPARE(f.service.count(kSave), 1);
        const TestService::Request sent = f.service.lastRequest(kSave);
        // The text is compared exactly, so the order of the keys counts. Ticking Concrete marks it
        // within B's skills, while Steel stays false under both contractors. B's count was never
        // typed and goes out as two blanks, not as an empty string.
        QCOMPARE(sent.field("consultant_json"),
                 QStringLiteral(R"([{"company_id":"71","company_name":"A","skill":[)"
                                R"({"mst_work_name":"Shuttering","mst_work_id":"31","isSelected":false},)"
                                R"({"mst_work_name":"Steel","mst_work_id":"32","isSelected":false}],)"
                                R"("isSelected":true,"count":"5"},)"
                                R"({"company_id":"72","company_name":"B","skill":[)"
                                R"({"mst_work_name":"Steel","mst_work_id":"32","isSelected":false},)"
                                R"({"mst_work_name":"Concrete","mst_work_id":"33","isSelected":true}],)"
                                R"("isSelected":true,"count":"  "}])"));
        // A custom activity has no id of its own and is sent with an empty one, beside the offered
        // Concrete with id 33.
        QCOMPARE(sent.field("drp_activity_json"),
                 QStringLiteral(R"([{"mst_work_name":"Concrete","mst_work_id":"33","isSelected":true},)"
                                R"({"mst_work_name":"xyz","mst_work_id":"","isSelected":true}])"));
        // The offered category that was left blank has an empty value, whereas the custom one has
        // null for both id and value. The two are not interchangeable in this comparison.
        QCOMPARE(sent.field("drp_labour_json"), QStringLiteral(R"([{"name":"Skilled","id":"1","value":""},)"
                                                               R"({"name":"Welders","id":null,"value":null}])"));
    }

    void plansAndProgressKeepTheirIds() {
        Fixture f;
        auto* form = openForm(f);
        QVERIFY(f.tap("yesterdayRow", 1));  // the line
        QVERIFY(f.tap("yesterdayTick", 2)); // or the date
        QVERIFY(f.tap("addToTodaysPlanButton"));
        // Two ticked lines make two plan rows, so the empty row a new form starts with does not
        // remain as a third.
        QTRY_COMPARE(form->findChildren<QLineEdit*>("plannedActivityField").size(), 2);
        QCOMPARE(fieldText(f, "plannedActivityField", 1), QStringLiteral("Grid C"));
        QCOMPARE(fieldText(f, "targetDateField", 1), QStringLiteral("12/03/2024"));
        for (const char* line : {"a", "b", "c"}) {
            QVERIFY(f.type("workProgressField", line));
            QVERIFY(f.tap("addWorkProgressButton"));
        }
        // Takes out b, the second of a, b and c. What remains is renumbered on screen but not in
        // the ids.
        QVERIFY(f.tap("removeWorkProgressButton", 1));
        QVERIFY(f.type("workProgressField", "d"));
        QVERIFY(f.tap("addWorkProgressButton"));
        QTRY_COMPARE(texts(form, "workProgressLine"), (QStringList{"1. a", "2. c", "3. d"}));
        QVERIFY(f.type("labourField", "12"));
        QVERIFY(f.tap("saveButton"));
        QTRY_COMPARE(f.service.count(kSave), 1);
        const TestService::Request sent = f.service.lastRequest(kSave);
        QCOMPARE(sent.field("dpr_today_activity"),
                 QStringLiteral(R"([{"id":"1","targetdate":"11/03/2024","description":"Grid B"},)"
                                R"({"id":"3","targetdate":"12/03/2024","description":"Grid C"}])"));
        // The shown numbers follow the position while the ids stay with their lines: c is shown as
        // 2 and sent as 3. The d added after the removal is the third line and is sent with 3.
        QCOMPARE(sent.field("drp_work_json"), QStringLiteral(R"([{"id":"1","title":"a"},{"id":"3","title":"c"},)"
                                                             R"({"id":"3","title":"d"}])"));
        // The total is worked out from the labour fields: 12 here, against 0 for the untouched
        // form.
        QCOMPARE(sent.field("total_man_power"), QStringLiteral("12"));
    }

    void previewAsksInOrder() {
        Fixture f;
        openForm(f);
        // Taps preview and returns the title of the dialog it raised, closing it again for the
        // next round. QVERIFY cannot be used in a lambda that returns a value, so a failed tap
        // comes back as a marker text that matches no expected title.
        auto message = [&f] {
            if (!f.tap("previewButton"))
                return QStringLiteral("<no tap>");
            const QString title = dialogTitle(f);
            if (!title.isEmpty() && !f.tap("CLOSE"))
                return QStringLiteral("<no close>");
            return title;
        };
        QCOMPARE(message(), QStringLiteral("Please enter Work Type."));
        // A single blank is enough to count as a work type, and the next message confirms it by
        // asking for the contractor.
        QVERIFY(f.type("workTypeField", " "));
        QCOMPARE(message(), QStringLiteral("Please Select Contractor."));
        QVERIFY(f.tap("contractorField"));
        QVERIFY(f.tapRow("contractorList", 0));
        // The dialog is left with CLOSE instead of ADD, and the tick is kept all the same: the
        // next message asks for the activity.
        QVERIFY(f.tap("CLOSE"));
        QCOMPARE(message(), QStringLiteral("Please Select Activity."));
        QVERIFY(f.tap("activityField"));
        QVERIFY(f.tapRow("activityList", 0));
        QVERIFY(f.tap("CLOSE"));
        QCOMPARE(message(), QStringLiteral("Please enter Today's Plan Activity."));
        f.service.setJson(kPreview, kRefused);
        // A description without a date is enough for the plan check. The refusal is queued before
        // this point because the preview asks as soon as it opens.
        QVERIFY(f.type("plannedActivityField", "Pour"));
        QVERIFY(f.tap("previewButton"));
        QVERIFY(qobject_cast<PreviewDPRScreen*>(f.navigator->topPage()));
    }

    void removingAnUploadedDocument_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("removed");
        QTest::newRow("done") << 200 << kDone << true;
        QTest::newRow("refused") << 200 << kRefused << false;
        // The body says done, so this row shows that an error status alone is enough to keep the
        // document.
        QTest::newRow("status 500") << 500 << kDone << false;
    }
    void removingAnUploadedDocument() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, removed);
        Fixture f;
        auto* form = openForm(f, kOffer, "9001");
        f.service.setJson(kRemove, body, status);
        // The button is found by a name made of "Remove" and the file's name, so it belongs to
        // a.jpg and not to the report's other document.
        QVERIFY(f.tap("Remove a.jpg"));
        QTRY_COMPARE(f.service.count(kRemove), 1);
        QCOMPARE(f.service.lastRequest(kRemove).fields,
                 (QList<QPair<QString, QString>>{{"project_dpr_id", "9001"}, {"document_name", "a.jpg"}}));
        // The tiles are counted after the loading dialog has gone. Before the answer there are two
        // in any case, and the refused rows would pass without having tested anything.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_COMPARE(form->findChildren<QWidget*>("uploadedDocument").size(), removed ? 1 : 2);
        // An alert appears exactly when the document was not removed; a successful removal stays
        // silent.
        QCOMPARE(f.alertText().isEmpty(), removed);
    }

    void pickedFilesGoAsTheirKind() {
        Fixture f;
        auto* form = openForm(f);
        for (const char* name : {"clip.MP4", "site.JPG", "plan.pdf", "notes.txt"}) {
            // The test picker returns whatever it is given, so notes.txt gets through although txt
            // is not among the extensions the form asks for.
            f.picker.nextFiles = {f.makeFile(QString::fromLatin1(name))};
            QVERIFY(f.tap("Upload"));
        }
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "mp4", "pdf"}));
        // One file is picked per tap, which is why the loop taps Upload once for each name.
        QVERIFY(!f.picker.lastMultiple);
        QTRY_COMPARE(form->findChildren<QWidget*>("removePickedButton").size(), 3); // no tile for notes.txt
        // Each close mark sits on the top right corner of its file's picture.
        for (QWidget* close : form->findChildren<QWidget*>("removePickedButton")) {
            // Cuts the leading word off the accessible name, so "Remove plan.pdf" gives plan.pdf,
            // the name by which the picture beside it is then found.
            const QString name = close->accessibleName().mid(QStringLiteral("Remove ").size());
            QWidget* body = nullptr;
            for (QWidget* w : close->parentWidget()->findChildren<QWidget*>())
                if (w != close && w->accessibleName() == name)
                    body = w;
            QVERIFY2(body, qPrintable(name));
            // Both rectangles are placed in the form's coordinates. QRect::right() is the left
            // edge plus the width minus one, for both alike, so the offset cancels out when the
            // edges are compared.
            const QRect b(body->mapTo(form, QPoint()), body->size());
            const QRect c(close->mapTo(form, QPoint()), close->size());
            QVERIFY2(qAbs(c.top() - b.top()) <= 1 && qAbs(c.right() - b.right()) <= 1,
                     qPrintable(QStringLiteral("%1: mark at %2,%3, picture's corner at %4,%5")
                                    .arg(name)
                                    .arg(c.right())
                                    .arg(c.top())
                                    .arg(b.right())
                                    .arg(b.top())));
        }
        QVERIFY_RENDERED(form);
        QVERIFY(f.tap("plan.pdf"));
        QVERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        f.service.setJson(kSave, kRefused);
        QVERIFY(f.type("workTypeField", "Pour"));
        QVERIFY(f.tap("saveButton"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Slab closed"));
        const TestService::Request sent = f.service.lastRequest(kSave);
        // The extension decides the field and the type, whatever its case: clip.MP4 goes under the
        // video field as application/pdf/mp4, the others under the image field. The text file is
        // sent too, even though it has no tile.
        QCOMPARE(partNames(sent), (QStringList{"drpuploadvedio[] application/pdf/mp4 clip.MP4",
                                               "drpuploadimg[] application/pdf/jpg site.JPG",
                                               "drpuploadimg[] application/pdf/pdf plan.pdf",
                                               "drpuploadimg[] application/pdf/txt notes.txt"}));
        // A refused save keeps the form and what was typed.
        QVERIFY(f.pressAlertButton("CLOSE"));
        QCOMPARE(f.navigator->topPage(), form);
        QCOMPARE(fieldText(f, "workTypeField"), QStringLiteral("Pour"));
    }

    // ---- the preview

    void previewShowsThePdfAndDropsItsFileOnce() {
        Fixture f;
        f.signIn();
        // All three replies are in place before the push, because the preview, its PDF and the
        // dropping of the temporary file follow one another without further input.
        f.service.setJson(kPreview, previewReply(f));
        f.service.setReply(kPdfPath, fileReply(200, "application/pdf", onePagePdf()));
        f.service.setJson(kTemp, kDone);
        ContrctorList a;
        // a is never marked as selected and b is, and only b's company 72 turns up in
        // consultant_json. The skill s is not marked either, and the activities go out as an empty
        // list.
        a.company_id = QStringLiteral("71");
        ContrctorList b = a;
        b.company_id = QStringLiteral("72");
        b.isSelected = true;
        Skill s;
        s.mst_work_name = QStringLiteral("Steel");
        auto* preview = f.push(new PreviewDPRScreen(scope(), {}, {}, "501", "S5", "2024-03-07", "Pour", {s}, {a, b},
                                                    {f.makeFile("x.jpg")}, {}, {}, {}, "Crane", "9001"));
        QTRY_VERIFY(preview->findChild<StateStack*>()->state() == StateStack::State::Content);
        const TestService::Request sent = f.service.lastRequest(kPreview);
        // A picked file was handed to the screen, yet the preview request is an ordinary form
        // without parts: files travel only with the save.
        QVERIFY(!sent.isMultipart());
        // The difficulties are sent twice, the second time under a key that ends in a blank, so
        // trimming the keys would break this comparison. The activities go under dpr_activity_json
        // here but under drp_activity_json when saving.
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{{"user_id", "9876543210"},
                                                              {"project_id", "101"},
                                                              {"towar_id", "11"},
                                                              {"remark", ""},
                                                              {"consultant_json",
                                                               R"([{"company_id":"72","company_name":null,"skill":[],)"
                                                               R"("isSelected":true,"count":null}])"},
                                                              {"total_man_power", "0"},
                                                              {"drp_work_json", "[]"},
                                                              {"drp_labour_json", "[]"},
                                                              {"slab_id", "501"},
                                                              {"slab_no", "S5"},
                                                              {"dpr_date", "2024-03-07"},
                                                              {"dpr_activity_json", "[]"},
                                                              {"work_type", "Pour"},
                                                              {"drp_order_delivered_json", "[]"},
                                                              {"dpr_difficulti_requirement", "Crane"},
                                                              {"dpr_today_activity", "[]"},
                                                              {"dpr_yesterday_activity", "[]"},
                                                              {"dpr_difficulti_requirement ", "Crane"},
                                                              {"fluter", "1"}}));
        // Once the PDF has arrived, the screen tells the service to drop the file, by the name the
        // preview reply gave it.
        QTRY_COMPARE(f.service.count(kTemp), 1);
        QCOMPARE(f.service.lastRequest(kTemp).fields,
                 (QList<QPair<QString, QString>>{{"temporary_file_name", "p.pdf"}}));
        QVERIFY(f.tap("zoomInButton"));
        QVERIFY(f.tap("zoomOutButton"));
        // Zooming works on the PDF already loaded, so it must not ask for the file to be dropped a
        // second time.
        QCOMPARE(f.service.count(kTemp), 1);
    }

    // The preview request succeeds but its PDF is missing. The temporary file is dropped only
    // after its PDF has been received, so no such request may go out, not even after a second try.
    void aFailedPdfDropsNothing() {
        Fixture f;
        f.signIn();
        f.service.setJson(kPreview, previewReply(f));
        f.service.setReply(kPdfPath, fileReply(404, "text/plain", "missing"));
        auto* preview = f.push(
            new PreviewDPRScreen(scope(), {}, {}, "501", "S5", "2024-03-07", "Pour", {}, {}, {}, {}, {}, {}, {}, {}));
        QTRY_VERIFY(preview->findChild<StateStack*>()->state() == StateStack::State::Failed);
        QVERIFY(f.tap("tryAgainButton"));
        // Trying again asks for a new preview instead of fetching the old address once more, which
        // is why this operation's count rises to two.
        QTRY_COMPARE(f.service.count(kPreview), 2);
        QTRY_VERIFY(preview->findChild<StateStack*>()->state() == StateStack::State::Failed);
        QCOMPARE(f.service.count(kTemp), 0);
    }

    void generationLandsOnTheList_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("generated");
        // The last two rows differ in where the refusal sits, in the body or in the status, and
        // both have to leave the user on the preview.
        QTest::newRow("generated") << kDone << 200 << true;
        QTest::newRow("refused") << kRefused << 200 << false;
        QTest::newRow("status 500") << kDone << 500 << false;
    }
    // The whole way through the screens: list, form, preview, confirmation and save. The outcome
    // of the save then decides which page is on top and whether the list loads again.
    void generationLandsOnTheList() {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(bool, generated);
        Fixture f;
        tall(f);
        auto* list = openList(f, page({}, ""));
        f.service.setJson(kOfferOp, kOffer);
        f.service.setJson(kPreview, previewReply(f));
        f.service.setReply(kPdfPath, fileReply(200, "application/pdf", onePagePdf()));
        f.service.setJson(kTemp, kDone);
        f.service.setJson(kSave, reply, status);
        QVERIFY(f.tap("addDprButton"));
        QTRY_VERIFY(f.find("saveButton") && f.find("saveButton")->isVisible());
        auto* form = f.top<AddDprScreen>();
        // Work type, contractor, activity and plan all have to be filled, or the preview button
        // answers with a message and no preview opens.
        QVERIFY(f.type("workTypeField", "Pour"));
        QVERIFY(chooseContractorsAndActivity(f));
        QVERIFY(f.type("plannedActivityField", "Top steel"));
        f.picker.nextFiles = {f.makeFile("clip.MP4")};
        QVERIFY(f.tap("Upload"));
        QVERIFY(f.tap("previewButton"));
        auto* preview = qobject_cast<PreviewDPRScreen*>(f.navigator->topPage());
        QVERIFY(preview);
        // The button stays disabled until the preview is ready, so the test waits for it and then
        // for the loading dialog to close before tapping.
        QTRY_VERIFY(preview->findChild<QPushButton*>("generateDprButton")->isEnabled());
        QTRY_COMPARE(f.loadingDialogs(), 0);

        QVERIFY(f.tap("generateDprButton"));
        QCOMPARE(dialogTitle(f), QStringLiteral("Are you sure you want to generate D.P.R?"));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap("No"));
        // Declining leaves the preview open and sends nothing: after the later Yes the save count
        // is still only one.
        QCOMPARE(f.top<PreviewDPRScreen>(), preview);
        // Taken just before confirming, so that the reload after the save can be told from the
        // loads that came earlier.
        const int listLoads = f.service.count(kList);
        QVERIFY(f.tap("generateDprButton"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(f.service.count(kSave), 1);
        const TestService::Request sent = f.service.lastRequest(kSave);
        QCOMPARE(
            sent.fieldNames(),
            (QStringList{"project_dpr_id", "user_id", "project_id", "towar_id", "remark", "consultant_json",
                         "total_man_power", "drp_work_json", "drp_labour_json", "slab_id", "slab_no", "dpr_date",
                         "drp_activity_json", "work_type", "drp_order_delivered_json", "dpr_difficulti_requirement",
                         "dpr_today_activity", "dpr_yesterday_activity", "temporary_file_name"}));
        // The name from the preview's reply goes back with the save and ties the generated report
        // to that PDF.
        QCOMPARE(sent.field("temporary_file_name"), QStringLiteral("p.pdf"));
        QCOMPARE(sent.field("dpr_today_activity"),
                 QStringLiteral(R"([{"id":"1","targetdate":"","description":"Top steel"}])"));
        // The file picked on the form has travelled through the preview to the save, still as a
        // video part.
        QCOMPARE(partNames(sent), QStringList{"drpuploadvedio[] application/pdf/mp4 clip.MP4"});
        QTRY_COMPARE(f.loadingDialogs(), 0);
        if (generated) {
            QTRY_COMPARE(f.navigator->topPage(), list);
            // Both the preview and the form are gone from the routes, so going back from the list
            // cannot lead into a form already submitted.
            QVERIFY(!f.navigator->routes().contains(form));
            // Exactly one reload, and it starts at offset 0, so the new report can show up on the
            // first page.
            QTRY_COMPARE(f.service.count(kList), listLoads + 1);
            QCOMPARE(f.service.lastRequest(kList).field("offset"), QStringLiteral("0"));
        } else {
            QTRY_VERIFY(!f.alertText().isEmpty());
            QCOMPARE(f.navigator->topPage(), preview);
            // The form stays beneath the preview, so the user can return to it with the entries
            // intact, and the list has no reason to load again.
            QVERIFY(f.navigator->routes().contains(form));
            QCOMPARE(f.service.count(kList), listLoads);
        }
    }
};

// Supplies main with the application object that widgets need and runs the slots above. The moc
// file is included after it because the class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_MAIN(TestDprScreens)
#include "tst_dpr_screens.moc"
