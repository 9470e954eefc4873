/*
 * Turns a DprReport into the field lists of its save, preview and generation requests, and into
 * the multipart upload that carries them. The three builders share one block of fields and wrap it
 * with their own; dprUpload then adds the picked files, which the field lists leave out. Offered
 * contractors and activities are cut down to the ticked ones here, so the form can pass its whole
 * lists.
 */
#include "modules/dailyreports/dpr_report.h"

#include <QRegularExpression>

#include "core/date_format.h"
#include "core/json_record.h"
#include "core/number_format.h"
#include "core/service_config.h"

namespace {
const QString kDprOperation = QStringLiteral("set-project-dpr");

// Keeps the list's order; with nothing ticked the result is an empty list, which is still turned
// into JSON and sent.
template <class R> QList<R> ticked(const QList<R>& all) {
    QList<R> out;
    for (const R& r : all)
        if (r.isSelected)
            out << r;
    return out;
}

// What every request of a report carries, in the service's order; only the activity text's name differs.
Fields reportFields(const DprReport& r, const QString& activityKey) {
    // The head count is worked out from the same labour list that goes out as drp_labour_json.
    return {{QStringLiteral("consultant_json"), consultantJson(r.contractorList)},
            {QStringLiteral("total_man_power"), totalManPower(r.labourList)},
            {QStringLiteral("drp_work_json"), toJson(r.workProgressList)},
            {QStringLiteral("drp_labour_json"), toJson(r.labourList)},
            {QStringLiteral("slab_id"), r.slabId},
            {QStringLiteral("slab_no"), r.slabNo},
            {QStringLiteral("dpr_date"), r.dprDate},
            {activityKey, activityJson(r.activityList)},
            {QStringLiteral("work_type"), r.workType},
            {QStringLiteral("drp_order_delivered_json"), toJson(r.goodsList)},
            {QStringLiteral("dpr_difficulti_requirement"), r.difficulties},
            {QStringLiteral("dpr_today_activity"), toJson(r.todayPlanList)},
            {QStringLiteral("dpr_yesterday_activity"), toJson(r.yesterdayList)}};
}
} // namespace

QString totalManPower(const QList<CustomType>& labour) {
    const auto exact = [](qint64 n) {
        constexpr auto limit = static_cast<qint64>(kLargestExactNumber);
        return n >= -limit && n <= limit;
    };
    // Digits with an optional sign and blanks round them: " 4 " and "-2" count, "3.5" and "2 men"
    // do not. Static, so the pattern is built once.
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?[0-9]+\\s*$"));
    qint64 total = 0;
    // With "12", an empty value, "3.5" and " 4 " the sum is 16.
    for (const CustomType& c : labour) {
        if (!c.value || c.value->isEmpty() || !whole.match(*c.value).hasMatch())
            continue;
        bool ok = false;
        const qint64 n = c.value->trimmed().toLongLong(&ok);
        // A count beyond what a double holds exactly is no count; the rest cannot overflow the sum.
        if (ok && exact(n))
            total += n;
    }
    // Each count may be in range while their sum is not; such a total is sent as 0, not rounded.
    if (!exact(total))
        return QStringLiteral("0");
    return QString::number(total);
}

QString dprDate(const QDate& date) {
    return DateFormat::requestDate(date);
}

QString consultantJson(const QList<ContrctorList>& contractors) {
    return toJson(ticked(contractors));
}

QString activityJson(const QList<Skill>& activities) {
    return toJson(ticked(activities));
}

// An empty reportId still goes out as project_dpr_id, which is how a new report is sent.
Fields dprSaveFields(const QString& userId, const ProjectScope& scope, const DprReport& r) {
    return Fields{{QStringLiteral("user_id"), userId},         {QStringLiteral("project_id"), scope.projectId},
                  {QStringLiteral("towar_id"), scope.towarId}, {QStringLiteral("project_dpr_id"), r.reportId},
                  {QStringLiteral("remark"), QString()},       {QStringLiteral("dpr_status"), QStringLiteral("0")}} +
           reportFields(r, QStringLiteral("drp_activity_json"));
}

// Unlike save and generation, this puts the activities under dpr_activity_json and sends no
// project_dpr_id, so the preview request does not name a stored report.
Fields dprPreviewFields(const QString& userId, const ProjectScope& scope, const DprReport& r) {
    return Fields{{QStringLiteral("user_id"), userId},
                  {QStringLiteral("project_id"), scope.projectId},
                  {QStringLiteral("towar_id"), scope.towarId},
                  {QStringLiteral("remark"), QString()}} +
           reportFields(r, QStringLiteral("dpr_activity_json")) +
           // The service reads the key with a trailing blank as well.
           Fields{{QStringLiteral("dpr_difficulti_requirement "), r.difficulties},
                  {QStringLiteral("fluter"), QStringLiteral("1")}};
}

// `temporaryFileName` comes from a preview made before, so this request has to follow the one
// built by dprPreviewFields.
Fields dprGenerationFields(const QString& userId, const ProjectScope& scope, const DprReport& r,
                           const QString& temporaryFileName) {
    return Fields{{QStringLiteral("project_dpr_id"), r.reportId},
                  {QStringLiteral("user_id"), userId},
                  {QStringLiteral("project_id"), scope.projectId},
                  {QStringLiteral("towar_id"), scope.towarId},
                  {QStringLiteral("remark"), QString()}} +
           reportFields(r, QStringLiteral("drp_activity_json")) +
           Fields{{QStringLiteral("temporary_file_name"), temporaryFileName}};
}

MultipartUpload dprUpload(const Fields& fields, const QStringList& pickedFiles) {
    MultipartUpload upload;
    upload.url = ServiceConfig::operationUrl(kDprOperation);
    upload.fields = fields;
    // There are just two part names: what isVideoFile turns down goes with the pictures, whatever
    // its kind.
    for (const QString& path : pickedFiles)
        upload.files << UploadFile{
            isVideoFile(path) ? QStringLiteral("drpuploadvedio[]") : QStringLiteral("drpuploadimg[]"), path};
    upload.header = UploadHeader::ContentType;
    upload.mediaType = UploadMediaType::Extension;
    return upload;
}
