/*
 * Builds the purchases card and the contracts card with one class, driven by an OrderCardKind that
 * holds what differs: wording, empty-list behaviour, trailing space and the route to open. The
 * constructor lays out four figure rows with rules between them and the list, then the heading and
 * one line for each latest order. It reads its arguments once, so later figures or routes reach
 * the screen through a newly built card.
 */
#include "modules/projecthome/overview/po_module_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "modules/projecthome/overview/overview_rules.h"
#include "ui/look/app_text.h"

// Built on the first call and shared from then on. The values are matched to the struct by
// position, so a new field in OrderCardKind has to be added at the same place here and in
// contracts().
const OrderCardKind& OrderCardKind::purchases() {
    static const OrderCardKind kind{QStringLiteral("PURCHASES"),
                                    QStringLiteral("Total Open PO"),
                                    QStringLiteral("Total Issued PO"),
                                    QStringLiteral("Latest Purchases"),
                                    true,
                                    0,
                                    &ModuleRoutes::accountManagement};
    return kind;
}

// An empty list leaves only the heading here, followed by the 120 of space that comes after the
// list in either case.
const OrderCardKind& OrderCardKind::contracts() {
    static const OrderCardKind kind{QStringLiteral("CONTRACTS"),
                                    QStringLiteral("Total Open WO"),
                                    QStringLiteral("Total Issued WO"),
                                    QStringLiteral("Latest Work Orders"),
                                    false,
                                    120,
                                    &ModuleRoutes::myContracts};
    return kind;
}

// kind.target is a pointer to a member of ModuleRoutes, so `routes.*kind.target` picks this card's
// opener. It is copied into the action at construction; routes set afterwards do not affect this
// card.
POModuleScreen::POModuleScreen(const OrderCardKind& kind, const Text& openOrders, const Text& issuedOrders,
                               const QList<get_over_view::LastUpdate>& latest, const ProjectScope& scope,
                               const Text& totalDue, const Text& totalPaid, const ModuleRoutes& routes, QWidget* parent)
    : OverviewCard(
          kind.title, [this, scope = fromProject(scope), open = routes.*kind.target] { openModule(this, open, scope); },
          parent) {
    setObjectName(kind.title == u"PURCHASES" ? QStringLiteral("poModuleCard") : QStringLiteral("woModuleCard"));
    // The order counts are shown as sent, while the two amounts go through paymentFigure: "1000.5"
    // becomes "Rs 1,000.50" and "" leaves the row without a value.
    const QList<std::pair<QString, QString>> figures{
        {kind.openLabel, openOrders.value_or(QString())},
        {kind.issuedLabel, issuedOrders.value_or(QString())},
        {QStringLiteral("Total Due"), OverviewRules::paymentFigure(totalDue)},
        {QStringLiteral("Total Paid"), OverviewRules::paymentFigure(totalPaid)},
    };
    // Matched to the figures by index, so a row added above needs its name at the same position
    // here.
    const QStringList names{QStringLiteral("openOrders"), QStringLiteral("issuedOrders"), QStringLiteral("totalDue"),
                            QStringLiteral("totalPaid")};
    for (int i = 0; i < figures.size(); ++i) {
        column()->addWidget(OverviewLook::figureRow(figures.at(i).first, figures.at(i).second, names.at(i), 15));
        column()->addWidget(OverviewLook::rule(Qt::Horizontal));
    }
    column()->addSpacing(8);
    column()->addWidget(OverviewLook::heading(kind.listHeading));
    // Only the purchases kind sets this flag; the fixed height keeps the place of the list.
    if (latest.isEmpty() && kind.noRecordWhenEmpty) {
        auto* none = OverviewLook::text(QStringLiteral("No Record Found"), 14, Qt::white, Qt::AlignCenter);
        none->setObjectName(QStringLiteral("noRecord"));
        none->setFixedHeight(200);
        column()->addWidget(none);
    }
    for (const get_over_view::LastUpdate& entry : latest) {
        const auto [name, type] = OverviewRules::latestOrderLine(entry.name, entry.type);
        // Both parts sit in one label, so name and type run on as a single line: "•    Cement"
        // followed by " (Material)" in grey. An absent type adds an empty part.
        QLabel* line = OverviewLook::line({{name}, {type, OverviewLook::grey}}, 14);
        line->setObjectName(QStringLiteral("latestOrder"));
        column()->addWidget(line);
    }
    if (kind.spaceAfterList > 0)
        column()->addSpacing(kind.spaceAfterList);
    column()->addStretch(1);
}
