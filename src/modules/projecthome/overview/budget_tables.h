#pragma once

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QStyledItemDelegate>

#include "modules/projecthome/records/get_over_buget_view.h"
#include "modules/projecthome/records/get_over_view.h"

// One line of the budget card's tables: the name, the estimate column and the spent column, each up to two
// lines; the spent column's lower line is red when it lies above its estimate.
struct BudgetTableRow {
    QString name;
    QString estimateTop; // empty: the estimate column is one centred line
    QString estimateBottom;
    QString spentTop;
    QString spentBottom;
    bool spentAbove = false;

    static BudgetTableRow rawMaterial(const get_over_buget_view::PoBudgetList& line);
    static BudgetTableRow contract(const get_over_buget_view::WoBudgetList& line);
};

// The lines of one budget table; the display text of a line is all it shows, for assistive technology.
class BudgetTableModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { RowRole = Qt::UserRole + 1, SpentAboveRole };
    explicit BudgetTableModel(QList<BudgetTableRow> rows, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    const BudgetTableRow* row(int i) const;

private:
    QList<BudgetTableRow> m_rows;
};

// One text of a painted line: where, in which font and colour.
struct PaintedText {
    QRect box;
    QFont font;
    QColor ink;
    int flags = 0;
    QString text;
};

// Draws a budget line in columns of 0.31, 0.34 and 0.34 of the table's width; an amount too wide for its column
// is drawn smaller, never cut.
class BudgetTableDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int rowHeight = 44;
    // The texts of `row` drawn in `rect`.
    static QList<PaintedText> texts(const BudgetTableRow& row, const QRect& rect);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The items over budget: "•  " and the name in white, then the amount in smaller red type.
class OverBudgetModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { NameRole = Qt::UserRole + 1, AmountRole };
    explicit OverBudgetModel(QList<get_over_view::ContractOverBudget> items, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<get_over_view::ContractOverBudget> m_items;
};

// An entry's name and amount are drawn whole: the name wraps at its blanks onto further lines of the entry's box,
// and the amount follows it on its last line or, where it does not fit there, on a line of its own.
class OverBudgetDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int rowHeight = 22; // a line
    // One text a line, from the top of `rect` down, as many lines as the entry needs at the rect's width.
    static QList<PaintedText> texts(const QString& name, const QString& amount, const QRect& rect);
    // The width the entries are laid out at.
    void setEntryWidth(int width) { m_width = width; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_width = 150;
};
