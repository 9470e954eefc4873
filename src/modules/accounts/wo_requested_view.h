#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "modules/accounts/records/get_project_wo_request.h"
#include "modules/accounts/requested_view.h"
#include "ui/navigation/paged_list.h"

// The work orders of one approval state ("Requested", "Assigned", "Issued"), 20 a page, searched and filtered
// by dates and, on the issued list, by invoice state. Rows open the work order's document by default (tests
// replace it): the order's scope (no tower), wo_order_id, wo_order_no in capitals and the status word.
class WoRequestedView final : public RequestedView {
    Q_OBJECT
public:
    using Order = get_project_wo_request::WoOrderList;

    // scope: project id, towarId, project name; statusWord: the dashboard box that opened the list.
    WoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    struct Extras {
        QList<get_project_wo_request::InvoiceFilterList> entries;
        Text maskFlag;
    };
    Fields requestFields(const QString& offset) const;
    void fetchProjectWoRequested();
    void pageTaken();
    void selectFilterModal();
    void open(const Order& order);
    QWidget* buildCard(int row, QWidget* parent);

    PagedList<Order> m_list;
    QString m_invoiceStatus;
    QList<get_project_wo_request::InvoiceFilterList> m_entries;
    bool m_masked = true;
    std::optional<Extras> m_pending;
};
