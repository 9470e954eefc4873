/*
 * Draws two linked budget pages: one lists the statutory heads with their totals, and tapping a
 * head opens the other with that head's payments. Both work the same way: the constructor builds
 * the table and draws it empty, initState starts the fetch, and the reply is moved into m_reply
 * before redraw turns it into rows and totals. The row builders read m_reply when they are called,
 * so the reply and the row texts have to change together.
 */
#include "modules/budget/statutory_cost_screen/statutory_cost_screen.h"

#include "core/date_format.h"
#include "modules/budget/budget_lines.h"
#include "modules/budget/statutory_cost_screen/legal_statutory_screen.h"
#include "ui/look/app_text.h"
#include "ui/navigation/navigator.h"

namespace {
QWidget* statutoryHeads() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("columnHeads"));
    auto head = [](const QString& text) {
        return TableLook::text(text, 13, Qt::black, QFont::DemiBold, Qt::AlignCenter);
    };
    TableLook::columns(row, TableLook::text(QStringLiteral("TYPES"), 13, Qt::black, QFont::Bold),
                       TableLook::stacked({head(QStringLiteral("Estimated Cost"))}),
                       TableLook::stacked({head(QStringLiteral("Paid Amount")), TableLook::thinRule(Qt::black),
                                           head(QStringLiteral("Over Budget Cost"))}));
    return row;
}

// The four totals of both statutory screens; the second label differs.
QList<TotalCell> statutoryTotals(const QString& paidLabel, const Text& estimated, const Text& paid, const Text& toIncur,
                                 const Text& over) {
    return {{QStringLiteral("Total Estimated Cost"), BudgetRules::money(estimated)},
            {paidLabel, BudgetRules::money(paid)},
            {QStringLiteral("Total Cost To Incur"), BudgetRules::money(toIncur)},
            {QStringLiteral("Total Over Budget Cost"), BudgetRules::money(over), true}};
}
} // namespace

// The table is built before the first redraw, which fills it. No reply is there yet, so the page
// starts without rows and with totals made from empty values.
StatutoryCostScreen::StatutoryCostScreen(const ProjectScope& scope, const QString&, const QString&)
    : BudgetPage(scope) {
    m_frame.setHeading(QStringLiteral("STATUTORY COST"));
    buildTable(statutoryHeads());
    redraw();
}

void StatutoryCostScreen::initState() {
    fetchProjectBudgetList();
}

void StatutoryCostScreen::fetchProjectBudgetList() {
    load<ResponseBudgetStatutoryResponse>(QStringLiteral("get-budget-statutory"), scopeFields(m_scope),
                                          [this](ResponseBudgetStatutoryResponse&& r) {
                                              // Stored before redraw, which takes its rows and
                                              // totals from m_reply and not from r.
                                              m_reply = std::move(r);
                                              redraw();
                                              drawn();
                                          });
}

void StatutoryCostScreen::redraw() {
    // Without a reply a default one takes its place, with an empty list, so the same code also
    // serves the constructor's call.
    const ResponseBudgetStatutoryResponse r = m_reply.value_or(ResponseBudgetStatutoryResponse{});
    QStringList texts;
    // A head without a name still adds an empty text, which keeps position i in texts the same as
    // position i in the reply's list.
    for (const auto& head : r.statutory_list)
        texts << head.mst_statutory_name.value_or(QString());
    // The builder captures the screen and not the local r, so it checks the index against the
    // reply held at the time of the call and gives null when there is no such row.
    setRows(texts, [this](int i) -> QWidget* {
        if (!m_reply || i < 0 || i >= m_reply->statutory_list.size())
            return nullptr;
        // A copy, because the tap handler keeps the head and can run after a later reply has
        // replaced m_reply.
        const auto head = m_reply->statutory_list.at(i);
        return budgetCard(LineRow::statutoryHead(head), [this, head] {
            // A missing id or name is passed on as an empty string; the id then goes into the
            // details request as it is.
            navigator()->push(new LegalStatutoryScreen(m_scope, head.trans_statutory_id.value_or(QString()),
                                                       head.mst_statutory_name.value_or(QString())));
        });
    });
    setTotals(statutoryTotals(QStringLiteral("Total Purchased Cost"), r.total_statutory, r.total_amount_paid,
                              r.total_amount_incur, r.over_budget_amount));
}

LegalStatutoryScreen::LegalStatutoryScreen(const ProjectScope& scope, const QString& transStatutoryId,
                                           const QString& headName)
    : BudgetPage(scope)
    , m_transStatutoryId(transStatutoryId) {
    m_frame.setHeading(headName);
    // There are no column heads here, since each payment row carries its own labels.
    buildTable(nullptr);
    redraw();
}

void LegalStatutoryScreen::initState() {
    fetchProjectBudgeVendertList();
}

void LegalStatutoryScreen::fetchProjectBudgeVendertList() {
    Fields fields = scopeFields(m_scope);
    // The head's id is added to the same scope fields that the request for the list of heads
    // sends.
    fields.append({QStringLiteral("trans_statutory_id"), m_transStatutoryId});
    load<ResponseBudgetStatutoryDetailsResponse>(QStringLiteral("get-statutory-details"), fields,
                                                 [this](ResponseBudgetStatutoryDetailsResponse&& r) {
                                                     m_reply = std::move(r);
                                                     redraw();
                                                     drawn();
                                                 });
}

void LegalStatutoryScreen::redraw() {
    const ResponseBudgetStatutoryDetailsResponse r = m_reply.value_or(ResponseBudgetStatutoryDetailsResponse{});
    QStringList texts;
    for (const auto& p : r.statutory_details_list)
        texts << p.trans_statutory_note.value_or(QString());
    setRows(texts, [this](int i) -> QWidget* {
        if (!m_reply || i < 0 || i >= m_reply->statutory_details_list.size())
            return nullptr;
        // A reference is enough here: the values are read while the row is being built, and no
        // handler keeps the payment.
        const auto& p = m_reply->statutory_details_list.at(i);
        // A payment without a date shows "--" rather than a date it does not have.
        const QString on = p.trans_statutory_date
                               ? DateFormat::format(*p.trans_statutory_date, QStringLiteral("dd MMM yyyy"))
                               : QStringLiteral("--");
        return labelledRow({{QStringLiteral("Payment On"), on},
                            {QStringLiteral("Amount Paid"), BudgetRules::money(p.trans_statutory_amount)},
                            {QStringLiteral("Remarks"), p.trans_statutory_note.value_or(QString())}},
                           false, {});
    });
    setTotals(statutoryTotals(QStringLiteral("Total Paid"), r.total_statutory, r.total_amount_paid,
                              r.total_amount_incur, r.over_budget_amount));
}
