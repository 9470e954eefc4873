/*
 * Exercises the legal module from its JSON records up to its two screens. Small helpers build
 * replies, which either go straight to the record parsers or are registered with a fixture's
 * service and served to a screen; the tests then drive that screen by visible text or object name
 * and compare the requests it sent, field by field. Replies and picked files have to be set before
 * the step that uses them, because a push, tap or typed letter starts the request itself. Answers
 * come later, so results are awaited with the QTRY macros before anything that depends on them is
 * checked.
 */
#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

#include "accessibility_check.h"
#include "core/json_record.h"
#include "core/rules/legal_rules.h"
#include "fixture.h"
#include "modules/legal/legal_docs_screen.h"
#include "modules/legal/legal_screen.h"
#include "modules/legal/records/get_all_legal_response.h"
#include "modules/legal/records/get_all_sub_legal.h"
#include "modules/legal/records/get_plans_elevation.h"
#include "modules/legal/records/project_permission.h"
#include "modules/legal/records/upload_permission_res.h"
#include "modules/legal/records/upload_permission_response.h"
#include "screen_reads.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/viewers/pdf_viewer.h"

namespace {
// Endpoint names under which replies are registered and sent requests are looked up. The main list
// and the sub-documents list have separate upload endpoints.
const QString kList = QStringLiteral("get-project-legal");
const QString kStatus = QStringLiteral("update-legal-status");
const QString kRemark = QStringLiteral("set-legal-remark");
const QString kUpload = QStringLiteral("upload-legal-diagram");
const QString kSubList = QStringLiteral("get-project-sub-legal");
const QString kSubUpload = QStringLiteral("upload-sublegal-diagram");
using FieldList = QList<QPair<QString, QString>>;

// Wraps the payload in the "Response" object the parsers expect. QJsonObject keeps its keys
// sorted, so the order written in a test's braces is not the order in the bytes.
QByteArray body(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}
// Success is the string "0" in error_code, not a number; the refusal replies below use "1".
const QByteArray kOk = body({{"error_code", "0"}, {"msg", "Done"}});

// One row of the main list, with each text derived from id: "1" gives "Doc 1", legal_id "L1",
// project_legal_id "P1" and remark "note 1". The distinct L and P prefixes show which of the two
// ids a request carries. By default the row has no notify date, no upload, no files and status
// "1".
QJsonObject doc(const QString& id, const QString& flag = "0", QJsonObject extra = {}) {
    QJsonObject o{{"is_expring", "0"},
                  {"legal_name", QString("Doc " + id)},
                  {"legal_id", QString("L" + id)},
                  {"project_legal_id", QString("P" + id)},
                  {"exec_date", "01/02/2024"},
                  {"exp_date", ""},
                  {"legal_remark", QString("note " + id)},
                  {"upload_flag", "0"},
                  {"legal_flag", flag},
                  {"legal_status", "1"},
                  {"select_type_name", "Land"},
                  {"document_pdf", QJsonArray{}}};
    // Inserting an existing key replaces its value, so extra wins over the defaults:
    // {"legal_status", "2"} turns the "1" above into "2".
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// A category is drawn as new_name and count, hence the "Land 3" and "Tax 1" the tests look for,
// while its id is what goes out as select_type.
QJsonArray categories() {
    return {QJsonObject{{"id", "7"}, {"name", "land"}, {"new_name", "Land"}, {"count", "3"}},
            QJsonObject{{"id", "8"}, {"name", "tax"}, {"new_name", "Tax"}, {"count", "1"}}};
}

// A full list reply. The offset is the one the screen sends back when it asks for the following
// page; the default "20" equals the limit in its requests.
QByteArray page(const QJsonArray& rows, const QString& offset = "20") {
    return body({{"error_code", "0"},
                 {"msg", "ok"},
                 {"offset", offset},
                 {"main_category_list", categories()},
                 {"legal_details", rows}});
}

// The first two values come back in requests as project_id "101" and towar_id "11".
ProjectScope scope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

using ScreenReads::stateOf;
using ScreenReads::texts;

// The titles of the rows built, top to bottom.
QStringList titles(QWidget* root) {
    // Reads only rows that have been built, so a caller waits for the expected count before
    // comparing names. The root has to contain a CardListView already; rows without a "legalName"
    // label are passed over.
    QStringList out;
    auto* list = root->findChild<CardListView*>();
    for (int row : list->builtRows())
        if (auto* t = list->card(row)->findChild<AppText*>(QStringLiteral("legalName")))
            out << t->fullText();
    return out;
}

// How far `mark` stands from the end of the drawn text of `title`.
int gapAfterText(AppText* title, QWidget* mark) {
    // The text ends at its own width or at the label's, whichever is smaller, since a long name
    // cannot be drawn past its label. With the label at x 20 and 100 wide, a 60 pixel text ends at
    // 80 and a 150 pixel text at 120.
    const int textEnd = title->mapTo(title->window(), QPoint(0, 0)).x() +
                        std::min(title->width(), title->fontMetrics().horizontalAdvance(title->fullText()));
    // Both positions are taken relative to the window, so the label and the mark may have
    // different parents. A negative result means that the mark starts before the text ends.
    return mark->mapTo(mark->window(), QPoint(0, 0)).x() - textEnd;
}
} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data", if there is one. Tests that need a screen create their own Fixture, so requests
// and replies do not carry over from one to the next. The open helper stays outside the slots
// section, or it would be taken for a test.
class TestLegal : public QObject {
    Q_OBJECT

    LegalScreen* open(Fixture& f, const QByteArray& first) {
        // Signing in and registering the reply come before the push, because the screen loads its
        // list without further prompting once it is shown.
        f.signIn();
        f.service.setJson(kList, first);
        auto* screen = f.push(new LegalScreen(scope()));
        // QTRY_COMPARE leaves the enclosing function with a bare return on failure, which would
        // not compile in a function that returns a pointer; the lambda gives it a void one. A
        // timeout therefore marks the test as failed, but the caller still gets the screen and
        // goes on.
        [&] { QTRY_COMPARE(stateOf(screen), StateStack::State::Content); }();
        return screen;
    }

private slots:
    // ---- records

    void records_data() {
        // An exp_date has to be present and be a string: an empty one is accepted, while a missing
        // or null one makes the whole reply unreadable.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::newRow("permission with exp_date")
            << body({{"permission_details", QJsonArray{QJsonObject{{"exp_date", ""}}}}}) << true;
        QTest::newRow("permission without exp_date")
            << body({{"permission_details", QJsonArray{QJsonObject{{"permission_name", "NOC"}}}}}) << false;
        QTest::newRow("permission with null exp_date")
            << body({{"permission_details", QJsonArray{QJsonObject{{"exp_date", QJsonValue::Null}}}}}) << false;
    }
    void records() {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        // Only ParseError counts as a refusal. An exception of another type is not caught here and
        // would fail the test even in rows that expect false.
        bool read = true;
        try {
            projectPermissionFromJson(json);
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void plansNeedTheirKeys_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::newRow("both") << body({{"error_code", "0"}, {"plans_elevation", QJsonArray{}}}) << true;
        // Written by hand because body() would add the very "Response" key this row has to lack.
        QTest::newRow("no Response") << QByteArray(R"({"other":{}})") << false;
        QTest::newRow("no plans_elevation") << body({{"error_code", "0"}}) << false;
    }
    void plansNeedTheirKeys() {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        bool read = true;
        try {
            getPlansElevationFromJson(json);
        } catch (const ParseError&) {
            read = false;
        }
        QCOMPARE(read, reads);
    }

    void writersKeepKeysAndOrder() {
        // The input mixes a number, a string and an object in sub_permission_dwg, and uses a key
        // with a hyphen, "permission-lod_flag". Both have to survive reading and writing
        // unchanged.
        const auto p = projectPermissionFromJson(body(
            {{"error_code", "0"},
             {"msg", "ok"},
             {"select_details", QJsonArray{}},
             {"permission_details",
              QJsonArray{QJsonObject{
                  {"exp_date", "2024-03-05"},
                  {"sub_permission",
                   QJsonArray{QJsonObject{{"id", "5"}, {"sub_permission_dwg", QJsonArray{1, "x", QJsonObject{}}}}}},
              }}},
             {"permission-lod_flag", "1"}}));
        QVERIFY(p.Response);
        QCOMPARE(p.Response->permission_lod_flag.value_or(QString()), QStringLiteral("1"));
        const QString written = toJson(*p.Response);
        // The whole beginning is compared as text, so a renamed key, a moved key or added white
        // space would each fail here.
        QVERIFY(written.startsWith(QStringLiteral(R"({"error_code":"0","msg":"ok","permission-lod_flag":"1",)"
                                                  R"("permission_details":[)")));
        QVERIFY(written.contains(QStringLiteral(R"("sub_permission_dwg":[1,"x",{}])")));
        QVERIFY(written.endsWith(QStringLiteral(R"("select_details":[]})")));

        // The bare 3 beside an object in bottom_bar checks that elements of mixed type are kept as
        // they came.
        const auto sub = getAllSubLegalFromJson(
            body({{"error_code", "0"}, {"bottom_bar", QJsonArray{QJsonObject{{"name", "A"}}, 3}}}));
        QVERIFY(sub.Response);
        QVERIFY(toJson(*sub.Response).endsWith(QStringLiteral(R"("bottom_bar":[{"name":"A"},3]})")));

        const auto legal = getAllLegalFromJson(page({doc("1")}));
        QVERIFY(legal.Response);
        // This order cannot come from the input, where sorting puts document_pdf ahead of
        // is_expring and legal_id ahead of legal_name. It is the writer's own fixed order.
        QVERIFY(toJson(legal.Response->legal_details.first())
                    .startsWith(QStringLiteral(R"({"is_expring":"0","legal_name":"Doc 1","legal_id":"L1",)")));
        // In these last two records Response is a plain member, not an optional one, so there is
        // nothing to verify before reaching into it. The second reply also shows that error_code
        // may be absent.
        const auto remark = permissionPersionResponseFromJson(
            body({{"error_code", "0"}, {"remark_data", QJsonObject{{"exp_date", "2024-01-01"}, {"remark", "r"}}}}));
        QCOMPARE(remark.Response.remark_data->remark.value_or(QString()), QStringLiteral("r"));
        QCOMPARE(uploadPermissionDiagraMResponseFromJson(body({{"document_name", "n.pdf"}}))
                     .Response.document_name.value_or(QString()),
                 QStringLiteral("n.pdf"));
    }

    // ---- rules

    void chips_data() {
        // Red needs both a date and the expiring flag "1". The first row has the flag but no date,
        // so it gets the prompt text and stays plain.
        QTest::addColumn<QString>("expDate");
        QTest::addColumn<QString>("expiring");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::newRow("none set, expiring") << ""
                                            << "1"
                                            << "Set Notify Date" << false;
        QTest::newRow("set, not expiring") << "05/03/2024"
                                           << "0"
                                           << "Notify On - 05/03/2024" << false;
        QTest::newRow("set, expiring") << "05/03/2024"
                                       << "1"
                                       << "Notify On - 05/03/2024" << true;
    }
    void chips() {
        QFETCH(QString, expDate);
        QFETCH(QString, expiring);
        QFETCH(QString, text);
        QFETCH(bool, red);
        // In the row without a date the two rules differ: the main chip asks for one, while the
        // sub-documents' chip reads "Notify On - " with nothing after it.
        const LegalRules::Chip chip = LegalRules::notifyChip(expDate, expiring);
        QCOMPARE(chip.text, text);
        QCOMPARE(chip.red, red);
        // The sub-documents' chip always names the date.
        QCOMPARE(LegalRules::subNotifyChip(expDate, expiring).text, QString(QStringLiteral("Notify On - ") + expDate));
    }

    void statusesAndDates() {
        // An absent status falls back to position 0, and a code outside the known ones gives -1,
        // so callers have to handle -1 before using the result as an index.
        QCOMPARE(LegalRules::statusPosition(std::nullopt), 0);
        QCOMPARE(LegalRules::statusPosition(QStringLiteral("3")), 3);
        QCOMPARE(LegalRules::statusPosition(QStringLiteral("4")), -1);
        QCOMPARE(LegalRules::formatDate(QDate(2024, 3, 5)), QStringLiteral("2024-03-05"));
        // The day is passed in rather than read from the clock, which lets the bounds be checked
        // against fixed dates. Today itself belongs to both ranges: it is the last initiated day
        // and the first notify day.
        const QDate today(2024, 6, 1);
        QCOMPARE(LegalRules::initiatedBounds(today).last, today);
        QCOMPARE(LegalRules::notifyBounds(today).first, today);
        QCOMPARE(LegalRules::notifyBounds(today).last, QDate(2101, 1, 1));
    }

    // ---- the documents screen

    void firstRequestThenFirstCategory() {
        Fixture f;
        LegalScreen* screen = open(f, page({doc("1")}));
        const FieldList sent = f.service.requestsTo(kList).first().fields; // its next page may follow at once
        // FieldList is a list of pairs, so the order of the fields is compared as well as their
        // values. The select_type is "0" here because the categories only arrive with this
        // request's reply.
        const FieldList expected{{"user_id", "9876543210"}, {"project_id", "101"}, {"offset", "0"},
                                 {"select_type", "0"},      {"search_data", ""},   {"limit", "20"},
                                 {"towar_id", "11"}};
        QCOMPARE(sent, expected);
        QTRY_VERIFY(f.find(QStringLiteral("Land 3")));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // The date chip holds a whole line of its text inside its padding (4) and outline (1).
        const QList<QPushButton*> chips = screen->findChildren<QPushButton*>(QStringLiteral("dateChip"));
        // Without this check the loop below would pass when no chip was found at all. The 10 in
        // the loop is padding plus outline, 4 + 1, counted once above and once below the text.
        QVERIFY(!chips.isEmpty());
        for (auto* chip : chips)
            QVERIFY2(chip->height() >= chip->fontMetrics().height() + 10, qPrintable(QString::number(chip->height())));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("D")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("search_data"), QStringLiteral("D"));
        // Nobody has tapped a category yet, so "7" shows that the first category of the reply was
        // selected by the screen itself.
        QCOMPARE(f.service.lastRequest(kList).field("select_type"), QStringLiteral("7"));
        QVERIFY(f.tap(QStringLiteral("Tax 1")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("select_type"), QStringLiteral("8"));
        QVERIFY(f.tap(QStringLiteral("Clear search")));
        QTRY_COMPARE(f.service.lastRequest(kList).field("search_data"), QString());
    }

    // A category chosen from the keyboard keeps the focus, drawn anew with the reply, and Tab goes on from it.
    void categoryChosenFromTheKeyboardKeepsTheFocus() {
        Fixture f;
        LegalScreen* screen = open(f, page({doc("1")}));
        QTRY_VERIFY(f.find(QStringLiteral("Tax 1")));
        // Counted before the key press, so that the request it causes can be told from those sent
        // while the screen opened.
        const int asked = f.service.requestsTo(kList).size();
        QVERIFY(f.tabTo(QStringLiteral("Tax 1")));
        f.press(Qt::Key_Space);
        QTRY_VERIFY(f.service.requestsTo(kList).size() > asked);
        QCOMPARE(f.service.lastRequest(kList).field("select_type"), QStringLiteral("8"));
        QTRY_COMPARE(stateOf(screen), StateStack::State::Content);
        // The focused widget is asked for afresh each time instead of being kept in a variable,
        // because the button that took the key press is replaced when the reply is drawn.
        QTRY_VERIFY(f.focused() && f.focused()->accessibleName() == QStringLiteral("Tax 1"));
        QVERIFY(f.focused()->isVisible());
        QVERIFY(qobject_cast<QPushButton*>(f.focused())->isChecked());
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        f.press(Qt::Key_Tab);
        QVERIFY(f.focused());
        // Tab must neither stay on the category nor land on "Back"; either would mean that the
        // replaced button had lost its place in the tab order.
        QVERIFY2(f.focused()->accessibleName() != QStringLiteral("Back") &&
                     f.focused()->accessibleName() != QStringLiteral("Tax 1"),
                 qPrintable(f.focused()->accessibleName()));
    }

    void flaggedFirstAcrossPages() {
        Fixture f;
        f.signIn();
        // The answer depends on the offset asked for, which open() cannot offer with its single
        // fixed reply. Offset "0" gives three rows and points to "3", "3" gives two more and
        // points to "5", and whatever follows is empty.
        f.service.setHandler(kList, [](const TestService::Request& r) {
            TestService::Reply reply;
            if (r.field("offset") == QLatin1String("0"))
                reply.body = page({doc("1"), doc("2", "1"), doc("3")}, "3");
            else if (r.field("offset") == QLatin1String("3"))
                reply.body = page({doc("4"), doc("5", "1")}, "5");
            else
                reply.body = page({}, "5");
            return reply;
        });
        auto* screen = f.push(new LegalScreen(scope()));
        QTRY_COMPARE(titles(screen).size(), 3);
        // Further pages only when the wheel pulls past the end.
        QVERIFY(f.wheel(QStringLiteral("legalList"), -1));
        QTRY_COMPARE(titles(screen).size(), 5);
        // Flagged rows move ahead of the others and each group keeps its order of arrival. Doc 5
        // comes with the second page yet stands before Doc 1 from the first, so the ordering
        // covers all loaded rows and not each page by itself.
        QCOMPARE(titles(screen), (QStringList{"Doc 2", "Doc 5", "Doc 1", "Doc 3", "Doc 4"}));
        QVERIFY(f.wheel(QStringLiteral("legalList"), -1));
        // Waiting for the third answer matters: there are five rows before it arrives too, so the
        // checks below would otherwise pass without testing the empty page.
        QTRY_COMPARE(f.answered(kList), 3);
        // An empty later page leaves the rows.
        QCOMPARE(titles(screen).size(), 5);
        QVERIFY(!shownNamed(screen, QStringLiteral("noRecords")));
    }

    // The field stays in sight with the focus while each search runs, and the rows stay until a reply replaces
    // them.
    void searchKeepsWhatIsTyped() {
        Fixture f;
        LegalScreen* screen = open(f, page({doc("1"), doc("2"), doc("3")}));
        // The 300 ms delay keeps the searches unanswered while the letters are typed, which leaves
        // time to look at the screen in between.
        TestService::Reply slow;
        slow.body = page({doc("7")}, "");
        slow.delayMs = 300;
        f.service.setReply(kList, slow);
        QVERIFY(f.tap(QStringLiteral("searchField")));
        // Typed letter by letter, with the focus given once by the tap above, as a user would do
        // it.
        for (const QChar c : QStringLiteral("Deed"))
            QVERIFY(f.type(QStringLiteral("searchField"), c));
        QVERIFY(!shownNamed(screen, QStringLiteral("listLoading")));
        // Still the rows of the first load: a running search neither clears the list nor covers it
        // with the loading state.
        QCOMPARE(titles(screen), (QStringList{"Doc 1", "Doc 2", "Doc 3"}));
        QVERIFY(f.find(QStringLiteral("Doc 2")));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("searchField"));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        QTRY_VERIFY(f.find(QStringLiteral("Doc 7")));
        // Once answered equals asked, no late reply is left that could still change the field, the
        // rows or the focus after the checks below.
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        QCOMPARE(findNamed<QLineEdit>(screen, QStringLiteral("searchField"))->text(), QStringLiteral("Deed"));
        QStringList searches;
        for (const TestService::Request& r : f.service.requestsTo(kList))
            searches << r.field(QStringLiteral("search_data"));
        QCOMPARE(searches, (QStringList{"", "D", "De", "Dee", "Deed"})); // one request per change
        QVERIFY(!shownNamed(screen, QStringLiteral("listLoading")));
        QCOMPARE(f.focused()->objectName(), QStringLiteral("searchField"));
    }

    void emptyFirstPageShowsNone() {
        Fixture f;
        LegalScreen* screen = open(f, page({doc("1")}));
        // Set after open(), so the first load has a row and only the searches come back empty. An
        // empty first page shows the "noRecords" notice, unlike an empty later page, which leaves
        // the list as it is.
        f.service.setJson(kList, page({}));
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("zz")));
        QTRY_VERIFY(shownNamed(screen, QStringLiteral("noRecords")));
        // One request per change of the text (the first page's own next page may still be asked for meanwhile).
        const auto searches = [&] {
            // Requests with an empty search_data belong to the initial load and its paging, so
            // leaving them out keeps only those caused by typing: "zz" gives "z" and then "zz".
            QStringList sent;
            for (const TestService::Request& r : f.service.requestsTo(kList))
                if (!r.field(QStringLiteral("search_data")).isEmpty())
                    sent << r.field(QStringLiteral("search_data"));
            return sent;
        };
        QTRY_COMPARE(f.answered(kList), f.asked(kList));
        QCOMPARE(searches(), (QStringList{"z", "zz"}));
        QVERIFY_RENDERED(screen);
    }

    void statusChangeSendsTheRowsRemark_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("done");
        QTest::newRow("0") << kOk << true;
        QTest::newRow("refused") << body({{"error_code", "1"}, {"msg", "Not allowed for this user."}}) << false;
    }
    void statusChangeSendsTheRowsRemark() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, done);
        Fixture f;
        LegalScreen* screen = open(f, page({doc("1")}));
        f.service.setJson(kStatus, reply);
        // Refreshes ask for the first page; the first page's next page may still come meanwhile.
        const auto refreshes = [&] {
            // Paging requests carry a later offset such as "20", so counting only offset "0" keeps
            // them from being taken for a refresh.
            return std::ranges::count_if(f.service.requestsTo(kList), [](const TestService::Request& r) {
                return r.field(QStringLiteral("offset")) == u"0";
            });
        };
        // Taken before the status is sent; the opening load has already been counted in it.
        const auto fetched = refreshes();
        QVERIFY(f.tap(QStringLiteral("Status In Process")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("In Process"))); // the current status sends too
        QTRY_COMPARE(f.service.count(kStatus), 1);
        // The row is identified by its project_legal_id, "P1", and not by legal_id "L1". Its
        // present remark, "note 1", goes along although only the status was chosen.
        const FieldList expected{
            {"legal_status", "1"},      {"user_id", "9876543210"}, {"trans_project_legal_id", "P1"},
            {"legal_remark", "note 1"}, {"towar_id", "11"},        {"project_id", "101"}};
        QCOMPARE(f.service.lastRequest(kStatus).fields, expected);
        // Success shows a confirmation and loads the list again from the start. A refusal shows
        // the service's own msg and starts no reload.
        if (done) {
            QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(),
                         QStringLiteral("Status Changed successfully."));
            QTRY_VERIFY(refreshes() > fetched);
        } else {
            QTRY_COMPARE(f.alertText(), QStringLiteral("Not allowed for this user."));
            QCOMPARE(refreshes(), fetched);
        }
        Q_UNUSED(screen);
    }

    void notifyDialogNeedsBothDates() {
        Fixture f;
        open(f, page({doc("1")}));
        f.service.setJson(kRemark, kOk);
        // The chip carries this text because doc() leaves exp_date empty.
        QVERIFY(f.tap(QStringLiteral("Set Notify Date")));
        QTRY_VERIFY(f.find(QStringLiteral("notifyDateField")));
        // Submitting the untouched dialog has to report both missing dates at once and send
        // nothing, which the count of 0 further down confirms.
        QVERIFY(f.tap(QStringLiteral("Submit")));
        QTRY_VERIFY(shownNamed(f.navigator->top(), QStringLiteral("initiatedError")));
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("initiatedError")),
                 QStringList{"(Initiated Date Cannot Be Empty)"});
        QCOMPARE(texts(f.navigator->top(), QStringLiteral("notifyError")),
                 QStringList{"(Notify Date Cannot Be Empty)"});
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QCOMPARE(f.service.count(kRemark), 0);
        // The pickers offer the past up to today, and today onwards.
        QVERIFY(f.tap(QStringLiteral("initiatedDateField")));
        QTRY_VERIFY(f.top<DatePickerDialog>());
        QCOMPARE(f.top<DatePickerDialog>()->calendar()->maximumDate(), QDate::currentDate());
        QCOMPARE(f.top<DatePickerDialog>()->calendar()->minimumDate(), QDate(2000, 1, 1));
        // Accepted without choosing a day, so the date taken is the one the picker opens on. The
        // request compared at the end shows that this is today for both fields.
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_VERIFY(f.find(QStringLiteral("notifyDateField")));
        QVERIFY(f.tap(QStringLiteral("notifyDateField")));
        QTRY_VERIFY(f.top<DatePickerDialog>());
        QCOMPARE(f.top<DatePickerDialog>()->calendar()->minimumDate(), QDate::currentDate());
        QCOMPARE(f.top<DatePickerDialog>()->calendar()->maximumDate(), QDate(2101, 1, 1));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_VERIFY(f.find(QStringLiteral("remarkField")));
        QVERIFY(f.type(QStringLiteral("remarkField"), QStringLiteral("Filed")));
        QVERIFY(f.tap(QStringLiteral("Submit")));
        QTRY_COMPARE(f.service.count(kRemark), 1);
        const QString today = LegalRules::formatDate(QDate::currentDate());
        // Dates go out as yyyy-MM-dd, unlike the 01/02/2024 style of the rows, and the remark sent
        // is the typed one instead of the row's "note 1".
        const FieldList expected{{"user_id", "9876543210"},
                                 {"trans_project_legal_id", "P1"},
                                 {"legal_remark", "Filed"},
                                 {"exp_date", today},
                                 {"exec_date", today}};
        QCOMPARE(f.service.lastRequest(kRemark).fields, expected);
    }

    void uploadThenStatusDialog_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("done");
        // An upload succeeds only when the HTTP status is 200 and error_code is "0". A 201 with an
        // otherwise good body counts as a failure, and so does a 200 with error_code "1".
        QTest::newRow("200 0") << 200 << kOk << true;
        QTest::newRow("201 0") << 201 << kOk << false;
        QTest::newRow("200 1") << 200 << body({{"error_code", "1"}, {"msg", "File too large"}}) << false;
    }
    void uploadThenStatusDialog() {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(bool, done);
        Fixture f;
        // Status "2" differs from the default "1", so the tick checked at the end must come from
        // this row and not from a preset.
        open(f, page({doc("1", "0", {{"legal_status", "2"}})}));
        f.service.setJson(kUpload, reply, status);
        // The file is queued before the tap, because tapping "Upload" consults the picker straight
        // away.
        f.picker.nextFiles = {f.makeFile(QStringLiteral("deed scan.pdf"), "%PDF-1.4")};
        QVERIFY(f.tap(QStringLiteral("Upload")));
        QTRY_COMPARE(f.service.count(kUpload), 1);
        QCOMPARE(f.picker.lastExtensions, QStringList{"pdf"});
        const TestService::Request sent = f.service.lastRequest(kUpload);
        // Only the text fields are listed here; the file travels as a separate part of the
        // multipart body, which is why the request header has to name a boundary.
        QCOMPARE(sent.fields, (FieldList{{"user_id", "9876543210"}, {"trans_project_legal_id", "P1"}}));
        QCOMPARE(sent.files.size(), 1);
        QCOMPARE(sent.files.first().name, QStringLiteral("legalimg"));
        QCOMPARE(sent.files.first().fileName, QStringLiteral("deed scan.pdf"));
        // The file part states no content type of its own, even for a PDF. The original file name,
        // space included, is passed on unchanged.
        QCOMPARE(sent.files.first().contentType, QByteArray());
        QVERIFY(sent.header("Content-Type").contains("boundary="));
        // The loading dialog has to be gone on failure as well as on success, so this is checked
        // before the two cases part.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        if (!done) {
            // Any alert text will do, since the 201 row answers with msg "Done", which is no error
            // message to compare with.
            QTRY_VERIFY(!f.alertText().isEmpty());
            return;
        }
        QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(),
                     QStringLiteral("Document Upload Successfully."));
        QVERIFY(f.tap(QStringLiteral("Okay")));
        QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(), QStringLiteral("CHANGE STATUS"));
        // The status the row had when the upload began is the ticked one.
        auto* current = f.navigator->top()->findChild<QWidget*>(QStringLiteral("currentMark"));
        QVERIFY(current);
        // The mark sits inside the choice it belongs to, so its parent's accessible name tells
        // which status is ticked; "2" stands for "Applied".
        QCOMPARE(current->parentWidget()->accessibleName(), QStringLiteral("Applied"));
    }

    void documentsDialog() {
        Fixture f;
        // Two rows, one with a file and one without, so that both forms of the dialog can be
        // opened from the same list.
        open(f, page({doc("1", "0", {{"document_pdf", QJsonArray{"deed one.pdf"}}}), doc("2")}));
        QVERIFY(f.tap(QStringLiteral("View Documents")));
        QTRY_VERIFY(f.find(QStringLiteral("documentTiles")));
        QCOMPARE(f.find(QStringLiteral("deed one.pdf"))->width(), 140);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("deed one.pdf")));
        QTRY_VERIFY(f.top<PdfViewer>());
        // The first pop closes the PDF viewer and the second the documents dialog, which brings
        // the list back for the next tap.
        f.navigator->pop();
        f.navigator->pop();
        // Both rows have a "View Documents" button; index 1 counts from zero and picks the one of
        // Doc 2, whose document_pdf is empty.
        QVERIFY(f.tap(QStringLiteral("View Documents"), 1));
        QTRY_VERIFY(shownNamed(f.navigator->top(), QStringLiteral("noDocuments")));
    }

    // ---- the sub-documents screen

    void subDocuments() {
        Fixture f;
        open(f, page({doc("1")}));
        // Registered before the row is opened, because the new screen asks for its list at once.
        // In these rows document_pdf is a single string, where the main list has an array.
        f.service.setJson(kSubList, body({{"error_code", "0"},
                                          {"sub_legal_details", QJsonArray{QJsonObject{{"sub_legal_name", "Survey"},
                                                                                       {"sub_legal_id", "S1"},
                                                                                       {"sub_legal_end_date", ""},
                                                                                       {"is_expring", "1"},
                                                                                       {"document_pdf", ""}}}}}));
        QVERIFY(f.tap(QStringLiteral("Open sub-documents")));
        QTRY_VERIFY(f.top<LegalDocsScreen>());
        QTRY_COMPARE(stateOf(f.navigator->top()), StateStack::State::Content);
        // The parent is named by its legal_id, "L1", not by the project_legal_id used for status
        // changes and uploads. There is no select_type, as this list has no categories.
        const FieldList expected{{"user_id", "9876543210"}, {"project_id", "101"}, {"offset", "0"},
                                 {"search_data", ""},       {"limit", "20"},       {"towar_id", "11"},
                                 {"legal_id", "L1"}};
        QCOMPARE(f.service.lastRequest(kSubList).fields, expected);
        // The end date is empty, so the label stops after the dash; a main row without a date
        // would show "Set Notify Date" instead.
        QTRY_VERIFY(f.find(QStringLiteral("Notify On - ")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // No PDF: the row opens nothing.
        QVERIFY(f.tap(QStringLiteral("Survey")));
        QVERIFY(f.top<LegalDocsScreen>());

        f.service.setJson(kSubUpload, kOk);
        f.picker.nextFiles = {f.makeFile(QStringLiteral("survey.pdf"), "%PDF-1.4")};
        QVERIFY(f.tap(QStringLiteral("Upload")));
        QTRY_COMPARE(f.service.count(kSubUpload), 1);
        const TestService::Request sent = f.service.lastRequest(kSubUpload);
        // The row is named by sub_legal_id here, in place of the trans_project_legal_id that
        // uploads from the main list send.
        QCOMPARE(sent.fields, (FieldList{{"user_id", "9876543210"}, {"sub_legal_id", "S1"}}));
        QCOMPARE(sent.files.first().name, QStringLiteral("sublegalimg"));
        QCOMPARE(sent.files.first().contentType, QByteArray());
        QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(),
                     QStringLiteral("Document Upload Successfully."));
        QVERIFY(f.tap(QStringLiteral("Okay")));
        // Confirming leads straight back to the list, without the "CHANGE STATUS" dialog that
        // follows an upload on the main screen.
        QTRY_VERIFY(f.top<LegalDocsScreen>());
    }

    // The tick and the flag follow the name, the status chip stands at the line's right end.
    void marksFollowTheName() {
        Fixture f;
        // Both the flag and the upload mark are switched on, so that their order on the line can
        // be measured.
        LegalScreen* screen = open(f, page({doc("1", "1", {{"upload_flag", "1"}})}));
        QTRY_VERIFY(shownNamed(screen, QStringLiteral("redFlag")));
        auto* name = screen->findChild<AppText*>(QStringLiteral("legalName"));
        auto* tick = screen->findChild<QWidget*>(QStringLiteral("uploadedMark"));
        auto* flag = screen->findChild<QWidget*>(QStringLiteral("redFlag"));
        // The lower bound keeps the tick from covering the name, and the upper one keeps it from
        // drifting to the far end of the label when the name is short.
        QVERIFY2(gapAfterText(name, tick) >= 0 && gapAfterText(name, tick) <= 16,
                 qPrintable(QString::number(gapAfterText(name, tick))));
        // x() is relative to the parent widget, so this comparison holds only as long as the tick
        // and the flag share one parent.
        QVERIFY(flag->x() > tick->x() && flag->x() - tick->x() <= 40);
        auto* chip = screen->findChild<QWidget*>(QStringLiteral("statusChip"));
        // Measured from the screen, since the chip need not share a parent with the flag. The
        // distance of more than 200 shows that the chip does not simply follow the marks.
        QVERIFY(chip->mapTo(screen, QPoint(0, 0)).x() - flag->mapTo(screen, QPoint(0, 0)).x() > 200);

        f.service.setJson(kSubList, body({{"error_code", "0"},
                                          {"sub_legal_details", QJsonArray{QJsonObject{{"sub_legal_name", "Survey"},
                                                                                       {"sub_legal_id", "S1"},
                                                                                       {"upload_flag", "1"},
                                                                                       {"is_expring", "0"},
                                                                                       {"document_pdf", "s.pdf"}}}}}));
        QVERIFY(f.tap(QStringLiteral("Open sub-documents")));
        QTRY_VERIFY(f.top<LegalDocsScreen>());
        QTRY_VERIFY(shownNamed(f.navigator->top(), QStringLiteral("uploadedMark")));
        QWidget* sub = f.navigator->top();
        // The sub-documents' rows are held to the same 0 to 16 pixel gap as the main list, under
        // their own label name.
        const int gap = gapAfterText(sub->findChild<AppText*>(QStringLiteral("subLegalName")),
                                     sub->findChild<QWidget*>(QStringLiteral("uploadedMark")));
        QVERIFY2(gap >= 0 && gap <= 16, qPrintable(QString::number(gap)));
        QVERIFY_RENDERED(sub);
    }

    void subDocumentsNone() {
        Fixture f;
        f.signIn();
        f.service.setJson(kSubList, body({{"error_code", "0"}, {"sub_legal_details", QJsonArray{}}}));
        // Pushed directly, without going through the main list: the scope and a legal id are all
        // this screen needs to load.
        auto* screen = f.push(new LegalDocsScreen(scope(), QStringLiteral("L9")));
        QTRY_VERIFY(shownNamed(screen, QStringLiteral("noRecords")));
        QVERIFY_RENDERED(screen);
    }

    void failedFirstLoadOffersTryAgain() {
        Fixture f;
        f.signIn();
        // A body that is not JSON makes the first load fail. open() is no use here, because it
        // waits for the Content state.
        f.service.setJson(kList, "not json");
        auto* screen = f.push(new LegalScreen(scope()));
        QTRY_COMPARE(stateOf(screen), StateStack::State::Failed);
        // The good reply replaces the bad one before the tap, since "Try again" repeats the
        // request right away.
        f.service.setJson(kList, page({doc("1")}));
        QVERIFY(f.tap(QStringLiteral("Try again")));
        QTRY_COMPARE(stateOf(screen), StateStack::State::Content);
    }
};

// Supplies main() and runs the class above. As a Q_OBJECT class declared in a .cpp file, it also
// needs its moc output included after it, or the program would not link.
QTEST_MAIN(TestLegal)
#include "tst_legal.moc"
