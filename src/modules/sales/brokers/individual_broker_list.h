#pragma once

#include <QString>
#include <optional>

#include "core/project_scope.h"
#include "core/records/get_broker_details.h"
#include "modules/sales/brokers/broker_rules.h"
#include "modules/sales/records/get_broker_list.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class QLineEdit;
class QStackedWidget;
class ToggleSwitch;

// Bookings as cards, page by page with a search: those one broker brought ("BROKERMANAGEMENT", with the broker
// list's totals), or the buyers behind one figure of the cash-flow table ("CASHFLOW", with a GST switch and the
// row's three figures, the tapped one marked). A card opens the booking's details, its "Documents" the
// booking's documents.
class IndividualBrokerList final : public Screen {
    Q_OBJECT
public:
    struct Arguments {
        std::optional<get_broker_list::TotalBar> totals; // the broker list's; none for a cash-flow figure
        QString id;                                      // the broker's id, or the cash-flow row's
        QString name;
        QString selectionFlag; // "0" collectable, "1" collected, "2" balance
        QString selectionType;
        QString mode; // "BROKERMANAGEMENT" or "CASHFLOW"
        bool gst = false;
        QString collectable, collected, balance;
    };
    // scope: project id, towarId, project name, origin, tower name.
    IndividualBrokerList(const ProjectScope& scope, const Arguments& arguments, QWidget* parent = nullptr);

protected:
    void initState() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    using Booking = get_broker_details::FlatBuyerRequest;
    template <class R> void loadPages(const QString& operation);
    void getBrokerDetails(bool pulled = false);
    void pageTaken(bool replaced);
    void openBooking(int row);
    void openDocuments(int row);
    QWidget* buildCard(int row, QWidget* parent);
    QWidget* totals() const;

    ProjectScope m_scope;
    Arguments m_args;
    BrokerRules::Mode m_mode;
    PageScaffold m_frame;
    PagedList<Booking> m_list;
    QLineEdit* m_search = nullptr;
    bool m_gst = false;
    bool m_rowsGst = false;           // the position the shown cards were fetched for
    std::optional<bool> m_pendingGst; // the position of the page being taken in
    QStackedWidget* m_listArea;
    QWidget* m_heading = nullptr; // its box is a share of the window's width
    ToggleSwitch* m_gstSwitch = nullptr;
};
