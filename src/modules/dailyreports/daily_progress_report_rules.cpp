/*
 * Turns the report list's data into request fields, display text, a document kind and media
 * addresses, with no state kept between calls. Dates are written by DateFormat and addresses by
 * ServiceConfig, so neither the request's date format nor the media base is spelled out here.
 */
#include "modules/dailyreports/daily_progress_report_rules.h"

#include "core/date_format.h"
#include "core/service_config.h"

// The page size is fixed at 20 here; `offset` goes out as the caller gives it.
Fields dprListFields(const QString& userId, const std::optional<QDate>& from, const std::optional<QDate>& to,
                     const QString& offset, const QString& projectId, const QString& slabId) {
    return {{QStringLiteral("user_id"), userId},
            {QStringLiteral("end_date"), DateFormat::requestDate(to)},
            {QStringLiteral("start_date"), DateFormat::requestDate(from)},
            {QStringLiteral("offset"), offset},
            {QStringLiteral("project_id"), projectId},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("slab_id"), slabId}};
}

QString dprCreatedOn(const std::optional<QDateTime>& created) {
    return created ? DateFormat::format(*created, QStringLiteral("dd MMMM yyyy")) : QString();
}

bool isGenerated(const ProjctDprList& report) {
    return report.drp_status == QLatin1String("1");
}

// The order of the tests decides a name holding both endings: "walk.pdf.MP4" is Pdf, "walk.MP4" is
// Video, and a name with neither, even an empty one, is Picture.
DprDocumentKind dprDocumentKind(const QString& name) {
    if (name.contains(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return DprDocumentKind::Pdf;
    if (name.contains(QLatin1String(".mp4"), Qt::CaseInsensitive))
        return DprDocumentKind::Video;
    return DprDocumentKind::Picture;
}

QUrl dprDocumentUrl(const QString& name) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/drp-upload"), name);
}

QUrl dprReportUrl(const QString& fileName) {
    return ServiceConfig::mediaUrl(QStringLiteral("images/project-dpr"), fileName);
}
