#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/project_scope.h"
#include "modules/dailyreports/dpr_report.h"
#include "modules/dailyreports/records/get_project_dpr_contractor.h"
#include "ui/frame/page_scaffold.h"
#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPushButton;

// The service's PDF of a report that the form collected; "GENERATE DPR" generates the report and closes this
// page and the form.
class PreviewDPRScreen final : public Screen {
    Q_OBJECT
public:
    PreviewDPRScreen(const ProjectScope& scope, const QList<CustomType>& labourList,
                     const QList<WorkProgress>& workProgressList, const QString& slabId, const QString& slabNo,
                     const QString& dprDate, const QString& workType, const QList<Skill>& activityList,
                     const QList<ContrctorList>& contractorList, const QStringList& pickedFiles,
                     const QList<OrderDeliveredList>& goodsList, const QList<DprYesterdayActivity>& yesterdayList,
                     const QList<DprYesterdayActivity>& todayPlanList, const QString& difficulties,
                     const QString& reportId, QWidget* parent = nullptr);

    // What this page hands back when the report was generated.
    static QString generatedResult() { return QStringLiteral("generated"); }

protected:
    void initState() override;

private:
    void wsdprpreview();
    void confirmGeneration();
    void wsSetdprpreview();

    ProjectScope m_scope;
    DprReport m_report;
    PageScaffold m_frame;
    EmbeddedPdfView* m_pdf;
    QPushButton* m_generate;
    QString m_pdfAddress;
    QString m_temporaryFileName;
};
