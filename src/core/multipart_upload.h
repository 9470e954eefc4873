#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/network_handler.h"

enum class UploadHeader {
    Authorization, // an Authorization header with the bearer scheme and a fixed placeholder word
    ContentType,   // the multipart content type with its boundary, as the client writes it
};

enum class UploadMediaType {
    Extension, // "application/pdf/" followed by the lower-cased extension
    Default,   // application/octet-stream
    Pdf,       // application/pdf
    None,      // no Content-Type header on the part
    Subtype,   // "application/" followed by the lower-cased extension
};

struct UploadFile {
    QString field; // part name, "[]" already appended for multi-file fields
    QString path;  // local path
};

struct MultipartUpload {
    QUrl url;
    Fields fields;           // text parts, in this order, before every file part
    QList<UploadFile> files; // file parts, in this order
    UploadHeader header = UploadHeader::ContentType;
    UploadMediaType mediaType = UploadMediaType::Default;
};

// The media type a file part gets under the given kind.
QByteArray uploadMediaType(const QString& path, UploadMediaType kind);
// The part of a file name after its last ".", lower-cased; the whole name when it has none.
QString fileExtension(const QString& path);
// Whether a picked file goes under a video field (extension "mp4", any case).
bool isVideoFile(const QString& path);
QByteArray uploadAuthorizationValue();

// A multipart/form-data body in the form Qt's multipart writer gives it, with the request's content type (the
// boundary quoted, as that writer sets it). Held as bytes, so it goes out once like every other request body.
struct MultipartBody {
    QByteArray contentType;
    QByteArray bytes;
};

// Builds the multipart body; nullopt with `error` set when a file cannot be read.
std::optional<MultipartBody> buildMultipart(const MultipartUpload& upload, QString* error);
