/*
 * Takes the body as a QString and parses it into SubmitDeactivateAccount.
 */
#include "models/submit_deactivate_account.h"

SubmitDeactivateAccount submitDeactivateAccountFromJson(const QString& body) {
    return parseBody<SubmitDeactivateAccount>(body);
}
