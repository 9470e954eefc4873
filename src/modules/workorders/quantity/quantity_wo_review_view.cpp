/*
 * Sets up the shared preview screen for a work order by quantity by handing it two request names
 * and a field builder for each. Preview and submit build their fields from the same captured
 * values, so what is shown matches what is sent.
 */
#include "modules/workorders/quantity/quantity_wo_review_view.h"

QuantityWoReviewView::QuantityWoReviewView(const ProjectScope& scope, const QuantityOrder& order, double totalValue,
                                           const QList<QtyWoItems>& rows, QWidget* parent)
    : WorkOrderPreview(
          scope,
          Setup{QStringLiteral("pre-view-wo-created"), QStringLiteral("set-wo-by-quantity"),
                [scope, order, totalValue, rows](const QString& userId) {
                    // The lambda owns copies of its captures, so it stays valid after the
                    // constructor's reference arguments have gone.
                    return quantityPreviewFields(userId, scope.projectId, scope.towarId, order, totalValue, rows);
                },
                [scope, order, totalValue, rows](const QString& userId, const QString&) {
                    return quantitySubmitFields(userId, scope.projectId, scope.towarId, order, totalValue, rows);
                },
                order.files, true, true, 40},
          parent) {}
