#pragma once

#include <QStringList>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "core/records/get_purchase_order_default_request.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPushButton;

// The purchase order as the service draws it from a request, and the request's submit with its documents.
class PurchaseOrderPreview final : public Screen {
    Q_OBJECT
public:
    // bookingDetailsJson: the rows as JSON text; total: the rows' totals added up; pickedDocuments: local paths.
    PurchaseOrderPreview(const ProjectScope& scope, const QString& bookingDetailsJson, const QString& remarks,
                         double total, const QList<get_purchase_order_default_request::SlabDetail>& chosenSlabs,
                         const QStringList& pickedDocuments, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsPurchaseOrderPreview();
    void showDocument();
    void confirmSubmit();
    void submitPurchaseOrder();
    void RequestPurchaseOrderNavigate();
    // The fields both requests start with, in the service's order.
    Fields requestFields() const;

    ProjectScope m_scope;
    QString m_bookingDetailsJson;
    QString m_remarks;
    double m_total;
    QList<get_purchase_order_default_request::SlabDetail> m_chosenSlabs;
    QStringList m_pickedDocuments;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QPushButton* m_submit;
    QString m_pdfUrl;
    QString m_temporaryFileName;
    bool m_removed = false;
};
