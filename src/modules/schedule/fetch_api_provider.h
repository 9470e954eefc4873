#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

#include "core/project_scope.h"
#include "modules/schedule/records/ws_get_pms_structure.h"
#include "modules/schedule/tree/node.h"
#include "modules/schedule/tree/subtree_rows.h"
#include "modules/schedule/tree/tree_controller.h"
#include "ui/navigation/api.h"

namespace add_pms_response {
struct ResponseAddPmsResponse;
}
namespace delete_pms_response {
struct ResponseDeletePmsResponse;
}
namespace duplicatePmsResponse {
struct ResponseDuplicatePmsResponse;
}
namespace updating_existing_drawer {
struct UpdateExistingDrawerResponse;
}
class HomeProvider;
class PlainDialog;
class QAbstractButton;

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

    // ---- a row's actions. Each refuses a second start while one of `screen` runs; a refusal or a failed call
    // shows its message and changes nothing.

    // The dialog "ADD TO <NAME>": a child item under `parent`.
    PlainDialog* addChildModal(QWidget* screen, const ProjectScope& scope, Node* parent);
    // Applies a successful add under the item with id `parentId`: the schedule's dates, the moved items, the
    // new child under every node of that id.
    void applyAdded(const add_pms_response::ResponseAddPmsResponse& reply, const QString& parentId);
    // Copies the changed items' dates into every node of the same id among `nodes` and below, and appends the
    // first added item under every node whose id is `parentId`.
    void findRecAndAdd(const QList<PmsPtr>& added, const QList<PmsPtr>& moved, const QList<Node*>& nodes,
                       const QString& parentId);
    // The dialog "DELETE" for `node` and its subtree (childUpdateRecords holds them).
    PlainDialog* deleteExistingPmsModal(QWidget* screen, const ProjectScope& scope, Node* node);
    // ", As it will Affect all your Sub-Categories, \"A, B" for the rows after the first; "" for one row.
    static QString deleteChildName(const SubtreeRows& rows);
    void applyDeleted(const delete_pms_response::ResponseDeletePmsResponse& reply, Node* node);
    // Takes `node` out of its parent's children (the roots for a top-level item); listeners are told once.
    void deleteNode(Node* node);
    // Asks for a copy of `node` and its subtree (childUpdateRecords holds them); the copies are appended as the
    // last children of its parent.
    bool duplicateCurrentPms(QWidget* screen, const ProjectScope& scope, Node* node);
    void applyDuplicated(const duplicatePmsResponse::ResponseDuplicatePmsResponse& reply, Node* parent);
    // Saves the open item with its rows; `onSaved` runs once the reply is applied.
    bool updateExistingPmsApi(QWidget* screen, const ProjectScope& scope, const HomeProvider& view,
                              const QDate& endDate, const QString& itemId, const QString& parentId,
                              const QString& remark, const QDate& startDate, QAbstractButton* button,
                              std::function<void()> onSaved);
    // Applies a save's reply to `rows` and `item`, as they were sent.
    void applySaved(const updating_existing_drawer::UpdateExistingDrawerResponse& reply,
                    const QList<DupliacateDataPms>& rows, const PmsPtr& item);
    // The node holding `item`, or null when the tree holds it no more.
    Node* nodeOf(const PmsStructure* item) const;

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
    // Tells the tree's listeners that nodes came or went.
    void notifyTree();
    std::unique_ptr<Node> m_root;
    // Taken out of the tree, kept alive while rows and slides may still point at them, until a load replaces it.
    std::vector<std::unique_ptr<Node>> m_removed;
    Api::Latest m_structureLoads;
};
