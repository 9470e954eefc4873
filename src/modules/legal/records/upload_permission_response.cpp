/*
 * Turns the reply to a file upload into UploadPermissionDiagraMResponse through the shared
 * parseBody template.
 */
#include "modules/legal/records/upload_permission_response.h"

upload_permission_response::UploadPermissionDiagraMResponse
uploadPermissionDiagraMResponseFromJson(const QByteArray& body) {
    return parseBody<upload_permission_response::UploadPermissionDiagraMResponse>(body);
}
