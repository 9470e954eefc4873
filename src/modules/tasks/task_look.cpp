/*
 * Builds the widgets and small dialogs that the task screens share: rows, bars, form parts, the
 * participant chooser and a strip of picked files. The state stays with the caller: the chooser
 * flips marks on the caller's own member records, and PictureStrip edits the caller's list of
 * paths through a pointer. A form can load its members with getFormMembers, check its fields with
 * validate and send itself with sendTask, which ends in showSuccess. Several handlers can run
 * after their widget is gone, so they hold it in a QPointer.
 */
#include "modules/tasks/task_look.h"

#include <QAbstractListModel>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "core/project_scope.h"
#include "modules/tasks/records/get_all_members_by_project.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_field.h"
#include "ui/frame/page_scaffold.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/rows.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"

namespace TaskLook {

namespace {
const QColor kRed(0xd3, 0x2f, 0x2f);

// The members of a chooser as check rows; a toggle flips the record's own mark.
class MemberModel final : public QAbstractListModel {
public:
    // The list is copied but its entries are pointers, so a toggle reaches the very records the
    // caller holds. This is how the selection gets back to the caller; the model has no result of
    // its own.
    MemberModel(TaskManagerRules::Members members, QObject* parent)
        : QAbstractListModel(parent)
        , m_members(std::move(members)) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat list has no children, so a valid parent has to give 0; only the root has rows.
        return parent.isValid() ? 0 : static_cast<int>(m_members.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_members.size())
            return {};
        const auto& m = m_members.at(index.row());
        // The name is both shown and read out. A member without a name gives an empty text and
        // still keeps its row, so row numbers match positions in the list.
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m->member_name.value_or(QString());
        if (role == Qt::CheckStateRole)
            return m->isSelected ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    // A row outside the list is ignored. The signal goes out after the mark has flipped, so the
    // view reads the new state when it repaints; without the signal the row could go on showing
    // the old one.
    void toggle(int row) {
        if (row < 0 || row >= m_members.size())
            return;
        m_members[row]->isSelected = !m_members[row]->isSelected;
        emit dataChanged(index(row), index(row));
    }

private:
    TaskManagerRules::Members m_members;
};
} // namespace

QString titleOf(const QString& projectName, const QString& towerName) {
    return AppBar::projectTitle(projectName, towerName);
}

QWidget* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    line->setFixedHeight(1);
    return line;
}

// The row needs its object name before this call, because the name is read once to build the
// selector. A row named "taskRow" gets the rule "#taskRow { ... }", which keeps the border off its
// child widgets. The attribute lets a custom QWidget paint what its style sheet sets.
void underline(QWidget* row) {
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#%1 { border-bottom: 1px solid #d0d0d0; }").arg(row->objectName()));
}

QWidget* bandButton(const QString& text, const QColor& background, std::function<void()> action, int height) {
    // The label passes through literalButtonText, while the object name below keeps the text as
    // given, so a lookup by name uses the plain text.
    auto* b = new QPushButton(literalButtonText(text));
    b->setObjectName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(height);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 0;"
                                    " font-weight: 600; } QPushButton:focus { border: 2px solid #9e9e9e; }")
                         .arg(background.name()));
    // The button is its own context, so the connection and whatever the action captured go away
    // with it. The action is called without a test and must not be empty: an empty std::function
    // throws when called.
    QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    return b;
}

QWidget* lineBandButton(const QString& text, std::function<void()> action) {
    auto* b = new QPushButton(text);
    b->setObjectName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedHeight(48);
    b->setStyleSheet(
        QStringLiteral("QPushButton { background: white; color: black; border: none; border-top: 1px solid "
                       "black; border-radius: 0; font-weight: 600; }"
                       " QPushButton:focus { border: 2px solid #9e9e9e; }"));
    Theme::declareTextColor(b, Qt::black);
    QObject::connect(b, &QPushButton::clicked, b, [action = std::move(action)] { action(); });
    return b;
}

// Equal stretch shares the width evenly as far as the minimum sizes allow: two buttons in a bar
// 400 wide get 200 each, with no gaps. The layout makes the bar the parent of the buttons, so it
// owns them from here on.
QWidget* bottomBar(const QList<QWidget*>& buttons) {
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QWidget* b : buttons)
        row->addWidget(b, 1);
    return bar;
}

// emptyColor counts only for an open task; a completed one is green whatever is passed. The
// accessible name puts into words a state that is otherwise only drawn.
QWidget* mark(bool done, const QColor& emptyColor) {
    auto* l = new QLabel;
    l->setPixmap(Glyph::pixmap(done ? Glyph::Kind::CircleTicked : Glyph::Kind::Circle,
                               done ? QColor(0x2e, 0x7d, 0x32) : emptyColor, 24));
    l->setFixedSize(24, 24);
    l->setScaledContents(true);
    l->setAccessibleName(done ? QStringLiteral("Completed") : QStringLiteral("Open"));
    return l;
}

QWidget* labelled(const QString& label, QWidget* value) {
    auto* w = new QWidget;
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(12, 4, 12, 4);
    auto* title = new AppText(label, 16);
    // One fixed width for the label lines up the dashes and values of rows stacked in a form, and
    // the value takes what is left.
    title->setFixedWidth(140);
    row->addWidget(title);
    row->addWidget(new AppText(QStringLiteral("-"), 16));
    row->addWidget(value, 1);
    return w;
}

DateField* addTaskHead(FormFrame* form, const QString& datePattern) {
    form->addWidget(new AppText(QStringLiteral("ADD TASK"), 18, Qt::black, Qt::AlignCenter, QFont::Bold));
    form->addWidget(divider());
    auto* deadline = new DateField(QStringLiteral("Select Deadline Date"), datePattern);
    deadline->setObjectName(QStringLiteral("deadlineField"));
    const QDate today = QDate::currentDate();
    // Today is read once, so both ends of the range are reckoned from the same day even if the
    // form is built around midnight. Past dates are ruled out.
    deadline->setRange(today, TaskManagerRules::lastDeadline(today));
    // The form gets the whole labelled row as its field, while the caller gets the DateField
    // inside it.
    form->addField(labelled(QStringLiteral("Deadline"), deadline));
    return deadline;
}

// Accepts still pictures only. The strip writes its picks straight into pictures, so that list has
// to outlive the form.
void addImages(FormFrame* form, Screen* owner, QStringList* pictures) {
    form->addWidget(new AppText(QStringLiteral("Add Image"), 16, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    form->addWidget(
        new PictureStrip(owner, pictures, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")}));
}

QWidget* rowAction(const QString& objectName, const QString& name, Glyph::Kind kind, std::function<void()> action) {
    auto* b = new IconButton(Glyph::icon(kind, Qt::darkGray, 24), 22, name);
    b->setObjectName(objectName);
    b->setAutoRaise(true);
    QObject::connect(b, &QToolButton::clicked, b, [action = std::move(action)] { action(); });
    return b;
}

// One card serves two places, and inMeeting changes four things: an open task gets no mark, the
// assigned date is bold, the label reads "Assign To", and the "Completed By" line is left out.
TapCard* taskRow(const UserTask& task, bool inMeeting, std::function<void()> onDelete) {
    auto* card = new TapCard;
    card->setObjectName(QStringLiteral("taskRow"));
    card->setAccessibleName(TextFilter::named(textOf(task.task_title), QStringLiteral("Task")));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(2);
    auto* head = new QHBoxLayout;
    auto* title = new AppText(textOf(task.task_title), 17, Qt::black, Qt::AlignLeft, QFont::Bold);
    title->setObjectName(QStringLiteral("taskTitle"));
    head->addWidget(title, 1);
    if (!inMeeting || task.completed())
        head->addWidget(mark(task.completed()));
    column->addLayout(head);
    auto* assigned = new QHBoxLayout;
    QWidget* assignedOn = rowThreeText(QStringLiteral("Assigned On"), textOf(task.task_create_at));
    // Only a meeting's own tasks set the date in bold.
    if (auto* value = inMeeting ? assignedOn->findChild<AppText*>(QStringLiteral("rowValue")) : nullptr) {
        // font() gives a copy, so the bold version has to be set back on the label to have an
        // effect.
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
    }
    assigned->addWidget(assignedOn, 1);
    // The handler itself decides whether there is a delete button: an empty function gives a row
    // without one. The task title is part of the button's name, so that a screen reader can tell
    // the buttons of several rows apart.
    if (onDelete)
        assigned->addWidget(
            rowAction(QStringLiteral("deleteTaskButton"),
                      QStringLiteral("Delete task ") + TextFilter::shown(textOf(task.task_title), false),
                      Glyph::Kind::Close, std::move(onDelete)));
    column->addLayout(assigned);
    column->addWidget(rowThreeText(QStringLiteral("Deadline"), textOf(task.task_deadline), {}, false, {}, {}, Qt::black,
                                   task.deadlineLate() ? kRed : QColor(Qt::black)));
    column->addWidget(
        rowThreeText(inMeeting ? QStringLiteral("Assign To") : QStringLiteral("Assigned To"), textOf(task.assign_to)));
    column->addWidget(rowThreeText(QStringLiteral("Assignor"), textOf(task.assign_by)));
    if (!inMeeting) {
        // Trimmed before the test, so a value made only of blanks counts as missing and shows as
        // "--".
        const QString by = textOf(task.task_completed_by).trimmed();
        column->addWidget(rowThreeText(QStringLiteral("Completed By"), by.isEmpty() ? QStringLiteral("--") : by));
    }
    return card;
}

// Gives null, and makes no dialog, when the widget has no navigator. Ticks change the member
// records at once, whichever button is pressed later, so a caller that needs the earlier selection
// has to keep it beforehand.
PlainDialog* showParticipantChooser(QWidget* from, const QString& title, const TaskManagerRules::Members& members,
                                    const QList<ChooserButton>& buttons) {
    Navigator* nav = Navigator::of(from);
    if (!nav)
        return nullptr;
    // A tap outside must not close the chooser: the ticks are already on the records by then, and
    // only a button's action passes them on.
    auto* dialog = new PlainDialog(title, {.closesOnOutsideTap = false});
    dialog->setObjectName(QStringLiteral("participantChooser"));
    auto* list = new ChoiceList;
    list->setObjectName(QStringLiteral("memberList"));
    list->setAccessibleName(QStringLiteral("Members"));
    // setModel and setItemDelegate don't take ownership, so the list is given as parent to both
    // and frees them with itself.
    auto* model = new MemberModel(members, list);
    list->setModel(model);
    list->setItemDelegate(new ChoiceDelegate(list, ChoiceList::Marks::Outlined));
    list->setFixedHeight(300);
    list->setMinimumWidth(360);
    QObject::connect(list, &ChoiceList::toggled, model, [model](int row) { model->toggle(row); });
    dialog->setContent(list);
    QPointer<PlainDialog> guard(dialog);
    for (const ChooserButton& b : buttons) {
        // The action is copied, because buttons is only a reference and may be a temporary of the
        // caller, as in chooseParticipants. The dialog closes before the action runs, so an action
        // can open another dialog in its place.
        dialog->addButton(b.text, [guard, action = b.action] {
            if (guard)
                guard->closeDialog();
            if (action)
                action();
        });
    }
    nav->pushDialog(dialog);
    return dialog;
}

// The handler's copy of members points at the same records the chooser ticks, so chosen() sees the
// marks as the user left them. Nothing is written to choice before "OK". Only the field is
// guarded, so choice has to live at least as long as the field.
void chooseParticipants(ChooserField* field, const TaskManagerRules::Members& members,
                        TaskManagerRules::Choice* choice) {
    QPointer<ChooserField> guard(field);
    showParticipantChooser(field, QStringLiteral("Select Participants"), members,
                           {{QStringLiteral("OK"), [members, guard, choice] {
                                 if (!guard)
                                     return;
                                 *choice = TaskManagerRules::chosen(members);
                                 guard->setText(choice->names);
                             }}});
}

// The reply's members pass through shared(), which gives the list of pointers that the choosers
// work on. onMembers gets that list after a successful fetch, and problems go to onProblem.
void getMembersByProject(Screen* screen, const ProjectScope& scope,
                         std::function<void(TaskManagerRules::Members)> onMembers, Api::OnProblem onProblem) {
    Api::fetch<GetAllMembersByProjectResponse>(
        QStringLiteral("get-member-by-project"), screen->scopeFields(scope), screen,
        [onMembers = std::move(onMembers)](GetAllMembersByProjectResponse&& r) {
            onMembers(TaskManagerRules::shared(r.member_details));
        },
        std::move(onProblem));
}

// Fills members and then shows the form; a failed fetch goes to the stack's own failure handler.
// The guard tests only the stack, so members has to live as long as the stack does, for example as
// a field of the same screen.
void getFormMembers(Screen* screen, const ProjectScope& scope, StateStack* stack, TaskManagerRules::Members* members) {
    QPointer<StateStack> guard(stack);
    getMembersByProject(
        screen, scope,
        [guard, members](TaskManagerRules::Members fetched) {
            if (!guard)
                return;
            *members = std::move(fetched);
            // Shown after the list is stored, so the form doesn't appear while its choosers would
            // still find it empty.
            guard->showContent();
        },
        stack->failure());
}

// Runs through all the fields instead of stopping at the first, so two empty ones out of three get
// their messages in a single pass and the result is false. An empty list gives true.
bool validate(FormFrame* form, const QList<Required>& fields) {
    // Old messages go first; otherwise a field filled in since the last attempt would still be
    // marked.
    form->clearErrors();
    bool ok = true;
    for (const Required& f : fields) {
        if (!f.empty)
            continue;
        form->setError(f.row, f.message);
        ok = false;
    }
    return ok;
}

void confirmAssign(QWidget* from, std::function<void()> onYes) {
    showPlainDialog(from, QStringLiteral("Are you sure you want to assign\n this task?"),
                    {{QStringLiteral("No"), {}}, {QStringLiteral("Yes"), std::move(onYes)}});
}

// Fits deletions only, since the fixed first line asks about deleting; question supplies the
// second line, including its question mark.
void confirm(QWidget* from, const QString& question, std::function<void()> onYes) {
    showPlainDialog(from, QStringLiteral("Are you sure you want to delete\n") + question,
                    {{QStringLiteral("No"), {}}, {QStringLiteral("Yes"), std::move(onYes)}});
}

void showSuccess(QWidget* from, const QString& text, std::function<void()> onOkay) {
    // A tap outside (or Escape) closes only the dialog: what "Okay" goes on to do is left undone.
    showPlainDialog(from, text, {{QStringLiteral("Okay"), std::move(onOkay)}});
}

// The upload is taken by value, so the files and types added here don't reach the caller's copy.
// The caller has to have set the address and the text fields already.
void sendTask(Screen* screen, MultipartUpload upload, const QStringList& pictures, const QString& doneText,
              std::function<void()> onOkay) {
    // Each picture gets a key with its own index: two pictures go out as "task_image[0][]" and
    // "task_image[1][]", in the order of the list. With no pictures, only the files already in the
    // upload are sent.
    for (int i = 0; i < pictures.size(); ++i)
        upload.files << UploadFile{QStringLiteral("task_image[%1][]").arg(i), pictures.at(i)};
    upload.header = UploadHeader::ContentType;
    upload.mediaType = UploadMediaType::Subtype;
    Api::actUpload<Api::NoPayload>(
        screen, upload,
        [screen, doneText, onOkay = std::move(onOkay)](Api::NoPayload&&) { showSuccess(screen, doneText, onOkay); },
        {.call = {.only200 = true}});
}

} // namespace TaskLook

// Keeps the caller's pointers rather than copies. Paths already in the list show at once, and both
// the owner and the list have to outlive the strip.
PictureStrip::PictureStrip(Screen* owner, QStringList* paths, const QStringList& extensions, QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_paths(paths)
    , m_extensions(extensions) {
    setObjectName(QStringLiteral("pictureStrip"));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFixedHeight(130);
    // The strip scrolls only sideways. Its height of 130 holds a tile of 100 with margins of 4
    // above and below, which leaves 22 for the horizontal scroll bar.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget;
    m_row = new QHBoxLayout(inner);
    m_row->setContentsMargins(4, 4, 4, 4);
    m_row->setSpacing(8);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // Comes last, because it fills m_row, which has to exist by then.
    redraw();
}

// Rebuilds the whole row from the list: the attach tile first, then one item for each path in list
// order. It has to run after every change to the list, because the remove buttons remember
// positions in it.
void PictureStrip::redraw() {
    clearLayout(m_row);
    // The file picker answers later, when the strip may be gone, so the handlers go through this
    // pointer and test it.
    QPointer<PictureStrip> self(this);
    m_row->addWidget(
        FileTiles::tile(QStringLiteral("attachButton"), QStringLiteral("Attach file"), 100,
                        FileTiles::assetPicture(QStringLiteral(":/images/projectmanagement/img5.png"), 92), [self] {
                            if (!self)
                                return;
                            self->m_owner->services().filePicker.pickFiles(self->window(), self->m_extensions, false,
                                                                           [self](const QStringList& picked) {
                                                                               if (!self || picked.isEmpty())
                                                                                   return;
                                                                               // Takes just the first picked path and appends it
                                                                               // without looking for duplicates, so picking a file
                                                                               // twice gives two entries. The row is redrawn before
                                                                               // changed() goes out, so a listener finds both the
                                                                               // list and the strip up to date.
                                                                               self->m_paths->append(picked.first());
                                                                               self->redraw();
                                                                               emit self->changed();
                                                                           });
                        }));
    for (int i = 0; i < m_paths->size(); ++i) {
        const QString path = m_paths->at(i);
        const QString name = QFileInfo(path).fileName();
        const TaskManagerRules::PickedKind kind = TaskManagerRules::pickedKind(name);
        // A file that is neither previewed nor opened still takes up its place as a bare frame, so
        // the row keeps one item for each path.
        if (kind == TaskManagerRules::PickedKind::Other) {
            auto* empty = new QFrame;
            empty->setObjectName(QStringLiteral("pickedFile"));
            empty->setFixedSize(100, 100);
            m_row->addWidget(empty);
            continue;
        }
        QWidget* body = nullptr;
        if (kind == TaskManagerRules::PickedKind::Pdf) {
            // Opening the viewer needs the owner's navigator and not the strip, so it is the owner
            // that is guarded here.
            QPointer<Screen> owner(m_owner);
            body =
                FileTiles::tile(QStringLiteral("pickedFile"), name, 100, FileTiles::pdfMark(80), [owner, name, path] {
                    if (owner)
                        owner->navigator()->push(new PdfViewer(name, path, true, path));
                });
        } else {
            body = FileTiles::localPreview(path, 100);
            body->setObjectName(QStringLiteral("pickedFile"));
        }
        // The position is the one at drawing time. With three files, removing position 1 moves the
        // last from 2 to 1, and the redraw gives its button the new number. The range test turns
        // away a click whose position no longer exists.
        auto* remove = FileTiles::closeMark(QStringLiteral("removeFileButton"), FileTiles::removeName(name), [self, i] {
            if (!self || i >= self->m_paths->size())
                return;
            self->m_paths->removeAt(i);
            self->redraw();
            emit self->changed();
        });
        m_row->addWidget(FileTiles::withCloseMark(body, remove));
    }
    // Added anew on each redraw, after the last tile, so that the tiles stay on the left however
    // few there are.
    m_row->addStretch(1);
}
