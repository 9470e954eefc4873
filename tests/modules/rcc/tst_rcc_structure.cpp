/*
 * Tests the RCC slab list, its reply parsers, its display rules and the revision view, against a
 * fake service that answers with JSON built here. The helpers nest that JSON from revisions up to
 * whole pages. Screen tests make their own Fixture, program its service before the screen opens,
 * then tap or press keys and compare the cards, the requests sent and the routes recorded. Parser
 * and rule tests call the functions directly, without a window. A toggle or reload replaces cards,
 * so widgets have to be looked up again afterwards.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

#include "accessibility_check.h"
#include "core/records/get_project_masonry.h"
#include "fixture.h"
#include "hub_test_support.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/rcc/masonry_structure.h"
#include "modules/rcc/print_drawings_dialog.h"
#include "modules/rcc/rcc_structure.h"
#include "modules/rcc/rcc_structure_rules.h"
#include "modules/rcc/records/get_rccstructure.h"
#include "modules/rcc/revision_rcc_structure_view.h"
#include "render_check.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/pdf_viewer.h"

using namespace HubTest;
using StatusMarks::StatusMark;

namespace {
// Keys under which the fake service is programmed and its requests are counted: kOp for pages of
// the slab list, kPrint for sending picked drawings to be printed.
const QString kOp = QStringLiteral("project-rcc-slab");
const QString kPrint = QStringLiteral("set-diagram-request");

// These values come back in the expectations: 101 and 11 as the project_id and towar_id fields of
// a request, and the two names in upper case in the app bar title.
ProjectScope scope() {
    return {
        QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), {}, QStringLiteral("Tower A")};
}

// One revision of a drawing as the service sends it. Both file lists use the same key for the file
// name, and an empty list gives an empty array, not a missing key.
QJsonObject version(const QString& name, const QStringList& pdfs, const QStringList& dwgs) {
    QJsonArray pdf, dwg;
    for (const QString& p : pdfs)
        pdf.append(QJsonObject{{"slab_drawing_img_name", p}, {"drawing_date", "2025-01-02"}});
    for (const QString& d : dwgs)
        dwg.append(QJsonObject{{"slab_drawing_img_name", d}, {"drawing_date", "2025-01-03"}});
    return {{"name", name}, {"pdf_remark", "For construction"}, {"dwg_remark", "As built"}, {"pdf", pdf}, {"dwg", dwg}};
}

// A drawing whose check id is its own id behind a "c", so drawing "5" is expected as "c5" when its
// issues are opened. The three flags start at "0", which means not reported and not verified.
QJsonObject drawing(const QString& id, const QString& title, const QJsonObject& over = {}) {
    QJsonObject d{{"drawing_title", title},
                  {"drawing_id", id},
                  {"pdf", QJsonArray{"plan.pdf"}},
                  {"dwg", QJsonArray{"plan.dwg"}},
                  {"drawing_version", QJsonArray{version("R0", {"plan.pdf"}, {"plan.dwg"})}},
                  {"slab_check_id", QString(u'c' + id)},
                  {"submit_report", "0"},
                  {"issuse", "0"},
                  {"verify", "0"}};
    // Plain inserts: a key in `over` is added or replaced here, while taking a key away is left to
    // `changed`, which the slab and page builders use.
    for (auto it = over.begin(); it != over.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

// One row of a slab's check list. The callers vary just the ok status; the issue status stays "0"
// and click_active "1".
QJsonObject check(const QString& id, const QString& title, const QString& ok) {
    return {{"slab_check_title", title},      {"slab_check_id", id},
            {"is_setup_done", "1"},           {"slab_check_status_ok", ok},
            {"slab_check_status_issue", "0"}, {"click_active", "1"}};
}

// A slab with every required key; `over` replaces keys (kGone removes one).
QJsonObject slab(int n, const QJsonObject& over = {}) {
    // Ids follow the number, so slab 1 is "1001" and slab 2 is "1002". Since list rows count from
    // 0, row r shows "Slab r+1" with the id 1001 + r, and several tests compute their expectation
    // that way.
    QJsonObject s{{"slab_id", QString::number(1000 + n)},
                  {"slab_no", QStringLiteral("Slab %1").arg(n)},
                  {"est_complet_date", "2025-02-01"},
                  {"completed_date", ""},
                  {"complet_titile", ""},
                  {"error_title", ""},
                  {"complet_status", "0"},
                  {"issue_report", "0"},
                  {"issue_slab_report", "0"},
                  {"order_supplies", "1"},
                  {"drawings", QJsonArray{}},
                  {"slab_check", QJsonArray{check("s1", "Shuttering", "1"), check("s2", "Concreting", "0")}},
                  {"check_list_flag", "1"}};
    return changed(s, over);
}

// Slabs numbered from `from` up to, but not including, from + count: slabs(11, 10) gives Slab 11
// to Slab 20, the second page of a list with ten to a page.
QJsonArray slabs(int from, int count) {
    QJsonArray out;
    for (int i = from; i < from + count; ++i)
        out.append(slab(i));
    return out;
}

// A whole list reply. The defaults describe an accepted last page whose cards offer Order
// Supplies; a test passes blockFlag "0" to take that button away, or a code other than "0" to have
// the reply refused.
QByteArray page(const QJsonArray& rows, const QString& offset = {}, const QString& blockFlag = "1",
                const QString& average = "7", const QString& code = "0") {
    QJsonObject r{{"error_code", code},         {"msg", "ok"},          {"block_flag", blockFlag},
                  {"towar_list", QJsonArray{}}, {"slab_details", rows}, {"averagedata", average}};
    // The key is left out when there is no offset, because its absence is how a reply says that no
    // page follows.
    if (!offset.isEmpty())
        r.insert("offset", offset);
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// What a route was asked to open, with its arguments.
RccRoutes recording(QList<Opened>* log) {
    // Each route returns a blank page titled with the route's name, so a test can check the page
    // on top as well as the log. The lambdas keep the `log` pointer, so the list has to live for
    // as long as the test opens routes.
    auto page = [](const QString& name) { return new PlaceholderPage(name); };
    RccRoutes r;
    r.mpr = [log, page](const ProjectScope& s) {
        log->append({"MprScreen", {s.projectId, s.towarId}});
        return page("MprScreen");
    };
    // Four routes take the same arguments, so this makes them from a name. The inner lambda holds
    // its own copy of the name, which it needs because it runs long after this call has returned.
    auto slabScreen = [log, page](const QString& name) {
        return [log, page, name](const ProjectScope&, const QString& slabNo, const QString& slabId) {
            log->append({name, {slabNo, slabId}});
            return page(name);
        };
    };
    r.dailyProgressReport = slabScreen("DailyProgressReport");
    r.orderSupplies = slabScreen("OrderSuppliesScreen");
    r.checkList = slabScreen("CheckListScreen");
    r.excavation = slabScreen("ExcavationScreen");
    r.slabStatus = [log, page](const ProjectScope&, const QString& slabNo, const SlabCheck& c, const QString& slabId,
                               bool reported) {
        // The flag is written as text, since the log keeps arguments as strings and the tests
        // compare them as one list.
        log->append({"SlabStatusScreen", {slabNo, c.slab_check_id, slabId, reported ? "true" : "false"}});
        return page("SlabStatusScreen");
    };
    r.issueRccReport = [log, page](const ProjectScope&, const QString& checkId, const QString& type,
                                   const QString& slabId, const QString& title, const QString& issueIn) {
        log->append({"IssueRccReport", {checkId, type, slabId, title, issueIn}});
        return page("IssueRccReport");
    };
    return r;
}

CardListView* listOf(QWidget* screen) {
    return findNamed<CardListView>(screen, QStringLiteral("slabList"));
}

// Pages down with the keyboard until the list's end is in view.
bool scrollToEnd(Fixture& f, CardListView* list) {
    // The maximum is read again on each round because the list grows when a page arrives. Nothing
    // is pressed if the end is already in view, and the limit of 200 presses keeps a list that
    // never settles from hanging the test. False means that a key press could not be delivered.
    for (int i = 0; i < 200 && list->verticalScrollBar()->value() < list->verticalScrollBar()->maximum(); ++i)
        if (!f.key(QStringLiteral("slabList"), Qt::Key_PageDown))
            return false;
    return true;
}

bool scrollToTop(Fixture& f, CardListView* list) {
    // The same bounded walk upwards, ending when the scroll bar is at 0.
    for (int i = 0; i < 200 && list->verticalScrollBar()->value() > 0; ++i)
        if (!f.key(QStringLiteral("slabList"), Qt::Key_PageUp))
            return false;
    return true;
}

// Lets cards that were built again go for good, so a name finds only the card on screen.
void dropReplacedCards() {
    // Widgets released with deleteLater stay in the object tree until their deferred delete event
    // is delivered, and an ordinary processEvents call does not deliver it. A null receiver means
    // the events of all objects are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes the top page and waits until the slab list's reload has replaced its cards.
bool popAndReload(Fixture& f, CardListView* list) {
    // A QPointer turns null when the old card is deleted, so a new card that happens to get the
    // same address is not taken for the old one. Row 0 must be built before the call: otherwise
    // `before` is null from the start and whatever card is there ends the wait at once.
    const QPointer<QWidget> before = list->card(0);
    f.navigator->pop();
    // Waits for the card to change and not for the request, because the request reaches the
    // service before its reply has rebuilt the list.
    return QTest::qWaitFor([&] { return list->card(0) && list->card(0) != before.data(); }, kStateWaitMs);
}

// Path of the first media file requested, or an empty string while there is none, so it can be
// polled until the viewer has asked for its file.
QString pdfRequested(const Fixture& f) {
    for (const TestService::Request& r : f.service.requests())
        if (r.path.contains(u"/media/backend/images/"))
            return r.path;
    return {};
}
} // namespace

// Qt Test runs the private slots as tests and, where a slot with the same name plus _data exists,
// once for each row it adds. The helpers above that section stay out of it so that they are not
// run as tests.
class TestRccStructure : public QObject {
    Q_OBJECT

    RccStructure* open(Fixture& f, QList<Opened>* log = nullptr) {
        // Passes `recording` itself along with the log, so that openHub can build the routes and
        // hand them to the new screen.
        return openHub(f, new RccStructure(scope()), log, recording);
    }

    // Waits until the spy has seen `count` signals, for about ten seconds at most: 100 rounds of
    // 100 ms, each cut short by a signal. The spy has to exist before the request is sent, or the
    // first reply could be missed. More signals than asked for also count as success.
    static bool repliesHandled(QSignalSpy& spy, int count) {
        for (int i = 0; i < 100 && spy.count() < count; ++i)
            spy.wait(100);
        return spy.count() >= count;
    }

private slots:
    // ---- reply records

    void slabReply_data() {
        // Each row changes one complete reply, either in its slab or in its page, and says whether
        // the parser must still take it.
        QTest::addColumn<QJsonObject>("slabOver");
        QTest::addColumn<QJsonObject>("pageOver"); // keys of the page; kGone removes one
        QTest::addColumn<bool>("accepted");
        const QJsonValue gone = kGone;
        QTest::newRow("complete") << QJsonObject{} << QJsonObject{} << true;
        // averagedata is required and must be text: leaving it out and sending the number 4 are
        // both refused.
        QTest::newRow("no averagedata") << QJsonObject{} << QJsonObject{{"averagedata", gone}} << false;
        QTest::newRow("averagedata a number") << QJsonObject{} << QJsonObject{{"averagedata", 4}} << false;
        QTest::newRow("slab without order_supplies") << QJsonObject{{"order_supplies", gone}} << QJsonObject{} << false;
        // Keys that may be missing: towar_list on the page and, in the next row, complet_titile
        // and check_list_flag on the slab.
        QTest::newRow("no towar_list") << QJsonObject{} << QJsonObject{{"towar_list", gone}} << true;
        QTest::newRow("no complet_titile, no check_list_flag")
            << QJsonObject{{"complet_titile", gone}, {"check_list_flag", gone}} << QJsonObject{} << true;
        // File names in an RCC drawing must be strings, so a list holding the number 5 refuses the
        // whole reply. The masonry parser is more lenient and turns such values into text.
        QTest::newRow("dwg numbers") << QJsonObject{{"drawings",
                                                     QJsonArray{drawing("5", "Plan", {{"dwg", QJsonArray{5}}})}}}
                                     << QJsonObject{} << false;
        // Null does not stand for an empty list: it is refused for slab_details here and for
        // drawings in the next row.
        QTest::newRow("slab_details null") << QJsonObject{} << QJsonObject{{"slab_details", QJsonValue::Null}} << false;
        QTest::newRow("drawings null") << QJsonObject{{"drawings", QJsonValue::Null}} << QJsonObject{} << false;
        QTest::newRow("check without click_active")
            << QJsonObject{{"slab_check", QJsonArray{QJsonObject{{"slab_check_title", "x"}}}}} << QJsonObject{}
            << false;
        // Without block_flag and offset the reply is still good, which the list depends on, since
        // its last page carries no offset.
        QTest::newRow("block_flag and offset absent")
            << QJsonObject{} << QJsonObject{{"block_flag", gone}, {"offset", gone}} << true;
    }
    void slabReply() {
        QFETCH(QJsonObject, slabOver);
        QFETCH(QJsonObject, pageOver);
        QFETCH(bool, accepted);
        QJsonObject s = slab(1, slabOver);
        QJsonObject r{{"error_code", "0"},
                      {"msg", "ok"},
                      {"block_flag", "1"},
                      {"towar_list", QJsonArray{QJsonObject{{"towar_id", "11"}, {"towar_name", "Tower A"}}}},
                      {"slab_details", QJsonArray{s}},
                      {"averagedata", "7"},
                      {"offset", "10"}};
        r = changed(r, pageOver);
        const QByteArray body = QJsonDocument(QJsonObject{{"Response", r}}).toJson();
        try {
            // The parser reports a bad reply by throwing. Getting past this call therefore has to
            // mean that the row was to be accepted, and landing in the catch block that it was to
            // be refused.
            const RccStructureData data = rccStructureDataFromJson(body);
            QVERIFY(accepted);
            QCOMPARE(data.Response.slab_details.size(), 1);
            // The one row that names towar_list in its page changes takes the key away, and the
            // parser then gives an empty list. In the other rows the single tower is read.
            QCOMPARE(data.Response.towar_list.size(), pageOver.contains("towar_list") ? 0 : 1);
        } catch (const ParseError&) {
            QVERIFY(!accepted);
        }
    }

    void slabDrawingPickIsNotPartOfTheReply() {
        const QByteArray body = page(QJsonArray{slab(1, {{"drawings", QJsonArray{drawing("5", "Plan")}}})});
        RccStructureData data = rccStructureDataFromJson(body);
        get_rccstructure::Drawing& d = data.Response.slab_details[0].drawings[0];
        QVERIFY(!d.isSelected);
        // Set before writing, so that the missing key shows that the pick is left out of the JSON,
        // and not merely that it was false.
        d.isSelected = true;
        const QString json = toJson(d);
        QVERIFY(!json.contains(u"isSelected"));
        // QJsonObject sorts its keys, which would put drawing_id before drawing_title. Finding the
        // title first shows that toJson keeps an order of its own.
        QVERIFY(json.startsWith(u"{\"drawing_title\":\"Plan\",\"drawing_id\":\"5\""));
        QCOMPARE(d.drawing_version[0].pdf[0].slab_drawing_img_name, QStringLiteral("plan.pdf"));
    }

    void masonryReply_data() {
        // The masonry parser takes replies with missing parts, even one without a Response, but
        // still refuses a value of the wrong kind where it expects text, a list or an object.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no Response") << QByteArray("{}") << true;
        QTest::newRow("item without lists") << QByteArray(R"({"Response":{"masonry_details":[{}]}})") << true;
        QTest::newRow("dwg of any kind")
            << QByteArray(R"({"Response":{"masonry_details":[{"drawings":[{"dwg":[5,"a.dwg",2.5,true,null]}]}]}})")
            << true;
        QTest::newRow("masonry_no a number")
            << QByteArray(R"({"Response":{"masonry_details":[{"masonry_no":4}]}})") << false;
        QTest::newRow("dwg not a list") << QByteArray(R"({"Response":{"masonry_details":[{"drawings":[{"dwg":5}]}]}})")
                                        << false;
        QTest::newRow("not an object") << QByteArray("[]") << false;
    }
    void masonryReply() {
        QFETCH(QByteArray, body);
        QFETCH(bool, accepted);
        try {
            const GetProjectMasonry r = getProjectMasonryFromJson(body);
            QVERIFY(accepted);
            // The accepted bodies come in three shapes, told apart here: no Response at all, an
            // item without any lists, and an item with one drawing. The first two return early,
            // since they have no drawing to look at.
            if (!body.contains("masonry_details")) {
                QVERIFY(!r.Response);
                return;
            }
            const MasonryDetail& item = r.Response->masonry_details.at(0);
            if (item.drawings.isEmpty()) {
                QVERIFY(item.masonry_check.isEmpty());
                // A missing text field stays unset and does not become an empty string, while
                // missing lists are read as empty.
                QVERIFY(!item.masonry_no);
                return;
            }
            const get_project_masonry::Drawing& d = item.drawings.at(0);
            // Entries of any kind become text in their places: 5 gives "5", 2.5 gives "2.5", true
            // gives "true" and null gives "null".
            QCOMPARE(d.dwg, (QStringList{"5", "a.dwg", "2.5", "true", "null"}));
            QVERIFY(d.pdf.isEmpty());
            QVERIFY(d.drawing_version.isEmpty());
        } catch (const ParseError&) {
            QVERIFY(!accepted);
        }
    }

    // ---- rules

    void completionMark_data() {
        // The status is read differently with and without a title. Without one, "0" is open while
        // "1" and an absent status are done; with one, "1" is done while "2" and an absent status
        // are open.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariant>("status"); // null: absent
        QTest::addColumn<bool>("done");
        QTest::newRow("no title, 0") << "" << QVariant("0") << false;
        QTest::newRow("no title, 1") << "" << QVariant("1") << true;
        QTest::newRow("no title, absent") << "" << QVariant() << true;
        QTest::newRow("title, 1") << "Completed" << QVariant("1") << true;
        QTest::newRow("title, 2") << "Completed" << QVariant("2") << false;
        QTest::newRow("title, absent") << "Completed" << QVariant() << false;
    }
    void completionMark() {
        QFETCH(QString, title);
        QFETCH(QVariant, status);
        QFETCH(bool, done);
        // A null variant is passed as an unset Text, which is not the same as an empty string: the
        // rows for an absent status depend on that difference.
        QCOMPARE(RccRules::completionDone(title, status.isNull() ? Text() : Text(status.toString())), done);
    }

    void counts_data() {
        // One count goes through three functions that treat it differently, so each row lists all
        // three results.
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("issueLine");
        QTest::addColumn<bool>("issuesButton");
        QTest::addColumn<QString>("issuesText");
        // With "0" the line is empty and the button hidden, yet the button text is still defined
        // and then has no number in it.
        QTest::newRow("0") << "0"
                           << "" << false << "Issues Reported";
        QTest::newRow("2") << "2"
                           << "2 issues Reported" << true << "2 Issue Reported";
        QTest::newRow("3") << "3"
                           << "3 issues Reported" << true << "3 Issue Reported";
        // An empty count leaves its place in the button text empty, hence the leading space.
        QTest::newRow("empty") << ""
                               << "" << false << " Issue Reported";
        // Text that is no number is still printed in the line, but does not bring up the button.
        QTest::newRow("not a number") << "many"
                                      << "many issues Reported" << false << "many Issue Reported";
        // Values that read as numbers but cannot be shown as a count behave just like the empty
        // count above: no line, no button and no digits in the text.
        for (const char* unshown : {"NaN", "Infinity", "1e308", "99999999999999999999999"})
            QTest::newRow(unshown) << unshown << "" << false << " Issue Reported";
    }
    void counts() {
        QFETCH(QString, count);
        QFETCH(QString, issueLine);
        QFETCH(bool, issuesButton);
        QFETCH(QString, issuesText);
        QCOMPARE(RccRules::issueLine(count), issueLine);
        QCOMPARE(RccRules::showsIssuesButton(count), issuesButton);
        QCOMPARE(RccRules::issuesButtonText(count), issuesText);
    }

    void averageSpeed_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // A value of spaces alone counts as no value, so the result is empty and not a label
        // without a number.
        QTest::newRow("spaces") << "   "
                                << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("4") << "4"
                           << "Average Slab Speed : 4 days";
    }
    void averageSpeed() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QCOMPARE(RccRules::averageSpeedText(value), text);
    }

    void printIds_data() {
        // The ids are neither in numeric nor in alphabetical order, so the expected strings show
        // that the result follows the list: picking the first and third gives "5,7", and no picks
        // give an empty string.
        QTest::addColumn<QList<bool>>("picks"); // of the drawings 5, 12, 7
        QTest::addColumn<QString>("ids");
        QTest::newRow("5 and 7") << QList<bool>{true, false, true} << "5,7";
        QTest::newRow("12 only") << QList<bool>{false, true, false} << "12";
        QTest::newRow("none") << QList<bool>{false, false, false} << "";
    }
    void printIds() {
        QFETCH(QList<bool>, picks);
        QFETCH(QString, ids);
        // Just the id and the pick are set; the other fields keep their defaults.
        QList<get_rccstructure::Drawing> drawings(3);
        const QStringList names{"5", "12", "7"};
        for (int i = 0; i < 3; ++i) {
            drawings[i].drawing_id = names[i];
            drawings[i].isSelected = picks[i];
        }
        QCOMPARE(RccRules::selectedDrawingIds(drawings), ids);
    }

    void drawingFiles_data() {
        // The folder depends on the kind and the file type together. A masonry PDF lies in the
        // masonry folder, while a masonry DWG lies in the drawing folder along with the RCC files.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("name"); // null: absent
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("path");
        const QString media = QStringLiteral("/kelmaren-new/media/backend/images/");
        QTest::newRow("rcc pdf") << "RCC" << QVariant("plan.pdf") << true << media + "drawing/plan.pdf";
        QTest::newRow("rcc upper-case pdf") << "RCC" << QVariant("plan.PDF") << true << media + "drawing/plan.PDF";
        QTest::newRow("rcc dwg") << "RCC" << QVariant("plan.dwg") << false << media + "drawing/plan.dwg";
        QTest::newRow("masonry pdf") << "MASONRY" << QVariant("wall.pdf") << true << media + "masonry/wall.pdf";
        QTest::newRow("masonry dwg") << "MASONRY" << QVariant("wall.dwg") << false << media + "drawing/wall.dwg";
        // The name has to be escaped inside the path: the space becomes %20 and the # becomes %23.
        // A bare # would start the URL's fragment and cut the name short.
        QTest::newRow("name with a space")
            << "RCC" << QVariant("a b#1.dwg") << false << media + "drawing/a%20b%231.dwg";
        // The ending must include the dot, so "planpdf" is no PDF, whereas the upper-case ".PDF"
        // above is one.
        QTest::newRow("pdf without a dot") << "RCC" << QVariant("planpdf") << false << media + "drawing/planpdf";
        // With no name the URL ends at the folder, and since nothing marks the file as a PDF,
        // masonry falls back to the drawing folder too.
        QTest::newRow("no name") << "MASONRY" << QVariant() << false << media + "drawing/";
    }
    void drawingFiles() {
        QFETCH(QString, kind);
        QFETCH(QVariant, name);
        QFETCH(bool, pdf);
        QFETCH(QString, path);
        const Text file = name.isNull() ? Text() : Text(name.toString());
        QCOMPARE(RccRules::isPdfFile(file), pdf);
        // The path is compared fully encoded, because a decoded one would hide whether the
        // escaping took place.
        QCOMPARE(RccRules::drawingFileUrl(kind, file).path(QUrl::FullyEncoded), path);
    }

    void drawingMarks_data() {
        // A reported drawing is marked as reported even when it is verified as well, so
        // submit_report has to be looked at before verify.
        QTest::addColumn<QString>("submitReport");
        QTest::addColumn<QString>("verify");
        QTest::addColumn<int>("mark");
        QTest::newRow("reported and verified") << "1"
                                               << "1" << int(RccRules::DrawingMark::Reported);
        QTest::newRow("verified") << "0"
                                  << "1" << int(RccRules::DrawingMark::Verified);
        QTest::newRow("open") << "0"
                              << "0" << int(RccRules::DrawingMark::Open);
    }
    void drawingMarks() {
        QFETCH(QString, submitReport);
        QFETCH(QString, verify);
        QFETCH(int, mark);
        QCOMPARE(int(RccRules::drawingMark(submitReport, verify)), mark);
    }

    void headChecks() {
        // Four checks go in and three rows come out, which covers the limit, the standard labels
        // and the done rule at once.
        QList<MasonryCheck> checks(4);
        checks[0].head_title = QStringLiteral("Block Work");
        checks[0].head_check = QStringLiteral("0");
        checks[1].head_check = QStringLiteral("1");
        // checks[2] has no head_check: any value but "0" is done.
        checks[3].head_title = QStringLiteral("Fourth");
        const QList<RccRules::HeadCheckRow> rows = RccRules::headCheckRows(checks);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].label, QStringLiteral("Block Work"));
        // The second and third checks carry no title, so they get the label that belongs to their
        // position.
        QCOMPARE(rows[1].label, QStringLiteral("Internal Plaster"));
        QCOMPARE(rows[2].label, QStringLiteral("External Plaster"));
        // "0" is open, "1" is done, and the third check, which has no value, is done as well.
        QCOMPARE((QList<bool>{rows[0].done, rows[1].done, rows[2].done}), (QList<bool>{false, true, true}));
        // With fewer checks than three there are just as many rows as checks, and no rows at all
        // for an empty list.
        checks.resize(1);
        QCOMPARE(RccRules::headCheckRows(checks).size(), 1);
        QVERIFY(RccRules::headCheckRows({}).isEmpty());
    }

    // ---- the slab list

    void homeTilesOpenTheHubs() {
        const ProjectScope s = scope();
        const QString link;
        ProjectStructure entry;
        const WorkProgressList::TileContext context{s, link, link, link, entry};
        // Counts the tiles that were checked. Without it a changed title would make the loop skip
        // its tile, and the test would pass with nothing looked at.
        int found = 0;
        for (const WorkProgressList::TileRow& row : WorkProgressList::defaultRoutes().tiles) {
            if (row.title != u"R.C.C Structure" && row.title != u"Masonry")
                continue;
            ++found;
            QCOMPARE(int(row.onReturn), int(WorkProgressList::OnReturn::Reload));
            // The page is not pushed onto a navigator here, so the test owns it and deletes it at
            // the end of the round.
            std::unique_ptr<QWidget> page(row.open(context));
            if (row.title == u"Masonry")
                QVERIFY(qobject_cast<MasonryStructure*>(page.get()));
            else
                QVERIFY(qobject_cast<RccStructure*>(page.get()));
        }
        QCOMPARE(found, 2);
    }

    void firstPage() {
        Fixture f;
        // The last argument is the average speed of "4", which the speed bar's text is compared
        // with below.
        f.service.setJson(kOp, page(slabs(1, 3), "", "1", "4"));
        RccStructure* screen = open(f);
        CardListView* list = listOf(screen);
        QTRY_COMPARE(list->count(), 3);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        const TestService::Request sent = f.service.lastRequest(kOp);
        // The fields are compared as an ordered list, so a missing, extra or moved field fails the
        // test. The first page starts at offset 0 with a limit of 10.
        QCOMPARE(sent.fields, (QList<QPair<QString, QString>>{{"offset", "0"},
                                                              {"limit", "10"},
                                                              {"user_id", "9876543210"},
                                                              {"project_id", "101"},
                                                              {"towar_id", "11"}}));
        QCOMPARE(screen->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - TOWER A"));
        QCOMPARE(findNamed<AppText>(screen, "speedText")->text(), QStringLiteral("Average Slab Speed : 4 days"));
        // The speed bar is also a button: a tap explains in an alert how the average is worked
        // out.
        QVERIFY(f.tap("speedBar"));
        QCOMPARE(f.alertText(),
                 QStringLiteral("Average Slab speed is based on a algorithm calculated on the last 3 slabs."));
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.pressAlertButton("Okay"));
        QTRY_VERIFY(f.alertText().isEmpty());
        // The buttons go by their trimmed texts.
        QVERIFY(f.find("Order Supplies"));
        QVERIFY(f.find("Checklist"));
    }

    void firstReplyOutcomes_data() {
        // Each row is the very first reply the screen gets, with the state it must settle in and
        // whether the speed bar shows.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("speedBar");
        // An accepted page without slabs is empty and not failed, and the speed bar still shows
        // its average.
        QTest::newRow("no slabs") << page({}, "", "1", "4") << int(StateStack::State::Empty) << true;
        // A failed first load offers to try again, never the loading dots for good.
        QTest::newRow("refused") << page(slabs(1, 2), "", "1", "4", "1") << int(StateStack::State::Failed) << false;
        // The error code says success, but required keys such as slab_details are missing, so the
        // parser refuses the reply and the load counts as failed.
        QTest::newRow("not a page") << QByteArray(R"({"Response":{"error_code":"0","msg":"ok"}})")
                                    << int(StateStack::State::Failed) << false;
        // A speed of spaces hides the bar while the slab itself is listed as usual.
        QTest::newRow("blank speed") << page(slabs(1, 1), "", "1", "   ") << int(StateStack::State::Content) << false;
    }
    void firstReplyOutcomes() {
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        QFETCH(bool, speedBar);
        Fixture f;
        f.service.setJson(kOp, body);
        // Created before the screen opens, because opening it sends the request whose reply the
        // test waits for.
        QSignalSpy replies(f.network.manager(), &QNetworkAccessManager::finished);
        RccStructure* screen = open(f);
        QVERIFY(repliesHandled(replies, 1));
        auto* stack = screen->findChild<StateStack*>();
        QTRY_COMPARE(int(stack->state()), state);
        if (state == int(StateStack::State::Empty))
            QCOMPARE(findNamed<AppText>(stack, "emptyText")->text(), QStringLiteral("No Record Found"));
        QCOMPARE(findNamed<QWidget>(screen, "speedBar")->isVisible(), speedBar);
    }

    void pagesUntilTheEnd() {
        Fixture f;
        // Serves 25 slabs in three pages, picked by the offset asked for: 0 leads to 10, 10 leads
        // to 20, and 20 gives the five that remain.
        f.service.setHandler(kOp, [](const TestService::Request& r) {
            const QString offset = r.field("offset");
            if (offset == u"0")
                return TestService::Reply{.body = page(slabs(1, 10), "10")};
            if (offset == u"10")
                return TestService::Reply{.body = page(slabs(11, 10), "20")};
            return TestService::Reply{.body = page(slabs(21, 5))}; // no offset: the last page
        });
        RccStructure* screen = open(f);
        CardListView* list = listOf(screen);
        QTRY_COMPARE(list->count(), 10);
        QVERIFY(scrollToEnd(f, list));
        QTRY_COMPARE(list->count(), 20);
        QVERIFY(scrollToEnd(f, list));
        QTRY_COMPARE(list->count(), 25);
        QVERIFY(scrollToEnd(f, list));
        // One more press at the very end, since scrollToEnd sends none when the end is already in
        // view. The count must stay at three, because the last page gave no offset to go on from.
        QVERIFY(f.key("slabList", Qt::Key_PageDown));
        QCOMPARE(f.service.count(kOp), 3);
        QCOMPARE(f.service.lastRequest(kOp).field("offset"), QStringLiteral("20"));
        // Row 24 is the twenty-fifth slab, the last of the three pages.
        QVERIFY(in(list, 24, "slabCard"));
        QCOMPARE(in(list, 24, "slabCard")->accessibleName(), QStringLiteral("Slab 25"));
        QVERIFY(!list->card(0)); // scrolled far away: dropped

        // F5 starts again from the first page, which replaces the list; the end it leaves in view asks for
        // nothing until the user scrolls on.
        QVERIFY(f.key("slabList", Qt::Key_F5));
        QTRY_COMPARE(list->count(), 10);
        // The count of ten can only be read as the new first page once the fourth reply has been
        // answered, so both are waited for before the request is looked at.
        QTRY_COMPARE(f.answered(kOp), 4);
        QCOMPARE(f.service.requestsTo(kOp).at(3).field("offset"), QStringLiteral("0"));
        QVERIFY_RENDERED(f.navigator->top());
        // Checked after rendering, so that a request set off by the shorter list, whose end may
        // now be in view, would have shown up as a fifth.
        QCOMPARE(f.asked(kOp), 4);
        QVERIFY(f.key("slabList", Qt::Key_PageDown));
        QTRY_COMPARE(list->count(), 20);
        QCOMPARE(f.service.requestsTo(kOp).at(4).field("offset"), QStringLiteral("10"));
    }

    void oneNextPageAtATimeAndStaleRepliesDropped() {
        Fixture f;
        // The second page is held back for 300 ms, which leaves time to reach the end again and to
        // refresh while it is still on its way.
        f.service.setHandler(kOp, [](const TestService::Request& r) {
            if (r.field("offset") == u"10")
                return TestService::Reply{.body = page(slabs(11, 10), "20"), .delayMs = 300};
            return TestService::Reply{.body = page(slabs(1, 10), "10")};
        });
        QSignalSpy replies(f.network.manager(), &QNetworkAccessManager::finished);
        RccStructure* screen = open(f);
        CardListView* list = listOf(screen);
        QTRY_COMPARE(list->count(), 10);
        QVERIFY(scrollToEnd(f, list));
        QTRY_COMPARE(f.service.count(kOp), 2);
        // At the end again while the next page is on its way: no second request.
        QVERIFY(f.key("slabList", Qt::Key_PageUp));
        QVERIFY(scrollToEnd(f, list));
        // A pull past the top refreshes; the page still on its way is then stale.
        QVERIFY(scrollToTop(f, list));
        // Three wheel steps of 120, one notch each, sent at the top, where the list cannot scroll
        // further up. They have no scroll phase, as with an ordinary mouse wheel.
        for (int i = 0; i < 3; ++i) {
            QWheelEvent up(QPointF(50, 50), list->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(list->viewport(), &up);
        }
        // Three requests in total: first page, next page, refresh. The offset of 0 on the last one
        // tells the refresh from a second request for the next page.
        QTRY_COMPARE(f.service.count(kOp), 3);
        QCOMPARE(f.service.lastRequest(kOp).field("offset"), QStringLiteral("0"));
        // Waits for all three replies, the delayed one included. If that one were still added, the
        // list would now hold 20 slabs and not 10.
        QVERIFY(repliesHandled(replies, 3));
        QCOMPARE(list->count(), 10);
        QCOMPARE(f.service.count(kOp), 3);
        QCOMPARE(f.service.requestsTo(kOp).at(1).field("offset"), QStringLiteral("10"));
    }

    void cardContents_data() {
        // Each row changes the first slab and lists its completion mark, its issue line and
        // whether the checklist button carries its mark.
        QTest::addColumn<QJsonObject>("over");
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("issueLine"); // "" for none
        QTest::addColumn<bool>("checklistMark");
        const QJsonValue gone = kGone;
        QTest::newRow("open, no issues") << QJsonObject{} << int(StatusMark::Kind::Open) << "" << true;
        // With no title, status "1" counts as done, and the three issues are printed in a line of
        // their own.
        QTest::newRow("complete without title, 3 issues") << QJsonObject{{"complet_status", "1"}, {"issue_report", "3"}}
                                                          << int(StatusMark::Kind::Done) << "3 issues Reported" << true;
        QTest::newRow("title, status 0, checklist 0")
            << QJsonObject{{"complet_titile", "Deshuttered"}, {"check_list_flag", "0"}} << int(StatusMark::Kind::Open)
            << "" << false;
        // Taking the title away has the effect of an empty one, so "1" is done. Without
        // check_list_flag the checklist mark shows, unlike with the "0" of the row above.
        QTest::newRow("title, status 1, no title or flag keys")
            << QJsonObject{{"complet_titile", gone}, {"check_list_flag", gone}, {"complet_status", "1"}}
            << int(StatusMark::Kind::Done) << "" << true;
    }
    void cardContents() {
        QFETCH(QJsonObject, over);
        QFETCH(int, mark);
        QFETCH(QString, issueLine);
        QFETCH(bool, checklistMark);
        Fixture f;
        QJsonObject s = slab(1, over);
        // Put in for all rows, so the first card has both texts while the plain second slab shows
        // what a card looks like without a completion date.
        s.insert("error_title", "Delayed by 2 days");
        s.insert("completed_date", "2025-02-03");
        f.service.setJson(kOp, page(QJsonArray{s, slab(2)}));
        CardListView* list = listOf(open(f));
        QTRY_COMPARE(list->count(), 2);
        QCOMPARE(int(in<StatusMark>(list, 0, "completionMark")->kind()), mark);
        // A card without issues has no such label, so a missing widget is read as the empty text
        // the row expects.
        auto* issues = in<AppText>(list, 0, "issueLine");
        QCOMPARE(issues ? issues->text() : QString(), issueLine);
        QCOMPARE(in(list, 0, "checklistMark") != nullptr, checklistMark);
        QCOMPARE(in<AppText>(list, 0, "errorTitle")->text(), QStringLiteral("Delayed by 2 days"));
        QCOMPARE(in<AppText>(list, 0, "completedOn")->text(), QStringLiteral("Completed on - 2025-02-03"));
        // With no date the whole text is empty; the "Completed on" label does not stay behind by
        // itself.
        QCOMPARE(in<AppText>(list, 1, "completedOn")->text(), QString());
        // Only the first card offers the excavation log.
        QVERIFY(in(list, 0, "excavationButton"));
        QVERIFY(!in(list, 1, "excavationButton"));
    }

    // The service's zero dates and counts no number can hold print as nothing.
    void zeroDatesAndUnshowableCountsPrintNothing() {
        Fixture f;
        f.service.setJson(kOp, page(QJsonArray{slab(1, {{"est_complet_date", "0000-00-00"},
                                                        {"completed_date", "0000-00-00 00:00:00"},
                                                        {"issue_report", "NaN"},
                                                        {"issue_slab_report", "1e308"}})}));
        QWidget* screen = open(f);
        CardListView* list = listOf(screen);
        QTRY_COMPARE(list->count(), 1);
        QWidget* card = list->card(0);
        QVERIFY(card);
        QStringList texts;
        // Gathers the texts of the whole card, so that the checks below also catch a bad value in
        // a label they do not name.
        for (AppText* t : card->findChildren<AppText*>())
            texts << t->text();
        // The deadline label, unlike the completion one, stays when its date is blank, so it ends
        // after the dash.
        QVERIFY2(texts.contains(QStringLiteral("Est Deadline - ")), qPrintable(texts.join(u'|')));
        QCOMPARE(in<AppText>(list, 0, "completedOn")->text(), QString());
        QVERIFY(!in<AppText>(list, 0, "issueLine"));
        // Looks for pieces of the raw values: "0000" from the two dates, "NaN" from one count and
        // "e308" from the other.
        for (const QString& t : texts)
            QVERIFY2(!t.contains(u"0000") && !t.contains(u"NaN") && !t.contains(u"e308"), qPrintable(t));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void latestPageDecidesOrderSupplies() {
        Fixture f;
        // The first page allows Order Supplies with "1" and the second withdraws it with "0". The
        // flag belongs to the list as a whole, so cards of the first page must lose the button
        // too.
        f.service.setHandler(kOp, [](const TestService::Request& r) {
            if (r.field("offset") == u"10")
                return TestService::Reply{.body = page(slabs(11, 2), "", "0")};
            return TestService::Reply{.body = page(slabs(1, 10), "10", "1")};
        });
        CardListView* list = listOf(open(f));
        QTRY_COMPARE(list->count(), 10);
        QVERIFY(in(list, 0, "orderSuppliesButton"));
        QVERIFY(scrollToEnd(f, list));
        QTRY_COMPARE(list->count(), 12);
        // Cards scrolled far away have no widgets, so the check goes over the rows that are built
        // at the moment.
        for (int row : list->builtRows())
            QVERIFY2(!in(list, row, "orderSuppliesButton"), qPrintable(QString::number(row)));
    }

    void cardButtonsOpenTheirSlab_data() {
        // The first three buttons are tried on row 1, to show that a card passes its own slab and
        // not the first one. The excavation button exists on row 0 alone.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("daily progress report") << "dprButton" << 1 << "DailyProgressReport" << true;
        QTest::newRow("order supplies") << "orderSuppliesButton" << 1 << "OrderSuppliesScreen" << true;
        QTest::newRow("checklist") << "checklistButton" << 1 << "CheckListScreen" << true;
        QTest::newRow("excavation") << "excavationButton" << 0 << "ExcavationScreen" << false;
    }
    void cardButtonsOpenTheirSlab() {
        QFETCH(QString, button);
        QFETCH(int, row);
        QFETCH(QString, screen);
        QFETCH(bool, reloads);
        Fixture f;
        f.service.setJson(kOp, page(slabs(1, 10), "10"));
        QList<Opened> opened;
        CardListView* list = listOf(open(f, &opened));
        QTRY_COMPARE(list->count(), 10);
        QVERIFY(f.tap(in(list, row, button)));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].screen, screen);
        // For row 1 this expects "Slab 2" and "1002"; for row 0, "Slab 1" and "1001".
        QCOMPARE(opened[0].args, (QStringList{QStringLiteral("Slab %1").arg(row + 1), QString::number(1001 + row)}));
        QCOMPARE(f.top<PlaceholderPage>()->title(), screen);
        // A return reloads from the first page (and replaces the list), or does nothing.
        if (reloads) {
            // popAndReload comes first because the new card proves the reload is through; the
            // counts are then final.
            QVERIFY(popAndReload(f, list));
            QCOMPARE(f.service.count(kOp), 2);
            QCOMPARE(f.service.lastRequest(kOp).field("offset"), QStringLiteral("0"));
            QCOMPARE(list->count(), 10);
        } else {
            // The spy is in place before the page closes, so a request sent at once is seen. 200
            // ms without one counts as no reload.
            QSignalSpy received(&f.service, &TestService::requestReceived);
            f.navigator->pop();
            QVERIFY(!received.wait(200));
        }
    }

    void mprOpensWithTheScope() {
        Fixture f;
        f.service.setJson(kOp, page(slabs(1, 1)));
        QList<Opened> opened;
        CardListView* list = listOf(open(f, &opened));
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(f.tap("MPR"));
        QCOMPARE(opened.size(), 1);
        // This button belongs to the screen and not to a card, so it passes the project and tower
        // ids and no slab.
        QCOMPARE(opened[0].args, (QStringList{"101", "11"}));
    }

    void expansionMovesAndPassesItsSlab() {
        Fixture f;
        // The counts differ on purpose: slab 1 must open without the issues button and slab 2 with
        // it.
        QJsonArray rows{slab(1, {{"issue_slab_report", "0"}}), slab(2, {{"issue_slab_report", "2"}})};
        f.service.setJson(kOp, page(rows));
        QList<Opened> opened;
        CardListView* list = listOf(open(f, &opened));
        QTRY_COMPARE(list->count(), 2);
        QVERIFY(!in(list, 0, "slabExpanded"));

        QVERIFY(f.tap(in(list, 0, "slabCard")));
        QTRY_VERIFY(in(list, 0, "slabExpanded"));
        QVERIFY(!in(list, 0, "slabIssuesButton")); // its count was 0 when it opened
        QVERIFY(f.tap(in(list, 0, "slabCard")));
        // Closing swaps the card for a new one, so the test waits until the header is there again
        // and the expanded part is gone.
        QTRY_VERIFY(in(list, 0, "slabCard") && !in(list, 0, "slabExpanded"));

        QVERIFY(f.tap(in(list, 1, "slabCard")));
        QTRY_VERIFY(in(list, 1, "slabExpanded"));
        QCOMPARE(in<QPushButton>(list, 1, "slabIssuesButton")->text(), QStringLiteral("2 Issue Reported"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // One card is open at a time: opening slab 1 closes slab 2 without a tap on it.
        QVERIFY(f.tap(in(list, 0, "slabCard")));
        QTRY_VERIFY(in(list, 0, "slabExpanded"));
        QVERIFY(!in(list, 1, "slabExpanded"));

        // Another card's buttons leave the expanded slab's own id on its rows.
        QVERIFY(f.tap(in(list, 1, "dprButton")));
        QVERIFY(popAndReload(f, list));
        QCOMPARE(f.service.count(kOp), 2);
        QVERIFY(in(list, 0, "slabExpanded")); // the expanded position stays across the reload
        QVERIFY(f.tap(in(list, 0, "reportIssuesButton")));
        QVERIFY(popAndReload(f, list));
        QVERIFY(f.tap(in(list, 0, "slabCheckRow")));
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened[1].screen, QStringLiteral("IssueRccReport"));
        // Reported from the slab itself, the slab's id also stands in for the check id, and the
        // type is "1". A drawing's issues are opened with type "0" and the id of its own check.
        QCOMPARE(opened[1].args, (QStringList{"1001", "1", "1001", "Slab 1", "plist..drawings[]"}));
        QCOMPARE(opened[2].screen, QStringLiteral("SlabStatusScreen"));
        // The lookup by name gives the first check row, hence "s1", together with the id of the
        // expanded slab.
        QCOMPARE(opened[2].args, (QStringList{"Slab 1", "s1", "1001", "true"}));
    }

    // A card opened at the foot of the list shows what it opened: the list scrolls it into sight.
    void aCardOpenedLowComesIntoView() {
        Fixture f;
        f.service.setJson(kOp, page(slabs(1, 10)));
        // A fixed, low window, so that ten cards do not fit and one of them sits at the lower
        // edge.
        f.navigator->resize(1100, 650);
        CardListView* list = listOf(open(f));
        QTRY_COMPARE(list->count(), 10);
        int low = -1;
        // Looks for the last card in full view: its header is wholly in sight while the card after
        // it is not. Opening that one has to push its lower part out of the window unless the list
        // scrolls.
        for (int row = 0; row < list->count() && low < 0; ++row)
            if (QWidget* card = in(list, row, "slabCard");
                card && wholeInSight(card) && !wholeInSight(list->card(row + 1)))
                low = row;
        QVERIFY(low >= 0);
        QVERIFY(f.tap(in(list, low, "slabCard")));
        QTRY_VERIFY(in(list, low, "slabExpanded"));
        QTRY_VERIFY(wholeInSight(list->card(low)));
    }

    void keyboardTogglesACard() {
        Fixture f;
        f.service.setJson(kOp, page(slabs(1, 2)));
        CardListView* list = listOf(open(f));
        QTRY_COMPARE(list->count(), 2);
        // The card is found by its accessible name, which is also what assistive tools read. Space
        // opens it and Return closes it.
        QVERIFY(f.key("Slab 2", Qt::Key_Space));
        QTRY_VERIFY(in(list, 1, "slabExpanded"));
        // Opening replaced the card, and the old one keeps the same name until it is deleted.
        // Without this step the next key could go to the old card.
        dropReplacedCards();
        QVERIFY(f.key("Slab 2", Qt::Key_Return));
        QTRY_VERIFY(in(list, 1, "slabCard") && !in(list, 1, "slabExpanded"));
    }

    void printsPickedDrawingsInListOrder() {
        Fixture f;
        // In this order the ids are 5, 12, 7, so neither sorting them nor keeping the order of the
        // taps would give the expected result.
        QJsonArray drawings{drawing("5", "Footing Plan"), drawing("12", "Beam Layout"), drawing("7", "Column Plan")};
        f.service.setJson(kOp, page(QJsonArray{slab(1, {{"drawings", drawings}})}));
        f.service.setJson(kPrint, R"({"Response":{"error_code":"0","msg":"saved"}})");
        CardListView* list = listOf(open(f));
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(f.tap(in(list, 0, "slabCard")));
        QTRY_VERIFY(in(list, 0, "printButton"));
        QVERIFY(f.tap(in(list, 0, "printButton")));
        QVERIFY(f.top<PrintDrawingsDialog>());
        // With no pick there would be no drawing ids to send, so the button stays disabled until
        // something is chosen.
        QVERIFY(!f.find("printSubmit")->isEnabled()); // nothing picked yet
        QVERIFY(f.tap("Column Plan"));
        QVERIFY(f.tap("Footing Plan"));
        QVERIFY(f.tap("Beam Layout"));
        QVERIFY(f.tap("Beam Layout")); // picked again off
        QVERIFY(f.tap("CLOSE"));
        // Closing the dialog sends nothing: the single print request counted further down comes
        // from the second visit.
        QVERIFY(!f.top<PrintDrawingsDialog>());

        // The picks are kept with the slab.
        QTRY_VERIFY(in(list, 0, "printButton"));
        QVERIFY(f.tap(in(list, 0, "printButton")));
        // The dialog is a new one, so the marks show that the picks outlived the first. The beam
        // drawing was picked and then taken back, so it is open.
        QCOMPARE(f.find("Footing Plan")->findChild<StatusMark*>()->kind(), StatusMark::Kind::Done);
        QCOMPARE(f.find("Beam Layout")->findChild<StatusMark*>()->kind(), StatusMark::Kind::Open);
        QVERIFY(f.tap("printSubmit"));
        QTRY_COMPARE(f.service.count(kPrint), 1);
        // Column Plan was tapped first, yet the ids go out as "5,7", the order of the slab's
        // drawings.
        QCOMPARE(
            f.service.lastRequest(kPrint).fields,
            (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"slab_id", "1001"}, {"drawing_id", "5,7"}}));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Hard copy will be delivered at site in 3 working days."));
        // The loading dialog must be gone by the time the alert shows, or it would stay over the
        // page.
        QCOMPARE(f.loadingDialogs(), 0);
        // Closed by keyboard, the alert hands the focus back to Print on the expanded slab, never the page top.
        f.press(Qt::Key_Return);
        QTRY_VERIFY(f.alertText().isEmpty());
        QTRY_COMPARE(f.focused(), in(list, 0, "printButton"));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
    }

    void failedPrintKeepsThePicks() {
        Fixture f;
        QJsonArray drawings{drawing("5", "Footing Plan"), drawing("7", "Column Plan")};
        f.service.setJson(kOp, page(QJsonArray{slab(1, {{"drawings", drawings}})}));
        // A failure at HTTP level, with a body that is not JSON.
        f.service.setJson(kPrint, "Server error", 500);
        CardListView* list = listOf(open(f));
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(f.tap(in(list, 0, "slabCard")));
        QTRY_VERIFY(in(list, 0, "printButton"));
        QVERIFY(f.tap(in(list, 0, "printButton")));
        QVERIFY(f.tap("Column Plan"));
        QVERIFY(f.tap("printSubmit"));
        QTRY_COMPARE(f.service.count(kPrint), 1);
        QTRY_VERIFY(!f.alertText().isEmpty());
        // The wording of the failure is left open; it just must not be the message that promises
        // delivery.
        QVERIFY(f.alertText() != QStringLiteral("Hard copy will be delivered at site in 3 working days."));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_VERIFY(f.alertText().isEmpty());
        // Opening the dialog again must show the earlier pick and an enabled button, so that the
        // user can send once more without choosing again.
        QVERIFY(f.tap(in(list, 0, "printButton")));
        QCOMPARE(f.find("Column Plan")->findChild<StatusMark*>()->kind(), StatusMark::Kind::Done);
        QVERIFY(f.find("printSubmit")->isEnabled());
    }

    void drawingRows() {
        Fixture f;
        // The first drawing has all three flags set, the second is verified without a report, and
        // the third has none.
        QJsonArray drawings{drawing("5", "Footing Plan", {{"submit_report", "1"}, {"issuse", "1"}, {"verify", "1"}}),
                            drawing("6", "Beam Layout", {{"verify", "1"}}), drawing("7", "Column Plan")};
        f.service.setJson(kOp, page(QJsonArray{slab(1, {{"drawings", drawings}})}));
        QList<Opened> opened;
        CardListView* list = listOf(open(f, &opened));
        QTRY_COMPARE(list->count(), 1);
        QVERIFY(f.tap(in(list, 0, "slabCard")));
        QTRY_VERIFY(in(list, 0, "slabExpanded"));
        const QList<QWidget*> rows = list->card(0)->findChildren<QWidget*>("drawingRow");
        QCOMPARE(rows.size(), 3);
        // Reported: the red mark, "Issues" and the green check together.
        QVERIFY(rows[0]->findChild<QPushButton*>("drawingIssueMark"));
        QVERIFY(rows[0]->findChild<QPushButton*>("drawingIssuesButton"));
        // Collects the marks row by row, so the comparison checks their order as well as their
        // kinds, and an extra mark in any row fails it.
        QList<StatusMark::Kind> marks;
        for (QWidget* row : rows)
            for (StatusMark* m : row->findChildren<StatusMark*>())
                marks << m->kind();
        QCOMPARE(marks,
                 (QList<StatusMark::Kind>{StatusMark::Kind::Done, StatusMark::Kind::Verified, StatusMark::Kind::Open,
                                          StatusMark::Kind::Open, StatusMark::Kind::Open}));
        QVERIFY(!rows[1]->findChild<QPushButton*>("drawingIssuesButton"));

        // The red mark and "Issues" open the drawing's issues; both returns reload.
        QVERIFY(f.tap(rows[0]->findChild<QPushButton*>("drawingIssueMark")));
        // For drawing 5 this is its check id "c5", type "0", the slab's id, the drawing's title
        // and the drawing's id.
        QCOMPARE(opened.last().args, (QStringList{"c5", "0", "1001", "Footing Plan", "5"}));
        QVERIFY(popAndReload(f, list));
        QCOMPARE(f.service.count(kOp), 2);
        QCOMPARE(f.service.lastRequest(kOp).field("offset"), QStringLiteral("0"));
        // Looked up anew and not taken from `rows`, whose widgets belong to the card that the
        // reload has just replaced.
        QVERIFY(f.tap(in(list, 0, "drawingIssuesButton")));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.last().screen, QStringLiteral("IssueRccReport"));
        QVERIFY(popAndReload(f, list));
        QCOMPARE(f.service.count(kOp), 3);

        // Elsewhere the row opens the drawing's revisions.
        QVERIFY(f.tap(list->card(0)->findChildren<QWidget*>("drawingRow").at(2)));
        auto* revisions = f.top<RevisionRccStructerView>();
        QVERIFY(revisions);
        // The title joins project, slab and drawing in upper case; the third row was tapped, so it
        // ends with the column plan.
        QCOMPARE(revisions->findChild<AppBar*>()->title(), QStringLiteral("SAHYADRI HEIGHTS - SLAB 1 - COLUMN PLAN"));
    }

    void revisionFiles_data() {
        // A file either opens in the built-in viewer or goes to the browser. Each row fills in one
        // of the two expectations and leaves the other empty, which is also how the test chooses
        // its checks.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("viewerPath"); // "" when the browser opens it
        QTest::addColumn<QString>("browserUrlEnd");
        const QString media = QStringLiteral("/kelmaren-new/media/backend/images/");
        QTest::newRow("rcc pdf") << "RCC"
                                 << "plan.pdf" << media + "drawing/plan.pdf"
                                 << "";
        QTest::newRow("rcc upper-case pdf") << "RCC"
                                            << "plan.PDF" << media + "drawing/plan.PDF"
                                            << "";
        // The space in the name must arrive at the browser as %20.
        QTest::newRow("rcc dwg") << "RCC"
                                 << "plan v2.dwg"
                                 << ""
                                 << "/images/drawing/plan%20v2.dwg";
        QTest::newRow("masonry pdf") << "MASONRY"
                                     << "wall.pdf" << media + "masonry/wall.pdf"
                                     << "";
        QTest::newRow("masonry dwg") << "MASONRY"
                                     << "wall.dwg"
                                     << ""
                                     << "/images/drawing/wall.dwg";
    }
    void revisionFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QString, viewerPath);
        QFETCH(QString, browserUrlEnd);
        Fixture f;
        // The view is pushed directly and not through openHub, so the test signs in by itself.
        f.signIn();
        // The version is wrapped in an outer object and taken out again below, which passes the
        // file names through real JSON text before they are read into the masonry type. The view
        // gets that type for both kinds.
        const QByteArray json = QJsonDocument(QJsonObject{{"v", version("R1", {"a.pdf"}, {file})}}).toJson();
        get_project_masonry::DrawingVersion first;
        // The first revision has just a name and no files, so the view must also cope with an
        // empty one. The file under test is in the second.
        first.name = QStringLiteral("R0");
        get_project_masonry::DrawingVersion second =
            fromJson<get_project_masonry::DrawingVersion>(QJsonDocument::fromJson(json).object().value("v").toObject());
        auto* view = f.push(new RevisionRccStructerView(scope(), "Slab 1 - PLAN", {first, second}, kind));
        QTRY_VERIFY(f.find("R1"));
        QCOMPARE(view->findChildren<QWidget*>("revisionRow").size(), 2);
        // Revisions start closed: the file's entry exists but is not visible until its header is
        // tapped.
        QVERIFY(!f.find(file)->isVisible());
        QVERIFY(f.tap(view->findChildren<QWidget*>("revisionRow").at(1)->findChild<QWidget*>("tileHeader")));
        // Being visible is not enough for a tap. The entry must also have grown to more than 30
        // pixels in height, so that the tap lands on it.
        QTRY_VERIFY(f.find(file) && f.find(file)->isVisible() && f.find(file)->height() > 30);
        QVERIFY(f.tap(file));
        if (!viewerPath.isEmpty()) {
            QVERIFY(f.top<PdfViewer>());
            // The viewer asks the service for the file itself, so the path is read from the
            // requests received. The launcher must stay unused in this case.
            QTRY_COMPARE(pdfRequested(f), viewerPath);
            QVERIFY(f.launcher.opened.isEmpty());
        } else {
            QCOMPARE(f.launcher.opened.size(), 1);
            // Just the end of the URL is compared, in encoded form, which leaves the host out of
            // the expectation.
            QVERIFY2(f.launcher.opened[0].toString(QUrl::FullyEncoded).endsWith(browserUrlEnd),
                     qPrintable(f.launcher.opened[0].toString()));
            // The browser opens outside the app, so the revision view must still be on top.
            QVERIFY(f.top<RevisionRccStructerView>());
        }
    }
};

// Provides main with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestRccStructure)
#include "tst_rcc_structure.moc"
