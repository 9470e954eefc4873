/*
 * Holds the arithmetic, checks and edits behind the rows of a purchase order request. Rows and
 * slabs belong to the caller: the editing functions change them in place through references, and
 * the others return fresh values. A row is created, given a type or a copy of the previous row's,
 * priced, then checked for gaps and duplicates. Slab choices live in each slab's selected flag,
 * which the picker toggles and the typed text can rewrite.
 */
#include "core/rules/request_purchase_order_rules.h"

#include "core/multipart_upload.h"
#include "core/number_format.h"

// An empty field gives plain "0", while text that is filled in but no number counts as zero in the
// product. "2.5" times "40" gives "100.00".
QString requirementRowTotal(const QString& quantity, const QString& unitPrice) {
    if (quantity.isEmpty() || unitPrice.isEmpty())
        return QStringLiteral("0");
    return fixedDecimals(parseNumber(quantity).value_or(0) * parseNumber(unitPrice).value_or(0), 2);
}

double requirementTotalAmount(const QList<POformDataArrayList>& rows) {
    // Whole hundredths keep binary fractions from piling up over many rows: 0.10 and 0.20 add as
    // 10 + 20 = 30, which is 0.30. A total that cannot be read adds nothing.
    qint64 hundredths = 0;
    for (const POformDataArrayList& row : rows)
        hundredths += toHundredths(parseNumber(row.total_amount).value_or(0));
    return static_cast<double>(hundredths) / 100.0;
}

// The order of the tests decides which message is shown when several values are missing. Type and
// unit are judged by their ids, not by the text on display, and only emptiness is tested.
QString requirementRowProblem(const POformDataArrayList& row) {
    if (row.grade_id.isEmpty())
        return QStringLiteral("Please select Requirement type.");
    if (row.description.isEmpty())
        return QStringLiteral("Please enter description.");
    if (row.casting_for.isEmpty())
        return QStringLiteral("Please enter requirement for.");
    if (row.casting_date.isEmpty())
        return QStringLiteral("Please select requirement date.");
    if (row.quantity.isEmpty())
        return QStringLiteral("Please enter a quantity.");
    if (row.casting_unit.isEmpty())
        return QStringLiteral("Please select unit.");
    return {};
}

QString requirementRowsProblem(const QList<POformDataArrayList>& rows) {
    QString last;
    for (const POformDataArrayList& row : rows) {
        const QString problem = requirementRowProblem(row);
        // Later rows overwrite earlier ones: if row 1 lacks a description and row 3 a unit, the
        // unit message is returned.
        if (!problem.isEmpty())
            last = problem;
    }
    return last;
}

bool hasDuplicateRequirement(const QList<POformDataArrayList>& rows) {
    // Starting j after i compares each pair once and no row with itself. Quantity, unit and dates
    // play no part.
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            if (rows[i].grade_type_name == rows[j].grade_type_name && rows[i].description == rows[j].description)
                return true;
    return false;
}

namespace {
// An item without a name still adds an empty string, so an index into the names is also an index
// into the source list.
template <class T> QStringList requirementNamesOf(const QList<T>& items, Text T::*name) {
    QStringList names;
    names.reserve(items.size());
    for (const T& item : items)
        names << (item.*name).value_or(QString());
    return names;
}
} // namespace

QStringList requirementTypeNames(const QList<po_request::FinishingTypeList>& types) {
    return requirementNamesOf(types, &po_request::FinishingTypeList::finishing_name);
}

QStringList requirementUnitNames(const QList<po_request::FinishingUnit>& units) {
    return requirementNamesOf(units, &po_request::FinishingUnit::unit_name);
}

QStringList requirementSlabNames(const QList<po_request::SlabDetail>& slabs) {
    return requirementNamesOf(slabs, &po_request::SlabDetail::slab_name);
}

POformDataArrayList newRequirementRow(int id, const QString& castingDate, const QString& castingFor) {
    POformDataArrayList row;
    row.casting_date = castingDate;
    row.casting_for = castingFor;
    row.id = QString::number(id);
    return row;
}

void copyFromPrevious(POformDataArrayList& row, const POformDataArrayList& previous) {
    // Ids, names and displayed texts are copied together so that they keep describing the same
    // type and unit. The row's total_amount is not recalculated here.
    row.grade_id = previous.grade_id;
    row.grade_type_name = previous.grade_type_name;
    row.requirementTypeText = previous.requirementTypeText;
    row.quantity = previous.quantity;
    row.casting_unit = previous.casting_unit;
    row.casting_unit_name = previous.casting_unit_name;
    row.unitText = previous.unitText;
}

void setRequirementType(POformDataArrayList& row, const po_request::FinishingTypeList& type, const QString& shown) {
    row.grade_type_name = type.finishing_name.value_or(QString());
    row.grade_id = type.finishing_id.value_or(QString());
    row.requirementTypeText = shown;
    // Unit and description go with the old type, so both the stored values and their displayed
    // texts are emptied. requirementRowProblem then reports the description, and after it the
    // unit, until they are filled again.
    row.casting_unit_name.clear();
    row.casting_unit.clear();
    row.unitText.clear();
    row.description.clear();
    row.descriptionText.clear();
}

QList<po_request::SlabDetail> chosenSlabs(const QList<po_request::SlabDetail>& slabs) {
    QList<po_request::SlabDetail> out;
    for (const po_request::SlabDetail& s : slabs)
        if (s.isSelected())
            out << s;
    return out;
}

QString slabNames(const QList<po_request::SlabDetail>& chosen) {
    QStringList names;
    for (const po_request::SlabDetail& s : chosen)
        names << s.slab_name.value_or(QString());
    return names.join(QStringLiteral(", "));
}

void toggleSlab(po_request::SlabDetail& slab) {
    slab.selected = slab.isSelected() ? QStringLiteral("0") : QStringLiteral("1");
}

void matchSlabsToText(QList<po_request::SlabDetail>& slabs, const QString& text) {
    // Every earlier choice is dropped first, so only the text decides.
    for (po_request::SlabDetail& s : slabs)
        s.selected = QStringLiteral("0");
    // Search start for the next piece; it moves only past a match. With slabs A, B, A the text "A,
    // A" chooses the first and third, while "B, B" chooses just the second. With slabs A, B the
    // text "B, A" chooses only B, because A lies before the start by then.
    qsizetype from = 0;
    for (const QString& raw : text.split(u',')) {
        const QString piece = raw.trimmed();
        for (qsizetype i = from; i < slabs.size(); ++i) {
            if (slabs[i].slab_name.value_or(QString()).trimmed() == piece) {
                slabs[i].selected = QStringLiteral("1");
                from = i + 1;
                break;
            }
        }
    }
}

QPair<QDate, QDate> requirementDateRange(const QDate& today) {
    return {today, QDate(today.year() + 20, 1, 1)};
}

qsizetype requirementTypeNamed(const QList<po_request::FinishingTypeList>& types, const QString& name) {
    const QString wanted = name.toLower();
    for (qsizetype i = 0; i < types.size(); ++i)
        if (types[i].finishing_name.value_or(QString()).toLower() == wanted)
            return i;
    return -1;
}

bool requirementTypeExists(const QList<po_request::FinishingTypeList>& types, const QString& name) {
    // Index 0 is a valid find, so the test is against -1 and not for a non-zero result.
    return requirementTypeNamed(types, name) >= 0;
}

bool unitExists(const QList<po_request::FinishingUnit>& units, const QString& name) {
    // A unit without a name never equals the wanted name, not even an empty one.
    for (const po_request::FinishingUnit& u : units)
        if (u.unit_name == name)
            return true;
    return false;
}

DocumentTile documentTileFor(const QString& fileName) {
    const QString ext = fileExtension(fileName);
    if (ext == u"jpg" || ext == u"jpeg" || ext == u"png")
        return DocumentTile::Picture;
    if (ext == u"pdf")
        return DocumentTile::Pdf;
    return DocumentTile::None;
}
