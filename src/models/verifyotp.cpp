/*
 * The result type shares its namespace's name, hence the doubled qualifier.
 */
#include "models/verifyotp.h"

verifyotp::verifyotp verifyotpFromJson(const QByteArray& body) {
    return parseBody<verifyotp::verifyotp>(body);
}
