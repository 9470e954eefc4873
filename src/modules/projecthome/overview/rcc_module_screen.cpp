/*
 * Fills a dashboard card from top to bottom with a chart, a speed line, a consumption table and a
 * few updates. The constructor does all of it once: it hands the chart points to slabChart and the
 * consumption rows to consumptionPanel, and adds the finished widgets they return to the column
 * inherited from OverviewCard. No data is kept in members, so changed figures need a new card.
 * Value labels carry object names, by which they can be found in the widget tree.
 */
#include "modules/projecthome/overview/rcc_module_screen.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/theme.h"

namespace {

using namespace get_over_view;

// Days per slab: one point per slab that has a readable value, above its category.
QChartView* slabChart(const QList<LineChart>& points) {
    QChart* chart = OverviewLook::chart();
    chart->setMargins(QMargins(0, 6, 0, 0));

    const QColor yellow(0xFF, 0xEB, 0x3B);
    auto* series = new QSplineSeries;
    series->setName(QStringLiteral("Days"));
    series->setPen(QPen(yellow, 2));
    // The markers and their values: a scatter series sets its labels above its markers, clear of them (the line's
    // own labels would sit on the markers). Its wide clear outline keeps the values a few pixels higher still.
    auto* markers = new QScatterSeries;
    markers->setName(QStringLiteral("Days"));
    markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    markers->setMarkerSize(7);
    markers->setColor(yellow);
    markers->setPen(QPen(Qt::transparent, 4));
    markers->setPointLabelsVisible(true);
    markers->setPointLabelsFormat(QStringLiteral("@yPoint"));
    markers->setPointLabelsColor(OverviewLook::amber);
    markers->setPointLabelsFont(Theme::font(11));
    markers->setPointLabelsClipping(false);

    QStringList categories;
    // Both limits start at 0, so the axis includes zero even when every value lies above it; only
    // a negative value moves the bottom down.
    double top = 0;
    double bottom = 0;
    for (int i = 0; i < points.size(); ++i) {
        // The axis keeps one category per distinct name; repeated names stay apart by an invisible mark.
        QString name = points.at(i).name.value_or(QString());
        // One more mark is added until the name is new: three slabs named "A" become "A", "A" with
        // one mark and "A" with two. Without this the axis would hold fewer categories than there
        // are points, and later values would stand over the wrong name. A missing name counts as
        // an empty one and is told apart the same way.
        while (categories.contains(name))
            name += QChar(0x200B);
        categories << name;
        // The x value is the index in the list, not the number of points drawn so far. A slab
        // without a readable value keeps its category but gets no marker, and the line runs on to
        // the next readable one.
        if (const std::optional<double> v = OverviewRules::chartPointValue(points.at(i).percentage)) {
            series->append(i, *v);
            markers->append(i, *v);
            top = std::max(top, *v);
            bottom = std::min(bottom, *v);
        }
    }
    chart->addSeries(series);
    chart->addSeries(markers);

    auto* x = new QBarCategoryAxis;
    x->setCategories(categories);
    x->setTitleText(QStringLiteral("(Slab)"));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("(Days)"));
    y->setLabelFormat(QStringLiteral("%d"));
    // A fifth is added above the highest value as room for its label, and the axis reaches at
    // least 10: a top of 15 asks for 18, a top of 5 gives 6 and so 10. The rounding to nice
    // numbers comes after the range because it works on the range already set.
    y->setRange(bottom, std::max(10.0, top * 1.2));
    y->applyNiceNumbers();
    if (categories.size() > 6)
        x->setLabelsAngle(-45);
    x->setTruncateLabels(false);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(x), static_cast<QAbstractAxis*>(y)}) {
        axis->setLabelsBrush(Qt::white);
        axis->setTitleBrush(Qt::white);
        axis->setTitleFont(Theme::font(12));
        axis->setLabelsFont(Theme::font(11));
        axis->setGridLineColor(QColor(0x42, 0x42, 0x42));
        axis->setLinePenColor(OverviewLook::grey);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    // A series can be attached only to an axis of the same chart, so this follows addSeries and
    // addAxis. Both series need both axes, or markers and line would be scaled differently.
    for (QXYSeries* s : {static_cast<QXYSeries*>(series), static_cast<QXYSeries*>(markers)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }

    QChartView* view = OverviewLook::chartView(chart, QStringLiteral("slabChart"), QStringLiteral("Days per slab"));
    view->setFixedHeight(300);
    return view;
}

// Lays the rows out in a grid of four columns: name, last slab, dividing rule, total. Row 0 holds
// the headings, so entry i stands in row i + 1.
QWidget* consumptionPanel(const QList<SlabConsumption>& rows) {
    QFrame* box = OverviewLook::panel();
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(
        OverviewLook::text(QStringLiteral("Raw Material Consumption"), 15, Qt::white, Qt::AlignLeft, QFont::Bold));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    // Column 2 holds only the rule and gets no stretch; the other three share the spare width
    // equally.
    for (int c = 0; c < 4; ++c)
        grid->setColumnStretch(c, c == 2 ? 0 : 1);
    grid->addWidget(OverviewLook::text(QString(), 13), 0, 0);
    grid->addWidget(OverviewLook::text(QStringLiteral(" Consumption \n Last Slab"), 13, Qt::white, Qt::AlignHCenter), 0,
                    1);
    grid->addWidget(OverviewLook::text(QStringLiteral(" Consumption \n Total"), 13, Qt::white, Qt::AlignHCenter), 0, 3);
    for (int i = 0; i < rows.size(); ++i) {
        const SlabConsumption& r = rows.at(i);
        // The unit is a second, smaller grey part of the same line: "Cement" with the unit "bags"
        // reads "Cement (bags)". Without a unit the brackets are left out too.
        QList<OverviewLook::Part> name{{r.name.value_or(QString())}};
        if (r.unit)
            name << OverviewLook::Part{QStringLiteral(" (") + *r.unit + u')', OverviewLook::grey, 11};
        QLabel* nameText = OverviewLook::line(name, 13);
        nameText->setObjectName(QStringLiteral("consumptionName"));
        grid->addWidget(nameText, i + 1, 0);
        auto* last = OverviewLook::text(r.quantity.value_or(QString()), 13, Qt::white, Qt::AlignHCenter);
        last->setObjectName(QStringLiteral("consumptionLastSlab"));
        grid->addWidget(last, i + 1, 1);
        auto* total = OverviewLook::text(r.total_quantity.value_or(QString()), 13, Qt::white, Qt::AlignHCenter);
        total->setObjectName(QStringLiteral("consumptionTotal"));
        grid->addWidget(total, i + 1, 3);
    }
    // The rule spans the heading and every entry, so three entries make it four rows high. It is
    // added last but belongs to column 2, which the loop leaves free.
    grid->addWidget(OverviewLook::rule(Qt::Vertical), 0, 2, std::max<int>(1, rows.size() + 1), 1);
    column->addLayout(grid);
    return box;
}

} // namespace

// The click handler holds its own copies of the scope and the opener, since the references passed
// in may be gone when the button is pressed.
RccModuleScreen::RccModuleScreen(const QList<LineChart>& lineChart, const QString& slabSpeed,
                                 const QList<SlabConsumption>& slabConsumption, const QStringList& lastUpdate,
                                 const ProjectScope& scope, const ModuleRoutes::Open& open, QWidget* parent)
    : OverviewCard(
          QStringLiteral("RCC PROGRESS"), [this, scope = withoutOrigin(scope), open] { openModule(this, open, scope); },
          parent) {
    setObjectName(QStringLiteral("rccModuleCard"));
    column()->addWidget(slabChart(lineChart));

    auto* speed = OverviewLook::text(QStringLiteral("Average Slab Speed: ") + slabSpeed + QStringLiteral(" days"), 15);
    speed->setObjectName(QStringLiteral("slabSpeed"));
    column()->addWidget(speed);
    column()->addWidget(OverviewLook::rule(Qt::Horizontal, Qt::white));
    column()->addSpacing(6);
    column()->addWidget(consumptionPanel(slabConsumption));
    column()->addSpacing(6);

    column()->addWidget(
        OverviewLook::text(QStringLiteral("Latest Updates"), 15, Qt::white, Qt::AlignLeft, QFont::Bold));
    if (lastUpdate.isEmpty()) {
        auto* none = OverviewLook::text(QStringLiteral("No Record Found"), 14, Qt::white, Qt::AlignHCenter);
        none->setObjectName(QStringLiteral("noRecord"));
        column()->addWidget(none);
    }
    // Takes the first three in the order given, without sorting. A shorter list is shown whole,
    // and an empty one adds nothing below the "No Record Found" line.
    for (const QString& update : lastUpdate.mid(0, 3)) {
        auto* entry = OverviewLook::text(QStringLiteral("•  ") + update, 14);
        entry->setObjectName(QStringLiteral("latestUpdate"));
        column()->addWidget(entry);
    }
    column()->addStretch(1);
}
