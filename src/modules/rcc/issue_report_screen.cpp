/*
 * Builds the screen on which the issues of a slab or masonry item are read, resolved and added.
 * Two loads feed it, the people an issue can go to and the issues already reported, and the form
 * appears once both have had an outcome. What the user enters lives in m_entries; the entry
 * widgets are thrown away and rebuilt from it when a row is added, removed or given a file or
 * people, so their handlers address an entry by its index. Submitting checks the entries, asks for
 * confirmation, sends fields and files in one upload and then reloads. The two subclasses supply
 * the Variant data and the list request, and convert their own records into common rows.
 */
#include "modules/rcc/issue_report_screen.h"

#include <QAbstractListModel>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/rules/report_rules.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "modules/rcc/records/get_masonry_issue_report.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/chooser_field.h"
#include "ui/widgets/glyph.h"

namespace {
// The people an issue can be reported to, with the screen's ticks.
class ReportToModel final : public QAbstractListModel {
public:
    // The model keeps a reference, not a copy, so a tick changes the caller's list at once, before
    // a dialog button is pressed. That list has to outlive the model.
    ReportToModel(QList<ReportTo>& people, QObject* parent)
        : QAbstractListModel(parent)
        , m_people(people) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // The list is flat: a valid parent is one of its rows, and a row has no children.
        return parent.isValid() ? 0 : static_cast<int>(m_people.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.row() < 0 || index.row() >= m_people.size())
            return {};
        const ReportTo& p = m_people[index.row()];
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return p.report_to_name;
        if (role == Qt::CheckStateRole)
            return p.isSelected ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    void toggle(int row) {
        if (row < 0 || row >= m_people.size())
            return;
        m_people[row].isSelected = !m_people[row].isSelected;
        // No roles are named, which tells the view that every role of the row may have changed, so
        // the check state is read anew.
        emit dataChanged(index(row), index(row));
    }

private:
    QList<ReportTo>& m_people;
};

// The fixed width of 130 makes the fields after "Issue In :", "Reported To : " and "Remarks : "
// start at the same x, however long each label is.
AppText* bold(const QString& text) {
    auto* t = new AppText(text, 14, Qt::black, Qt::AlignLeft, QFont::Bold);
    t->setFixedWidth(130);
    return t;
}
} // namespace

// Members are initialised in the order of their declaration, and m_frame reads its title from
// m_variant, so m_variant has to stay declared before m_frame. The constructor only builds empty
// blocks; the requests wait for initState(), because the list request is pure virtual here and
// cannot be dispatched to the subclass during construction.
IssueReportScreen::IssueReportScreen(const ProjectScope& scope, Variant variant, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_variant(std::move(variant))
    , m_frame(this, m_variant.title) {
    auto* form = new FormFrame;
    form->column()->setContentsMargins(5, 8, 5, 8);
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 100, 0);
    headerRow->addSpacing(200);
    auto* heading = new AppText(m_variant.heading, 16, Qt::black, Qt::AlignHCenter);
    heading->setObjectName(QStringLiteral("issueHeading"));
    nameAfter(heading->fullText(), NameFrom::Heading);
    headerRow->addWidget(heading, 1);
    // A new row is a blank AddIssue at the end of m_entries. The redraw rebuilds the earlier rows
    // too, and they keep their contents because remarks, file and people are stored in the entries
    // and not in the widgets.
    QPushButton* add = StatusMarks::blackButton(QStringLiteral("ADD ISSUE"), [this] {
        m_entries.append(AddIssue{});
        drawEntries();
        fetchRccStructureIssueReportRequest();
    });
    add->setObjectName(QStringLiteral("addIssueButton"));
    add->setFont(Theme::font(16));
    headerRow->addWidget(add);
    form->addWidget(header);
    form->addWidget(FileTiles::band(QStringLiteral("ISSUE REPORTED")));
    auto* issues = new QWidget;
    m_issueBlock = new QVBoxLayout(issues);
    m_issueBlock->setContentsMargins(0, 0, 0, 0);
    form->addWidget(issues);
    auto* entries = new QWidget;
    m_entryBlock = new QVBoxLayout(entries);
    m_entryBlock->setContentsMargins(0, 0, 0, 0);
    m_entryBlock->setSpacing(10);
    form->addWidget(entries);
    m_submit = FileTiles::barButton(QStringLiteral("submitButton"), QStringLiteral("SUBMIT"), [this] { submit(); });
    form->addAction(m_submit);
    m_frame.stack()->setContent(form);
    // A retry runs the whole start again: the stack is told to expect two results once more and
    // both requests are sent.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &IssueReportScreen::initState);
}

void IssueReportScreen::initState() {
    // The form shows once the issues and the choices of whom to report to have come.
    m_frame.stack()->expect(2);
    // A successful reply to this first request asks for the list again, so a normal opening sends
    // the list request twice. Both go through m_latest in the subclasses, so only the newest reply
    // counts.
    fetchRccStructureDropDownIssueReportRequest();
    fetchRccStructureIssueReportRequest();
}

Fields IssueReportScreen::listFields() const {
    Fields fields{{QStringLiteral("user_id"), userId()}};
    fields += m_variant.listFields;
    return fields;
}

// Takes the rows of a successful reply, or an empty list for a first refusal. m_outcome stays true
// from here on, which lets the reply with the people show the form and makes listFailed() ignore
// later refusals.
void IssueReportScreen::listed(const QList<IssueRowItem>& issues) {
    m_issues = issues;
    m_outcome = true;
    drawIssues();
    if (m_frame.stack()->arrived())
        m_frame.stack()->showContent();
}

// A failed request never blanks the rows shown. Before a first outcome, a refusal is the service's empty list.
void IssueReportScreen::listFailed(const Api::Problem& problem) {
    // For example, a refusal of the very first request draws an empty block, while a refusal when
    // three rows are on screen leaves those three. A problem that is not a refusal goes to the
    // stack in both cases.
    if (problem.refused() && !m_outcome)
        return listed({});
    if (!problem.refused())
        m_frame.stack()->loadFailed(problem);
}

void IssueReportScreen::fetchRccStructureDropDownIssueReportRequest() {
    Api::fetch<RccIssueReportDropdownDataResponse>(
        QStringLiteral("get-issue-in-type"),
        {{QStringLiteral("user_id"), userId()}, {QStringLiteral("project_id"), m_scope.projectId}}, this,
        [this](RccIssueReportDropdownDataResponse&& r) {
            // The flag has to be set before drawEntries(), which otherwise clears the block and
            // returns without drawing a row.
            m_reportTo = r.report_to;
            m_reportToLoaded = true;
            drawEntries();
            // The list may have had its outcome first; a later refusal of it changes nothing.
            if (m_frame.stack()->arrived() && m_outcome)
                m_frame.stack()->showContent();
            // The list is asked for after the people have come, so callers that want both
            // refreshed, such as a resolve, need only start this request.
            fetchRccStructureIssueReportRequest();
        },
        [this](const Api::Problem& p) {
            if (!p.refused())
                return m_frame.stack()->loadFailed(p);
            m_reportTo.clear();
            if (m_frame.stack()->arrived() && m_outcome)
                m_frame.stack()->showContent();
        });
}

// Rebuilds the block of reported issues from m_issues. The id is copied into each row's handler
// because `issue` refers into m_issues, which the next reply replaces while a dialog may still be
// open. After a confirmed resolve the people are fetched, their reply fetches the list, and
// listed() comes back here with the new state.
void IssueReportScreen::drawIssues() {
    // Drawn anew after a resolve too: the focus stays on the row resolved.
    redrawKeepingFocus(m_issueBlock->parentWidget(), [this] {
        clearLayout(m_issueBlock);
        for (const IssueRowItem& issue : std::as_const(m_issues)) {
            const QString id = issue.id;
            m_issueBlock->addWidget(issueRow(this, issue, IssueRowKind::IssueScreen, [this, id] {
                confirmResolve(this, id, m_variant.changeType, [self = QPointer(this)] {
                    if (self)
                        self->fetchRccStructureDropDownIssueReportRequest();
                });
            }));
        }
    });
}

// Rebuilds every entry row, not just the changed one, because the handlers of a row carry its
// index. With three rows, removing index 1 moves the third entry to index 1, and its old widgets
// would still point to index 2. Nothing is drawn until the people have been loaded once.
void IssueReportScreen::drawEntries() {
    clearLayout(m_entryBlock);
    if (!m_reportToLoaded)
        return;
    for (int i = 0; i < m_entries.size(); ++i)
        m_entryBlock->addWidget(AddRccIssueReport(i));
}

// Makes the widgets of one entry from its stored values. Handlers capture the index and not the
// entry, since a reference into m_entries would not survive an append or a removal; those that
// reach the entry compare the index with the current size first.
QWidget* IssueReportScreen::AddRccIssueReport(int index) {
    const AddIssue& entry = m_entries[index];
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("issueEntry"));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(5, 10, 5, 10);

    auto* pictures = new QWidget;
    pictures->setFixedWidth(kIssueMediaWidth);
    auto* pictureColumn = new QVBoxLayout(pictures);
    pictureColumn->setContentsMargins(0, 0, 0, 0);
    // Without a file the tile shows the stock picture and "Add file"; with one it shows a preview
    // and the bare file name, so a path ending in "/site/wall.png" reads "wall.png".
    QWidget* content = entry.arrayFiles.isEmpty()
                           ? FileTiles::assetPicture(QStringLiteral(":/images/projectmanagement/img5.png"), 132)
                           : FileTiles::localPreview(entry.arrayFiles, 132);
    const QString tileName =
        entry.arrayFiles.isEmpty() ? QStringLiteral("Add file") : QFileInfo(entry.arrayFiles).fileName();
    pictureColumn->addWidget(FileTiles::tile(QStringLiteral("issueFileTile"), tileName, 140, content,
                                             [this, index] { pick(index, false); }));
    // The flag decides both the look of the button and its file kinds: the slab variant has a
    // black button that also accepts "MP4", the masonry variant an outlined one that does not. The
    // tile above passes false in both variants.
    QPushButton* attach = m_variant.attachTakesCapitalMp4
                              ? StatusMarks::blackButton(QStringLiteral("Attach Photo"), {})
                              : StatusMarks::outlinedButton(QStringLiteral("Attach Photo"), {});
    attach->setObjectName(QStringLiteral("attachPhotoButton"));
    connect(attach, &QPushButton::clicked, this, [this, index] { pick(index, m_variant.attachTakesCapitalMp4); });
    pictureColumn->addWidget(attach);
    pictureColumn->addStretch(1);
    line->addWidget(pictures);
    line->addSpacing(kIssueTextGap);

    auto* form = new QVBoxLayout;
    auto* issueIn = new QHBoxLayout;
    issueIn->addWidget(bold(QStringLiteral("Issue In :")));
    issueIn->addWidget(new AppText(m_variant.heading, 16), 1);
    form->addLayout(issueIn);

    auto* reportTo = new QHBoxLayout;
    reportTo->addWidget(bold(QStringLiteral("Reported To : ")));
    auto* chooser = new ChooserField(QStringLiteral("Enter Reported"));
    chooser->setObjectName(QStringLiteral("reportedToField"));
    chooser->setAccessibleName(QStringLiteral("Reported To"));
    chooser->setText(entry.selectReportingToController);
    chooser->setMark(Glyph::icon(Glyph::Kind::DropDown, Qt::black, 20));
    chooser->setMaximumWidth(550);
    connect(chooser, &ChooserField::tapped, this, [this, index] { setReportingToModal(index); });
    reportTo->addWidget(chooser, 1);
    // The room the 550 leaves goes after the field, so the labels keep to the column's left edge.
    reportTo->addStretch(0);
    form->addLayout(reportTo);

    auto* remarks = new QHBoxLayout;
    remarks->addWidget(bold(QStringLiteral("Remarks : ")), 0, Qt::AlignTop);
    auto* edit = new QPlainTextEdit;
    edit->setObjectName(QStringLiteral("remarksField"));
    edit->setPlaceholderText(QStringLiteral("Add Slab Review/Comments"));
    edit->setAccessibleName(QStringLiteral("Remarks"));
    edit->setTabChangesFocus(true);
    edit->setMaximumWidth(550);
    // The height is six text lines plus 16 px, so a line spacing of 15 gives 6 * 15 + 16 = 106.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 6 + 16);
    edit->setPlainText(entry.issueTextEditingController);
    // Connected after setPlainText(), so filling the field does not count as typing. Each edit is
    // copied into the entry without a redraw: a redraw here would replace the editor while the
    // user types in it, and without the copy the next redraw would lose the text.
    connect(edit, &QPlainTextEdit::textChanged, this, [this, index, edit] {
        if (index < m_entries.size())
            m_entries[index].issueTextEditingController = edit->toPlainText();
    });
    remarks->addWidget(edit, 1);
    remarks->addStretch(0);
    form->addLayout(remarks);
    line->addLayout(form, 1);

    // The first row has no close mark, so at least one entry remains. The label counts from one:
    // the row at index 1 is announced as "Remove issue 2".
    if (index > 0) {
        line->addWidget(FileTiles::closeMark(QStringLiteral("removeEntryButton"),
                                             QStringLiteral("Remove issue ") + QString::number(index + 1),
                                             [this, index] {
                                                 if (index < m_entries.size())
                                                     m_entries.removeAt(index);
                                                 drawEntries();
                                                 fetchRccStructureIssueReportRequest();
                                             }),
                        0, Qt::AlignTop);
    }
    return row;
}

// Lets the user choose the one file of an entry; a second choice replaces the first. The kinds are
// lower case, with "MP4" added on request.
void IssueReportScreen::pick(int index, bool withCapitalMp4) {
    QStringList kinds{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("mp4")};
    if (withCapitalMp4)
        kinds << QStringLiteral("MP4");
    // The answer can come after the screen has gone, without a file, or after the row was removed.
    // Each of these leaves the entries as they are. Only the first file of the answer is used.
    services().filePicker.pickFiles(this, kinds, false, [self = QPointer(this), index](const QStringList& files) {
        if (!self || files.isEmpty() || index >= self->m_entries.size())
            return;
        self->m_entries[index].arrayFiles = files.first();
        self->drawEntries();
        self->fetchRccStructureIssueReportRequest();
    });
}

// Opens the choice of people for one entry. The ticks are kept in m_reportTo, which belongs to the
// screen and serves all entry rows; the entry itself changes only when a button runs `apply`. A
// tap outside does not close the dialog.
void IssueReportScreen::setReportingToModal(int index) {
    auto* dialog = new PlainDialog(QStringLiteral("SET REPORTING TO"), {.closesOnOutsideTap = false, .titleBar = true});
    dialog->setObjectName(QStringLiteral("reportingToDialog"));
    auto* list = new ChoiceList;
    list->setObjectName(QStringLiteral("reportingToList"));
    list->setAccessibleName(QStringLiteral("Reporting to"));
    // The list is the model's parent, so the model goes when the dialog's content is destroyed.
    auto* model = new ReportToModel(m_reportTo, list);
    list->setModel(model);
    list->setItemDelegate(new ChoiceDelegate(list, {.fontSize = 18,
                                                    .textLeft = 12,
                                                    .textRight = 56,
                                                    .markRight = 40,
                                                    .markTop = 10,
                                                    .elides = false,
                                                    .underlined = false}));
    list->setFixedSize(400, 240);
    connect(list, &ChoiceList::toggled, model, &ReportToModel::toggle);
    dialog->setContent(list);
    // "CLOSE" and "SUBMIT" both write the ticks into the row.
    auto apply = [self = QPointer(this), dialog, index] {
        // The dialog closes first, whether or not the entry can still be written. The screen and
        // the index are checked afterwards, because either may have gone while the dialog was
        // open.
        dialog->closeDialog();
        if (!self || index >= self->m_entries.size())
            return;
        ReportRules::applyReportingTo(self->m_entries[index], self->m_reportTo);
        self->drawEntries();
    };
    dialog->addButton(QStringLiteral("CLOSE"), apply);
    dialog->addButton(QStringLiteral("SUBMIT"), apply);
    navigator()->pushDialog(dialog);
}

// The first of three steps: all entries have to pass the check on people, then the user confirms,
// and only then does setSlabReport() send anything. One entry that fails the check holds back the
// whole submission.
void IssueReportScreen::submit() {
    if (!ReportRules::everyRowAddressed(m_entries)) {
        showPlainDialog(this, QStringLiteral("Please select Reported to field."), {{QStringLiteral("Okay"), {}}});
        return;
    }
    showConfirmAlert(this, QStringLiteral("Are you sure you want to submit this issue?"), [self = QPointer(this)] {
        if (self)
            self->setSlabReport();
    });
}

// Sends all entries in one request. The fields are user_id, then those of the variant, then
// report_issue, the JSON of the rows. The JSON and the file parts are both made from m_entries in
// this call, so they describe the same rows.
void IssueReportScreen::setSlabReport() {
    Fields fields{{QStringLiteral("user_id"), userId()}};
    fields += m_variant.submitFields;
    fields += {QStringLiteral("report_issue"), ReportRules::reportIssueJson(m_entries, m_variant.issueIn)};
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(m_variant.submitOperation);
    upload.fields = fields;
    upload.files = ReportRules::issueFileParts(m_entries);
    upload.header = UploadHeader::ContentType;
    upload.mediaType = UploadMediaType::Extension;
    Api::ActOptions options;
    // The submit button is handed to the call along with the options.
    options.button = m_submit;
    options.call.only200 = true;
    options.dialogDelayMs = Timing::scaled(Timing::dialogDelayMs);
    options.call.codeOptional = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            // On success the two loads are started and the form goes back to one blank entry, so
            // the rows just sent cannot be submitted again from it. A failure does not come here,
            // and the entries stay for another try.
            fetchRccStructureIssueReportRequest();
            fetchRccStructureDropDownIssueReportRequest();
            m_entries = {AddIssue{}};
            drawEntries();
            // The message waits for the dialog delay. The timer has the screen as its context, so
            // it does not fire once the screen is destroyed; "Okay" then removes the screen, if it
            // still exists.
            QTimer::singleShot(Timing::scaled(Timing::dialogDelayMs), this, [this] {
                showPlainDialog(this, QStringLiteral("You have successfully submitted slab issue report."),
                                {{QStringLiteral("Okay"), [self = QPointer(this)] {
                                      if (self)
                                          self->navigator()->remove(self);
                                  }}});
            });
        },
        options);
}

// ---- the two variants

IssueRccReport::IssueRccReport(const ProjectScope& scope, const QString& slabCheckId, const QString& slabCheckType,
                               const QString& slabId, const QString& title, const QString& issueIn, QWidget* parent)
    : IssueReportScreen(scope,
                        {scope.projectName.toUpper() + QStringLiteral(" - R.C.C STRUCTURE"),
                         title,
                         issueIn,
                         {{QStringLiteral("slab_check_id"), slabCheckId},
                          {QStringLiteral("slab_check_type"), slabCheckType},
                          {QStringLiteral("slab_id"), slabId}},
                         {{QStringLiteral("slab_id"), slabId},
                          {QStringLiteral("slab_check_id"), slabCheckId},
                          {QStringLiteral("extra_comment"), QString()},
                          {QStringLiteral("slab_check_type"), slabCheckType}},
                         QStringLiteral("set-slab-issue-report"),
                         QStringLiteral("0"),
                         true},
                        parent) {
    setObjectName(QStringLiteral("issueRccReport"));
}

// Passing m_latest ties successive requests together, which matters because adding, removing or
// attaching starts one each time. The false given to issueRowOf() makes it read the reporter from
// report_by.
void IssueRccReport::fetchRccStructureIssueReportRequest() {
    Api::fetch<RccIssueReportsDataResponse>(
        QStringLiteral("get-slab-issue-report"), listFields(), this, m_latest,
        [this](RccIssueReportsDataResponse&& r) {
            QList<IssueRowItem> rows;
            for (const SlabIssueReport& issue : std::as_const(r.slab_issue_report))
                rows << issueRowOf(issue, false);
            listed(rows);
        },
        [this](const Api::Problem& p) { listFailed(p); });
}

// The values for listing and for submitting are fixed here, once for the life of the screen. A
// check id that is absent is sent as an empty string in the list request, not left out.
IssueMasonryReport::IssueMasonryReport(const ProjectScope& scope, const QString& title, const QString& issueIn,
                                       const Text&, const QString&, const Text& checkId, const QString& masonryId,
                                       const QString&, QWidget* parent)
    : IssueReportScreen(scope,
                        {scope.projectName.toUpper(),
                         title,
                         issueIn,
                         {{QStringLiteral("head_id"), QStringLiteral("0")},
                          {QStringLiteral("masonry_id"), masonryId},
                          {QStringLiteral("check_id"), checkId.value_or(QString())},
                          {QStringLiteral("check_type"), QStringLiteral("0")}},
                         {{QStringLiteral("masonry_id"), masonryId},
                          {QStringLiteral("check_id"), QString()},
                          {QStringLiteral("head_id"), QStringLiteral("0")},
                          {QStringLiteral("extra_comment"), QString()},
                          {QStringLiteral("check_type"), QStringLiteral("0")}},
                         QStringLiteral("set-masonry-issue-report"),
                         QStringLiteral("1"),
                         false},
                        parent) {
    setObjectName(QStringLiteral("issueMasonryReport"));
}

// Works like the slab request, but with masonry records, which have their own issueRowOf() because
// their files lie in a fixed folder. Both variants end in listed() or listFailed(), so the base
// class never sees the record types.
void IssueMasonryReport::fetchRccStructureIssueReportRequest() {
    Api::fetch<GetMasonryIssueReportResponse>(
        QStringLiteral("get-masonry-issue-report"), listFields(), this, m_latest,
        [this](GetMasonryIssueReportResponse&& r) {
            QList<IssueRowItem> rows;
            for (const MasonryIssueReport& issue : std::as_const(r.masonry_issue_report))
                rows << issueRowOf(issue);
            listed(rows);
        },
        [this](const Api::Problem& p) { listFailed(p); });
}
