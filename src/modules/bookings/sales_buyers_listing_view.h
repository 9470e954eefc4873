#pragma once

#include <QString>

#include "core/project_scope.h"
#include "core/records/get_project_buyer_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class QStackedWidget;

// The bookings behind one money figure of the sales dashboard (total sold, received, overdue, to receive), twenty a
// page, searched by booking number or buyer.
class SalesBuyersListingView final : public Screen {
    Q_OBJECT
public:
    // typeId: "1" total sold, "2" received, "3" overdue, "4" to receive; totalAmount: the figure, as money.
    SalesBuyersListingView(const ProjectScope& scope, const QString& mode, bool gst, const QString& typeId,
                           const QString& totalAmount, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using Booking = get_broker_details::FlatBuyerRequest;
    Fields pageFields(const QString& offset) const;
    void fetchSalesBuyersList();
    void search(const QString& word);
    void openBooking(int row);
    void openDocuments(int row);
    QWidget* buildRow(int row, QWidget* parent);

    ProjectScope m_scope;
    QString m_mode;
    bool m_gst;
    QString m_typeId;
    QString m_totalAmount;
    PageScaffold m_frame;
    PagedList<Booking> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QString m_searchTerm;
};
