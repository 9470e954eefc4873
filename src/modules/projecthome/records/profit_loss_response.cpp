/*
 * Turns the body of a profit and loss reply into records.
 */
#include "modules/projecthome/records/profit_loss_response.h"

ProfitLossResponse profitLossResponseFromJson(const QByteArray& body) {
    return parseBody<ProfitLossResponse>(body);
}
