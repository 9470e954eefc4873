/*
 * Lets a user fill in, save or preview the daily progress report of one slab. The constructor
 * builds the fixed fields and empty blocks; initState starts the draft and requests the offered
 * choices, then the saved report if there is a report id, and loaded() fills the blocks and
 * reveals the form. Lists live in m_draft, while work type and difficulties stay in their widgets
 * until report() gathers everything. Handlers change the draft first and then rebuild the affected
 * block from it, so the draft, not the widgets, is the source for those lists.
 */
#include "modules/dailyreports/add_dpr_screen.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/date_format.h"
#include "core/file_picker.h"
#include "core/multipart_upload.h"
#include "modules/dailyreports/add_custom_activity_modal.h"
#include "modules/dailyreports/daily_progress_report_rules.h"
#include "modules/dailyreports/daily_report_look.h"
#include "modules/dailyreports/enter_custom_category_modal.h"
#include "modules/dailyreports/preview_dpr_screen.h"
#include "modules/dailyreports/records/get_edit_dpr_response.h"
#include "modules/dailyreports/select_activity_modal.h"
#include "modules/dailyreports/select_contractor_modal.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_field.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"

namespace {
// One fixed width for all labels, so the inputs of separate rows start at the same left edge.
constexpr int kLabelWidth = 260;
const QColor kTicked(0x2e, 0x7d, 0x32);

QWidget* divider() {
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #cccccc; border: none;"));
    return line;
}

AppText* heading(const QString& text) {
    return new AppText(text, 16, Qt::black, Qt::AlignLeft, QFont::Bold);
}

// A label on the left and its input.
QWidget* labelled(const QString& label, QWidget* input) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    auto* text = new AppText(label, 16);
    text->setFixedWidth(kLabelWidth);
    // Level with a one-line field's middle; at the top of a taller one.
    const bool tall = qobject_cast<QPlainTextEdit*>(input);
    layout->addWidget(text, 0, tall ? Qt::AlignTop : Qt::AlignVCenter);
    layout->addWidget(input, 1);
    return row;
}

// Shared by input() and chooser(), so typed fields and tapped choosers line up in height.
constexpr int kFieldHeight = 36;

QLineEdit* input(const QString& name, const QString& hint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    // The hint may hold a name of the service's, and is read out as the field's description.
    edit->setPlaceholderText(TextFilter::shown(hint, false));
    edit->setAccessibleName(TextFilter::shown(hint, false));
    edit->setMinimumHeight(kFieldHeight);
    return edit;
}

// A chooser as high as the typed fields beside it.
template <class Field> Field* chooser(Field* field, const QString& name, const QString& accessibleName) {
    field->setObjectName(name);
    // An empty name leaves the field's own accessible name in place; the report date field is set
    // up that way.
    if (!accessibleName.isEmpty())
        field->setAccessibleName(accessibleName);
    field->setMinimumHeight(kFieldHeight);
    return field;
}

// An icon-only button, so the accessible name is its sole wording. Names may contain text from the
// service or a file name, hence the filter.
QToolButton* mark(const QString& name, Glyph::Kind kind, const QString& accessibleName) {
    auto* b = new QToolButton;
    b->setObjectName(name);
    b->setIcon(Glyph::icon(kind, Qt::black, 20));
    b->setIconSize({20, 20});
    b->setAccessibleName(TextFilter::shown(accessibleName, false));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoRaise(true);
    // A tool button takes focus by Tab alone unless told otherwise; this lets a click focus it
    // too.
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Gives the look alone; the callers set the object name and connect clicked themselves.
QPushButton* outlined(const QString& text) {
    return new BorderButton(
        text, nullptr,
        BorderButton::Look{.textSize = 15, .weight = QFont::DemiBold, .radius = 4, .padY = 6, .padX = 14});
}

} // namespace

// Builds each part that exists whatever the draft holds. The labour, yesterday, today, goods,
// progress and upload blocks are left as empty containers here, because their rows depend on data
// that arrives later and are rebuilt many times.
AddDprScreen::AddDprScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                           const QString& slabNoSent, const QString& reportId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_slabNoSent(slabNoSent)
    , m_reportId(reportId)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    auto* form = new FormFrame;
    form->setFont(Theme::font(15));
    auto* title = new AppText(slabNo + QStringLiteral(" - D.P.R"), 18, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    nameAfter(title->fullText(), NameFrom::Heading);
    form->addWidget(title);
    form->addWidget(divider());

    // For display: the field is read-only and shows m_slabNo, while report() sends m_slabNoSent,
    // which may be a different text.
    auto* slabField = input(QStringLiteral("slabNoField"), tr("Slab No."));
    slabField->setReadOnly(true);
    slabField->setText(slabNo);
    form->addWidget(labelled(tr("Slab No."), slabField));

    m_dateField = chooser(new DateField(tr("Select Date"), QStringLiteral("dd MMMM yyyy")),
                          QStringLiteral("reportDateField"), {});
    // The chosen date is mirrored in m_reportDate, which is what report() reads; the field itself
    // is not asked again.
    connect(m_dateField, &DateField::dateChanged, this, [this](const QDate& date) { m_reportDate = date; });
    form->addWidget(labelled(tr("Select Date"), m_dateField));

    m_workType = input(QStringLiteral("workTypeField"), tr("Enter Work Type"));
    form->addWidget(labelled(tr("Work Type *"), m_workType));

    m_contractorField =
        chooser(new ChooserField(tr("Select Contractor")), QStringLiteral("contractorField"), tr("Contractor"));
    connect(m_contractorField, &ChooserField::tapped, this, [this] {
        // The contractor search starts empty at each opening. The activity search is not cleared
        // on its tap, because it is shared with the custom activity dialog.
        m_contractorSearch.clear();
        selectContractorModal();
    });
    form->addWidget(labelled(tr("Contractor *"), m_contractorField));

    m_activityField = chooser(new ChooserField(tr("Select Activity")), QStringLiteral("activityField"), tr("Activity"));
    connect(m_activityField, &ChooserField::tapped, this, [this] {
        // With no activities in the draft there is nothing to list, so the user is sent to the
        // contractor choice instead of getting an empty dialog.
        if (m_draft.activityList.isEmpty())
            commonAleertModal(tr("Please Select Contractor"));
        else
            selectActivityModal();
    });
    form->addWidget(labelled(tr("Activity *"), m_activityField));

    m_difficulties = new QPlainTextEdit;
    m_difficulties->setObjectName(QStringLiteral("difficultiesField"));
    m_difficulties->setPlaceholderText(tr("Enter Difficulties & Requirements"));
    m_difficulties->setAccessibleName(tr("Difficulties & Requirements"));
    // Without this, Tab would insert a tab character and keyboard users could not leave the field
    // with it.
    m_difficulties->setTabChangesFocus(true);
    // Room for three lines of text plus 16 pixels for margins and frame: with a line spacing of 18
    // the height is 18 * 3 + 16 = 70.
    m_difficulties->setFixedHeight(m_difficulties->fontMetrics().lineSpacing() * 3 + 16);
    form->addWidget(labelled(tr("Difficulties & Requirements"), m_difficulties));

    auto* labour = new QWidget;
    m_labourBlock = new QVBoxLayout(labour);
    m_labourBlock->setContentsMargins(0, 0, 0, 0);
    form->addWidget(labour);
    QPushButton* addCategory = outlined(tr("ADD CUSTOM CATEGORY"));
    addCategory->setObjectName(QStringLiteral("addCustomCategoryButton"));
    connect(addCategory, &QPushButton::clicked, this, [this] { enterCustomCategoryModal(); });
    form->addWidget(addCategory);
    form->addWidget(divider());

    m_yesterdayBlock = new QWidget;
    // A layout constructed with a widget installs itself on that widget, so no pointer is kept;
    // the rebuilding methods reach it through layout(). The goods and upload blocks work the same
    // way.
    new QVBoxLayout(m_yesterdayBlock);
    m_yesterdayBlock->layout()->setContentsMargins(0, 0, 0, 0);
    form->addWidget(m_yesterdayBlock);

    auto* today = new QWidget;
    m_todayBlock = new QVBoxLayout(today);
    m_todayBlock->setContentsMargins(0, 0, 0, 0);
    form->addWidget(today);
    QPushButton* addPlanned = outlined(tr("ADD PLANNED ACTIVITY"));
    addPlanned->setObjectName(QStringLiteral("addPlannedActivityButton"));
    // The new row is added to the draft first, since todaysPlanActivity() draws just what the
    // draft holds.
    connect(addPlanned, &QPushButton::clicked, this, [this] {
        addPlannedActivity(m_draft);
        todaysPlanActivity();
    });
    form->addWidget(addPlanned);
    form->addWidget(divider());

    m_goodsBlock = new QWidget;
    new QVBoxLayout(m_goodsBlock);
    m_goodsBlock->layout()->setContentsMargins(0, 0, 0, 0);
    form->addWidget(m_goodsBlock);

    form->addWidget(heading(tr("Work Progress & Accomplishment's")));
    auto* progress = new QWidget;
    m_progressBlock = new QVBoxLayout(progress);
    m_progressBlock->setContentsMargins(0, 0, 0, 0);
    form->addWidget(progress);
    auto* progressRow = new QWidget;
    auto* progressLayout = new QHBoxLayout(progressRow);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_progressInput = input(QStringLiteral("workProgressField"), tr("Enter Work Progress"));
    progressLayout->addWidget(m_progressInput, 1);
    QPushButton* addProgress = outlined(tr("ADD"));
    addProgress->setObjectName(QStringLiteral("addWorkProgressButton"));
    progressLayout->addWidget(addProgress);
    // Shared by the ADD button and the Return key. When addWorkProgress refuses the text, the
    // handler returns before clearing, so the user's input stays in the field to be corrected.
    auto addLine = [this] {
        if (!addWorkProgress(m_draft, m_progressInput->text()))
            return;
        m_progressInput->clear();
        workProgressList();
    };
    connect(addProgress, &QPushButton::clicked, this, addLine);
    connect(m_progressInput, &QLineEdit::returnPressed, this, addLine);
    form->addWidget(progressRow);

    form->addWidget(heading(tr("Upload")));
    m_uploadBlock = new QWidget;
    new QHBoxLayout(m_uploadBlock);
    m_uploadBlock->layout()->setContentsMargins(0, 0, 0, 0);
    auto* uploadScroll = new QScrollArea;
    uploadScroll->setObjectName(QStringLiteral("uploadRow"));
    // The block grows to the width of the viewport, and a longer row of tiles scrolls sideways.
    // The height is fixed and the vertical bar is off, so tiles must fit within 190 pixels, less
    // the horizontal bar when it shows.
    uploadScroll->setWidgetResizable(true);
    uploadScroll->setFrameShape(QFrame::NoFrame);
    uploadScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    uploadScroll->setFixedHeight(190);
    uploadScroll->setWidget(m_uploadBlock);
    form->addWidget(uploadScroll);

    m_save = new SimpleButton(tr("SAVE"), [this] { wsSetdprpreview(); });
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_preview = new SimpleButton(tr("PREVIEW D.P.R"), [this] { preview(); });
    m_preview->setObjectName(QStringLiteral("previewButton"));
    form->addAction(m_save);
    form->addAction(m_preview);

    m_frame.stack()->setContent(form);
    // A retry starts again from the first request, even if it was the saved report that failed,
    // because the second request is sent from the reply to the first.
    connect(m_frame.stack(), &StateStack::retryRequested, this, &AddDprScreen::fetchGetAllDprlist);
}

// Sets the date member as well as the field, so m_reportDate is valid even if the user never
// touches the date. The draft is started before the request, because the reply is applied on top
// of it.
void AddDprScreen::initState() {
    m_reportDate = QDate::currentDate();
    m_dateField->setDate(m_reportDate);
    startDraft(m_draft);
    fetchGetAllDprlist();
}

// The form is shown once what it offers (and a saved report) has come, so a late reply never overwrites
// what was typed, and nothing is saved over a report that did not load.
void AddDprScreen::fetchGetAllDprlist() {
    const Fields fields{{QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("user_id"), userId()},
                        {QStringLiteral("slab_id"), m_slabId}};
    Api::fetch<ResponseGetProjectDprContractor>(
        QStringLiteral("get-project-dpr-contractor"), fields, this,
        [this](ResponseGetProjectDprContractor&& offer) {
            // The offer goes into the draft before any saved report, as restoreSaved() works on a
            // draft that already holds the offered choices. An empty report id means a new report,
            // so there is nothing more to load.
            takeOffer(m_draft, offer);
            if (m_reportId.isEmpty())
                loaded();
            else
                getProjectSaveDpr();
        },
        m_frame.stack()->failure());
}

void AddDprScreen::getProjectSaveDpr() {
    const Fields fields{{QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("user_id"), userId()},
                        {QStringLiteral("slab_id"), m_slabId},
                        {QStringLiteral("project_dpr_id"), m_reportId}};
    Api::fetch<get_edit_dpr_response::Response>(
        QStringLiteral("project-dpr-details"), fields, this,
        [this](get_edit_dpr_response::Response&& r) {
            // A reply without details counts as a failed load. Returning here keeps loaded() from
            // running, so the form is not revealed half filled.
            if (!r.project_dpr_details) {
                m_frame.stack()->showFailed();
                return;
            }
            // These two texts have no place in the draft: restoreSaved() hands them back through
            // pointers, and they go straight into the widgets that report() later reads.
            QString workType;
            QString difficulties;
            restoreSaved(m_draft, *r.project_dpr_details, &workType, &difficulties);
            m_workType->setText(workType);
            m_difficulties->setPlainText(difficulties);
            loaded();
        },
        m_frame.stack()->failure());
}

// The end of both loading paths, for a new and a saved report. Each block is drawn from the draft
// before showContent(), so the form appears already filled.
void AddDprScreen::loaded() {
    showSummaries();
    dynamicCustomType();
    yesterdayWorkDone();
    todaysPlanActivity();
    goodsReceived();
    workProgressList();
    uploadRow();
    m_frame.stack()->showContent();
}

// Must be called after every change to the chosen contractors or activities, since the two fields
// hold copies of the summaries and do not follow the draft by themselves.
void AddDprScreen::showSummaries() {
    m_contractorField->setText(m_draft.contractorSummary);
    m_activityField->setText(m_draft.activitySummary);
}

// Rebuilds all labour rows from the draft. The handlers remember a row's index, so any change in
// the number or order of entries needs a full rebuild. With three rows, removing index 1 moves the
// third entry to index 1; its old field would still hold index 2, fail the check 2 < 2 and drop
// what is typed.
void AddDprScreen::dynamicCustomType() {
    clearLayout(m_labourBlock);
    for (int i = 0; i < m_draft.labourList.size(); ++i) {
        const QString name = textOf(m_draft.labourList[i].name);
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        QLineEdit* count = input(QStringLiteral("labourField"), tr("Enter ") + name);
        count->setText(textOf(m_draft.labourList[i].value));
        // textEdited is sent for the user's typing and not for setText(), so filling the field
        // above does not write back into the draft.
        connect(count, &QLineEdit::textEdited, this, [this, i](const QString& value) {
            if (i < m_draft.labourList.size())
                m_draft.labourList[i].value = value;
        });
        layout->addWidget(count, 1);
        QToolButton* remove = mark(QStringLiteral("removeLabourButton"), Glyph::Kind::Minus, tr("Remove ") + name);
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (i < m_draft.labourList.size())
                m_draft.labourList.removeAt(i);
            dynamicCustomType();
        });
        layout->addWidget(remove);
        m_labourBlock->addWidget(labelled(name, row));
    }
}

// Draws yesterday's activities as rows that can be ticked. The whole block, with its button and
// divider, is hidden when the list is empty, so no heading stands without rows.
void AddDprScreen::yesterdayWorkDone() {
    QLayout* block = m_yesterdayBlock->layout();
    clearLayout(block);
    m_yesterdayBlock->setVisible(!m_draft.yesterdayList.isEmpty());
    if (m_draft.yesterdayList.isEmpty())
        return;
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->addWidget(heading(tr("Yesterday Work Done:")), 0, 0);
    grid->addWidget(heading(tr("Target Achieved On")), 0, 1);
    for (int i = 0; i < m_draft.yesterdayList.size(); ++i) {
        const DprYesterdayActivity& row = m_draft.yesterdayList[i];
        // Numbered from 0, as the service's own page numbers them.
        auto* line = new QPushButton(QString::number(i) + QStringLiteral(". ") + textOf(row.description));
        line->setObjectName(QStringLiteral("yesterdayRow"));
        line->setFlat(true);
        // Lets Return press the focused row, as Space does; outside a dialog a push button does
        // not do so by default.
        line->setAutoDefault(true);
        line->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 4px; }"
                                           "QPushButton:focus { background: #eeeeee; }"));
        auto* date = new QPushButton(textOf(row.targetdate));
        date->setObjectName(QStringLiteral("yesterdayTick"));
        date->setAccessibleName(TextFilter::shown(
            tr("Tick ") + QString::number(i) + QStringLiteral(". ") + textOf(row.description), false));
        date->setFlat(true);
        date->setAutoDefault(true);
        // Right-to-left layout puts the icon on the right of the date, so the tick marks stand at
        // the outer edge.
        date->setLayoutDirection(Qt::RightToLeft);
        date->setStyleSheet(line->styleSheet());
        // Reads the tick from the draft each time instead of keeping a copy, so the icon cannot
        // drift from the stored state. The index check covers a list that has become shorter than
        // this row expects.
        auto paint = [this, i, date] {
            const bool ticked = i < m_draft.yesterdayList.size() && m_draft.yesterdayList[i].ticked;
            date->setIcon(ticked ? Glyph::icon(Glyph::Kind::CircleTicked, kTicked, 22)
                                 : Glyph::icon(Glyph::Kind::Circle, Qt::gray, 22));
        };
        paint();
        auto toggle = [this, i, paint] {
            if (i >= m_draft.yesterdayList.size())
                return;
            m_draft.yesterdayList[i].ticked = !m_draft.yesterdayList[i].ticked;
            paint();
        };
        // The description and the date are separate buttons with the same handler, so a click on
        // either flips the one tick of that row.
        connect(line, &QPushButton::clicked, this, toggle);
        connect(date, &QPushButton::clicked, this, toggle);
        // Grid row 0 holds the headings, so entry 0 goes to grid row 1.
        grid->addWidget(line, i + 1, 0);
        grid->addWidget(date, i + 1, 1);
    }
    auto* table = new QWidget;
    table->setLayout(grid);
    block->addWidget(table);
    QPushButton* add = outlined(tr("ADD TO TODAY'S PLAN"));
    add->setObjectName(QStringLiteral("addToTodaysPlanButton"));
    // The ticks are already in the draft, so addToTodaysPlan() needs nothing from the widgets.
    // Today's block is then redrawn to show the result.
    connect(add, &QPushButton::clicked, this, [this] {
        addToTodaysPlan(m_draft);
        todaysPlanActivity();
    });
    block->addWidget(add);
    block->addWidget(divider());
}

// Rebuilds the planned activities from the draft, with an editable text and date per row. It runs
// after a row is added or removed, which renews both the visible numbers and the indices held by
// the handlers.
void AddDprScreen::todaysPlanActivity() {
    clearLayout(m_todayBlock);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    // Each heading spans two columns: the first covers the number and the text, the second the
    // date and the remove mark.
    grid->addWidget(heading(tr("Today's Planned Activity:")), 0, 0, 1, 2);
    grid->addWidget(heading(tr("Target Completion On")), 0, 2, 1, 2);
    for (int i = 0; i < m_draft.todayPlanList.size(); ++i) {
        // A reference and not a copy, because the two edit texts are written back into the draft
        // just below.
        DprYesterdayActivity& row = m_draft.todayPlanList[i];
        // The inputs show the row as it stands.
        row.descriptionEdit = textOf(row.description);
        row.targetDateEdit = textOf(row.targetdate);
        grid->addWidget(new AppText(QString::number(i + 1) + QStringLiteral(" ."), 16), i + 1, 0);
        QLineEdit* planned = input(QStringLiteral("plannedActivityField"), tr("Please Enter Planned Activity"));
        planned->setText(row.descriptionEdit);
        connect(planned, &QLineEdit::textEdited, this, [this, i](const QString& value) {
            if (i >= m_draft.todayPlanList.size())
                return;
            // The description must be written along with descriptionEdit: each rebuild refills
            // descriptionEdit from description, so text stored in the edit copy alone would be
            // lost when a row is added or removed.
            DprYesterdayActivity& r = m_draft.todayPlanList[i];
            r.description = value;
            r.typed = value;
            r.descriptionEdit = value;
        });
        grid->addWidget(planned, i + 1, 1);
        auto* target = new DateField(tr("Please Select Target Completion Date"), QStringLiteral("dd/MM/yyyy"));
        target->setObjectName(QStringLiteral("targetDateField"));
        target->setText(row.targetDateEdit);
        target->setMinimumWidth(target->sizeHint().width()); // its hint whole
        connect(target, &DateField::dateChanged, this, [this, i, target](const QDate&) {
            if (i >= m_draft.todayPlanList.size())
                return;
            DprYesterdayActivity& r = m_draft.todayPlanList[i];
            // Stores the date as the field shows it, in dd/MM/yyyy form, for example 05/03/2024.
            // The rebuild puts this same text back with setText(), so no date is parsed here.
            r.targetdate = target->text();
            r.targetDateEdit = target->text();
        });
        grid->addWidget(target, i + 1, 2);
        // The first row gets no remove mark. Removal therefore works from index 1 upward and
        // cannot empty the list, leaving at least one row to type in.
        if (i > 0) {
            QToolButton* remove = mark(QStringLiteral("removePlanButton"), Glyph::Kind::Close,
                                       tr("Remove planned activity %1").arg(i + 1));
            connect(remove, &QToolButton::clicked, this, [this, i] {
                if (i < m_draft.todayPlanList.size())
                    m_draft.todayPlanList.removeAt(i);
                todaysPlanActivity();
            });
            grid->addWidget(remove, i + 1, 3);
        }
    }
    auto* table = new QWidget;
    table->setLayout(grid);
    m_todayBlock->addWidget(table);
}

// Shows goods read-only; the form offers no way to change them, and report() passes the list on as
// it was loaded. Like yesterday's block, it disappears with its dividers when the list is empty.
void AddDprScreen::goodsReceived() {
    QLayout* block = m_goodsBlock->layout();
    clearLayout(block);
    m_goodsBlock->setVisible(!m_draft.goodsList.isEmpty());
    if (m_draft.goodsList.isEmpty())
        return;
    block->addWidget(divider());
    auto* grid = new QGridLayout;
    grid->setColumnStretch(0, 1);
    grid->addWidget(heading(tr("Goods Received")), 0, 0);
    grid->addWidget(heading(tr("QTY")), 0, 1, Qt::AlignRight);
    for (int i = 0; i < m_draft.goodsList.size(); ++i) {
        const OrderDeliveredList& g = m_draft.goodsList[i];
        auto* name = new AppText(QString::number(i + 1) + QStringLiteral(". ") + textOf(g.name), 16);
        name->setObjectName(QStringLiteral("goodsName"));
        grid->addWidget(name, i + 1, 0);
        // Quantity and unit are joined by a space: "50" and "bags" read "50 bags".
        auto* quantity = new AppText(textOf(g.total_quantity) + u' ' + textOf(g.unit), 16, Qt::black, Qt::AlignRight);
        quantity->setObjectName(QStringLiteral("goodsQuantity"));
        grid->addWidget(quantity, i + 1, 1);
    }
    auto* table = new QWidget;
    table->setLayout(grid);
    block->addWidget(table);
    block->addWidget(divider());
}

// Lists the progress lines numbered from 1. Removing a line redraws all of them, so after the
// second of three goes, the third is shown as 2 and its button holds index 1.
void AddDprScreen::workProgressList() {
    clearLayout(m_progressBlock);
    for (int i = 0; i < m_draft.workProgressList.size(); ++i) {
        auto* row = new QWidget;
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        const QString title = textOf(m_draft.workProgressList[i].title);
        auto* line = new AppText(QString::number(i + 1) + QStringLiteral(". ") + title, 16);
        line->setObjectName(QStringLiteral("workProgressLine"));
        layout->addWidget(line, 1);
        QToolButton* remove =
            mark(QStringLiteral("removeWorkProgressButton"), Glyph::Kind::Close, tr("Remove ") + title);
        connect(remove, &QToolButton::clicked, this, [this, i] {
            if (i < m_draft.workProgressList.size())
                m_draft.workProgressList.removeAt(i);
            workProgressList();
        });
        layout->addWidget(remove);
        m_progressBlock->addWidget(row);
    }
}

// Draws the upload tile, then files picked on this device, then documents the service already has.
// The two kinds differ in removal: a picked file just leaves m_pickedFiles, while a stored
// document needs a request to the service.
void AddDprScreen::uploadRow() {
    QLayout* row = m_uploadBlock->layout();
    clearLayout(row);
    QPushButton* upload = DailyReportLook::uploadTile(QStringLiteral("uploadTile"), tr("Upload"));
    connect(upload, &QPushButton::clicked, this, &AddDprScreen::pickFile);
    row->addWidget(upload);

    // A tile with a close mark at its top right corner, 140 wide.
    auto tile = [](QWidget* body, QToolButton* close, const QString& caption) {
        QWidget* t = FileTiles::withCloseMark(body, close, caption);
        t->setFixedWidth(140);
        return t;
    };
    // A file that is no picture shows an empty frame.
    auto picture = [](const QPixmap& pm) { return DailyReportLook::picture(pm, true); };
    const QPixmap pdfMark(QStringLiteral(":/images/projectmanagement/pdf.png"));
    const QPixmap videoMark = Glyph::pixmap(Glyph::Kind::VideoCamera, Qt::black, 60);

    for (int i = 0; i < m_pickedFiles.size(); ++i) {
        const QString path = m_pickedFiles[i];
        const QString name = QFileInfo(path).fileName();
        const QString kind = fileExtension(path);
        QWidget* body = nullptr;
        if (kind == u"jpg" || kind == u"jpeg" || kind == u"png") {
            body = picture(QPixmap(path));
        } else if (kind == u"mp4") {
            body = picture(videoMark);
        } else if (kind == u"pdf") {
            body = DailyReportLook::pickedPdfTile(this, path);
        } else {
            continue; // sent with the report, shown by no tile
        }
        body->setAccessibleName(TextFilter::named(name, QStringLiteral("Document")));
        QToolButton* close = mark(QStringLiteral("removePickedButton"), Glyph::Kind::Close, tr("Remove ") + name);
        // Removal goes by index and not by path, since the same file can be picked twice and just
        // the clicked entry should go.
        connect(close, &QToolButton::clicked, this, [this, i] {
            if (i < m_pickedFiles.size())
                m_pickedFiles.removeAt(i);
            uploadRow();
        });
        row->addWidget(tile(body, close, QString()));
    }

    for (const QString& name : std::as_const(m_draft.uploadedDocuments)) {
        QWidget* body = nullptr;
        switch (dprDocumentKind(name)) {
        case DprDocumentKind::Pdf:
            body = picture(pdfMark);
            break;
        case DprDocumentKind::Video:
            body = picture(videoMark);
            break;
        case DprDocumentKind::Picture: {
            auto* image = new NetworkImage;
            image->setFixedSize(100, 100);
            image->load(services().network, dprDocumentUrl(name));
            body = image;
            break;
        }
        }
        body->setAccessibleName(TextFilter::named(name, QStringLiteral("Document")));
        QToolButton* close = mark(QStringLiteral("removeDocumentButton"), Glyph::Kind::Close, tr("Remove ") + name);
        // The name is captured by value, because the list it comes from may have changed by the
        // time the reply arrives. An index could then point at another document.
        connect(close, &QToolButton::clicked, this, [this, name] { deleteDocUploaded(name, m_reportId); });
        QWidget* t = tile(body, close, name);
        t->setObjectName(QStringLiteral("uploadedDocument"));
        row->addWidget(t);
    }
    // The stretch takes up the spare width and keeps the tiles at the left. The cast is needed
    // because layout() returns a QLayout, which has no addStretch(); the constructor installed a
    // QHBoxLayout here.
    static_cast<QHBoxLayout*>(row)->addStretch(1);
}

// Adds one file per call: the first of the answer is kept and an empty answer, with nothing
// picked, changes nothing. The file is not sent yet; that happens on saving. The guarded pointer
// covers an answer that comes after the screen is gone.
void AddDprScreen::pickFile() {
    services().filePicker.pickFiles(this,
                                    {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                     QStringLiteral("mp4"), QStringLiteral("pdf")},
                                    false, [self = QPointer(this)](const QStringList& files) {
                                        if (!self || files.isEmpty())
                                            return;
                                        self->m_pickedFiles << files.first();
                                        self->uploadRow();
                                    });
}

// The document leaves the draft and its tile disappears in the reply handler, not at the click, so
// the tile stays while the service has not answered.
void AddDprScreen::deleteDocUploaded(const QString& documentName, const QString& reportId) {
    Api::act<Api::NoPayload>(
        this, QStringLiteral("dpr-document-remove"),
        {{QStringLiteral("project_dpr_id"), reportId}, {QStringLiteral("document_name"), documentName}},
        [this, documentName](Api::NoPayload&&) {
            m_draft.uploadedDocuments.removeOne(documentName);
            uploadRow();
        });
}

void AddDprScreen::commonAleertModal(const QString& message) {
    showPlainDialog(this, message, {{tr("CLOSE"), {}}});
}

// The callback brings no result: the choice is read from m_draft by showSummaries(). It holds a
// guarded pointer because the dialog is owned by the navigator and may outlive this screen.
void AddDprScreen::selectContractorModal() {
    navigator()->pushDialog(new SelectContractorModal(m_draft, m_contractorSearch, [self = QPointer(this)] {
        if (self)
            self->showSummaries();
    }));
}

// Gives the dialog two ways back: one to refresh the summaries after a change, the other to open
// the dialog for an activity that is not listed.
void AddDprScreen::selectActivityModal() {
    auto changed = [self = QPointer(this)] {
        if (self)
            self->showSummaries();
    };
    auto custom = [self = QPointer(this)] {
        if (self)
            self->addCustomActivityModal();
    };
    navigator()->pushDialog(new SelectActivityModal(m_draft, m_activitySearch, changed, custom));
}

void AddDprScreen::addCustomActivityModal() {
    // Works on the same m_activitySearch as the selection dialog, so a search that found nothing
    // can be added as the new name without typing it again. ADD clears that text before this
    // callback runs, which is why the name comes as an argument.
    navigator()->pushDialog(new AddCustomActivityModal(m_activitySearch, [self = QPointer(this)](const QString& name) {
        if (!self)
            return;
        addCustomActivity(self->m_draft, name);
        self->showSummaries();
    }));
}

void AddDprScreen::enterCustomCategoryModal() {
    navigator()->pushDialog(
        new EnterCustomCategoryModal(m_customCategory, [self = QPointer(this)](const QString& name) {
            if (!self)
                return;
            // The category becomes another labour entry in the draft, so the labour rows are
            // rebuilt to give it a field.
            addCustomCategory(self->m_draft, name);
            self->dynamicCustomType();
        }));
}

// Takes a snapshot of the form from its three sources: lists from the draft, texts from the
// widgets, and ids, date and picked files from the members. Both SAVE and PREVIEW go through it,
// so a new field must be added here to reach either. Documents already stored are not part of it,
// as their removal is sent at once.
DprReport AddDprScreen::report() const {
    DprReport r;
    r.labourList = m_draft.labourList;
    r.workProgressList = m_draft.workProgressList;
    r.slabId = m_slabId;
    r.slabNo = m_slabNoSent;
    r.dprDate = dprDate(m_reportDate);
    r.workType = m_workType->text();
    r.activityList = offeredActivities(m_draft);
    r.contractorList = m_draft.contractorList;
    r.pickedFiles = m_pickedFiles;
    r.goodsList = m_draft.goodsList;
    r.yesterdayList = m_draft.yesterdayList;
    r.todayPlanList = m_draft.todayPlanList;
    r.difficulties = m_difficulties->toPlainText();
    r.reportId = m_reportId;
    return r;
}

void AddDprScreen::wsSetdprpreview() {
    // Hands the SAVE button to the request, so that the request can tie its progress to the button
    // that started it.
    Api::ActOptions options;
    options.button = m_save;
    // The form's values and the picked files travel in one upload. Unlike preview(), this path
    // does not call previewProblem(), so a report can be saved before all of it is filled in.
    Api::actUpload<Api::NoPayload>(
        this, dprUpload(dprSaveFields(userId(), m_scope, report()), m_pickedFiles),
        [this](Api::NoPayload&&) {
            showPlainDialog(this, tr("Saved Successfully."),
                            {{tr("Okay"),
                              [self = QPointer(this)] {
                                  if (self)
                                      self->navigator()->remove(self);
                              }}},
                            {.closesOnOutsideTap = false});
        },
        options);
}

// Checks the draft and the work type first; any message stops here and leaves the form as it was.
void AddDprScreen::preview() {
    const QString problem = previewProblem(m_draft, m_workType->text());
    if (!problem.isEmpty()) {
        commonAleertModal(problem);
        return;
    }
    // Must run before report(), which copies the plan list: numbering done afterwards would reach
    // the draft but not the copy given to the preview.
    numberTodayPlan(m_draft);
    const DprReport r = report();
    // The preview gets the values of the snapshot, and the form stays beneath it with its draft
    // intact. Coming back with any result other than the generated one lets the user go on
    // editing.
    navigator()->push(new PreviewDPRScreen(m_scope, r.labourList, r.workProgressList, r.slabId, r.slabNo, r.dprDate,
                                           r.workType, r.activityList, r.contractorList, r.pickedFiles, r.goodsList,
                                           r.yesterdayList, r.todayPlanList, r.difficulties, r.reportId),
                      [self = QPointer(this)](const QVariant& result) {
                          // A generated report closes the form too, back to the list.
                          if (self && result.toString() == PreviewDPRScreen::generatedResult())
                              self->navigator()->remove(self);
                      });
}
