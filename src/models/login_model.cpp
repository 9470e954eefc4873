#include "models/login_model.h"

LoginOtpRequest loginModelFromJson(const QString& body) {
    return parseBody<LoginOtpRequest>(body);
}
