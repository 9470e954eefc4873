#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "ui/shared/api.h"
#include "ui/views/constructionmanagementschedule/fancynode/pms_view/nodee.h"
#include "ui/views/constructionmanagementschedule/fancynode/src/tree_controller.h"
#include "ui/views/constructionmanagementschedule/models/ws_get_pms_structure.h"
#include "ui/views/constructionmanagementschedule/provider/subtree_rows.h"
#include "utils/project_scope.h"

namespace add_pms_response {
struct ResponseAddPmsResponse;
}
class PlainDialog;

// The schedule's data: a tower's tree of items, its header and dates, and the two dialogs of the tree's header
// bar. One per window; it outlives the schedule screen.
class FetchApiProvider final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FetchApiProvider)
public:
    explicit FetchApiProvider(QObject* parent = nullptr);
    ~FetchApiProvider() override;

    // The items listed on the timeline at its last drawing (by their `expand` flags).
    QList<Node*> timelineRows;
    // Nodes opened by a tap on their row.
    QList<Node*> openDropDowns;
    QList<PmsPtr> pmsStructureList;
    QList<ProjectPmsInfo> projectPmsInfoList;
    std::optional<QDate> scheduleStartDate;
    std::optional<QDate> scheduleEndDate;
    Node* root() const { return m_root.get(); }
    TreeController treeController;
    bool loadingFetchRecord = false;
    bool isSaving = false;
    std::optional<QDate> selectedStartDate;
    std::optional<QDate> selectedEndDate;
    QString titleController;
    SubtreeRows childUpdateRecords;

    // Loads a tower's schedule for `context` (a screen in a Navigator). Only the newest load's reply applies.
    void fetchRecords(QWidget* context, const ProjectScope& scope);
    // Appends a node per item (and per item of its details, depth first) under `parent`.
    void fetchExampleTree(Node* parent, const QList<PmsPtr>& items);
    void setLoadingFetchRecord(bool loading);
    void setOpenDropDown(Node* node) { openDropDowns << node; }
    void removeOpenDropDown(Node* node) { openDropDowns.removeOne(node); }
    // Lists (true) or unlists the children of `node` on the timeline; closing unlists the whole subtree.
    void findRecursiveTrueFalse(Node* node, bool flag);
    void findRecursiveTrueFalseList(const QList<Node*>& nodes, bool flag);
    // Appends the flattened records of `nodes` and their descendants, depth first (copied when read).
    void findRecToGetSingleDimensionArray(const QList<Node*>& nodes);
    // childUpdateRecords for `node`: its own record, then its subtree.
    void rebuildChildUpdateRecords(Node* node);
    // The first header's name, "" when there is none.
    QString scheduleName() const;

    // The dialogs of the header bar, over `screen`.
    PlainDialog* addNewPmsModal(QWidget* screen, const ProjectScope& scope);
    PlainDialog* updatePmsInfoModal(QWidget* screen, const ProjectScope& scope);
    // Applies a successful create: the new item as the last top-level node, the moved dates of `change_data`.
    void applyCreated(const add_pms_response::ResponseAddPmsResponse& reply);

    // The stub's clean-ups around a visit of the schedule; each tells its listeners.
    void clearOpenItems();
    void clearTimelineAndOpenItems();

signals:
    void changed();
    // A structure load failed (the screen shows it with "Try again").
    void loadFailed(const Api::Problem& problem);

private:
    void applySchedule(ResponseProjectSchedule&& reply);
    void attachRoots();
    std::unique_ptr<Node> m_root;
    Api::Latest m_structureLoads;
};
