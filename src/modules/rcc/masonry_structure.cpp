/*
 * Shows one tower's masonry items as a paged list of cards, of which one at a time opens to its
 * drawings and checks. The paged list loads through fetchGetMasonryDetails, and the view asks
 * buildItem for each row's widget, which joins the card with the expanded part when that row is
 * the open one. A tap on a card goes through toggle, which moves m_expanded and m_rememberedNo,
 * and the expanded part passes that number on. Check pages are pushed through open, whose callback
 * fetches the list again.
 */
#include "modules/rcc/masonry_structure.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/rcc/drawings_list.h"
#include "modules/rcc/rcc_structure.h"
#include "modules/rcc/rcc_structure_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/status_marks.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

using StatusMarks::StatusMark;

MasonryStructure::MasonryStructure(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    m_frame.setHeading(QStringLiteral("MASONRY"));
    m_view = new CardListView;
    m_view->setObjectName(QStringLiteral("masonryList"));
    m_view->setAccessibleName(QStringLiteral("Masonry items"));
    m_view->setFactory([this](int row, QWidget* parent) { return buildItem(row, parent); });
    m_frame.stack()->setContent(m_view);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &MasonryStructure::reload);

    m_list.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_list.setText([](const MasonryDetail& m) { return m.masonry_no.value_or(QString()); });
    m_list.setKey([](const MasonryDetail& m) { return m.masonry_id.value_or(QString()); });
    m_list.setLoader([this](const QString& offset, PagedList<MasonryDetail>::Deliver ok,
                            PagedList<MasonryDetail>::Fail fail) { fetchGetMasonryDetails(offset, ok, fail); });
    connect(&m_list, &PagedListBase::pageLoaded, this, &MasonryStructure::pageTaken);
    m_frame.stack()->follow(&m_list);
    m_view->setPagedList(&m_list);
}

void MasonryStructure::initState() {
    m_rememberedNo.clear();
    m_list.refresh();
}

void MasonryStructure::fetchGetMasonryDetails(const QString& offset, PagedList<MasonryDetail>::Deliver ok,
                                              PagedList<MasonryDetail>::Fail fail) {
    // The pointer is copied into both handlers below and turns null if the dialog is deleted
    // meanwhile, so it is tested before connect uses it.
    const QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    // Should the screen go first, its dialog goes with it.
    if (dialog)
        connect(this, &QObject::destroyed, dialog, [dialog] { CustomLoading::close(dialog); });
    // Either handler closes the dialog before it passes its outcome on, so the dialog is already
    // closed when the list acts. The offset of the reply travels with its rows as one page.
    Api::fetch<GetProjectMasonryResponse>(
        QStringLiteral("get-project-masonry"), slabListFields(offset, scopeFields(m_scope)), this,
        [dialog, ok](GetProjectMasonryResponse&& r) {
            CustomLoading::close(dialog);
            ok(Page<MasonryDetail>{std::move(r.masonry_details), r.offset});
        },
        [dialog, fail](const Api::Problem& problem) {
            CustomLoading::close(dialog);
            fail(problem);
        });
}

void MasonryStructure::reload() {
    m_list.refresh();
}

// Judges by the rows the list holds, not by the page that just came: with 20 rows loaded, an empty
// next page leaves the content showing, while a first page without rows shows the empty state.
void MasonryStructure::pageTaken() {
    if (m_list.rowCount() == 0)
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

// A null page is ignored, so the hub stays as it is. The callback reloads through a guarded
// pointer and does nothing if this screen was deleted first.
void MasonryStructure::open(QWidget* page) {
    if (!page)
        return;
    navigator()->push(page, [self = QPointer<MasonryStructure>(this)](const QVariant&) {
        if (self)
            self->reload();
    });
}

// At most one card is open, with -1 for none. With row 2 open, a tap on row 5 passes 2 and 5 to
// the view, and a tap on row 2 passes 2 and -1. Both members are set before switchOpen because
// buildItem and buildExpanded read them when a row is built.
void MasonryStructure::toggle(int row) {
    const MasonryDetail* item = m_list.at(row);
    if (!item)
        return;
    const int before = m_expanded;
    m_expanded = row == m_expanded ? -1 : row;
    m_rememberedNo = item->masonry_no.value_or(QString());
    m_view->switchOpen(before, m_expanded);
}

QWidget* MasonryStructure::buildItem(int row, QWidget* parent) {
    const MasonryDetail* item = m_list.at(row);
    if (!item)
        return nullptr;
    // A closed row passes null for its expanded part, so drawings and checks are built just for
    // the open one.
    return StatusMarks::hubItem(parent, QStringLiteral("masonryItem"), MyExpandableWidget(row, *item),
                                row == m_expanded ? buildExpanded(*item) : nullptr);
}

QWidget* MasonryStructure::MyExpandableWidget(int row, const MasonryDetail& item) {
    const QString number = item.masonry_no.value_or(QString());
    QVBoxLayout* column = nullptr;
    TapCard* card =
        StatusMarks::hubCard(QStringLiteral("masonryCard"), number, QStringLiteral("Masonry item"), &column);
    connect(card, &TapCard::tapped, this, [this, row] { toggle(row); });
    const QString title = item.complet_titile.value_or(QString());
    StatusMarks::addCardHeading(column, number, QStringLiteral("masonryNo"), title,
                                RccRules::completionDone(title, item.complet_status),
                                item.error_title.value_or(QString()), item.est_complet_date.value_or(QString()));

    auto* body = new QHBoxLayout;
    body->addWidget(StatusMarks::completedOn(item.completed_date.value_or(QString())), 1, Qt::AlignTop);
    auto* heads = new QVBoxLayout;
    heads->setSpacing(4);
    for (const RccRules::HeadCheckRow& head : RccRules::headCheckRows(item.masonry_check)) {
        auto* line = new QHBoxLayout;
        line->addStretch(1);
        auto* label = new AppText(head.label, 14);
        label->setObjectName(QStringLiteral("headCheckLabel"));
        line->addWidget(label);
        line->addWidget(new StatusMark(StatusMarks::doneOrOpen(head.done), 18));
        heads->addLayout(line);
    }
    body->addLayout(heads);
    column->addLayout(body);

    StatusMarks::addIssueLine(column, RccRules::issueLine(item.issue_report.value_or(QString())));
    return card;
}

// Drawings come first, then one block per head check. The header and its divider are added even if
// the item has no drawings.
QWidget* MasonryStructure::buildExpanded(const MasonryDetail& item) {
    auto* part = new QWidget;
    part->setObjectName(QStringLiteral("masonryExpanded"));
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(StatusMarks::drawingsHeader(nullptr));
    column->addWidget(StatusMarks::divider(Qt::black));
    const QString masonryId = item.masonry_id.value_or(QString());
    // Each DrawingsList gets a callback with this guarded pointer instead of a bare this, so a
    // call after the screen's end does nothing.
    const QPointer<MasonryStructure> self(this);
    for (const get_project_masonry::Drawing& drawing : item.drawings)
        column->addWidget(new DrawingsList(m_scope, drawing, m_rememberedNo, masonryId, m_routes, [self] {
            if (self)
                self->reload();
        }));
    for (const MasonryCheck& check : item.masonry_check)
        column->addWidget(SlabCheckList(check, masonryId));
    return part;
}

QWidget* MasonryStructure::SlabCheckList(const MasonryCheck& check, const QString& masonryId) {
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("headCheckBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* heading =
        new AppText(check.head_title.value_or(QString()).toUpper(), 15, Qt::black, Qt::AlignLeft, QFont::Bold);
    heading->setContentsMargins(12, 10, 12, 6);
    column->addWidget(heading);
    const QString headId = check.head_id.value_or(QString());
    for (const InnerBlock& inner : check.inner_block) {
        const QString label = inner.check_title.value_or(QString());
        // Only "1" counts as reported; "0" or another value does not. The same flag goes to the
        // row and to the page a tap opens.
        const bool reported = inner.check_status_ok == QLatin1String("1");
        TapCard* row = StatusMarks::checkRow(QStringLiteral("innerCheckRow"), label, reported);
        // The check and both ids are captured as copies, because the item they come from belongs
        // to the list and a reload may replace it. m_rememberedNo is read at the tap instead. With
        // no masonryStatus route set, a tap does nothing.
        connect(row, &TapCard::tapped, this, [this, inner, headId, masonryId, reported] {
            if (m_routes.masonryStatus)
                open(m_routes.masonryStatus(m_scope, m_rememberedNo, inner, headId, masonryId, reported));
        });
        column->addWidget(row);
    }
    column->addWidget(StatusMarks::divider(StatusMarks::grey));
    // Heads share check titles ("Curing"): each row says its head.
    nameControlsAfterRow(block, check.head_title.value_or(QString()));
    return block;
}
