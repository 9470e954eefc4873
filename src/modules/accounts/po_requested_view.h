#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/project_scope.h"
#include "modules/accounts/records/get_po_details_by_status.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class ChooserField;
class DateRangeFilter;
class QLineEdit;

// The purchase orders of one approval state ("Verified", "Assigned", "Issued"), 20 a page, searched and
// filtered by dates, vendor and invoice state.
class PoRequestedView final : public Screen {
    Q_OBJECT
public:
    using Order = get_po_details_by_status::RccBookingHistory;
    // The signable order document: the order's scope, order_id, po_no and the list's status word.
    using PreviewScreen = std::function<QWidget*(const ProjectScope&, const QString&, const QString&, const QString&)>;

    // scope: project id, towarId, project name; statusWord: the dashboard box that opened the list.
    PoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent = nullptr);
    // Where rows of the assigned and issued lists lead; they open nothing without it.
    void setPreviewScreen(PreviewScreen screen) { m_preview = std::move(screen); }

protected:
    void initState() override;

private:
    Fields requestFields(const QString& offset) const;
    void fetchProjectPoRequested();
    void pageTaken();
    void setPaging(bool paging);
    void search(const QString& text);
    void selectFilterVenderModal();
    void selectFilterModal();
    void showVendor();
    void open(const Order& order);
    void viewDocs(const QList<QString>& files);
    QWidget* buildCard(int row, QWidget* parent);

    ProjectScope m_scope;
    QString m_word;
    PreviewScreen m_preview;
    PageScaffold m_frame;
    PagedList<Order> m_list;
    CardListView* m_view;
    DateRangeFilter* m_dates;
    QLineEdit* m_searchEdit = nullptr;
    ChooserField* m_vendorField = nullptr;
    QString m_search;
    QList<get_po_details_by_status::VenderListPO> m_vendors;
    std::optional<QList<get_po_details_by_status::VenderListPO>> m_pendingVendors;
    std::optional<get_po_details_by_status::VenderListPO> m_vendor;
    int m_invoice = 0;
    bool m_paging = true;
};
