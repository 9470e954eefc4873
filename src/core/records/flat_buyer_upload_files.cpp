/*
 * Describes a picked file by its path; a missing file gets size 0.
 */
#include "core/records/flat_buyer_upload_files.h"

#include <QFileInfo>

namespace flat_buyer_upload_files {

PickedFile pickedFile(const QString& path) {
    const QFileInfo info(path);
    return {path, info.fileName(), info.size()};
}

} // namespace flat_buyer_upload_files
