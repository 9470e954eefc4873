/*
 * Feeds literal reply bodies to the JSON readers for reports, issues, checklists and monthly
 * reports, then calls the ReportRules functions that decide what may be submitted and how it is
 * encoded. The reader slots fix which gaps in a reply are filled with an empty value and which
 * make the whole body refused. The rule slots use a table of rows where a rule has several cases,
 * and compare complete field names and JSON texts, so order and spelling count. No slot leaves
 * anything behind for another, so one can be run alone.
 */
#include <QtTest>

#include "core/records/get_rccissuereport_dropdown.h"
#include "core/rules/report_rules.h"
#include "modules/rcc/records/get_all_check_list.h"
#include "modules/rcc/records/get_lab_report_ok.h"
#include "modules/rcc/records/get_masonry_issue_report.h"
#include "modules/rcc/records/get_masonry_status.h"
#include "modules/rcc/records/get_mpr.h"
#include "modules/rcc/records/project_slab_check_list.h"

using namespace ReportRules;

namespace {
// Whether `parse` refuses `body`.
template <class F> bool refuses(F parse, const QByteArray& body) {
    // Nothing but ParseError counts as a refusal. Another exception leaves this helper and fails
    // the test, so a reader that breaks in some other way is not mistaken for one that refuses.
    try {
        (void)parse(body);
        return false;
    } catch (const ParseError&) {
        return true;
    }
}

// The names are a fixed word, present exactly when there are ids. The JSON compared in issueUpload
// carries the ids and no names, so their wording does not matter there.
AddIssue row(const QString& file, const QString& ids = {}, const QString& remarks = {}) {
    AddIssue a;
    a.arrayFiles = file;
    a.selectReportingToStrings = ids;
    a.selectReportingToController = ids.isEmpty() ? QString() : QStringLiteral("someone");
    a.issueTextEditingController = remarks;
    return a;
}

// Joins each part to "field path", so that a single list comparison checks the field, the file and
// the order of the parts.
QStringList names(const QList<UploadFile>& parts) {
    QStringList out;
    for (const UploadFile& p : parts)
        out << p.field + u' ' + p.path;
    return out;
}
} // namespace

// QtTest runs the private slots, and takes one whose name ends in _data as the table for the slot
// of the same name without that ending.
class TestReportRules : public QObject {
    Q_OBJECT
private slots:
    // ---- records

    void statusReports() {
        const GetLabReportOk none = getLabReportOkFromJson("{}");
        QVERIFY(!none.Response);
        // A report with no keys at all is still read. Its lists come out empty instead of failing
        // the body.
        const GetLabReportOk bare = getLabReportOkFromJson(R"({"Response":{"error_code":"0","slab_report":[{}]}})");
        QCOMPARE(bare.Response->slab_report.size(), 1);
        QVERIFY(bare.Response->slab_report.first().image.isEmpty());
        QVERIFY(valueTexts(bare.Response->slab_report.first().report_vedio).isEmpty());
        // Videos are taken by their text form, whatever kind they come as.
        const GetMasonryStatus m = getMasonryStatusFromJson(
            R"({"Response":{"error_code":"0","masonry_report":[{"image":["a.jpg"],"report_vedio":[12,"b.mp4",null]}]}})");
        // Three entries give two texts: the number 12 becomes "12", and the null is dropped.
        QCOMPARE(valueTexts(m.Response->masonry_report.first().report_vedio), (QStringList{"12", "b.mp4"}));
        // Pictures are stricter than videos: a number among them refuses the body. So does an
        // error_code sent as the number 0 instead of the text "0".
        QVERIFY(refuses(getMasonryStatusFromJson, R"({"Response":{"masonry_report":[{"image":[3]}]}})"));
        QVERIFY(refuses(getLabReportOkFromJson, R"({"Response":{"error_code":0}})"));
    }

    void issueReplies() {
        const RccIssueReportDropdownData d = rccIssueReportDropdownDataFromJson(
            R"({"Response":{"error_code":"0","msg":"","issue_in":[],"report_to":[{"report_to_id":"3","report_to_name":"A","isSelected":true}]}})");
        QCOMPARE(d.Response.report_to.size(), 1);
        QVERIFY(!d.Response.report_to.first().isSelected); // the tick is never the service's
        // An empty issue_in list was accepted above, but a body with no report_to key is refused.
        QVERIFY(
            refuses(rccIssueReportDropdownDataFromJson, R"({"Response":{"error_code":"0","msg":"","issue_in":[]}})"));

        // A date no screen reads does not hide the list.
        const GetMasonryIssueReport m = getMasonryIssueReportFromJson(
            R"({"Response":{"error_code":"0","masonry_issue_report":[{"resolvedate":"not a date"},{"resolvedate":"2025-03-06T10:00:00"}]}})");
        QCOMPARE(m.Response->masonry_issue_report.size(), 2);
        QVERIFY(!m.Response->masonry_issue_report[0].resolvedate);
        QVERIFY(m.Response->masonry_issue_report[1].resolvedate);
        QVERIFY(m.Response->masonry_issue_report[1].image.isEmpty());
        // A Response that is null reads like one left out, not as an error.
        QVERIFY(!getMasonryIssueReportFromJson(R"({"Response":null})").Response);
    }

    void checklistReplies() {
        const GetAllCheckList all = getAllCheckListFromJson(R"({"Response":{"error_code":"0"}})");
        QVERIFY(all.Response->check_list.isEmpty());
        QVERIFY(refuses(getAllCheckListFromJson, R"({"Response":{"error_code":0}})"));
        // The item's keys come in another order than the one written back, and check_flag is
        // missing, so the text below shows both the reordering and the null.
        const ProjectSlabCheckList items = projectSlabCheckListFromJson(
            R"({"Response":{"error_code":"0","slab_check_list":[{"check_remark":"r","name":"n","id":"1"}]}})");
        // Sent back with its keys in their order, an absent value as null.
        QCOMPARE(toJson(items.Response->slab_check_list),
                 QStringLiteral(R"([{"id":"1","name":"n","check_flag":null,"check_remark":"r"}])"));
    }

    void monthlyReports() {
        const GetProjectMprList r = getProjectMprListFromJson(
            R"({"Response":{"error_code":"0","monthly_report":[{"slab_mon_document":"a.pdf","slab_monthly_created_at":"","slab_monthly_update_at":"2024-03-01 10:00:00"}]}})");
        QCOMPARE(r.Response->monthly_report.size(), 1);
        // An empty text in a date field means no date. The row itself is kept.
        QVERIFY(!r.Response->monthly_report.first().slab_monthly_created_at);
        QVERIFY(getProjectMprListFromJson(R"({"Response":{"error_code":"0"}})").Response->monthly_report.isEmpty());
    }

    // ---- rules

    void statusSubmitCheck_data() {
        // The choice is an index: -1 stands for nothing chosen and 3 for the typed comment. Lower
        // numbers are the fixed verdicts, which pass whatever the comment holds.
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<bool>("passes");
        QTest::newRow("file and verdict") << 1 << 0 << "" << true;
        QTest::newRow("no file") << 0 << 0 << "" << false;
        // Files and a typed text do not make up for a missing choice.
        QTest::newRow("no choice") << 2 << -1 << "text" << false;
        QTest::newRow("comment chosen, empty") << 1 << 3 << "" << false;
        QTest::newRow("comment chosen, typed") << 4 << 3 << "cracks" << true;
        QTest::newRow("verdict with a comment kept") << 1 << 2 << "kept" << true;
    }
    void statusSubmitCheck() {
        QFETCH(int, files);
        QFETCH(int, choice);
        QFETCH(QString, comment);
        QFETCH(bool, passes);
        QCOMPARE(statusSubmitPasses(files, choice, comment), passes);
    }

    void statusMessageAndParts() {
        // A fixed verdict sends its own wording and ignores what was typed; choice 3 sends the
        // typed text.
        QCOMPARE(statusMessage(1, QStringLiteral("typed")), QStringLiteral("Ideal Work"));
        QCOMPARE(statusMessage(3, QStringLiteral("typed")), QStringLiteral("typed"));
        // The ending decides the field, in either case of letters, and the parts stay in the order
        // picked instead of being grouped by kind.
        QCOMPARE(names(statusFileParts({"/t/a.jpg", "/t/b.MP4", "/t/c.mp4", "/t/d.png"})),
                 (QStringList{"slabimage[] /t/a.jpg", "slab_vedio[] /t/b.MP4", "slab_vedio[] /t/c.mp4",
                              "slabimage[] /t/d.png"}));
    }

    void fileKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("picture");
        QTest::addColumn<bool>("video");
        QTest::newRow("pdf") << "a.pdf" << true << false << false;
        QTest::newRow("PDF in capitals") << "A.PDF" << true << false << false;
        QTest::newRow("jpeg") << "site.jpeg" << false << true << false;
        QTest::newRow("PNG in capitals") << "site.PNG" << false << true << false;
        // A name that merely equals an ending has no ending, so it is of no kind.
        QTest::newRow("no dot") << "pdf" << false << false << false;
        QTest::newRow("video") << "walk.MP4" << false << false << true;
        // The last ending decides: this is a picture although ".pdf" stands inside the name.
        QTest::newRow("several dots") << "a.pdf.jpg" << false << true << false;
    }
    void fileKinds() {
        QFETCH(QString, name);
        QFETCH(bool, pdf);
        QFETCH(bool, picture);
        QFETCH(bool, video);
        QCOMPARE(isPdfName(name), pdf);
        QCOMPARE(isPictureName(name), picture);
        QCOMPARE(isVideoName(name), video);
        // Unlike the checks above, namesVideo also finds the video ending in the middle of a name.
        QVERIFY(namesVideo(QStringLiteral("clip.MP4.jpg")));
        QVERIFY(!namesVideo(QStringLiteral("clip.jpg")));
    }

    void reportingTo() {
        QList<ReportTo> people{{"3", "Rahul", true}, {"7", "Nobody", false}, {"12", "Meera", true}};
        AddIssue r;
        applyReportingTo(r, people);
        // Ids are joined by a bare comma and names by a comma and a blank, both in the order of
        // the people.
        QCOMPARE(r.selectReportingToStrings, QStringLiteral("3,12"));
        QCOMPARE(r.selectReportingToController, QStringLiteral("Rahul, Meera"));
        people[0].isSelected = false;
        // Applying again replaces the earlier values: with the first tick gone, "3,12" becomes
        // "12".
        applyReportingTo(r, people);
        QCOMPARE(r.selectReportingToStrings, QStringLiteral("12"));
        QVERIFY(everyRowAddressed({r, r}));
        // One row without ids is enough to fail the whole list.
        QVERIFY(!everyRowAddressed({r, r, AddIssue{}}));
    }

    void issueUpload() {
        // The middle row has no file, yet the video is numbered 2: the number in the field name is
        // the row's position, not a count of files.
        const QList<AddIssue> rows{row("/t/crack.jpg", "3", "first"), row({}, "3,12"), row("/t/walk.mp4", "12", "x")};
        QCOMPARE(names(issueFileParts(rows)),
                 (QStringList{"issue_image0[] /t/crack.jpg", "issue_vedio2[] /t/walk.mp4"}));
        // The same place is repeated in each row, and an empty remark is written as "" instead of
        // being left out or null.
        QCOMPARE(reportIssueJson(rows, QStringLiteral("plist..drawings[]")),
                 QStringLiteral(R"([{"issue_in":"plist..drawings[]","report_to":"3","remarks":"first"},)"
                                R"({"issue_in":"plist..drawings[]","report_to":"3,12","remarks":""},)"
                                R"({"issue_in":"plist..drawings[]","report_to":"12","remarks":"x"}])"));
        QVERIFY(canResolve(QStringLiteral("0")));
        QVERIFY(!canResolve(QStringLiteral("1")));
        QVERIFY(!canResolve(QStringLiteral("2")));
        // No value at all is not taken for "0", so such an issue cannot be resolved.
        QVERIFY(!canResolve(Text()));
    }

    void checkFlags_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("after");
        QTest::newRow("yes on none") << "0"
                                     << "1"
                                     << "1";
        // Pressing the chip that matches the current flag takes the answer back to "0". A chip
        // that differs from it simply replaces the flag, even an unfamiliar one such as "7".
        QTest::newRow("yes twice") << "1"
                                   << "1"
                                   << "0";
        QTest::newRow("no after yes") << "1"
                                      << "2"
                                      << "2";
        QTest::newRow("no twice") << "2"
                                  << "2"
                                  << "0";
        QTest::newRow("other value") << "7"
                                     << "2"
                                     << "2";
    }
    void checkFlags() {
        QFETCH(QString, start);
        QFETCH(QString, chip);
        QFETCH(QString, after);
        QCOMPARE(toggledCheckFlag(start, chip), after);
        QCOMPARE(toggledCheckFlag(Text(), QStringLiteral("1")), QStringLiteral("1"));
        // The text follows the save status sent: "0" for a save, "1" for a submit.
        QCOMPARE(checklistDoneText(QStringLiteral("0")), QStringLiteral("Checklist Saved Successfully."));
        QCOMPARE(checklistDoneText(QStringLiteral("1")), QStringLiteral("Checklist Submitted Successfully."));
    }
};

// No widget is made here, so a core application is enough. The class has Q_OBJECT and lives in a
// .cpp file, which is why its generated moc code is included below.
QTEST_GUILESS_MAIN(TestReportRules)
#include "tst_report_rules.moc"
