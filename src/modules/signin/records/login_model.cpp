/*
 * Turns the body of a code request's reply into its record through the shared parser.
 */
#include "modules/signin/records/login_model.h"

LoginOtpRequest loginModelFromJson(const QByteArray& body) {
    return parseBody<LoginOtpRequest>(body);
}
