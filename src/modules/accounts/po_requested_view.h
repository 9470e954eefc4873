#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "modules/accounts/records/get_po_details_by_status.h"
#include "modules/accounts/requested_view.h"
#include "ui/navigation/paged_list.h"

class ChooserField;

// The purchase orders of one approval state ("Verified", "Assigned", "Issued"), 20 a page, searched and
// filtered by dates, vendor and invoice state. Rows of the assigned and issued lists open the signable order
// document (its scope, order_id, po_no and the status word); the verified ones the order's details.
class PoRequestedView final : public RequestedView {
    Q_OBJECT
public:
    using Order = get_po_details_by_status::RccBookingHistory;

    // scope: project id, towarId, project name; statusWord: the dashboard box that opened the list.
    PoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent = nullptr);

protected:
    void initState() override;
    void searchEmptied() override;

private:
    Fields requestFields(const QString& offset) const;
    void fetchProjectPoRequested();
    void pageTaken();
    void selectFilterVenderModal();
    void selectFilterModal();
    void showVendor();
    void open(const Order& order);
    void viewDocs(const QList<QString>& files);
    QWidget* buildCard(int row, QWidget* parent);

    PagedList<Order> m_list;
    ChooserField* m_vendorField = nullptr;
    QList<get_po_details_by_status::VenderListPO> m_vendors;
    std::optional<QList<get_po_details_by_status::VenderListPO>> m_pendingVendors;
    std::optional<get_po_details_by_status::VenderListPO> m_vendor;
    int m_invoice = 0;
};
