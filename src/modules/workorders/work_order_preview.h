#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "modules/workorders/workorder_flow.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPushButton;

// The last step of both requests: the service renders the work order as a PDF, which is shown with zoom, and
// REQUEST WORK ORDER submits it with the quote files after a confirmation.
class WorkOrderPreview : public Screen {
    Q_OBJECT
protected:
    struct Setup {
        QString previewOperation;
        QString submitOperation;
        std::function<Fields(const QString& userId)> previewFields;
        std::function<Fields(const QString& userId, const QString& temporaryFileName)> submitFields;
        QList<PickedFile> files;
        bool removesTemporaryFile = false; // once the document has loaded
        bool loadingBox = false;           // the submit's busy sign: the "Loading" box, else the overlay
        int barHeight = 50;
    };
    WorkOrderPreview(const ProjectScope& scope, Setup setup, QWidget* parent);
    void initState() override;

private:
    void wsworkorderpreview();
    void confirm();
    void wsworkordersubmit();

    ProjectScope m_scope;
    Setup m_setup;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QPushButton* m_request;
    QString m_temporaryFileName;
};
