#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/multipart_upload.h"
#include "core/network_handler.h"
#include "core/project_scope.h"
#include "modules/dailyreports/records/get_project_dpr_contractor.h"

// Everything a daily progress report sends, as the form hands it to the preview.
struct DprReport {
    QList<CustomType> labourList;
    QList<WorkProgress> workProgressList;
    QString slabId;
    QString slabNo; // the copy that is sent as slab_no
    QString dprDate;
    QString workType;
    QList<Skill> activityList;           // offered, ticked or not
    QList<ContrctorList> contractorList; // offered, ticked or not
    QStringList pickedFiles;             // local paths, in the order picked
    QList<OrderDeliveredList> goodsList;
    QList<DprYesterdayActivity> yesterdayList;
    QList<DprYesterdayActivity> todayPlanList;
    QString difficulties;
    QString reportId; // empty for a new report
};

// The sum of the categories' head counts read as whole numbers: empty adds nothing, anything else not a whole
// number adds 0.
QString totalManPower(const QList<CustomType>& labour);
// The report date as the service takes it: 2024-03-07.
QString dprDate(const QDate& date);
// The ticked contractors, each with its whole skill list.
QString consultantJson(const QList<ContrctorList>& contractors);
// The ticked activities.
QString activityJson(const QList<Skill>& activities);

// SAVE: the report stored as not generated.
Fields dprSaveFields(const QString& userId, const ProjectScope& scope, const DprReport& report);
// The service's preview PDF of the report.
Fields dprPreviewFields(const QString& userId, const ProjectScope& scope, const DprReport& report);
// The generation, naming the preview's temporary PDF.
Fields dprGenerationFields(const QString& userId, const ProjectScope& scope, const DprReport& report,
                           const QString& temporaryFileName);
// The report's upload to set-project-dpr: the fields, then one part per picked file.
MultipartUpload dprUpload(const Fields& fields, const QStringList& pickedFiles);
