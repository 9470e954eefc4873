#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "core/rules/my_contracts_rules.h"
#include "modules/contracts/records/get_work_order_details.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class CardListView;
class ExpandableTile;
class QStringListModel;
class QVBoxLayout;
class TapCard;

// One heading group of a work order's items: a single item, or a heading that opens to its items.
class MyExpandableWidget final : public QWidget {
    Q_OBJECT
public:
    MyExpandableWidget(const QList<ContractorDetail>& group, const ProjectScope& scope, const QString& workOrderNo,
                       const QString& mode, bool expanded, QWidget* parent = nullptr);
    ExpandableTile* tile() const { return m_tile; }

signals:
    void expandedChanged(bool expanded);

private:
    ExpandableTile* m_tile;
};

// The row of one item inside a group of several; a tap opens the certification of the item.
TapCard* showClubs(const ContractorDetail& item, QWidget* context, const ProjectScope& scope,
                   const QString& workOrderNo, const QString& mode);

// The contract detail of one work order: header figures, items by heading, the summary with its debits, the
// running totals and the cost to complete. Read only.
class MyContractsDetailView final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name; title: after the project name in the title bar.
    MyContractsDetailView(const ProjectScope& scope, const QString& workOrderId,
                          const std::optional<QString>& workOrderNo, const QString& title, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchProjectWorkOrderDetails();
    void taken(ResponseGetWorkOrderDetails&& r);
    void redraw();
    QWidget* buildGroup(int index, QWidget* parent);
    QWidget* summaryBlock();
    void showDebits();

    ProjectScope m_scope;
    QString m_workOrderId;
    std::optional<QString> m_workOrderNo;
    PageScaffold m_frame;
    QWidget* m_content;
    QVBoxLayout* m_column;
    CardListView* m_groupsView = nullptr;
    QStringListModel* m_groupNames;
    bool m_loaded = false;
    QList<DiscountArr> m_debits;
    HeaderPart m_header;
    QList<ContractorDetail> m_items;
    get_work_order_details::TotalBar m_totals;
    QList<QList<int>> m_groups;
    ContractRules::DetailFigures m_figures;
    QSet<int> m_expanded;
    bool m_summaryOpen = false;
};
