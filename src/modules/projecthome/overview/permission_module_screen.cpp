/*
 * Builds the permissions card from top to bottom: the doughnut, its legend, then up to three dark
 * panels for the latest issued, the expired and the pending permissions. The doughnut and the
 * legend are made from the same list and take their colours by position, so entry i matches in
 * both. The helpers return widgets that get their parent when a layout takes them in. The
 * constructor does all the work and nothing is updated later; new data means a new card.
 */
#include "modules/projecthome/overview/permission_module_screen.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QVBoxLayout>

#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"

namespace {

using namespace get_over_view;

// Slices are shares of the sum of all sizes, so the percentages need not reach 100: 50, 30 and an
// absent one counted as 1 take 50, 30 and 1 parts of 81. The series belongs to the chart once
// added, and an empty list leaves an empty ring.
QChartView* doughnut(const QList<PieChart>& entries) {
    QChart* chart = OverviewLook::chart();
    auto* series = new QPieSeries;
    // Hole and pie are measured on the same scale, so the ring lies between 0.55 and 0.9; the hole
    // has to stay the smaller of the two.
    series->setHoleSize(0.55);
    series->setPieSize(0.9);
    for (int i = 0; i < entries.size(); ++i) {
        QPieSlice* slice = series->append(entries.at(i).name.value_or(QString()),
                                          OverviewRules::pieSegmentSize(entries.at(i).Percentage));
        slice->setColor(OverviewRules::pieColour(i));
        slice->setBorderColor(Qt::black);
    }
    chart->addSeries(series);
    QChartView* view =
        OverviewLook::chartView(chart, QStringLiteral("permissionChart"), QStringLiteral("Permissions by state"));
    view->setFixedHeight(240);
    return view;
}

// Shows each entry's name and its value text. The value is separate from the Percentage that sizes
// the slice, so the two need not agree.
QWidget* legend(const QList<PieChart>& entries) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("permissionLegend"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each item as wide as its texts, the room left spread evenly between them.
    layout->addStretch(1);
    for (int i = 0; i < entries.size(); ++i) {
        auto* item = new QWidget(row);
        item->setObjectName(QStringLiteral("legendItem"));
        auto* itemRow = new QHBoxLayout(item);
        itemRow->setContentsMargins(0, 0, 0, 0);
        itemRow->setSpacing(4);
        itemRow->addWidget(OverviewLook::colourSquare(OverviewRules::pieColour(i), 20, item), 0, Qt::AlignTop);
        const QString name = entries.at(i).name.value_or(QString());
        const QString value = entries.at(i).value.value_or(QString());
        auto* texts = OverviewLook::text(name + u'\n' + value, 12);
        // Joined by a blank instead of the line break, so that it reads as one phrase.
        item->setAccessibleName(TextFilter::named(name + u' ' + value, QStringLiteral("Permission")));
        itemRow->addWidget(texts);
        layout->addWidget(item);
        // One stretch after each item plus the one before the first: three items get four equal
        // gaps, the outer edges included.
        layout->addStretch(1);
    }
    return row;
}

// A dark panel: the marker and a two-line label at the left, the entries in a column beside them.
QWidget* listPanel(const QString& label, const QList<QWidget*>& entries, const QString& name) {
    QFrame* box = OverviewLook::panel();
    box->setObjectName(name);
    // The rule names this one box, so the labels inside do not take on its background and corners.
    // The name therefore has to be usable as a style sheet selector, without blanks.
    box->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border-radius: 8px; }").arg(name, OverviewLook::darkPanel.name()));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(8);
    row->addWidget(OverviewLook::marker(box), 0, Qt::AlignTop);
    auto* labelText = OverviewLook::text(label, 14, Qt::white, Qt::AlignLeft, QFont::Bold);
    // A fixed width lines up the entries of the three panels, however long their labels are.
    labelText->setFixedWidth(90);
    row->addWidget(labelText, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    for (QWidget* e : entries)
        column->addWidget(e);
    // Until this call the column has no parent widget; joining the row is what hands the entries
    // over to the box.
    row->addLayout(column, 1);
    return box;
}

QWidget* bullet(const QString& text) {
    auto* t = OverviewLook::text(QStringLiteral("•  ") + text, 13);
    t->setObjectName(QStringLiteral("entry"));
    return t;
}

} // namespace

// The scope and opener are copied into the "View More" action, since it runs long after the
// constructor's references are gone. A section with an empty list gets no panel, but the spacing
// between the sections stays.
PermissionModuleScreen::PermissionModuleScreen(const QList<PieChart>& pieChart, const QStringList& latestIssued,
                                               const QList<TotoalExpired>& expired, const QStringList& pending,
                                               const ProjectScope& scope, const ModuleRoutes::Open& open,
                                               const QDateTime& now, QWidget* parent)
    : OverviewCard(
          QStringLiteral("PERMISSIONS"), [this, scope = withoutOrigin(scope), open] { openModule(this, open, scope); },
          parent) {
    setObjectName(QStringLiteral("permissionModuleCard"));
    column()->addWidget(doughnut(pieChart));
    column()->addWidget(legend(pieChart));
    column()->addSpacing(8);

    if (!latestIssued.isEmpty()) {
        QList<QWidget*> entries;
        // The first four in the order sent; a shorter list is taken whole. The expired and pending
        // lists below have no such limit.
        for (const QString& e : latestIssued.mid(0, 4))
            entries << bullet(e);
        column()->addWidget(listPanel(QStringLiteral("Latest\nIssued"), entries, QStringLiteral("latestIssued")));
    }
    column()->addSpacing(16);

    if (!expired.isEmpty()) {
        QList<QWidget*> entries;
        for (const TotoalExpired& e : expired) {
            QList<OverviewLook::Part> parts{{QStringLiteral("•  ") + e.name.value_or(QString()) + u' '}};
            const std::optional<QDate> date = OverviewRules::parseCustomDate(e.date.value_or(QString()));
            // The date appears only once it has passed; a future or unreadable one leaves just the
            // name. With `now` on 6 January 2024, "5th Jan 2024" is added in red as it was sent,
            // not reformatted. All entries are judged by the same `now`.
            if (date && OverviewRules::datePassed(*date, now))
                parts << OverviewLook::Part{QStringLiteral(" (") + e.date.value_or(QString()) + u')',
                                            OverviewLook::red};
            QLabel* line = OverviewLook::line(parts, 13);
            line->setObjectName(QStringLiteral("entry"));
            entries << line;
        }
        column()->addWidget(listPanel(QStringLiteral("Permissions\nExpired"), entries, QStringLiteral("expired")));
    }
    column()->addSpacing(16);

    if (!pending.isEmpty()) {
        QList<QWidget*> entries;
        for (const QString& e : pending)
            entries << bullet(e);
        column()->addWidget(listPanel(QStringLiteral("Total\nPending"), entries, QStringLiteral("pending")));
    }
    // Takes up the height left over, so a card with few sections keeps them at the top.
    column()->addStretch(1);
}
