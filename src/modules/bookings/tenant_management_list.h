#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/bookings/records/tenant_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class QLineEdit;
class IconButton;
class QStackedWidget;
class SegmentedControl;

// The tenants of a project and tower, Transit or Rental, twenty a page: a search by name, the service's sort
// options, three totals, and per tenant the areas, the flat, the rent by year, five document marks, the mobile
// number, an e-mail and the way to the tenant's documents. It changes nothing on the service.
class TenantManagementList final : public Screen {
    Q_OBJECT
public:
    explicit TenantManagementList(const ProjectScope& scope, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using Tenant = tenant_list::TenantListElement;
    struct Extras {
        QList<tenant_list::FilterArr> filters;
        QString totalTenants, signedConsents, registeredPaa;
    };
    Fields pageFields(const QString& offset) const;
    void getAllTenants();
    void pageTaken();
    void chooseKind(int index);
    void sortBy();
    void showMobile(const Tenant& tenant);
    void sendMail(const Tenant& tenant);
    void openDocuments(const Tenant& tenant);
    QWidget* tenantCard(int row, QWidget* parent);
    QWidget* buildTotals();

    ProjectScope m_scope;
    PageScaffold m_frame;
    PagedList<Tenant> m_list;
    SegmentedControl* m_kinds;
    QLineEdit* m_search;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QList<AppText*> m_totals;

    bool m_transit = true;
    QString m_filter;
    QList<tenant_list::FilterArr> m_filters;
    std::optional<Extras> m_pending;
};
