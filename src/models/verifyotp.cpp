#include "models/verifyotp.h"

verifyotp::verifyotp verifyotpFromJson(const QString& body) {
    return parseBody<verifyotp::verifyotp>(body);
}
