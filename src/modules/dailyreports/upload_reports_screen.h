#pragma once

#include <QList>
#include <QString>

#include "core/project_scope.h"
#include "modules/dailyreports/records/get_all_slab_report.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class FlowView;
class QPlainTextEdit;
class QPushButton;

// The lab test reports of one slab, and the upload of a new one: one file with a remark.
class UploadReportsScreen final : public Screen {
    Q_OBJECT
public:
    UploadReportsScreen(const ProjectScope& scope, const QString& slabId, QWidget* parent = nullptr);

protected:
    void initState() override;

private:
    void fetchAllSlabReport();
    void setuploadReport();
    void pickFile();
    void drawTile();
    QWidget* reportRow(int index, QWidget* parent);

    ProjectScope m_scope;
    QString m_slabId;
    PageScaffold m_frame;
    QString m_pickedFile; // local path, "" while none is picked
    QList<LabReportList> m_reports;

    QPushButton* m_tile;
    QPlainTextEdit* m_remark;
    FlowView* m_list;
    QPushButton* m_submit;
};
