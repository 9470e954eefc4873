/*
 * Shows one tower's slabs as paged cards and leads from them to the slab screens, the print dialog
 * and the issue reports. Showing the screen asks the paged list for its first page; each reply is
 * split into slab rows and page-wide extras, and pageTaken() applies the extras, then has the
 * affected cards built again. Cards are built on demand from the list's records plus m_expanded,
 * m_blockFlag and the remembered slab number and issue count, so these must be set before a card
 * is rebuilt. Most pages opened from here reload the list when they return.
 */
#include "modules/rcc/rcc_structure.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/timing.h"
#include "modules/rcc/drawings_list.h"
#include "modules/rcc/print_drawings_dialog.h"
#include "modules/rcc/rcc_structure_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/message_alert.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

using StatusMarks::StatusMark;

namespace {
const QString kStructureOperation = QStringLiteral("project-rcc-slab");
constexpr char kSpeedInfo[] = "Average Slab speed is based on a algorithm calculated on the last 3 slabs.";
} // namespace

Fields slabListFields(const QString& offset, const Fields& scopeFields) {
    // An empty offset asks for the first page: "" is sent as "0", while "20" goes out unchanged.
    Fields fields{{QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
                  {QStringLiteral("limit"), QStringLiteral("10")}};
    fields += scopeFields;
    return fields;
}

// Builds the widgets and wires the list, but requests nothing; the first load waits for
// initState(), which leaves time for setRoutes() to replace the openers.
RccStructure::RccStructure(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    // An empty route yields a null page, which open() ignores; calling an empty std::function
    // would throw instead. MPR returns without a reload.
    auto* mpr = new BorderButton(
        QStringLiteral("MPR"), [this] { open(m_routes.mpr ? m_routes.mpr(m_scope) : nullptr, false); },
        BorderButton::Look{
            .fill = Qt::black, .ink = Qt::white, .line = Qt::white, .radius = 4, .focusLine = Qt::white});
    mpr->setObjectName(QStringLiteral("mprButton"));
    mpr->setAccessibleName(QStringLiteral("MPR"));
    m_frame.bar()->addAction(mpr);
    m_frame.bar()->addSpacing(50);
    m_frame.setHeading(QStringLiteral("R.C.C STRUCTURE"));

    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("slabList"));
    m_view->setAccessibleName(QStringLiteral("Slabs"));
    // The factory runs whenever a card is needed, so it reads the current members rather than
    // values captured here.
    m_view->setFactory([this](int row, QWidget* parent) { return buildItem(row, parent); });
    m_frame.stack()->setContent(m_view);

    m_speedBar = new TapCard;
    m_speedBar->setRadius(0);
    m_speedBar->setObjectName(QStringLiteral("speedBar"));
    m_speedBar->setAttribute(Qt::WA_StyledBackground);
    m_speedBar->setStyleSheet(QStringLiteral("#speedBar { background: black; }"));
    m_speedBar->setRingColor(Qt::white);
    m_speedBar->setFixedHeight(50);
    auto* speedRow = new QHBoxLayout(m_speedBar);
    speedRow->addStretch(1);
    m_speedText = new AppText(QString(), 16, Qt::white);
    m_speedText->setObjectName(QStringLiteral("speedText"));
    m_speedText->setWordWrap(false); // one line across the bar; a wrapping label would be squeezed by the stretches
    speedRow->addWidget(m_speedText);
    auto* info = new QLabel;
    info->setPixmap(Glyph::pixmap(Glyph::Kind::Info, Qt::white, 20));
    info->setFixedSize(20, 20);
    speedRow->addSpacing(8);
    speedRow->addWidget(info);
    speedRow->addStretch(1);
    connect(m_speedBar, &TapCard::tapped, this, &RccStructure::showSpeedInfo);
    // Hidden until a page brings a speed to show; redrawSpeedBar() decides from then on.
    m_speedBar->hide();
    // The bar runs along the bottom edge under whatever the body shows.
    if (auto* column = qobject_cast<QVBoxLayout*>(layout()))
        column->addWidget(m_speedBar);

    m_list.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_list.setText([](const SlabDetail& s) { return s.slab_no; });
    m_list.setKey([](const SlabDetail& s) { return s.slab_id; });
    // The fields are put together for each request, so every page carries its own offset with the
    // same scope. The reply's slabs go to the list, while its page-wide values wait in m_pending.
    m_list.setLoader(Api::pages<RccStructureDataResponse, SlabDetail>(
        this, kStructureOperation,
        [this](const QString& offset) { return slabListFields(offset, scopeFields(m_scope)); },
        [this](RccStructureDataResponse&& r) {
            // Kept only if the list takes this page (a superseded reply changes nothing).
            m_pending = PageExtras{r.averagedata, r.block_flag.value_or(QString()), r.error_code};
            return Page<SlabDetail>{std::move(r.slab_details), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &RccStructure::pageTaken);
    // Extras of a page that failed must not linger, or the next pageTaken() could apply them to
    // other rows.
    connect(&m_list, &PagedListBase::pageFailed, this, [this] { m_pending.reset(); });
    m_frame.stack()->follow(&m_list);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &RccStructure::reload);
    m_view->setPagedList(&m_list);
}

// Starts with "0" remembered, so no issues button is offered before a slab has been expanded, then
// asks for the first page.
void RccStructure::initState() {
    m_rememberedIssueCount = QStringLiteral("0");
    m_rememberedSlabNo.clear();
    fetchRccStructureDetails();
}

void RccStructure::fetchRccStructureDetails() {
    m_list.refresh();
}

// Serves both the retry signal and the return from a pushed page. m_expanded is left alone, so
// whichever slab takes that position is shown open.
void RccStructure::reload() {
    m_list.refresh();
}

// Applies an accepted page: extras first, then the expanded slab's count, then the rebuilds that
// depend on both. `replaced` tells a fresh list from a page added to the end.
void RccStructure::pageTaken(bool replaced) {
    // The page's cards are built by now; those that show what changed are built again.
    bool rebuildAll = false;
    if (m_pending) {
        // The flag decides whether every card has its Order Supplies button, so a change touches
        // all of them. It must be compared before m_blockFlag is overwritten. The average speed
        // affects the bar alone and needs no rebuild.
        rebuildAll = m_pending->block_flag != m_blockFlag;
        m_averageSpeed = m_pending->averagedata;
        m_blockFlag = m_pending->block_flag;
        m_errorCode = m_pending->error_code;
        m_pending.reset();
    }
    // The expanded position stays across a reload; its count follows the slab now standing there.
    const SlabDetail* expanded = replaced ? m_list.at(m_expanded) : nullptr;
    // An added page leaves `expanded` null and so never counts as a change. After a reload, a
    // remembered "2" against a new "3" stores "3" and rebuilds that one card, unless all are being
    // rebuilt anyway.
    const bool countChanged = expanded && expanded->issue_slab_report != m_rememberedIssueCount;
    if (countChanged)
        m_rememberedIssueCount = expanded->issue_slab_report;
    if (rebuildAll)
        m_view->rebuildAll();
    else if (countChanged)
        m_view->rebuild(m_expanded);
    redrawSpeedBar();
    // Judged by the rows of the whole list, not by this page: an empty page that follows earlier
    // rows still shows content.
    if (m_list.rowCount() == 0)
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

// The blank text that averageSpeedText() gives for a missing value also hides the bar.
void RccStructure::redrawSpeedBar() {
    const QString text = RccRules::averageSpeedText(m_averageSpeed);
    m_speedText->setText(text);
    m_speedBar->setAccessibleName(text);
    m_speedBar->setVisible(!text.isEmpty());
}

void RccStructure::showSpeedInfo() {
    showOkayAlert(this, QString::fromLatin1(kSpeedInfo));
}

void RccStructure::open(QWidget* page, bool reloadOnReturn) {
    if (!page)
        return;
    // The pushed page may finish after this hub is gone, hence the QPointer. Whatever result the
    // page returns is ignored; the reload does not depend on it.
    navigator()->push(page, [self = QPointer<RccStructure>(this), reloadOnReturn](const QVariant&) {
        if (self && reloadOnReturn)
            self->reload();
    });
}

// Opens the tapped row or closes it if it is the open one; at most one is open. With row 2 open, a
// tap on 5 switches from 2 to 5, and a second tap on 5 switches from 5 to -1, meaning none.
void RccStructure::toggle(int row) {
    const SlabDetail* slab = m_list.at(row);
    if (!slab)
        return;
    const int before = m_expanded;
    if (row == m_expanded) {
        m_expanded = -1;
    } else {
        m_expanded = row;
        // buildExpanded() reads the count to decide on the issues button, so it is stored before
        // switchOpen().
        m_rememberedIssueCount = slab->issue_slab_report;
    }
    // Set on closing too. The drawing rows and the status screens get their slab number from here,
    // so it also has to precede switchOpen().
    m_rememberedSlabNo = slab->slab_no;
    m_view->switchOpen(before, m_expanded);
}

// A row without a record gives no widget. The expanded part is built only for the open row, so
// closed cards cost no drawing or check rows.
QWidget* RccStructure::buildItem(int row, QWidget* parent) {
    const SlabDetail* slab = m_list.at(row);
    if (!slab)
        return nullptr;
    return StatusMarks::hubItem(parent, QStringLiteral("slabItem"), buildCard(row, *slab),
                                row == m_expanded ? buildExpanded(*slab) : nullptr);
}

QWidget* RccStructure::buildCard(int row, const SlabDetail& slab) {
    QVBoxLayout* column = nullptr;
    TapCard* card = StatusMarks::hubCard(QStringLiteral("slabCard"), slab.slab_no, QStringLiteral("Slab"), &column);
    // The tap carries the row position, not the slab: toggle() looks up whichever slab stands
    // there at that moment.
    connect(card, &TapCard::tapped, this, [this, row] { toggle(row); });
    // A missing title becomes "", which is more than cosmetic: completionDone() reads the status
    // by a looser rule when the title is empty.
    const QString title = slab.complet_titile.value_or(QString());
    StatusMarks::addCardHeading(column, slab.slab_no, QStringLiteral("slabNo"), title,
                                RccRules::completionDone(title, slab.complet_status), slab.error_title,
                                slab.est_complet_date);

    auto* body = new QHBoxLayout;
    body->addWidget(StatusMarks::completedOn(slab.completed_date), 1, Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(6);
    // Copied because `slab` refers to a record in the list, which a reload may replace while the
    // buttons still hold their handlers.
    const QString slabNo = slab.slab_no;
    const QString slabId = slab.slab_id;
    // Takes a pointer to a route member, so one lambda serves four buttons and the route is looked
    // up at the tap; a route set after the card was built is still used.
    auto slabScreen = [this, slabNo, slabId](const RccRoutes::SlabScreen RccRoutes::*route, bool reloadOnReturn) {
        const RccRoutes::SlabScreen& opener = m_routes.*route;
        open(opener ? opener(m_scope, slabNo, slabId) : nullptr, reloadOnReturn);
    };
    QPushButton* dpr = StatusMarks::outlinedButton(QStringLiteral("Daily Progress Report"),
                                                   [slabScreen] { slabScreen(&RccRoutes::dailyProgressReport, true); });
    dpr->setObjectName(QStringLiteral("dprButton"));
    buttons->addWidget(dpr, 0, Qt::AlignRight);
    // The flag belongs to the page, not the slab: either all cards offer the button or none. A
    // missing flag was stored as "" and hides it.
    if (m_blockFlag == u"1") {
        const QString completionTitle = title;
        QPushButton* supplies =
            StatusMarks::outlinedButton(QStringLiteral("     Order Supplies     "), [slabScreen, completionTitle] {
                qCDebug(lcApp).noquote() << "--------------" << completionTitle;
                slabScreen(&RccRoutes::orderSupplies, true);
            });
        supplies->setObjectName(QStringLiteral("orderSuppliesButton"));
        buttons->addWidget(supplies, 0, Qt::AlignRight);
    }
    auto* checklistRow = new QHBoxLayout;
    checklistRow->addStretch(1);
    // Anything but "0" earns the mark, so a blank flag shows it as well.
    if (slab.check_list_flag != QLatin1String("0")) {
        auto* done = new StatusMark(StatusMark::Kind::Done, 20);
        done->setObjectName(QStringLiteral("checklistMark"));
        checklistRow->addWidget(done);
    }
    QPushButton* checklist = StatusMarks::outlinedButton(QStringLiteral("         Checklist         "),
                                                         [slabScreen] { slabScreen(&RccRoutes::checkList, true); });
    checklist->setObjectName(QStringLiteral("checklistButton"));
    checklistRow->addWidget(checklist);
    buttons->addLayout(checklistRow);
    body->addLayout(buttons);
    column->addLayout(body);

    StatusMarks::addIssueLine(column, RccRules::issueLine(slab.issue_report));
    // Only the first card carries this button, and it passes that first slab's number and id.
    // Coming back from it does not reload the list.
    if (row == 0) {
        QPushButton* excavation = StatusMarks::outlinedButton(
            QStringLiteral("Excavation/Debris"), [slabScreen] { slabScreen(&RccRoutes::excavation, false); });
        excavation->setObjectName(QStringLiteral("excavationButton"));
        column->addWidget(excavation, 0, Qt::AlignLeft);
    }
    // Runs last, when the card already holds all its buttons, including the first row's extra one.
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

// Builds the open slab's lower part from top to bottom: the drawings with their print button, the
// status heading with the issue buttons, then one row per check.
QWidget* RccStructure::buildExpanded(const SlabDetail& slab) {
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("slabExpanded"));
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const QString slabId = slab.slab_id;
    // Looks the slab up by id at the tap instead of keeping a copy, because picks made in the
    // dialog replace the record; a copy would reopen with the old picks. If the slab has left the
    // list, nothing opens.
    QPushButton* print = StatusMarks::outlinedButton(
        QStringLiteral("Print"),
        [this, slabId] {
            for (const SlabDetail& s : m_list.rows())
                if (s.slab_id == slabId)
                    return setReportingToModal(s);
        },
        StatusMarks::grey, StatusMarks::greenText);
    print->setObjectName(QStringLiteral("printButton"));
    print->setIcon(Glyph::icon(Glyph::Kind::Print, StatusMarks::greenText, 18));
    column->addWidget(StatusMarks::drawingsHeader(print));
    column->addWidget(StatusMarks::divider(Qt::black));
    // The drawing rows call back later, possibly once the hub is gone, so they hold a guarded
    // pointer.
    const QPointer<RccStructure> self(this);
    for (const get_rccstructure::Drawing& drawing : slab.drawings)
        column->addWidget(new DrawingsList(m_scope, drawing, m_rememberedSlabNo, slab.slab_id, m_routes, [self] {
            if (self)
                self->reload();
        }));

    const QString slabNo = slab.slab_no;
    // Shared by both issue buttons. The slab's id fills both the check id and the slab id, and its
    // number is the title. The list reloads on return, which refreshes the count.
    auto openIssues = [this, slabId, slabNo] {
        if (m_routes.issueRccReport)
            open(m_routes.issueRccReport(m_scope, slabId, QStringLiteral("1"), slabId, slabNo,
                                         QStringLiteral("plist..drawings[]")),
                 true);
    };
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 10, 12, 10);
    header->setSpacing(10);
    header->addWidget(new AppText(QStringLiteral("SLAB STATUS"), 15, Qt::black, Qt::AlignLeft, QFont::Bold), 1);
    // The remembered count decides whether the button appears, the slab's own count what it says;
    // toggle() and pageTaken() keep the two in step.
    if (RccRules::showsIssuesButton(m_rememberedIssueCount)) {
        QPushButton* issues = StatusMarks::outlinedButton(RccRules::issuesButtonText(slab.issue_slab_report),
                                                          openIssues, StatusMarks::red, StatusMarks::red);
        issues->setObjectName(QStringLiteral("slabIssuesButton"));
        issues->setIcon(Glyph::icon(Glyph::Kind::Warning, StatusMarks::red, 18));
        header->addWidget(issues);
    }
    QPushButton* report = StatusMarks::blackButton(QStringLiteral("Report Issues"), openIssues);
    report->setObjectName(QStringLiteral("reportIssuesButton"));
    header->addWidget(report);
    column->addLayout(header);
    column->addWidget(StatusMarks::divider(Qt::black));

    for (const SlabCheck& check : slab.slab_check) {
        // Exactly "1" counts as reported; the same value marks the row and is passed to the status
        // screen, so both agree.
        const bool reported = check.slab_check_status_ok == u"1";
        TapCard* row = StatusMarks::checkRow(QStringLiteral("slabCheckRow"), check.slab_check_title, reported);
        // The check is captured by value, since the loop's reference points into a record that may
        // be replaced before the tap.
        connect(row, &TapCard::tapped, this, [this, check, slabId, reported] {
            if (m_routes.slabStatus)
                open(m_routes.slabStatus(m_scope, m_rememberedSlabNo, check, slabId, reported), true);
        });
        column->addWidget(row);
    }
    return part;
}

// Opens the print dialog on the slab's drawings and writes each pick back into the list, so that
// the picks are there when the dialog is opened again.
void RccStructure::setReportingToModal(const SlabDetail& slab) {
    const QString slabId = slab.slab_id;
    // The picks live in the slab's records; a reload that replaced the slab ends them.
    auto onToggle = [this, slabId](int index, bool selected) {
        for (int row = 0; row < m_list.rowCount(); ++row) {
            // Searches by id because rows may have moved since the dialog opened. The index is
            // tested against the current drawings: if a reload left 2 of 4, a pick at index 3 is
            // dropped.
            const SlabDetail* s = m_list.at(row);
            if (!s || s->slab_id != slabId || index < 0 || index >= s->drawings.size())
                continue;
            // Records are read-only through at(), so a changed copy takes the old one's place, and
            // the search ends there.
            SlabDetail changed = *s;
            changed.drawings[index].isSelected = selected;
            m_list.replaceRow(row, std::move(changed));
            return;
        }
    };
    auto onSubmit = [this, slabId](const QString& ids) { printDrawings(ids, slabId); };
    navigator()->pushDialog(new PrintDrawingsDialog(slab.drawings, onToggle, onSubmit));
}

// Sends all picked ids in a single request. The confirmation comes from the reply handler, not at
// sending, and nothing here clears the picks.
void RccStructure::printDrawings(const QString& drawingIds, const QString& slabId) {
    Api::ActOptions options;
    options.call.codeOptional = true;
    Api::act<Api::NoPayload>(
        this, QStringLiteral("set-diagram-request"),
        {{QStringLiteral("user_id"), userId()},
         {QStringLiteral("slab_id"), slabId},
         {QStringLiteral("drawing_id"), drawingIds}},
        [this](Api::NoPayload&&) {
            showOkayAlert(this, QStringLiteral("Hard copy will be delivered at site in 3 working days."));
        },
        std::move(options));
}
