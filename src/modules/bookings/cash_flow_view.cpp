/*
 * Shows cash-flow items in a table above a bar of totals, and loads both again when the GST switch
 * changes. initState sets the switch and sends the first request; a successful reply reaches
 * apply, which keeps the totals, hands the rows to the model and has redraw rebuild the bar. A
 * click or key press on an amount goes through openFigure, which reads the row back from the model
 * and pushes another screen. m_gst is shared by the request and the opened figure, so both follow
 * the switch.
 */
#include "modules/bookings/cash_flow_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "modules/bookings/booking_list_look.h"
#include "modules/bookings/booking_list_rules.h"
#include "modules/sales/sales_openers.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/toggle_switch.h"

using namespace get_cashflow_details;

namespace {

// Indexed by table column, so it needs an entry for each one; the first is empty because a title
// cell is announced by the item's name alone.
const QStringList kCellNames{QString(), QStringLiteral("collectable"), QStringLiteral("collected"),
                             QStringLiteral("balance")};

// The row mark stands after the balance it belongs to.
class CashFlowMarkAfterDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call fills in text, icon and colours from the model; after it only the side on
    // which the icon is drawn changes.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Right;
    }
};
} // namespace

// The reset makes attached views drop their current cell and read everything again. Pointers
// obtained earlier from at() must not be used after this.
void CashFlowModel::setRows(QList<CashFlowList> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children, hence 0 here and in
// columnCount.
int CashFlowModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CashFlowModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

QVariant CashFlowModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const CashFlowList& row = m_rows.at(index.row());
    const int column = index.column();
    // The order has to match the columns, as the column number picks the value: column 2 reads
    // collected. The title's entry only keeps the positions aligned.
    const Text values[] = {row.name, row.collectable_bill, row.collected, row.balance};
    const QString name = TextFilter::shown(textOf(row.name), false);
    switch (role) {
    case Qt::DisplayRole:
        return column == 0 ? name : BookingListRules::plainAmount(values[column]);
    case Qt::AccessibleTextRole:
        // A cash cell is named for what it counts of its item.
        return column == 0 ? name : name + u' ' + kCellNames.at(column);
    // The amount goes into the description because the accessible name of a cash cell is taken up
    // by the item and what is counted, for example "Parking collected" for an item named Parking.
    case Qt::AccessibleDescriptionRole:
        return column == 0 ? QVariant() : QVariant(BookingListRules::plainAmount(values[column]));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        return column == 3 && BookingListRules::balanceRed(row) ? QVariant(BookingListLook::red)
                                                                : QVariant(QColor(Qt::black));
    case Qt::DecorationRole:
        // Only the balance column has a mark. Unmarked items get an empty circle of the same size
        // instead of no icon, so the balances line up.
        if (column != 3)
            return {};
        return BookingListRules::isMarked(row) ? Glyph::icon(Glyph::Kind::CircleTicked, BookingListLook::green, 18)
                                               : Glyph::icon(Glyph::Kind::Circle, Qt::black, 18);
    default:
        return {};
    }
}

QVariant CashFlowModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList titles{QStringLiteral("TITLE"), QStringLiteral("COLLECTABLE(₹)"),
                                    QStringLiteral("COLLECTED(₹)"), QStringLiteral("BALANCE(₹)")};
    return section >= 0 && section < titles.size() ? titles.at(section) : QVariant();
}

// Cells are enabled but neither selectable nor editable, which still lets them be clicked and
// become the current cell for the keyboard.
Qt::ItemFlags CashFlowModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

// The pointer leads into the model's own list and holds only until the next setRows.
const CashFlowList* CashFlowModel::at(int row) const {
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

CashFlowView::CashFlowView(const ProjectScope& scope, bool gst, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, BookingListRules::cashFlowTitle(scope.projectName, scope.towerName))
    , m_startGst(gst)
    , m_model(new CashFlowModel(this)) {
    nameAfter(QStringLiteral("CASH FLOW"), NameFrom::Heading); // the heading it draws itself
    setObjectName(QStringLiteral("cashFlowView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 8, 16, 8);
    m_headingLead = new QWidget;
    header->addWidget(m_headingLead);
    header->addWidget(new AppText(QStringLiteral("CASH FLOW"), 16, Qt::black, Qt::AlignLeft, QFont::Bold));
    header->addStretch(1);
    m_switch = GstSwitch::addGstSwitch(header, 17, QFont::Normal, this, [this](bool on) {
        // The figures shown stay until the new reply replaces them.
        m_gst = on;
        // m_gst has to be set before this call, which reads it to build the request.
        fetchCashFlowListing();
    });
    column->addLayout(header);
    column->addWidget(BookingListLook::blackLine());

    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("cashFlowTable"));
    m_table->setAccessibleName(QStringLiteral("Cash flow"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(55);
    // A view doesn't take ownership of its delegate, so the table is made its parent to have it
    // deleted.
    m_table->setItemDelegate(new CashFlowMarkAfterDelegate(m_table));
    // Each column is a sixth of the window wide (see resizeEvent).
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->horizontalHeader()->setMinimumHeight(40);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the table; the arrows walk its cells, Enter or Space opens an amount's bookings.
    m_table->setTabKeyNavigation(false);
    m_table->setFrameShape(QFrame::NoFrame);
    // The filter sees key presses before the table does, which is how eventFilter can claim Enter
    // and Space.
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::clicked, this, &CashFlowView::openFigure);
    auto* tableBand = new QHBoxLayout;
    tableBand->setContentsMargins(35, 0, 35, 0);
    tableBand->addWidget(m_table);
    column->addLayout(tableBand, 1);
    column->addWidget(BookingListLook::blackLine());
    m_totalsArea = new QVBoxLayout;
    m_totalsArea->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_totalsArea);
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &CashFlowView::fetchCashFlowListing);
}

// The blocker keeps setChecked from setting off the switch's own handler, which would send a
// request besides the one below. Start with GST on, and the switch shows on with a single fetch.
void CashFlowView::initState() {
    m_gst = m_startGst;
    const QSignalBlocker quiet(m_switch);
    m_switch->setChecked(m_gst);
    fetchCashFlowListing();
}

// Widths follow the whole screen, not the table: at 1200 pixels each of the four columns gets 200,
// and the space before the heading is 1200 * 47 / 100 = 564. The multiplication must come first,
// since 47 / 100 alone is 0 in integer arithmetic.
void CashFlowView::resizeEvent(QResizeEvent* event) {
    Screen::resizeEvent(event);
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_table->setColumnWidth(column, width() / 6);
    m_headingLead->setFixedWidth(width() * 47 / 100);
}

// Returning true ends the handling of these keys, even when no cell is current; openFigure ignores
// an invalid index. Other keys go on to the table, so the arrows keep working.
bool CashFlowView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            openFigure(m_table->currentIndex());
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

void CashFlowView::openFigure(const QModelIndex& cell) {
    const CashFlowList* row = cell.isValid() ? m_model->at(cell.row()) : nullptr;
    // The title cell opens nothing; the amounts are the collectable "0", collected "1" and balance "2".
    if (!row || cell.column() < 1 || cell.column() > 3)
        return;
    // Everything the next screen needs is gathered into the figure, so it doesn't depend on the
    // row pointer, which a later reply would invalidate.
    SalesOpeners::CashFlowFigure figure;
    figure.id = textOf(row->id);
    figure.name = textOf(row->name);
    figure.selectionFlag = QString::number(cell.column() - 1);
    figure.selectionType = textOf(row->select_type_id);
    figure.gst = m_gst;
    figure.collectable = textOf(row->collectable_bill);
    figure.collected = textOf(row->collected);
    figure.balance = textOf(row->balance);
    navigator()->push(SalesOpeners::cashFlowFigure(m_scope, figure));
}

void CashFlowView::fetchCashFlowListing() {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("cash_flow_gst"), BookingListRules::cashFlowGstFlag(m_gst)}};
    // Of two quick switches only the second's reply is shown.
    Api::fetch<ResponseGetCashFlow>(
        QStringLiteral("get-case-flow-details"), fields, this, m_latest,
        [this](ResponseGetCashFlow&& r) { apply(std::move(r)); }, m_frame.stack()->failure());
}

// The marked balance has to be worked out before setRows, because the list is moved into the model
// there and can't be relied on afterwards. redraw comes after both totals are stored, as it reads
// them from the members.
void CashFlowView::apply(ResponseGetCashFlow&& r) {
    m_markedBalance = BookingListRules::markedBalance(r.cash_flow_list);
    m_totals = r.sales_total_bar;
    m_model->setRows(std::move(r.cash_flow_list));
    redraw();
    m_frame.stack()->showContent();
}

// The old bar is cleared first, otherwise each reply would add another below it. When the reply
// had no totals, a default SalesTotalBar stands in and the bar is still drawn.
void CashFlowView::redraw() {
    clearLayout(m_totalsArea);
    const SalesTotalBar totals = m_totals.value_or(SalesTotalBar{});
    BookingListLook::Figure balance{QStringLiteral("Total Balance"), BookingListRules::money(totals.total_balance)};
    // The sum is kept in whole hundredths and divided only for display: 1234550 is passed on as
    // 12345.5.
    balance.extra = currencyFormat(double(m_markedBalance) / 100.0);
    m_totalsArea->addWidget(BookingListLook::figuresBar(
        {{QStringLiteral("Total Collectable"), BookingListRules::money(totals.total_collectable_bill)},
         {QStringLiteral("Total Collected"), BookingListRules::money(totals.total_collected)},
         balance}));
}
