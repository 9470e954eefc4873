#pragma once

#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/contracts/records/get_project_my_contracts_sublist.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class QVBoxLayout;

// The work orders of one contractor or consultant company in a project (and tower), page by page with a
// search, the totals and the cost to complete.
class MyContractsSubView final : public Screen {
    Q_OBJECT
public:
    // companyType: "consultant" for a consultant company, anything else for a contractor; title: after the
    // project name in the title bar.
    MyContractsSubView(const ProjectScope& scope, const QString& companyId, const QString& gradeId,
                       const QString& companyType, const QString& title, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using ContractList = get_project_my_contracts_sublist::ContractList;
    void fetchProjectMyContracts(bool pulled = false);
    void pageTaken();
    void _onRefresh();
    void redraw();
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    QString m_companyId;
    QString m_gradeId;
    QString m_companyType;
    PageScaffold m_frame;
    PagedList<ContractList> m_list;
    CardListView* m_view;
    QVBoxLayout* m_footer;
    bool m_loaded = false;
    get_project_my_contracts_sublist::TotalBar m_totals;
    std::optional<double> m_costToComplete = 0.0;
    QString m_searchWord;
    std::optional<get_project_my_contracts_sublist::TotalBar> m_pending;
};
