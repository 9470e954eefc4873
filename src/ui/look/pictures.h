#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <functional>

class QIODevice;
class QImageReader;
class QPainter;

// Pictures decoded at the size they are shown rather than at their own.
namespace Pictures {

// The size a picture of `source` size takes to fit into `box` keeping its aspect (never larger than needed
// to cover it when `cover`).
QSize fitted(const QSize& source, const QSize& box, bool cover);

// Names the decoder of `reader` by the first bytes of its device (JPEG, PNG or GIF): otherwise the reader loads
// every installed decoder to ask whether it can read them. Other pictures are still recognised by their content.
void chooseDecoder(QImageReader& reader);

// Decodes from `device` at `size` (device pixels); a null image when it is not a picture.
QImage decode(QIODevice* device, const QSize& size);
QImage decode(const QByteArray& bytes, const QSize& size);

// An asset picture (a resource path) fitted into `box` (logical pixels) for the application's device pixel
// ratio; decoded once per size and shared after that.
QPixmap asset(const QString& resource, const QSize& box);
// The application's logo, `side` logical pixels square, drawn for the device pixel ratio.
QPixmap logo(int side);
// A picture drawn by `paint` (in logical pixels, on transparency) at `size` for the device pixel ratio `dpr`;
// drawn once per `key` and shared after that.
QPixmap drawn(const QString& key, const QSize& size, qreal dpr, const std::function<void(QPainter&)>& paint);

} // namespace Pictures
