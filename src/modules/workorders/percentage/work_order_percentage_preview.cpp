/*
 * Sets up the shared preview with two endpoints and two functions that make the fields for them,
 * one to show the order and one to submit it. Both functions hold their own copies of the scope,
 * order, amount and headings, so they need nothing from the screen before.
 */
#include "modules/workorders/percentage/work_order_percentage_preview.h"

WorkOrderPercentagePreview::WorkOrderPercentagePreview(const ProjectScope& scope, const PercentageOrder& order,
                                                       double totalAmount, const QList<WoHeading>& headings,
                                                       QWidget* parent)
    : WorkOrderPreview(
          scope,
          Setup{QStringLiteral("preview-wo-percentage"), QStringLiteral("set-wo-by-percentage"),
                [scope, order, totalAmount, headings](const QString& userId) {
                    return percentagePreviewFields(userId, scope.projectId, scope.towarId, order, totalAmount,
                                                   headings);
                },
                [scope, order, totalAmount, headings](const QString& userId, const QString& temporaryFileName) {
                    // Takes the same values as the preview, plus the temporary file name.
                    return percentageSubmitFields(userId, scope.projectId, scope.towarId, order, totalAmount, headings,
                                                  temporaryFileName);
                },
                order.files, false, false, 50},
          parent) {}
