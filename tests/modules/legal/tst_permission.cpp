/*
 * Drives the permission screen against canned service replies and checks what a user would see and
 * what requests go out. The helpers at the top build JSON rows and wrap them into a list reply;
 * open() feeds that reply to a fixture, pushes the screen and waits until its content is up. From
 * there a test taps widgets by their visible or object name, waits for the dialog or list to
 * change, and compares the recorded request fields. Canned answers must be set before the tap that
 * triggers the request. Two tests skip the screen and call the filtering and formatting rules
 * directly.
 */
#include <QAccessible>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/legal/permission_rules.h"
#include "modules/legal/permissions.h"
#include "screen_reads.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/card_list_view.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"

namespace {
// The endpoint names serve twice: as the key under which a canned answer is stored, and as the key
// for reading back the count and the last request.
const QString kList = QStringLiteral("get-project-permission");
const QString kStatus = QStringLiteral("update-permission-status");
const QString kRemark = QStringLiteral("set-permission-remark");
const QString kUpload = QStringLiteral("upload-permission-diagram");
using FieldList = QList<QPair<QString, QString>>;

// Replies are read from inside a "Response" object, so a canned answer goes through here instead
// of being written as bare JSON; the plain "oops" of the status test is the deliberate exception.
QByteArray body(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Builds one complete row whose ids follow from its name: "Fire NOC" gets "TFire NOC" for the
// permission and "SFire NOC" for its single sub permission. A request that carries the wrong one
// of the two ids therefore shows up in the field comparison.
QJsonObject permission(const QString& name, const QString& type, const QString& flag = "0", QJsonObject extra = {}) {
    QJsonObject o{{"permission_remark", QString("r " + name)},
                  {"permission_name", name},
                  {"trans_project_per_id", QString("T" + name)},
                  {"exp_date", ""},
                  {"status", "1"},
                  {"select_type", type},
                  {"permission_flag", flag},
                  {"is_expring", "0"},
                  {"upload_flag", "0"},
                  {"sub_permission", QJsonArray{QJsonObject{{"sub_permission_name", "Form A"},
                                                            {"sub_permission_pdf", QJsonArray{"a.pdf"}},
                                                            {"last_update_date", "1 Jan 2024"},
                                                            {"id", QString("S" + name)}}}},
                  {"lod_list", QJsonArray{QJsonObject{{"file_name", "plan.PDF"}, {"document_name", "Plan"}},
                                          QJsonObject{{"file_name", "site.jpg"}, {"document_name", "Site"}}}}};
    // Inserting an existing key replaces its value, so an extra of {"status", "2"} overrides the
    // default "1" and the other defaults stay.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The captions the tests tap, such as "Pre 3", join name and total_count from here. The totals are
// canned and not counted from the rows: the first tab reads "All 5" while five() supplies four
// rows.
QJsonArray tabs() {
    return {QJsonObject{{"name", "All"}, {"select_type", "0"}, {"total_count", "5"}},
            QJsonObject{{"name", "Pre"}, {"select_type", "1"}, {"total_count", "3"}},
            QJsonObject{{"name", "Post"}, {"select_type", "2"}, {"total_count", "1"}},
            QJsonObject{{"name", "Other"}, {"select_type", "5"}, {"total_count", "0"}}};
}

// The lod argument is a flag for the whole reply, not for a row; with "0" the screen offers no LOD
// link even though the rows carry a lod_list.
QByteArray reply(const QJsonArray& rows, const QString& lod = "1") {
    return body({{"error_code", "0"},
                 {"msg", "ok"},
                 {"permission_details", rows},
                 {"select_details", tabs()},
                 {"permission-lod_flag", lod}});
}

// The order here is the order sent, not the order shown. Tree has permission_flag "1" and so moves
// to the front, giving Tree, Fire NOC, Water, Odd. Odd has type "9", which none of the typed tabs
// lists.
QJsonArray five() {
    return {permission("Fire NOC", "1"), permission("Water", "2"), permission("Tree", "1", "1"),
            permission("Odd", "9")};
}

// The first two values reappear in the list request as project_id "101" and towar_id "11".
ProjectScope scope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

// Reads the cards from top to bottom, so comparisons check order as well as content. Rows for
// which the list returns no card are skipped, and root must contain a CardListView because the
// pointer is used unchecked.
QStringList names(QWidget* root) {
    QStringList out;
    auto* list = root->findChild<CardListView*>();
    for (int row = 0; row < list->count(); ++row)
        if (QWidget* card = list->card(row))
            out << card->accessibleName();
    return out;
}

using ScreenReads::stateOf;

// Each record is named after its position in the input, so an expected list such as {"4", "0"}
// reads directly as input indexes.
PermissionRules::Records records(const QList<QPair<QString, QString>>& typeAndFlag) {
    PermissionRules::Records out;
    int i = 0;
    for (const auto& [type, flag] : typeAndFlag) {
        auto r = std::make_shared<project_permission::PermissionDetail>();
        r->permission_name = QString::number(i++);
        r->select_type = type;
        r->permission_flag = flag;
        out << r;
    }
    return out;
}

QStringList namesOf(const PermissionRules::Records& rs) {
    QStringList out;
    for (const auto& r : rs)
        out << r->permission_name.value_or(QString());
    return out;
}
} // namespace

// QtTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it repeats the test for. Each screen test makes its own Fixture, so no
// requests, answers or dialogs carry over between tests or rows.
class TestPermission : public QObject {
    Q_OBJECT

    Permissions* open(Fixture& f, const QByteArray& first) {
        // Signing in and storing the answer come before the push, because the screen asks for its
        // list without any tap from the test.
        f.signIn();
        f.service.setJson(kList, first);
        auto* screen = f.push(new Permissions(scope()));
        // On failure the QTRY macros execute a bare return, which does not compile in a function
        // that returns a pointer; hence the void lambdas. A failed wait leaves only the lambda:
        // the test is marked as failed, but open() goes on and still returns the screen.
        [&] { QTRY_COMPARE(stateOf(screen), StateStack::State::Content); }();
        [&] { QTRY_COMPARE(f.loadingDialogs(), 0); }();
        return screen;
    }

private slots:
    void filterData_data() {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("expected");
        // 0:"1" 1:"2"f 2:"3" 3:"9"f 4:"1"f 5:"3"f 6:"2"
        QTest::newRow("all") << "0" << QStringList{"1", "3", "4", "5", "0", "2", "6"};
        QTest::newRow("type 1") << "1" << QStringList{"4", "0"};
        QTest::newRow("type 2") << "2" << QStringList{"1", "6"};
        QTest::newRow("type 3") << "3" << QStringList{"5", "2"};
        // A tab number without a list of its own falls back to the type 3 list; it does not select
        // records by that number, nor give an empty list.
        QTest::newRow("another type shows type 3") << "7" << QStringList{"5", "2"};
    }
    void filterData() {
        QFETCH(QString, tab);
        QFETCH(QStringList, expected);
        const auto lists = PermissionRules::filterData(
            records({{"1", "0"}, {"2", "1"}, {"3", "0"}, {"9", "1"}, {"1", "1"}, {"3", "1"}, {"2", "0"}}));
        QCOMPARE(namesOf(lists.of(tab)), expected);
    }

    void rules() {
        QCOMPARE(PermissionRules::expiryText(QString()), QStringLiteral("Set Expiry Date"));
        QCOMPARE(PermissionRules::expiryText(QStringLiteral("2024-03-05")), QStringLiteral("Expired - 2024-03-05"));
        QVERIFY(PermissionRules::isPdfName(QStringLiteral("plan.PDF")));
        QVERIFY(!PermissionRules::isPdfName(QStringLiteral("site.jpg")));
        QCOMPARE(PermissionRules::uploadDate(QDate(2024, 3, 5)), QStringLiteral("5 Mar 2024"));
        // The position alone does not decide: 0 with "2" is refused although 1 with "1" is
        // accepted.
        QVERIFY(PermissionRules::opensDocuments(1, QStringLiteral("1")));
        QVERIFY(!PermissionRules::opensDocuments(2, QStringLiteral("0")));
        QVERIFY(!PermissionRules::opensDocuments(0, QStringLiteral("2")));
        // A missing status gives -1, which is no valid position, so it cannot be mistaken for the
        // first choice.
        QCOMPARE(PermissionRules::statusPosition(std::nullopt), -1);
    }

    // A tab chosen from the keyboard keeps the focus, drawn anew, and Tab goes on to the next tab.
    void tabChosenFromTheKeyboardKeepsTheFocus() {
        Fixture f;
        Permissions* screen = open(f, reply(five()));
        QTRY_COMPARE(names(screen), (QStringList{"Tree", "Fire NOC", "Water", "Odd"}));
        QVERIFY(f.tabTo(QStringLiteral("Pre 3")));
        f.press(Qt::Key_Space);
        // Water has type "2" and the chosen tab type "1", so its disappearance shows that the new
        // filter has been applied. Checking the focus earlier could pass on the state before the
        // change.
        QTRY_VERIFY(!names(screen).contains(QStringLiteral("Water")));
        QTRY_VERIFY(f.focused() && f.focused()->accessibleName() == QStringLiteral("Pre 3"));
        // The focused widget is asked for again at each check and not kept in a variable, since
        // the tab may be a new widget after the redraw.
        QVERIFY(f.focused()->isVisible());
        QVERIFY(qobject_cast<QPushButton*>(f.focused())->isChecked());
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        f.press(Qt::Key_Tab);
        QCOMPARE(f.focused() ? f.focused()->accessibleName() : QString(), QStringLiteral("Post 1"));
    }

    void tabsSearchAndExpanding() {
        Fixture f;
        Permissions* screen = open(f, reply(five()));
        // The whole field list is compared, so an extra, missing or reordered field fails too.
        QCOMPARE(f.service.lastRequest(kList).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QTRY_COMPARE(names(screen), (QStringList{"Tree", "Fire NOC", "Water", "Odd"}));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // The expiry chip holds a whole line inside its padding and outline; not expiring, the outline is grey.
        auto* chip = qobject_cast<QPushButton*>(f.find(QStringLiteral("Set Expiry Date")));
        QVERIFY(chip);
        QVERIFY2(chip->height() >= chip->fontMetrics().height() + 10, qPrintable(QString::number(chip->height())));
        // Column 0 at half height lies on the left outline, away from the corners.
        QCOMPARE(chip->grab().toImage().pixelColor(0, chip->height() / 2), QColor(0x75, 0x75, 0x75));
        // Rows 0 and 1 open their documents; later rows expand, one at a time.
        QVERIFY(f.tap(QStringLiteral("Water")));
        QTRY_VERIFY(shownNamed(screen, QStringLiteral("expandedSection")));
        QVERIFY_RENDERED(screen);
        {
            // Without uploads the grey pill stands at the right end, 10 before the line's "Upload".
            auto* line = screen->findChild<QWidget*>(QStringLiteral("subPermissionLine"));
            auto* pill = line->findChild<QWidget*>(QStringLiteral("pendingPill"));
            auto* upload = line->findChild<QWidget*>(QStringLiteral("uploadButton"));
            QVERIFY(pill->geometry().right() < upload->x());
            // QRect::right() is x + width - 1, so touching widgets already differ by 1. The limit
            // is that 1, the gap of 10 and two layout spacings; with a spacing of 6 it would be
            // 23.
            QVERIFY2(upload->x() - pill->geometry().right() <= 1 + 10 + 2 * line->layout()->spacing(),
                     qPrintable(QString::number(upload->x() - pill->geometry().right())));
        }
        QVERIFY(f.tap(QStringLiteral("Odd")));
        // findChildren also returns hidden widgets, so a count of 1 means that Water's section is
        // really gone and not just hidden. The second tap on the same row then brings the count to
        // 0.
        QTRY_COMPARE(screen->findChildren<QWidget*>(QStringLiteral("expandedSection")).size(), 1);
        QVERIFY(f.tap(QStringLiteral("Odd")));
        QTRY_COMPARE(screen->findChildren<QWidget*>(QStringLiteral("expandedSection")).size(), 0);
        // Tree is at row 0 and opens its documents on top of the screen, which have to be popped
        // before the tabs can be tapped again.
        QVERIFY(f.tap(QStringLiteral("Tree")));
        QTRY_VERIFY(f.find(QStringLiteral("documentTiles")));
        f.navigator->pop();

        QVERIFY(f.tap(QStringLiteral("Post 1")));
        QTRY_COMPARE(names(screen), QStringList{"Water"});
        QVERIFY(!f.find(QStringLiteral("Upload")));
        // Type "5" falls back to the type 3 list, and no row of five() has type "3", so the list
        // is empty. The tabs must stay visible, or there would be no way back to the other rows.
        QVERIFY(f.tap(QStringLiteral("Other 0")));
        QTRY_VERIFY(shownNamed(screen, QStringLiteral("noRecords")));
        QVERIFY(shownNamed(screen, QStringLiteral("permissionTabs")));
        QVERIFY(f.tap(QStringLiteral("Pre 3")));
        // The odd capitals check that the search ignores case.
        QVERIFY(f.type(QStringLiteral("searchField"), QStringLiteral("fIRE")));
        QTRY_COMPARE(names(screen), QStringList{"Fire NOC"});
        // Changing the tab also drops the search: all four rows are back although "fIRE" was typed
        // before.
        QVERIFY(f.tap(QStringLiteral("All 5")));
        QTRY_COMPARE(names(screen).size(), 4);
    }

    void statusChange_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        // The three rows cover an accepted change, a refusal inside a normal 200 answer and a
        // server error with an unreadable body. The last two must leave the status as it was.
        QTest::newRow("0") << body({{"error_code", "0"}}) << 200 << "Status Issued";
        QTest::newRow("refused") << body({{"error_code", "1"}, {"msg", "No right"}}) << 200 << "Status Applied";
        QTest::newRow("500") << QByteArray("oops") << 500 << "Status Applied";
    }
    void statusChange() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, shown);
        Fixture f;
        open(f, reply(five()));
        f.service.setJson(kStatus, answer, status);
        QVERIFY(f.tap(QStringLiteral("Pre 3")));
        // Both rows under this tab read "Status Applied". The tap takes the first match, which is
        // Tree, and that is why the request below names "TTree".
        QVERIFY(f.tap(QStringLiteral("Status Applied")));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Names at the left, announced as radio buttons.
        for (auto* radio : f.navigator->top()->findChildren<QRadioButton*>()) {
            QCOMPARE(radio->layoutDirection(), Qt::LeftToRight);
            QCOMPARE(QAccessible::queryAccessibleInterface(radio)->role(), QAccessible::RadioButton);
        }
        QVERIFY(f.tap(QStringLiteral("Applied"))); // the one that is on sends nothing
        QVERIFY(f.tap(QStringLiteral("Issued")));
        // Counting after both taps shows that the choice of "Applied" was not sent; had it been,
        // the count would reach 2.
        QTRY_COMPARE(f.service.count(kStatus), 1);
        QCOMPARE(f.service.lastRequest(kStatus).fields,
                 (FieldList{{"user_id", "9876543210"}, {"trans_project_per_id", "TTree"}, {"permission_status", "3"}}));
        if (shown == QLatin1String("Status Issued")) {
            QTRY_VERIFY(f.top<Permissions>());
            // The same record under the all tab.
            QVERIFY(f.tap(QStringLiteral("All 5")));
            // The change was made under another tab, so finding it here shows that the tabs share
            // the record and do not hold separate copies.
            QTRY_VERIFY(f.find(QStringLiteral("Status Issued")));
        } else {
            QTRY_VERIFY(!f.alertText().isEmpty());
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
            // After a failure the alert closes but the dialog beneath stays open, so the user can
            // try again; after a success it goes away by itself.
            QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(),
                         QStringLiteral("Change Status"));
            QCOMPARE(f.find(QStringLiteral("Close"))->width(), 450);
            QVERIFY(f.tap(QStringLiteral("Close")));
            QTRY_VERIFY(f.top<Permissions>());
            // Nothing may change on the row before the service accepts: a status set at the tap
            // and not undone would be found here.
            QVERIFY(!f.find(QStringLiteral("Status Issued")));
            QVERIFY(f.find(QStringLiteral("Status Applied")));
        }
    }

    void expiry_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("chip");
        // The date in the answer differs on purpose from the 2024-03-05 the test submits, so the
        // chip shows whether the screen uses the service's date or its own. With no remark_data,
        // or an empty exp_date, the chip keeps its invitation to set a date.
        QTest::newRow("remark_data")
            << body({{"error_code", "0"}, {"remark_data", QJsonObject{{"exp_date", "2030-01-01"}, {"remark", "ok"}}}})
            << "Expired - 2030-01-01";
        QTest::newRow("no remark_data") << body({{"error_code", "0"}}) << "Set Expiry Date";
        QTest::newRow("empty exp_date") << body({{"error_code", "0"},
                                                 {"remark_data", QJsonObject{{"exp_date", ""}, {"remark", "x"}}}})
                                        << "Set Expiry Date";
    }
    void expiry() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, chip);
        Fixture f;
        open(f, reply({permission("Fire NOC", "1")}));
        f.service.setJson(kRemark, answer);
        QVERIFY(f.tap(QStringLiteral("Set Expiry Date")));
        QTRY_VERIFY(f.find(QStringLiteral("expiryDateField")));
        QCOMPARE(f.find(QStringLiteral("SUBMIT"))->width(), 250);
        QCOMPARE(f.find(QStringLiteral("CLOSE"))->width(), 250);
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("expiryDateField")));
        QTRY_VERIFY(f.top<DatePickerDialog>());
        // The same date appears in two forms below: 2024/3/5 without padding in the field, and
        // 2024-03-05 with padding in the request.
        f.top<DatePickerDialog>()->calendar()->setSelectedDate(QDate(2024, 3, 5));
        QVERIFY(f.tap(QStringLiteral("OK")));
        QTRY_VERIFY(f.find(QStringLiteral("expiryDateField")));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find(QStringLiteral("expiryDateField")))->text(),
                 QStringLiteral("2024/3/5"));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_COMPARE(f.service.count(kRemark), 1);
        // The remark goes out empty although the row came with "r Fire NOC": the dialog does not
        // send back the stored remark when nothing is typed.
        QCOMPARE(f.service.lastRequest(kRemark).fields, (FieldList{{"user_id", "9876543210"},
                                                                   {"trans_project_per_id", "TFire NOC"},
                                                                   {"exp_date", "2024-03-05"},
                                                                   {"permission_remark", ""}}));
        QTRY_VERIFY(f.find(chip));
    }

    void submitWithoutADateSendsNothing() {
        Fixture f;
        open(f, reply({permission("Fire NOC", "1")}));
        QVERIFY(f.tap(QStringLiteral("Set Expiry Date")));
        QTRY_VERIFY(f.find(QStringLiteral("expiryDateField")));
        // A remark is typed so that the dialog is not blank; it is the missing date alone that
        // stops the request. SUBMIT still closes the dialog.
        QVERIFY(f.type(QStringLiteral("Add Remark"), QStringLiteral("later")));
        QVERIFY(f.tap(QStringLiteral("SUBMIT")));
        QTRY_VERIFY(f.top<Permissions>());
        QCOMPARE(f.service.count(kRemark), 0);
        QVERIFY(f.find(QStringLiteral("Set Expiry Date")));
    }

    void expandedRowAndStatusPill() {
        Fixture f;
        Permissions* screen =
            open(f, reply({permission("Fire NOC", "1"), permission("Water", "2", "0", {{"status", "2"}}),
                           permission("Tree Cutting", "2", "0", {{"upload_flag", "1"}, {"status", "4"}})}));
        // The pill ends in its black arrow segment: no strip of the status colour beyond it.
        for (auto* pill : screen->findChildren<QPushButton*>(QStringLiteral("statusChip"))) {
            const QImage shot = ScreenReads::shownImage(pill);
            // Two columns near the right edge are sampled at half height; a lightness below 40 of
            // 255 counts as black and leaves room for smoothing.
            for (int x : {shot.width() - 2, shot.width() - 4})
                QVERIFY2(shot.pixelColor(x, shot.height() / 2).lightness() < 40,
                         qPrintable(pill->accessibleName() + u' ' + QString::number(x)));
        }
        QVERIFY(f.tap(QStringLiteral("Tree Cutting")));
        QTRY_VERIFY(shownNamed(screen, QStringLiteral("lastUpdated")));
        auto* updated = screen->findChild<AppText*>(QStringLiteral("lastUpdated"));
        QCOMPARE(updated->fullText(), QStringLiteral("Last Updated - 1 Jan 2024"));
        // The date stands on one line.
        QVERIFY2(updated->height() < 2 * updated->fontMetrics().lineSpacing(),
                 qPrintable(QString::number(updated->height())));
        // Together with the height check this rules out text that fits on one line only because it
        // was cut short; fullText() alone would not reveal that.
        QVERIFY(updated->width() >= updated->fontMetrics().horizontalAdvance(updated->fullText()));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void upload_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("done");
        QTest::newRow("0") << body({{"error_code", "0"}, {"document_name", "stored.pdf"}}) << true;
        QTest::newRow("1") << body({{"error_code", "1"}, {"msg", "Upload refused"}}) << false;
    }
    void upload() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, done);
        Fixture f;
        Permissions* screen = open(f, reply({permission("Fire NOC", "1", "0", {{"status", "5"}})}));
        f.service.setJson(kUpload, answer);
        // The fake picker hands out this file when the screen asks for one, so it must be set
        // before the tap on Upload.
        f.picker.nextFiles = {f.makeFile(QStringLiteral("noc.pdf"), "%PDF-1.4")};
        QVERIFY(f.tap(QStringLiteral("Upload")));
        QTRY_COMPARE(f.service.count(kUpload), 1);
        const TestService::Request sent = f.service.lastRequest(kUpload);
        // The id is the sub permission's, with the S prefix, while status and expiry requests send
        // the permission's own T id. The "1" for drawing_is_pdf goes with the .pdf file chosen
        // above.
        QCOMPARE(
            sent.fields,
            (FieldList{{"user_id", "9876543210"}, {"trans_project_per_id", "SFire NOC"}, {"drawing_is_pdf", "1"}}));
        QCOMPARE(sent.files.first().name, QStringLiteral("permisionimg"));
        QCOMPARE(sent.files.first().contentType, QByteArray("application/pdf"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // A refusal puts its alert in front, and it has to be closed before the status dialog can
        // be checked. That dialog appears in both cases.
        if (!done) {
            QTRY_COMPARE(f.alertText(), QStringLiteral("Upload refused"));
            QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        }
        // The status dialog follows, with the row's own status on.
        QTRY_COMPARE(f.top<PlainDialog>() ? f.top<PlainDialog>()->title() : QString(), QStringLiteral("Change Status"));
        // Status "5" in the reply corresponds to "Rejected"; comparing each button also makes sure
        // that no other one is on.
        for (auto* radio : f.navigator->top()->findChildren<QRadioButton*>())
            QCOMPARE(radio->isChecked(), radio->text() == QLatin1String("Rejected"));
        QVERIFY(f.tap(QStringLiteral("Close")));
        QTRY_VERIFY(f.top<Permissions>());
        QCOMPARE(shownNamed(screen, QStringLiteral("uploadedMark")), done);
        QVERIFY(f.tap(QStringLiteral("Fire NOC")));
        QTRY_VERIFY(f.top<PlainDialog>());
        // The row starts with one document, a.pdf. An accepted upload adds the stored file to the
        // record without the list being fetched again by the test, giving 2 tiles; a refused one
        // leaves 1.
        QCOMPARE(f.navigator->top()
                     ->findChild<QWidget*>(QStringLiteral("documentTiles"))
                     ->findChildren<QWidget*>(QStringLiteral("documentTile"))
                     .size(),
                 done ? 2 : 1);
    }

    void listOfDocuments() {
        Fixture f;
        // The second row has an empty lod_list, which still gets its LOD link but leads to the
        // notice that there are no documents.
        open(f, reply({permission("Fire NOC", "1"), permission("Empty", "1", "0", {{"lod_list", QJsonArray{}}})}));
        QVERIFY(f.tap(QStringLiteral("LOD")));
        QTRY_VERIFY(f.find(QStringLiteral("Plan")));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap(QStringLiteral("Plan")));
        // The viewer follows from the file name: "plan.PDF" opens as a PDF despite its capitals,
        // and "site.jpg" opens as an image. Each viewer is popped so that the list is on top for
        // the next tap.
        QTRY_VERIFY(f.top<PdfViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("Site")));
        QTRY_VERIFY(f.top<ImagePreviewViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("CLOSE")));
        QTRY_VERIFY(f.top<Permissions>());
        // The index 1 picks the second LOD link, the one of the row named Empty.
        QVERIFY(f.tap(QStringLiteral("LOD"), 1));
        QTRY_VERIFY(f.find(QStringLiteral("noDocuments")));
    }

    void noLodFlagNoLink() {
        Fixture f;
        open(f, reply({permission("Fire NOC", "1")}, "0"));
        QVERIFY(!f.find(QStringLiteral("LOD")));
    }

    void unreadableShowsTryAgain() {
        Fixture f;
        f.signIn();
        // This row has a name and nothing else, and one such row turns the whole reply into a
        // failure. open() cannot be used here because it waits for the content state.
        f.service.setJson(kList, reply({QJsonObject{{"permission_name", "no exp_date"}}}));
        auto* screen = f.push(new Permissions(scope()));
        QTRY_COMPARE(stateOf(screen), StateStack::State::Failed);
        // The loading dialog has to go away on failure too, or it would cover the failed state.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY_RENDERED(screen);
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. The moc include after
// it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPermission)
#include "tst_permission.moc"
