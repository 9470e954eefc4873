/*
 * Turns encoded bytes, resource files and paint functions into images ready to draw. decode()
 * returns a QImage at the size asked and caches nothing, while asset() and drawn() return pixmaps
 * kept in QPixmapCache and rendered for the screen's pixel ratio. Both reading paths pass through
 * chooseDecoder() before the first read.
 */
#include "ui/look/pictures.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include "ui/look/logo_drawing.h"

namespace Pictures {

// A 400 x 200 source in a 100 x 100 box gives 100 x 50, or 200 x 100 with `cover`, which overflows
// the box. If either size is empty the box comes back unchanged.
QSize fitted(const QSize& source, const QSize& box, bool cover) {
    if (source.isEmpty() || box.isEmpty())
        return box;
    return source.scaled(box, cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
}

void chooseDecoder(QImageReader& reader) {
    // peek() leaves the read position alone, so the decoder still starts at the first byte.
    const QByteArray head = reader.device() ? reader.device()->peek(8) : QByteArray();
    QByteArray format;
    if (head.startsWith("\xFF\xD8\xFF"))
        format = QByteArrayLiteral("jpeg");
    else if (head.startsWith("\x89PNG\r\n\x1A\n"))
        format = QByteArrayLiteral("png");
    else if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        format = QByteArrayLiteral("gif");
    // An unknown signature leaves the reader to detect the format by itself.
    if (format.isEmpty())
        return;
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

QImage decode(QIODevice* device, const QSize& size) {
    QImageReader reader(device);
    chooseDecoder(reader);
    reader.setAutoTransform(true);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // The painter draws these two formats without converting them first.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage decode(const QByteArray& bytes, const QSize& size) {
    QByteArray shared = bytes; // the buffer wants a non-const array; nothing is copied
    QBuffer buffer(&shared);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer, size);
}

QPixmap asset(const QString& resource, const QSize& box) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    const QString key = QStringLiteral("asset:%1:%2x%3@%4").arg(resource).arg(box.width()).arg(box.height()).arg(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QFile file(resource);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file);
    chooseDecoder(reader);
    // Worked out in device pixels: at ratio 2, a 400 x 200 picture for a 100 x 100 box is read at
    // 200 x 100 and then, with the ratio set, drawn as 100 x 50.
    const QSize pixels = fitted(reader.size(), box * dpr, false);
    if (pixels.isValid() && !pixels.isEmpty())
        reader.setScaledSize(pixels);
    pixmap = QPixmap::fromImage(reader.read());
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QPixmap logo(int side) {
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // Drawn, not read: no picture decoder is loaded for it.
    return drawn(QStringLiteral("logo:%1").arg(side), QSize(side, side), dpr, [side](QPainter& p) {
        // drawLogo() works on a 512 square, so side 128 scales by 0.25.
        p.scale(side / 512.0, side / 512.0);
        drawLogo(p, Qt::black);
    });
}

// A cache hit returns without calling `paint`, and only the ratio is added to the key. The key
// must therefore name all else the picture depends on, its size included, as logo() does with the
// side.
QPixmap drawn(const QString& key, const QSize& size, qreal dpr, const std::function<void(QPainter&)>& paint) {
    const QString cacheKey = u"drawn:" + key + u'@' + QString::number(dpr);
    QPixmap pixmap;
    if (QPixmapCache::find(cacheKey, &pixmap))
        return pixmap;
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set before the painter opens, `paint` works in logical units.
    image.setDevicePixelRatio(dpr);
    // A new QImage's pixels are uninitialised, so they are cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    p.end();
    pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(dpr);
    QPixmapCache::insert(cacheKey, pixmap);
    return pixmap;
}

} // namespace Pictures
