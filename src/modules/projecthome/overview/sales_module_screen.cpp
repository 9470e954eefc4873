/*
 * Builds a card of payment figures, two share bars and three figure rows, and keeps the bars in
 * step with the card's width. The constructor adds the parts to the column inherited from
 * OverviewCard, with paymentStatus and shareBar each returning a finished widget. The card stores
 * no pointers to them: resizeEvent finds the bars by their type and the target-price label by
 * object name. Those names and types are therefore a link between construction and resizing, and
 * must be changed on both sides together.
 */
#include "modules/projecthome/overview/sales_module_screen.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "core/timing.h"
#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/app_text.h"

namespace {

using namespace get_over_view;

// A grey bar whose coloured part grows to the first entry's share, and that entry's value after it.
QWidget* shareBar(const QList<AvailableValue>& entries, const QColor& colour, const QString& name) {
    // Only the first entry counts. The empty check comes first because first() must not be called
    // on an empty list; an empty list leads to an absent percentage and an empty value text.
    const Text percentage = entries.isEmpty() ? Text() : entries.first().percentage;
    const QString value = entries.isEmpty() ? QString() : entries.first().value.value_or(QString());

    QChart* chart = OverviewLook::chart();
    chart->setBackgroundVisible(false);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setPlotAreaBackgroundVisible(true);
    // The plot area itself is the grey track: whatever the coloured bar does not cover stays
    // visible as the remaining share.
    chart->setPlotAreaBackgroundBrush(QColor(0x75, 0x75, 0x75));
    chart->setPlotAreaBackgroundPen(Qt::NoPen);
    chart->setAnimationOptions(QChart::SeriesAnimations);
    chart->setAnimationDuration(Timing::scaled(Timing::salesBarMs));
    chart->setAnimationEasingCurve(QEasingCurve(QEasingCurve::Linear));
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour);
    // The share is scaled to the axis below, which runs from 0 to 100: a share of 0.4 becomes 40
    // and fills two fifths of the track.
    set->append(OverviewRules::salesShare(percentage) * 100);
    auto* series = new QHorizontalBarSeries;
    // A width of 1.0 lets the bar take the full height of its category, so no grey shows above or
    // below it.
    series->setBarWidth(1.0);
    series->append(set);
    chart->addSeries(series);
    auto* axis = new QValueAxis;
    // The range is fixed because an axis fitted to the data would stretch to the bar's own value,
    // and shares of different size would look alike. The axis is hidden but still sets the scale.
    axis->setRange(0, 100);
    axis->setVisible(false);
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);

    QChartView* view = OverviewLook::chartView(chart, name, value);
    view->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setFixedHeight(16);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(28, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(view);
    auto* valueText = OverviewLook::text(value, 13);
    // The label's name is derived from the bar's, for example "soldInventoryBarValue", which keeps
    // the two bars' values apart.
    valueText->setObjectName(name + QStringLiteral("Value"));
    layout->addWidget(valueText, 1);
    return row;
}

// Puts two equal halves side by side with a vertical rule between them; an absent amount leaves
// its half with the label and an empty value.
QWidget* paymentStatus(const Text& received, const Text& overdue) {
    QFrame* box = OverviewLook::panel();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(OverviewLook::heading(QStringLiteral("Payment Status")));
    auto* row = new QHBoxLayout;
    // Builds one half: the grey label above the bold value. The object name goes on the value
    // label, not on the half around it.
    auto side = [](const QString& label, const Text& value, const QString& name) {
        auto* w = new QWidget;
        auto* c = new QVBoxLayout(w);
        c->setContentsMargins(0, 0, 0, 0);
        c->addWidget(OverviewLook::text(label, 13, OverviewLook::grey, Qt::AlignHCenter));
        auto* v = OverviewLook::text(value.value_or(QString()), 15, Qt::white, Qt::AlignHCenter, QFont::Bold);
        v->setObjectName(name);
        c->addWidget(v);
        return w;
    };
    row->addWidget(side(QStringLiteral("Received"), received, QStringLiteral("received")), 1);
    row->addWidget(OverviewLook::rule(Qt::Vertical, OverviewLook::grey, 44));
    row->addWidget(side(QStringLiteral("Overdue"), overdue, QStringLiteral("overdue")), 1);
    column->addLayout(row);
    return box;
}

} // namespace

// The click handler keeps copies of the scope and the opener, because it runs long after the
// constructor's reference arguments may have ended.
SalesModuleScreen::SalesModuleScreen(const Text& received, const Text& overdue, const QList<AvailableValue>& sold,
                                     const QList<AvailableValue>& leads, const Text& pendingApprovals,
                                     const Text& nextTargetPrice, const Text& unsoldInventory,
                                     const ProjectScope& scope, const ModuleRoutes::Open& open, QWidget* parent)
    : OverviewCard(
          QStringLiteral("SALES"), [this, scope = fromProject(scope), open] { openModule(this, open, scope); },
          parent) {
    setObjectName(QStringLiteral("salesModuleCard"));
    column()->addWidget(paymentStatus(received, overdue));
    column()->addSpacing(10);
    column()->addWidget(OverviewLook::heading(QStringLiteral("Sold Inventory")));
    column()->addWidget(shareBar(sold, QColor(0x4C, 0xAF, 0x50), QStringLiteral("soldInventoryBar")));
    column()->addSpacing(10);
    column()->addWidget(OverviewLook::heading(QStringLiteral("Successful Leads")));
    column()->addWidget(shareBar(leads, QColor(0xFF, 0x98, 0x00), QStringLiteral("successfulLeadsBar")));
    column()->addSpacing(10);
    column()->addWidget(OverviewLook::figureRow(QStringLiteral("Pending Sales Approval"),
                                                pendingApprovals.value_or(QString()),
                                                QStringLiteral("pendingApprovals"), 14));
    column()->addWidget(OverviewLook::figureRow(QStringLiteral("Next Target Prices to Achive"),
                                                nextTargetPrice.value_or(QString()), QStringLiteral("nextTargetPrice"),
                                                14));
    column()->addWidget(OverviewLook::figureRow(QStringLiteral("Unsold Inventory"), unsoldInventory.value_or(QString()),
                                                QStringLiteral("unsoldInventory"), 14));
    column()->addStretch(1);
}

// Runs at each change of size and works out the widths anew from the card's current width. At 400
// the bars become 250 wide and the label at most 214; at 180 the bars would get 30 and are held at
// 40. The search covers all chart views below the card, so another chart added here would be
// resized like a bar.
void SalesModuleScreen::resizeEvent(QResizeEvent* event) {
    // The bars are the card's width less 150; the target-price label the card's width less 186.
    for (auto* bar : findChildren<QChartView*>())
        bar->setFixedWidth(std::max(40, width() - 150));
    // The outer name is the one given to figureRow in the constructor. If either lookup finds
    // nothing, the label is simply left as it is.
    if (auto* row = findChild<QWidget*>(QStringLiteral("nextTargetPrice")))
        if (auto* label = row->findChild<QLabel*>(QStringLiteral("figureLabel")))
            label->setMaximumWidth(std::max(40, width() - 186));
    OverviewCard::resizeEvent(event);
}
