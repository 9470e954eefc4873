/*
 * Drives the task manager's screens with taps, keys and typed text against a fake service, then
 * checks what was sent and what is drawn. A test signs in, sets an answer for each operation the
 * screen will ask for, and pushes the screen last, so that its first request finds the answer.
 * Answers are swapped in mid-test to steer the next request, and request counts show whether an
 * action sent anything. Replies and dialogs come later than the press that causes them, so a test
 * waits for the state it needs before it goes on.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/tasks/add_task_screen.h"
#include "modules/tasks/assign_meeting.h"
#include "modules/tasks/create_new_meeting.h"
#include "modules/tasks/meeting_details_screen.h"
#include "modules/tasks/task_details_screen.h"
#include "modules/tasks/task_manager_screen.h"
#include "screen_reads.h"
#include "task_samples.h"
#include "ui/frame/date_field.h"
#include "ui/frame/date_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/navigation/card_list_view.h"
#include "ui/widgets/segmented_control.h"

using namespace TaskSamples;
using FieldList = QList<QPair<QString, QString>>;

namespace {
// Answers are set and requests counted under these names, so each has to match what the screens
// ask for letter by letter, odd spellings included.
const QString kTasks = QStringLiteral("user-task-by-id-new");
const QString kMeetings = QStringLiteral("list-metting-by-user-new");
const QString kDelete = QStringLiteral("delete-metting-task-by-id");
const QString kDetails = QStringLiteral("metting-details-by-user");
const QString kMembers = QStringLiteral("get-member-by-project");
const QString kParticipants = QStringLiteral("participaint-add-by-metting");
const QString kExtend = QStringLiteral("task-extend-date");
const QString kComplete = QStringLiteral("task-completed-by-user");
const QString kAddTask = QStringLiteral("add-new-task-by-metting");
const QString kCreate = QStringLiteral("creat-new-metting");

// The first two values come back in the requests as project_id "101" and towar_id "11".
const ProjectScope kScope{
    QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Godavari Residency"), {}, QStringLiteral("Wing A")};

using ScreenReads::texts;

// The label has to exist under root already, since the lookup's result is used at once; it is
// there before the first reply has come.
QString remaining(QWidget* root) {
    return findNamed<AppText>(root, "remainingText")->fullText();
}

// Builds every card: the list is as tall as it needs.
int taskRows(QWidget* root) {
    return findNamed<CardListView>(root, "taskList")->count();
}

// The page's state stack shows its content: what it loads has come.
bool contentShown(QWidget* screen) {
    // A screen that has no stack yet counts as not shown, so this can be polled from the moment
    // the screen is pushed.
    auto* stack = screen->findChild<StateStack*>(QStringLiteral("stateStack"));
    return stack && stack->state() == StateStack::State::Content;
}

// Gives an empty text when another kind of route is on top, so a comparison with a title fails
// with a readable message instead of reading through null.
QString topDialogTitle(Fixture& f) {
    auto* d = f.top<PlainDialog>();
    return d ? d->title() : QString();
}

// Wraps the object in a full reply so that the real decoder builds the task. The json must be one
// valid object, because first() needs a row to return.
UserTask parsedTask(const QByteArray& json) {
    return getUserTaskByIdFromJson("{\"Response\":{\"user_task\":[" + json + "]}}").Response->userTask.first();
}

// Picks today plus `days` in the open date picker.
[[nodiscard]] bool pickDays(Fixture& f, int days) {
    // Each press of Right moves the calendar one day on, so 2 presses it twice and 0 confirms the
    // day it opened on. The result is today plus days only while the picker opens on today.
    // Without an open picker nothing is pressed and the caller's QVERIFY fails.
    if (!f.top<DatePickerDialog>())
        return false;
    for (int i = 0; i < days; ++i)
        if (!f.key(QStringLiteral("qt_calendar_calendarview"), Qt::Key_Right))
            return false;
    return f.tap(QStringLiteral("OK"));
}

// The visible texts of labels under `root` (the inline errors of a form).
QStringList shownLabels(QWidget* root) {
    // A form may hold its error labels hidden or empty until they are needed, so both kinds are
    // left out.
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            out << l->text();
    return out;
}

// Pages down with the keyboard until the end of the task list is near enough for it to ask for its next page:
// within half a page of its end (the loading sign then stands over the list).
[[nodiscard]] bool scrollToEnd(Fixture& f, CardListView* list) {
    // With a page step of 600, the end is near once at most 300 remain. The bar is read anew on
    // each round, since its maximum can change as cards are laid out. A list that is already near
    // its end gets no key press, and the limit of 200 presses turns an endless list into a
    // failure.
    QScrollBar* bar = list->verticalScrollBar();
    const auto nearEnd = [bar] { return bar->maximum() - bar->value() <= bar->pageStep() / 2; };
    for (int i = 0; i < 200 && !nearEnd(); ++i)
        if (!f.key(QStringLiteral("taskList"), Qt::Key_PageDown))
            return false;
    return nearEnd();
}

// The sample members, meeting details and meetings, and a page of two tasks.
void serveSamples(Fixture& f) {
    // Has to run before the screen is pushed. The offset "2" matches the two tasks served, Task 1
    // and Task 2.
    f.service.setJson(kMembers, members);
    f.service.setJson(kDetails, details);
    f.service.setJson(kMeetings, meetings);
    f.service.setJson(kTasks, taskPage(1, 2, "2"));
}

[[nodiscard]] bool tapTab(Fixture& f, QWidget* screen, int index) {
    // Index 0 is the tasks tab and 1 the meetings tab. The press goes to the middle of the drawn
    // segment, as a user's would, and a missing control gives false.
    auto* tabs = findNamed<SegmentedControl>(screen, "taskTabs");
    return tabs && f.tapAt(tabs, tabs->segmentRect(index).center());
}

// Signed in, the samples served, the task manager opened on its meetings tab; none when it did not get there.
[[nodiscard]] TaskManagerScreen* openOnMeetings(Fixture& f) {
    f.signIn();
    serveSamples(f);
    auto* manager = f.push(new TaskManagerScreen(kScope));
    // The tab is tapped only after the first content is shown. If the wait runs out, the && skips
    // the tap and the caller gets null, which it has to check before using the screen.
    const bool there = QTest::qWaitFor([&] { return contentShown(manager); }, kStateWaitMs) && tapTab(f, manager, 1);
    return there ? manager : nullptr;
}

// A reply whose line closes before its body: a failed connection as the client sees it.
// The mark of each row of the open member chooser as drawn: "ticked" for a green outlined circle with a tick (white
// inside the ring), "empty" for a black ring, "?" otherwise.
QStringList drawnMarks(Fixture& f) {
    auto* list = qobject_cast<QAbstractItemView*>(f.find(QStringLiteral("memberList")));
    QStringList out;
    if (!list)
        return out;
    // The picture is of the viewport alone, because visualRect() gives its rectangles in the
    // viewport's coordinates. The conversion drops transparency, so the colours can be compared as
    // they are.
    const QImage shot = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QRect r = list->visualRect(list->model()->index(row, 0));
        // The mark is a square of 28 whose left edge lies 44 from the row's right edge, centred on
        // the row's height. These numbers have to follow the drawing of the row: if the mark
        // moves, each row reads as "?".
        const QRect mark(r.right() - 44, r.center().y() - 14, 28, 28);
        const QColor ring = shot.pixelColor(mark.left() + 2, mark.center().y());
        // A point 7 in and 7 down lies about 10 from the centre of a circle of radius 14, so it
        // falls within the ring but away from the middle, where the tick is drawn.
        const QColor inside = shot.pixelColor(mark.left() + 7, mark.top() + 7);
        // Green has to lead both other channels by more than 40, which a black or grey ring cannot
        // do, since its three channels are equal.
        const bool green = ring.green() > ring.red() + 40 && ring.green() > ring.blue() + 40;
        if (green && inside.lightness() > 230)
            out << QStringLiteral("ticked");
        else if (ring.lightness() < 60 && inside.lightness() > 230)
            out << QStringLiteral("empty");
        else
            out << QStringLiteral("?");
    }
    return out;
}

TestService::Reply cutConnection() {
    TestService::Reply r;
    // A cut at 0 ends the reply before its first byte; the body holds one byte so that there is
    // something to cut.
    r.cutAt = 0;
    r.body = "x";
    return r;
}
} // namespace

// Each test makes its own Fixture, so the request counts start at nought and no answer carries
// over from one test to the next.
class TestTaskManager : public QObject {
    Q_OBJECT

    TaskManagerScreen* openManager(Fixture& f) {
        // Signs in and sets the first answers itself, so a test that needs another first page must
        // do these steps on its own. The page is full, 20 tasks, and names "20" as the next
        // offset, so the list has reason to ask for more.
        f.signIn();
        f.service.setJson(kTasks, taskPage(1, 20, "20"));
        f.service.setJson(kMeetings, meetings);
        return f.push(new TaskManagerScreen(kScope));
    }

private slots:
    void searchShowsItsFirstRowAtTheTop() {
        Fixture f;
        f.signIn();
        f.service.setJson(kTasks, taskPage(1, 20, "20"));
        f.service.setJson(kMeetings, meetings);
        TaskManagerScreen* screen = f.push(new TaskManagerScreen(kScope));
        QTRY_COMPARE(taskRows(screen), 20);
        QTRY_VERIFY(contentShown(screen));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        auto* tasks = qobject_cast<CardListView*>(f.find(QStringLiteral("taskList")));
        // The search must start from a list that is scrolled down; otherwise a bar at 0 after it
        // would prove nothing.
        QVERIFY(scrollToEnd(f, tasks));
        // The end asks for the next page, which holds nothing new.
        QTRY_COMPARE(f.service.count(kTasks), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY(tasks->verticalScrollBar()->value() > 0);
        // Task 41 to Task 60 are not among the rows shown so far, so finding "Task 41" later means
        // that the matches are drawn.
        f.service.setJson(kTasks, taskPage(41, 20, "0"));
        QVERIFY(f.type("taskSearchField", "abc"));
        QTRY_COMPARE(f.service.count(kTasks), 3);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_COMPARE(tasks->verticalScrollBar()->value(), 0);
        QTRY_VERIFY(f.find("Task 41"));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void tasksPageSearchAndCount() {
        Fixture f;
        f.signIn();
        // Each page its own tasks: 1-20, then 21-40.
        f.service.setHandler(kTasks, [](const TestService::Request& r) {
            // Any offset other than "20" gets the first page. The delay of 200 ms leaves time to
            // look at the screen while the first request is still open.
            const bool first = r.field(QStringLiteral("offset")) != u"20";
            return TestService::Reply{.body = taskPage(first ? 1 : 21, 20, first ? "20" : "40"), .delayMs = 200};
        });
        f.service.setJson(kMeetings, meetings);
        TaskManagerScreen* screen = f.push(new TaskManagerScreen(kScope));
        QTRY_COMPARE(f.service.count(kTasks), 1);
        // Before the first reply the label stands without a number, and one loading dialog is
        // open.
        QCOMPARE(remaining(screen), QStringLiteral("Total Task Remaining : "));
        QCOMPARE(f.loadingDialogs(), 1);
        QTRY_COMPARE(taskRows(screen), 20);
        QCOMPARE(f.loadingDialogs(), 0);
        // The whole list is compared, so the order of the fields and the absence of further ones
        // are checked too.
        QCOMPARE(f.service.lastRequest(kTasks).fields, (FieldList{{"user_id", "9876543210"},
                                                                  {"project_id", "101"},
                                                                  {"towar_id", "11"},
                                                                  {"offset", "0"},
                                                                  {"search_data", ""},
                                                                  {"limit", "20"}}));
        QCOMPARE(remaining(screen), QStringLiteral("Total Task Remaining : 12"));
        // The meetings follow the tasks.
        QTRY_COMPARE(f.service.count(kMeetings), 1);
        QCOMPARE(
            f.service.lastRequest(kMeetings).fields,
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"search_data", ""}}));
        QTRY_VERIFY(contentShown(screen));
        QVERIFY(f.find("Task 1"));
        QVERIFY_ACCESSIBLE(screen);
        // Nothing more is asked for until the wheel pulls past the end of the list.
        QCOMPARE(f.asked(kTasks), 1);
        auto* tasks = qobject_cast<CardListView*>(f.find(QStringLiteral("taskList")));
        QVERIFY(tasks);
        // Row 19 is the last of the 20. Bringing it into view is not enough to ask for more; the
        // turn of the wheel after it does that.
        tasks->ensureVisible(19);
        QVERIFY(f.wheel(QStringLiteral("taskList"), -1));
        QTRY_COMPARE(f.service.count(kTasks), 2);
        QCOMPARE(f.service.lastRequest(kTasks).field("offset"), QStringLiteral("20"));
        QTRY_COMPARE(taskRows(screen), 40);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QVERIFY_RENDERED(screen);

        // One and two letters ask nothing; a third asks one second later with offset "0", and the matches
        // replace. The checks run in the order typed, so the one request proves the first two sent nothing.
        f.service.setJson(kTasks, taskPage(40, 2, "0"));
        // The answer set above replaces the handler. It holds Task 40 and Task 41, and since Task
        // 40 was listed before, it is the count of 2 that shows the old rows are gone.
        QVERIFY(f.type("taskSearchField", "ab"));
        QVERIFY(f.type("taskSearchField", "c"));
        // Two page requests came before, so the third is the search for "abc".
        QTRY_COMPARE(f.service.count(kTasks), 3);
        QCOMPARE(f.service.lastRequest(kTasks).field("search_data"), QStringLiteral("abc"));
        QCOMPARE(f.service.lastRequest(kTasks).field("offset"), QStringLiteral("0"));
        QTRY_COMPARE(taskRows(screen), 2);
        QVERIFY(f.find("Task 40"));
        QVERIFY_RENDERED(screen);
        // While a search stands a refresh asks nothing; blanks around a search go.
        QVERIFY(f.key("taskList", Qt::Key_F5));
        // Two characters are typed, so two checks follow: "abcd", and "abcd " with its blank cut
        // off. Both send the same text.
        QVERIFY(f.type("taskSearchField", "d "));
        // Each check asks on its own; the refresh asked nothing.
        QTRY_COMPARE(f.service.count(kTasks), 5);
        QCOMPARE(f.service.requestsTo(kTasks)[3].field("search_data"), QStringLiteral("abcd"));
        QCOMPARE(f.service.requestsTo(kTasks)[4].field("search_data"), QStringLiteral("abcd"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // Three earlier requests and these two make 5. The count is taken again once the dialogs
        // have closed, so that a late sixth, from the refresh, would be seen.
        QCOMPARE(f.service.count(kTasks), 5);
    }

    void olderSearchReplyChangesNothing() {
        // Typed in one go, so that "d" lands before the check of "abc" covers the field, however busy the machine:
        // each check then asks on its own.
        Fixture f(false, 1.0);
        // The first page has to be in and its dialog closed before the handler changes, so that
        // only the searches meet the delayed answers.
        TaskManagerScreen* screen = openManager(f);
        QTRY_VERIFY(contentShown(screen));
        QTRY_COMPARE(taskRows(screen), 20);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        f.service.setHandler(kTasks, [](const TestService::Request& r) {
            TestService::Reply reply;
            // The reply to "abc" is held back for a second, so it arrives after the reply to the
            // newer "abcd". That is the order in which an older result could overwrite a newer
            // one.
            const bool older = r.field("search_data") == u"abc";
            reply.body = older ? taskPage(60, 3, "0") : taskPage(70, 1, "0");
            reply.delayMs = older ? 1000 : 0;
            return reply;
        });
        QVERIFY(f.type("taskSearchField", "abcd"));
        // The first page, "abc" and "abcd" make three; "a" and "ab" are too short to be sent.
        QTRY_COMPARE(f.service.count(kTasks), 3);
        QCOMPARE(f.service.requestsTo(kTasks)[1].field("search_data"), QStringLiteral("abc"));
        QCOMPARE(f.service.requestsTo(kTasks)[2].field("search_data"), QStringLiteral("abcd"));
        QTRY_VERIFY(f.find("Task 70"));
        // Each request closes its own loading dialog: none open means the older reply has come too.
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The newer reply holds Task 70 alone. Had the older one won, there would be three rows,
        // from Task 60 to Task 62.
        QCOMPARE(taskRows(screen), 1);
        QVERIFY(!f.find("Task 60"));
        QVERIFY_RENDERED(screen);
    }

    void pagesAppendAndRefreshReplaces() {
        Fixture f;
        TaskManagerScreen* screen = openManager(f);
        QTRY_VERIFY(contentShown(screen));
        QTRY_COMPARE(taskRows(screen), 20);
        f.service.setHandler(kTasks, [](const TestService::Request& r) {
            TestService::Reply reply;
            const QString offset = r.field("offset");
            // The offsets form a chain: "0" leads to "20", "20" to "40", and whatever follows gets
            // an empty page that still names an offset, "45".
            reply.body = offset == u"0"    ? taskPage(1, 20, "20")
                         : offset == u"20" ? taskPage(21, 20, "40")
                                           : taskPage(0, 0, "45");
            return reply;
        });
        auto* list = findNamed<CardListView>(screen, "taskList");
        QVERIFY(scrollToEnd(f, list));
        QTRY_COMPARE(taskRows(screen), 40);
        QCOMPARE(f.service.lastRequest(kTasks).field("offset"), QStringLiteral("20"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // An empty page leaves the rows as they are.
        QVERIFY(scrollToEnd(f, list));
        // The list has twice the rows now, so it had to be scrolled again before it would ask. The
        // offset "40" is the one named by the second page.
        QTRY_COMPARE(f.service.lastRequest(kTasks).field("offset"), QStringLiteral("40"));
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QCOMPARE(taskRows(screen), 40);
        QVERIFY_RENDERED(screen);
        // A refresh asks for offset "0" and replaces: no duplicates.
        QVERIFY(f.key("taskList", Qt::Key_F5));
        QTRY_COMPARE(f.service.lastRequest(kTasks).field("offset"), QStringLiteral("0"));
        // A refresh that appended would leave 60 rows, with the first 20 of them twice.
        QTRY_COMPARE(taskRows(screen), 20);
    }

    void f5KeepsTheFocusOnTheTask() {
        // The refresh draws every task card anew, under its loading dialog; the keyboard stays on the task.
        Fixture f;
        TaskManagerScreen* screen = openManager(f);
        QTRY_VERIFY(contentShown(screen));
        QTRY_COMPARE(taskRows(screen), 20);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        // The task is reached by the Tab key, so that the focus sits on a card as it would for a
        // keyboard user before the refresh.
        QVERIFY(f.tabTo(QStringLiteral("Task 3")));
        // A QPointer turns null when its widget is destroyed. Waiting for that below shows that
        // the card was really drawn anew, and that the focus found its way to the new card instead
        // of staying on the old one.
        QPointer<QWidget> before = f.focused();
        f.press(Qt::Key_F5);
        QTRY_COMPARE(f.answered(kTasks), 2);
        QTRY_COMPARE(f.loadingDialogs(), 0);
        QTRY_VERIFY(!before);
        QVERIFY(f.focused());
        QCOMPARE(f.focused()->accessibleName(), QStringLiteral("Task 3"));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void headAndRowsAsDrawn() {
        Fixture f;
        TaskManagerScreen* screen = openManager(f);
        QTRY_VERIFY(contentShown(screen));
        QTRY_VERIFY(taskRows(screen) > 0);
        QWidget* window = screen->window();
        // The window is grabbed again on each call, so a colour always reflects the present state.
        // The point is scaled by the picture's pixel ratio, since a widget's coordinates are not
        // image pixels on a dense display.
        auto colourAt = [window](QWidget* w, QPoint p) {
            const QImage shot = window->grab().toImage();
            const QPoint at = w->mapTo(window, p) * shot.devicePixelRatio();
            return shot.pixelColor(at);
        };
        // Two halves across the page, the chosen one black, thin black lines above and below.
        auto* tabs = findNamed<SegmentedControl>(screen, "taskTabs");
        QCOMPARE(tabs->width(), tabs->parentWidget()->width());
        const QRect other = tabs->segmentRect(1);
        // The point lies 90 to the side of the middle, clear of the centred caption, whose letters
        // would otherwise give the colour.
        QCOMPARE(colourAt(tabs, tabs->segmentRect(0).center() + QPoint(-90, 0)), QColor(Qt::black));
        QCOMPARE(colourAt(tabs, other.center() + QPoint(90, 0)), QColor(Qt::white));
        // The first and the last pixel row of the control hold the two lines; they are read on the
        // white half, where black stands out.
        QCOMPARE(colourAt(tabs, {other.center().x() + 90, 0}), QColor(Qt::black));
        QCOMPARE(colourAt(tabs, {other.center().x() + 90, tabs->height() - 1}), QColor(Qt::black));
        // The search outline is a pill: straight down its left end at mid-height, curved away near its top.
        QLineEdit* search = findNamed<QLineEdit>(screen, "taskSearchField");
        // At mid-height the outline touches the left edge of the field. At 8 from the top the
        // rounded end has curved inwards, so the same edge shows the background there; a box with
        // square corners would fail the second check.
        QVERIFY(colourAt(search, {0, search->height() / 2}).lightness() < 200);
        QVERIFY(colourAt(search, {0, 8}).lightness() > 230);
        // Grey lines between the rows.
        QWidget* row = findNamed<CardListView>(screen, "taskList")->card(0);
        // The separating line is part of the card: it is the card's own bottom pixel row.
        QCOMPARE(colourAt(row, {row->width() / 2, row->height() - 1}), QColor(0xd0, 0xd0, 0xd0));
        QVERIFY_ACCESSIBLE(screen);

        QVERIFY_RENDERED(screen);

        // On the meetings tab the filter stands left of the heading.
        QVERIFY(tapTab(f, screen, 1));
        QTRY_VERIFY(shownNamed(screen, "filterButton"));
        QWidget* filter = findNamed<QWidget>(screen, "filterButton");
        QWidget* heading = findNamed<QWidget>(screen, "headingText");
        const QFontMetrics metrics(heading->font());
        // The heading is wider than its text and centres it, so the text starts at half of the
        // spare width: a label 400 wide with text 140 wide starts it at 130. Measuring from the
        // label's edge would report an overlap where none is seen.
        const int textLeft =
            heading
                ->mapTo(window,
                        QPoint((heading->width() - metrics.horizontalAdvance(QStringLiteral("TASK MANAGER"))) / 2, 0))
                .x();
        QVERIFY(filter->mapTo(window, QPoint(filter->width(), 0)).x() <= textLeft);
        // The first half turns white once the second is chosen; before the tap it was black.
        QTRY_COMPARE(colourAt(tabs, tabs->segmentRect(0).center() + QPoint(-90, 0)), QColor(Qt::white));
        QTRY_VERIFY(findNamed<CardListView>(screen, "meetingList")->card(0));
        row = findNamed<CardListView>(screen, "meetingList")->card(0);
        QCOMPARE(colourAt(row, {row->width() / 2, row->height() - 1}), QColor(0xd0, 0xd0, 0xd0));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void rowsAreNamedByWhatTheyShow() {
        Fixture f;
        f.signIn();
        f.service.setJson(kTasks, R"({"Response":{"error_code":"0","offset":"0","user_task":[
            {"task_id":"1","task_title":"\u202eSite\u0000 visit\u200f","task_complete_status":"0"}]}})");
        f.service.setJson(kMeetings, R"({"Response":{"error_code":"0","metting_data":[
            {"metting_id":"31","metting_title":"\ufeffSafety\u0000 walk\u202e"}]}})");
        TaskManagerScreen* screen = f.push(new TaskManagerScreen(kScope));
        QTRY_VERIFY(contentShown(screen));
        QTRY_VERIFY(findNamed<CardListView>(screen, "taskList")->card(0));
        // Asks the accessibility interface, and so gets the name that a screen reader would be
        // given.
        auto nameOf = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(nameOf(findNamed<CardListView>(screen, "taskList")->card(0)), QStringLiteral("Site visit"));
        QVERIFY(tapTab(f, screen, 1));
        QTRY_VERIFY(findNamed<CardListView>(screen, "meetingList")->card(0));
        QCOMPARE(nameOf(findNamed<CardListView>(screen, "meetingList")->card(0)), QStringLiteral("Safety walk"));
        // Its delete button says which meeting it deletes.
        QCOMPARE(
            nameOf(findNamed<QWidget>(findNamed<CardListView>(screen, "meetingList")->card(0), "deleteMeetingButton")),
            QStringLiteral("Delete meeting Safety walk"));
    }

    void failedFirstLoadOffersTryAgain() {
        Fixture f;
        f.signIn();
        f.service.setJson(kTasks, refused);
        TaskManagerScreen* screen = f.push(new TaskManagerScreen(kScope));
        QTRY_VERIFY(shownNamed(screen, "tryAgainButton"));
        QCOMPARE(f.loadingDialogs(), 0);
        // The meetings are asked for only after the tasks have arrived, so a refused first page
        // sends nothing more.
        QCOMPARE(f.service.count(kMeetings), 0);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // Answered with no tasks: "No Record Found" under the tabs.
        f.service.setJson(kTasks, taskPage(0, 0, "0"));
        // The second attempt succeeds with an empty page: an empty list is content, not a failure,
        // and the meetings may now follow.
        f.service.setJson(kMeetings, meetings);
        QVERIFY(f.tap("tryAgainButton"));
        QTRY_VERIFY(contentShown(screen));
        QVERIFY(shownNamed(screen, "noTasksText"));
        QCOMPARE(taskRows(screen), 0);
        {
            // It stands clear of the bottom bar.
            auto* none = findNamed<AppText>(screen, "noTasksText");
            QWidget* bar = findNamed<QWidget>(screen, "ADD QUICK TASK");
            // The label can be taller than its one line of text, so the lower edge of the text is
            // taken as the middle plus half a line: a middle at 500 and a line of 20 give 510, and
            // the bar may then start no higher than 522.
            const int textBottom =
                none->mapTo(screen, none->contentsRect().center()).y() + none->fontMetrics().height() / 2;
            QVERIFY(bar->mapTo(screen, QPoint(0, 0)).y() - textBottom >= 12);
        }

        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
    }

    void meetingsFilterAndDelete() {
        Fixture f;
        TaskManagerScreen* screen = openManager(f);
        QTRY_VERIFY(contentShown(screen));
        QTRY_COMPARE(f.service.count(kMeetings), 1);
        // The filter belongs to the meetings tab and stays hidden on the tasks tab.
        QVERIFY(!shownNamed(screen, "filterButton"));
        // Later replies offer other names: the entries stay those of the first.
        f.service.setJson(kMeetings, QByteArray(meetings).replace(R"(["Asha Verma","Ravi Rao"])", R"(["Zed"])"));
        // Opening the tab fetches the meetings a second time, so this reply carries the changed
        // names.
        QVERIFY(tapTab(f, screen, 1));
        QTRY_COMPARE(f.service.count(kMeetings), 2);
        QTRY_VERIFY(f.find("Weekly site review"));
        QVERIFY(shownNamed(screen, "filterButton"));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);

        // The filter: entries from the first reply, a choice asks for the meetings with it.
        QVERIFY(f.tap("Filter"));
        QCOMPARE(topDialogTitle(f), QStringLiteral("FILTER"));
        QVERIFY_RENDERED(f.navigator->top());
        // Two entries are those of the first reply; the later replies offer only "Zed", which
        // would give one.
        QCOMPARE(findNamed<QAbstractItemView>(f.navigator->top(), "filterList")->model()->rowCount(), 2);
        // The search ignores case: "ravi" leaves "Ravi Rao" as the first row, and a tap on it both
        // closes the dialog and sends the full name.
        QVERIFY(f.type("filterSearchField", "ravi"));
        QVERIFY(f.tapRow("filterList", 0));
        QTRY_COMPARE(f.service.count(kMeetings), 3);
        QCOMPARE(f.service.lastRequest(kMeetings).field("search_data"), QStringLiteral("Ravi Rao"));
        QVERIFY(!f.top<PlainDialog>());
        // Reopened: the query is kept; choosing the chosen one clears it.
        QVERIFY(f.tap("Filter"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("Search by Name"))->text(), QStringLiteral("ravi"));
        QVERIFY(f.tapRow("filterList", 0));
        QTRY_COMPARE(f.service.count(kMeetings), 4);
        // An empty search_data asks for the meetings without a filter.
        QCOMPARE(f.service.lastRequest(kMeetings).field("search_data"), QString());

        // Deleting a meeting: "No" sends nothing, "Yes" sends it, "Okay" fetches again.
        QTRY_VERIFY(f.find("deleteMeetingButton"));
        QVERIFY(f.tap("deleteMeetingButton"));
        QCOMPARE(topDialogTitle(f), QStringLiteral("Are you sure you want to delete\n this meeting?"));
        QVERIFY(f.tap("No"));
        QVERIFY(f.tap("deleteMeetingButton"));
        f.service.setJson(kDelete, ok, 201);
        // The count is taken before "Yes", so a fetch that started with the deletion itself, ahead
        // of "Okay", would be noticed.
        const int before = f.service.count(kTasks);
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Deleted Successfully."));
        // An empty task_id goes with the deletion of a whole meeting; deleting a single task fills
        // it in.
        QCOMPARE(f.service.lastRequest(kDelete).fields,
                 (FieldList{{"user_id", "9876543210"}, {"metting_id", "31"}, {"task_id", ""}}));
        QCOMPARE(f.service.count(kTasks), before);
        // A tap outside, and Escape, close only the dialog and fetch nothing.
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // The top route spans more than the dialog's box, so a point 4 from its corner lies
        // outside the box.
        QVERIFY(f.tapAt(f.navigator->top(), QPoint(4, 4)));
        QTRY_VERIFY(!f.top<PlainDialog>());
        // The list was not fetched again, so the meeting still stands there and can be deleted
        // once more.
        QVERIFY(f.tap("deleteMeetingButton"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Deleted Successfully."));
        f.press(Qt::Key_Escape);
        QTRY_VERIFY(!f.top<PlainDialog>());
        QCOMPARE(f.service.count(kTasks), before);
        QVERIFY(f.tap("deleteMeetingButton"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Deleted Successfully."));
        QVERIFY(f.tap("Okay"));
        // Exactly one fetch follows "Okay", and it starts over at offset "0".
        QTRY_COMPARE(f.service.count(kTasks), before + 1);
        QCOMPARE(f.service.lastRequest(kTasks).field("offset"), QStringLiteral("0"));
    }

    // An alert of "*" accepts any text that is not empty, for failures whose wording is not
    // pinned. The line column overrides status and body: with "cut" or "reset" the two are not
    // used.
    void submitsThatFail_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line"); // "cut": the reply stops short; "reset": no reply after the request
        QTest::addColumn<QString>("alert");
        QTest::newRow("refused with msg") << 200 << refused << QString() << "Not allowed for this task";
        QTest::newRow("status 500") << 500 << ok << QString() << "*";
        QTest::newRow("connection refused") << 200 << QByteArray() << "cut"
                                            << "*";
        QTest::newRow("connection reset after the request")
            << 200 << QByteArray() << "reset"
            << "The connection to the service was cut off. Please try again.";
    }
    void submitsThatFail() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        QFETCH(QString, alert);
        Fixture f;
        f.signIn();
        // Gives one operation the failure of the present row. The later success is set directly,
        // without this helper.
        auto answer = [&](const QString& op) {
            if (line == u"cut")
                f.service.setReply(op, cutConnection());
            else if (line == u"reset")
                f.service.setReply(op, {.reset = true});
            else
                f.service.setJson(op, body, status);
        };
        // The quick task keeps what was typed and chosen, and sends it all again on the next press.
        f.service.setJson(kMembers, members);
        // The form is filled in completely before the failure, date, text, member and file, so
        // that a field lost on the way back is noticed.
        AddTaskScreen* add = f.push(new AddTaskScreen(kScope));
        QTRY_COMPARE(f.service.count(kMembers), 1);
        QTRY_VERIFY(contentShown(f.navigator->top()));
        QVERIFY(f.tap("deadlineField"));
        QVERIFY(pickDays(f, 0));
        QVERIFY(f.type("taskField", "Cure slab"));
        QVERIFY(f.tap("participantsField"));
        QVERIFY(f.tapRow("memberList", 0));
        QVERIFY(f.tap("OK"));
        f.picker.nextFiles = {f.makeFile("slab.png", "img")};
        QVERIFY(f.tap("Attach file"));
        answer(kAddTask);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_VERIFY(!f.alertText().isEmpty());
        if (alert != u"*")
            QCOMPARE(f.alertText(), alert);
        QCOMPARE(f.loadingDialogs(), 0);
        // One press, one request, whatever became of the line.
        QCOMPARE(f.service.count(kAddTask), 1);
        // Kept as a copy, because lastRequest() will return the second request once that is sent.
        const TestService::Request first = f.service.lastRequest(kAddTask);
        // The button's caption depends on the kind of failure; the || chain stops at the first one
        // that can be pressed.
        QVERIFY(f.pressAlertButton("CLOSE") || f.pressAlertButton("Okay") || f.pressAlertButton("OK"));
        QTRY_COMPARE(f.navigator->top(), add);
        QVERIFY_ACCESSIBLE(add);
        QVERIFY_RENDERED(add);
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("taskField"))->text(), QStringLiteral("Cure slab"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("participantsField"))->text(), QStringLiteral("Asha Verma"));
        auto* deadline = qobject_cast<DateField*>(f.find("deadlineField"));
        QVERIFY(deadline);
        // The date field is asked for its date rather than its text, so the check does not depend
        // on how the date is written.
        QCOMPARE(deadline->date(), std::optional(QDate::currentDate()));
        f.service.setJson(kAddTask, ok);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Added Successfully."));
        QCOMPARE(f.service.count(kAddTask), 2);
        const TestService::Request again = f.service.lastRequest(kAddTask);
        QVERIFY(again.field("task_details_json").contains(QStringLiteral("\"task_name\":\"Cure slab\"")));
        // The second request carries the very same task text as the first, without anything being
        // typed again.
        QCOMPARE(again.field("task_details_json"), first.field("task_details_json"));
        // The file goes again as well, so a failed attempt must not use up the attachment.
        QCOMPARE(again.files.size(), 1);
        QCOMPARE(again.files[0].fileName, QStringLiteral("slab.png"));
    }

    void meetingDetailsParticipantsAndTasks() {
        Fixture f;
        f.signIn();
        f.service.setJson(kMembers, members);
        f.service.setJson(kDetails, details, 200, 150); // the details arrive after the members
        // Passing the sample through the decoder gives the screen the same kind of record that the
        // meeting list hands over; the first entry is meeting 31.
        const MettingDatum meeting = getUserMeetingByIdFromJson(meetings).Response->metting_data.first();
        auto* screen = f.push(new MeetingDetailsScreen(kScope, meeting));
        QTRY_VERIFY(contentShown(screen));
        QVERIFY(f.find("Order shuttering"));
        QCOMPARE(
            f.service.lastRequest(kDetails).fields,
            (FieldList{{"user_id", "9876543210"}, {"metting_id", "31"}, {"towar_id", "11"}, {"project_id", "101"}}));
        QCOMPARE(f.service.lastRequest(kMembers).fields,
                 (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // "Assigned On" shows its date in bold.
        for (QWidget* row : screen->findChildren<QWidget*>(QStringLiteral("rowThreeText")))
            if (row->findChild<AppText*>(QStringLiteral("rowTitle"))->fullText() == u"Assigned On")
                QVERIFY(row->findChild<AppText*>(QStringLiteral("rowValue"))->font().bold());
        {
            // The participants' action is a plus: strokes through the middle, nothing in the corners.
            auto* add = qobject_cast<QAbstractButton*>(f.find("Add participants"));
            // The points below are given on a grid of 24 and scaled to the picture's real size: in
            // an image 48 wide, 12 becomes 24. An alpha above 128 counts as drawn, which leaves
            // out the faint pixels at the edges of the strokes.
            const QImage icon = add->icon().pixmap(24, 24).toImage();
            const auto drawn = [&icon](int x, int y) {
                return icon.pixelColor(x * icon.width() / 24, y * icon.height() / 24).alpha() > 128;
            };
            QVERIFY(drawn(12, 12) && drawn(12, 5) && drawn(5, 12));
            QVERIFY(!drawn(5, 5) && !drawn(19, 19));
        }

        // Marked by equal name and id: Ravi Rao (2) and Mona Shah, not the other Ravi Rao.
        QVERIFY(f.tap("Add participants"));
        // The member list has four entries and the meeting two members, so both kinds of mark must
        // be present as soon as the dialog opens.
        QCOMPARE(topDialogTitle(f), QStringLiteral("Add Participants"));
        QVERIFY_RENDERED(f.navigator->top());
        // Chosen: a green outlined circle with its tick; the others an empty black circle.
        QTRY_VERIFY(!drawnMarks(f).isEmpty());
        QVERIFY(!drawnMarks(f).contains(QStringLiteral("?")));
        QVERIFY(drawnMarks(f).contains(QStringLiteral("ticked")));
        QVERIFY(drawnMarks(f).contains(QStringLiteral("empty")));
        QVERIFY(f.tapRow("memberList", 0)); // Asha marked
        QVERIFY(f.tap("Close"));
        // Closing without "Add" keeps the new mark: Asha, id 1, is still chosen on reopening. With
        // the meeting's own members 2 and 3 this gives "1,2,3", and the other Ravi Rao, id 9,
        // stays out.
        QVERIFY(f.tap("Add participants"));
        f.service.setJson(kParticipants, ok);
        QVERIFY(f.tap("Add"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Participants Added Successfully."));
        QCOMPARE(f.service.lastRequest(kParticipants).fields, (FieldList{{"project_id", "101"},
                                                                         {"user_id", "9876543210"},
                                                                         {"participaint", "1,2,3"},
                                                                         {"metting_id", "31"},
                                                                         {"towar_id", "11"}}));
        QVERIFY(f.tap("Okay"));
        // Only the pointer is compared with the open routes and never followed, so the check holds
        // even when the screen has been destroyed.
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
    }

    void meetingPressedWhileTheListReloadsOpens() {
        // Each task page fetches the meetings again; a press held while that reply lands still opens the meeting.
        Fixture f;
        f.signIn();
        serveSamples(f);
        // The delay of 200 ms holds the second reply back long enough for the mouse button to go
        // down before it lands.
        f.service.setJson(kMeetings, meetings, 200, 200);
        auto* manager = f.push(new TaskManagerScreen(kScope));
        QTRY_VERIFY(contentShown(manager));
        QVERIFY_ACCESSIBLE(manager);
        QVERIFY_RENDERED(manager);
        QVERIFY(tapTab(f, manager, 1));
        // Two asked and one answered means that a reload is under way. The card on show comes from
        // the first reply, and no dialog covers it.
        QTRY_COMPARE(f.asked(kMeetings), 2);
        QCOMPARE(f.answered(kMeetings), 1);
        QCOMPARE(f.loadingDialogs(), 0);
        QWidget* card = f.find("Weekly site review");
        QVERIFY(card && card->isVisible());
        // Press and release go to the window at a fixed point, not to the card, because the card
        // may be replaced in between and its pointer would then be of no use.
        QWindow* window = card->window()->windowHandle();
        const QPoint at = card->mapTo(card->window(), card->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, at);
        // The reply has to land between press and release; that is the moment this test is about.
        QTRY_COMPARE(f.answered(kMeetings), 2);
        QTest::mouseRelease(window, Qt::LeftButton, {}, at);
        QTRY_VERIFY(f.top<MeetingDetailsScreen>());
    }

    void meetingCardsDrawnAnewOnlyWhenTheyChange() {
        // The meetings come again with every page: the same ones keep their cards, a count changed under the same
        // title is drawn.
        Fixture f;
        auto* manager = openOnMeetings(f);
        QVERIFY(manager);
        // Two replies have come by now: one after the first task page and one from opening the
        // tab. The counts passed to reload() go on from there.
        QTRY_COMPARE(f.answered(kMeetings), 2);
        QPointer<QWidget> card = f.find("Weekly site review");
        QVERIFY(card && texts(card).contains(QStringLiteral("1/2 Completed")));
        // To the tasks and back, each tap once the page before has landed.
        auto reload = [&](int answered) {
            // Waits until no loading dialog is open, since one would cover the tabs and catch the
            // tap. The steps are joined by &&, so the first that fails ends the round and gives
            // false.
            auto settled = [&] { return QTest::qWaitFor([&] { return f.loadingDialogs() == 0; }, kStateWaitMs); };
            return tapTab(f, manager, 0) && settled() && tapTab(f, manager, 1) &&
                   QTest::qWaitFor([&] { return f.answered(kMeetings) >= answered; }, kStateWaitMs) && settled();
        };
        QVERIFY(reload(3));
        // Widgets handed to deleteLater() stay alive until this event is processed. Forcing it now
        // makes the next check meaningful: a card that had been replaced would be gone and the
        // pointer null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(card);
        // Only the count changes and the title stays, so a comparison of titles alone would leave
        // the old card standing.
        f.service.setJson(kMeetings, QByteArray(meetings).replace("1/2 Completed", "2/2 Completed"));
        QVERIFY(reload(4));
        QTRY_VERIFY(!card);
        QWidget* drawn = f.find("Weekly site review");
        QVERIFY(drawn && texts(drawn).contains(QStringLiteral("2/2 Completed")));
        QVERIFY_ACCESSIBLE(manager);
        QVERIFY_RENDERED(manager);
    }

    void meetingTaskDeleteAndAdd() {
        Fixture f;
        auto* manager = openOnMeetings(f);
        QVERIFY(manager);
        QTRY_VERIFY(f.find("Weekly site review"));
        QVERIFY(f.tap("Weekly site review"));
        auto* screen = f.top<MeetingDetailsScreen>();
        QVERIFY(screen);
        QTRY_VERIFY(contentShown(screen));
        QVERIFY(f.find("Check rebar"));
        // The index counts the delete buttons from 0, so 1 is the second task, "Check rebar",
        // whose id 52 is sent.
        QVERIFY(f.tap("deleteTaskButton", 1));
        QCOMPARE(topDialogTitle(f), QStringLiteral("Are you sure you want to delete\n this meeting?"));
        f.service.setJson(kDelete, refused);
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Not allowed for this task"));
        QCOMPARE(f.service.lastRequest(kDelete).field("task_id"), QStringLiteral("52"));
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_COMPARE(f.navigator->top(), screen);

        // "ADD TASK" assigns to the meeting's own members and adds to this meeting; "Okay" closes both.
        QVERIFY(f.tap("addTaskButton"));
        QVERIFY(f.top<AssignMeeting>());
        QVERIFY(f.tap("ASSIGN"));
        // Each inline error stands in brackets, so counting the labels with "(" counts the errors:
        // three required entries are still empty. No question is asked until they are filled in.
        QCOMPARE(shownLabels(f.navigator->top()).filter("(").size(), 3);
        QVERIFY(shownLabels(f.navigator->top()).contains("(Please Enter Task)"));
        QVERIFY(!f.top<PlainDialog>());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap("deadlineField"));
        QVERIFY(pickDays(f, 1));
        const QDate picked = QDate::currentDate().addDays(1);
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("deadlineField"))->text(), picked.toString("dd MM yyyy"));
        QVERIFY(f.tap("assignToField"));
        // The chooser holds just the two members of meeting 31, so row 1 is Mona Shah with id 3.
        // In the full member list the same row would be Ravi Rao.
        QVERIFY(f.tapRow("memberList", 1));
        QVERIFY(f.tap("OK"));
        QVERIFY(f.type("taskField", "Fix the pump"));
        f.picker.nextFiles = {f.makeFile("site.PNG", "png")};
        QVERIFY(f.tap("Attach file"));
        // Only 200 assigns: a 201 is a failure and the form stays as typed.
        f.service.setJson(kAddTask, ok, 201);
        // The answer set above says "Done" in its body, but its status is 201. The question still
        // comes first, since the answer matters only after "Yes".
        QVERIFY(f.tap("ASSIGN"));
        QCOMPARE(topDialogTitle(f), QStringLiteral("Are you sure you want to assign\n this task?"));
        QVERIFY(f.tap("Yes"));
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_VERIFY(f.top<AssignMeeting>());
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("taskField"))->text(), QStringLiteral("Fix the pump"));
        f.service.setJson(kAddTask, ok);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Assigned Task Successfully."));
        const TestService::Request sent = f.service.lastRequest(kAddTask);
        QCOMPARE(sent.fieldNames(),
                 (QStringList{"user_id", "project_id", "towar_id", "task_details_json", "metting_id"}));
        QCOMPARE(sent.field("metting_id"), QStringLiteral("31"));
        // The date is shown as "dd MM yyyy" but sent as "yyyy-MM-dd": 5 March 2027 reads "05 03
        // 2027" in the field and "2027-03-05" in the request. The text is compared as a whole, so
        // the order of its keys counts too.
        QCOMPARE(sent.field("task_details_json"),
                 QStringLiteral("[{\"assign_name\":\"Mona Shah\",\"deadline\":\"%1\",\"assign_to\":\"3\","
                                "\"task_name\":\"Fix the pump\",\"towar_id\":\"11\",\"project_id\":\"101\"}]")
                     .arg(picked.toString("yyyy-MM-dd")));
        QCOMPARE(sent.files.size(), 1);
        QCOMPARE(sent.files[0].name, QStringLiteral("task_image[0][]"));
        // The type is made from the file's ending in lower case: "site.PNG" gives
        // "application/png".
        QCOMPARE(sent.files[0].contentType, QByteArray("application/png"));
        const int before = f.service.count(kTasks);
        QVERIFY(f.tap("Okay"));
        // The meeting's page closes together with the form, so the task manager is back on top,
        // and it fetches its tasks once more.
        QTRY_COMPARE(f.navigator->top(), manager);
        QTRY_COMPARE(f.service.count(kTasks), before + 1);
    }

    void taskDetailsByStatus() {
        Fixture f;
        f.signIn();
        // The extra text starts with a comma, as task() needs, and the line breaks in it are plain
        // white space to the JSON decoder. Status "1" makes the task a completed one.
        const UserTask done = parsedTask(
            task(7, "1",
                 ",\"task_remark\":\"Cured well\",\"images\":[\"slab "
                 "5.png\"],\"complete_images\":[\"walk.mp4\",\"cube.jpg\"],\n            "
                 "\"task_extend_details\":[{\"extended_date\":\"01 Mar 2027\",\"extended_by\":\"Asha\"},\n            "
                 "{\"extended_date\":\"03 Mar 2027\",\"extended_by\":\"Ravi\"},{\"extended_date\":\"05 Mar "
                 "2027\",\"extended_by\":\"Asha\"}]"));
        auto* screen = f.push(new TaskDetailsScreen("11", "Godavari Residency", "Wing A", done, true));
        QTRY_VERIFY(shownNamed(screen, "taskCompletedBand"));
        QVERIFY(!f.find("COMPLETE TASK") && !f.find("EXTEND DEADLINE"));
        // The first date is worded as the original deadline and the later ones as extensions, in
        // the order of the reply.
        QCOMPARE(texts(screen, "historyText"),
                 (QStringList{"01 Mar 2027 Original Deadline by - Asha", "03 Mar 2027 Extended Deadline by - Ravi",
                              "05 Mar 2027 Extended Deadline by - Asha"}));
        // Three dates have three markers: two crosses and one ring.
        QCOMPARE(screen->findChildren<QWidget*>("crossMarker").size(), 2);
        QCOMPARE(screen->findChildren<QWidget*>("ringMarker").size(), 1);
        QCOMPARE(texts(screen, "remarkText"), QStringList{"Cured well"});
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        // A video opens in the browser, by its encoded address.
        QVERIFY(f.tap("walk.mp4"));
        QCOMPARE(f.launcher.opened.size(), 1);
        QVERIFY(f.launcher.opened[0].toString().endsWith("/kelmaren-new/media/backend/images/task-document/walk.mp4"));
        QVERIFY(f.tap("backButton"));

        // The sample's default status "0" is an open task, so the buttons that were missing above
        // must now be there, and the band must not. Without pictures their heading stays away too.
        const UserTask open = parsedTask(task(8));
        auto* second = f.push(new TaskDetailsScreen("11", "Godavari Residency", "", open, true));
        QTRY_VERIFY(f.find("COMPLETE TASK"));
        QVERIFY(!shownNamed(second, "taskCompletedBand"));
        QVERIFY(!shownNamed(second, "imagesHeading"));
        QVERIFY(!shownNamed(second, "taskPicture"));
        QVERIFY_ACCESSIBLE(second);
        QVERIFY_RENDERED(second);
    }

    void extendAndCloseBySource_data() {
        QTest::addColumn<int>("source"); // 0 task manager, 1 meeting details, 2 notification
        QTest::newRow("from the task manager") << 0;
        QTest::newRow("from a meeting") << 1;
        QTest::newRow("from a notification") << 2;
    }
    // Wherever the task was opened from, a successful extension has to lead back to the page
    // beneath. Under a meeting two screens close, the task and the meeting; otherwise one.
    void extendAndCloseBySource() {
        QFETCH(int, source);
        Fixture f;
        f.signIn();
        f.service.setJson(kMembers, members);
        f.service.setJson(kDetails, details);
        // An empty page at the bottom gives the three cases the same place to return to.
        auto* base = f.push(new Screen); // the page beneath all of them
        QWidget* meeting = nullptr;
        if (source == 1) {
            meeting = f.push(
                new MeetingDetailsScreen(kScope, getUserMeetingByIdFromJson(meetings).Response->metting_data.first()));
            QTRY_VERIFY(contentShown(meeting));
        }
        // The last argument is true only for the task manager; a meeting and a notification both
        // pass false.
        auto* screen =
            f.push(new TaskDetailsScreen("11", "Godavari Residency", "Wing A", parsedTask(task(8)), source == 0));
        QTRY_VERIFY(f.find("EXTEND DEADLINE"));
        QVERIFY(f.tap("EXTEND DEADLINE"));
        QVERIFY(pickDays(f, 2));
        const QDate picked = QDate::currentDate().addDays(2);
        // The same day is written in two ways: 7 March 2027 is "07 Mar 2027" in the question and
        // "07-03-2027" in the request.
        QCOMPARE(topDialogTitle(f), QString("Extend Deadline to " + picked.toString("dd MMM yyyy") + "?"));
        f.service.setJson(kExtend, ok);
        QVERIFY(f.tap("Yes"));
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
        QCOMPARE(
            f.service.lastRequest(kExtend).fields,
            (FieldList{{"user_id", "9876543210"}, {"extend_date", picked.toString("dd-MM-yyyy")}, {"task_id", "8"}}));
        QTRY_COMPARE(f.navigator->top(), base);
        Q_UNUSED(meeting);
    }

    void completionWithFiles() {
        Fixture f;
        f.signIn();
        auto* screen = f.push(new TaskDetailsScreen("11", "Godavari Residency", "Wing A", parsedTask(task(8)), true));
        QTRY_VERIFY(f.find("COMPLETE TASK"));
        QVERIFY(f.tap("COMPLETE TASK"));
        QCOMPARE(topDialogTitle(f), QStringLiteral("TASK COMPLETED?"));
        QVERIFY(f.type("remarkField", "Done"));
        f.picker.nextFiles = {f.makeFile("photo.JPG", "jpg")};
        QVERIFY(f.tap("Attach file"));
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png", "mp4"}));
        f.picker.nextFiles = {f.makeFile("walk.mp4", "mp4")};
        QVERIFY(f.tap("Attach file"));
        f.picker.nextFiles = {f.makeFile("notes.txt", "txt")};
        QVERIFY(f.tap("Attach file"));
        // Three files were attached but only two remove buttons are there: the text file has none.
        QCOMPARE(f.navigator->top()->findChildren<QWidget*>("removeFileButton").size(), 2);
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        // Closed and reopened: remark and files kept; one removed.
        QVERIFY(f.tap("CLOSE"));
        QVERIFY(f.tap("COMPLETE TASK"));
        QCOMPARE(qobject_cast<QPlainTextEdit*>(f.find("remarkField"))->toPlainText(), QStringLiteral("Done"));
        // The second button belongs to "walk.mp4". One button is left after it, for the photo.
        QVERIFY(f.tap("removeFileButton", 1));
        QCOMPARE(f.navigator->top()->findChildren<QWidget*>("removeFileButton").size(), 1);

        // A failed upload says so and keeps everything.
        f.service.setJson(kComplete, refused);
        QVERIFY(f.tap("SUBMIT"));
        QTRY_COMPARE(f.alertText(), QStringLiteral("Not allowed for this task"));
        QCOMPARE(f.loadingDialogs(), 0);
        QVERIFY(f.pressAlertButton("CLOSE"));
        f.service.setJson(kComplete, ok);
        // The alert has to be gone and the task on top again before the dialog can be reopened.
        // Remark and files are not entered again, so the next submit relies on what was kept.
        QTRY_COMPARE(f.navigator->top(), screen);
        QVERIFY(f.tap("COMPLETE TASK"));
        QVERIFY(f.tap("SUBMIT"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Completed Successfully."));
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        const TestService::Request sent = f.service.lastRequest(kComplete);
        QCOMPARE(
            sent.fields,
            (FieldList{{"user_id", "9876543210"}, {"task_id", "8"}, {"task_remark", "Done"}, {"task_status", "1"}}));
        // The photo and the text file go out. The text file is sent although it had no button, and
        // the removed video is not.
        QCOMPARE(sent.files.size(), 2);
        QCOMPARE(sent.files[0].name, QStringLiteral("task_document[]"));
        QCOMPARE(sent.files[0].fileName, QStringLiteral("photo.JPG"));
        // The ending is lowered for the type, "application/jpg", while the file name keeps its
        // capitals.
        QCOMPARE(sent.files[0].contentType, QByteArray("application/jpg"));
        QCOMPARE(sent.files[1].fileName, QStringLiteral("notes.txt"));
        QVERIFY(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(f.tap("Okay"));
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
    }

    void quickTaskSends() {
        Fixture f;
        f.signIn();
        f.service.setJson(kMembers, members);
        auto* screen = f.push(new AddTaskScreen(kScope));
        // The members must have come before the chooser is used, or its rows could not be tapped.
        QTRY_COMPARE(f.service.count(kMembers), 1);
        QTRY_VERIFY(contentShown(f.navigator->top()));
        QCOMPARE(f.find("ASSIGN")->height(), 40);
        // Nothing chosen: no message, the empty task goes as it stands.
        f.service.setJson(kAddTask, ok, 500);
        // The status 500 set above makes this attempt fail although its body says "Done", so the
        // form stays open for the rest of the test.
        QVERIFY(f.tap("ASSIGN"));
        QTRY_VERIFY(f.top<PlainDialog>());
        QVERIFY(shownLabels(screen).filter("(").isEmpty());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(f.service.count(kAddTask), 1);
        // Empty entries are sent as empty texts and none is left out. The keys stand in another
        // order here than for a meeting's task, so the two texts are not interchangeable.
        QCOMPARE(f.service.lastRequest(kAddTask).field("task_details_json"),
                 QStringLiteral("[{\"task_name\":\"\",\"assign_to\":\"\",\"deadline\":\"\",\"towar_id\":\"11\","
                                "\"project_id\":\"101\",\"assign_name\":\"\"}]"));
        QVERIFY(f.service.lastRequest(kAddTask).files.isEmpty());
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_COMPARE(f.navigator->top(), screen);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);
        QVERIFY(f.tap("deadlineField"));
        QVERIFY(pickDays(f, 3));
        const QDate picked = QDate::currentDate().addDays(3);
        QVERIFY(f.type("taskField", "Cure slab 5"));
        // Chosen fourth then second: the list order decides; the marks stay when it reopens.
        QVERIFY(f.tap("participantsField"));
        // Row 3 is Mona Shah with id 3 and row 1 is Ravi Rao with id 2. The result follows the
        // list, so the names read "Ravi Rao,Mona Shah" and the ids "2,3".
        QVERIFY(f.tapRow("memberList", 3));
        QVERIFY(f.tapRow("memberList", 1));
        QVERIFY(f.tap("OK"));
        QVERIFY(f.tap("participantsField"));
        // The chooser is confirmed a second time without a tap; had the marks been lost on
        // reopening, this would empty the field.
        QVERIFY(f.tap("OK"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("participantsField"))->text(), QStringLiteral("Ravi Rao,Mona Shah"));
        for (const char* name : {"a.png", "b.jpeg", "c.jpg"}) {
            // One file is picked each time, so the three must add up instead of replacing one
            // another.
            f.picker.nextFiles = {f.makeFile(name, "img")};
            QVERIFY(f.tap("Attach file"));
        }
        QCOMPARE(f.picker.lastExtensions, (QStringList{"jpg", "jpeg", "png"}));
        f.service.setJson(kAddTask, ok, 201);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_VERIFY(!f.alertText().isEmpty());
        QVERIFY(f.pressAlertButton("CLOSE"));
        QTRY_COMPARE(f.navigator->top(), screen);
        // A status of 201 counts as a failure here too, and what was typed survives it.
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("taskField"))->text(), QStringLiteral("Cure slab 5"));
        f.service.setJson(kAddTask, ok);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Added Successfully."));
        const TestService::Request sent = f.service.lastRequest(kAddTask);
        // The fifth field, the task text, is compared on its own below because it depends on the
        // date. A metting_id of "0" stands for no meeting.
        QCOMPARE(
            sent.fields.mid(0, 4),
            (FieldList{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}, {"metting_id", "0"}}));
        QCOMPARE(sent.field("task_details_json"),
                 QStringLiteral(
                     "[{\"task_name\":\"Cure slab 5\",\"assign_to\":\"2,3\",\"deadline\":\"%1\",\"towar_id\":\"11\","
                     "\"project_id\":\"101\",\"assign_name\":\"Ravi Rao,Mona Shah\"}]")
                     .arg(picked.toString("dd-MM-yyyy")));
        QCOMPARE(sent.files.size(), 3);
        // The number in the name counts the files from 0, so the third one is task_image[2][].
        QCOMPARE(sent.files[2].name, QStringLiteral("task_image[2][]"));
        QCOMPARE(sent.files[1].contentType, QByteArray("application/jpeg"));
        // A tap outside leaves the screen open; "Okay" closes it.
        QVERIFY(f.tapAt(f.navigator->top(), QPoint(4, 4)));
        // Dismissing the notice leaves the form filled in, so the same task can be sent again to
        // get a second notice, this time closed with "Okay".
        QTRY_COMPARE(f.navigator->top(), screen);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Task Added Successfully."));
        QVERIFY(f.tap("Okay"));
        QTRY_VERIFY(!f.navigator->routes().contains(screen));
    }

    void newMeetingWithItsFirstTask() {
        Fixture f;
        f.signIn();
        f.service.setJson(kMembers, members);
        auto* create = f.push(new CreateNewMeeting(kScope));
        QTRY_COMPARE(f.service.count(kMembers), 1);
        QTRY_VERIFY(contentShown(f.navigator->top()));
        // The creation date is today's and is shown without being chosen.
        QCOMPARE(texts(create, "creationDate"), QStringList{QDate::currentDate().toString("dd MMM yyyy")});
        {
            // "ADD TASK" is semi-bold black text on a white band under a thin black line, not a black button.
            auto* add = qobject_cast<QPushButton*>(f.find(QStringLiteral("ADD TASK")));
            QVERIFY(add);
            QVERIFY(add->font().weight() >= QFont::DemiBold && add->font().weight() < QFont::ExtraBold);
            const QImage shot = add->grab().toImage();
            // The grab may have more pixels than the widget has units; the ratio turns widget
            // coordinates into image ones.
            const qreal scale = shot.width() / qreal(add->width());
            const auto at = [&](int x, int y) { return shot.pixelColor(QPoint(x, y) * scale).lightness(); };
            // The column at 6 lies near the left end, clear of the centred caption, so it shows
            // the line and the band alone.
            QVERIFY2(at(6, 0) < 60, "no black line on top");
            QVERIFY2(at(6, add->height() / 2) > 230, "band not white");
            int dark = 0;
            // Walks along the middle of the button and counts the dark points. The strokes of the
            // caption must cross that line somewhere; where exactly depends on the font.
            for (int x = 0; x < add->width(); ++x)
                dark += at(x, add->height() / 2) < 60;
            QVERIFY2(dark > 0, "text not black");
        }
        // With title and participants both empty, the two messages appear together and the next
        // screen does not open.
        QVERIFY(f.tap("ADD TASK"));
        QVERIFY(shownLabels(create).contains("(Title Cannot be Empty)"));
        QVERIFY(shownLabels(create).contains("(Please Select Participants)"));
        QVERIFY(!f.top<AssignMeeting>());
        QVERIFY_ACCESSIBLE(create);
        QVERIFY_RENDERED(create);
        QVERIFY(f.type("titleField", "Weekly site review"));
        QVERIFY(f.tap("participantsField"));
        QVERIFY(f.tapRow("memberList", 0));
        // Row 2 is the second Ravi Rao, id 9. The field shows only his name, so the ids in the
        // request below tell which of the two was chosen.
        QVERIFY(f.tapRow("memberList", 2));
        QVERIFY(f.tap("OK"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("participantsField"))->text(), QStringLiteral("Asha Verma,Ravi Rao"));
        QVERIFY(f.tap("ADD TASK"));
        QTRY_VERIFY(f.top<AssignMeeting>());
        // The shared marks were cleared: back here, the chooser shows nobody ticked.
        QVERIFY(f.tap("backButton"));
        QVERIFY(f.tap("participantsField"));
        // Confirming the chooser with nothing ticked writes an empty choice into the field, which
        // is how the cleared marks become visible.
        QVERIFY(f.tap("OK"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.find("participantsField"))->text(), QString());
        QVERIFY(f.tap("participantsField"));
        // The participants have to be chosen again, because going on without them would be refused
        // as it was at the start.
        QVERIFY(f.tapRow("memberList", 0));
        QVERIFY(f.tapRow("memberList", 2));
        QVERIFY(f.tap("OK"));
        QVERIFY(f.tap("ADD TASK"));
        QTRY_VERIFY(f.top<AssignMeeting>());
        QVERIFY_ACCESSIBLE(f.navigator->top());
        QVERIFY_RENDERED(f.navigator->top());

        QVERIFY(f.tap("deadlineField"));
        QVERIFY(pickDays(f, 0));
        QVERIFY(f.tap("assignToField"));
        // The chooser now offers just the two chosen participants, so row 1 is Ravi Rao with id 9.
        // In the full list row 1 would be his namesake with id 2.
        QVERIFY(f.tapRow("memberList", 1));
        QVERIFY(f.tap("OK"));
        QVERIFY(f.type("taskField", "Book the crane"));
        f.service.setJson(kCreate, ok);
        QVERIFY(f.tap("ASSIGN"));
        QVERIFY(f.tap("Yes"));
        QTRY_COMPARE(topDialogTitle(f), QStringLiteral("Assigned Task Successfully."));
        // Meeting and first task go out in one request, under the operation that creates meetings
        // and not the one that adds tasks.
        const TestService::Request sent = f.service.lastRequest(kCreate);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        // The participants are sent as the ids "1,9", while the task names only its own assignee,
        // "9". Today's date appears twice, as the deadline picked with 0 days and as the creation
        // date. The metting_id is "0", since the meeting has none yet.
        QCOMPARE(
            sent.fields,
            (FieldList{{"user_id", "9876543210"},
                       {"project_id", "101"},
                       {"towar_id", "11"},
                       {"metting_tilte", "Weekly site review"},
                       {"task_details_json",
                        QStringLiteral("[{\"assign_name\":\"Ravi Rao\",\"deadline\":\"%1\",\"assign_to\":\"9\","
                                       "\"task_name\":\"Book the crane\",\"towar_id\":\"11\",\"project_id\":\"101\"}]")
                            .arg(today)},
                       {"partician_details", "1,9"},
                       {"metting_create", today},
                       {"metting_id", "0"}}));
        QVERIFY(f.tap("Okay"));
        // "Okay" closes the form of the task and the meeting's own page beneath it.
        QTRY_VERIFY(!f.navigator->routes().contains(create));
    }
};

// Supplies main() and runs the private slots as tests. The moc file has to be included after the
// class, because a Q_OBJECT class declared in a .cpp file gets its generated code that way.
QTEST_MAIN(TestTaskManager)
#include "tst_task_manager.moc"
