/*
 * Turns budget records into table rows, serves them to list views through two read-only models,
 * and paints them. Each delegate first has its static texts function work out boxes, fonts and
 * colours, then hands the result to paintTexts. BudgetTableDelegate reads whole rows through a
 * pointer from its own model, while OverBudgetDelegate reads name and amount through roles.
 * OverBudgetDelegate also measures with the function it paints with, so its entry width has to be
 * set before the list asks for heights.
 */
#include "modules/projecthome/overview/budget_tables.h"

#include <QPainter>

#include "modules/projecthome/overview/overview_card.h"
#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/text_filter.h"
#include "ui/look/theme.h"

// The values follow the field order of BudgetTableRow, so reordering its fields would silently
// swap columns. A quantity stands above its money amount in both columns, and a missing name or
// quantity becomes an empty string.
BudgetTableRow BudgetTableRow::rawMaterial(const get_over_buget_view::PoBudgetList& line) {
    return {line.grade_name.value_or(QString()),
            line.budget_est_quantity.value_or(QString()),
            OverviewRules::moneyOrZero(line.est_total),
            line.purchase_total_quantity.value_or(QString()),
            OverviewRules::moneyOrZero(line.purchase_amount),
            OverviewRules::spentAboveEstimate(line.purchase_amount, line.est_total)};
}

// The empty second value leaves the estimate column as one centred line. The red mark compares the
// paid amount with the estimate; the avoided amount above it is only shown.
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

// A flat list: a valid parent is one of the rows, and rows have no children.
int BudgetTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

// The pointer leads into m_rows, so it must not outlive the model. Null stands for a row out of
// range, including the -1 of an invalid index, and both data and the delegate's paint rely on
// that.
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
        // The name is the service's: heard as drawn, and as what the line is when only marks made it.
        const bool heard = role == Qt::AccessibleTextRole;
        QStringList parts{heard && !r->name.isEmpty() ? TextFilter::named(r->name, QStringLiteral("Budget line"))
                                                      : r->name};
        // Empty cells are skipped so that no two separators follow each other: a contract line has
        // no upper estimate and gives four parts instead of five.
        for (const QString& s : {r->estimateTop, r->estimateBottom, r->spentTop, r->spentBottom})
            if (!s.isEmpty())
                parts << (heard ? TextFilter::shown(s, false) : s);
        return parts.join(QStringLiteral(", "));
    }
    case SpentAboveRole:
        return r->spentAbove;
    default:
        return {};
    }
}

namespace {
constexpr int kTablePixels = 12;

// One or two lines centred in `cell`, each at a size that shows it whole.
void cellTexts(QList<PaintedText>& out, const QRect& cell, const QString& top, const QString& bottom,
               const QColor& bottomColour) {
    // Only an empty upper text selects the single line; the lower text then gets the whole cell.
    if (top.isEmpty()) {
        out << PaintedText{cell, Theme::fittedFont(kTablePixels, bottom, cell.width()), bottomColour, Qt::AlignCenter,
                           bottom};
        return;
    }
    // The upper text sits at the bottom of its half and the lower at the top of its own, so the
    // pair meets at the middle: in a 44 high cell, at 22. Only the lower one takes the given
    // colour.
    const int half = cell.height() / 2;
    out << PaintedText{QRect(cell.left(), cell.top(), cell.width(), half),
                       Theme::fittedFont(kTablePixels, top, cell.width()), Qt::white,
                       Qt::AlignHCenter | Qt::AlignBottom, top};
    out << PaintedText{QRect(cell.left(), cell.top() + half, cell.width(), half),
                       Theme::fittedFont(kTablePixels, bottom, cell.width()), bottomColour,
                       Qt::AlignHCenter | Qt::AlignTop, bottom};
}

// Leaves the last font and pen set on the painter, so callers save and restore it around this
// call.
void paintTexts(QPainter* painter, const QList<PaintedText>& texts) {
    for (const PaintedText& t : texts) {
        painter->setFont(t.font);
        painter->setPen(t.ink);
        painter->drawText(t.box, t.flags, t.text);
    }
}
} // namespace

// The first two widths are rounded down and the last column takes the remainder, so no gap is left
// at the right. For a width of 310 the columns are 96, 105 and 109 wide, and the name, indented by
// 18, has 78 to wrap in.
QList<PaintedText> BudgetTableDelegate::texts(const BudgetTableRow& r, const QRect& rect) {
    const int w1 = static_cast<int>(rect.width() * 0.31);
    const int w2 = static_cast<int>(rect.width() * 0.34);
    QList<PaintedText> out{{QRect(rect.left() + 18, rect.top(), w1 - 18, rect.height()), Theme::font(kTablePixels),
                            Qt::white, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, r.name}};
    cellTexts(out, QRect(rect.left() + w1, rect.top(), w2, rect.height()), r.estimateTop, r.estimateBottom, Qt::white);
    cellTexts(out, QRect(rect.left() + w1 + w2, rect.top(), rect.width() - w1 - w2, rect.height()), r.spentTop,
              r.spentBottom, r.spentAbove ? OverviewLook::red : QColor(Qt::white));
    return out;
}

void BudgetTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* model = qobject_cast<const BudgetTableModel*>(index.model());
    // Rows come only from a BudgetTableModel set directly on the view; with another model, such as
    // a proxy, the cast gives null and nothing is drawn.
    const BudgetTableRow* r = model ? model->row(index.row()) : nullptr;
    if (!r)
        return;
    painter->save();
    paintTexts(painter, texts(*r, option.rect));
    if (option.state & QStyle::State_HasFocus)
        Theme::drawFocusRing(*painter, option.rect);
    painter->restore();
}

QSize BudgetTableDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    // No width of its own: a row is as wide as the list shows it. The list keeps the first hint of its uniform
    // rows, so a width read from a layout not yet settled would hold for good.
    return {1, rowHeight};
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
        return QString(QStringLiteral("•  ") + item.name.value_or(QString()) + u' ' + item.amount.value_or(QString()));
    // The spoken text leaves out the bullet and passes both values through TextFilter, while the
    // two roles below hand the delegate the unfiltered values to draw in separate fonts.
    case Qt::AccessibleTextRole:
        return QString(TextFilter::named(item.name.value_or(QString()), QStringLiteral("Over budget")) + u' ' +
                       TextFilter::shown(item.amount.value_or(QString()), false));
    case NameRole:
        return item.name.value_or(QString());
    case AmountRole:
        return item.amount.value_or(QString());
    default:
        return {};
    }
}

// Fills lines word by word and places the amount last. Only the left, top and width of the rect
// count, which lets sizeHint pass a height of 0.
QList<PaintedText> OverBudgetDelegate::texts(const QString& name, const QString& amount, const QRect& rect) {
    const int width = std::max(1, rect.width());
    const QFont nameFont = Theme::font(kTablePixels);
    const QFontMetrics names(nameFont);
    const QFont amountFont = Theme::fittedFont(10, amount, width);
    const int amountWidth = std::min(width, QFontMetrics(amountFont).horizontalAdvance(amount));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    QList<PaintedText> out;
    int top = rect.top();
    // Ends a line and moves top down, so whatever is added next already lies on the following
    // line.
    const auto put = [&](const QString& text) {
        out << PaintedText{QRect(rect.left(), top, std::min(width, names.horizontalAdvance(text)), rowHeight), nameFont,
                           Qt::white, flags, text};
        top += rowHeight;
    };
    QString line = QStringLiteral("•  ");
    bool lineHasWord = false;
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = lineHasWord ? QString(line + u' ' + word) : QString(line + word);
        // The first word joins the bullet even when it is too wide, so a bullet never stands
        // alone. A later word that would pass the width starts a new line without a bullet.
        if (lineHasWord && names.horizontalAdvance(longer) > width) {
            put(line);
            line = word;
        } else {
            line = longer;
        }
        lineHasWord = true;
    }
    // The blank parts name and amount and counts towards the used width. At a width of 150 with
    // 100 used, an amount of 45 fits (145), while one of 55 (155) moves to the next line.
    line += u' ';
    // The amount ends the name's last line where it fits there, else it takes a line of its own under it.
    const int used = names.horizontalAdvance(line);
    if (used + amountWidth > width) {
        put(line);
        out << PaintedText{QRect(rect.left(), top, width, rowHeight), amountFont, OverviewLook::red, flags, amount};
        return out;
    }
    out << PaintedText{QRect(rect.left(), top, used, rowHeight), nameFont, Qt::white, flags, line};
    out << PaintedText{QRect(rect.left() + used, top, width - used, rowHeight), amountFont, OverviewLook::red, flags,
                       amount};
    return out;
}

void OverBudgetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->save();
    paintTexts(painter, texts(index.data(OverBudgetModel::NameRole).toString(),
                              index.data(OverBudgetModel::AmountRole).toString(), option.rect));
    painter->restore();
}

// The height matches what paint draws only while m_width equals the width of the painted row,
// since both wrap the name by width.
QSize OverBudgetDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    // No width of its own: a row is as wide as the list shows it, as high as its lines at the entries' width.
    const QList<PaintedText> lines = texts(index.data(OverBudgetModel::NameRole).toString(),
                                           index.data(OverBudgetModel::AmountRole).toString(), QRect(0, 0, m_width, 0));
    // QRect::bottom() is the last row inside the box, hence the 1: two lines of 22 end at 43 and
    // give 44.
    return {1, lines.isEmpty() ? rowHeight : lines.last().box.bottom() + 1};
}
