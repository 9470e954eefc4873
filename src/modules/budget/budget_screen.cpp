/*
 * Shows the budget summary of one project, drawn entirely from members that hold the last reply.
 * fetchProjectBudget sends the project, tower and date range, stores the answer and calls redraw,
 * which rebuilds the card area and then the totals panel through redrawTotals. Taps on the tower
 * list, a card's arrow or the totals arrow change a member first and then rebuild from it, so the
 * widgets themselves keep no state. A tap on a card goes through openCard, which picks the detail
 * page by the card's title and fetches the summary again once that page closes.
 */
#include "modules/budget/budget_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/date_format.h"
#include "modules/budget/po_raw_material/budget_categories.h"
#include "modules/budget/po_raw_material/raw_material_over_budget.h"
#include "modules/budget/statutory_cost_screen/statutory_cost_screen.h"
#include "modules/budget/wo_contracts/budget_wo_categories.h"
#include "modules/budget/wo_contracts/contract_over_budget_screen.h"
#include "ui/frame/date_range_filter.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/icon_button.h"
#include "ui/widgets/tap_card.h"

using namespace BudgetRules;

namespace {
// The icon lets mouse events through, so a tap that lands on it still reaches the row or card it
// sits in.
QLabel* mark(const QIcon& icon, int size = 20) {
    auto* label = new QLabel;
    label->setPixmap(icon.pixmap(size, size));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A label on the left and money on the right.
QWidget* amountRow(const QString& label, const QString& value, const QString& name, bool red = false) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->addWidget(TableLook::text(label, 15), 1);
    AppText* amount = TableLook::text(value, 15, red ? TableLook::red : QColor(Qt::black), QFont::DemiBold,
                                      Qt::AlignRight | Qt::AlignVCenter);
    amount->setObjectName(name);
    layout->addWidget(amount);
    return row;
}
} // namespace

// Builds the fixed parts once: tower row, date filter, scroll area and totals panel. What depends
// on a reply is left to redraw, and no request goes out until initState.
BudgetScreen::BudgetScreen(const ProjectScope& scope, QWidget* parent)
    : BudgetPage(scope, parent)
    , m_towarId(scope.towarId)
    , m_towerName(scope.towerName) {
    m_frame.setHeading(QStringLiteral("BUDGET"));

    m_towerRow = tapRow(m_towerLabel, [this] { selectTowarModal(); });
    m_towerRow->setObjectName(QStringLiteral("towerRow"));
    auto* towerLine = new QHBoxLayout(m_towerRow);
    towerLine->setContentsMargins(16, 8, 16, 8);
    m_towerText = TableLook::text(m_towerLabel.toUpper(), 16, Qt::black, QFont::DemiBold);
    m_towerText->setObjectName(QStringLiteral("towerLabel"));
    towerLine->addStretch(1);
    towerLine->addWidget(m_towerText);
    towerLine->addWidget(mark(TableLook::arrow(90)));
    towerLine->addStretch(1);
    body()->addWidget(m_towerRow);

    m_dates = new DateRangeFilter(QStringLiteral("yyyy/M/d"));
    connect(m_dates, &DateRangeFilter::submitted, this, &BudgetScreen::fetchProjectBudget);
    // The held reply is drawn again at once, and the new figures replace it when the fetch that
    // follows answers.
    connect(m_dates, &DateRangeFilter::resetRequested, this, [this] {
        redraw();
        fetchProjectBudget();
    });
    body()->addWidget(m_dates);

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("budgetCards"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body()->addWidget(m_scroll, 1);

    // The panel and its layout live as long as the screen; redrawTotals empties this layout and
    // fills it anew each time.
    m_totals = new QWidget;
    m_totals->setObjectName(QStringLiteral("totalsPanel"));
    new QVBoxLayout(m_totals);
    m_totals->layout()->setContentsMargins(0, 0, 0, 0);
    m_totals->layout()->setSpacing(0);
    body()->addWidget(m_totals);
    // This must stay last, because redraw writes to the tower text, the tower row, the scroll area
    // and the totals panel. With no reply yet the statuses are empty, so the card area holds an
    // empty text and the totals read "Rs 0.00".
    redraw();
}

// Replaces the default "All Tower" label with the name from the scope, then draws it without
// waiting for the reply.
void BudgetScreen::initState() {
    m_towerLabel = m_scope.towerName;
    fetchProjectBudget();
    redraw();
}

// An empty m_towarId asks for all towers, as it is the id of the "All Tower" entry added below.
// The callback copies results, towers and statuses out of the reply before moving it into m_reply;
// moving it first would leave those copies empty. After that m_reply serves the totals and tells
// whether a reply has come.
void BudgetScreen::fetchProjectBudget() {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("start_date"), DateFormat::requestDate(m_dates->from())},
                        {QStringLiteral("end_date"), DateFormat::requestDate(m_dates->to())},
                        {QStringLiteral("towar_id"), m_towarId}};
    load<ProjectBudgetResponse>(QStringLiteral("get-project-budget"), fields, [this](ProjectBudgetResponse&& r) {
        m_results = r.final_budget_result;
        m_towers = r.towar_list;
        // The extra entry is added just where there are towers to choose from, so an empty list
        // stays empty and redraw can hide the tower row by it.
        if (!m_towers.isEmpty())
            m_towers.prepend({Text(QString()), Text(QStringLiteral("All Tower"))});
        m_statuses = {r.budget_status, r.contract_status, r.statutory_status};
        m_reply = std::move(r);
        redraw();
        drawn();
    });
}

// Rebuilds everything that depends on the reply, the tower or the expanded card. It may run before
// the first reply, so it must cope with empty members.
void BudgetScreen::redraw() {
    m_towerText->setFullText(m_towerLabel.toUpper());
    m_towerRow->setAccessibleName(TextFilter::named(m_towerLabel.toUpper(), QStringLiteral("SELECT TOWER")));
    // Shown while no reply has come, and afterwards just when the reply listed towers.
    m_towerRow->setVisible(!m_reply || !m_towers.isEmpty());

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(10);
    // The test is whether a message exists, not whether it has text: an empty message still takes
    // this branch and keeps the cards away while a status is missing.
    if (const std::optional<QString> message = contentMessage(m_statuses)) {
        AppText* text = TableLook::text(*message, 18, Qt::black, QFont::DemiBold, Qt::AlignCenter);
        text->setObjectName(QStringLiteral("budgetMessage"));
        column->addStretch(1);
        column->addWidget(text);
        column->addStretch(1);
    } else {
        // One title goes in for each result, in the same order, so a position returned by
        // shownCards is also an index into m_results. Leaving out a result here would shift the
        // cards onto the wrong data.
        QList<Text> titles;
        for (const FinalBudgetResult& r : std::as_const(m_results))
            titles << r.title;
        for (int position : shownCards(titles, m_statuses)) {
            const FinalBudgetResult& result = m_results.at(position);
            column->addWidget(budgetCard(position, result, !result.arr_budget_cost.isEmpty()));
        }
        column->addStretch(1);
    }
    // Replacing the content would send the list back to the top, so the offset is read first and
    // set again afterwards. The scroll bar limits it to its new range, so shorter content ends up
    // scrolled less far.
    const int scrolled = m_scroll->verticalScrollBar() ? m_scroll->verticalScrollBar()->value() : 0;
    delete m_scroll->takeWidget();
    m_scroll->setWidget(content);
    m_scroll->verticalScrollBar()->setValue(scrolled);
    redrawTotals();
}

// Builds one card. Without cost lines it has a red total and no expand arrow. The tap action holds
// its own copy of the result, so it does not depend on m_results, which the next reply replaces.
QWidget* BudgetScreen::budgetCard(int position, const FinalBudgetResult& result, bool hasLines) {
    const QString title = result.title.value_or(QString());
    TapCard* card = tapRow(title, [this, result] { openCard(result); });
    card->setObjectName(QStringLiteral("budgetCard"));
    card->setRadius(8);
    // A plain widget subclass paints a style sheet background when this attribute is set. The
    // selector names the card, so its border and background do not spread to the labels inside.
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#budgetCard { background: white; border: 1px solid #d0d0d0; "
                                       "border-radius: 8px; }"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(14, 10, 14, 6);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    AppText* titleText = TableLook::text(title, 16, Qt::black, QFont::DemiBold);
    titleText->setObjectName(QStringLiteral("cardTitle"));
    names->addWidget(titleText);
    AppText* subtitle = TableLook::text(result.subtitle.value_or(QString()), 13, TableLook::grey);
    names->addWidget(subtitle);
    top->addLayout(names, 1);
    AppText* total = TableLook::text(money(result.totalcost), 16, hasLines ? QColor(Qt::black) : TableLook::red,
                                     QFont::DemiBold, Qt::AlignRight | Qt::AlignVCenter);
    total->setObjectName(QStringLiteral("cardTotal"));
    top->addWidget(total);
    top->addWidget(mark(TableLook::arrow(0)));
    column->addLayout(top);

    if (!hasLines)
        return card;
    // m_expanded holds a single position, so at most one card is open, and -1 means none. A new
    // reply does not reset it, so the same position stays open after a refresh.
    const bool expanded = m_expanded == position;
    auto* drop = new IconButton(TableLook::arrow(expanded ? -90 : 90), 22,
                                (expanded ? QStringLiteral("Hide cost lines, ") : QStringLiteral("Show cost lines, ")) +
                                    TextFilter::shown(title, false));
    drop->setObjectName(QStringLiteral("dropArrow"));
    connect(drop, &IconButton::clicked, this, [this, position] {
        // With 2 open, a tap on card 2 gives -1 and closes it, while a tap on card 3 gives 3,
        // which opens that one and closes card 2 in the same redraw.
        m_expanded = m_expanded == position ? -1 : position;
        redraw();
    });
    column->addWidget(drop, 0, Qt::AlignHCenter);
    if (!expanded)
        return card;
    for (int i = 0; i < result.arr_budget_cost.size(); ++i) {
        const ArrBudgetCost& line = result.arr_budget_cost.at(i);
        if (i > 0)
            column->addWidget(TableLook::divider());
        const QString lineTitle = line.title.value_or(QString());
        auto* row = new QHBoxLayout;
        AppText* name = TableLook::text(lineTitle, 14);
        name->setObjectName(QStringLiteral("costLineTitle"));
        row->addWidget(name, 1);
        // Colour and weight follow the exact title text from the service; a line with another
        // spelling is drawn in plain black.
        AppText* value = TableLook::text(
            money(line.amount), 14, lineTitle == u"Total Over Budget Cost" ? TableLook::red : QColor(Qt::black),
            lineTitle == u"Total Cost to Incur" ? QFont::DemiBold : QFont::Normal, Qt::AlignRight | Qt::AlignVCenter);
        value->setObjectName(QStringLiteral("costLineAmount"));
        row->addWidget(value);
        column->addLayout(row);
    }
    column->addWidget(TableLook::divider(Qt::black));
    return card;
}

// The page is chosen by title, not by position. The two over-budget pages also need their own
// approval, the budget's for raw materials and the contract's for contracts; any other title
// leaves page null and the tap does nothing. The first two pages are handed the card's cost lines,
// which they use for their totals.
void BudgetScreen::openCard(const FinalBudgetResult& result) {
    // The chosen tower's name goes on with its id, so the opened screen's title names the tower it shows.
    ProjectScope scope = m_scope;
    scope.towarId = m_towarId;
    scope.towerName = m_towerName;
    const QString title = result.title.value_or(QString());
    QWidget* page = nullptr;
    if (title == cardTitle(0))
        page = new BudgetCategories(scope, result.arr_budget_cost);
    else if (title == cardTitle(1))
        page = new BudgetWoCategories(scope, result.arr_budget_cost);
    else if (title == cardTitle(2))
        page = new StatutoryCostScreen(scope, QString(), QStringLiteral("CONTRACTS"));
    else if (title == cardTitle(3) && approved(m_statuses.budget))
        page = new RawMaterialOverBudget(scope, QString(), QStringLiteral("Over Budget"));
    else if (title == cardTitle(4) && approved(m_statuses.contract))
        page = new ContractOverBudgetScreen(scope, QString(), QStringLiteral("CONTRACTS"));
    if (!page)
        return;
    // The callback runs when the page closes, by which time this screen may be gone; the guarded
    // pointer then turns it into nothing.
    navigator()->push(page, [self = QPointer(this)](const QVariant&) {
        if (self)
            self->fetchProjectBudget();
    });
}

// A tap on an entry applies that tower at once, closes the dialog and fetches; the two buttons
// just close it.
void BudgetScreen::selectTowarModal() {
    auto* dialog =
        new PlainDialog(QStringLiteral("SELECT TOWER"),
                        PlainDialog::Options{.closesOnOutsideTap = false, .buttonWidth = PlainDialog::fullWidth});
    dialog->setObjectName(QStringLiteral("towerDialog"));
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(2);
    QPointer<PlainDialog> guard(dialog);
    for (const auto& tower : std::as_const(m_towers)) {
        // Name and id are copied into the tap action because a reply that arrives while the dialog
        // is open replaces m_towers.
        const QString name = tower.towar_name.value_or(QString());
        const QString id = tower.towar_id.value_or(QString());
        // With no tower chosen m_towarId is empty, which matches the "All Tower" entry and ticks
        // it.
        const bool chosen = id == m_towarId;
        TapCard* entry = tapRow(name, [this, guard, id, name] {
            m_towarId = id;
            m_towerLabel = name;
            // For "All Tower" the label shows that text, but the name handed to opened pages stays
            // empty, so they are not told of a tower by that name.
            m_towerName = id.isEmpty() ? QString() : name;
            if (guard)
                guard->closeDialog();
            redraw();
            fetchProjectBudget();
        });
        entry->setObjectName(QStringLiteral("towerEntry"));
        entry->setChoice(QAccessible::RadioButton);
        entry->setChosen(chosen);
        auto* line = new QHBoxLayout(entry);
        line->setContentsMargins(8, 8, 8, 8);
        line->addWidget(TableLook::text(name, 15), 1);
        line->addWidget(mark(chosen ? Glyph::icon(Glyph::Kind::CircleTicked, QColor(0x2E, 0x7D, 0x32), 22)
                                    : Glyph::icon(Glyph::Kind::Circle, TableLook::grey, 22),
                             22));
        column->addWidget(entry);
    }
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(list);
    // Each entry counts 44 pixels plus 8 in all, with at least one entry and at most 360: three
    // entries give 140, while nine would give 404 and are cut to 360, after which the list
    // scrolls.
    scroll->setMinimumSize(320, std::min(360, 44 * std::max<int>(1, m_towers.size()) + 8));
    dialog->setContent(scroll);
    dialog->addButton(QStringLiteral("NO"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    dialog->addButton(QStringLiteral("YES"), [guard] {
        if (guard)
            guard->closeDialog();
    });
    navigator()->pushDialog(dialog);
}

// Rebuilds the totals panel alone, so its arrow leaves the cards and their scroll offset
// untouched. Before the first reply it works from an empty response, whose absent amounts read "Rs
// 0.00".
void BudgetScreen::redrawTotals() {
    QLayout* column = m_totals->layout();
    clearLayout(column);
    const ProjectBudgetResponse r = m_reply.value_or(ProjectBudgetResponse{});
    column->addWidget(TableLook::divider(Qt::black));
    auto* toggle = new QWidget;
    auto* toggleRow = new QVBoxLayout(toggle);
    toggleRow->setContentsMargins(0, 2, 0, 2);
    toggleRow->setSpacing(0);
    const QString label = m_totalsExpanded ? QStringLiteral("View Less") : QStringLiteral("View More");
    // The angles are the reverse of those on the cards: this panel sits at the bottom and grows
    // upwards, while a card grows downwards.
    auto* arrow = new IconButton(TableLook::arrow(m_totalsExpanded ? 90 : -90), 22, label);
    arrow->setObjectName(QStringLiteral("totalsArrow"));
    connect(arrow, &IconButton::clicked, this, [this] {
        m_totalsExpanded = !m_totalsExpanded;
        redrawTotals();
    });
    toggleRow->addWidget(arrow, 0, Qt::AlignHCenter);
    toggleRow->addWidget(TableLook::text(label, 11, TableLook::grey, QFont::Normal, Qt::AlignCenter));
    column->addWidget(toggle);
    if (m_totalsExpanded) {
        column->addWidget(amountRow(QStringLiteral("Total Paid"), money(r.total_paid), QStringLiteral("totalPaid")));
        column->addWidget(amountRow(QStringLiteral("Total Cost to incur"), money(r.total_cost_to_incur),
                                    QStringLiteral("totalCostToIncur")));
        column->addWidget(amountRow(QStringLiteral("Total OverBudget Cost"), money(r.total_over_budget_cost),
                                    QStringLiteral("totalOverBudgetCost"), true));
        column->addWidget(TableLook::divider());
    }
    // The estimate and the live cost below it stay visible whether or not the panel is expanded.
    column->addWidget(
        amountRow(QStringLiteral("Total Estimated Cost"), money(r.total_cost), QStringLiteral("totalEstimatedCost")));
    auto* live = new QWidget;
    live->setObjectName(QStringLiteral("liveCostBar"));
    live->setAttribute(Qt::WA_StyledBackground);
    live->setStyleSheet(QStringLiteral("#liveCostBar { background: black; }"));
    auto* liveRow = new QHBoxLayout(live);
    liveRow->setContentsMargins(8, 10, 8, 10);
    AppText* liveText = TableLook::text(QStringLiteral("Live Cost Per Sqr.Ft : ") + money(r.cost_per_sqft), 16,
                                        Qt::white, QFont::DemiBold, Qt::AlignCenter);
    liveText->setObjectName(QStringLiteral("liveCost"));
    liveRow->addWidget(liveText);
    column->addWidget(live);
}
