#pragma once

#include <QDate>
#include <QPointer>
#include <functional>

#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"
#include <optional>

#include "core/project_scope.h"
#include "modules/schedule/records/get_pms_project.h"
#include "modules/schedule/records/get_pms_work_list.h"

class AnimatedTreeModel;
class AnimatedTreeView;
class AppText;
class FetchApiProvider;
class HomeProvider;
class ItemEditor;
class Node;
class PlainDialog;
class QPushButton;
class QStackedWidget;
class QWidget;
class SegmentedControl;
class SetupForm;
class TimelineView;
struct TreeEntry;

// The construction schedule of one tower: the tree of items beside its timeline, in one of four scales.
class ScheduleView final : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScheduleView)
    Q_PROPERTY(bool setupNotDone READ isSetupNotDone NOTIFY modeChanged)
public:
    ScheduleView(const ProjectScope& scope, bool isSetupNotDone, QWidget* parent = nullptr);
    ~ScheduleView() override;

    bool isSetupNotDone() const { return m_isSetupNotDone; }
    // "PROJECT - TOWER", or the project alone.
    QString titleText() const { return titleOf(m_scope); }
    static QString titleOf(const ProjectScope& scope);
    static const QStringList& scaleWords();

    AnimatedTreeModel* treeModel() const { return m_model; }
    AnimatedTreeView* treeView() const { return m_tree; }
    TimelineView* timeline() const { return m_timeline; }
    SegmentedControl* scaleSelector() const { return m_scales; }
    QWidget* endDrawer() const { return m_drawer; }
    StateStack* stack() const { return m_frame.stack(); }
    bool isLoading() const;

    std::optional<QList<getPmsWorkList::WorkOrderList>> workOrderList;
    std::optional<QList<ProjectDefaultLsit>> savedTemplates;
    std::optional<QList<ProjectDefaultLsit>> defaultTemplates;
    QString workOrderSearchController;
    // The editor's remark, kept while the editor is closed until a save goes through.
    QString remarkText;

    // Opens the item editor for `node` and its subtree, as EDIT and a tap on its bar do.
    ItemEditor* openEditor(Node* node);
    // The dialog "Select Work Order" over the editor.
    PlainDialog* openWorkOrderPicker();
    // Asks for the work orders (the search text from its third character); `then` gets the reply's list, or none
    // after a failure.
    void fetchWorkOrders(std::function<void(const std::optional<QList<getPmsWorkList::WorkOrderList>>&)> then);
    void fetchWorkOrders();
    void getProjectPms();
    // A set-up went through: the schedule shows and loads again, with the template lists.
    void setupDone();
    // "Change Template": the form in change mode over the schedule.
    void changeTemplate();
    SetupForm* setupForm() const { return m_form; }
    void back() override;

signals:
    // Set-up mode came or went.
    void modeChanged();

protected:
    void initState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    FetchApiProvider& holder() const;
    HomeProvider& view() const;
    void buildBody();
    QWidget* buildPanel();
    void refresh();
    void refreshCalendar();
    void onHolderChanged();
    void leafTap(const TreeEntry* entry);
    void parentTap(const TreeEntry* entry);
    void select(const TreeEntry* entry);
    void jumpTo(const TreeEntry* entry);
    void showRowMenu(const TreeEntry* entry, const QPoint& at);
    // Schedule mode: the tree, its loading sign or its failure.
    void showScheduleMode();

    ProjectScope m_scope;
    bool m_isSetupNotDone;
    PageScaffold m_frame;
    QStackedWidget* m_body = nullptr;
    QWidget* m_shimmer = nullptr;
    AppText* m_name = nullptr;
    AnimatedTreeModel* m_model = nullptr;
    AnimatedTreeView* m_tree = nullptr;
    TimelineView* m_timeline = nullptr;
    SegmentedControl* m_scales = nullptr;
    QPushButton* m_changeTemplate = nullptr;
    QWidget* m_drawer = nullptr;
    SetupForm* m_form = nullptr;
    bool m_templatesLoaded = false;
    std::optional<Api::Problem> m_treeProblem; // a failed load of the tree, shown once the schedule shows
    Api::Latest m_workOrderLoads;
    struct CalendarKey {
        std::optional<QDate> start;
        std::optional<QDate> end;
        QString scale;
        bool operator==(const CalendarKey&) const = default;
    };
    std::optional<CalendarKey> m_calendarKey; // what the timeline's calendar was made from
    bool m_shownTree = false;
};
