/*
 * Draws the budget card: a half ring for the share spent, the two totals, two tables and two
 * over-budget lists. The constructor creates the parts on m_stage, which has no layout of its own;
 * an event filter calls place() on each resize of the stage to set their positions for the wide or
 * narrow form. The over-budget views are gathered in m_overBudgetViews while they are built, so
 * that place() can later fit their widths and heights. Rows reach the lists through models that
 * the views own.
 */
#include "modules/projecthome/overview/budget_module_screen.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QPieSeries>
#include <QVBoxLayout>
#include <algorithm>

#include "modules/projecthome/overview/budget_tables.h"
#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"

namespace {

using namespace get_over_view;
using namespace get_over_buget_view;

// Qt measures pie angles clockwise from the top, so -90 to 90 draws the upper half only. The two
// segments fill that half in proportion to their sum, the green spent part first from the left,
// then the yellow rest. The hole at 0.6 and the outer edge at 0.8 leave a thin band between them.
QChartView* halfDoughnut(const Text& spentPercentage) {
    QChart* chart = OverviewLook::chart();
    auto* series = new QPieSeries;
    series->setPieStartAngle(-90);
    series->setPieEndAngle(90);
    series->setHoleSize(0.6);
    series->setPieSize(0.8);
    const auto [spent, rest] = OverviewRules::halfPieSegments(spentPercentage);
    series->append(QStringLiteral("2nd"), spent)->setColor(QColor(0x4C, 0xAF, 0x50));
    series->append(QStringLiteral("3rd"), rest)->setColor(QColor(0xFF, 0xEB, 0x3B));
    for (QPieSlice* s : series->slices())
        s->setBorderColor(Qt::black);
    // The chart takes ownership of the series here.
    chart->addSeries(series);
    QChartView* view = OverviewLook::chartView(chart, QStringLiteral("budgetChart"), QStringLiteral("Budget spent"));
    // Presses on the ring pass to the widgets beneath, so the chart view does not swallow a tap
    // meant for the card.
    view->setAttribute(Qt::WA_TransparentForMouseEvents);
    return view;
}

// A list on the dark card: no background of its own, a slim grey scroll bar.
QString listLook() {
    // Zero height for the add-line and sub-line parts removes the arrow buttons, and the minimum
    // handle height leaves something to grab in a long list.
    return QStringLiteral("QListView { background: transparent; }"
                          "QScrollBar:vertical { background: transparent; width: 8px; margin: 0; }"
                          "QScrollBar::handle:vertical { background: #9e9e9e; border-radius: 4px; min-height: 24px; }"
                          "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                          "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }");
}

// A list inside the card that scrolls within its place, no taller than its rows.
QListView* cardList(const QString& name, const QString& accessibleName, QAbstractItemModel* model,
                    QAbstractItemDelegate* delegate, int rowHeight) {
    auto* view = new QListView;
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    // A view does not take ownership of the model or delegate set on it. As children of the view
    // they are deleted with it, so callers can pass fresh objects and forget them, but must not
    // share one between two lists.
    model->setParent(view);
    delegate->setParent(view);
    view->setModel(model);
    view->setItemDelegate(delegate);
    view->setUniformItemSizes(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    // Read, never acted on: it scrolls by wheel or drag and takes no Tab stop.
    view->setFocusPolicy(Qt::NoFocus);
    view->setStyleSheet(listLook());
    // Three rows of 20 would give 62, the extra 2 being slack against a needless scroll bar. An
    // empty list shrinks to 2 pixels. The count is taken once, so rows added to the model later
    // would not raise the limit.
    view->setMaximumHeight(model->rowCount() * rowHeight + 2);
    Theme::enableDragScroll(view);
    return view;
}

// Stacks two header texts with a short rule between them. An empty bottom text drops the rule as
// well, leaving a single line, as in the estimate column of the contracts table.
QWidget* twoLines(const QString& top, const QString& bottom, Qt::Alignment alignment = Qt::AlignHCenter) {
    auto* w = new QWidget;
    auto* c = new QVBoxLayout(w);
    c->setContentsMargins(0, 0, 0, 0);
    c->setSpacing(2);
    c->addWidget(OverviewLook::text(top, 12, OverviewLook::blue, alignment));
    if (!bottom.isEmpty()) {
        c->addWidget(OverviewLook::rule(Qt::Horizontal, OverviewLook::grey, 40), 0, alignment);
        c->addWidget(OverviewLook::text(bottom, 12, OverviewLook::blue, alignment));
    }
    return w;
}

QWidget* table(const QString& title, QWidget* estimateHeader, QWidget* spentHeader, QList<BudgetTableRow> rows,
               const QString& name) {
    auto* box = new QFrame;
    box->setObjectName(name);
    // The selector matches the object name set just before, which keeps the background and rounded
    // corners off the child widgets. A name must therefore also be a valid style sheet identifier.
    box->setStyleSheet(QStringLiteral("#%1 { background: #303030; border-radius: 10px; }").arg(name));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 6, 0, 6);
    column->setSpacing(2);
    auto* header = new QWidget(box);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(6, 0, 0, 0);
    headerRow->setSpacing(0);
    auto* first = new QWidget(header);
    auto* firstRow = new QHBoxLayout(first);
    firstRow->setContentsMargins(0, 0, 0, 0);
    firstRow->setSpacing(6);
    firstRow->addWidget(OverviewLook::marker(first));
    firstRow->addWidget(OverviewLook::text(title, 13, Qt::white, Qt::AlignLeft, QFont::Bold), 1);
    // Stretch factors 31, 34 and 34 share the header's width, so the first column is slightly
    // narrower than the two figure columns.
    headerRow->addWidget(first, 31);
    headerRow->addWidget(estimateHeader, 34);
    headerRow->addWidget(spentHeader, 34);
    column->addWidget(header);

    QListView* view = cardList(name + QStringLiteral("Lines"), title, new BudgetTableModel(std::move(rows)),
                               new BudgetTableDelegate, BudgetTableDelegate::rowHeight);
    column->addWidget(view, 1);
    return box;
}

} // namespace

// The tap handler runs long after the constructor has returned, so it holds copies of scope and
// open instead of the reference parameters; the scope goes through withoutOrigin once, when the
// handler is made. The budget data is only read here, to fill labels and models.
BudgetModuleScreen::BudgetModuleScreen(const Text& spentPercentage, const Text& totalBudget, const Text& totalSpent,
                                       const QList<ContractOverBudget>& rawMaterialOverBudget,
                                       const QList<ContractOverBudget>& contractOverBudget,
                                       const QList<PoBudgetList>& rawMaterialLines,
                                       const QList<WoBudgetList>& contractLines, const ProjectScope& scope,
                                       const ModuleRoutes::Open& open, QWidget* parent)
    : OverviewCard(
          QStringLiteral("BUDGET"), [this, scope = withoutOrigin(scope), open] { openModule(this, open, scope); },
          parent)
    , m_stage(new QWidget) {
    setObjectName(QStringLiteral("budgetModuleCard"));
    column()->setContentsMargins(0, 10, 0, 0);
    column()->addWidget(m_stage, 1);
    // Without this filter place() would not run and the children would keep their default
    // geometry.
    m_stage->installEventFilter(this);

    m_chart = halfDoughnut(spentPercentage);
    // Given a parent but no layout: place() sets its geometry, as it does for the percentage, the
    // totals and the lower block.
    m_chart->setParent(m_stage);

    auto* percent =
        OverviewLook::text(OverviewRules::halfPieLabel(spentPercentage), 22, Qt::white, Qt::AlignLeft, QFont::Bold);
    percent->setObjectName(QStringLiteral("spentPercentage"));
    percent->setParent(m_stage);
    m_percent = percent;

    m_totals = new QWidget(m_stage);
    auto* totals = new QVBoxLayout(m_totals);
    totals->setContentsMargins(0, 0, 0, 0);
    totals->setSpacing(20);
    // Makes one marked entry with the label above its value in a single text. An absent value
    // leaves the second line blank, so the entry keeps its place.
    auto total = [this](const QString& label, const Text& value, const QString& name) {
        auto* row = new QWidget(m_totals);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(6);
        layout->addWidget(OverviewLook::marker(row), 0, Qt::AlignTop);
        auto* texts = OverviewLook::text(label + u'\n' + value.value_or(QString()), 13);
        texts->setObjectName(name);
        layout->addWidget(texts);
        return row;
    };
    totals->addWidget(total(QStringLiteral("Total Budget"), totalBudget, QStringLiteral("totalBudget")));
    totals->addWidget(total(QStringLiteral("Total Spent"), totalSpent, QStringLiteral("totalSpent")));

    m_lower = new QWidget(m_stage);
    auto* lower = new QVBoxLayout(m_lower);
    lower->setContentsMargins(14, 0, 14, 0);
    lower->setSpacing(8);
    // The two tables and the over-budget block have equal stretch and share the height, while the
    // legend keeps its own.
    lower->addWidget(RawmaterialCont(rawMaterialLines), 1);
    lower->addWidget(ContractsCont(contractLines), 1);
    auto* legend = new QWidget(m_lower);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->setContentsMargins(0, 0, 0, 0);
    legendRow->addStretch(1);
    legendRow->addWidget(OverviewLook::marker(legend));
    legendRow->addWidget(OverviewLook::text(QStringLiteral("Over Budget"), 13));
    legendRow->addStretch(1);
    lower->addWidget(legend);
    lower->addWidget(overBudgetLists(rawMaterialOverBudget, contractOverBudget), 1);
    lower->addStretch(0);
}

QWidget* BudgetModuleScreen::RawmaterialCont(const QList<PoBudgetList>& lines) {
    QList<BudgetTableRow> rows;
    rows.reserve(lines.size());
    for (const PoBudgetList& l : lines)
        rows << BudgetTableRow::rawMaterial(l);
    return table(QStringLiteral("Raw Material"), twoLines(QStringLiteral("Est. Qty"), QStringLiteral("Est. Cost")),
                 twoLines(QStringLiteral("Purch. Qty"), QStringLiteral("Purch. Cost")), std::move(rows),
                 QStringLiteral("rawMaterialTable"));
}

QWidget* BudgetModuleScreen::ContractsCont(const QList<WoBudgetList>& lines) {
    QList<BudgetTableRow> rows;
    rows.reserve(lines.size());
    for (const WoBudgetList& l : lines)
        rows << BudgetTableRow::contract(l);
    return table(QStringLiteral("Contracts"), twoLines(QStringLiteral("Est. Cost"), QString()),
                 twoLines(QStringLiteral("Cont. Awarded"), QStringLiteral("Cont. Paid")), std::move(rows),
                 QStringLiteral("contractTable"));
}

QWidget* BudgetModuleScreen::overBudgetLists(const QList<ContractOverBudget>& rawMaterial,
                                             const QList<ContractOverBudget>& contract) {
    auto* lists = new QWidget;
    auto* row = new QHBoxLayout(lists);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(0);
    // Builds one column, a heading over its list, and records the view in m_overBudgetViews; a
    // list left out of there would not get its width and height from place(). The indent of 4
    // given to the right column is also subtracted in place(), so the two must change together.
    auto side = [this](const QString& heading, const QList<ContractOverBudget>& items, const QString& name,
                       int indent) {
        auto* w = new QWidget;
        auto* c = new QVBoxLayout(w);
        c->setContentsMargins(indent, 0, 0, 0);
        c->setSpacing(2);
        c->addWidget(OverviewLook::text(heading, 13, OverviewLook::blue, Qt::AlignLeft, QFont::Bold));
        QListView* view = cardList(name, heading + QStringLiteral(" over budget"), new OverBudgetModel(items),
                                   new OverBudgetDelegate, OverBudgetDelegate::rowHeight);
        view->setUniformItemSizes(false); // an entry takes the lines its name wraps onto
        m_overBudgetViews << view;
        c->addWidget(view, 1);
        return w;
    };
    row->addStretch(1);
    row->addWidget(side(QStringLiteral("Raw Material"), rawMaterial, QStringLiteral("rawMaterialOverBudget"), 0), 0,
                   Qt::AlignTop);
    row->addStretch(1);
    row->addWidget(side(QStringLiteral("Contract"), contract, QStringLiteral("contractOverBudget"), 4), 0,
                   Qt::AlignTop);
    row->addStretch(1);
    return lists;
}

// Works back from the card's width to the window's: 344 gives 394 * 3 = 1182, still narrow, and
// 345 gives 1185, wide.
bool BudgetModuleScreen::wide() const {
    // The card is a third of the window less 50; the window counts as wide beyond 1184.
    return (width() + 50) * 3 > 1184;
}

bool BudgetModuleScreen::eventFilter(QObject* watched, QEvent* event) {
    // The stage's content stands at fixed places, set whenever the stage has its size.
    if (watched == m_stage && event->type() == QEvent::Resize)
        place();
    // The resize is not consumed here; whether it goes on to the stage is left to the base class.
    return OverviewCard::eventFilter(watched, event);
}

// Sets every child of the stage from its present width and height. It uses the chart, percentage,
// totals and lower block without checks, so the constructor must have created them before the
// stage is first resized. Running it again with the same size gives the same result.
void BudgetModuleScreen::place() {
    const bool isWide = wide();
    const int w = m_stage->width();
    const int box = isWide ? 300 : 200;
    // The view's width is cut to the stage, but its height stays 200 or 300, and the part below
    // 170 is covered by the tables.
    m_chart->setGeometry(0, 0, std::min(box, w), box);
    QFont f = m_percent->font();
    f.setPixelSize(isWide ? 22 : 18);
    m_percent->setFont(f);
    // Must follow the font change, or the label would keep the size of the old digits and could
    // clip the new ones.
    m_percent->adjustSize();
    m_percent->move(isWide ? 120 : 76, 120);
    m_totals->adjustSize();
    // Right-aligned 30 from the edge, which needs the width adjustSize() has just set: a 400 pixel
    // stage and 110 pixel totals give x = 260. The lower bound of 0 keeps them from starting off
    // the left edge.
    m_totals->move(std::max(0, w - 30 - m_totals->width()), 26);
    // The tables lie over the empty lower half of the ring.
    m_lower->setGeometry(0, 170, w, std::max(0, m_stage->height() - 170));
    // Stacking order matters: the lower block goes above the chart, then the percentage above
    // both.
    m_lower->raise();
    m_percent->raise();
    // Both columns stay inside the card, however narrow: 14 either side, 6 inside the row, the right one set in 4.
    const int room = std::max(40, (w - 2 * 14 - 2 * 6 - 4) / 2);
    // Narrow, a 344 pixel stage has room for 150 and uses 150, while a 300 pixel stage has only
    // 128 and uses that. Wide, a 400 pixel card and stage give the smaller of 178 and 136, so 136.
    // Neither form goes below 40.
    const int entryWidth = std::min(room, isWide ? std::max(40, width() - 264) : 150);
    for (QListView* v : std::as_const(m_overBudgetViews)) {
        v->setFixedWidth(entryWidth);
        // Rows as high as their wrapped lines at this width; the list no taller than they are.
        if (auto* d = qobject_cast<OverBudgetDelegate*>(v->itemDelegate()))
            d->setEntryWidth(entryWidth);
        // Lays the rows out again now that the delegate knows the new width; the heights summed
        // next depend on that width, so the sum has to come last.
        v->doItemsLayout();
        // Starts from the same slack of 2 as cardList, then adds each row's own height, since
        // wrapped names make rows differ. This replaces the limit cardList worked out from a fixed
        // row height.
        int height = 2;
        for (int row = 0; row < v->model()->rowCount(); ++row)
            height += v->sizeHintForRow(row);
        v->setMaximumHeight(height);
    }
}
