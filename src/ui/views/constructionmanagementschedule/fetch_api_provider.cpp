/*
 * Holds the project schedule as a tree of nodes shared by the views and the dialogs that change
 * it. fetchRecords() asks for the whole structure and applySchedule() replaces the tree with it,
 * while applyCreated() and the update dialog merge smaller replies into what is already there.
 * Nodes hang from a hidden m_root whose children are the visible top level, and treeController
 * works on those children. State is changed first and changed() emitted afterwards, so listeners
 * read a consistent schedule. The dialogs keep their draft title and dates in this object.
 */
#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/add_pms_response.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"
#include "ui/shared/app_text.h"
#include "ui/views/constructionmanagementschedule/models/update_project_pms_info.h"
#include "ui/widgets/date_field.h"
#include "ui/widgets/plain_dialog.h"
#include "utils/date_format.h"

namespace {
// Display format of the dialogs' date fields only; dates sent to the service go through
// DateFormat::requestDate().
const QString kShown = QStringLiteral("dd/MM/yyyy");

const QList<Node*>& childrenOf(Node* node) {
    return node->children;
}

// Every node of `nodes` and below, depth first.
template <class F> void forEachNode(const QList<Node*>& nodes, F&& f) {
    // A node is visited before its children: for A with children B and C, where B has D, the order
    // is A, B, D, C. The list must not be changed by `f` during the walk.
    for (Node* n : nodes) {
        f(n);
        forEachNode(n->children, f);
    }
}
} // namespace

FetchApiProvider::FetchApiProvider(QObject* parent)
    : QObject(parent)
    , treeController(&childrenOf) {
    setObjectName(QStringLiteral("fetchApiProvider"));
}

FetchApiProvider::~FetchApiProvider() = default;

void FetchApiProvider::setLoadingFetchRecord(bool loading) {
    loadingFetchRecord = loading;
    emit changed();
}

void FetchApiProvider::fetchRecords(QWidget* context, const ProjectScope& scope) {
    setLoadingFetchRecord(true);
    auto* screen = qobject_cast<Screen*>(context);
    // Scope fields come from the Screen, so a context of another widget type sends the request
    // with no fields.
    const Fields fields = screen ? screen->scopeFields(scope) : Fields{};
    Api::fetch<ResponseProjectSchedule>(
        QStringLiteral("get-pms-structure"), fields, context, m_structureLoads,
        [this](ResponseProjectSchedule&& reply) { applySchedule(std::move(reply)); },
        [this](const Api::Problem& problem) { emit loadFailed(problem); });
}

void FetchApiProvider::applySchedule(ResponseProjectSchedule&& reply) {
    childUpdateRecords.settle(); // their nodes go
    timelineRows.clear();
    projectPmsInfoList = std::move(reply.project_pms_info);
    pmsStructureList = std::move(reply.pms_structure);
    scheduleEndDate = reply.pms_end_date;
    scheduleStartDate = reply.pms_start_date;
    // The new tree is built completely beside the old one, so the views keep valid nodes until the
    // swap. The top-level nodes get this hidden node as their parent, not null.
    auto fresh = std::make_unique<Node>();
    for (const PmsPtr& item : std::as_const(pmsStructureList)) {
        item->expand = true;
        auto* node = new Node(item, fresh.get());
        fetchExampleTree(node, item->details);
        fresh->children << node;
    }
    // The views let go of the old nodes before they are deleted.
    std::unique_ptr<Node> old = std::move(m_root);
    // `old` is a local, so the previous root is released only when this function returns, after
    // the controller has the new roots and the open drop-downs are cleared. Letting it go earlier
    // would leave those holding dead pointers.
    m_root = std::move(fresh);
    treeController.childrenProvider = &childrenOf;
    treeController.parentProvider = [](Node* n) { return n->parent; };
    // Opened before the views see it: a tree that loads open does not slide open.
    treeController.replaceTree(m_root->children, reply.default_flag == QLatin1String("1"));
    openDropDowns.clear(); // they were nodes of the old tree
    // Comes last because it emits changed(), and listeners must then find the new tree in place.
    setLoadingFetchRecord(false);
}

// Appends a node for each item and recurses into its details. With two items, the first having
// three details, `parent` gains two children and the first of them gets three of its own. An empty
// list ends the recursion.
void FetchApiProvider::fetchExampleTree(Node* parent, const QList<PmsPtr>& items) {
    parent->children.reserve(parent->children.size() + items.size());
    for (const PmsPtr& item : items) {
        item->expand = true;
        auto* node = new Node(item, parent);
        parent->children << node;
        fetchExampleTree(node, item->details);
    }
}

// Sets the flag on the direct children and collapses those that are expanded, whichever value
// `flag` has. Only false reaches further down: for a child A with its own child A1, true changes A
// alone, while false clears both. The controller's expansion state below the direct children is
// not touched here.
void FetchApiProvider::findRecursiveTrueFalse(Node* node, bool flag) {
    for (Node* child : std::as_const(node->children)) {
        child->data->expand = flag;
        if (treeController.getExpansionState(child))
            treeController.setExpansionState(child, false);
        if (!flag && !child->children.isEmpty())
            findRecursiveTrueFalseList(child->children, false);
    }
    emit changed();
}

void FetchApiProvider::findRecursiveTrueFalseList(const QList<Node*>& nodes, bool flag) {
    forEachNode(nodes, [flag](Node* n) { n->data->expand = flag; });
}

void FetchApiProvider::findRecToGetSingleDimensionArray(const QList<Node*>& nodes) {
    childUpdateRecords.appendSubtrees(nodes);
}

// Starts the records again from the node's own item, then adds the subtrees below it, so the node
// itself precedes its descendants. `node` must not be null.
void FetchApiProvider::rebuildChildUpdateRecords(Node* node) {
    childUpdateRecords.startWith(*node->data);
    findRecToGetSingleDimensionArray(node->children);
}

// Gives an empty string both when no header has been loaded and when the header has no name.
QString FetchApiProvider::scheduleName() const {
    return projectPmsInfoList.isEmpty() ? QString() : projectPmsInfoList.first().project_pms_name.value_or(QString());
}

// Needs m_root to be set; applyCreated() makes sure of that by returning early while no tree has
// been loaded.
void FetchApiProvider::attachRoots() {
    treeController.childrenProvider = &childrenOf;
    treeController.parentProvider = [](Node* n) { return n->parent; };
    treeController.setRoots(m_root->children);
}

void FetchApiProvider::applyCreated(const add_pms_response::ResponseAddPmsResponse& reply) {
    childUpdateRecords.settle(); // they hold the items as they were
    scheduleEndDate = reply.pms_end_date;
    scheduleStartDate = reply.pms_start_date;
    if (!m_root)
        return;
    // The items whose dates the change moved, wherever they stand.
    for (const PmsPtr& moved : reply.change_data)
        forEachNode(m_root->children, [&moved](Node* n) {
            // A moved item without an id is skipped; otherwise it would match every node that also
            // lacks one. The walk does not stop at a match, so each node with that id is updated.
            if (!moved->mst_pms_id || n->data->mst_pms_id != moved->mst_pms_id)
                return;
            // Copies only dates, day count and percentages, so the node keeps its place, its
            // children and its expand flag.
            PmsStructure& p = *n->data;
            p.pms_start_date = moved->pms_start_date;
            p.pms_end_date = moved->pms_end_date;
            p.pms_total_days = moved->pms_total_days;
            p.min_date = moved->min_date;
            p.max_date = moved->max_date;
            p.consume_percentage = moved->consume_percentage;
            p.totol_percentage = moved->totol_percentage;
        });
    // Only the first added item is used. It goes to the end of the top level, which fits the
    // parent_id of 0 sent by the create dialog, and its details become its subtree.
    if (!reply.added_pms_list.isEmpty()) {
        const PmsPtr& item = reply.added_pms_list.first();
        item->expand = true;
        auto* node = new Node(item, m_root.get());
        fetchExampleTree(node, item->details);
        m_root->children << node;
    }
    // The controller is given the root list again because a node may have been appended to it.
    attachRoots();
    emit changed();
}

// Closes the open items but leaves timelineRows as they are, unlike clearTimelineAndOpenItems().
void FetchApiProvider::clearOpenItems() {
    openDropDowns.clear();
    emit changed();
}

void FetchApiProvider::clearTimelineAndOpenItems() {
    timelineRows.clear();
    openDropDowns.clear();
    emit changed();
}

// ---- the two dialogs

namespace {

// Plain pointers to the widgets of one dialog, owned by the dialog's widget tree. The struct is
// copied into button callbacks, so it must not be used once the dialog is gone.
struct DialogParts {
    PlainDialog* dialog;
    QLineEdit* title;
    DateField* start;
    DateField* end;
    QLabel* titleError;
    QLabel* startError;
    QLabel* endError;
};

// Adds a hidden label, which takes no room in the layout until validate() gives it a text.
QLabel* errorLine(QVBoxLayout* column) {
    auto* l = new QLabel;
    l->setStyleSheet(QStringLiteral("color: #B00020;"));
    l->hide();
    column->addWidget(l);
    return l;
}

// Builds the fields both dialogs share. They are filled from the holder's draft, so callers must
// set titleController and the two dates beforehand; they are connected only afterwards, so from
// then on each edit is written back to the holder.
DialogParts makeDialog(const QString& heading, FetchApiProvider* holder) {
    auto* dialog = new PlainDialog(heading);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLineEdit(holder->titleController);
    title->setPlaceholderText(QStringLiteral("Please Enter Title"));
    title->setAccessibleName(QStringLiteral("Please Enter Title"));
    title->setObjectName(QStringLiteral("scheduleTitleField"));
    title->setMinimumWidth(360);
    column->addWidget(title);
    QLabel* titleError = errorLine(column);
    auto* start = new DateField(QStringLiteral("Select Start Date"), kShown);
    start->setObjectName(QStringLiteral("scheduleStartField"));
    start->setDate(holder->selectedStartDate);
    column->addWidget(start);
    QLabel* startError = errorLine(column);
    auto* end = new DateField(QStringLiteral("Select End Date"), kShown);
    end->setObjectName(QStringLiteral("scheduleEndField"));
    end->setDate(holder->selectedEndDate);
    column->addWidget(end);
    QLabel* endError = errorLine(column);
    dialog->setContent(content);
    QObject::connect(title, &QLineEdit::textChanged, holder,
                     [holder](const QString& t) { holder->titleController = t; });
    QObject::connect(start, &DateField::dateChanged, holder,
                     [holder](const QDate& d) { holder->selectedStartDate = d; });
    QObject::connect(end, &DateField::dateChanged, holder, [holder](const QDate& d) { holder->selectedEndDate = d; });
    return {dialog, title, start, end, titleError, startError, endError};
}

// Updates all three messages before deciding, so the user sees every gap at once and old messages
// disappear. With a title and an end but no start, both date lines show a message and the result
// is false. It tests presence only; the order of the dates is left to the ranges set on the
// fields.
bool validate(const DialogParts& p) {
    auto show = [](QLabel* l, const QString& text) {
        l->setText(text);
        l->setVisible(!text.isEmpty());
    };
    show(p.titleError, p.title->text().isEmpty() ? QStringLiteral("(Title Cannot Be Empty)") : QString());
    show(p.startError, p.start->date() ? QString() : QStringLiteral("(Start Date Cannot Be Empty)"));
    show(p.endError, !p.start->date() ? QStringLiteral("(Please Select Start Date First)")
                     : !p.end->date() ? QStringLiteral("(End Date Cannot Be Empty)")
                                      : QString());
    return p.title->text().size() && p.start->date() && p.end->date();
}

// Adds CLOSE, also used for cancelling, and a submit button that calls `onSubmit` only when the
// fields pass validate().
void addCloseAndSubmit(DialogParts p, const QString& submit, std::function<void(QPushButton*)> onSubmit) {
    QPushButton* close = p.dialog->addButton(QStringLiteral("CLOSE"), [d = p.dialog] { d->closeDialog(); });
    p.dialog->setCancelButton(close);
    // The callback needs the button that addButton() has yet to return, so it captures this shared
    // holder, which is filled in just after. The QPointer turns null if the button is destroyed,
    // and the callback then does nothing.
    auto self = std::make_shared<QPointer<QPushButton>>();
    QPushButton* button = p.dialog->addButton(submit, [p, self, onSubmit] {
        if (*self && validate(p))
            onSubmit(*self);
    });
    *self = button;
    p.dialog->setDefaultButton(button);
}

} // namespace

PlainDialog* FetchApiProvider::addNewPmsModal(QWidget* screen, const ProjectScope& scope) {
    // The draft is cleared before makeDialog(), which copies it into the fields; values from an
    // earlier dialog would otherwise appear in the new one.
    titleController.clear();
    selectedStartDate.reset();
    selectedEndDate.reset();
    DialogParts p = makeDialog(QStringLiteral("CREATE NEW PARENT"), this);
    // A new start may lie after the end chosen before.
    connect(p.start, &ChooserField::tapped, p.dialog, [this, end = p.end] {
        end->setDate(std::nullopt);
        selectedEndDate.reset();
        emit changed();
    });
    connect(p.start, &DateField::dateChanged, p.dialog, [end = p.end](const QDate& d) {
        // Once a start is picked, the end can only be chosen from that same day up to the first
        // day of 2101.
        end->setRange(d, {2101, 1, 1});
    });
    addCloseAndSubmit(p, QStringLiteral("ADD"), [this, p, scope](QPushButton* button) {
        // Drops further taps on ADD while a request is under way, so one entry does not create two
        // items.
        if (isSaving)
            return;
        Fields fields = static_cast<Screen*>(p.dialog)->scopeFields(scope);
        fields << Fields::value_type{QStringLiteral("parent_id"), QStringLiteral("0")}
               << Fields::value_type{QStringLiteral("start_date"), DateFormat::requestDate(p.start->date())}
               << Fields::value_type{QStringLiteral("end_date"), DateFormat::requestDate(p.end->date())}
               << Fields::value_type{QStringLiteral("pms_name"), p.title->text()};
        // The dialog may be closed before the reply arrives, so the callbacks check this pointer
        // before touching it. The provider's own state is updated either way.
        QPointer<PlainDialog> dialog(p.dialog);
        Api::ActOptions options;
        options.button = button;
        options.onProblem = [this, dialog](const Api::Problem& problem) {
            // Cleared here and in the success callback; if either missed it, later taps on ADD
            // would be ignored.
            isSaving = false;
            if (dialog)
                Api::detail::showProblem(dialog, problem);
        };
        // isSaving takes the result of the call, so a false result leaves ADD usable.
        isSaving = Api::act<add_pms_response::ResponseAddPmsResponse>(
            p.dialog, QStringLiteral("set-pms-structure"), fields,
            [this, dialog](add_pms_response::ResponseAddPmsResponse&& reply) {
                isSaving = false;
                applyCreated(reply);
                if (dialog)
                    dialog->closeDialog();
            },
            options);
    });
    // `screen` must really be a Screen, as the cast is not checked.
    static_cast<Screen*>(screen)->navigator()->pushDialog(p.dialog);
    return p.dialog;
}

// Opens the dialog on the current name and dates of the schedule. Returns nullptr, opening
// nothing, when there is no header or it lacks either date, so callers must test the result.
PlainDialog* FetchApiProvider::updatePmsInfoModal(QWidget* screen, const ProjectScope& scope) {
    if (projectPmsInfoList.isEmpty() || !projectPmsInfoList.first().project_pms_start_date ||
        !projectPmsInfoList.first().project_pms_end_date)
        return nullptr;
    const ProjectPmsInfo& header = projectPmsInfoList.first();
    titleController = header.project_pms_name.value_or(QString());
    selectedStartDate = header.project_pms_start_date;
    selectedEndDate = header.project_pms_end_date;
    DialogParts p = makeDialog(QStringLiteral("UPDATE"), this);
    // Each date limits the other. With a start of 10 May and an end of 20 June, the start can go
    // no later than 20 June and the end no earlier than 10 May. The two connections below keep
    // this up: moving the start to 1 June lifts the end's lower limit to 1 June.
    p.start->setRange({2000, 1, 1}, selectedEndDate.value_or(QDate(2101, 1, 1)));
    p.end->setRange(selectedStartDate.value_or(QDate(2000, 1, 1)), {2101, 1, 1});
    connect(p.start, &DateField::dateChanged, p.dialog, [end = p.end](const QDate& d) {
        end->setRange(d, {2101, 1, 1});
    });
    connect(p.end, &DateField::dateChanged, p.dialog, [start = p.start](const QDate& d) {
        start->setRange({2000, 1, 1}, d);
    });
    addCloseAndSubmit(p, QStringLiteral("UPDATE"), [this, p, scope](QPushButton* button) {
        Fields fields = static_cast<Screen*>(p.dialog)->scopeFields(scope);
        const QString name = p.title->text();
        // The header is looked up again at submit time, because a reload may have replaced the
        // list while the dialog was open. The reference taken above could then be dangling, so it
        // is not captured.
        fields << Fields::value_type{QStringLiteral("project_pms_id"),
                                     projectPmsInfoList.isEmpty()
                                         ? QString()
                                         : projectPmsInfoList.first().mst_project_pms_id.value_or(QString())}
               << Fields::value_type{QStringLiteral("project_pms_name"), name}
               << Fields::value_type{QStringLiteral("pms_start_date"), DateFormat::requestDate(p.start->date())}
               << Fields::value_type{QStringLiteral("pms_end_date"), DateFormat::requestDate(p.end->date())};
        QPointer<PlainDialog> dialog(p.dialog);
        Api::ActOptions options;
        options.button = button;
        Api::act<UpdateProjectPmsInfoResponse>(
            p.dialog, QStringLiteral("set-project-pms-info"), fields,
            [this, dialog, name](UpdateProjectPmsInfoResponse&& reply) {
                // The reply supplies the dates, while the name is the one captured at submit, so
                // typing after the tap does not alter what is stored. Only header data changes, so
                // the tree is not rebuilt.
                scheduleEndDate = reply.pms_end_date;
                scheduleStartDate = reply.pms_start_date;
                if (!projectPmsInfoList.isEmpty()) {
                    ProjectPmsInfo& first = projectPmsInfoList.first();
                    first.project_pms_start_date = reply.pms_start_date;
                    first.project_pms_end_date = reply.pms_end_date;
                    first.project_pms_name = name;
                }
                emit changed();
                if (dialog)
                    dialog->closeDialog();
            },
            options);
    });
    static_cast<Screen*>(screen)->navigator()->pushDialog(p.dialog);
    return p.dialog;
}
