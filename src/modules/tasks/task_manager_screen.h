#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/project_scope.h"
#include "core/records/get_user_task_by_id.h"
#include "modules/tasks/records/get_meeting_id.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class SearchField;
class QStackedWidget;
class QStringListModel;
class SegmentedControl;

// The task manager of one project and tower: "MY TASK" (the user's tasks page by page, searchable, with the
// number still open) and "MY MEETINGS" (the user's meetings, narrowed by a filter). Every screen opened from
// here fetches both lists again when it returns.
class TaskManagerScreen final : public Screen {
    Q_OBJECT
public:
    explicit TaskManagerScreen(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void buildHeading();
    QWidget* buildTaskPage();
    QWidget* buildMeetingPage();
    QWidget* buildBottomBar();
    void setUpTaskPaging();
    void getUserTaskById();
    void loadTasks(bool pulled);
    void getUserMeetingsById();
    void deleteMeetingById(const QString& mettingId);
    void _onRefresh();
    void _onLoading();
    void selectFilterModal();
    void searchCheck(const QString& text);
    void selectTab(int index);
    // The return step of the pushed screens: offset "0", no search, fetch again.
    void reload(bool clearFilterEntries = false);
    void redraw();
    QWidget* buildTaskRow(int row, QWidget* parent);
    QWidget* buildMeetingRow(int row, QWidget* parent);
    Fields taskFields(const QString& offset) const;

    ProjectScope m_scope;
    PageScaffold m_frame;
    PagedList<UserTask> m_tasks;
    QList<MettingDatum> m_meetings;
    QList<MettingDatum> m_drawnMeetings; // the meetings the cards show
    QStringListModel* m_meetingModel;
    Api::Latest m_meetingsLatest;
    bool m_taskTab = true;
    QString m_searchText;
    bool m_searchReplaces = false; // the next page is a search's matches, shown from the top
    Text m_totalPending;
    Text m_pendingTotal; // of the page under way
    QStringList m_filterEntries;
    QString m_chosenFilter;
    QString m_filterQuery;

    SegmentedControl* m_tabs;
    QWidget* m_filterButton;
    QStackedWidget* m_pages;
    SearchField* m_search;
    AppText* m_remaining;
    CardListView* m_taskView;
    CardListView* m_meetingView;
    AppText* m_noTasks;
    AppText* m_noMeetings;
};
