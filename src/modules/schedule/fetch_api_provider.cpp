/*
 * Keeps a project's schedule as a tree of nodes under m_root and changes it as server replies come
 * in. A load replaces the whole tree, while adding, deleting, copying and saving send a request
 * and then patch the present tree in the matching apply function, which finds items by id or by
 * shared pointer. treeController shows the top-level nodes and is told of new roots or plain
 * changes; other listeners hear changed(). childUpdateRecords is a flat list of rows taken from a
 * subtree, filled before a deletion, copy or save, and settled before a reply alters the items it
 * came from.
 */
#include "modules/schedule/fetch_api_provider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "core/number_format.h"
#include "modules/schedule/home_provider.h"
#include "modules/schedule/records/add_pms_response.h"
#include "modules/schedule/records/delete_pms_response.h"
#include "modules/schedule/records/duplicate_pms_response.h"
#include "modules/schedule/records/update_project_pms_info.h"
#include "modules/schedule/records/updating_existing_drawer.h"
#include "ui/frame/date_field.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"

namespace {
// For the screen only: requests write their dates in another form.
const QString kShown = QStringLiteral("dd/MM/yyyy");

// Serves as the tree controller's children provider. It returns the node's own list by reference,
// so each call sees the children as they stand, without a copy.
const QList<Node*>& childrenOf(Node* node) {
    return node->children;
}

// Every node of `nodes` and below, depth first.
template <class F> void forEachNode(const QList<Node*>& nodes, F&& f) {
    // The lists are walked in place, so `f` must not add to or take from the list being walked. It
    // is passed down as a plain reference and not forwarded, because it is called again for each
    // node.
    for (Node* n : nodes) {
        f(n);
        forEachNode(n->children, f);
    }
}

// A node for `item` (listed on the timeline) as the last child of `parent`, and below it a node per item of its
// details, depth first.
void appendNode(Node* parent, const PmsPtr& item) {
    // `item` must not be null, since it is written to before anything else.
    item->expand = true;
    // The node shares the item and does not copy it; nodeOf depends on this when it finds a node
    // by its item's address.
    auto* node = new Node(item, parent);
    parent->children << node;
    node->children.reserve(item->details.size());
    for (const PmsPtr& detail : std::as_const(item->details))
        appendNode(node, detail);
}

using schedule_dates::kEarly;
using schedule_dates::kLate;

// What a reply's changed items give the items of the tree: their dates alone (an add's walk), the six values of
// a deletion or a save, those and the check mark (an add's first walk), or those and the total (a create).
enum class Take { Dates, Figures, FiguresAndCheck, FiguresAndTotal };

// These two overloads let the templates below read both kinds of reply list alike: lists of PmsPtr
// and lists of AddedPmsList values.
const PmsStructure& record(const PmsPtr& p) {
    return *p;
}
const updating_existing_drawer::AddedPmsList& record(const updating_existing_drawer::AddedPmsList& a) {
    return a;
}

// Fields outside `what` keep the item's own values. Dates stops after two fields, Figures after
// six, and the other two cases add one field each to those six.
template <class From> void takeChanged(PmsStructure& to, const From& from, Take what) {
    to.pms_start_date = from.pms_start_date;
    to.pms_end_date = from.pms_end_date;
    if (what == Take::Dates)
        return;
    to.pms_total_days = from.pms_total_days;
    to.consume_percentage = from.consume_percentage;
    to.min_date = from.min_date;
    to.max_date = from.max_date;
    if (what == Take::FiguresAndCheck)
        to.check_status = from.check_status;
    if (what == Take::FiguresAndTotal)
        to.totol_percentage = from.totol_percentage;
}

// The item takes the values of each of `changed` that names it.
template <class List> void takeNamed(PmsStructure& to, const List& changed, Take what) {
    // An entry without an id is passed over; otherwise it would match an item that has none, as
    // two empty optionals compare equal. When an id comes twice in `changed`, the later entry
    // wins.
    for (const auto& c : changed)
        if (record(c).mst_pms_id && record(c).mst_pms_id == to.mst_pms_id)
            takeChanged(to, record(c), what);
}
} // namespace

// Only the children provider is given here; the parent provider and the roots follow with
// applySchedule or attachRoots.
FetchApiProvider::FetchApiProvider(QObject* parent)
    : QObject(parent)
    , treeController(&childrenOf) {
    setObjectName(QStringLiteral("fetchApiProvider"));
}

FetchApiProvider::~FetchApiProvider() = default;

// Emits changed() even when the flag keeps its value. applySchedule uses that signal to announce
// the rest of its new state as well.
void FetchApiProvider::setLoadingFetchRecord(bool loading) {
    loadingFetchRecord = loading;
    emit changed();
}

// Raises the loading flag before the request goes out; applySchedule lowers it once the reply has
// been taken over.
void FetchApiProvider::fetchRecords(QWidget* context, const ProjectScope& scope) {
    setLoadingFetchRecord(true);
    auto* screen = qobject_cast<Screen*>(context);
    // A context that is not a Screen cannot give the scope's fields, so the request then goes out
    // with none.
    const Fields fields = screen ? screen->scopeFields(scope) : Fields{};
    Api::fetch<ResponseProjectSchedule>(
        QStringLiteral("get-pms-structure"), fields, context, m_structureLoads,
        [this](ResponseProjectSchedule&& reply) { applySchedule(std::move(reply)); },
        [this](const Api::Problem& problem) { emit loadFailed(problem); });
}

// Swaps the whole schedule for a loaded one. Order matters: whatever refers to the old nodes must
// be dropped or moved to the new tree before `old` goes out of scope at the end of the function.
void FetchApiProvider::applySchedule(ResponseProjectSchedule&& reply) {
    childUpdateRecords.settle(); // their nodes go
    timelineRows.clear();
    projectPmsInfoList = std::move(reply.project_pms_info);
    pmsStructureList = std::move(reply.pms_structure);
    scheduleEndDate = reply.pms_end_date;
    scheduleStartDate = reply.pms_start_date;
    // The new tree is built to the side, so the controller is never shown a half-filled one.
    auto fresh = std::make_unique<Node>();
    fetchExampleTree(fresh.get(), pmsStructureList);
    // The views let go of the old nodes before they are deleted.
    std::unique_ptr<Node> old = std::move(m_root);
    m_root = std::move(fresh);
    treeController.childrenProvider = &childrenOf;
    treeController.parentProvider = [](Node* n) { return n->parent; };
    // Opened before the views see it: a tree that loads open does not slide open.
    treeController.replaceTree(m_root->children, reply.default_flag == QLatin1String("1"));
    // deleteNode kept these nodes alive for views that could still refer to them. The controller
    // has new roots by now, so they can go.
    m_removed.clear();
    openDropDowns.clear(); // they were nodes of the old tree
    // Comes last because it emits changed(): listeners then find the new tree, dates and lists all
    // in place.
    setLoadingFetchRecord(false);
}

// Adds to the children already there and removes none. applySchedule passes an empty root,
// applyDuplicated the parent of the copied row.
void FetchApiProvider::fetchExampleTree(Node* parent, const QList<PmsPtr>& items) {
    parent->children.reserve(parent->children.size() + items.size());
    for (const PmsPtr& item : items)
        appendNode(parent, item);
}

// Sets the flag on the direct children of `node`, not on `node` itself, and closes those the
// controller has open. A false flag also goes down to all deeper items; with true, the deeper ones
// keep what they had. The item's `expand` and the controller's expansion state are separate, so
// both are set here.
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

// Changes only the items' flags: the controller's expansion state stays, and no signal is sent, so
// the caller has to tell the listeners.
void FetchApiProvider::findRecursiveTrueFalseList(const QList<Node*>& nodes, bool flag) {
    forEachNode(nodes, [flag](Node* n) { n->data->expand = flag; });
}

void FetchApiProvider::findRecToGetSingleDimensionArray(const QList<Node*>& nodes) {
    childUpdateRecords.appendSubtrees(nodes);
}

// The node's own item goes in first and its descendants after it. The delete dialog needs that
// order: it names row 0 as the item to delete and the later rows as its sub-categories.
void FetchApiProvider::rebuildChildUpdateRecords(Node* node) {
    childUpdateRecords.startWith(*node->data);
    findRecToGetSingleDimensionArray(node->children);
}

// Empty when no header has been loaded or the header has no name.
QString FetchApiProvider::scheduleName() const {
    return projectPmsInfoList.isEmpty() ? QString() : projectPmsInfoList.first().project_pms_name.value_or(QString());
}

// Hands the controller both providers and the present top-level list. m_root must be set, as it is
// read without a test.
void FetchApiProvider::attachRoots() {
    treeController.childrenProvider = &childrenOf;
    treeController.parentProvider = [](Node* n) { return n->parent; };
    treeController.setRoots(m_root->children);
}

// Takes the reply to a new top-level item: first the items it moved, then the new row.
void FetchApiProvider::applyCreated(const add_pms_response::ResponseAddPmsResponse& reply) {
    childUpdateRecords.settle(); // they hold the items as they were
    scheduleEndDate = reply.pms_end_date;
    scheduleStartDate = reply.pms_start_date;
    // With no tree loaded there are no nodes to patch, but the schedule's dates above are kept.
    if (!m_root)
        return;
    // The items whose dates the change moved, wherever they stand.
    forEachNode(m_root->children, [&reply](Node* n) { takeNamed(*n->data, reply.change_data, Take::FiguresAndTotal); });
    // Appended after the walk over change_data, so the new item keeps the values it arrived with.
    // Only the first entry of the list becomes a row, together with its details.
    if (!reply.added_pms_list.isEmpty())
        appendNode(m_root.get(), reply.added_pms_list.first());
    attachRoots();
    emit changed();
}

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

// The widgets a dialog's handlers work with, copied by value into their lambdas. The pointers own
// nothing and hold only while the dialog lives. `remark` is null unless makeDialog was asked for
// that field.
struct DialogParts {
    PlainDialog* dialog;
    QLineEdit* title;
    DateField* start;
    DateField* end;
    QLabel* titleError;
    QLabel* startError;
    QLabel* endError;
    QLineEdit* remark = nullptr;
};

// Starts hidden, and a hidden widget takes no room in the layout, so the fields move apart only
// once validate() shows a message.
QLabel* errorLine(QVBoxLayout* column) {
    auto* l = new QLabel;
    l->setStyleSheet(QStringLiteral("color: #B00020;"));
    l->hide();
    column->addWidget(l);
    return l;
}

// The insets are not part of this width: with 24 on either side, the content takes 500 + 2 * 24 =
// 548 pixels.
constexpr int kDialogBoxWidth = 500;
constexpr int kDialogInset = 24; // between the card's edge and its box

// The schedule's dialogs: their content in a box 500 wide, inset from the card's edges, over two buttons 250 wide.
PlainDialog* scheduleDialog(const QString& heading) {
    PlainDialog::Options options;
    options.buttonWidth = 250;
    return new PlainDialog(heading, options);
}

// `box`, 500 wide, inside the card's insets; with a `height`, in a box that high which scrolls a longer content.
QWidget* insetBox(QWidget* box, int height = 0) {
    // Each setWidget or addWidget call passes ownership on, so the caller should place only the
    // returned widget.
    QWidget* shown = box;
    if (height > 0) {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        // Lets the content follow the area's width. Without it the content would keep its own
        // size, and the part beyond the edge could not be reached, as the horizontal bar is off.
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidget(box);
        area->setFixedSize(kDialogBoxWidth, height);
        area->setObjectName(QStringLiteral("scheduleDialogBox"));
        shown = area;
    } else {
        // Only the width is fixed, so a wrapped text can take as many lines as it needs.
        box->setFixedWidth(kDialogBoxWidth);
    }
    auto* inset = new QWidget;
    auto* row = new QHBoxLayout(inset);
    row->setContentsMargins(kDialogInset, 0, kDialogInset, 0);
    row->addWidget(shown);
    return inset;
}

// The dialogs' fields: 13-pixel black text and grey hints, a content inset of 12, a thin black outline with round
// corners.
void lookOfField(QLineEdit* field) {
    // The focus widens the border by a pixel the padding gives up, so nothing moves.
    field->setStyleSheet(QStringLiteral("QLineEdit { font-size: 13px; color: black; background: white; border: 1px "
                                        "solid black; border-radius: 4px; padding: 12px; }"
                                        "QLineEdit:focus { border-width: 2px; padding: 11px; }"));
    // The style sheet sets the colour of typed text; the hint's grey comes from the palette's
    // placeholder role.
    QPalette p = field->palette();
    p.setColor(QPalette::PlaceholderText, QColor(0x74, 0x74, 0x74));
    field->setPalette(p);
}

constexpr int kFieldGap = 14;

// With a `note`, a centred line above the fields; with `withRemark`, a remark field under them.
DialogParts makeDialog(const QString& heading, FetchApiProvider* holder, const QString& note = {},
                       bool withRemark = false) {
    // The holder's title and chosen dates must be set before this call, because the fields start
    // from them. From then on each edit is written back to the holder.
    auto* dialog = scheduleDialog(heading);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (!note.isEmpty()) {
        auto* line = new AppText(note, 14, Qt::black, Qt::AlignCenter);
        line->setObjectName(QStringLiteral("parentDates"));
        column->addWidget(line);
        column->addSpacing(8);
    }
    auto* title = new QLineEdit(holder->titleController);
    lookOfField(title);
    title->setPlaceholderText(QStringLiteral("Please Enter Title"));
    title->setAccessibleName(QStringLiteral("Please Enter Title"));
    title->setObjectName(QStringLiteral("scheduleTitleField"));
    column->addWidget(title);
    QLabel* titleError = errorLine(column);
    // The column fills from the top down, so a field's error line has to be added before the next
    // field is made, or the message would stand under the wrong one.
    auto dateField = [column](const QString& hint, const QString& name, const std::optional<QDate>& date) {
        auto* field = new DateField(hint, kShown);
        field->setObjectName(name);
        field->setDate(date);
        lookOfField(field);
        column->addSpacing(kFieldGap);
        column->addWidget(field);
        return field;
    };
    DateField* start =
        dateField(QStringLiteral("Select Start Date"), QStringLiteral("scheduleStartField"), holder->selectedStartDate);
    QLabel* startError = errorLine(column);
    DateField* end =
        dateField(QStringLiteral("Select End Date"), QStringLiteral("scheduleEndField"), holder->selectedEndDate);
    QLabel* endError = errorLine(column);
    QLineEdit* remark = nullptr;
    if (withRemark) {
        remark = new QLineEdit;
        remark->setObjectName(QStringLiteral("scheduleRemarkField"));
        remark->setPlaceholderText(QStringLiteral("Please Enter Remark"));
        remark->setAccessibleName(QStringLiteral("Please Enter Remark"));
        lookOfField(remark);
        column->addSpacing(kFieldGap);
        column->addWidget(remark);
    }
    // Takes up the spare height, which keeps the fields together at the top while they need less
    // than the box.
    column->addStretch();
    dialog->setContent(insetBox(content, 264));
    // Connected after the fields have their first values, so filling the form writes nothing back.
    // With the holder as context, the connections end when either side is deleted.
    QObject::connect(title, &QLineEdit::textChanged, holder,
                     [holder](const QString& t) { holder->titleController = t; });
    QObject::connect(start, &DateField::dateChanged, holder,
                     [holder](const QDate& d) { holder->selectedStartDate = d; });
    QObject::connect(end, &DateField::dateChanged, holder, [holder](const QDate& d) { holder->selectedEndDate = d; });
    return {dialog, title, start, end, titleError, startError, endError, remark};
}

// Sets all three error lines on each call, so a field that has been filled in loses its old
// message.
bool validate(const DialogParts& p) {
    auto show = [](QLabel* l, const QString& text) {
        l->setText(text);
        l->setVisible(!text.isEmpty());
    };
    show(p.titleError, p.title->text().isEmpty() ? QStringLiteral("(Title Cannot Be Empty)") : QString());
    show(p.startError, p.start->date() ? QString() : QStringLiteral("(Start Date Cannot Be Empty)"));
    // Without a start this line asks for the start, even if an end is already there, because the
    // end's range depends on it.
    show(p.endError, !p.start->date() ? QStringLiteral("(Please Select Start Date First)")
                     : !p.end->date() ? QStringLiteral("(End Date Cannot Be Empty)")
                                      : QString());
    return p.title->text().size() && p.start->date() && p.end->date();
}

// The end can be chosen from the start on. With a `holder`, a tap on the start also empties the end, since a new
// start may lie after the end chosen before; `tell` tells the holder's listeners.
void endFollowsStart(const DialogParts& p, FetchApiProvider* holder = nullptr, bool tell = false) {
    // The field and the holder's copy are emptied together. If only the field were cleared, the
    // holder would still carry an end from before the new start.
    if (holder)
        QObject::connect(p.start, &ChooserField::tapped, p.dialog, [holder, tell, end = p.end] {
            end->setDate(std::nullopt);
            holder->selectedEndDate.reset();
            if (tell)
                emit holder->changed();
        });
    // A start of 10 May lets the end run from 10 May to kLate. This happens only when the date
    // changes, so a dialog that opens with a start already filled in must set the end's range
    // itself, as updatePmsInfoModal does.
    QObject::connect(p.start, &DateField::dateChanged, p.dialog,
                     [end = p.end](const QDate& d) { end->setRange(d, kLate); });
}

// An item's fields: the scope, `parentId`, the chosen dates and the title.
Fields itemFields(const DialogParts& p, const ProjectScope& scope, const QString& parentId) {
    // Called from submit handlers after validate() has passed, so the title and both dates are
    // present.
    Fields fields = static_cast<Screen*>(p.dialog)->scopeFields(scope);
    fields << Fields::value_type{QStringLiteral("parent_id"), parentId}
           << Fields::value_type{QStringLiteral("start_date"), DateFormat::requestDate(p.start->date())}
           << Fields::value_type{QStringLiteral("end_date"), DateFormat::requestDate(p.end->date())}
           << Fields::value_type{QStringLiteral("pms_name"), p.title->text()};
    return fields;
}

// Sends `fields` from `dialog`, `button` disabled meanwhile. A refusal shows over the dialog, which stays open
// (after `refused`); success hands the reply to `done` and then closes the dialog.
template <class R>
bool sendFromDialog(PlainDialog* dialog, QAbstractButton* button, const QString& operation, const Fields& fields,
                    std::function<void(R&&)> done, std::function<void()> refused = {}) {
    // The dialog can be closed and deleted while the request runs, or by what `done` sets off, so
    // it is tested before each use.
    QPointer<PlainDialog> guard(dialog);
    Api::ActOptions options;
    options.button = button;
    // A handler set here has to show the problem itself, so it is set only for callers that have a
    // step of their own to run.
    if (refused)
        options.onProblem = [guard, refused](const Api::Problem& problem) {
            // Runs without testing the dialog, because it resets the provider's state (isSaving)
            // and not the dialog's.
            refused();
            if (guard)
                Api::detail::showProblem(guard, problem);
        };
    return Api::act<R>(
        dialog, operation, fields,
        [guard, done = std::move(done)](R&& reply) {
            done(std::move(reply));
            if (guard)
                guard->closeDialog();
        },
        options);
}

// Adds the two buttons; `onSubmit` runs only when validate() passes, so it can rely on filled
// fields.
void addCloseAndSubmit(DialogParts p, const QString& submit, std::function<void(QPushButton*)> onSubmit) {
    QPushButton* close = p.dialog->addButton(QStringLiteral("CLOSE"), [d = p.dialog] { d->closeDialog(); });
    p.dialog->setCancelButton(close);
    // The click handler needs the very button that addButton has yet to return. It therefore
    // captures a shared slot, filled right after the call; the QPointer inside reads as null once
    // the button is deleted.
    auto self = std::make_shared<QPointer<QPushButton>>();
    QPushButton* button = p.dialog->addButton(submit, [p, self, onSubmit] {
        if (*self && validate(p))
            onSubmit(*self);
    });
    *self = button;
    p.dialog->setDefaultButton(button);
}

} // namespace

// Opens the dialog for a new top-level item, sent with a parent_id of 0. The provider keeps the
// title and dates from one dialog to the next, so they are cleared before makeDialog copies them
// into the fields.
PlainDialog* FetchApiProvider::addNewPmsModal(QWidget* screen, const ProjectScope& scope) {
    titleController.clear();
    selectedStartDate.reset();
    selectedEndDate.reset();
    DialogParts p = makeDialog(QStringLiteral("CREATE NEW PARENT"), this);
    endFollowsStart(p, this, true);
    addCloseAndSubmit(p, QStringLiteral("ADD"), [this, p, scope](QPushButton* button) {
        // Drops a second submit while the first request is still running, which would otherwise
        // create the item twice.
        if (isSaving)
            return;
        // Takes the result of the send. Both the reply and a refusal set the flag back to false,
        // so the user can submit again after either.
        isSaving = sendFromDialog<add_pms_response::ResponseAddPmsResponse>(
            p.dialog, button, QStringLiteral("set-pms-structure"), itemFields(p, scope, QStringLiteral("0")),
            [this](add_pms_response::ResponseAddPmsResponse&& reply) {
                isSaving = false;
                applyCreated(reply);
            },
            [this] { isSaving = false; });
    });
    // `screen` has to be a Screen, as the cast does not check it.
    static_cast<Screen*>(screen)->navigator()->pushDialog(p.dialog);
    return p.dialog;
}

// Edits the schedule's name and dates, taken from the first header entry. Returns null, with no
// dialog, when there is no header or one of its dates is missing.
PlainDialog* FetchApiProvider::updatePmsInfoModal(QWidget* screen, const ProjectScope& scope) {
    if (projectPmsInfoList.isEmpty() || !projectPmsInfoList.first().project_pms_start_date ||
        !projectPmsInfoList.first().project_pms_end_date)
        return nullptr;
    const ProjectPmsInfo& header = projectPmsInfoList.first();
    titleController = header.project_pms_name.value_or(QString());
    selectedStartDate = header.project_pms_start_date;
    selectedEndDate = header.project_pms_end_date;
    DialogParts p = makeDialog(QStringLiteral("UPDATE"), this);
    // The two dates limit each other from the start: with 10 May to 20 May loaded, the start can
    // go no later than 20 May and the end no earlier than 10 May.
    p.start->setRange({2000, 1, 1}, selectedEndDate.value_or(QDate(2101, 1, 1)));
    p.end->setRange(selectedStartDate.value_or(QDate(2000, 1, 1)), {2101, 1, 1});
    endFollowsStart(p);
    // Keeps the start's upper limit at the chosen end. As neither date can pass the other, the end
    // need not be emptied on a tap, and endFollowsStart is called without a holder.
    connect(p.end, &DateField::dateChanged, p.dialog, [start = p.start](const QDate& d) {
        start->setRange({2000, 1, 1}, d);
    });
    addCloseAndSubmit(p, QStringLiteral("UPDATE"), [this, p, scope](QPushButton* button) {
        Fields fields = static_cast<Screen*>(p.dialog)->scopeFields(scope);
        // Kept as it was sent, for the reply handler below: the field can be edited while the
        // request runs.
        const QString name = p.title->text();
        // The header is looked up at submit time and again in the reply, since a load may have
        // replaced or emptied the list while the dialog stood open.
        fields << Fields::value_type{QStringLiteral("project_pms_id"),
                                     projectPmsInfoList.isEmpty()
                                         ? QString()
                                         : projectPmsInfoList.first().mst_project_pms_id.value_or(QString())}
               << Fields::value_type{QStringLiteral("project_pms_name"), name}
               << Fields::value_type{QStringLiteral("pms_start_date"), DateFormat::requestDate(p.start->date())}
               << Fields::value_type{QStringLiteral("pms_end_date"), DateFormat::requestDate(p.end->date())};
        sendFromDialog<UpdateProjectPmsInfoResponse>(p.dialog, button, QStringLiteral("set-project-pms-info"), fields,
                                                     [this, name](UpdateProjectPmsInfoResponse&& reply) {
                                                         scheduleEndDate = reply.pms_end_date;
                                                         scheduleStartDate = reply.pms_start_date;
                                                         // The reply gives the new dates and the sent text
                                                         // gives the name, so the header is up to date
                                                         // without another load.
                                                         if (!projectPmsInfoList.isEmpty()) {
                                                             ProjectPmsInfo& first = projectPmsInfoList.first();
                                                             first.project_pms_start_date = reply.pms_start_date;
                                                             first.project_pms_end_date = reply.pms_end_date;
                                                             first.project_pms_name = name;
                                                         }
                                                         emit changed();
                                                     });
    });
    static_cast<Screen*>(screen)->navigator()->pushDialog(p.dialog);
    return p.dialog;
}

// ---- a row's actions

namespace {

// The first top-level node with `id`, or null.
Node* rootWithId(const QList<Node*>& roots, const Text& id) {
    // Without this test a missing id would match the first top-level item that has none either.
    if (!id)
        return nullptr;
    for (Node* n : roots)
        if (n->data && n->data->mst_pms_id == id)
            return n;
    return nullptr;
}

// The changed items of a reply, each given to every node of its id under the first top-level node named by the
// first of them, then the first to that top-level node, which is returned (null when there is none).
template <class List> Node* applyChangeData(const QList<Node*>& roots, const List& changed, Take what) {
    if (changed.isEmpty())
        return nullptr;
    // The first entry must name a top-level item. With the ids 4, 9 and 12, node 4 is looked for
    // among the roots, and 9 and 12 only below it; items under other roots stay as they are.
    Node* top = rootWithId(roots, record(changed.first()).mst_pms_id);
    if (!top)
        return nullptr;
    forEachNode(top->children, [&](Node* n) { takeNamed(*n->data, changed, what); });
    // The walk covers the nodes below `top` and not `top` itself, which therefore takes its values
    // here.
    takeChanged(*top->data, record(changed.first()), what);
    return top;
}

// In the tree kEarly and kLate stand for a date that is not set, so they are sent as empty text,
// like an invalid date.
QString sentDate(const QDate& d) {
    return d.isValid() && d != kEarly && d != kLate ? d.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

// Compares addresses, not ids, so only a node of the present tree that shares this very item is
// found. Callers hold the item's PmsPtr while a request runs and look the node up when the reply
// comes; if a load has replaced the items by then, the result is null.
Node* FetchApiProvider::nodeOf(const PmsStructure* item) const {
    Node* found = nullptr;
    if (m_root && item)
        forEachNode(m_root->children, [&](Node* n) {
            // The walk cannot be stopped early, so later nodes are passed over once one is found.
            if (!found && n->data.get() == item)
                found = n;
        });
    return found;
}

// A change among the top-level nodes makes the lists differ and the roots are set again. A change
// further down leaves them equal, and a signal is enough. m_root must be set.
void FetchApiProvider::notifyTree() {
    if (treeController.roots() != m_root->children)
        treeController.setRoots(m_root->children);
    else
        emit treeController.changed();
}

// Opens the dialog for a new item below `parent`. Returns null when there is no parent item to add
// to.
PlainDialog* FetchApiProvider::addChildModal(QWidget* screen, const ProjectScope& scope, Node* parent) {
    if (!parent || !parent->data)
        return nullptr;
    titleController.clear();
    selectedStartDate.reset();
    selectedEndDate.reset();
    const PmsStructure& p = *parent->data;
    const QString name = p.pms_category_name.value_or(QString());
    // The note shows the parent's period only when neither date is a placeholder. A parent named
    // Works that runs through May 2030 gives "*Works - 01/05/2030 to 31/05/2030*".
    const QString note = p.pms_start_date != kEarly && p.pms_end_date != kLate
                             ? u'*' + name + QStringLiteral(" - ") + p.pms_start_date.toString(kShown) +
                                   QStringLiteral(" to ") + p.pms_end_date.toString(kShown) + u'*'
                             : QString();
    DialogParts parts = makeDialog(QStringLiteral("ADD TO ") + name.toUpper(), this, note, true);
    endFollowsStart(parts, this);
    // The handlers hold the item and not the node, because a load can delete the node while the
    // dialog is open.
    const PmsPtr item = parent->data;
    addCloseAndSubmit(parts, QStringLiteral("ADD"), [this, parts, scope, item](QPushButton* button) {
        const QString parentId = item->mst_pms_id.value_or(QString());
        Fields fields = itemFields(parts, scope, parentId);
        // `remark` is not null here, as makeDialog was called with withRemark set.
        fields << Fields::value_type{QStringLiteral("remark"), parts.remark->text()};
        sendFromDialog<add_pms_response::ResponseAddPmsResponse>(
            parts.dialog, button, QStringLiteral("set-pms-structure"), fields,
            [this, parentId](add_pms_response::ResponseAddPmsResponse&& reply) { applyAdded(reply, parentId); });
    });
    static_cast<Screen*>(screen)->navigator()->pushDialog(parts.dialog);
    return parts.dialog;
}

void FetchApiProvider::applyAdded(const add_pms_response::ResponseAddPmsResponse& reply, const QString& parentId) {
    if (!m_root)
        return;
    childUpdateRecords.settle(); // they hold the items as they were
    scheduleStartDate = reply.pms_start_date;
    scheduleEndDate = reply.pms_end_date;
    // Gives the fuller set of values below one top-level node. findRecAndAdd then goes through the
    // whole tree, where moved items take their dates alone.
    applyChangeData(m_root->children, reply.change_data, Take::FiguresAndCheck);
    findRecAndAdd(reply.added_pms_list, reply.change_data, m_root->children, parentId);
    // The parent slides open to show its new child.
    forEachNode(m_root->children, [this, &parentId](Node* n) {
        if (n->data->mst_pms_id == parentId && !treeController.getExpansionState(n))
            treeController.expand(n);
    });
    emit changed();
}

// Walks the tree depth first, giving moved items their dates and the parent its new child. The
// walk goes on below a match, so the new child also takes its dates if `moved` names it.
void FetchApiProvider::findRecAndAdd(const QList<PmsPtr>& added, const QList<PmsPtr>& moved, const QList<Node*>& nodes,
                                     const QString& parentId) {
    for (Node* n : nodes) {
        takeNamed(*n->data, moved, Take::Dates);
        if (!added.isEmpty() && n->data->mst_pms_id == parentId) {
            n->data->expand = true;
            added.first()->expand = true;
            // This grows the children of `n`, not the list the loop is walking, so the loop stays
            // valid.
            n->children << new Node(added.first(), n);
            notifyTree();
            emit changed();
        }
        if (!n->children.isEmpty())
            findRecAndAdd(added, moved, n->children, parentId);
    }
}

// Row 0 is the item itself, which the question has already named: rows A, B and C list B and C. A
// lone row gives an empty text, as nothing else is affected.
QString FetchApiProvider::deleteChildName(const SubtreeRows& rows) {
    if (rows.size() <= 1)
        return {};
    QStringList names;
    for (qsizetype i = 1; i < rows.size(); ++i)
        names << rows.at(i).pmsCategoryName.value_or(QString());
    return QStringLiteral(", As it will Affect all your Sub-Categories, \"") + names.join(QStringLiteral(", "));
}

// childUpdateRecords must already hold the rows of `node`, as rebuildChildUpdateRecords leaves
// them: the question takes its names from the rows, while the request takes the id from the node.
// With no rows there is no dialog.
PlainDialog* FetchApiProvider::deleteExistingPmsModal(QWidget* screen, const ProjectScope& scope, Node* node) {
    if (!node || !node->data || childUpdateRecords.size() == 0)
        return nullptr;
    auto* dialog = scheduleDialog(QStringLiteral("DELETE"));
    auto* text = new AppText(QStringLiteral("Are you Sure you Want to Delete \"") +
                                 childUpdateRecords.at(0).pmsCategoryName.value_or(QString()) + u'"' +
                                 deleteChildName(childUpdateRecords),
                             18, Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
    text->setObjectName(QStringLiteral("deleteQuestion"));
    text->setWordWrap(true);
    dialog->setContent(insetBox(text));
    QPushButton* close = dialog->addButton(QStringLiteral("CLOSE"), [dialog] { dialog->closeDialog(); });
    dialog->setCancelButton(close);
    const PmsPtr item = node->data;
    auto self = std::make_shared<QPointer<QPushButton>>();
    QPushButton* remove = dialog->addButton(QStringLiteral("DELETE"), [this, dialog, self, scope, item] {
        Fields fields = static_cast<Screen*>(dialog)->scopeFields(scope);
        fields << Fields::value_type{QStringLiteral("mst_pms_id"), item->mst_pms_id.value_or(QString())};
        sendFromDialog<delete_pms_response::ResponseDeletePmsResponse>(
            dialog, *self, QStringLiteral("delect-pms-structure"), fields,
            [this, item](delete_pms_response::ResponseDeletePmsResponse&& reply) {
                // The node is looked up only now. If a load has replaced the tree since the
                // question was asked, it is null and applyDeleted removes nothing.
                applyDeleted(reply, nodeOf(item.get()));
            });
    });
    *self = remove;
    static_cast<Screen*>(screen)->navigator()->pushDialog(dialog);
    return dialog;
}

void FetchApiProvider::applyDeleted(const delete_pms_response::ResponseDeletePmsResponse& reply, Node* node) {
    if (!m_root)
        return;
    childUpdateRecords.settle();
    // Done while the deleted node still stands in the tree; the removal comes after.
    applyChangeData(m_root->children, reply.change_data, Take::Figures);
    // deleteNode would tell the listeners itself, so changed() is emitted here only when there is
    // no node to remove.
    if (node)
        deleteNode(node);
    else
        emit changed();
}

void FetchApiProvider::deleteNode(Node* node) {
    // A node with no parent set is looked for among the top-level nodes, whose list m_root holds.
    Node* parent = node->parent ? node->parent : m_root.get();
    // False when the node is not in that list, for example because it was taken out before;
    // nothing is changed then.
    if (!parent->takeChild(node))
        return;
    childUpdateRecords.settle();
    // The view lets go of its rows first; the node lives on until a load replaces the tree.
    m_removed.emplace_back(node);
    // The list holds plain node pointers, so a removed node must leave it too.
    openDropDowns.removeAll(node);
    notifyTree();
    emit changed();
}

// Sends the rows of childUpdateRecords as the structure to copy, so they must have been filled
// from `node` beforehand. The node itself only decides where the copy will stand.
bool FetchApiProvider::duplicateCurrentPms(QWidget* screen, const ProjectScope& scope, Node* node) {
    if (!node || !node->data)
        return false;
    Fields fields = static_cast<Screen*>(screen)->scopeFields(scope);
    fields << Fields::value_type{QStringLiteral("pms_structure"), toJson(childUpdateRecords.all())};
    const PmsPtr item = node->data;
    return Api::act<duplicatePmsResponse::ResponseDuplicatePmsResponse>(
        screen, QStringLiteral("set-duplicate-structure"), fields,
        [this, item](duplicatePmsResponse::ResponseDuplicatePmsResponse&& reply) {
            // The copy goes under the original's parent, or to the top level if it has none. When
            // the original is no longer in the tree there is no place to put the copy, and the
            // reply is not applied.
            Node* n = nodeOf(item.get());
            if (n)
                applyDuplicated(reply, n->parent ? n->parent : m_root.get());
        });
}

void FetchApiProvider::applyDuplicated(const duplicatePmsResponse::ResponseDuplicatePmsResponse& reply, Node* parent) {
    if (reply.final_data.isEmpty())
        return;
    // The copies go to the end of the parent's children, not next to the original.
    fetchExampleTree(parent, reply.final_data);
    notifyTree();
    emit changed();
}

bool FetchApiProvider::updateExistingPmsApi(QWidget* screen, const ProjectScope& scope, const HomeProvider& view,
                                            const QDate& endDate, const QString& itemId, const QString& parentId,
                                            const QString& remark, const QDate& startDate, QAbstractButton* button,
                                            std::function<void()> onSaved) {
    // The rows and the selected item are taken now and handed to applySaved, so the reply is
    // matched with what was sent even if the user edits on or selects another item meanwhile.
    const QList<DupliacateDataPms> rows = childUpdateRecords.all();
    const PmsPtr item = view.selectedPms;
    // The first child's dates, else the item's own.
    const QDate first = rows.isEmpty() ? startDate : rows.first().pmsStartDate.value_or(startDate);
    const QDate last = rows.isEmpty() ? endDate : rows.first().pmsEndDate.value_or(endDate);
    const Fields scoped = static_cast<Screen*>(screen)->scopeFields(scope);
    // The scope's values are read by position: 0 as the user, 1 as the project and 2 as towar_id.
    // A changed order in scopeFields would send them under the wrong names; a missing position
    // gives empty text.
    auto scopeValue = [&scoped](int i) { return scoped.value(i).second; };
    // Without a work order, or with one whose id is missing or empty, "0" is sent.
    const auto& wo = view.selectedWorkOrder;
    const QString woId =
        wo && wo->work_order_id && !wo->work_order_id->isEmpty() ? *wo->work_order_id : QStringLiteral("0");
    // The progress is kept as a fraction and sent as a percentage with two decimals: 0.375 goes
    // out as 37.50.
    const Fields fields{
        {QStringLiteral("user_id"), scopeValue(0)},
        {QStringLiteral("mst_pms_id"), itemId},
        {QStringLiteral("project_id"), scopeValue(1)},
        {QStringLiteral("towar_id"), scopeValue(2)},
        {QStringLiteral("parent_id"), parentId},
        {QStringLiteral("start_date"), sentDate(first)},
        {QStringLiteral("end_date"), sentDate(last)},
        {QStringLiteral("remark"), remark},
        {QStringLiteral("store_date"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("work_order_id"), woId},
        {QStringLiteral("pms_progress"), fixedDecimals(view.workCompletePercentage * 100, 2)},
        {QStringLiteral("pms_child_update"), toJson(rows)},
        {QStringLiteral("check_status"), QString::number(view.checkboxValue)}};
    Api::ActOptions options;
    options.button = button;
    return Api::act<updating_existing_drawer::UpdateExistingDrawerResponse>(
        screen, QStringLiteral("set-pms-structure"), fields,
        [this, rows, item, onSaved = std::move(onSaved)](updating_existing_drawer::UpdateExistingDrawerResponse&& r) {
            // The tree is brought up to date before `onSaved` runs, so the caller's step finds the
            // saved values.
            applySaved(r, rows, item);
            if (onSaved)
                onSaved();
        },
        options);
}

// Applies a save in three steps: the sent rows to the item's subtree, the reply's own entry to the
// item, then the reply's changed figures. Where steps touch the same field the later one wins, so
// the server's figures replace those that were sent.
void FetchApiProvider::applySaved(const updating_existing_drawer::UpdateExistingDrawerResponse& reply,
                                  const QList<DupliacateDataPms>& rows, const PmsPtr& item) {
    childUpdateRecords.settle();
    scheduleStartDate = reply.pms_start_date;
    scheduleEndDate = reply.pms_end_date;
    if (item && !rows.isEmpty()) {
        item->pms_start_date = rows.first().pmsStartDate.value_or(kEarly);
        // The rows give the subtree its titles and dates, a missing date as its placeholder.
        if (Node* node = nodeOf(item.get()))
            forEachNode(node->children, [&rows](Node* n) {
                // Nodes that no row names keep their values. A row without an id is skipped, so it
                // cannot match an item without one.
                for (const DupliacateDataPms& r : rows) {
                    if (!r.mstPmsId || r.mstPmsId != n->data->mst_pms_id)
                        continue;
                    PmsStructure& p = *n->data;
                    p.pms_start_date = r.pmsStartDate.value_or(kEarly);
                    p.pms_end_date = r.pmsEndDate.value_or(kLate);
                    p.pms_total_days = r.totalDays;
                    // These placeholders are the other way round from the start and end above: a
                    // missing minimum becomes the latest day and a missing maximum the earliest,
                    // so a real date between them would win either comparison.
                    p.min_date = r.minDate.isValid() ? r.minDate : kLate;
                    p.max_date = r.maxDate.isValid() ? r.maxDate : kEarly;
                    p.pms_category_name = r.pmsCategoryName;
                }
            });
    }
    // The entry is used only when its id is that of the saved item; otherwise the item keeps its
    // remarks, work orders and check mark.
    if (item && !reply.added_pms_list.isEmpty() && reply.added_pms_list.first().mst_pms_id == item->mst_pms_id) {
        const AddedPmsList& a = reply.added_pms_list.first();
        item->consume_percentage = a.consume_percentage;
        item->remark_list = a.remark_list;
        item->work_order_details = a.work_order_details;
        item->pms_category_name = a.pms_category_name;
        item->check_status = a.check_status;
    }
    // A returned node means that the list has a first entry and that this entry names the node, so
    // reading first() is valid and its work orders belong to that node.
    if (m_root)
        if (Node* top = applyChangeData(m_root->children, reply.change_data, Take::Figures))
            top->data->work_order_details = reply.change_data.first().work_order_details;
    // A save neither adds nor removes nodes, so the roots need no comparison and the signal is
    // sent directly.
    emit treeController.changed();
    emit changed();
}
