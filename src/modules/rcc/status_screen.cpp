/*
 * Shows a status report that has been filed, or a form to file one, for a slab check or a masonry
 * check. StatusScreen holds the shared page and state, and each subclass supplies a Variant with
 * texts, fields and switches plus its own getLabReport(). Replies come back through filed() or
 * loadFailed(); filed() stores the report and calls redraw(), which rebuilds the body from
 * m_reported, m_filed, m_picked and m_choice. Submitting runs from submit() through a confirmation
 * to setSlabReport(), which then closes the page or turns it into the report view. Change the
 * state first and call redraw() after.
 */
#include "modules/rcc/status_screen.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/rules/report_rules.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "modules/rcc/records/get_lab_report_ok.h"
#include "modules/rcc/records/get_masonry_status.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"

namespace {
constexpr int kInset = 80;

AppText* label(const QString& text, int size = 16, QFont::Weight weight = QFont::DemiBold) {
    return new AppText(text, size, Qt::black, Qt::AlignLeft, weight);
}

// Puts the widgets side by side in a new parent. With stretch, a trailing spacer takes the spare
// width and the widgets stay at the left.
QWidget* row(QList<QWidget*> widgets, bool stretch = true) {
    auto* w = new QWidget;
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    for (QWidget* child : widgets)
        layout->addWidget(child);
    if (stretch)
        layout->addStretch(1);
    return w;
}
} // namespace

// m_frame is built from m_variant, so m_variant has to be declared before m_frame in the class:
// members are initialised in order of declaration, not in the order written here.
StatusScreen::StatusScreen(Variant variant, bool reported, QWidget* parent)
    : Screen(parent)
    , m_variant(std::move(variant))
    , m_reported(reported)
    , m_frame(this, m_variant.title, {.centred = m_variant.titleCentred}) {
    m_form = new FormFrame;
    // The number and the band span the page; the lines under them stand 80 in from both sides.
    m_form->column()->setContentsMargins(0, 12, 0, 12);
    auto* number = new AppText(m_variant.number, 18, Qt::black, Qt::AlignHCenter);
    number->setObjectName(QStringLiteral("statusNumber"));
    m_form->addWidget(number);
    m_form->addWidget(FileTiles::band(m_variant.band));
    m_form->addSpacing(12);
    // The part that redraw() empties and refills; the number, the band and the submit button lie
    // outside it and are made once.
    m_body = new QWidget;
    auto* column = new QVBoxLayout(m_body);
    column->setContentsMargins(kInset, 0, kInset, 0);
    column->setSpacing(8);
    m_form->addWidget(m_body);
    m_submit = FileTiles::barButton(QStringLiteral("submitButton"), QStringLiteral("SUBMIT"), [this] { submit(); });
    m_form->addAction(m_submit);
    // Made once and not yet placed: entryMode() puts it into the body when the choice asks for a
    // comment.
    m_comment = new QPlainTextEdit;
    m_comment->setObjectName(QStringLiteral("commentField"));
    m_comment->setPlaceholderText(QStringLiteral("Please Enter Text"));
    m_comment->setAccessibleName(QStringLiteral("Comment"));
    m_comment->setTabChangesFocus(true);
    m_comment->setFont(Theme::font(13));
    // Room for six lines plus 16 pixels: with a line spacing of 15 the field is 106 high.
    m_comment->setFixedHeight(m_comment->fontMetrics().lineSpacing() * 6 + 16);
    m_comment->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid black; }"));
    m_frame.stack()->setContent(m_form);
    // Retry repeats just the fetch; what was picked or typed is untouched.
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { getLabReport(); });
}

// Fetching starts here and not in the constructor, where a call to getLabReport() could not yet
// reach the subclass.
void StatusScreen::initState() {
    redraw();
    // A filed report is shown once it has come; the form is there at once.
    if (m_reported) {
        m_frame.stack()->showLoading();
        getLabReport();
        return;
    }
    m_frame.stack()->showContent();
    // The form is usable while this runs. If a report comes back, filed() stores it and redraw()
    // hides the submit bar, but the page stays in entry mode because m_reported is unchanged.
    if (m_variant.fetchesInEntryMode)
        getLabReport();
}

// Takes the result of a successful fetch, with std::nullopt for a reply that holds no report. Both
// members are set before redraw() because viewMode() and the submit bar read them.
void StatusScreen::filed(std::optional<Filed> report) {
    m_replied = true;
    m_filed = std::move(report);
    redraw();
    m_frame.stack()->showContent();
}

void StatusScreen::loadFailed(const Api::Problem& problem) {
    m_frame.stack()->loadFailed(problem);
}

// Gives the fields for the fetch: the user id first, then those of the variant.
Fields StatusScreen::reportFields() const {
    Fields fields{{QStringLiteral("user_id"), userId()}};
    fields += m_variant.fetchFields;
    return fields;
}

// Rebuilds the body from the current state, so it can be called at any time after the constructor.
// Widgets of the last drawing must not be kept across a call, apart from m_comment.
void StatusScreen::redraw() {
    auto* column = static_cast<QVBoxLayout*>(m_body->layout());
    // The comment field lives on across redraws, with what was typed.
    m_comment->setParent(nullptr);
    // The comment field has to be out of the body by now, since clearing the layout removes what
    // is still in it.
    clearLayout(column);
    if (m_reported)
        viewMode(column);
    else
        entryMode(column);
    // A variant that fetches in entry mode shows the bar until a report is known; another shows it
    // as long as the page is in entry mode. For the first kind, m_reported false with m_filed set
    // therefore gives no bar.
    const bool bar = m_variant.fetchesInEntryMode ? !m_filed.has_value() : !m_reported;
    // Hides the button's parent, not just the button, so no empty bar is left behind.
    m_submit->parentWidget()->setVisible(bar);
}

void StatusScreen::viewMode(QVBoxLayout* column) {
    // Without a report the page is drawn from an empty Filed: the headings stand there with blank
    // values and no tiles.
    const Filed shown = m_filed.value_or(Filed{});
    auto value = [](const QString& text, const QString& name) {
        auto* t = new AppText(text, 16);
        t->setObjectName(name);
        return t;
    };
    column->addWidget(label(QStringLiteral("Estimated Date")));
    column->addWidget(value(shown.estimated, QStringLiteral("estimatedDate")));
    column->addSpacing(10);
    column->addWidget(label(QStringLiteral("Completion Date")));
    column->addWidget(value(shown.completed, QStringLiteral("completionDate")));
    column->addSpacing(10);
    column->addWidget(label(m_variant.images));
    QList<QWidget*> tiles;
    for (const QString& name : shown.images) {
        const QUrl url = ServiceConfig::mediaUrl(m_variant.folder, name);
        // The name and address are captured by value because the tap comes long after this loop
        // has ended.
        tiles << FileTiles::tile(
            QStringLiteral("reportPicture"), name, 108, FileTiles::networkPicture(services().network, url, 100),
            [this, name, url] { navigator()->push(new ImagePreviewViewer(name, url.toString())); });
    }
    // An empty video name still gets its tile, but tapping it does nothing.
    for (const QString& name : shown.videos) {
        tiles << FileTiles::tile(QStringLiteral("reportVideo"), QStringLiteral("Play video"), 120,
                                 FileTiles::videoMark(110, 40), [this, name] {
                                     if (!name.isEmpty())
                                         FileTiles::launch(this, ServiceConfig::mediaUrl(m_variant.folder, name));
                                 });
    }
    if (!tiles.isEmpty())
        column->addWidget(row(tiles));
    // The masonry screen says so only once a reply has come.
    if (shown.images.isEmpty() && (m_replied || !m_variant.fetchesInEntryMode)) {
        auto* none = new AppText(QStringLiteral("No Image Uploaded"), 16);
        none->setObjectName(QStringLiteral("noImage"));
        column->addWidget(none);
    }
    column->addSpacing(10);
    column->addWidget(label(m_variant.review));
    column->addWidget(value(shown.review, QStringLiteral("reviewText")));
}

// Draws the form from m_picked and m_choice, so both survive a redraw. Tapping a tile or a chip
// changes one of them and redraws.
void StatusScreen::entryMode(QVBoxLayout* column) {
    column->addWidget(label(m_variant.number));
    column->addWidget(new AppText(QStringLiteral("Completed On : -"), 16));
    column->addWidget(StatusMarks::divider(StatusMarks::grey));
    column->addWidget(label(m_variant.images));
    QList<QWidget*> tiles{FileTiles::addTile(QStringLiteral("addFileTile"), 140, [this] { pick(); })};
    for (const QString& path : std::as_const(m_picked)) {
        QWidget* preview = FileTiles::localPreview(path, 136);
        preview->setObjectName(QStringLiteral("pickedFile"));
        preview->setAccessibleName(QFileInfo(path).fileName());
        tiles << preview;
    }
    column->addWidget(row(tiles));
    // Two picked files show "2/4". The 4 is a literal of its own, so a change to
    // ReportRules::maxStatusFiles has to be made here too.
    auto* count = new AppText(QString::number(m_picked.size()) + QStringLiteral("/4"), 12, Qt::black, Qt::AlignRight);
    count->setObjectName(QStringLiteral("pickedCount"));
    column->addWidget(count);
    column->addWidget(StatusMarks::divider(StatusMarks::grey));
    column->addWidget(label(m_variant.review));
    QList<QWidget*> chips;
    const QStringList& choices = ReportRules::statusChoices();
    // The index in statusChoices() is what m_choice stores and what ReportRules works with, so the
    // order of that list matters.
    for (int i = 0; i < choices.size(); ++i) {
        auto* chip = new BorderButton(
            choices[i], nullptr,
            BorderButton::Look{
                .textSize = 16, .line = i == m_choice ? QColor(Qt::black) : QColor(0x9e, 0x9e, 0x9e), .padY = 6});
        chip->setObjectName(QStringLiteral("choiceChip"));
        chip->setAccessibleName(choices[i]);
        chip->setCheckable(true);
        // The mark comes from m_choice, not from the button's own toggle: clicking the chosen chip
        // again unchecks it for a moment, and the redraw checks its successor.
        chip->setChecked(i == m_choice);
        // The chip drawn anew keeps the focus: a second Space chooses again, never submits.
        connect(chip, &QPushButton::clicked, this, [this, i] {
            m_choice = i;
            redrawKeepingFocus(m_body, [this] { redraw(); });
        });
        chips << chip;
    }
    column->addWidget(row(chips));
    if (m_choice == ReportRules::addComments) {
        column->addWidget(m_comment);
        // redraw() took the field off its parent, and Qt hides a widget when its parent changes,
        // so it needs an explicit show().
        m_comment->show();
    }
}

// Adds one file for each run of the picker; if several paths come back, the first is taken.
void StatusScreen::pick() {
    if (m_picked.size() >= ReportRules::maxStatusFiles)
        return;
    services().filePicker.pickFiles(
        this, {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("mp4")}, false,
        [self = QPointer(this)](const QStringList& files) {
            // The answer may come after the screen has gone, hence the QPointer. The count is
            // tested again so that the list stays within the limit even if it grew since the
            // picker was opened.
            if (!self || files.isEmpty() || self->m_picked.size() >= ReportRules::maxStatusFiles)
                return;
            const QFileInfo info(files.first());
            qCDebug(lcApp) << "FILE SELECTED" << info.size() << info.suffix();
            self->m_picked << files.first();
            self->redraw();
        });
}

// Checks the input and asks for confirmation; nothing is sent from here. The rule weighs the
// number of files, the choice and the comment together.
void StatusScreen::submit() {
    if (!ReportRules::statusSubmitPasses(static_cast<int>(m_picked.size()), m_choice, m_comment->toPlainText())) {
        showPlainDialog(this, QStringLiteral("Please choose or add comments on slab."), {{QStringLiteral("Okay"), {}}});
        return;
    }
    showConfirmAlert(
        this, QStringLiteral("Are you sure you want to submit this report?"),
        [self = QPointer(this)] {
            // The confirmation can be answered after the screen has been destroyed, in which case
            // nothing is sent.
            if (self)
                self->setSlabReport();
        },
        {}, QStringLiteral("No"), QStringLiteral("Yes"));
}

void StatusScreen::setSlabReport() {
    // Read from the field whether or not it is on the page, so text typed before switching to
    // another choice is still passed to statusMessage().
    const QString comment = m_comment->toPlainText();
    Fields fields{{QStringLiteral("user_id"), userId()}};
    fields += m_variant.submitFields;
    // The reason field is sent in either case: it repeats the comment for variants with
    // reasonIsComment and is an empty string for the others.
    fields += {{QStringLiteral("message"), ReportRules::statusMessage(m_choice, comment)},
               {QStringLiteral("reason"), m_variant.reasonIsComment ? comment : QString()}};
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(m_variant.submitOperation);
    upload.fields = fields;
    upload.files = ReportRules::statusFileParts(m_picked);
    upload.header = UploadHeader::ContentType;
    upload.mediaType = UploadMediaType::Default;
    Api::ActOptions options;
    // Names the submit button as the one that belongs to this upload.
    options.button = m_submit;
    options.dialogDelayMs = Timing::scaled(m_variant.dialogDelayMs);
    options.call.codeOptional = true;
    Api::actUpload<Api::NoPayload>(
        this, upload,
        [this](Api::NoPayload&&) {
            qCDebug(lcApp) << "SUCCESS";
            // The picked files are dropped in the success handler and not before the upload, so
            // this code leaves them in the form if sending fails.
            m_picked.clear();
            const QString done = QStringLiteral("You have successfully submitted slab report.");
            if (m_variant.closesAfterSubmit) {
                // The navigator is fetched before the screen is removed and also carries the
                // dialog. After remove(this) no member may be touched, which is why this branch
                // returns at once.
                Navigator* nav = navigator();
                nav->remove(this);
                showPlainDialog(nav, done, {{QStringLiteral("Okay"), {}}});
                return;
            }
            // Switches the page to the report view. m_filed and m_replied are reset before the
            // fetch, so nothing from an earlier reply is taken for the new report.
            m_reported = true;
            m_filed.reset();
            m_replied = false;
            getLabReport();
            // Draws the report view at once with blank values; filed() draws it again when the
            // reply is in. No loading state is set here, unlike in initState().
            redraw();
            // Closing the dialog also removes the screen, provided it still exists.
            showPlainDialog(this, done, {{QStringLiteral("Okay"), [self = QPointer(this)] {
                                              if (self)
                                                  self->navigator()->remove(self);
                                          }}});
        },
        options);
}

// ---- the two variants

namespace {
// Converts the fields shared by both replies into a Filed, with missing texts becoming empty
// strings. Estimated and completed have the same type and stand side by side, so a swap in a call
// would compile unnoticed.
StatusScreen::Filed filedOf(const Text& estimated, const Text& completed, const Text& review, const QStringList& images,
                            const QJsonValue& videos) {
    return {estimated.value_or(QString()), completed.value_or(QString()), review.value_or(QString()), images,
            ReportRules::valueTexts(videos)};
}
} // namespace

// The Variant is filled by position, so the values must follow the order of its members.
// Neighbouring booleans are told apart by place alone: adding or moving a member there means
// checking both constructors.
SlabStatusScreen::SlabStatusScreen(const ProjectScope& scope, const QString& slabNo, const SlabCheck& check,
                                   const QString& slabId, bool reported, QWidget* parent)
    : StatusScreen({scope.projectName.toUpper() + QStringLiteral(" - R.C.C STRUCTURE"),
                    slabNo,
                    QStringLiteral("SLAB STATUS"),
                    QStringLiteral("Slab Images"),
                    QStringLiteral("Slab Review/Comments"),
                    QStringLiteral("images/slabreport"),
                    {{QStringLiteral("slab_id"), slabId}, {QStringLiteral("slab_check_id"), check.slab_check_id}},
                    QStringLiteral("set-slab-report-ok"),
                    {{QStringLiteral("slab_id"), slabId}, {QStringLiteral("slab_check_id"), check.slab_check_id}},
                    true,
                    false,
                    false,
                    Timing::dialogDelayMs,
                    false},
                   reported, parent) {
    nameAfter(QStringLiteral("SLAB STATUS"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("slabStatusScreen"));
}

// Fetches the slab report and answers through filed() or loadFailed(), as the base class expects.
// The Response record is asked for directly, without the outer GetLabReportOk.
void SlabStatusScreen::getLabReport() {
    Api::fetch<GetLabReportOkResponse>(
        QStringLiteral("get-slab-report-ok"), reportFields(), this,
        [this](GetLabReportOkResponse&& r) {
            // An empty list is a valid reply and not an error; it leaves m_filed empty and sets
            // m_replied.
            if (r.slab_report.isEmpty())
                return filed(std::nullopt);
            const SlabReport& first = r.slab_report.first();
            // The date of submission is passed as the completion date. With two reports in the
            // list, the second is ignored.
            filed(filedOf(first.est_complet_date, first.submit_date, first.slab_report_review, first.image,
                          first.report_vedio));
        },
        [this](const Api::Problem& p) { loadFailed(p); });
}

// Differs from the slab constructor in its switches and its delay, and leaves the last member of
// the Variant at its default. check_id may be missing in the record and is then sent as an empty
// string, while the slab check's id is a plain QString.
MasonryStatusScreen::MasonryStatusScreen(const ProjectScope& scope, const QString& masonryNo, const InnerBlock& check,
                                         const QString& headId, const QString& masonryId, bool reported,
                                         QWidget* parent)
    : StatusScreen({scope.projectName.toUpper(),
                    masonryNo,
                    QStringLiteral("MASONRY STATUS"),
                    QStringLiteral("Masonry Images"),
                    QStringLiteral("Masonry Review/Comments"),
                    QStringLiteral("images/masonryreport"),
                    {{QStringLiteral("head_id"), headId},
                     {QStringLiteral("masonry_id"), masonryId},
                     {QStringLiteral("check_id"), check.check_id.value_or(QString())}},
                    QStringLiteral("set-masonry-report-ok"),
                    {{QStringLiteral("masonry_id"), masonryId},
                     {QStringLiteral("check_id"), check.check_id.value_or(QString())},
                     {QStringLiteral("head_id"), headId}},
                    false,
                    true,
                    true,
                    Timing::masonryDialogDelayMs},
                   reported, parent) {
    nameAfter(QStringLiteral("MASONRY STATUS"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("masonryStatusScreen"));
}

// The masonry counterpart of the slab fetch, with the same path through filed() and loadFailed().
// It can run while the form is in use, because this variant also fetches in entry mode.
void MasonryStatusScreen::getLabReport() {
    Api::fetch<GetMasonryStatusResponse>(
        QStringLiteral("get-masonry-report-ok"), reportFields(), this,
        [this](GetMasonryStatusResponse&& r) {
            // No report yet: filed() still redraws, and the submit bar stays because m_filed is
            // empty.
            if (r.masonry_report.isEmpty())
                return filed(std::nullopt);
            const MasonryReport& first = r.masonry_report.first();
            filed(filedOf(first.est_complet_date, first.submit_date, first.masonry_report_review, first.image,
                          first.report_vedio));
        },
        [this](const Api::Problem& p) { loadFailed(p); });
}
