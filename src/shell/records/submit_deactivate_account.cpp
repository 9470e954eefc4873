/*
 * Decodes the account deactivation reply by handing its raw bytes to parseBody.
 */
#include "shell/records/submit_deactivate_account.h"

SubmitDeactivateAccount submitDeactivateAccountFromJson(const QByteArray& body) {
    return parseBody<SubmitDeactivateAccount>(body);
}
