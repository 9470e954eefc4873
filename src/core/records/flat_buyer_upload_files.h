#pragma once

#include <QString>
#include <optional>

#include "core/json_record.h"

// An identity document picked on the buyer-details step, with the buyer entry it belongs to.
namespace flat_buyer_upload_files {

// A file on this machine as the later steps send it: where it is, its name and its size in bytes.
struct PickedFile {
    QString path;
    QString name;
    qint64 size = 0;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("path", path);
        f.textOrEmpty("name", name);
        std::optional<double> bytes = double(size);
        f.number("size", bytes);
        size = qint64(bytes.value_or(0));
    }
};

struct BuyerUploadFiles {
    QString name;
    int index = 0;
    PickedFile imageData;
    template <class Io> void io(Io& f) {
        f.textOrEmpty("name", name);
        std::optional<double> at = double(index);
        f.number("index", at);
        index = int(at.value_or(0));
        f.requiredObject("imageData", imageData);
    }
};

// The file at `path` as picked now (its size read from the disk).
PickedFile pickedFile(const QString& path);

} // namespace flat_buyer_upload_files
