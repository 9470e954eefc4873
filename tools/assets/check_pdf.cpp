// Opens a PDF with Qt PDF, reports its page count and renders each page to a PNG
// (page-1.png, page-2.png, ... next to the given prefix) so it can be inspected.
//
// Build (Qt PDF has no pkg-config file on Debian):
//   g++ -std=c++20 -fPIC check_pdf.cpp -o check_pdf $(pkg-config --cflags --libs Qt6Gui) \
//       -I/usr/include/x86_64-linux-gnu/qt6/QtPdf -lQt6Pdf
// Use:   QT_QPA_PLATFORM=offscreen ./check_pdf file.pdf out-prefix
#include <QGuiApplication>
#include <QImage>
#include <QPdfDocument>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s file.pdf out-prefix\n", argv[0]);
        return 2;
    }
    QPdfDocument doc;
    if (doc.load(QString::fromLocal8Bit(argv[1])) != QPdfDocument::Error::None || doc.pageCount() < 1) {
        std::printf("FAIL %s: does not load\n", argv[1]);
        return 1;
    }
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QSizeF pt = doc.pagePointSize(i);
        const QImage img = doc.render(i, pt.toSize());
        int dark = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128 && qAlpha(img.pixel(x, y)) > 0)
                    ++dark;
        std::printf("page %d: %.0f x %.0f pt, %d dark pixels\n", i + 1, pt.width(), pt.height(), dark);
        img.save(QStringLiteral("%1page-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(i + 1));
        if (dark == 0)
            return 1;
    }
    return 0;
}
