/*
 * Drives the setting up, changing, switching and deleting of schedule templates through a
 * ScheduleView in a test window, after checking the rules behind the form on their own. A window
 * test gives the service its replies by operation name, signs in, pushes the view, then taps and
 * types by the names of the controls. It compares what the page shows with the requests that were
 * sent. A reply has to be in place before the action that asks for it, and the lists must have
 * been redrawn before the keyboard walks through them. The last tests put the sample service's
 * files through the same record readers and the same form.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include "accessibility_check.h"
#include "core/logging.h"
#include "fixture.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/editor/setup_form.h"
#include "modules/schedule/editor/setup_rules.h"
#include "modules/schedule/records/add_pms_response.h"
#include "modules/schedule/records/delete_pms_response.h"
#include "modules/schedule/records/duplicate_pms_response.h"
#include "modules/schedule/records/get_pms_work_list.h"
#include "modules/schedule/records/updating_existing_drawer.h"
#include "modules/schedule/records/ws_get_pms_structure.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "ready_log.h"
#include "render_check.h"
#include "sample_data.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"

namespace {

// The braces fill the record by position and the values are all strings, so a change in the order
// of the record's fields could put them in the wrong places without a compile error.
ProjectDefaultLsit entry(const char* id, const char* name, const char* selected, const char* deletable = "0") {
    return {QString::fromLatin1(id), QString::fromLatin1(name), QString::fromLatin1(selected), QStringLiteral("About"),
            QString::fromLatin1(deletable)};
}

// The same five values under the keys of the service. Flags travel as the strings "0" and "1", not
// as booleans.
QJsonObject templateJson(const char* id, const char* name, const char* selected, const char* deletable) {
    return {{"mst_project_pms_id", id},
            {"project_pms_name", name},
            {"selected_flag", selected},
            {"project_pms_decs", "A plan"},
            {"delete_flag", deletable}};
}

// Puts the fields under the "Response" key that the record readers look for.
QByteArray reply(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{"Response", response}}).toJson(QJsonDocument::Compact);
}

// Two built-in templates and two saved ones, the second deletable; `current` marks the saved one in use.
QByteArray templates(bool current = false) {
    // The built-in templates have ids 1 and 2 and the saved ones 8 and 9. The tests find the rows
    // by name and then expect these ids in the requests, so a change here has to be made there as
    // well. Id 9 is the one with a delete button.
    return reply(
        {{"error_code", "0"},
         {"project_default_lsit",
          QJsonArray{templateJson("1", "Residential Tower", "0", "0"), templateJson("2", "Row Houses", "0", "0")}},
         {"project_pms_details", QJsonArray{templateJson("8", "Wing A Schedule 2024", current ? "1" : "0", "0"),
                                            templateJson("9", "Wing B Draft", "0", "1")}}});
}

// Id 8 and its name match the saved template that templates(true) marks as in use, so the two
// replies describe the same state. The item's 121 days are 1 March to 30 June: 31, 30 and 31 days
// to 1 June, then 29 more.
QByteArray schedule() {
    const QJsonObject item{{"mst_pms_id", "10"},
                           {"parent_id_fk", "0"},
                           {"pms_category_name", "Substructure"},
                           {"pms_start_date", "2025-03-01"},
                           {"pms_end_date", "2025-06-30"},
                           {"pms_total_days", "121"},
                           {"pms_color_code", "#1e88e5"},
                           {"min_date", "2025-03-01"},
                           {"max_date", "2025-06-30"}};
    return reply({{"error_code", "0"},
                  {"default_flag", "0"},
                  {"pms_start_date", "2025-03-01"},
                  {"pms_end_date", "2026-03-31"},
                  {"project_pms_info",
                   QJsonArray{QJsonObject{{"mst_project_pms_id", "8"}, {"project_pms_name", "Wing A Schedule 2024"}}}},
                  {"pms_structure", QJsonArray{item}}});
}

// The first two values come back in the requests as project_id and towar_id, and the two names
// make up the heading "GODAVARI RESIDENCY - WING B".
ProjectScope wingB() {
    return {QStringLiteral("102"),
            QStringLiteral("21"),
            QStringLiteral("Godavari Residency"),
            {},
            QStringLiteral("Wing B")};
}

// The tower not set up: the form over its template lists.
ScheduleView* openSetUp(Fixture& f) {
    // Both replies are set before the view is pushed, because opening it already sends the
    // requests. An error code of "1" for the structure is how the service says that the tower has
    // no schedule yet.
    f.service.setJson("get-project-pms", templates());
    f.service.setJson("get-pms-structure", reply({{"error_code", "1"}, {"msg", "Schedule is not set up."}}));
    f.signIn();
    auto* page = f.push(new ScheduleView(wingB(), true));
    // QTRY macros leave a function with a plain return, which does not compile in one that returns
    // a value, so the wait is a qWaitFor. Its result is dropped: after a timeout the caller's own
    // checks fail.
    [[maybe_unused]] const bool drawn =
        QTest::qWaitFor([&f] { return f.find("Residential Tower") != nullptr; }, kStateWaitMs);
    return page;
}

// A set-up tower's schedule, its template in use among the saved ones.
ScheduleView* openSchedule(Fixture& f) {
    // The replies agree with each other: template 8 is flagged as in use in the list and named as
    // the schedule's own in the structure.
    f.service.setJson("get-project-pms", templates(true));
    f.service.setJson("get-pms-structure", schedule());
    f.signIn();
    auto* page = f.push(new ScheduleView(wingB(), false));
    [[maybe_unused]] const bool loaded = QTest::qWaitFor([page] { return !page->isLoading(); }, kStateWaitMs);
    return page;
}

// Reads a field or a label by name. A label that is hidden gives an empty string, so a test can
// compare what the user sees without asking about visibility first.
QString textOf(Fixture& f, const char* name) {
    auto* w = f.find(QString::fromLatin1(name));
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* text = qobject_cast<AppText*>(w))
        return text->isVisible() ? text->fullText() : QString();
    return {};
}

// The texts of the form's error lines that show.
QStringList errors(SetupForm* form) {
    // The messages are recognised by their text: they begin with a bracket, apart from the one
    // about a unique name. Another message without a bracket would have to be added to the
    // condition.
    QStringList out;
    for (AppText* t : form->findChildren<AppText*>())
        if (t->isVisible() && (t->fullText().startsWith(u'(') || t->fullText() == u"Please write unique name"))
            out << t->fullText();
    // Sorted so that the result does not depend on the order of the child widgets. Expected lists
    // must therefore be written in alphabetical order.
    out.sort();
    return out;
}

// Taps a control of the form, the form scrolled to it with Tab as a keyboard user would.
bool tapInForm(Fixture& f, const QString& name) {
    // The order matters, as reaching the control with Tab scrolls it into view and the tap needs
    // it there. If the control can't be reached, the tap is not tried and the result is false.
    return f.tabTo(name) && f.tap(name);
}

bool typeInForm(Fixture& f, const QString& name, const QString& text) {
    return f.tabTo(name) && f.type(name, text);
}

// Counts the visible ticks over the whole form and not per list, so a result of 1 also proves that
// a choice in one list took the tick away from the other.
int chosenMarks(SetupForm* form) {
    int n = 0;
    for (QLabel* l : form->findChildren<QLabel*>(QStringLiteral("chosenMark")))
        n += l->isVisible();
    return n;
}

// The stack must be in its content state too, so a page that is still loading, or that shows an
// error in place of the tree, does not count.
bool showsTree(ScheduleView* page) {
    return !page->isSetupNotDone() && page->stack()->isVisible() &&
           page->stack()->state() == StateStack::State::Content;
}

// Reads one reply out of a sample file. A file without "cases" is itself the reply; otherwise a
// negative index takes "default" and 0 or more takes the "reply" of that case. A file that can't
// be opened gives an empty array of bytes, while a missing entry gives "{}", which then reads as
// having no Response.
QByteArray sampleReply(const QString& operation, int caseIndex) {
    QFile file(QStringLiteral(KELMAREN_SAMPLE_DIR "/data/") + operation + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject all = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonValue chosen =
        !all.contains("cases")
            ? QJsonValue(all)
            : (caseIndex < 0 ? all["default"] : all["cases"].toArray().at(caseIndex).toObject()["reply"]);
    return QJsonDocument(chosen.toObject()).toJson(QJsonDocument::Compact);
}

} // namespace

// The window tests each make their own Fixture, so request counts start at zero and no reply is
// left over from another test. Counts checked inside a test add up from its first request.
class TstScheduleSetup : public QObject {
    Q_OBJECT
private slots:
    // ---- rules

    void templateNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chosen"); // "" none, else the chosen template's selected_flag
        QTest::addColumn<QString>("error");
        const QString empty = QStringLiteral("(Template Name Cannot Be Empty)");
        const QString taken = QStringLiteral("Please write unique name");
        QTest::newRow("nothing, no choice") << ""
                                            << "" << empty;
        QTest::newRow("nothing, a built-in") << ""
                                             << "0" << empty;
        // The comparison ignores letter case and the spaces around the name, so "  residential
        // TOWER " is the same as "Residential Tower".
        QTest::newRow("built-in name in other letters and spaces") << "  residential TOWER "
                                                                   << "0" << taken;
        // Names are held against the built-in templates alone. A saved template brings its own
        // name into the field, and that name has to be accepted.
        QTest::newRow("a saved template's name") << "Wing A Schedule 2024"
                                                 << "0"
                                                 << "";
        QTest::newRow("spaces only") << "   "
                                     << "0"
                                     << "";
        QTest::newRow("a new name, no choice") << "Wing B Plan"
                                               << ""
                                               << "";
        // A flag of "1" means the choice is the template already in use. Its name is not checked,
        // so neither an empty field nor a built-in name is an error.
        QTest::newRow("the template in use, empty") << ""
                                                    << "1"
                                                    << "";
        QTest::newRow("the template in use, a built-in name") << "Row Houses"
                                                              << "1"
                                                              << "";
    }
    void templateNames() {
        QFETCH(QString, name);
        QFETCH(QString, chosen);
        QFETCH(QString, error);
        // Left empty when the row names no flag, which stands for a form where no template was
        // tapped yet.
        std::optional<ProjectDefaultLsit> choice;
        if (!chosen.isEmpty())
            choice = entry("5", "Chosen", chosen.toLatin1().constData());
        const QList<ProjectDefaultLsit> builtIn{entry("1", "Residential Tower", "0"), entry("2", " Row Houses", "0")};
        QCOMPARE(SetupRules::templateNameError(name, choice, builtIn), error);
    }

    void choiceMarks_data() {
        QTest::addColumn<QString>("chosenId"); // "-" none chosen, "" chosen without an id
        QTest::addColumn<QString>("rowId");
        QTest::addColumn<QString>("rowFlag");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("no choice: the template in use") << "-"
                                                        << "7"
                                                        << "1" << true;
        QTest::newRow("no choice: another") << "-"
                                            << "8"
                                            << "0" << false;
        // A choice that carries no id can't be matched with a row, so the tick falls back to the
        // template in use, just as it does with no choice at all.
        QTest::newRow("a choice without id: the template in use") << ""
                                                                  << "7"
                                                                  << "1" << true;
        QTest::newRow("a choice without id: another") << ""
                                                      << "8"
                                                      << "0" << false;
        QTest::newRow("the chosen one") << "8"
                                        << "8"
                                        << "0" << true;
        // Once a choice has an id, the id decides and the row's own flag no longer counts. Without
        // this the list would show two ticks.
        QTest::newRow("a choice moves the tick off the one in use") << "8"
                                                                    << "7"
                                                                    << "1" << false;
    }
    void choiceMarks() {
        QFETCH(QString, chosenId);
        QFETCH(QString, rowId);
        QFETCH(QString, rowFlag);
        QFETCH(bool, ticked);
        std::optional<ProjectDefaultLsit> chosen;
        if (chosenId != u"-") {
            // Makes the choice exist while its id stays unset, which is the case between "none
            // chosen" and "chosen with an id".
            chosen = ProjectDefaultLsit{};
            if (!chosenId.isEmpty())
                chosen->mst_project_pms_id = chosenId;
        }
        ProjectDefaultLsit row;
        row.mst_project_pms_id = rowId;
        row.selected_flag = rowFlag;
        QCOMPARE(SetupRules::isChosen(row, chosen), ticked);
    }

    void pickerBounds_data() {
        QTest::addColumn<bool>("start");  // the start picker, else the end picker
        QTest::addColumn<QDate>("other"); // the other date chosen (invalid: none)
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QDate>("initial");
        const QDate today(2025, 6, 15), early(2000, 1, 1), late(2101, 1, 1);
        QTest::newRow("start, no end") << true << QDate() << early << late << today;
        // An end that holds the placeholder puts no limit on the start, so the result is the same
        // as with no end.
        QTest::newRow("start, the end placeholder") << true << late << early << late << today;
        QTest::newRow("start, an end ahead") << true << QDate(2026, 3, 31) << early << QDate(2026, 3, 31) << today;
        // Today, 15 June, is past the last day allowed, so the picker opens on that last day, 1
        // May. The end picker does the same at its other edge: with a start on 1 September it
        // opens on 1 September.
        QTest::newRow("start, an end before today")
            << true << QDate(2025, 5, 1) << early << QDate(2025, 5, 1) << QDate(2025, 5, 1);
        QTest::newRow("end, no start") << false << QDate() << early << late << today;
        QTest::newRow("end, a start before today") << false << QDate(2025, 3, 1) << QDate(2025, 3, 1) << late << today;
        QTest::newRow("end, a start after today")
            << false << QDate(2025, 9, 1) << QDate(2025, 9, 1) << late << QDate(2025, 9, 1);
    }
    void pickerBounds() {
        QFETCH(bool, start);
        QFETCH(QDate, other);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QDate, initial);
        // An invalid date in the table becomes an absent one, because the rules take an optional.
        // The date given as today must equal the one the table above was written for.
        const std::optional<QDate> chosen = other.isValid() ? std::optional<QDate>(other) : std::nullopt;
        const SetupRules::Bounds b = start ? SetupRules::startBounds(chosen, QDate(2025, 6, 15))
                                           : SetupRules::endBounds(chosen, QDate(2025, 6, 15));
        QCOMPARE(b.first, first);
        QCOMPARE(b.last, last);
        QCOMPARE(b.initial, initial);
    }

    // ---- the form through the window

    // A tower without a schedule: the checks, the choice of a template, a refusal, then the schedule.
    // The form's box is rounded at all four corners, and the two date fields show their hints whole.
    void formBoxAndDateHints() {
        Fixture f;
        // A fixed window size keeps the widths of the date fields the same from run to run, which
        // the check of the hints depends on.
        f.navigator->resize(1100, 650);
        auto* page = openSetUp(f);
        auto* box = findNamed<QWidget>(page, "setupBox");
        QVERIFY(box && box->isVisible());
        // The picture is taken of the window and cut to the box, so that it holds what lies behind
        // the box at its corners. That ground is what a rounded corner lets through.
        const QImage shot = box->window()
                                ->grab(QRect(box->mapTo(box->window(), QPoint()), box->size()))
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        // A picture from a scaled screen has more pixels than the widget has units, so positions
        // are multiplied by this ratio before a pixel is read.
        const qreal ratio = shot.devicePixelRatio();
        // At each corner the outline bends: its very corner is the ground's, the bend's middle is drawn.
        for (const QPoint corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
            // Counts dx and dy inwards from the corner being tested, so one set of checks serves
            // all four. In a box 400 wide, dx 2 is column 2 at a left corner and column 397 at a
            // right one.
            auto at = [&](int dx, int dy) {
                const int x = corner.x() ? box->width() - 1 - dx : dx;
                const int y = corner.y() ? box->height() - 1 - dy : dy;
                return qGray(shot.pixel(QPoint(x, y) * ratio));
            };
            // The two checks work as a pair. A square outline would darken the corner pixel itself
            // and fail here, while a box without an outline would pass here and fail the search
            // for a dark pixel in the three by three square just inside.
            QVERIFY2(at(0, 0) > 200, qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
            int darkest = 255;
            for (int dx = 1; dx <= 3; ++dx)
                for (int dy = 1; dy <= 3; ++dy)
                    darkest = std::min(darkest, at(dx, dy));
            QVERIFY2(darkest < 140, qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
        }
        // Each date field shows its hint as a field wide enough for all of it would, left of the calendar mark.
        for (const char* name : {"projectStartDate", "projectEndDate"}) {
            auto* field = findNamed<QLineEdit>(page, QString::fromLatin1(name));
            // A field with the same text, font and height but plenty of width serves as the model,
            // so the test needs no stored picture and follows whatever font is installed.
            QLineEdit wide;
            wide.setPlaceholderText(field->placeholderText());
            wide.setFont(field->font());
            wide.setReadOnly(true);
            wide.resize(600, field->height());
            const QImage whole = wide.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage drawn = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int end = 0; // the hint's last drawn column
            for (int x = 0; x < whole.width(); ++x)
                for (int y = 4; y < whole.height() - 4; ++y)
                    if (qGray(whole.pixel(x, y)) < 160)
                        end = x;
            // An end of 0 would mean that no hint was drawn, and the loop below would then compare
            // nothing and pass. The upper limit keeps the hint clear of the right-hand part of the
            // field.
            QVERIFY2(end > 0 && end < field->width() - 28, name);
            for (int x = 4; x <= end; ++x)
                for (int y = 4; y < whole.height() - 4; ++y)
                    QVERIFY2(std::abs(qGray(whole.pixel(x, y)) - qGray(drawn.pixel(x, y))) < 40,
                             qPrintable(QStringLiteral("%1 differs at %2,%3").arg(name).arg(x).arg(y)));
        }
        QVERIFY(findNamed<QWidget>(page, "projectEndDate")->geometry().right() <
                findNamed<QScrollArea>(page, "setupScroll")->viewport()->width());
        QVERIFY_RENDERED(page);
    }

    void settingUpATower() {
        Fixture f;
        auto* page = openSetUp(f);
        SetupForm* form = page->setupForm();
        QVERIFY(form->isVisible());
        QCOMPARE(textOf(f, "setupTitle"), QStringLiteral("Create New Template"));
        QCOMPARE(textOf(f, "projectName"), QStringLiteral("GODAVARI RESIDENCY - WING B"));
        // These buttons exist but are hidden, as a tower without a schedule has nothing to change,
        // to go back to or to switch from.
        QVERIFY(!f.find("Change Template")->isVisible());
        QVERIFY(!f.find("Cancel")->isVisible());
        QVERIFY(!f.find("Switch Template")->isVisible());
        QCOMPARE(chosenMarks(form), 0); // nothing in use yet
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);

        QVERIFY(tapInForm(f, "Create Schedule Management"));
        // Sending the untouched form reports every missing part together and not just the first.
        // The count below shows that the check comes before the service is asked.
        QCOMPARE(errors(form), (QStringList{"(End Date Cannot Be Empty)", "(Please Select Template)",
                                            "(Start Date Cannot Be Empty)", "(Template Name Cannot Be Empty)"}));
        QCOMPARE(f.service.count("set-project-pms"), 0);
        QVERIFY_RENDERED(page);

        QVERIFY(f.pickDay("Select Project Start Date", QDate(2025, 3, 1)));
        QVERIFY(f.pickDay("Select Project End Date", QDate(2026, 3, 31)));
        QVERIFY(typeInForm(f, "Reminder (Start Date)", "7"));
        QVERIFY(typeInForm(f, "Reminder (End Date)", "3"));
        // Typed before the choice on purpose: the next step has to show that choosing a built-in
        // template removes a name the user already wrote.
        QVERIFY(typeInForm(f, "Template Name", "Typed first"));
        // A built-in choice empties the name, which then must differ from every built-in name.
        QVERIFY(tapInForm(f, "Residential Tower"));
        QCOMPARE(textOf(f, "templateName"), QString());
        QCOMPARE(chosenMarks(form), 1);
        // The ticked row is heard as the chosen one of the templates, the others as not chosen.
        QVERIFY(ScreenReads::heardChosen(f.find(QStringLiteral("Residential Tower"))));
        QVERIFY(!ScreenReads::heardChosen(f.find(QStringLiteral("Wing A Schedule 2024"))));
        QVERIFY_ACCESSIBLE(page);
        // The leading space and small letters make this a different text but the same name under
        // the form's rule, so it is refused.
        QVERIFY(typeInForm(f, "Template Name", " residential tower"));
        QVERIFY(tapInForm(f, "Create Schedule Management"));
        QCOMPARE(errors(form), QStringList{"Please write unique name"});
        QCOMPARE(f.service.count("set-project-pms"), 0);
        // A saved template brings its name.
        QVERIFY(tapInForm(f, "Wing A Schedule 2024"));
        QCOMPARE(textOf(f, "templateName"), QStringLiteral("Wing A Schedule 2024"));

        f.service.setJson("set-project-pms", reply({{"error_code", "1"}, {"msg", "Dates are outside the project"}}),
                          200, 100);
        QVERIFY(tapInForm(f, "Create Schedule Management"));
        // Checked straight after the tap, before the wait for the answer, so it covers the time in
        // which a second tap would send the request twice.
        QVERIFY(!form->findChild<QPushButton*>("createSchedule")->isEnabled()); // while it runs
        QTRY_COMPARE(f.alertText(), QStringLiteral("Dates are outside the project"));
        QVERIFY(f.pressAlertButton(QStringLiteral("CLOSE")));
        // The whole list is compared, so an extra or missing field fails too. The flag is "0" here
        // although the template is a saved one, because the schedule is being created and not
        // switched.
        QCOMPARE(f.service.lastRequest("set-project-pms").fields, (Fields{{"user_id", "9876543210"},
                                                                          {"project_id", "102"},
                                                                          {"towar_id", "21"},
                                                                          {"project_pms_id", "8"},
                                                                          {"project_pms_name", "Wing A Schedule 2024"},
                                                                          {"project_pms_start_date", "2025-03-01"},
                                                                          {"project_pms_end_date", "2026-03-31"},
                                                                          {"default_flag", "0"},
                                                                          {"pms_reminder_start_date", "7"},
                                                                          {"pms_reminder_end_date", "3"}}));
        QVERIFY(form->isVisible()); // the refusal keeps the form as typed
        QCOMPARE(textOf(f, "reminderStart"), QStringLiteral("7"));

        // Both replies are exchanged before the second try: once the creation succeeds, the page
        // asks for the structure again and must now be told of a schedule.
        f.service.setJson("set-project-pms", reply({{"error_code", "0"}, {"msg", "Created"}}));
        f.service.setJson("get-pms-structure", schedule());
        QVERIFY(tapInForm(f, "Create Schedule Management"));
        QTRY_VERIFY(showsTree(page));
        // One request came from opening the page and one from the creation. The refused try in
        // between did not ask for the structure again.
        QCOMPARE(f.service.count("get-pms-structure"), 2);
        QTRY_COMPARE(f.service.count("get-project-pms"), 2);
        QVERIFY(f.find("Change Template")->isVisible());
        QCOMPARE(page->treeModel()->rowCount(), 1);
    }

    void choosingWithTheKeysKeepsTheFocus_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Space") << Qt::Key_Space;
        QTest::newRow("Enter") << Qt::Key_Return;
    }
    // The row drawn anew with its mark keeps the keyboard, as the row it replaced had it.
    void choosingWithTheKeysKeepsTheFocus() {
        QFETCH(Qt::Key, key);
        Fixture f;
        auto* page = openSetUp(f);
        SetupForm* form = page->setupForm();
        QVERIFY(f.tabTo("Residential Tower"));
        // Where the focus passes on its way is announced: only to the row, never the field after the list.
        QStringList passed;
        // Follows every move of the focus during the choice, which the state at the end would not
        // show. Moments in which no widget has the focus are left out.
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, this, [&passed](QWidget*, QWidget* now) {
                if (now)
                    passed << now->accessibleName();
            });
        f.press(key);
        QTRY_COMPARE(chosenMarks(form), 1);
        // Deletes the replaced rows now and not at some later turn of the event loop, so a jump of
        // the focus caused by their removal falls inside the watched time.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(f.focused());
        // The lambda holds a reference to the local list, so the connection is ended before the
        // list is worked on and goes out of scope.
        disconnect(watch);
        QCOMPARE(f.focused()->accessibleName(), QStringLiteral("Residential Tower"));
        QVERIFY(f.focused()->isVisible());
        // The old row and the new one have the same name, so a move from one to the other is
        // recorded as the same text twice. Reduced to single names, a correct run leaves one
        // entry.
        passed.removeDuplicates();
        QCOMPARE(passed, QStringList{"Residential Tower"});
        QVERIFY_ACCESSIBLE(page);
    }

    // The form over a set-up schedule: the current template chosen, "Cancel" keeps everything, a new template asks.
    void changingTheTemplate() {
        Fixture f;
        auto* page = openSchedule(f);
        QVERIFY(showsTree(page));
        // Waits for the first request for the templates, so that the count of 2 further down can
        // be put down to the form being opened.
        QTRY_COMPARE(f.service.count("get-project-pms"), 1);
        QVERIFY(f.tap("Change Template"));
        SetupForm* form = page->setupForm();
        QVERIFY(form->isVisible());
        QTRY_COMPARE(f.service.count("get-project-pms"), 2);
        QCOMPARE(textOf(f, "setupTitle"), QStringLiteral("Change Template"));
        // The dates come from the schedule's reply, where they read 2025-03-01 and 2026-03-31. The
        // form shows them with the day first.
        QCOMPARE(textOf(f, "projectStartDate"), QStringLiteral("01/03/2025"));
        QCOMPARE(textOf(f, "projectEndDate"), QStringLiteral("31/03/2026"));
        QCOMPARE(textOf(f, "templateName"), QStringLiteral("Wing A Schedule 2024"));
        QVERIFY(!f.find("Change Template")->isVisible());
        QVERIFY(f.find("Cancel")->isVisible());
        QVERIFY(f.find("Create New Schedule")->isVisible());
        QTRY_COMPARE(chosenMarks(form), 1);       // the saved template in use
        QVERIFY(!f.find("Wing A Schedule 2024")); // it takes no tap
        QVERIFY_ACCESSIBLE(page);
        QVERIFY_RENDERED(page);

        // Typed so that it can be looked for after "Cancel": going back to the tree must not throw
        // away what was entered in the form.
        QVERIFY(typeInForm(f, "Reminder (Start Date)", "5"));
        QVERIFY(tapInForm(f, "Cancel"));
        QVERIFY(showsTree(page));
        // Taken before the tap. The two waits below then mean "a new request was sent" and "none
        // is still open"; comparing the two counters alone could succeed before the new request
        // had gone out.
        int asked = f.asked("get-project-pms");
        QVERIFY(f.tap("Change Template"));
        // The form asks for the templates again: tab through it once their reply has redrawn the rows.
        QTRY_VERIFY(f.asked("get-project-pms") > asked);
        QTRY_COMPARE(f.answered("get-project-pms"), f.asked("get-project-pms"));
        QCOMPARE(textOf(f, "reminderStart"), QStringLiteral("5"));

        // Another template: the change is confirmed first.
        QVERIFY(tapInForm(f, "Row Houses"));
        // Row Houses is a built-in template, so choosing it empties the name, and the form needs
        // one of its own before it can be sent.
        QVERIFY(typeInForm(f, "Template Name", "Wing B Plan"));
        QVERIFY(tapInForm(f, "Create New Schedule"));
        auto* ask = f.top<PlainDialog>();
        QVERIFY(ask);
        QCOMPARE(ask->title(), QStringLiteral("You are shifting to a New Template. \nOnce confirmed, you can't go back "
                                              "to your Old Template with necessary changes.\nAre you Sure?"));
        QVERIFY_ACCESSIBLE(ask);
        QVERIFY_RENDERED(ask);
        QVERIFY(f.tap("No"));
        QTRY_VERIFY(!f.top<PlainDialog>());
        // "No" closes the question and sends nothing. The form keeps its choice, so the same
        // button can be tapped again without filling in anything.
        QCOMPARE(f.service.count("set-project-pms"), 0);
        f.service.setJson("set-project-pms", reply({{"error_code", "0"}}));
        QVERIFY(tapInForm(f, "Create New Schedule"));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(f.service.count("set-project-pms"), 1);
        const TestService::Request sent = f.service.lastRequest("set-project-pms");
        // Id 2 is that of Row Houses, which shows that the new choice is sent and not the template
        // in use. The reminder typed before "Cancel" goes along with it.
        QCOMPARE(sent.field("project_pms_id"), QStringLiteral("2"));
        QCOMPARE(sent.field("default_flag"), QStringLiteral("0"));
        QCOMPARE(sent.field("pms_reminder_start_date"), QStringLiteral("5"));
        QTRY_VERIFY(showsTree(page));

        // The current template again: sent as the default without a question.
        asked = f.asked("get-project-pms");
        QVERIFY(f.tap("Change Template"));
        // The form asks for the templates again: tab through it once their reply has redrawn the rows.
        QTRY_VERIFY(f.asked("get-project-pms") > asked);
        QTRY_COMPARE(f.answered("get-project-pms"), f.asked("get-project-pms"));
        QVERIFY(tapInForm(f, "Create New Schedule"));
        QTRY_COMPARE(f.service.count("set-project-pms"), 2);
        QVERIFY(!f.top<PlainDialog>());
        QCOMPARE(f.service.lastRequest("set-project-pms").field("default_flag"), QStringLiteral("1"));
        QCOMPARE(f.service.lastRequest("set-project-pms").field("project_pms_id"), QStringLiteral("8"));
        QTRY_VERIFY(showsTree(page));
    }

    void switchingAndDeletingTemplates() {
        Fixture f;
        auto* page = openSetUp(f);
        QVERIFY(tapInForm(f, "Wing B Draft"));
        // The button appears once a saved template is chosen; with no choice made it is hidden.
        QVERIFY(f.find("Switch Template")->isVisible());
        // The switch needs the dates too.
        QVERIFY(tapInForm(f, "Switch Template"));
        // The choice has filled in the template and its name, so the dates are what remains. They
        // are checked before the question is put, hence no dialog.
        QCOMPARE(errors(page->setupForm()),
                 (QStringList{"(End Date Cannot Be Empty)", "(Start Date Cannot Be Empty)"}));
        QVERIFY(!f.top<PlainDialog>());
        QVERIFY(f.pickDay("Select Project Start Date", QDate(2025, 3, 1)));
        QVERIFY(f.pickDay("Select Project End Date", QDate(2026, 3, 31)));
        f.service.setJson("set-project-pms", reply({{"error_code", "0"}}));
        // Replaced before the switch is confirmed, since the page asks for the structure again
        // after it and would otherwise be told once more that nothing is set up.
        f.service.setJson("get-pms-structure", schedule());
        QVERIFY(tapInForm(f, "Switch Template"));
        QTRY_VERIFY(f.top<PlainDialog>());
        QCOMPARE(f.top<PlainDialog>()->title(),
                 QStringLiteral("Are you sure, you want to shift to another saved Template?"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(f.service.count("set-project-pms"), 1);
        // Switching sends a saved template with the flag "1", unlike creating a schedule from a
        // saved one, which sends "0". The two buttons on the form therefore lead to different
        // requests for the same choice.
        QCOMPARE(f.service.lastRequest("set-project-pms").field("default_flag"), QStringLiteral("1"));
        QCOMPARE(f.service.lastRequest("set-project-pms").field("project_pms_id"), QStringLiteral("9"));
        QTRY_VERIFY(showsTree(page));

        QVERIFY(f.tap("Change Template"));
        // The third request: the first came from opening the page, the second followed the switch,
        // and this one comes from opening the form again.
        QTRY_COMPARE(f.service.count("get-project-pms"), 3);
        QTRY_COMPARE(f.answered("get-project-pms"), 3); // the new form lists what it was sent
        // The operation's name must be written exactly as the service spells it, because replies
        // and requests are looked up by that name.
        f.service.setJson("delect-project-pms", reply({{"error_code", "0"}}));
        QVERIFY(tapInForm(f, "Delete template Wing B Draft"));
        auto* ask = f.top<PlainDialog>();
        QVERIFY(ask);
        QCOMPARE(ask->title(), QStringLiteral("You are about to Delete the Template.\nThis change will impact on your "
                                              "scheduling for the current project if you have made any.\nDo you still "
                                              "want to proceed and Delete the Template?"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(f.service.count("delect-project-pms"), 1);
        // A template is deleted by its own id alone, with no project or tower in the request.
        QCOMPARE(f.service.lastRequest("delect-project-pms").fields,
                 (Fields{{"user_id", "9876543210"}, {"project_pms_id", "9"}}));
        // The lists are asked for once more after the deletion, and the form stays open over them.
        QTRY_COMPARE(f.service.count("get-project-pms"), 4);
        QVERIFY(page->setupForm()->isVisible());
    }

    // Ready once per opening in either mode; the form only once its lists have come and are drawn.
    void readyInBothModes_data() {
        QTest::addColumn<bool>("setUp");
        QTest::newRow("set-up mode") << true;
        QTest::newRow("schedule mode") << false;
    }
    void readyInBothModes() {
        QFETCH(bool, setUp);
        // Created before the page so that it is already collecting when the page reports itself
        // ready.
        const ReadyLog log;
        auto ready = [] { return ReadyLog::count("ScheduleView"); };
        Fixture f;
        f.signIn();
        f.service.setJson("get-project-pms", templates(), 200, 300);
        // In set-up mode the structure has to be answered ahead of the template lists. That leaves
        // a moment in which the page knows its structure but has no lists, and the count must
        // still be 0 then.
        f.service.setJson("get-pms-structure", schedule(), 200, setUp ? 0 : 300);
        f.push(new ScheduleView(wingB(), setUp));
        QTRY_COMPARE(f.asked("get-project-pms"), 1);
        QTRY_COMPARE(f.answered("get-pms-structure"), 1);
        if (setUp)
            QCOMPARE(ready(), 0); // the form without its lists is not ready
        QTRY_COMPARE(ready(), 1);
        QTRY_COMPARE(f.answered("get-project-pms"), 1);
        // Lets events that are still waiting run after the last reply, so that a second report, if
        // the late lists caused one, would be counted before the final check.
        QCoreApplication::processEvents();
        QCOMPARE(ready(), 1);
    }

    // ---- the sample service

    // Every sample reply of the schedule's operations reads as its record.
    void sampleRepliesRead() {
        // Pairs an operation with its reader. The readers return different types, so each is
        // wrapped to answer just whether a Response was found.
        struct Case {
            const char* operation;
            std::function<bool(const QByteArray&)> reads;
        };
        const QList<Case> all{
            {"get-pms-structure", [](const QByteArray& b) { return projectScheduleFromJson(b).Response.has_value(); }},
            {"get-project-pms",
             [](const QByteArray& b) { return getyPmsProjectResponseFromJson(b).Response.has_value(); }},
            {"get-pms-work-list", [](const QByteArray& b) { return getPmsWorkListFromJson(b).Response.has_value(); }},
            {"set-pms-structure",
             [](const QByteArray& b) {
                 // Replies of this operation are read in two ways, as the result of adding items
                 // and as that of updating them, so each sample has to suit both readers.
                 return addPmsResponseFromJson(b).Response.has_value() &&
                        updateExistingDrawerFromJson(b).Response.has_value();
             }},
            {"delect-pms-structure",
             [](const QByteArray& b) { return deletePmsResponseFromJson(b).Response.has_value(); }},
            {"set-duplicate-structure",
             [](const QByteArray& b) { return duplicatePmsResponseFromJson(b).Response.has_value(); }},
        };
        for (const Case& c : all) {
            QFile file(QStringLiteral(KELMAREN_SAMPLE_DIR "/data/") + QLatin1String(c.operation) + u".json");
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QJsonObject whole = QJsonDocument::fromJson(file.readAll()).object();
            const int cases = int(whole["cases"].toArray().size());
            // Starts at -1 for the default reply and goes on through the numbered cases: with two
            // cases i is -1, 0 and 1. A file without cases has a count of 0 and is read once, as a
            // whole.
            for (int i = -1; i < cases; ++i) {
                const QByteArray body = sampleReply(QLatin1String(c.operation), i);
                // The message names the operation and the case number, since one loop covers all
                // the files and a bare failure would not say which reply was at fault.
                QVERIFY2(!body.isEmpty() && c.reads(body),
                         qPrintable(QLatin1String(c.operation) + u' ' + QString::number(i)));
            }
        }
    }

    // Godavari Residency's Wing B from the sample: not set up, then set up from a saved template.
    void sampleTowerSetUp() {
        Fixture f;
        // Takes the place of the replies written by hand in the other tests, so the form is tried
        // against what the sample service really answers.
        installSampleData(f.service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                          QStringLiteral(KELMAREN_SAMPLE_DIR "/media"));
        f.signIn();
        auto* page = f.push(new ScheduleView(wingB(), true));
        // The saved template's row shows that the lists have arrived and been drawn; the tapping
        // below needs those rows.
        QTRY_VERIFY(f.find("Wing B Draft"));
        QVERIFY(f.find("Delete template Wing B Draft"));
        QVERIFY(f.pickDay("Select Project Start Date", QDate(2025, 3, 1)));
        QVERIFY(f.pickDay("Select Project End Date", QDate(2026, 3, 31)));
        QVERIFY(tapInForm(f, "Wing A Schedule 2024"));
        QVERIFY(tapInForm(f, "Create Schedule Management"));
        QTRY_VERIFY(showsTree(page));
        // Reads the second row of the tree and waits for it, as the page can switch to the tree
        // before the model holds its rows.
        QTRY_COMPARE(page->treeModel()->data(page->treeModel()->index(1)).toString(), QStringLiteral("Excavation"));
        // An empty text means that no alert is showing, so the whole way from the form to the tree
        // passed without an error being reported.
        QCOMPARE(f.alertText(), QString());
    }
};

// As Q_OBJECT is used in a .cpp file, the moc file is included here, below the class it belongs
// to.
QTEST_MAIN(TstScheduleSetup)
#include "tst_schedule_setup.moc"
