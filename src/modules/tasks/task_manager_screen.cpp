/*
 * Shows a project's tasks and meetings on two tabs and keeps both lists fresh through one chain of
 * requests. A load starts at the paged task list, whose loader asks the service; when a page
 * arrives, the meetings are requested in turn, and each answer ends in redraw, which brings the
 * widgets in line with the members. Search text, chosen filter and current tab are shared state
 * that the requests and redraw read, so handlers change them first and then redraw or load.
 * Screens pushed from here reload on return, because they may have changed what is listed.
 */
#include "modules/tasks/task_manager_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "core/timing.h"
#include "modules/tasks/add_task_screen.h"
#include "modules/tasks/create_new_meeting.h"
#include "modules/tasks/meeting_details_screen.h"
#include "modules/tasks/task_details_screen.h"
#include "modules/tasks/task_look.h"
#include "modules/tasks/task_manager_rules.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/search_delay.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kTasks = QStringLiteral("user-task-by-id-new");
const QString kMeetings = QStringLiteral("list-metting-by-user-new");
const QString kDelete = QStringLiteral("delete-metting-task-by-id");

// The filter's entries as check rows, narrowed by the query.
class FilterModel final : public QAbstractListModel {
public:
    // The model has no rows until setQuery has run once, so whoever builds it must call that even
    // for an empty query.
    FilterModel(QStringList entries, QString chosen, QObject* parent)
        : QAbstractListModel(parent)
        , m_entries(std::move(entries))
        , m_chosen(std::move(chosen)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat: a valid parent is a row, and rows have no children.
        return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_shown.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_shown.at(index.row());
        // The check compares texts, so equal entries would be checked together. The chosen entry
        // is fixed for the life of the model, which is enough because a choice closes the dialog.
        if (role == Qt::CheckStateRole)
            return m_shown.at(index.row()) == m_chosen ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    void setQuery(const QString& query) {
        // The reset pair tells the view that its row indexes no longer hold; changing m_shown
        // outside it would leave the view with stale rows. An empty query is contained in each
        // entry, so it shows the full list.
        beginResetModel();
        m_shown.clear();
        for (const QString& e : std::as_const(m_entries))
            if (e.contains(query, Qt::CaseInsensitive))
                m_shown << e;
        endResetModel();
    }
    // A row outside the narrowed list gives an empty string, which the filter dialog takes as no
    // filter.
    QString at(int row) const { return row >= 0 && row < m_shown.size() ? m_shown.at(row) : QString(); }

private:
    QStringList m_entries;
    QStringList m_shown;
    QString m_chosen;
};
} // namespace

// The building order matters: the pages create the views and texts that setUpTaskPaging connects
// and redraw writes to, so paging is set up last. Nothing is requested here; initState does that.
TaskManagerScreen::TaskManagerScreen(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, TaskLook::titleOf(scope.projectName, scope.towerName))
    , m_tasks(this) {
    setObjectName(QStringLiteral("taskManagerScreen"));
    buildHeading();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_tabs = new SegmentedControl;
    m_tabs->setObjectName(QStringLiteral("taskTabs"));
    // The segment order must match the order in which the pages are added below, since redraw uses
    // the same index, 0 for tasks and 1 for meetings, for both.
    m_tabs->setSegments({QStringLiteral("MY TASK"), QStringLiteral("MY MEETINGS")});
    m_tabs->setLook(SegmentedControl::Look::Halves);
    m_tabs->setFrame(SegmentedControl::Frame::Rules);
    connect(m_tabs, &SegmentedControl::segmentTapped, this, &TaskManagerScreen::selectTab);
    column->addWidget(m_tabs);

    m_pages = new QStackedWidget;
    m_pages->addWidget(buildTaskPage());
    m_pages->addWidget(buildMeetingPage());
    column->addWidget(m_pages, 1);

    column->addWidget(buildBottomBar());
    m_frame.stack()->setContent(content);
    // Retry starts at the tasks even if the meetings failed, because the meetings are requested
    // again after the task page loads.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &TaskManagerScreen::getUserTaskById);

    setUpTaskPaging();
}

// The heading with the filter button, shown on the meetings tab.
void TaskManagerScreen::buildHeading() {
    auto* filter = new IconButton(QIcon(QStringLiteral(":/images/projectmanagement/filter-sort-icon.png")), 20,
                                  QStringLiteral("Filter"));
    filter->setObjectName(QStringLiteral("filterButton"));
    connect(filter, &QToolButton::clicked, this, &TaskManagerScreen::selectFilterModal);
    m_filterButton = filter;
    m_frame.setHeading(QStringLiteral("TASK MANAGER"), nullptr, filter);
    // Hidden until redraw finds the meetings tab current, as the filter applies to meetings only.
    filter->hide();
}

// The search, the count of tasks remaining and the tasks.
QWidget* TaskManagerScreen::buildTaskPage() {
    auto* taskPage = new QWidget;
    auto* taskColumn = new QVBoxLayout(taskPage);
    taskColumn->setContentsMargins(0, 0, 0, 0);
    taskColumn->setSpacing(0);
    m_search = new SearchField(QStringLiteral("Search by Task Title"));
    m_search->setObjectName(QStringLiteral("taskSearchField"));
    connect(new SearchDelay(m_search, SearchDelay::Mode::EachChange), &SearchDelay::textReady, this,
            &TaskManagerScreen::searchCheck);
    taskColumn->addWidget(SearchField::band(m_search, 12, 4));
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("remainingBar"));
    bar->setAutoFillBackground(true);
    bar->setStyleSheet(QStringLiteral("#remainingBar { background: black; }"));
    auto* barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(12, 8, 12, 8);
    m_remaining = new AppText(QStringLiteral("Total Task Remaining : "), 16, Qt::white);
    m_remaining->setObjectName(QStringLiteral("remainingText"));
    barRow->addWidget(m_remaining);
    taskColumn->addWidget(bar);
    m_taskView = new CardListView;
    m_taskView->setObjectName(QStringLiteral("taskList"));
    m_taskView->setAccessibleName(QStringLiteral("Tasks"));
    // The view calls this for a row it needs, so cards are built from m_tasks as it is at that
    // moment.
    m_taskView->setFactory([this](int row, QWidget* parent) { return buildTaskRow(row, parent); });
    taskColumn->addWidget(m_taskView, 1);
    m_noTasks = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    m_noTasks->setObjectName(QStringLiteral("noTasksText"));
    // Clear of the list above and of the bottom bar below.
    m_noTasks->setContentsMargins(0, 16, 0, 16);
    taskColumn->addWidget(m_noTasks);
    return taskPage;
}

QWidget* TaskManagerScreen::buildMeetingPage() {
    auto* meetingPage = new QWidget;
    auto* meetingColumn = new QVBoxLayout(meetingPage);
    meetingColumn->setContentsMargins(0, 0, 0, 0);
    m_meetingModel = new QStringListModel(this);
    m_meetingView = new CardListView;
    m_meetingView->setObjectName(QStringLiteral("meetingList"));
    m_meetingView->setAccessibleName(QStringLiteral("Meetings"));
    // The model holds titles only. The card is built from m_meetings at the same row, so the two
    // must stay equal in length and order, which redraw sees to.
    m_meetingView->setFactory([this](int row, QWidget* parent) { return buildMeetingRow(row, parent); });
    m_meetingView->setModel(m_meetingModel);
    meetingColumn->addWidget(m_meetingView, 1);
    m_noMeetings = new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter);
    m_noMeetings->setObjectName(QStringLiteral("noMeetingsText"));
    // Clear of the list above and of the bottom bar below.
    m_noMeetings->setContentsMargins(0, 16, 0, 16);
    meetingColumn->addWidget(m_noMeetings);
    return meetingPage;
}

QWidget* TaskManagerScreen::buildBottomBar() {
    // Both callbacks ignore the result and reload. Only a new meeting also passes true, so that
    // the filter entries are taken afresh from the next answer.
    return TaskLook::bottomBar(
        {TaskLook::bandButton(QStringLiteral("ADD QUICK TASK"), QColor(0x42, 0x42, 0x42),
                              [this] { navigator()->push(new AddTaskScreen(m_scope), [this](auto&&) { reload(); }); }),
         TaskLook::bandButton(QStringLiteral("CREATE NEW MEETING"), Qt::black, [this] {
             navigator()->push(new CreateNewMeeting(m_scope), [this](auto&&) { reload(true); });
         })});
}

void TaskManagerScreen::setUpTaskPaging() {
    // Only a pull and a next page wait before they ask; the other task requests go at once.
    m_tasks.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_tasks.setText([](const UserTask& t) { return textOf(t.task_title); });
    // The task id identifies a row, so two tasks with the same title remain distinct.
    m_tasks.setKey([](const UserTask& t) { return textOf(t.task_id); });
    // The loader and its answers can run after the screen has been destroyed, so they hold a
    // guarded pointer and test it rather than capturing this.
    QPointer<TaskManagerScreen> self(this);
    m_tasks.setLoader([self](const QString& offset, PagedList<UserTask>::Deliver ok, PagedList<UserTask>::Fail fail) {
        if (!self)
            return;
        // Each task request under its own loading dialog, closed by its own handle.
        QPointer<LoadingDialog> dialog = CustomLoading::open(self);
        Api::fetch<GetUserTaskByIdResponse>(
            kTasks, self->taskFields(offset), self,
            [self, dialog, ok](GetUserTaskByIdResponse&& r) {
                // Closing comes before the test of self, so that the dialog is closed even when
                // the screen is gone.
                CustomLoading::close(dialog);
                if (!self)
                    return;
                // Held apart until pageLoaded, so the remaining count on screen changes together
                // with the rows it belongs to.
                self->m_pendingTotal = r.total_task_pending;
                // A search shows its matches alone: it pages no further.
                const std::optional<QString> next = self->m_searchText.isEmpty()
                                                        ? std::optional<QString>(r.offset.value_or(QStringLiteral("0")))
                                                        : std::nullopt;
                // The next offset is what the service sent, or "0" if it sent none. With a search
                // standing it is empty, which tells the list that there is no further page.
                ok(Page<UserTask>{std::move(r.userTask), next});
            },
            [dialog, fail](const Api::Problem& p) {
                CustomLoading::close(dialog);
                fail(p);
            });
    });
    connect(&m_tasks, &PagedListBase::pageLoaded, this, [this] {
        m_totalPending = m_pendingTotal;
        // On the first load the stack expects two answers and this is the first, so the content
        // normally waits for the meetings. It must come before redraw, which reads hasLoaded to
        // decide on the "No Record Found" texts.
        if (m_frame.stack()->arrived())
            m_frame.stack()->showContent();
        redraw();
        // The flag is taken and cleared in one step, so only the page that answers a new search
        // jumps to the top; later pages keep the scroll position.
        if (std::exchange(m_searchReplaces, false))
            m_taskView->verticalScrollBar()->setValue(0);
        // Runs after each loaded page, further pages included, so the meetings are never asked for
        // before the tasks have come.
        getUserMeetingsById();
    });
    m_frame.stack()->follow(&m_tasks);
    // Paged here rather than by the view: refresh and load-more stop while a search stands.
    m_taskView->setModel(&m_tasks);
    connect(m_taskView, &CardListView::refreshRequested, this, &TaskManagerScreen::_onRefresh);
    m_tasks.followScroll(m_taskView, [this] { _onLoading(); });
}

void TaskManagerScreen::initState() {
    m_searchText.clear();
    redraw();
    getUserTaskById();
}

Fields TaskManagerScreen::taskFields(const QString& offset) const {
    Fields f = scopeFields(m_scope);
    // An empty offset means the first page and is sent as "0". The search text goes along even
    // when empty, and 20 is the number of tasks asked for at a time.
    f << Fields::value_type{QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset}
      << Fields::value_type{QStringLiteral("search_data"), m_searchText}
      << Fields::value_type{QStringLiteral("limit"), QStringLiteral("20")};
    return f;
}

void TaskManagerScreen::getUserTaskById() {
    loadTasks(false);
}

void TaskManagerScreen::loadTasks(bool pulled) {
    if (!m_frame.stack()->hasLoaded()) {
        // The first tasks and meetings show together: neither tab shows "No Record Found" for a failed load.
        m_frame.stack()->showLoading();
        m_frame.stack()->expect(2);
    }
    // Both start again from the first page; a pull differs by the paging delay set in
    // setUpTaskPaging. Once something has loaded, the old content stays up meanwhile.
    if (pulled)
        m_tasks.pull();
    else
        m_tasks.refresh();
}

// Sends the chosen filter as the search text; an empty one asks without a filter. It can run
// alone, as after a filter choice, without loading the tasks again.
void TaskManagerScreen::getUserMeetingsById() {
    Fields f = scopeFields(m_scope);
    f << Fields::value_type{QStringLiteral("search_data"), m_chosenFilter};
    Api::fetch<GetUserMeetingByIdResponse>(
        kMeetings, f, this, m_meetingsLatest,
        [this](GetUserMeetingByIdResponse&& r) {
            m_meetings = std::move(r.metting_data);
            // Entries are taken only while there are none, so the dialog keeps offering the same
            // list whatever filter narrows the meetings. reload(true) empties them to let the next
            // answer fill them.
            if (m_filterEntries.isEmpty())
                m_filterEntries = r.filter_data;
            if (m_frame.stack()->arrived())
                m_frame.stack()->showContent();
            redraw();
        },
        m_frame.stack()->failure());
}

void TaskManagerScreen::deleteMeetingById(const QString& mettingId) {
    // The same operation takes a meeting id and a task id; the task id is sent empty because a
    // meeting is meant.
    Api::act<Api::NoPayload>(this, kDelete,
                             {{QStringLiteral("user_id"), userId()},
                              {QStringLiteral("metting_id"), mettingId},
                              {QStringLiteral("task_id"), QString()}},
                             [this](Api::NoPayload&&) {
                                 // The list is loaded again only after "Okay". The message may
                                 // outlive the screen, hence the guarded pointer.
                                 TaskLook::showSuccess(this, QStringLiteral("Task Deleted Successfully."),
                                                       [self = QPointer(this)] {
                                                           if (self)
                                                               self->reload();
                                                       });
                             });
}

void TaskManagerScreen::_onRefresh() {
    // The rows are search matches, so a pull leaves them alone.
    if (!m_searchText.isEmpty())
        return;
    loadTasks(true);
}

void TaskManagerScreen::_onLoading() {
    // With no rows there is no page to continue from, and a search has a single page.
    if (!m_searchText.isEmpty() || m_tasks.rowCount() == 0)
        return;
    m_tasks.loadMore();
}

void TaskManagerScreen::searchCheck(const QString& text) {
    switch (TaskManagerRules::searchStep(text)) {
    case TaskManagerRules::SearchStep::Clear:
        // Only forgets the search, which lets pulling and paging work again. No request is sent,
        // so the rows stay until the next load.
        m_searchText.clear();
        break;
    case TaskManagerRules::SearchStep::Nothing:
        // One or two characters leave the last search standing: going from "abc" to "ab" keeps
        // "abc" in m_searchText.
        break;
    case TaskManagerRules::SearchStep::Search:
        m_searchText = text.trimmed();
        // Set before the refresh so that the answer finds it and scrolls to the top.
        m_searchReplaces = true;
        m_tasks.refresh();
        break;
    }
}

// Redraws at once so the tab switches without waiting, then loads. Both tabs start from the task
// request, since the meetings follow it.
void TaskManagerScreen::selectTab(int index) {
    m_taskTab = index == 0;
    m_searchText.clear();
    // Entering the meetings starts unfiltered. This has to precede the load, whose meetings
    // request reads the filter.
    if (!m_taskTab)
        m_chosenFilter.clear();
    redraw();
    getUserTaskById();
}

// Drops the search first, because taskFields would otherwise send it and the list would come back
// narrowed and without further pages.
void TaskManagerScreen::reload(bool clearFilterEntries) {
    if (clearFilterEntries)
        m_filterEntries.clear();
    m_searchText.clear();
    getUserTaskById();
}

// Sends no request and can be called at any time after construction. The state is read from the
// members, so callers must update those beforehand.
void TaskManagerScreen::redraw() {
    m_tabs->setCurrentIndex(m_taskTab ? 0 : 1);
    m_pages->setCurrentIndex(m_taskTab ? 0 : 1);
    m_filterButton->setVisible(!m_taskTab);
    m_remaining->setText(QStringLiteral("Total Task Remaining : ") + textOf(m_totalPending));
    // Titles decide whether the model is replaced. If they are equal but, say, the participants of
    // one meeting changed, the model would notice nothing, so the cards are rebuilt directly.
    QStringList titles;
    for (const MettingDatum& m : std::as_const(m_meetings))
        titles << textOf(m.metting_title);
    // Cards are built again only when what they show changed: a card built again under a held press loses the tap.
    // The meetings drawn are kept as the list they were (a shared copy), so a redraw of the same list compares none.
    if (m_meetingModel->stringList() != titles || m_meetingView->count() != titles.size())
        m_meetingModel->setStringList(titles);
    else if (m_meetings != m_drawnMeetings)
        m_meetingView->rebuildAll();
    m_drawnMeetings = m_meetings;
    // Before the first load both lists are empty without meaning anything, so the texts stay
    // hidden until the stack has content.
    const bool loaded = m_frame.stack()->hasLoaded();
    m_noTasks->setVisible(loaded && m_tasks.rowCount() == 0);
    m_noMeetings->setVisible(loaded && m_meetings.isEmpty());
}

QWidget* TaskManagerScreen::buildTaskRow(int row, QWidget* parent) {
    const UserTask* task = m_tasks.at(row);
    if (!task)
        return nullptr;
    TapCard* card = TaskLook::taskRow(*task, false);
    card->setParent(parent);
    TaskLook::underline(card);
    // The pointer belongs to m_tasks and may not survive a reload, while the card can be tapped
    // later. The handler therefore keeps its own copy.
    const UserTask copy = *task;
    connect(card, &TapCard::tapped, this, [this, copy] {
        navigator()->push(new TaskDetailsScreen(m_scope.towarId, m_scope.projectName, m_scope.towerName, copy, true),
                          [this](auto&&) { reload(); });
    });
    return card;
}

QWidget* TaskManagerScreen::buildMeetingRow(int row, QWidget* parent) {
    // The view may ask for a row that the current list no longer has; no card is built then.
    if (row < 0 || row >= m_meetings.size())
        return nullptr;
    // A copy, because a later answer replaces m_meetings while this card's handlers still need the
    // meeting they were drawn for.
    const MettingDatum meeting = m_meetings.at(row);
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("meetingRow"));
    card->setAccessibleName(TextFilter::named(textOf(meeting.metting_title), QStringLiteral("Meeting")));
    TaskLook::underline(card);
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(12, 8, 12, 8);
    auto* title = new AppText(textOf(meeting.metting_title), 16, Qt::black, Qt::AlignLeft, QFont::Bold);
    grid->addWidget(TaskLook::labelled(QStringLiteral("Title"), title), 0, 0);
    grid->addWidget(new AppText(QStringLiteral("Tasks"), 15), 0, 1, Qt::AlignRight);
    grid->addWidget(TaskLook::labelled(QStringLiteral("Date"), new AppText(textOf(meeting.metting_create), 16)), 1, 0);
    grid->addWidget(new AppText(textOf(meeting.taskcomple_details), 15, QColor(0xd3, 0x2f, 0x2f)), 1, 1,
                    Qt::AlignRight);
    auto* participants = new AppText(textOf(meeting.participants), 16);
    participants->setSingleLine(false);
    grid->addWidget(TaskLook::labelled(QStringLiteral("Participants"), participants), 2, 0);
    const QString id = textOf(meeting.metting_id);
    // Two steps can outlast the screen, the button's action and the answer to the question, so
    // each tests the pointer anew before using it.
    QPointer<TaskManagerScreen> self(this);
    grid->addWidget(
        TaskLook::rowAction(QStringLiteral("deleteMeetingButton"),
                            QStringLiteral("Delete meeting ") + TextFilter::shown(textOf(meeting.metting_title), false),
                            Glyph::Kind::Close,
                            [self, id] {
                                if (self)
                                    TaskLook::confirm(self, QStringLiteral(" this meeting?"), [self, id] {
                                        if (self)
                                            self->deleteMeetingById(id);
                                    });
                            }),
        2, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    connect(card, &TapCard::tapped, this, [this, meeting] {
        navigator()->push(new MeetingDetailsScreen(m_scope, meeting), [this](auto&&) {
            m_searchText.clear();
            getUserTaskById();
        });
    });
    return card;
}

// A tap on an entry applies it at once and closes the dialog, so "OKAY" merely closes and changes
// nothing.
void TaskManagerScreen::selectFilterModal() {
    auto* dialog = new PlainDialog(QStringLiteral("FILTER"));
    dialog->setObjectName(QStringLiteral("filterDialog"));
    auto* body = new QWidget;
    body->setFixedSize(400, 304);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_filterEntries.isEmpty()) {
        column->addWidget(new AppText(QStringLiteral("No Record Found"), 16, Qt::black, Qt::AlignCenter));
    } else {
        // The query is kept on the screen, so reopening the dialog shows the same text and the
        // same narrowed list.
        FloatTextInputField* search = ChoiceList::searchField(QStringLiteral("filterSearchField"), m_filterQuery);
        column->addWidget(search);
        auto* list = new ChoiceList;
        list->setObjectName(QStringLiteral("filterList"));
        list->setAccessibleName(QStringLiteral("Filter names"));
        auto* model = new FilterModel(m_filterEntries, m_chosenFilter, list);
        // Needed although the field already holds the text: its change signal is connected further
        // down, so nothing else fills the model at opening.
        model->setQuery(m_filterQuery);
        list->setModel(model);
        list->setItemDelegate(new ChoiceDelegate(list));
        column->addWidget(list, 1);
        connect(search->lineEdit(), &QLineEdit::textChanged, model, [this, model](const QString& text) {
            m_filterQuery = text;
            model->setQuery(text);
        });
        QPointer<PlainDialog> guard(dialog);
        connect(list, &ChoiceList::toggled, this, [this, model, guard](int row) {
            // Read before the dialog closes, because the model is owned by the list inside it.
            const QString entry = model->at(row);
            // Tapping the entry that is already chosen removes the filter: with "A" chosen, "A"
            // gives an empty filter and "B" gives "B".
            m_chosenFilter = entry == m_chosenFilter ? QString() : entry;
            m_searchText.clear();
            redraw();
            if (guard)
                guard->closeDialog();
            getUserMeetingsById();
        });
    }
    dialog->setContent(body);
    // The dialog may be gone by the time the button's action runs, so the action holds a guarded
    // pointer.
    QPointer<PlainDialog> guard(dialog);
    dialog->addButton(QStringLiteral("OKAY"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    navigator()->pushDialog(dialog);
}
