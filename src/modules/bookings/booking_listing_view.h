#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "modules/bookings/records/get_sale_buyer_request.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class AppText;
class CardListView;
class QStackedWidget;
class TapCard;

// The bookings of a project and tower in one of three modes ("SalesRequest", "SoldInventory", "Reserve"), twenty a
// page, narrowed by the totals tiles, the service's filter options and a search by booking number or buyer.
class BookingListingView final : public Screen {
    Q_OBJECT
public:
    // gst: amounts with GST; membershipFlag "1": the membership layout; plotSalesFlag: handed to the documents.
    BookingListingView(const ProjectScope& scope, const QString& mode, bool gst, const QString& membershipFlag,
                       const QString& plotSalesFlag, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    using Booking = get_broker_details::FlatBuyerRequest;
    struct Extras {
        QString totalSold, totalRegistered, totalUnregistered;
        QList<get_sale_buyer_request::OrderShort> filters;
    };
    Fields pageFields(const QString& offset) const;
    void fetchSalesBookingRequested();
    void pageTaken();
    void search(const QString& word);
    void chooseType(const QString& type);
    void selectFilterModal();
    void chooseFilter(const QString& id);
    void openBooking(int row);
    void openDocuments(int row);
    void redraw();
    QWidget* buildRow(int row, QWidget* parent);
    QWidget* buildTotals();

    ProjectScope m_scope;
    QString m_mode;
    bool m_gst;
    QString m_membershipFlag;
    QString m_plotSalesFlag;
    PageScaffold m_frame;
    PagedList<Booking> m_list;
    CardListView* m_view;
    QStackedWidget* m_listArea;
    QList<TapCard*> m_tiles;
    QList<AppText*> m_tileLabels;
    QList<AppText*> m_tileValues;

    QString m_totalSold, m_totalRegistered, m_totalUnregistered;
    QString m_listType = QStringLiteral("sold");
    QString m_searchTerm;
    QString m_filter;
    QList<get_sale_buyer_request::OrderShort> m_filters;
    std::optional<Extras> m_pending;
};
