#include "modules/projecthome/overview/budget_tables.h"

#include <QPainter>

#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/theme.h"

BudgetTableRow BudgetTableRow::rawMaterial(const get_over_buget_view::PoBudgetList& line) {
    return {line.grade_name.value_or(QString()),
            line.budget_est_quantity.value_or(QString()),
            OverviewRules::moneyOrZero(line.est_total),
            line.purchase_total_quantity.value_or(QString()),
            OverviewRules::moneyOrZero(line.purchase_amount),
            OverviewRules::spentAboveEstimate(line.purchase_amount, line.est_total)};
}

BudgetTableRow BudgetTableRow::contract(const get_over_buget_view::WoBudgetList& line) {
    return {line.budget_wo_name.value_or(QString()),
            QString(),
            OverviewRules::moneyOrZero(line.budget_wo_est_contract_value),
            OverviewRules::moneyOrZero(line.budget_wo_contract_avoided),
            OverviewRules::moneyOrZero(line.budget_wo_contract_paid),
            OverviewRules::spentAboveEstimate(line.budget_wo_contract_paid, line.budget_wo_est_contract_value)};
}

BudgetTableModel::BudgetTableModel(QList<BudgetTableRow> rows, QObject* parent)
    : QAbstractListModel(parent)
    , m_rows(std::move(rows)) {}

int BudgetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

const BudgetTableRow* BudgetTableModel::row(int i) const {
    return i >= 0 && i < m_rows.size() ? &m_rows.at(i) : nullptr;
}

QVariant BudgetTableModel::data(const QModelIndex& index, int role) const {
    const BudgetTableRow* r = row(index.row());
    if (!r || index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        QStringList parts{r->name};
        for (const QString& s : {r->estimateTop, r->estimateBottom, r->spentTop, r->spentBottom})
            if (!s.isEmpty())
                parts << s;
        return parts.join(QStringLiteral(", "));
    }
    case SpentAboveRole:
        return r->spentAbove;
    default:
        return {};
    }
}

namespace {
// One or two lines centred in `cell`.
void drawCell(QPainter* p, const QRect& cell, const QString& top, const QString& bottom, const QColor& bottomColour) {
    if (top.isEmpty()) {
        p->setPen(bottomColour);
        p->drawText(cell, Qt::AlignCenter, bottom);
        return;
    }
    const int half = cell.height() / 2;
    p->setPen(Qt::white);
    p->drawText(QRect(cell.left(), cell.top(), cell.width(), half), Qt::AlignHCenter | Qt::AlignBottom,
                p->fontMetrics().elidedText(top, Qt::ElideRight, cell.width()));
    p->setPen(bottomColour);
    p->drawText(QRect(cell.left(), cell.top() + half, cell.width(), half), Qt::AlignHCenter | Qt::AlignTop,
                p->fontMetrics().elidedText(bottom, Qt::ElideRight, cell.width()));
}
} // namespace

void BudgetTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const BudgetTableModel*>(index.model());
    const BudgetTableRow* r = model ? model->row(index.row()) : nullptr;
    if (!r)
        return;
    painter->save();
    painter->setFont(Theme::font(12));
    const QRect rect = option.rect;
    const int w1 = static_cast<int>(rect.width() * 0.31);
    const int w2 = static_cast<int>(rect.width() * 0.34);
    const QRect nameCell(rect.left() + 18, rect.top(), w1 - 18, rect.height());
    painter->setPen(Qt::white);
    painter->drawText(nameCell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, r->name);
    drawCell(painter, QRect(rect.left() + w1, rect.top(), w2, rect.height()), r->estimateTop, r->estimateBottom,
             Qt::white);
    drawCell(painter, QRect(rect.left() + w1 + w2, rect.top(), rect.width() - w1 - w2, rect.height()), r->spentTop,
             r->spentBottom, r->spentAbove ? OverviewLook::red : QColor(Qt::white));
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(OverviewLook::grey, 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize BudgetTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight};
}

OverBudgetModel::OverBudgetModel(QList<get_over_view::ContractOverBudget> items, QObject* parent)
    : QAbstractListModel(parent)
    , m_items(std::move(items)) {}

int OverBudgetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QVariant OverBudgetModel::data(const QModelIndex& index, int role) const {
    if (index.row() < 0 || index.row() >= m_items.size() || index.column() != 0)
        return {};
    const get_over_view::ContractOverBudget& item = m_items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return QString(QStringLiteral("•  ") + item.name.value_or(QString()) + u' ' + item.amount.value_or(QString()));
    case NameRole:
        return item.name.value_or(QString());
    case AmountRole:
        return item.amount.value_or(QString());
    default:
        return {};
    }
}

void OverBudgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    const QRect rect = option.rect;
    const QString name = QStringLiteral("•  ") + index.data(OverBudgetModel::NameRole).toString() + u' ';
    painter->setFont(Theme::font(12));
    const QString shown = painter->fontMetrics().elidedText(name, Qt::ElideRight, rect.width());
    painter->setPen(Qt::white);
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    const int used = painter->fontMetrics().horizontalAdvance(shown);
    painter->setFont(Theme::font(10));
    painter->setPen(OverviewLook::red);
    const QRect rest(rect.left() + used, rect.top(), std::max(0, rect.width() - used), rect.height());
    painter->drawText(rest, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(index.data(OverBudgetModel::AmountRole).toString(),
                                                        Qt::ElideRight, rest.width()));
    painter->restore();
}

QSize OverBudgetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return {option.rect.width(), rowHeight};
}
