/*
 * Builds the three levels of budget tables: categories, the lines of a category, and the vendors
 * or contractors behind a line. Each level has one page class that serves both raw materials and
 * contracts by a flag, and small subclasses that fix the flag. A page sets up its heading and
 * table in the constructor and draws itself empty; initState then sends the request, and the reply
 * is stored before redraw runs again. redraw gives setRows the row names and a function that
 * builds the row at an index, and a tap on a row pushes the page of the next level.
 */
#include "modules/budget/budget_tables.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "modules/accounts/accounts_openers.h"
#include "modules/budget/po_raw_material/budget_categories.h"
#include "modules/budget/po_raw_material/budget_list_screen.h"
#include "modules/budget/po_raw_material/budget_vendor_list.h"
#include "modules/budget/po_raw_material/raw_material_over_budget.h"
#include "modules/budget/wo_contracts/budget_contractor_list.h"
#include "modules/budget/wo_contracts/budget_wo_categories.h"
#include "modules/budget/wo_contracts/budget_wo_list_screen.h"
#include "modules/budget/wo_contracts/contract_over_budget_screen.h"
#include "modules/contracts/contracts_openers.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/layouts.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/tap_card.h"

using namespace BudgetRules;

namespace {

const QString kEmpty;

// A column head: one line, or two with a rule between them.
QWidget* head(const QString& top, const QString& bottom = {}) {
    QList<QWidget*> lines{TableLook::text(top, 13, Qt::black, QFont::DemiBold, Qt::AlignCenter)};
    if (!bottom.isEmpty())
        lines << TableLook::thinRule(Qt::black)
              << TableLook::text(bottom, 13, Qt::black, QFont::DemiBold, Qt::AlignCenter);
    return TableLook::stacked(lines);
}

// Heads and category rows both go through TableLook::columns with the name first, then the
// estimate, then the spent figure, so a change to the order has to be made in both places.
QWidget* heads(const QString& name, QWidget* estimate, QWidget* spent) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("columnHeads"));
    TableLook::columns(row, TableLook::text(name, 13, Qt::black, QFont::Bold), estimate, spent);
    return row;
}

// Both date fields are sent but left empty, so these tables do not follow the date range chosen on
// the summary. The list is taken by value, and the caller must use the returned one.
Fields withDates(Fields fields) {
    fields.append({QStringLiteral("start_date"), QString()});
    fields.append({QStringLiteral("end_date"), QString()});
    return fields;
}

// The screen is already built when it arrives here. If the widget sits in no navigator, nothing
// would take the screen over, so it is deleted instead of leaking.
template <class T> void pushFrom(QWidget* from, T* screen) {
    if (Navigator* nav = Navigator::of(from))
        nav->push(screen);
    else
        delete screen;
}

} // namespace

// ---- categories

CategoriesPage::CategoriesPage(Kind kind, const ProjectScope& scope, const QList<ArrBudgetCost>& costLines)
    : BudgetPage(scope)
    , m_kind(kind)
    , m_costLines(costLines) {
    const bool raw = kind == Kind::RawMaterial;
    m_tracesExceptions = raw;
    // ALL opens the lines page with an empty category id, where a row passes its own id.
    auto* all = new BorderButton(QStringLiteral("ALL"), [this, raw] {
        openLines(QString(), raw ? QStringLiteral("RAW MATERIALS") : QStringLiteral("CONTRACTS"));
    });
    all->setObjectName(QStringLiteral("allButton"));
    all->setFixedSize(70, 32);
    m_frame.setHeading(
        raw ? QStringLiteral("RAW MATERIALS (PURCHASE ORDER)") : QStringLiteral("CONTRACTS (WORK ORDER)"), all);
    buildTable(raw ? heads(QStringLiteral("MATERIAL CATEGORIES"), head(QStringLiteral("Estimated Cost")),
                           head(QStringLiteral("Purchased Cost")))
                   : heads(QStringLiteral("WO CATEGORIES TYPES"), head(QStringLiteral("Estimated Contract")),
                           head(QStringLiteral("Contract Awarded"), QStringLiteral("Contract Paid"))));
    // These totals come from the cost lines of the summary card, not from this page's own request.
    // They are set once here and redraw leaves them alone, so a reply changes the rows and not the
    // totals.
    QList<TotalCell> cells;
    for (const ArrBudgetCost& line : m_costLines) {
        const QString title = line.title.value_or(QString());
        cells.append({title, money(line.amount), title == u"Total Over Budget Cost"});
    }
    setTotals(cells);
    redraw();
}

void CategoriesPage::initState() {
    fetchProjectBudgetCategories();
}

// Both kinds of reply are turned into the same Category records with finished money texts, so
// redraw does not need to know the kind. The old records are cleared first, as a repeated fetch
// would otherwise append its rows to them.
void CategoriesPage::fetchProjectBudgetCategories() {
    const Fields fields = withDates(scopeFields(m_scope));
    if (m_kind == Kind::RawMaterial) {
        load<ProjectBudgetCategoriesResponse>(QStringLiteral("get-budget-cateogries"), fields,
                                              [this](ProjectBudgetCategoriesResponse&& r) {
                                                  m_categories.clear();
                                                  // The records are filled by position: id, name,
                                                  // estimate, upper spent figure, main spent figure,
                                                  // overrun. Raw materials have no upper figure and no
                                                  // overrun, so those two stay empty and redraw leaves
                                                  // them out.
                                                  for (const BudgetGroupDatum& c : r.budget_group_data)
                                                      m_categories.append({c.budget_type_id.value_or(QString()),
                                                                           c.budget_type_name.value_or(QString()),
                                                                           money(c.est_total),
                                                                           {},
                                                                           money(c.purchase_amount),
                                                                           {}});
                                                  redraw();
                                                  drawn();
                                              });
        return;
    }
    load<WoBudgetCategoriesResponse>(
        QStringLiteral("get-wo-budget-cateogries"), fields, [this](WoBudgetCategoriesResponse&& r) {
            m_categories.clear();
            for (const BudgetWoGroupDatum& c : r.budget_wo_group_data) {
                // The comparison uses numbers while the cells show the texts. A paid 1300 against
                // an estimate of 1000 adds "(Rs 300.00)"; equal amounts add nothing. An estimate
                // that is not a number shows "--" but counts as 0 here, so a paid 500 gives "(Rs
                // 500.00)".
                const double estimate = amount(c.budget_wo_est_contract_value);
                const double paid = amount(c.budget_wo_contract_paid);
                m_categories.append({c.budget_type_id.value_or(QString()), c.budget_type_name.value_or(QString()),
                                     money(c.budget_wo_est_contract_value), money(c.budget_wo_contract_avoided),
                                     money(c.budget_wo_contract_paid),
                                     above(paid, estimate) ? bracket(paid, estimate) : QString()});
            }
            redraw();
            drawn();
        });
}

// The names go in the order of m_categories, because the builder gets an index and looks the
// record up there. Sorting or filtering the names alone would put the wrong figures beside them.
void CategoriesPage::redraw() {
    QStringList texts;
    for (const Category& c : std::as_const(m_categories))
        texts << c.name;
    setRows(texts, [this](int i) -> QWidget* {
        // The builder reads the member when it is called, not when it was handed over, so an index
        // that no longer fits yields no row instead of reading past the end.
        if (i < 0 || i >= m_categories.size())
            return nullptr;
        // A copy, since the tap action keeps the record for as long as the row lives and the next
        // reply clears m_categories.
        const Category c = m_categories.at(i);
        TapCard* row = tapRow(c.name, [this, c] { openLines(c.id, c.name); });
        AppText* name = TableLook::text(c.name, 15, Qt::black, QFont::Bold);
        name->setObjectName(QStringLiteral("lineName"));
        auto figure = [](const QString& text, const QString& objectName, const QColor& colour = Qt::black) {
            AppText* t = TableLook::text(text, 14, colour, QFont::Normal, Qt::AlignCenter);
            t->setObjectName(objectName);
            return t;
        };
        // For contracts the cell stacks the awarded figure, a rule, the paid figure and, where
        // there is one, the red overrun, matching the two-line column head. For raw materials it
        // holds the purchased figure alone.
        QList<QWidget*> spent;
        if (!c.spentTop.isEmpty())
            spent << figure(c.spentTop, QStringLiteral("spentValueTop")) << TableLook::thinRule();
        spent << figure(c.spent, QStringLiteral("spentValue"));
        if (!c.overrun.isEmpty())
            spent << figure(c.overrun, QStringLiteral("bracketValue"), TableLook::red);
        // Gives a screen reader the row's figures as one text. Empty parts leave double spaces in
        // the joined string, and simplified() removes them.
        row->setAccessibleDescription(QStringList{c.estimate, c.spentTop, c.spent, c.overrun}.join(u' ').simplified());
        TableLook::columns(row, name, TableLook::stacked({figure(c.estimate, QStringLiteral("estimateValue"))}),
                           TableLook::stacked(spent));
        return row;
    });
}

// Serves both the ALL button, with an empty id, and the category rows; the kind decides which
// lines page follows.
void CategoriesPage::openLines(const QString& budgetTypeId, const QString& title) {
    if (m_kind == Kind::RawMaterial)
        pushFrom(this, new BudgetListScreen(m_scope, budgetTypeId, title));
    else
        pushFrom(this, new BudgetWoListScreen(m_scope, budgetTypeId, title, QStringLiteral("0")));
}

// Fixes the kind to raw materials, which selects the request, the column heads and the lines page
// opened from here.
BudgetCategories::BudgetCategories(const ProjectScope& scope, const QList<ArrBudgetCost>& costLines)
    : CategoriesPage(Kind::RawMaterial, scope, costLines) {}

// The contract side of the same page: its rows carry the awarded figure and the overrun in
// brackets as well.
BudgetWoCategories::BudgetWoCategories(const ProjectScope& scope, const QList<ArrBudgetCost>& costLines)
    : CategoriesPage(Kind::Contract, scope, costLines) {}

// ---- lines

LinesPage::LinesPage(Kind kind, bool overBudget, const ProjectScope& scope, const QString& budgetTypeId,
                     const QString& title)
    : BudgetPage(scope)
    , m_kind(kind)
    , m_overBudget(overBudget)
    , m_budgetTypeId(budgetTypeId)
    , m_title(title) {
    const bool raw = kind == Kind::RawMaterial;
    // The title is part of the heading except on the contract over-budget page, which has a fixed
    // one. The raw over-budget page relies on its title instead: "Over Budget" becomes "RAW
    // MATERIALS OVER BUDGET".
    QString heading;
    if (raw)
        heading = QStringLiteral("RAW MATERIALS ") + title.toUpper();
    else if (overBudget)
        heading = QStringLiteral("CONTRACTS OVER BUDGET");
    else
        heading = QStringLiteral("CONTRACTS - ") + title.toUpper() + QStringLiteral(" (WORK ORDER)");
    m_frame.setHeading(heading);
    if (raw)
        buildTable(heads(QStringLiteral("MATERIAL TYPES"),
                         head(QStringLiteral("Estimated Qty"), QStringLiteral("Estimated Value")),
                         head(QStringLiteral("Purchased Qty"), QStringLiteral("Purchased Value"))));
    else
        buildTable(heads(overBudget ? QStringLiteral("CONTRACT TYPES") : QStringLiteral("MATERIAL TYPES"),
                         head(QStringLiteral("Estimated Contract")),
                         head(QStringLiteral("Contract Awarded"), QStringLiteral("Contract Paid"))));
    // Draws the empty table with zero totals, so the page has its final shape before the reply
    // arrives.
    redraw();
}

void LinesPage::initState() {
    fetchProjectBudgetList();
}

// One request per kind serves both the normal and the over-budget list, and over_budget_flag tells
// the service which is wanted.
void LinesPage::fetchProjectBudgetList() {
    Fields fields = withDates(scopeFields(m_scope));
    // A normal list sends the category id it was opened with. An over-budget list covers no single
    // category: for contracts the field is sent empty, for raw materials it is left out
    // altogether, so the id given to those pages never reaches the service.
    if (!m_overBudget || m_kind == Kind::Contract)
        fields.append({QStringLiteral("budget_type_id"), m_overBudget ? QString() : m_budgetTypeId});
    fields.append({QStringLiteral("over_budget_flag"), m_overBudget ? QStringLiteral("1") : QStringLiteral("0")});
    if (m_kind == Kind::RawMaterial) {
        load<ProjectBudgetListResponse>(QStringLiteral("get-budget-list"), fields,
                                        [this](ProjectBudgetListResponse&& r) {
                                            m_raw = std::move(r);
                                            redraw();
                                            drawn();
                                        });
        return;
    }
    load<WoBudgetListResponse>(QStringLiteral("get-wo-budget-list"), fields, [this](WoBudgetListResponse&& r) {
        m_contract = std::move(r);
        redraw();
        drawn();
    });
}

// Works with or without a reply: a missing one is replaced by an empty response, which gives no
// rows and totals of "Rs 0.00".
void LinesPage::redraw() {
    QStringList texts;
    Text overBudgetTotal;
    QList<TotalCell> cells;
    if (m_kind == Kind::RawMaterial) {
        const ProjectBudgetListResponse r = m_raw.value_or(ProjectBudgetListResponse{});
        for (const auto& line : r.budget_list)
            texts << line.grade_name.value_or(QString());
        overBudgetTotal = r.over_budget_amount;
        cells = {{QStringLiteral("Total Estimated Cost"), money(r.total_estmate_cost)},
                 {QStringLiteral("Total Purchased Cost"), money(r.total_procuite_cost)},
                 {QStringLiteral("Total Cost To Incur"), money(r.total_cost)},
                 {QStringLiteral("Total Over Budget Cost"), money(r.over_budget_amount), true}};
        // The builder outlives this call, so it reads m_raw and not the local copy r, and checks
        // both that a reply exists and that the index fits.
        setRows(texts, [this](int i) -> QWidget* {
            if (!m_raw || i < 0 || i >= m_raw->budget_list.size())
                return nullptr;
            // The line is copied because the tap action passes it on later, when another reply may
            // have replaced the list.
            const auto line = m_raw->budget_list.at(i);
            return budgetCard(LineRow::rawMaterial(line), [this, line] { openRaw(line); });
        });
    } else {
        const WoBudgetListResponse r = m_contract.value_or(WoBudgetListResponse{});
        for (const auto& line : r.budget_wo_list)
            texts << line.budget_wo_name.value_or(QString());
        overBudgetTotal = r.over_budget_amount;
        // The contract figures fill the same four labels as raw materials; the paid amount stands
        // under "Total Purchased Cost".
        cells = {{QStringLiteral("Total Estimated Cost"), money(r.total_contract_cost)},
                 {QStringLiteral("Total Purchased Cost"), money(r.total_amount_paid)},
                 {QStringLiteral("Total Cost To Incur"), money(r.total_cost)},
                 {QStringLiteral("Total Over Budget Cost"), money(r.over_budget_amount), true}};
        setRows(texts, [this](int i) -> QWidget* {
            if (!m_contract || i < 0 || i >= m_contract->budget_wo_list.size())
                return nullptr;
            const auto line = m_contract->budget_wo_list.at(i);
            // The same reply line is laid out in one of two ways depending on the page, but a tap
            // opens the same contractor list from both.
            return budgetCard(m_overBudget ? LineRow::contractOverBudget(line) : LineRow::contract(line),
                              [this, line] { openContract(line); });
        });
    }
    // Normal lists show all four cells. Over-budget lists show one line with the over-budget total
    // in their place, and the cells built above go unused.
    if (!m_overBudget)
        setTotals(cells);
    else if (m_kind == Kind::RawMaterial)
        setTotalsLine(QStringLiteral("Total Over Budget Cost ") + money(overBudgetTotal), true);
    else
        setTotalsLine(QStringLiteral("Total Over Budget Cost: ") + money(overBudgetTotal), false);
}

// The cost to incur is worked out here and goes below zero when purchases exceed the estimate:
// 1000 estimated and 1300 purchased give -300. An absent or non-numeric amount counts as 0 in it,
// while the two amounts themselves are passed on as texts, so the next page can still show "--"
// for them.
void LinesPage::openRaw(const project_budget_list::BudgetList& line) {
    const double costToIncur = amount(line.est_total) - amount(line.purchase_amount);
    pushFrom(this, new BudgetVenderList(m_scope, line.grade_id.value_or(QString()), line, line.est_total,
                                        line.purchase_amount, costToIncur, line.budget_over_budget_amount));
}

// The category id comes from the line and not from m_budgetTypeId, which is empty when the page
// was opened through ALL or as the over-budget list.
void LinesPage::openContract(const wo_budget_list::BudgetWoList& line) {
    pushFrom(this, new BudgetContractrList(m_scope, line.budget_type_id.value_or(QString()), line,
                                           line.budget_over_budget_amount, line.budget_wo_id, line.budget_wo_type));
}

// Raw-material lines of one category, or of all of them when the id is empty.
BudgetListScreen::BudgetListScreen(const ProjectScope& scope, const QString& budgetTypeId, const QString& title)
    : LinesPage(Kind::RawMaterial, false, scope, budgetTypeId, title) {}

// Contract lines that are not limited to overruns: the false here becomes over_budget_flag "0" in
// the request.
BudgetWoListScreen::BudgetWoListScreen(const ProjectScope& scope, const QString& budgetTypeId, const QString& title,
                                       const QString&)
    : LinesPage(Kind::Contract, false, scope, budgetTypeId, title) {}

// The title ends up in the heading, but the category id has no effect here, as the raw over-budget
// request leaves that field out.
RawMaterialOverBudget::RawMaterialOverBudget(const ProjectScope& scope, const QString& budgetTypeId,
                                             const QString& title)
    : LinesPage(Kind::RawMaterial, true, scope, budgetTypeId, title) {}

// Neither the id nor the title shows: the request sends an empty category and the heading is
// fixed.
ContractOverBudgetScreen::ContractOverBudgetScreen(const ProjectScope& scope, const QString& budgetTypeId,
                                                   const QString& title)
    : LinesPage(Kind::Contract, true, scope, budgetTypeId, title) {}

// ---- vendors and contractors

VendorsPage::VendorsPage(const ProjectScope& scope, const QString& gradeId, const project_budget_list::BudgetList& line,
                         const Text& estTotal, const Text& purchaseAmount, double costToIncur, const Text& overBudget)
    : BudgetPage(scope)
    , m_contract(false)
    , m_id(gradeId)
    , m_rawLine(line)
    , m_estTotal(estTotal)
    , m_purchaseAmount(purchaseAmount)
    , m_costToIncur(costToIncur)
    , m_overBudget(overBudget) {
    // build ends in redraw, which dereferences m_rawLine, so the line has to be set in the
    // initialiser list before this call.
    build();
}

VendorsPage::VendorsPage(const ProjectScope& scope, const QString& budgetTypeId,
                         const wo_budget_list::BudgetWoList& line, const Text& overBudget, const Text& budgetWoId,
                         const Text& budgetWoType)
    : BudgetPage(scope)
    , m_contract(true)
    , m_id(budgetTypeId)
    , m_contractLine(line)
    , m_overBudget(overBudget)
    , m_budgetWoId(budgetWoId)
    , m_budgetWoType(budgetWoType) {
    // As in the other constructor, the line must be set first, here m_contractLine. The estimate,
    // purchase and cost-to-incur members are not filled, because a contractor list takes those
    // totals from its reply.
    build();
}

// Shared by both constructors once m_contract and the matching line are set. The order inside
// matters too: the summary holder and its layout must exist before buildTable takes the holder and
// before redraw clears and fills it.
void VendorsPage::build() {
    m_frame.setHeading(m_contract ? QStringLiteral("CONTRACTOR LIST") : QStringLiteral("VENDORS LIST"));
    m_summaryHolder = new QWidget;
    m_summaryHolder->setObjectName(QStringLiteral("lineSummary"));
    auto* holder = new QVBoxLayout(m_summaryHolder);
    holder->setContentsMargins(0, 0, 0, 0);
    if (m_contract)
        buildTable(heads(QStringLiteral("CONTRACT TYPES"), head(QStringLiteral("CONTRACT AMOUNT")),
                         head(QStringLiteral("AMOUNT PAID"))),
                   m_summaryHolder);
    else
        buildTable(heads(QStringLiteral("MATERIAL TYPES"),
                         head(QStringLiteral("Estimated Qty"), QStringLiteral("Estimated Value")),
                         head(QStringLiteral("Purchased Qty"), QStringLiteral("Purchased Value"))),
                   m_summaryHolder);
    redraw();
}

void VendorsPage::initState() {
    fetchProjectBudgeVendertList();
}

// The two kinds identify the line differently. Contractors are asked for by the work order's id
// and type, without date fields; m_id, the category, is not sent and is kept for opening the work
// orders of a company. Vendors are asked for by m_id, which is the grade there, together with the
// empty dates.
void VendorsPage::fetchProjectBudgeVendertList() {
    Fields fields = scopeFields(m_scope);
    if (m_contract) {
        fields.append({QStringLiteral("budget_wo_id"), m_budgetWoId.value_or(QString())});
        fields.append({QStringLiteral("budget_wo_type"), m_budgetWoType.value_or(QString())});
        load<ContractBudgetListResponse>(QStringLiteral("get-budget-contrators-list"), fields,
                                         [this](ContractBudgetListResponse&& r) {
                                             m_contractors = std::move(r);
                                             redraw();
                                             drawn();
                                         });
        return;
    }
    fields = withDates(fields);
    fields.append({QStringLiteral("grade_id"), m_id});
    load<budget_vender_list::BudgetVenderListResponse>(QStringLiteral("get-budget-vender-list"), fields,
                                                       [this](budget_vender_list::BudgetVenderListResponse&& r) {
                                                           m_vendors = std::move(r);
                                                           redraw();
                                                           drawn();
                                                       });
}

// Clears and rebuilds the summary above the table as well as the rows, because the contractor
// summary includes a total that arrives with the reply. That makes repeated calls harmless: the
// holder has one summary at a time.
void VendorsPage::redraw() {
    QLayout* holder = m_summaryHolder->layout();
    clearLayout(holder);
    QStringList texts;
    if (m_contract) {
        const ContractBudgetListResponse r = m_contractors.value_or(ContractBudgetListResponse{});
        // Until the reply comes the total passed here is absent. The empty second argument gives
        // the summary no tap action, as it describes the line the user has just opened.
        holder->addWidget(budgetCard(LineRow::contractorSummary(*m_contractLine, r.total_contract_cost), {}));
        for (const auto& c : r.budget_company_list)
            texts << c.mst_company_name.value_or(QString());
        setRows(texts, [this](int i) -> QWidget* {
            if (!m_contractors || i < 0 || i >= m_contractors->budget_company_list.size())
                return nullptr;
            // This refers into the stored reply, which the next one replaces, so the tap action
            // below captures copies of the strings it needs and not the entry itself.
            const auto& c = m_contractors->budget_company_list.at(i);
            // "--" stands for no single work order: the row opens the company's work orders on this line.
            const QString name = c.mst_company_name.value_or(QString());
            const QString workOrderId = c.work_order_id.value_or(QString());
            const QString companyId = c.mst_company_id.value_or(QString());
            return labelledRow(
                {{QStringLiteral("Name"), name},
                 {QStringLiteral("Contract Amount"), money(c.contract_avoided)},
                 {QStringLiteral("Amount Paid"), money(c.contract_paid)}},
                true, [this, name, workOrderId, companyId] {
                    if (workOrderId == QLatin1String("--"))
                        pushFrom(this,
                                 ContractsOpeners::contractSubList(m_scope, companyId, m_id,
                                                                   m_budgetWoType.value_or(QString()), name.toUpper()));
                    else
                        pushFrom(this, ContractsOpeners::contractDetail(m_scope, workOrderId, name, name.toUpper()));
                });
        });
        // The first three totals come from the reply and read "Rs 0.00" until it arrives. The
        // over-budget total was handed over with the line and is right from the first draw.
        setTotals({{QStringLiteral("Total Estimated Contract"), money(r.total_contract_cost)},
                   {QStringLiteral("Total Contract Paid"), money(r.total_amount_paid)},
                   {QStringLiteral("Total Cost To Incur"), money(r.cost_to_incur)},
                   {QStringLiteral("Total Over Budget Cost"), money(m_overBudget), true}});
        return;
    }
    holder->addWidget(budgetCard(LineRow::rawMaterial(*m_rawLine), {}));
    const auto r = m_vendors.value_or(budget_vender_list::BudgetVenderListResponse{});
    for (const auto& v : r.budget_vender_list)
        texts << v.vender_name.value_or(QString());
    setRows(texts, [this](int i) -> QWidget* {
        if (!m_vendors || i < 0 || i >= m_vendors->budget_vender_list.size())
            return nullptr;
        // The tap action captures v by value, which copies the whole entry even though v is a
        // reference here, so the row stays usable after a new reply.
        const auto& v = m_vendors->budget_vender_list.at(i);
        // The vendor's account, narrowed to this row's grade.
        return labelledRow({{QStringLiteral("Vendor Name"), v.vender_name.value_or(QString())},
                            {QStringLiteral("Total Purchased Qty"), v.procured_quantity.value_or(QString())},
                            {QStringLiteral("Total Purchased Cost"), money(v.procured_value)}},
                           true, [this, v] {
                               pushFrom(this, AccountsOpeners::vendorPayments(m_scope, v.vender_id.value_or(QString()),
                                                                              v.vender_name.value_or(QString()),
                                                                              v.grade_id, true));
                           });
    });
    // All four totals were handed over when the page was opened, so they stand before the reply
    // and do not change with it. The cost to incur is a number and not a text, so it can be
    // negative but never shows "--".
    setTotals({{QStringLiteral("Total Estimated Cost"), money(m_estTotal)},
               {QStringLiteral("Total Purchased Cost"), money(m_purchaseAmount)},
               {QStringLiteral("Total Cost To Incur"), money(m_costToIncur)},
               {QStringLiteral("Total Over Budget Cost"), money(m_overBudget), true}});
}

// The raw-material form: the id is the grade, and the amounts are those of the line that was
// tapped.
BudgetVenderList::BudgetVenderList(const ProjectScope& scope, const QString& gradeId,
                                   const project_budget_list::BudgetList& line, const Text& estTotal,
                                   const Text& purchaseAmount, double costToIncur, const Text& overBudget)
    : VendorsPage(scope, gradeId, line, estTotal, purchaseAmount, costToIncur, overBudget) {}

// The contract form: the id is the category of the tapped line, while the work order's id and type
// select the contractors to fetch.
BudgetContractrList::BudgetContractrList(const ProjectScope& scope, const QString& budgetTypeId,
                                         const wo_budget_list::BudgetWoList& line, const Text& overBudget,
                                         const Text& budgetWoId, const Text& budgetWoType)
    : VendorsPage(scope, budgetTypeId, line, overBudget, budgetWoId, budgetWoType) {}
