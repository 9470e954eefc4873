#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/project_scope.h"
#include "modules/accounts/records/get_project_account_management_new.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class CardListView;
class QStackedWidget;
class QStringListModel;

// The vendors to whom money is due or overdue, as the dashboard handed them over, searched by name.
class PaymentDueList final : public Screen {
    Q_OBJECT
public:
    using Vendor = get_project_account_management_new::Vendor;
    // The vendor's payment history: scope, vender_id, vender_name. Rows open nothing without it.
    using VendorScreen = std::function<QWidget*(const ProjectScope&, const QString&, const QString&)>;

    // kind: "PaymentDue" or "PaymentOverDue"; total: the dashboard's amount text.
    PaymentDueList(const ProjectScope& scope, const QString& kind, const QList<Vendor>& vendors, const QString& total,
                   QWidget* parent = nullptr);
    void setVendorScreen(VendorScreen screen) { m_vendorScreen = std::move(screen); }

protected:
    void initState() override;

private:
    void search(const QString& text);
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    bool m_due;
    QList<Vendor> m_all;
    QList<Vendor> m_shown;
    VendorScreen m_vendorScreen;
    PageScaffold m_frame;
    QStringListModel* m_model;
    CardListView* m_view;
    QStackedWidget* m_body = nullptr;
};
