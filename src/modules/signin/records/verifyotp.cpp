/*
 * Turns the body of a verification reply into its record through the shared parser.
 */
#include "modules/signin/records/verifyotp.h"

verifyotp::verifyotp verifyotpFromJson(const QByteArray& body) {
    return parseBody<verifyotp::verifyotp>(body);
}
