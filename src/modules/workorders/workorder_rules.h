#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/network_handler.h"
#include "modules/workorders/records/get_default_workorder_quantity_create.h"
#include "modules/workorders/records/wsslabmasonrystructure.h"
#include "modules/workorders/workorder_flow.h"
#include "ui/frame/choice_picker_dialog.h" // narrowChoices, allChoices

// ---- choosers and forms of every step

// The completion date as the service takes it: "dd MMM yyyy" (English months) rewritten as "dd-MM-yyyy".
QString estimationDate(const QString& completionDate);
// value_total: the shortest text that reads back as the same number, a whole number ending in ".0".
QString valueTotalText(double value);
// The first check of a first step that fails, or "".
QString firstStepProblem(bool typeChosen, bool companyChosen, const QString& requirementFor);

// ---- the percentage breakdown

// One sub-item of a heading, as the service takes it in wo_arr_data.
struct WoSubItem {
    QString wo_name;
    QString wo_percentage;
    QString wo_amount;
    QString slab_id = QStringLiteral("0");
    QString block_id = QStringLiteral("0");
    template <class Io> void io(Io& f) {
        f.textOrEmpty("wo_name", wo_name);
        f.textOrEmpty("wo_percentage", wo_percentage);
        f.textOrEmpty("wo_amount", wo_amount);
        f.textOrEmpty("slab_id", slab_id);
        f.textOrEmpty("block_id", block_id);
    }
};

struct WoHeading {
    QList<WoSubItem> inner_wo_data{WoSubItem{}};
    QString title;
    template <class Io> void io(Io& f) {
        f.list("inner_wo_data", inner_wo_data);
        f.textOrEmpty("title", title);
    }
};

struct PercentageTotals {
    double percentage = 0;
    double amount = 0;
};

// A number typed into the flow ("" and unreadable texts read as 0).
double typedNumber(const QString& text);
// The amount of a sub-item: value one × value two × p ÷ 100 with two decimals.
QString subItemAmount(double valueOne, double valueTwo, const QString& percentage);
// The sums of every non-empty percentage and amount, each written with two decimals and read back.
PercentageTotals percentageTotals(const QList<WoHeading>& headings);
// NEXT's rule: the percentage strictly between 99.98 and 101.0, and the amount equal to the total value in
// hundredths.
bool percentageAccepted(const PercentageTotals& totals, double totalValue);
// The headings that go to the preview: those with at least one sub-item whose percentage is filled, whole.
QList<WoHeading> headingsToSend(const QList<WoHeading>& headings);
// wo_arr_data: the headings as compact JSON.
QString woArrData(const QList<WoHeading>& headings);

// A tap on a link type: "" and "0" become "1", anything else (also an absent value) "0".
void toggleLinkType(wsslabmasonrystructure::ListElement& type);
// The names of the selected link types joined by ", ".
QString linkText(const QList<wsslabmasonrystructure::ListElement>& types);
// The headings a link text makes ("Slab", "Masonry" or "Slab, Masonry"); nullopt for any other text. A reply
// that lacks what the choice needs makes no heading.
std::optional<QList<WoHeading>> linkedHeadings(const QString& linkText,
                                               const QList<wsslabmasonrystructure::ListElement>& types);

// ---- the quantity items

// A row's total: "" while the quantity or the price is empty, else their product's exact value with two
// decimals, an exact half going up.
QString rowTotal(const QString& quantity, const QString& unitPrice);
// The order's value: the row totals added in row order.
double orderTotal(const QList<QtyWoItems>& rows);
QString woArrData(const QList<QtyWoItems>& rows);
// Whether `name` is already a unit of `units`, ignoring case.
bool unitExists(const QList<GradeUnit>& units, const QString& name);

struct RowProblems {
    QString description;
    QString quantity;
    QString unit;
    bool any() const { return !description.isEmpty() || !quantity.isEmpty() || !unit.isEmpty(); }
};
// The checks of REVIEW WORK ORDER for one row; a consultant's row needs only its description.
RowProblems rowProblems(const QtyWoItems& row, bool consultant);

// ---- the requests of both previews and submits

Fields percentagePreviewFields(const QString& userId, const QString& projectId, const QString& towarId,
                               const PercentageOrder& order, double totalAmount, const QList<WoHeading>& headings);
Fields percentageSubmitFields(const QString& userId, const QString& projectId, const QString& towarId,
                              const PercentageOrder& order, double totalAmount, const QList<WoHeading>& headings,
                              const QString& temporaryFileName);
Fields quantityPreviewFields(const QString& userId, const QString& projectId, const QString& towarId,
                             const QuantityOrder& order, double totalValue, const QList<QtyWoItems>& rows);
Fields quantitySubmitFields(const QString& userId, const QString& projectId, const QString& towarId,
                            const QuantityOrder& order, double totalValue, const QList<QtyWoItems>& rows);
