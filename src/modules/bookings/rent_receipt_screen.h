/*
 * Declares the screen that holds one tenant's loaded payments and the layout they are drawn in;
 * loading, drawing and opening a receipt all work on that one list.
 */
#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/bookings/records/tenant_payment_list.h"
#include "ui/navigation/screen.h"

class QVBoxLayout;
class StateStack;

// The rent payments recorded for one tenant; a payment opens its receipt.
class RentREceiptScreen final : public Screen {
    Q_OBJECT
public:
    RentREceiptScreen(const ProjectScope& scope, const QString& tenantId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchTenantPaymentList();
    void redraw();
    // Takes a position in m_list; one outside the list is ignored.
    void openReceipt(int index);

    ProjectScope m_scope;
    QString m_tenantId;
    QVBoxLayout* m_payments;
    StateStack* m_stack;
    QList<tenant_payment_list::TenantPaymentListElement> m_list;
};
