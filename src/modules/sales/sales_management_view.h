#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "core/records/get_sale_management_main.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"

class AppText;
class QPushButton;
class QScrollArea;
class TapCard;
class ToggleSwitch;

// The sales dashboard of a project and tower: the inventory counts, the money figures with and without GST, the
// tower choice, and the way into the inventory, the plot map and the brochure. Screens it opens that change the
// figures make it fetch again when they return.
class SalesManagementView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId (may be empty), project name, origin ("Project"), tower name.
    explicit SalesManagementView(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fetchProjectSalesManagment();
    void apply(get_sale_management_main::ResponseGetProjectBuyerInventory&& r);
    void redraw();
    void selectTower();
    void chooseTower(const get_sale_management_main::TowarList& tower);
    void openInventory();
    void bookASale();
    void refetchOnReturn(QWidget* page);
    QWidget* buildBody();
    QWidget* buildFiguresBar();
    void fitFiguresBar();

    ProjectScope m_scope; // its tower changes with the tower choice
    PageScaffold m_frame;
    Api::Latest m_latest;

    bool m_gstSwitch = false;
    bool m_loaded = false;
    QString m_availableInventory, m_salesRequest, m_soldInventory, m_reservedInventory;
    QString m_soldValue, m_soldArea, m_availableArea, m_targetAverageRate, m_receivedValue, m_paymentToReceive,
        m_overdueValue, m_unsoldValue, m_averageRate;
    QString m_selectedTowarName = QStringLiteral("All Tower");
    QList<get_sale_management_main::TowarList> m_towerChoices;
    QString m_membershipFormFlag = QStringLiteral("0");
    QString m_plotSalesFlag = QStringLiteral("0");
    QString m_saleAccountFlag = QStringLiteral("0");
    QString m_leadsButtonFlag;

    QPushButton* m_leads;
    QWidget* m_content = nullptr; // the scrolling body above the figures bar
    QScrollArea* m_body = nullptr;
    ToggleSwitch* m_gst = nullptr;
    TapCard* m_towerRow = nullptr;
    AppText* m_towerText = nullptr;
    QWidget* m_towerRule = nullptr;
    QList<TapCard*> m_boxes; // available, sales requests, sold, reserved
    QList<AppText*> m_counts;
    TapCard* m_bookASale = nullptr;
    TapCard* m_cashFlow = nullptr;
    TapCard* m_brokers = nullptr;
    QWidget* m_figures = nullptr;
    AppText* m_nextPrice = nullptr;
    QList<AppText*> m_rowLabels; // total sold, received, to receive, overdue
    QList<AppText*> m_rowValues;
    QList<TapCard*> m_rows;
    AppText* m_unsoldLabel = nullptr;
    AppText* m_unsoldValueText = nullptr;
};
