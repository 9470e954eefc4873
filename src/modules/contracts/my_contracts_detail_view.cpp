/*
 * Shows one work order: its header values, the contract items in expandable groups, a summary that
 * opens and closes, the totals and the cost to complete. The reply goes to taken, which works out
 * the figures first and then fills the members that redraw and its helpers read. A group is a list
 * of positions in m_items; buildGroup turns it into a MyExpandableWidget, whose inner rows come
 * from showClubs. The open states of groups and summary are kept in the screen, so widgets that
 * are built again come back as they were.
 */
#include "modules/contracts/my_contracts_detail_view.h"

#include <QScrollBar>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QStringListModel>
#include <QTransform>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/service_config.h"
#include "core/string_extension.h"
#include "modules/contracts/contract_amt_paid_view.h"
#include "modules/contracts/work_order_quantification.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/navigation/api.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

using namespace ContractRules;

namespace {

// A figure text over a money text.
QWidget* figureCell(const QString& figure, const QString& money, const QString& name) {
    // The name is a prefix: "contract" gives the two labels the object names contractFigure and
    // contractMoney.
    auto* cell = new QWidget;
    auto* column = new QVBoxLayout(cell);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* top = new AppText(figure, 14, Qt::black, Qt::AlignHCenter, QFont::DemiBold);
    top->setObjectName(name + QStringLiteral("Figure"));
    column->addWidget(top);
    auto* bottom = new AppText(money, 13, Qt::black, Qt::AlignHCenter);
    bottom->setObjectName(name + QStringLiteral("Money"));
    column->addWidget(bottom);
    return cell;
}

// Name, contract and completed cells side by side.
QHBoxLayout* cellsRow(QWidget* name, QWidget* contract, QWidget* completed) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The column heads, group headers and item rows share this 2:1:1 stretch, which keeps their
    // columns in line. In a row 400 pixels wide the name gets about 200 and the other two about
    // 100 each, if their contents fit.
    row->addWidget(name, 2);
    row->addWidget(contract, 1);
    row->addWidget(completed, 1);
    return row;
}

// For amounts already held as numbers; money texts from the reply go through moneyText, as they
// can be missing.
QString rupees(double value) {
    return currencyFormat(value);
}

// The member pointer picks the field to add up, so one loop serves quantities and money. A value
// that cannot be had as a number counts as 0: 10, a missing value and 5 give 15.
double sumOf(const QList<ContractorDetail>& items, Text ContractorDetail::*field) {
    double sum = 0;
    for (const ContractorDetail& item : items)
        sum += ContractRules::amount(item.*field).value_or(0);
    return sum;
}

// Both single-item tiles and item rows come here. Without a navigator, or for an item without a
// trans_id, the tap does nothing; the page is created only after both checks, so none is left
// without an owner.
void openCertification(QWidget* from, const ContractorDetail& item, const ProjectScope& scope,
                       const QString& workOrderNo, const QString& mode) {
    Navigator* navigator = Navigator::of(from);
    if (!navigator || !item.trans_id)
        return;
    navigator->push(new WorkOrderQuantification(scope, workOrderNo, *item.trans_id, mode, item));
}

} // namespace

// A group of one becomes a header with a progress bar and no rows. A larger group gets the sums of
// its items in the header and a row for each item in the content.
MyExpandableWidget::MyExpandableWidget(const QList<ContractorDetail>& group, const ProjectScope& scope,
                                       const QString& workOrderNo, const QString& mode, bool expanded, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("groupTile"));
    const bool percentage = isPercentageMode(mode);
    const bool single = group.size() == 1;
    // For an empty group value(0) gives a default item, where at(0) would be out of range; the
    // sums are then 0.
    const ContractorDetail first = group.value(0);
    // One item goes by its own name. Several go by the header name of the first, so the items of a
    // group are taken to share it.
    const QString title = capitalize((single ? first.name : first.header_name).value_or(QString()));

    auto* header = new QWidget;
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(0, 4, 0, 4);
    auto* name = new AppText(title, 14, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    name->setObjectName(QStringLiteral("groupName"));
    name->setWordWrap(true);
    name->setContentsMargins(12, 0, 4, 0);
    headerColumn->addLayout(
        cellsRow(name,
                 figureCell(figureText(sumOf(group, &ContractorDetail::percentage), percentage),
                            rupees(sumOf(group, &ContractorDetail::amount)), QStringLiteral("contract")),
                 figureCell(figureText(sumOf(group, &ContractorDetail::percentage_completed), percentage),
                            rupees(sumOf(group, &ContractorDetail::amount_completed)), QStringLiteral("completed"))));
    // The bar compares completed with contract for one item. In a larger group each row has its
    // own bar, and the header gets plain spacing.
    if (single)
        headerColumn->addWidget(RecordParts::progressBar(barFraction(first.percentage_completed, first.percentage)));
    else
        headerColumn->addSpacing(12);

    auto* content = new QWidget;
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    // A single item's figures are already in the header, so its content stays empty.
    if (!single)
        for (const ContractorDetail& item : group)
            contentColumn->addWidget(showClubs(item, this, scope, workOrderNo, mode));

    m_tile = new ExpandableTile(header, content);
    m_tile->setTitle(title);
    // Set before expandedChanged is connected below. Otherwise restoring an open single-item tile
    // could run the handler and push the certification page while the tile is being built.
    m_tile->setExpanded(expanded, false);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tile);
    column->addWidget(RecordParts::divider());
    // The handler keeps copies, because first and the referenced arguments do not last beyond the
    // constructor. It passes the new state on before opening a page, so the screen has already
    // stored it by then.
    connect(m_tile, &ExpandableTile::expandedChanged, this, [this, single, first, scope, workOrderNo, mode](bool open) {
        emit expandedChanged(open);
        // A single item has nothing to show: each tap opens its certification.
        if (single)
            openCertification(this, first, scope, workOrderNo, mode);
    });
}

// Shows the item's own figures, where the group header shows sums. A missing quantity counts as 0,
// while a missing amount of money is left to moneyText.
TapCard* showClubs(const ContractorDetail& item, QWidget* context, const ProjectScope& scope,
                   const QString& workOrderNo, const QString& mode) {
    Q_UNUSED(context);
    const bool percentage = isPercentageMode(mode);
    auto* row = new TapCard;
    row->setObjectName(QStringLiteral("itemRow"));
    const QString name = item.name.value_or(QString());
    row->setAccessibleName(name);
    auto* column = new QVBoxLayout(row);
    // In the columns of its group's header, which end before the chevron.
    column->setContentsMargins(0, 4, ExpandableTile::trailingWidth, 4);
    auto* title = new AppText(name, 13);
    title->setWordWrap(true);
    title->setContentsMargins(24, 0, 4, 0);
    column->addLayout(
        cellsRow(title,
                 figureCell(figureText(ContractRules::amount(item.percentage).value_or(0), percentage),
                            ContractRules::moneyText(item.amount), QStringLiteral("itemContract")),
                 figureCell(figureText(ContractRules::amount(item.percentage_completed).value_or(0), percentage),
                            ContractRules::moneyText(item.amount_completed), QStringLiteral("itemCompleted"))));
    column->addWidget(RecordParts::progressBar(barFraction(item.percentage_completed, item.percentage)));
    // The row is both sender and context, so the connection ends with it; the item and scope are
    // copied, because the arguments are gone by the time of a tap.
    QObject::connect(row, &TapCard::tapped, row,
                     [row, item, scope, workOrderNo, mode] { openCertification(row, item, scope, workOrderNo, mode); });
    return row;
}

MyContractsDetailView::MyContractsDetailView(const ProjectScope& scope, const QString& workOrderId,
                                             const std::optional<QString>& workOrderNo, const QString& title,
                                             QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_workOrderId(workOrderId)
    , m_workOrderNo(workOrderNo)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - ") + title.toUpper())
    , m_content(new QWidget)
    , m_groupNames(new QStringListModel(this)) {
    setObjectName(QStringLiteral("myContractsDetailView"));
    // The layout stays for the life of m_content; redraw empties and refills it, so the stack
    // needs to be given the content only once.
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_frame.stack()->setContent(m_content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &MyContractsDetailView::fetchProjectWorkOrderDetails);
}

void MyContractsDetailView::initState() {
    fetchProjectWorkOrderDetails();
}

void MyContractsDetailView::fetchProjectWorkOrderDetails() {
    // Without a user id no request is sent and the loading state is not shown.
    if (userId().isEmpty())
        return;
    m_frame.stack()->showLoading();
    Api::fetch<ResponseGetWorkOrderDetails>(
        QStringLiteral("get-contractor-details"),
        {{QStringLiteral("user_id"), userId()}, {QStringLiteral("wo_order_id"), m_workOrderId}}, this,
        [this](ResponseGetWorkOrderDetails&& r) { taken(std::move(r)); }, m_frame.stack()->failure());
}

// Takes a reply in two stages: it gathers the inputs and works out the figures while r is still
// whole, then moves the parts of r into the members.
void MyContractsDetailView::taken(ResponseGetWorkOrderDetails&& r) {
    DetailInputs in;
    for (const ContractorDetail& item : std::as_const(r.contractor_details)) {
        // Both lists get one entry per item, missing values included, so the same position in each
        // belongs to the same item.
        in.percentages << item.percentage;
        in.completed << item.percentage_completed;
    }
    in.subTotal = r.header_part.sub_total;
    in.gstAmount = r.header_part.gst_amount;
    in.discountAmount = r.header_part.discount_amount;
    in.totalAmount = r.total_bar.total_amount;
    in.totalPaid = r.total_bar.total_paid;
    // Worked out before any member changes. If a figure cannot be had, the members keep what they
    // held and never mix two replies.
    const std::optional<DetailFigures> figures = detailFigures(in);
    if (!figures)
        return; // a figure it needs is missing: the spinner stays
    m_figures = *figures;
    // Moved only now, since the loop above still read the items from r. From here on the list must
    // be read through m_items.
    m_items = std::move(r.contractor_details);
    QList<Text> keys;
    for (const ContractorDetail& item : std::as_const(m_items))
        keys << item.key;
    // The groups hold positions, not items, so m_items must keep its order until they are made
    // again. A group [0, 2] makes buildGroup take the first and third item.
    m_groups = groupByKey(keys);
    m_debits = std::move(r.discount_arr);
    m_header = std::move(r.header_part);
    m_totals = std::move(r.total_bar);
    m_loaded = true;
    // Comes last, because redraw and summaryBlock read the members set above.
    redraw();
}

void MyContractsDetailView::redraw() {
    // The whole column is built anew each time; without clearing, a second draw would put another
    // set of widgets under the first.
    clearLayout(m_column);
    const bool percentage = isPercentageMode(m_header.wo_type_order);
    // Without a work order number the strip of header values becomes the first item in the column.
    if (m_workOrderNo) {
        auto* number = new AppText(*m_workOrderNo, 16, Qt::black, Qt::AlignHCenter, QFont::DemiBold);
        number->setObjectName(QStringLiteral("workOrderNo"));
        nameAfter(number->fullText(), NameFrom::Heading);
        number->setContentsMargins(0, 8, 0, 8);
        m_column->addWidget(number);
    }
    auto headCell = [](const QString& heading, const QString& value, const QString& name, const QString& note) {
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(4, 6, 4, 6);
        column->addWidget(new AppText(heading, 14, Qt::black, Qt::AlignHCenter, QFont::DemiBold));
        auto* v = new AppText(value, 14, Qt::black, Qt::AlignHCenter);
        v->setObjectName(name);
        column->addWidget(v);
        // Only the total value passes a note; the other two cells pass an empty one and get no
        // third label.
        if (!note.isEmpty())
            column->addWidget(new AppText(note, 11, RecordParts::grey, Qt::AlignHCenter));
        return cell;
    };
    auto* strip = new QHBoxLayout;
    strip->setSpacing(0);
    strip->addWidget(
        headCell(QStringLiteral("B.U.A"), m_header.value_one.value_or(QString()), QStringLiteral("buaValue"), {}), 1);
    strip->addWidget(RecordParts::divider(true));
    strip->addWidget(headCell(QStringLiteral("Rate"), moneyText(m_header.value_two), QStringLiteral("rateValue"), {}),
                     1);
    strip->addWidget(RecordParts::divider(true));
    strip->addWidget(headCell(QStringLiteral("Total Value(100%)"), moneyText(m_header.value_total),
                              QStringLiteral("totalValue100"), QStringLiteral("Tax Inc.")),
                     1);
    m_column->addLayout(strip);
    m_column->addWidget(RecordParts::divider());

    auto twoLines = [](const QString& a, const QString& b) {
        auto* cell = new QWidget;
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(4, 4, 4, 4);
        column->addWidget(new AppText(a, 12, Qt::black, Qt::AlignHCenter, QFont::Bold));
        if (!b.isEmpty())
            column->addWidget(new AppText(b, 12, Qt::black, Qt::AlignHCenter, QFont::Bold));
        return cell;
    };
    auto* heads = new QWidget;
    heads->setObjectName(QStringLiteral("columnHeads"));
    // The headings follow the same percentage flag that the tiles pass to figureText, so heading
    // and figures speak of the same unit.
    auto* contractHead = twoLines(percentage ? QStringLiteral("CONTRACT %") : QStringLiteral("CONTRACT QTY"),
                                  QStringLiteral("CONTRACT COST"));
    contractHead->setObjectName(QStringLiteral("contractHead"));
    auto* completedHead = twoLines(percentage ? QStringLiteral("COMPLETED %") : QStringLiteral("COMPLETED QTY"),
                                   QStringLiteral("COMPLETED COST"));
    completedHead->setObjectName(QStringLiteral("completedHead"));
    auto* headsRow = cellsRow(twoLines(QStringLiteral("CONTRACT"), {}), contractHead, completedHead);
    // Created before it is added to the column, because the heads above it need the width of its
    // scroll bar for their right margin.
    m_groupsView = new CardListView;
    // Over the tiles' cells: the list's scroll bar and each tile's chevron take the right end.
    headsRow->setContentsMargins(
        0, 0, m_groupsView->verticalScrollBar()->sizeHint().width() + ExpandableTile::trailingWidth, 0);
    heads->setLayout(headsRow);
    m_column->addWidget(heads);
    m_column->addWidget(RecordParts::divider());

    m_groupsView->setObjectName(QStringLiteral("groupList"));
    m_groupsView->setAccessibleName(QStringLiteral("Contract items"));
    m_groupsView->setFactory([this](int index, QWidget* parent) { return buildGroup(index, parent); });
    QStringList names;
    // The strings serve to give the view one row per group; buildGroup goes by the row number and
    // does not read them. Groups [0, 2] and [1] give the strings "0" and "1".
    for (const QList<int>& g : std::as_const(m_groups))
        names << QString::number(g.value(0));
    // The model belongs to the screen and is reused with new strings, while a new view is made at
    // each redraw.
    m_groupNames->setStringList(names);
    m_groupsView->setModel(m_groupNames);
    // The only item with a stretch, so the list takes the height that the other parts leave.
    m_column->addWidget(m_groupsView, 1);
    m_column->addWidget(RecordParts::divider());
    m_column->addWidget(summaryBlock());
    m_column->addWidget(RecordParts::divider());
    // Tapping the bar opens the payments of this work order.
    m_column->addWidget(RecordParts::totalsBar(
        {m_totals.total_amount, m_totals.work_done, m_totals.total_paid, m_totals.payables, true},
        [this] { navigator()->push(new ContractAmtPaidView(m_scope, m_workOrderId)); }));
    m_column->addWidget(RecordParts::divider());
    m_column->addWidget(RecordParts::costLine(m_figures.costToComplete));
    m_frame.stack()->showContent();
}

QWidget* MyContractsDetailView::buildGroup(int index, QWidget* parent) {
    // Tells the view that there is no such row, before m_groups.at is called with an index out of
    // range.
    if (index < 0 || index >= m_groups.size())
        return nullptr;
    QList<ContractorDetail> group;
    // A position outside m_items is skipped and the group just gets smaller; if one item is left,
    // the tile behaves as a single one.
    for (int i : m_groups.at(index))
        if (i >= 0 && i < m_items.size())
            group << m_items.at(i);
    // m_expanded holds the indexes of the open groups, so a tile built again for the same index
    // opens as it was left.
    auto* tile = new MyExpandableWidget(group, m_scope, m_workOrderNo.value_or(QString()),
                                        m_header.wo_type_order.value_or(QString()), m_expanded.contains(index), parent);
    // The tile reports each change and the screen records it, since the tile itself may be
    // replaced. The handler captures the index, not the tile.
    connect(tile, &MyExpandableWidget::expandedChanged, this, [this, index](bool open) {
        if (open)
            m_expanded.insert(index);
        else
            m_expanded.remove(index);
    });
    return tile;
}

// Builds the block for the current value of m_summaryOpen. It is not changed in place: each tap
// flips the flag, calls this again and swaps the new block for the old one.
QWidget* MyContractsDetailView::summaryBlock() {
    const bool percentage = isPercentageMode(m_header.wo_type_order);
    auto* block = new TapCard;
    block->setObjectName(QStringLiteral("summaryBlock"));
    block->setAccessibleName(m_summaryOpen ? QStringLiteral("VIEW LESS") : QStringLiteral("VIEW MORE"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(16, 6, 16, 6);
    column->setSpacing(4);
    auto* toggle = new QHBoxLayout;
    toggle->addStretch(1);
    auto* word = new AppText(m_summaryOpen ? QStringLiteral("VIEW LESS") : QStringLiteral("VIEW MORE"), 13, Qt::black,
                             Qt::AlignHCenter, QFont::DemiBold);
    word->setObjectName(QStringLiteral("summaryToggle"));
    toggle->addWidget(word);
    auto* arrow = new QLabel;
    // In pixmap coordinates y runs downwards, so a positive angle turns clockwise: 90 makes the
    // right chevron point down when open, and -90 makes it point up when closed.
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 16)
                         .transformed(QTransform().rotate(m_summaryOpen ? 90 : -90)));
    arrow->setFixedSize(16, 16);
    toggle->addWidget(arrow);
    toggle->addStretch(1);
    column->addLayout(toggle);

    auto line = [](const QString& label, const QString& value, const QColor& colour, const QString& name,
                   QWidget* after = nullptr) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new AppText(label, 14));
        // The optional widget sits beside the label, before the stretch, so the value stays at the
        // right end with or without it.
        if (after)
            h->addWidget(after);
        h->addStretch(1);
        auto* v = new AppText(value, 14, colour, Qt::AlignRight);
        v->setObjectName(name);
        h->addWidget(v);
        return row;
    };
    if (m_summaryOpen) {
        auto* lines = new QWidget;
        auto* linesColumn = new QVBoxLayout(lines);
        linesColumn->setContentsMargins(0, 0, 0, 0);
        // Sub total, debit and GST come from the figures worked out in taken. Retention and TDS
        // are shown straight from the header through moneyText, as they were not checked there.
        linesColumn->addWidget(
            line(QStringLiteral("Sub Total"), rupees(m_figures.subTotal), Qt::black, QStringLiteral("subTotal")));
        linesColumn->addWidget(line(QStringLiteral("Retention"), moneyText(m_header.retention_amount), RecordParts::red,
                                    QStringLiteral("retention")));
        // Stays null when there are no debits, and the line then has no button.
        QPushButton* details = nullptr;
        if (!m_debits.isEmpty())
            details = RecordParts::rowButton(QStringLiteral("VIEW DETAILS"), QStringLiteral("viewDetailsButton"),
                                             [this] { showDebits(); });
        linesColumn->addWidget(
            line(QStringLiteral("Debit"), rupees(m_figures.debit), RecordParts::red, QStringLiteral("debit"), details));
        linesColumn->addWidget(
            line(QStringLiteral("GST (") + m_header.gst_percentage.value_or(QString()) + QStringLiteral("%)"),
                 rupees(m_figures.gstAmount), Qt::black, QStringLiteral("gst")));
        linesColumn->addWidget(
            line(QStringLiteral("TDS (") + m_header.wo_tds_percentage.value_or(QString()) + QStringLiteral("%)"),
                 moneyText(m_header.wo_tds), Qt::black, QStringLiteral("tds")));
        linesColumn->addWidget(RecordParts::divider());
        auto* fade = new QGraphicsOpacityEffect(lines);
        // The animation has no start value of its own, so it begins from this 0 and fades the
        // lines in.
        fade->setOpacity(0);
        lines->setGraphicsEffect(fade);
        auto* in = new QPropertyAnimation(fade, "opacity", lines);
        in->setDuration(500);
        in->setEndValue(1.0);
        // The animation deletes itself when it is done. As a child of lines it also goes with them
        // if the block is closed before the 500 ms are over.
        in->start(QAbstractAnimation::DeleteWhenStopped);
        column->addWidget(lines);
    }
    // Outside the condition above, so the gross total shows in both states.
    auto* gross = new QHBoxLayout;
    gross->addWidget(new AppText(QStringLiteral("Gross Total"), 14, Qt::black, Qt::AlignLeft, QFont::DemiBold));
    gross->addStretch(1);
    // The stretches on both sides keep the ratio between the label and the value.
    auto* ratio = new AppText(ratioText(m_figures.completedTotal, m_figures.contractTotal, percentage), 14);
    ratio->setObjectName(QStringLiteral("ratioText"));
    gross->addWidget(ratio);
    gross->addStretch(1);
    auto* grossValue = new AppText(rupees(m_figures.grossTotal), 14, Qt::black, Qt::AlignRight, QFont::DemiBold);
    grossValue->setObjectName(QStringLiteral("grossTotal"));
    gross->addWidget(grossValue);
    column->addLayout(gross);

    // The new block goes in at the old one's position, which moves the old one down by one. With a
    // work order number shown the block is item 7: the new one becomes 7 and the old one 8 until
    // it is deleted. deleteLater is needed because the old block is still sending this signal, and
    // hide takes it off the screen at once. The focus moves to the new block, so it is not lost
    // with the old one.
    connect(block, &TapCard::tapped, this, [this, block] {
        m_summaryOpen = !m_summaryOpen;
        const int at = m_column->indexOf(block);
        QWidget* again = summaryBlock();
        m_column->insertWidget(at, again);
        block->deleteLater();
        block->hide();
        again->setFocus();
    });
    return block;
}

// Lists the debits in a dialog with their sum. The sum is made here from the rows, while the
// summary's Debit line shows a figure from detailFigures, which is not given the rows.
void MyContractsDetailView::showDebits() {
    QList<Text> amounts;
    for (const DiscountArr& d : std::as_const(m_debits))
        amounts << d.discount_amount;
    const std::optional<double> total = debitSum(amounts);
    // If the amounts give no sum, no dialog opens; the check comes before anything is created, so
    // there is nothing to free.
    if (!total)
        return;
    auto* dialog = new PlainDialog(QStringLiteral("Total Debit Value"),
                                   {.closesOnOutsideTap = false, .buttonWidth = PlainDialog::fullWidth});
    dialog->setObjectName(QStringLiteral("debitDialog"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Allows 56 pixels per debit plus 8, up to 360: three debits give 176 and six give 344, while
    // seven would give 400 and are held at 360, with the rest reached by scrolling.
    scroll->setMinimumSize(480, std::min(360, 56 * static_cast<int>(m_debits.size()) + 8));
    auto* rows = new QWidget;
    auto* rowsColumn = new QVBoxLayout(rows);
    for (const DiscountArr& d : std::as_const(m_debits)) {
        auto* row = new QHBoxLayout;
        auto* what = new AppText(d.discount_description.value_or(QString()), 14);
        what->setObjectName(QStringLiteral("debitDescription"));
        what->setWordWrap(true);
        row->addWidget(what, 1);
        const QString image = d.discount_image.value_or(QString());
        // The document pairs the image name with its address under "discount" and a flag for PDF
        // names. The button's handler keeps a copy, since this one ends with the loop pass.
        const RecordParts::Document document{image, ServiceConfig::mediaUrl(QStringLiteral("discount"), image),
                                             isPdfName(image)};
        row->addWidget(RecordParts::rowButton(QStringLiteral("VIEW DOCUMENT"), QStringLiteral("viewDocumentButton"),
                                              [this, document] { RecordParts::openDocument(navigator(), document); }));
        auto* value = new AppText(moneyText(d.discount_amount), 14, Qt::black, Qt::AlignRight);
        value->setObjectName(QStringLiteral("debitAmount"));
        row->addWidget(value);
        rowsColumn->addLayout(row);
    }
    // Takes up spare height, so a few rows stay at the top and are not spread out.
    rowsColumn->addStretch(1);
    scroll->setWidget(rows);
    column->addWidget(scroll);
    auto* totalRow = new QHBoxLayout;
    totalRow->addWidget(new AppText(QStringLiteral("Total Debit"), 15, Qt::black, Qt::AlignLeft, QFont::Bold));
    totalRow->addStretch(1);
    auto* sum = new AppText(rupees(*total), 15, Qt::black, Qt::AlignRight, QFont::Bold);
    sum->setObjectName(QStringLiteral("debitTotal"));
    totalRow->addWidget(sum);
    column->addLayout(totalRow);
    // A tap outside does not close the dialog, so this bar is the way out that the content offers.
    column->addWidget(RecordParts::blackBar(QStringLiteral("OK"), [dialog] { dialog->closeDialog(); }));
    dialog->setContent(content);
    navigator()->pushDialog(dialog);
}
