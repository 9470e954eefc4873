/*
 * Builds the small status record from reply bytes through parseBody.
 */
#include "core/records/message_success.h"

MessageSuccess messageSuccessFromJson(const QByteArray& body) {
    return parseBody<MessageSuccess>(body);
}
