/*
 * Turns an upload's text fields and local files into one in-memory multipart/form-data body with
 * its matching content type. buildMultipart picks a boundary, appends the text parts, then reads
 * each file whole and appends it, with uploadMediaType choosing the part's type from the file
 * name. One file that cannot be opened gives up the whole body.
 */
#include "core/multipart_upload.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QByteArray quoted(const QString& s) {
    QByteArray v = s.toUtf8();
    // Backslashes are doubled first; done after the quotes, the backslash put before a quote would
    // be doubled too. Line breaks become spaces because they would end the header line.
    v.replace('\\', "\\\\").replace('"', "\\\"").replace('\r', ' ').replace('\n', ' ');
    return '"' + v + '"';
}

} // namespace

QString fileExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Plan.PDF" gives "pdf", "a.tar.gz" gives "gz", and "plan." gives an empty string.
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
    // The empty result makes buildMultipart leave the Content-Type header out.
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

std::optional<MultipartBody> buildMultipart(const MultipartUpload& upload, QString* error) {
    QByteArray random(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(random.begin(), random.end());
    // 24 bytes make exactly 32 base64 characters, so the boundary is 47 long, within the 70 that
    // multipart allows.
    const QByteArray boundary =
        "boundary_.oOo._" + random.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    QByteArray body;
    // The empty line ends the headers; the data follows as it is, with no escaping.
    auto part = [&body, &boundary](const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& data) {
        body += "--" + boundary + "\r\n";
        for (const auto& [name, value] : headers)
            body += name + ": " + value + "\r\n";
        body += "\r\n" + data + "\r\n";
    };
    for (const auto& [key, value] : upload.fields)
        part({{"Content-Disposition", "form-data; name=" + quoted(key)}}, value.toUtf8());
    for (const UploadFile& f : upload.files) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("Cannot read %1: %2").arg(f.path, file.errorString());
            return std::nullopt;
        }
        QList<QPair<QByteArray, QByteArray>> headers{
            {"Content-Disposition",
             "form-data; name=" + quoted(f.field) + "; filename=" + quoted(QFileInfo(f.path).fileName())}};
        if (const QByteArray type = uploadMediaType(f.path, upload.mediaType); !type.isEmpty())
            headers.append({"Content-Type", type});
        part(headers, file.readAll());
    }
    // The two closing dashes mark this boundary as the last.
    body += "--" + boundary + "--\r\n";
    return MultipartBody{"multipart/form-data; boundary=\"" + boundary + '"', body};
}
