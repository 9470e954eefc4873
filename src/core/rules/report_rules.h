#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include "core/json_record.h"
#include "core/multipart_upload.h"
#include "core/records/get_rccissuereport_dropdown.h"

// The rules of the status, issue, checklist and monthly report screens.
namespace ReportRules {

// "Ok Work", "Ideal Work", "Perfect Work", "Add Comments" (index 3, a free comment).
const QStringList& statusChoices();
inline constexpr int addComments = 3;
inline constexpr int maxStatusFiles = 4;
// At least one file, a choice, and for "Add Comments" a comment that is not empty.
bool statusSubmitPasses(int pickedFiles, int choice, const QString& comment);
// The `message` a status report sends: the comment for "Add Comments", else the choice's label.
QString statusMessage(int choice, const QString& comment);
// "slab_vedio[]" for a video, "slabimage[]" for anything else, in pick order.
QList<UploadFile> statusFileParts(const QStringList& files);

// File kinds by the part of the name after its last ".", in any letter case.
bool isVideoName(const QString& name);
bool isPdfName(const QString& name);
bool isPictureName(const QString& name);
// The reported-issues list takes a first picture name holding ".mp4" anywhere for a video.
bool namesVideo(const QString& name);

// Each element of a list of any values by its text form (numbers as written, others skipped).
QStringList valueTexts(const QJsonValue& list);

// Writes the ticked people into the row: names joined by ", ", ids by ",", in the list's order.
void applyReportingTo(AddIssue& row, const QList<ReportTo>& people);
// Whether every entry row names someone to report to.
bool everyRowAddressed(const QList<AddIssue>& rows);
// The `report_issue` JSON text: one object per row, in row order.
QString reportIssueJson(const QList<AddIssue>& rows, const QString& issueIn);
// Row i's file goes as "issue_vedio<i>[]" when a video, else "issue_image<i>[]"; rows without a file add none.
QList<UploadFile> issueFileParts(const QList<AddIssue>& rows);
// Resolving is offered while the issue is pending ("0") only.
bool canResolve(const Text& issueResolve);

// A chip tapped on a checklist item: its value, or "0" when it was the item's answer already.
QString toggledCheckFlag(const Text& flag, const QString& chip);
// "Checklist Saved Successfully." or "Checklist Submitted Successfully.".
QString checklistDoneText(const QString& saveStatus);

} // namespace ReportRules
