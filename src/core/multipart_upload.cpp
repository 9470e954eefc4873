#include "core/multipart_upload.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>

namespace {

QByteArray quoted(const QString& s) {
    QByteArray v = s.toUtf8();
    v.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + v + '"';
}

} // namespace

QString fileExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot < 0 ? name : name.mid(dot + 1)).toLower();
}

bool isVideoFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.endsWith(QStringLiteral(".mp4"), Qt::CaseInsensitive);
}

QByteArray uploadMediaType(const QString& path, UploadMediaType kind) {
    if (kind == UploadMediaType::Default)
        return "application/octet-stream";
    if (kind == UploadMediaType::Pdf)
        return "application/pdf";
    if (kind == UploadMediaType::None)
        return {};
    if (kind == UploadMediaType::Subtype)
        return "application/" + fileExtension(path).toUtf8();
    return "application/pdf/" + fileExtension(path).toUtf8();
}

QByteArray uploadAuthorizationValue() {
    // Not a credential: the service expects a bearer header of some fixed word on these operations.
    return "Bearer kelmaren";
}

QHttpMultiPart* buildMultipart(const MultipartUpload& upload, QString* error) {
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const auto& [key, value] : upload.fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=" + quoted(key));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const UploadFile& f : upload.files) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("Cannot read %1: %2").arg(f.path, file.errorString());
            delete multipart;
            return nullptr;
        }
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          "form-data; name=" + quoted(f.field) + "; filename=" + quoted(QFileInfo(f.path).fileName()));
        if (const QByteArray type = uploadMediaType(f.path, upload.mediaType); !type.isEmpty())
            part.setRawHeader("Content-Type", type);
        part.setBody(file.readAll());
        multipart->append(part);
    }
    return multipart;
}
