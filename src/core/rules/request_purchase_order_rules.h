#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "core/records/get_purchase_order_default_request.h"

namespace po_request = get_purchase_order_default_request;

// A row's total: quantity times unit price with two decimals, "0" while either is empty.
QString requirementRowTotal(const QString& quantity, const QString& unitPrice);
// The rows' totals added up in hundredths.
double requirementTotalAmount(const QList<POformDataArrayList>& rows);
// What a row lacks before a preview (the first missing value's message), or "" when nothing.
QString requirementRowProblem(const POformDataArrayList& row);
// The message of the last row that lacks something, or "" when every row is complete.
QString requirementRowsProblem(const QList<POformDataArrayList>& rows);
// Whether two rows have the same type name and description, letter case counting; two empty rows are equal.
bool hasDuplicateRequirement(const QList<POformDataArrayList>& rows);

// The names the pickers search, in list order.
QStringList requirementTypeNames(const QList<po_request::FinishingTypeList>& types);
QStringList requirementUnitNames(const QList<po_request::FinishingUnit>& units);
QStringList requirementSlabNames(const QList<po_request::SlabDetail>& slabs);

// A row added by "ADD MORE REQUEST": no type, unit or description, the form's date and requirement-for text.
POformDataArrayList newRequirementRow(int id, const QString& castingDate, const QString& castingFor);
// "Add as Previous": the type, the quantity and the unit of the row above; everything else stays.
void copyFromPrevious(POformDataArrayList& row, const POformDataArrayList& previous);
// Makes `type` the row's type: its unit and description are emptied.
void setRequirementType(POformDataArrayList& row, const po_request::FinishingTypeList& type, const QString& shown);

// The chosen slabs, in slab-list order.
QList<po_request::SlabDetail> chosenSlabs(const QList<po_request::SlabDetail>& slabs);
// The chosen slabs' names joined by ", ".
QString slabNames(const QList<po_request::SlabDetail>& chosen);
// A tap in the slab picker: "1" becomes "0", anything else "1".
void toggleSlab(po_request::SlabDetail& slab);
// Re-decides the chosen slabs from a typed requirement-for text. The text is cut at every "," and each piece
// trimmed; each piece chooses the first slab after the one chosen before it whose trimmed name equals the piece
// exactly. Every other slab is unchosen, so names typed in list order choose exactly those slabs.
void matchSlabsToText(QList<po_request::SlabDetail>& slabs, const QString& text);

// The requirement dates offered: today to 1 January of the year twenty years on.
QPair<QDate, QDate> requirementDateRange(const QDate& today);

// Whether a custom type's name is taken already, in any letter case.
bool requirementTypeExists(const QList<po_request::FinishingTypeList>& types, const QString& name);
// The first type whose name equals `name` in any letter case, or -1.
qsizetype requirementTypeNamed(const QList<po_request::FinishingTypeList>& types, const QString& name);
// Whether a custom unit's name is taken already; case and spaces count.
bool unitExists(const QList<po_request::FinishingUnit>& units, const QString& name);

// How a picked document shows in the upload area, by its extension in any letter case.
enum class DocumentTile { Picture, Pdf, None };
DocumentTile documentTileFor(const QString& fileName);
