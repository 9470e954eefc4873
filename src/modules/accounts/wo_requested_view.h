#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "core/project_scope.h"
#include "modules/accounts/records/get_project_wo_request.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/paged_list.h"
#include "ui/navigation/screen.h"

class CardListView;
class DateRangeFilter;
class QLineEdit;

// The work orders of one approval state ("Requested", "Assigned", "Issued"), 20 a page, searched and filtered
// by dates and, on the issued list, by invoice state.
class WoRequestedView final : public Screen {
    Q_OBJECT
public:
    using Order = get_project_wo_request::WoOrderList;
    // The work order's document: the order's scope (no tower), wo_order_id, wo_order_no in capitals, status word.
    using PreviewScreen = std::function<QWidget*(const ProjectScope&, const QString&, const QString&, const QString&)>;

    // scope: project id, towarId, project name; statusWord: the dashboard box that opened the list.
    WoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent = nullptr);
    // Where the rows lead: the work order's document by default (tests replace it).
    void setPreviewScreen(PreviewScreen screen);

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
    void search(const QString& text);
    void selectFilterModal();
    void open(const Order& order);
    QWidget* buildCard(int row, QWidget* parent);

    ProjectScope m_scope;
    QString m_word;
    PreviewScreen m_preview;
    PageScaffold m_frame;
    PagedList<Order> m_list;
    CardListView* m_view;
    DateRangeFilter* m_dates;
    QLineEdit* m_searchEdit = nullptr;
    QString m_search;
    QString m_invoiceStatus;
    QList<get_project_wo_request::InvoiceFilterList> m_entries;
    bool m_masked = true;
    std::optional<Extras> m_pending;
    bool m_paging = true;
};
