#pragma once

#include <QString>
#include <QUrl>

#include "core/project_scope.h"
#include "core/records/get_po_preview_html.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;

// The order document the service draws for one order, to read, zoom and download.
class PoPreviewHtml final : public Screen {
    Q_OBJECT
public:
    // scope: the order's project id, towarId and project name.
    PoPreviewHtml(const ProjectScope& scope, const QString& orderId, const QString& poNo, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wspurchaseorderpreview();
    void _launchURL();

    ProjectScope m_scope;
    QString m_orderId;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QUrl m_pdfAddress;
    QString m_temporaryFileName;
    get_po_preview_html::PoStructure m_structure;
};
