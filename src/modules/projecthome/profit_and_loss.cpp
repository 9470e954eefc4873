/*
 * Loads one project's profit-and-loss lines from the service and shows them as tappable boxes
 * above a fixed result band. initState starts the first request and the stack's retry signal
 * starts further ones. A reply is moved into the members, from which redraw rebuilds the boxes and
 * the band; a failure goes to the stack instead. The budget details of the last reply also decide,
 * at the moment of the tap, whether openBudget leads on or shows an alert.
 */
#include "modules/projecthome/profit_and_loss.h"

#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "modules/projecthome/overview/overview_rules.h"
#include "modules/projecthome/profit_loss_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/rows.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/message_alert.h"

using profit_loss_response::InventryCostly;

ProfitAndLoss::ProfitAndLoss(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    m_frame.setHeading(QStringLiteral("PROFIT & LOSS"));

    m_content = new QWidget;
    // The scroll area takes all the free height and the band sits below it with a fixed one, so
    // the result stays in view while the boxes scroll.
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* scroll = new QScrollArea(m_content);
    scroll->setObjectName(QStringLiteral("profitLossScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Theme::enableDragScroll(scroll);
    auto* boxes = new QWidget(scroll);
    m_boxes = new QVBoxLayout(boxes);
    m_boxes->setContentsMargins(80, 20, 80, 20);
    m_boxes->setSpacing(0);
    scroll->setWidget(boxes);
    column->addWidget(scroll, 1);

    m_band = new QWidget(m_content);
    m_band->setObjectName(QStringLiteral("resultBand"));
    m_band->setAttribute(Qt::WA_StyledBackground);
    m_band->setStyleSheet(QStringLiteral("#resultBand { background: black; }"));
    m_band->setFixedHeight(62);
    m_band->hide();
    column->addWidget(m_band);
    m_frame.stack()->setContent(m_content);
    // The page shows its heading alone until a reply has come.
    m_frame.stack()->hide();
    connect(m_frame.stack(), &StateStack::retryRequested, this, &ProfitAndLoss::fetchProfitLoss);
}

void ProfitAndLoss::initState() {
    fetchProfitLoss();
}

void ProfitAndLoss::fetchProfitLoss() {
    // The dialog may be destroyed before the reply arrives. A QPointer then turns null, where a
    // plain pointer captured by the handlers would dangle.
    QPointer<LoadingDialog> dialog = CustomLoading::open(this);
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("project_id"), m_scope.projectId},
                        {QStringLiteral("towar_id"), m_scope.towarId}};
    Api::fetch<ResponseProfitLossResponse>(
        QStringLiteral("get-profitability-list"), fields, this,
        [this, dialog](ResponseProfitLossResponse&& r) {
            CustomLoading::close(dialog);
            // All four parts are replaced before redraw reads them, so nothing of an earlier reply
            // is mixed into the new statement.
            m_budgetDetails = std::move(r.budget_details);
            m_projectCostly = std::move(r.project_costly);
            m_inventrySales = std::move(r.inventry_costly);
            m_results = std::move(r.result_costly);
            redraw();
        },
        [this, dialog](const Api::Problem& p) {
            CustomLoading::close(dialog);
            // The constructor hid the stack, so it must be shown here as well; otherwise a failed
            // first load would leave the page with its heading alone.
            m_frame.stack()->show();
            m_frame.stack()->loadFailed(p);
        });
}

// Makes a heading and, below it, one large button that holds a row for each line, so that the
// whole box acts as a single tap target.
QWidget* ProfitAndLoss::box(const QString& heading, const QList<InventryCostly>& lines, std::function<void()> onTap) {
    auto* section = new QWidget;
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(new AppText(heading, 17, Qt::black, Qt::AlignLeft, QFont::Bold));

    auto* frame = new QPushButton(section);
    // The button has no text of its own, so the heading names it for lookups and for screen
    // readers.
    frame->setObjectName(heading);
    frame->setAccessibleName(heading);
    frame->setCursor(Qt::PointingHandCursor);
    // With this set, a focused button answers to Enter as well as to the space bar.
    frame->setAutoDefault(true);
    frame->setStyleSheet(QStringLiteral("QPushButton { background: white; border: 1px solid black; border-radius: 10px;"
                                        " padding: 0; text-align: left; }"
                                        "QPushButton:focus { border: 2px solid black; }"
                                        "QPushButton:pressed { background: #eeeeee; }"));
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(1, 4, 12, 14);
    rows->setSpacing(4);
    for (int i = 0; i < lines.size(); ++i) {
        // Dividers stand only between rows: three lines get two of them.
        if (i > 0) {
            auto* divider = new QFrame(frame);
            divider->setFixedHeight(1);
            divider->setStyleSheet(QStringLiteral("background: #cccccc; border: none;"));
            rows->addWidget(divider);
        }
        QWidget* row =
            rowThreeText(lines.at(i).title.value_or(QString()), OverviewRules::moneyOrZero(lines.at(i).totalcost));
        // Rows let mouse events through, so a press anywhere on them reaches the button
        // underneath.
        row->setAttribute(Qt::WA_TransparentForMouseEvents);
        rows->addWidget(row);
    }
    // A push button works out its size from its text and icon, not from a layout inside it.
    // Without this minimum the rows would be squeezed into the height of an empty button.
    frame->setMinimumHeight(rows->sizeHint().height());
    connect(frame, &QPushButton::clicked, this, [onTap = std::move(onTap)] { onTap(); });
    column->addWidget(frame);
    return section;
}

// Can run again after each reply, so it clears the old widgets before it builds new ones. An empty
// list leaves out its box together with the heading.
void ProfitAndLoss::redraw() {
    clearLayout(m_boxes);
    if (!m_projectCostly.isEmpty())
        m_boxes->addWidget(box(QStringLiteral("PROJECT COSTING"), m_projectCostly, [this] { openBudget(); }));
    m_boxes->addSpacing(40);
    if (!m_inventrySales.isEmpty())
        m_boxes->addWidget(box(QStringLiteral("INVENTORY SALES COSTING"), m_inventrySales,
                               [this] { openModule(this, m_routes.salesManagement, fromProject(m_scope)); }));
    m_boxes->addStretch(1);

    // A widget takes only one layout, so the old one must go before a new one is set. Deleting a
    // layout does not delete the widgets it arranged, hence the second step. It lists direct
    // children only, since deeper ones are deleted with their parents. On the first run there is
    // no layout, and deleting null does nothing.
    delete m_band->layout();
    qDeleteAll(m_band->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    if (!m_results.isEmpty()) {
        auto* lines = new QVBoxLayout(m_band);
        lines->setContentsMargins(80, 6, 80, 6);
        lines->setSpacing(2);
        auto* gross = new AppText(ProfitLossRules::grossLine(m_results), 16, Qt::white, Qt::AlignLeft, QFont::Bold);
        gross->setObjectName(QStringLiteral("grossResult"));
        lines->addWidget(gross);
        auto* perSqft = new AppText(ProfitLossRules::perSqftLine(m_results), 15, Qt::white);
        perSqft->setObjectName(QStringLiteral("perSqft"));
        lines->addWidget(perSqft);
    }
    m_band->setVisible(!m_results.isEmpty());
    m_frame.stack()->show();
    m_frame.stack()->showContent();
}

// Reads the details stored by the last reply; if that reply had none, the alert is shown.
void ProfitAndLoss::openBudget() {
    if (ProfitLossRules::budgetOpens(m_budgetDetails))
        openModule(this, m_routes.budgetScreen, withoutOrigin(m_scope));
    else
        showOkayAlert(this, QStringLiteral("You don't have an access to this module"));
}
