#pragma once

#include <QString>
#include <QUrl>

#include "core/project_scope.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPushButton;

// The work-order document the service draws for one work order. An assigned one is issued by a digital
// signature or rejected with a remark; an issued one can be downloaded.
class WoPreviewHtml final : public Screen {
    Q_OBJECT
public:
    // scope: project id, towarId ("" when none) and project name; status: "Requested", "Assigned", "Issued" or
    // "project".
    WoPreviewHtml(const ProjectScope& scope, const QString& woOrderId, const QString& woOrderNo, const QString& status,
                  QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void wsworkorderpreview();
    void sign();
    void wsWorkOrderSignDigitally();
    void reject();
    void wsWorkOrderReject();
    void succeeded(const QString& text);
    void _launchURL();

    ProjectScope m_scope;
    QString m_woOrderId;
    QString m_status;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QPushButton* m_rejectButton = nullptr;
    QPushButton* m_signButton = nullptr;
    QUrl m_pdfAddress;
    QString m_downloadLogAddress; // set with the reply, so it also tells that the reply has come
    QString m_remark;
};
