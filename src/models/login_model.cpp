/*
 * Parses the login reply into LoginOtpRequest, despite the function's differing name.
 */
#include "models/login_model.h"

LoginOtpRequest loginModelFromJson(const QByteArray& body) {
    return parseBody<LoginOtpRequest>(body);
}
