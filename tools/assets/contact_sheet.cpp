// Lays pictures out on a grid over a checkerboard (to show transparency), each labelled
// with its file name and size, so a set of icons can be inspected at a glance.
//
// Build: g++ -std=c++20 -fPIC contact_sheet.cpp -o contact_sheet $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./contact_sheet out.png cell-size picture...
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s out.png cell-size picture...\n", argv[0]);
        return 2;
    }
    const int cell = QString::fromLocal8Bit(argv[2]).toInt();
    const int count = argc - 3, cols = count < 6 ? count : 6;
    const int rows = (count + cols - 1) / cols, label = 16;
    QImage out(cols * (cell + 8), rows * (cell + label + 8), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    for (int i = 0; i < count; ++i) {
        const QString file = QString::fromLocal8Bit(argv[3 + i]);
        const QImage img(file);
        const QRect box((i % cols) * (cell + 8) + 4, (i / cols) * (cell + label + 8) + 4, cell, cell);
        for (int y = 0; y < cell; y += 8)
            for (int x = 0; x < cell; x += 8)
                p.fillRect(QRect(box.x() + x, box.y() + y, 8, 8),
                           ((x + y) / 8) % 2 ? QColor(200, 200, 200) : QColor(235, 235, 235));
        if (img.isNull()) {
            std::printf("cannot read %s\n", qPrintable(file));
        } else {
            const QImage scaled = img.scaled(box.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(box.x() + (cell - scaled.width()) / 2, box.y() + (cell - scaled.height()) / 2, scaled);
        }
        p.setPen(Qt::black);
        p.drawText(
            QRect(box.x(), box.bottom() + 2, cell, label), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 %2x%3").arg(QFileInfo(file).completeBaseName()).arg(img.width()).arg(img.height()));
    }
    p.end();
    return out.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
