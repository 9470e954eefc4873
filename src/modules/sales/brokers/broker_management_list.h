#pragma once

#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/sales/records/get_broker_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class QLineEdit;
class QStackedWidget;
class QVBoxLayout;

// The brokers who brought a project's bookings, page by page with a search: each with its flats, their value, the
// brokerage and what of it is paid, above the totals of the whole list. A broker opens its bookings.
class BrokerManagementList final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId, project name, origin, tower name.
    explicit BrokerManagementList(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void getAllBrokerList(bool pulled = false);
    void pageTaken(bool replaced);
    void redraw();
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    PageScaffold m_frame;
    PagedList<get_broker_list::BrokerList> m_list;
    QLineEdit* m_search = nullptr;
    std::optional<get_broker_list::TotalBar> m_totals;
    std::optional<std::optional<get_broker_list::TotalBar>> m_pendingTotals;
    QStackedWidget* m_listArea;
    QVBoxLayout* m_footer;
};
