#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include "core/network_handler.h"
#include "core/project_scope.h"
#include "core/records/get_order_history.h"

// The colour of a grade's change: blue below 0 and at exactly 100, red otherwise (0 and unreadable included).
QColor changeColour(const Text& gradePercentage);

// "12.00 Cum, 3.50 MT": each line's ordered (or delivered) quantity with two decimals and its unit.
QString lineQuantities(const QList<get_order_history::OrderDetail>& lines, bool delivered);
QString lineGrades(const QList<get_order_history::OrderDetail>& lines);
// The sum of the lines' ordered (or delivered) quantities, shortest text with a fraction ("15.5", "15.0").
QString linesTotal(const QList<get_order_history::OrderDetail>& lines, bool delivered);
// "dd-MM-yyyy" shown as "dd MMM yyyy"; a text of another form stays as it came.
QString requirementDate(const Text& castingDate);
// Whether "Verified By" names somebody (neither empty nor "---").
bool isVerified(const Text& poApproveBy);

Fields bookingDetailsFields(const QString& userId, const ProjectScope& scope, const QString& slabId);
Fields slabHistoryFields(const QString& userId, const ProjectScope& scope, const QString& search,
                         const QString& loginType, const QString& slabId);
QUrl poDocumentUrl(const QString& fileName);
