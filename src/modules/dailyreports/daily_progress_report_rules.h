#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/network_handler.h"
#include "modules/dailyreports/records/get_project_dpr_list.h"

// The fields of one page of a slab's reports; a date not set goes as "".
Fields dprListFields(const QString& userId, const std::optional<QDate>& from, const std::optional<QDate>& to,
                     const QString& offset, const QString& projectId, const QString& slabId);
// "Created On": 05 March 2024; "" without a date.
QString dprCreatedOn(const std::optional<QDateTime>& created);
// A report not yet generated can still be edited; a generated one ("1") opens its PDF.
bool isGenerated(const ProjctDprList& report);

// How a document of a report is shown: by ".pdf" or ".mp4" anywhere in its name, in any case.
enum class DprDocumentKind { Pdf, Video, Picture };
DprDocumentKind dprDocumentKind(const QString& name);
// A document uploaded with a report.
QUrl dprDocumentUrl(const QString& name);
// The PDF of a generated report.
QUrl dprReportUrl(const QString& fileName);
