#pragma once

#include <QList>
#include <QString>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "core/records/get_po_preview_html.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class PriceTicker;
class QPushButton;

// The order document the service draws for an assigned or issued order, with the price changes of its grades;
// an authorised user signs an assigned order digitally or rejects it. Returns true after either.
class PoAssignedPreviewHtml final : public Screen {
    Q_OBJECT
public:
    // scope: the order's project id, towarId and project name; status: "Assigned" or "Issued".
    PoAssignedPreviewHtml(const ProjectScope& scope, const QString& orderId, const QString& poNo, const QString& status,
                          QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsPurchaseOrderPreviewHtml();
    void take(get_po_preview_html::ResponseGetPoPreviewHtml&& reply);
    void _startAutoScroll();
    void sign();
    void confirmSign();
    void wsPurchaseOrderSignDigitally();
    void reject();
    void wsPurchaseOrderReject();
    // `button` is the one that asked: disabled while the request runs.
    void send(const Fields& fields, bool closesOnOutsideTap, QPushButton* button);
    void _launchURL();

    ProjectScope m_scope;
    QString m_orderId;
    QString m_poNo;
    QString m_status;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QWidget* m_bottom;
    QWidget* m_tickerBlock;
    PriceTicker* m_ticker;
    QWidget* m_actionBar;
    QPushButton* m_rejectButton;
    QPushButton* m_signButton;

    QString m_temporaryFileName;
    QString m_downloadAddress;
    QString m_signatureFlag;
    QString m_budgetNotSet;
    QString m_overBudget;
    QString m_authorizeFlag = QStringLiteral("0");
    QList<get_po_preview_html::PriceStructure> m_changes;
    QString m_remark;
};
