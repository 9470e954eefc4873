/*
 * Shows one section of name, pictures and description for each plot the service returns for the
 * choice. Opening the screen or pressing retry runs getPlotingDetails, which puts up the loading
 * state and asks for the chosen ids. A good reply goes to redraw, which fills the column and
 * reveals it, and a failed one goes to the frame's failure handler. The choice itself stays
 * unchanged and is handed on to booking.
 */
#include "modules/sales/plot_details_view.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/rules/sales_rules.h"
#include "modules/sales/plot_display_view.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/bottom_buttons.h"
#include "ui/parts/table_look.h"
#include "ui/viewers/horizontal_list_view.h"

using get_plot_images_details::ResponsePlotdrawingimages;

PlotDetailsView::PlotDetailsView(const ProjectScope& scope, const QString& membershipFlag, const PlotChoices& choice,
                                 QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_membershipFlag(membershipFlag)
    , m_choice(choice)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("plotDetailsView"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("plotSections"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sections = new QWidget;
    m_sections = new QVBoxLayout(sections);
    m_sections->setContentsMargins(0, 0, 0, 0);
    m_sections->setSpacing(0);
    // The stretch takes the spare height, so a few short sections stay at the top. It has to
    // remain the last item, because redraw counts on its position.
    m_sections->addStretch(1);
    scroll->setWidget(sections);
    column->addWidget(scroll, 1);
    // The button sits outside the scroll area and so stays in reach however long the sections are.
    // It opens the form through the same function as the plot map, so both ways lead to the same
    // booking.
    column->addWidget(BottomButtons::bottomButton(QStringLiteral("PROCEED FOR BOOKING"), [this] {
        navigator()->push(bookChosenPlots(m_scope, m_membershipFlag, m_choice));
    }));
    m_frame.stack()->setContent(content);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &PlotDetailsView::getPlotingDetails);
}

void PlotDetailsView::initState() {
    getPlotingDetails();
}

void PlotDetailsView::getPlotingDetails() {
    m_frame.stack()->showLoading();
    Fields fields = scopeFields(m_scope);
    // All chosen plots go in one request: ids 12 and 15 are sent as "12,15".
    fields << qMakePair(QStringLiteral("flat_id"), SalesRules::choiceIds(m_choice));
    Api::fetch<ResponsePlotdrawingimages>(
        QStringLiteral("flat-plot-drawing"), fields, this,
        [this](ResponsePlotdrawingimages&& r) { redraw(r.plot_details); }, m_frame.stack()->failure());
}

void PlotDetailsView::redraw(const QList<get_plot_images_details::PlotDetail>& plots) {
    for (const get_plot_images_details::PlotDetail& plot : plots) {
        auto* section = new QWidget;
        section->setObjectName(QStringLiteral("plotSection"));
        auto* column = new QVBoxLayout(section);
        column->setContentsMargins(30, 15, 30, 15);
        column->setSpacing(6);
        AppText* name = TableLook::text(plot.name.value_or(QString()), 17, Qt::black, QFont::Medium);
        name->setObjectName(QStringLiteral("plotName"));
        column->addWidget(name);
        column->addWidget(TableLook::divider());
        auto* strip = new HorizontalListView(plot.images, m_scope.projectName, services().network);
        strip->setAccessibleName(
            TextFilter::shown(QStringLiteral("Pictures of ") + plot.name.value_or(QStringLiteral("the plot")), false));
        column->addWidget(strip);
        AppText* description = TableLook::text(plot.description.value_or(QString()), 14);
        description->setObjectName(QStringLiteral("plotDescription"));
        column->addWidget(description);
        // Inserts just before the stretch, which keeps the reply's order. With two sections
        // present count() is 3, so the third section goes in at index 2 and the stretch moves to
        // 3.
        m_sections->insertWidget(m_sections->count() - 1, section);
    }
    // Revealed only once all sections are in place; an empty reply shows just the button under a
    // blank column.
    m_frame.stack()->showContent();
}
