/*
 * Exercises the records that turn task and meeting replies from JSON into structs and back, and
 * the rules that choose members, build task JSON, format dates and sort file names by kind. Where
 * a slot has a twin ending in _data, Qt Test runs the slot once per row and QFETCH reads that
 * row's columns by name, so names and types must agree in both. The default locale and the
 * environment variable set here belong to the whole process and outlive the slot that sets them.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "core/records/get_user_task_by_id.h"
#include "modules/tasks/records/get_all_members_by_project.h"
#include "modules/tasks/records/get_meeting_id.h"
#include "modules/tasks/records/metting_details_by_user.h"
#include "modules/tasks/task_manager_rules.h"

using namespace TaskManagerRules;

namespace {
// Returns a shared pointer because Members holds its entries that way. Marks are written through
// the pointer, so even a const Members list can have its marks changed.
std::shared_ptr<Member> member(const QString& name, const QString& id, bool marked = false) {
    auto m = std::make_shared<Member>();
    m->member_name = name;
    m->member_id = id;
    m->isSelected = marked;
    return m;
}
} // namespace

class TestTaskManagerRecords : public QObject {
    Q_OBJECT

private slots:
    // Each row names the parser to run and the length its list must have. The optional parts of a
    // reply are tested by leaving them out, the strict parts by giving a value of the wrong JSON
    // kind.
    void records_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("which"); // 0 tasks, 1 meetings, 2 details, 3 members
        QTest::addColumn<int>("count"); // -1: the parse fails
        QTest::newRow("tasks without their lists") << QByteArray("{\"Response\":{\"error_code\":\"0\",\"user_task\":[{"
                                                                 "\"task_id\":\"7\",\"task_title\":\"Cure slab\"}]}}")
                                                   << 0 << 1;
        QTest::newRow("tasks with only a code") << QByteArray("{\"Response\":{\"error_code\":\"0\"}}") << 0 << 0;
        // The task reply takes an object here and keeps it, while the meeting reply further down
        // fails on an object under the same key. The two records must not be made to share one
        // rule.
        QTest::newRow("order_list an object")
            << QByteArray("{\"Response\":{\"error_code\":\"0\",\"order_list\":{\"a\":1},\"user_task\":[]}}") << 0 << 0;
        QTest::newRow("a number for a text")
            << QByteArray("{\"Response\":{\"error_code\":\"0\",\"user_task\":[{\"task_id\":7}]}}") << 0 << -1;
        QTest::newRow("a boolean for a text")
            << QByteArray("{\"Response\":{\"error_code\":\"0\",\"offset\":true}}") << 0 << -1;
        QTest::newRow("a task that is a text") << QByteArray("{\"Response\":{\"user_task\":[\"x\"]}}") << 0 << -1;
        QTest::newRow("images not a list")
            << QByteArray("{\"Response\":{\"user_task\":[{\"images\":\"a.png\"}]}}") << 0 << -1;
        QTest::newRow("not json") << QByteArray("<html>") << 0 << -1;
        // share_details mixes a number, a text and a null and still reads, so its elements are not
        // checked for kind. filter_data is stricter: a number in it fails the parse, as a later
        // row shows.
        QTest::newRow("meetings with members and tasks")
            << QByteArray(
                   "{\"Response\":{\"error_code\":\"0\",\"filter_data\":[\"Asha\"],\"metting_data\":[\n                "
                   "{\"metting_id\":\"3\",\"share_details\":[1,\"x\",null],\"member_details\":[{\"member_name\":"
                   "\"Asha\"}],\n                 \"task_details\":[{\"task_id\":\"1\"}]}]}}")
            << 1 << 1;
        QTest::newRow("meetings order_list an object")
            << QByteArray("{\"Response\":{\"error_code\":\"0\",\"order_list\":{}}}") << 1 << -1;
        QTest::newRow("meetings filter of numbers")
            << QByteArray("{\"Response\":{\"error_code\":\"0\",\"filter_data\":[1]}}") << 1 << -1;
        QTest::newRow("details empty") << QByteArray("{\"Response\":{\"error_code\":\"0\",\"metting_data\":[]}}") << 2
                                       << 0;
        QTest::newRow("details with a list for a text")
            << QByteArray("{\"Response\":{\"metting_data\":[{\"participants\":[\"a\"]}]}}") << 2 << -1;
        // The reply says true, yet the parsed member must come out unmarked: a mark is local state
        // and is not taken from the service.
        QTest::newRow("members, isSelected ignored")
            << QByteArray("{\"Response\":{\"error_code\":\"0\",\"member_details\":[{\"member_name\":\"A\","
                          "\"isSelected\":true}]}}")
            << 3 << 1;
        QTest::newRow("members missing") << QByteArray("{\"Response\":{\"error_code\":\"0\"}}") << 3 << 0;
        QTest::newRow("member an object for a text")
            << QByteArray("{\"Response\":{\"member_details\":[{\"member_id\":{}}]}}") << 3 << -1;
    }
    void records() {
        QFETCH(QByteArray, body);
        QFETCH(int, which);
        QFETCH(int, count);
        try {
            // No row expects -2, so a branch that forgot to set the result could not pass by
            // accident.
            int got = -2;
            if (which == 0) {
                // Response is followed without a null check below. That holds because the rows
                // that parse all carry a Response object; a body without one belongs in
                // noResponse.
                const GetUserTaskById r = getUserTaskByIdFromJson(body);
                got = int(r.Response->userTask.size());
                if (got == 1) {
                    const UserTask& t = r.Response->userTask.first();
                    QVERIFY(t.images.isEmpty() && t.complete_images.isEmpty() && t.task_extend_details.isEmpty());
                    // The one task in the table has no status keys, and an absent status must
                    // count as neither completed nor late.
                    QVERIFY(!t.completed() && !t.deadlineLate());
                }
                // Both rows with an empty task list also lack offset and total_task_pending, which
                // must stay unset instead of turning into a zero or an empty text.
                if (got == 0)
                    QVERIFY(!r.Response->offset && !r.Response->total_task_pending);
                // What came as order_list goes back as it came.
                if (r.Response->order_list.isObject())
                    QVERIFY(toJson(*r.Response).contains(QStringLiteral("\"order_list\":{\"a\":1}")));
            } else if (which == 1) {
                const GetUserMeetingById r = getUserMeetingByIdFromJson(body);
                got = int(r.Response->metting_data.size());
                if (got == 1) {
                    QCOMPARE(r.Response->metting_data[0].share_details.size(), 3);
                    QCOMPARE(r.Response->metting_data[0].task_details.size(), 1);
                    QCOMPARE(r.Response->filter_data, QStringList{"Asha"});
                }
            } else if (which == 2) {
                got = int(mettingDetailsByUserFromJson(body).Response->metting_data.size());
            } else {
                const GetAllMembersByProject r = getAllMembersByProjectFromJson(body);
                got = int(r.Response->member_details.size());
                if (got == 1) {
                    QVERIFY(!r.Response->member_details[0].isSelected);
                    // Works on a copy, marks it and writes it out. The text must still end in
                    // false, so a mark is not sent even when it is set.
                    Member marked = r.Response->member_details[0];
                    marked.isSelected = true;
                    QVERIFY(toJson(marked).endsWith(QStringLiteral("\"type_name\":null,\"isSelected\":false}")));
                }
            }
            // Also catches a body that should have failed: a list length is 0 or more and cannot
            // equal -1.
            QCOMPARE(got, count);
        } catch (const ParseError&) {
            // A parse error is right only for rows that expect -1. For the others this comparison
            // reports the failure.
            QCOMPARE(count, -1);
        }
    }

    void noResponse() {
        // Valid JSON without a Response is no parse error. The record comes back with a null
        // Response, so callers have to test it before use.
        QVERIFY(!getUserTaskByIdFromJson("{\"x\":1}").Response);
        QVERIFY(!getAllMembersByProjectFromJson("{}").Response);
    }

    void completionFlags_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("done");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        // Just the text "1" means done; other words, even "yes", do not.
        QTest::newRow("other") << "yes" << false;
    }
    void completionFlags() {
        QFETCH(QString, status);
        QFETCH(bool, done);
        UserTask t;
        t.task_complete_status = status;
        t.task_deadline_status = status;
        QCOMPARE(t.completed(), done);
        QCOMPARE(t.deadlineLate(), done);
    }

    void searchSteps_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("step");
        QTest::newRow("empty clears") << "" << int(SearchStep::Clear);
        QTest::newRow("two letters") << "ab" << int(SearchStep::Nothing);
        QTest::newRow("three letters") << "abc" << int(SearchStep::Search);
        // The raw text has three characters, blanks included, so it reaches the search threshold
        // although one letter would be left after trimming.
        QTest::newRow("blanks count before trimming") << " a " << int(SearchStep::Search);
    }
    void searchSteps() {
        QFETCH(QString, text);
        QFETCH(int, step);
        QCOMPARE(int(searchStep(text)), step);
    }

    void choiceInListOrder() {
        const Members members{member("A", "11"), member("B", "12", true), member("C", "13"), member("D", "14", true)};
        const Choice c = chosen(members);
        QCOMPARE(c.ids, QStringLiteral("12,14"));
        QCOMPARE(c.names, QStringLiteral("B,D"));
        QCOMPARE(c.members.size(), 2);
        // Compares addresses: the choice shares the Member objects of the list, so a later change
        // to a mark or name is seen through both.
        QCOMPARE(c.members[1].get(), members[3].get());
        QCOMPARE(chosen({member("A", "1")}).ids, QString());
        // Takes the ids of marked and unmarked members alike, in list order.
        QCOMPARE(allIds(members), QStringLiteral("11,12,13,14"));
    }

    void meetingMarks() {
        // Two members share the name Ravi with different ids, and Mona starts out marked, so the
        // test can tell matching by name from matching by id and sees whether old marks are
        // dropped.
        const Members project{member("Asha", "1"), member("Ravi", "2"), member("Ravi", "9"), member("Mona", "3", true)};
        Member a;
        a.member_name = QStringLiteral("Asha");
        a.member_id = QStringLiteral("1");
        Member r;
        r.member_name = QStringLiteral("Ravi");
        r.member_id = QStringLiteral("2");
        markMeetingMembers(project, {a, r});
        QCOMPARE(chosen(project).ids, QStringLiteral("1,2")); // the other Ravi and Mona unmarked
        clearMarks(project);
        QCOMPARE(chosen(project).ids, QString());
    }

    void taskJsonKeyOrders() {
        // Compared as text because the order of the keys is part of what is checked. Parsing first
        // would hide it, since QJsonObject keeps its keys sorted.
        QCOMPARE(quickTaskJson("Cure", "1,2", "05-03-2027", "11", "101", "A,B"),
                 QStringLiteral(
                     "[{\"task_name\":\"Cure\",\"assign_to\":\"1,2\",\"deadline\":\"05-03-2027\",\"towar_id\":\"11\","
                     "\"project_id\":\"101\",\"assign_name\":\"A,B\"}]"));
        // Argument order differs from quickTaskJson: names come first here and the task name
        // fourth. All are texts, so the compiler cannot catch a mix-up. The quotes in the task
        // name must arrive escaped.
        QCOMPARE(meetingTaskJson("A", "2027-03-05", "1", "Say \"hi\"", "11", "101"),
                 QStringLiteral("[{\"assign_name\":\"A\",\"deadline\":\"2027-03-05\",\"assign_to\":\"1\","
                                "\"task_name\":\"Say \\\"hi\\\"\",\"towar_id\":\"11\",\"project_id\":\"101\"}]"));
        const QJsonDocument empty = QJsonDocument::fromJson(quickTaskJson({}, {}, {}, "11", "101", {}).toUtf8());
        QCOMPARE(empty.array().size(), 1);
        QCOMPARE(empty.array()[0].toObject().value("task_name").toString(), QString());
    }

    void dates() {
        // German shortens March differently, so "Mar" below proves that the month name does not
        // follow the default locale.
        QLocale::setDefault(QLocale(QLocale::German));
        const QDate d(2027, 3, 5);
        QCOMPARE(dashedDate(d), QStringLiteral("05-03-2027"));
        QCOMPARE(shortMonthDate(d), QStringLiteral("05 Mar 2027"));
        QCOMPARE(spacedDate(d), QStringLiteral("05 03 2027"));
        // 2026 plus 20 gives 2046, and the day and month fall back to the first of January.
        QCOMPARE(lastDeadline(QDate(2026, 12, 16)), QDate(2046, 1, 1));
        QLocale::setDefault(QLocale::c());
    }

    void history() {
        get_user_task_by_id::TaskExtendDetail e;
        e.extended_date = QStringLiteral("05 Mar 2027");
        e.extended_by = QStringLiteral("Asha");
        // The index decides the wording: 0 is the original deadline, while the later index 2 reads
        // as an extension.
        QCOMPARE(historyText(e, 0), QStringLiteral("05 Mar 2027 Original Deadline by - Asha"));
        QCOMPARE(historyText(e, 2), QStringLiteral("05 Mar 2027 Extended Deadline by - Asha"));
    }

    void pickedKinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("jpg") << "a.jpg" << int(PickedKind::Picture);
        QTest::newRow("upper JPG") << "photo.JPG" << int(PickedKind::Picture);
        // With two dots the part after the last one decides.
        QTest::newRow("png") << "a.b.png" << int(PickedKind::Picture);
        QTest::newRow("mp4") << "clip.mp4" << int(PickedKind::Video);
        QTest::newRow("PDF") << "report.PDF" << int(PickedKind::Pdf);
        QTest::newRow("other") << "notes.txt" << int(PickedKind::Other);
        QTest::newRow("no dot") << "README" << int(PickedKind::Other);
    }
    void pickedKinds() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(pickedKind(name)), kind);
    }

    void mediaAddresses() {
        qputenv("KELMAREN_SERVICE_URL", "https://svc.example");
        // An unescaped # would start the URL fragment and cut the file name short, so it must
        // become %23, and the blank %20. FullyEncoded is needed to see this, as the default form
        // shows blanks decoded.
        QCOMPARE(taskPictureUrl("slab 5#1.png").toString(QUrl::FullyEncoded),
                 QStringLiteral("https://svc.example/kelmaren-new/media/backend/images/task-img/slab%205%231.png"));
        QCOMPARE(taskDocumentUrl("walk.mp4").toString(),
                 QStringLiteral("https://svc.example/kelmaren-new/media/backend/images/task-document/walk.mp4"));
        QVERIFY(isVideoName("walk.MP4") && !isVideoName("walk.png"));
    }
};

// The test class is declared in a .cpp, so the .moc include that follows is needed to bring in the
// meta-object code through which Qt Test finds the slots.
QTEST_MAIN(TestTaskManagerRecords)
#include "tst_task_manager_records.moc"
