/*
 * Takes the body as a QString and parses it into MessageSuccess.
 */
#include "models/message_success.h"

MessageSuccess messageSuccessFromJson(const QString& body) {
    return parseBody<MessageSuccess>(body);
}
