// Draws the sample service's finishing certification documents with QPainter: a measurement sheet PDF and a
// picture of a finished facade.
//
// Build: g++ -std=c++20 -fPIC make_finishing_media.cpp -o make_finishing_media $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_finishing_media <repository root>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// The folder under which target() places both documents. main() sets it once, then calls
// measurementSheet() and northFace(), which are independent of each other and share the font()
// helper. It must be filled before either runs, as both build their path from it.
QString g_root;

// Makes the folder and prints the path while the caller is still about to write the file, so the
// printed line comes before the drawing.
QString target(const QString& name) {
    const QString file = g_root + QStringLiteral("/tools/sample_service/media/images/finishing-document/") + name;
    QDir().mkpath(QFileInfo(file).absolutePath());
    std::printf("%s\n", qPrintable(file));
    return file;
}

// The size is in device pixels: points on the PDF, which is set to 72 dots per inch, and picture
// pixels in northFace().
QFont font(int pixels, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// One A4 page: the heading band, the item block and a table of measured bays with their total.
void measurementSheet() {
    QPdfWriter pdf(target(QStringLiteral("measurement-sheet.pdf")));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    pdf.setTitle(QStringLiteral("Measurement sheet - Paint"));
    pdf.setCreator(QStringLiteral("sample service"));
    // Declared after the writer so that it is destroyed first; leaving the function then ends the
    // painting and completes the PDF while the writer still exists.
    QPainter p(&pdf);
    const qreal w = pdf.width();
    const qreal margin = 40;
    p.fillRect(QRectF(0, 0, w, 70), Qt::black);
    p.setPen(Qt::white);
    p.setFont(font(22, true));
    p.drawText(QRectF(margin, 0, w - 2 * margin, 70), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("MEASUREMENT SHEET"));
    p.setPen(Qt::black);
    // The running top edge of the next item. Four lines of 22 and a gap of 20 bring the table head
    // to 208, and the four rows of 24 end at 328.
    qreal y = 100;
    const QStringList block{
        QStringLiteral("Project: Sahyadri Heights - Tower A"), QStringLiteral("Item: Paint (exterior)"),
        QStringLiteral("Contractor: Shree Ganesh Painters"), QStringLiteral("Measured on 04 March 2025")};
    p.setFont(font(13));
    for (const QString& line : block) {
        p.drawText(QRectF(margin, y, w - 2 * margin, 20), Qt::AlignVCenter | Qt::AlignLeft, line);
        y += 22;
    }
    y += 20;
    const QStringList head{QStringLiteral("Bay"), QStringLiteral("Length (m)"), QStringLiteral("Height (m)"),
                           QStringLiteral("Area (sqm)")};
    // Areas are ready-made text, length times height: 6.0 x 1.5 = 9.00. Their sum, 9 + 6 + 5 + 5 =
    // 25.00, is also fixed text below, so a changed row needs a changed total.
    const QList<QStringList> rows{{"North A", "6.0", "1.5", "9.00"},
                                  {"North B", "6.0", "1.0", "6.00"},
                                  {"East", "4.0", "1.25", "5.00"},
                                  {"West", "4.0", "1.25", "5.00"}};
    const qreal cw = (w - 2 * margin) / head.size();
    p.fillRect(QRectF(margin, y, w - 2 * margin, 24), QColor(0xe4, 0xe4, 0xe4));
    p.setFont(font(11, true));
    for (int c = 0; c < head.size(); ++c)
        p.drawText(QRectF(margin + c * cw + 6, y, cw - 12, 24), Qt::AlignVCenter | Qt::AlignLeft, head[c]);
    y += 24;
    p.setFont(font(11));
    for (const QStringList& r : rows) {
        for (int c = 0; c < r.size(); ++c)
            p.drawText(QRectF(margin + c * cw + 6, y, cw - 12, 24), Qt::AlignVCenter | Qt::AlignLeft, r[c]);
        y += 24;
        // The pen colours both lines and text, so it goes back to black after the rule or the next
        // row would be written in grey.
        p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0.6));
        p.drawLine(QPointF(margin, y), QPointF(w - margin, y));
        p.setPen(Qt::black);
    }
    p.setFont(font(12, true));
    // Three column widths in, which puts the total under the areas.
    p.drawText(QRectF(margin + 3 * cw + 6, y + 4, cw - 12, 24), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("25.00"));
    p.drawText(QRectF(margin + 6, y + 4, 2 * cw, 24), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Certified"));
}

// A painted facade: sky, the tower's face with its windows and railings, scaffolding still on one side.
void northFace() {
    QImage img(900, 600, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0x9f, 0xc9, 0xeb));
    sky.setColorAt(1, QColor(0xe8, 0xf1, 0xf8));
    p.fillRect(img.rect(), sky);
    p.fillRect(QRect(0, 520, 900, 80), QColor(0x8d, 0x8d, 0x80));
    const QRect face(220, 80, 460, 440);
    p.fillRect(face, QColor(0xf1, 0xe4, 0xc8));
    p.setPen(QPen(QColor(0xb0, 0xa0, 0x80), 2));
    p.drawRect(face);
    // Six floors 70 apart put the last windows at y = 450 to 494 and the last railing at 506,
    // above the ground at 520. Four bays 108 apart end at x = 650, leaving the same 30 at the
    // right of the face as at the left.
    for (int floor = 0; floor < 6; ++floor) {
        const int y = face.top() + 20 + floor * 70;
        for (int bay = 0; bay < 4; ++bay) {
            const QRect window(face.left() + 30 + bay * 108, y, 76, 44);
            p.fillRect(window, QColor(0x5b, 0x7c, 0x99));
            p.setPen(QPen(Qt::white, 3));
            p.drawRect(window);
        }
        p.setPen(QPen(QColor(0x42, 0x42, 0x42), 3));
        p.drawLine(face.left(), y + 56, face.right(), y + 56);
    }
    p.setPen(QPen(QColor(0xc6, 0x86, 0x2c), 4));
    // Drawn after the face, with three poles at 700, 740 and 780 to the right of it; the decks
    // reach 10 past the outer poles.
    for (int x = 700; x <= 780; x += 40)
        p.drawLine(x, 90, x, 520);
    for (int y = 120; y <= 500; y += 60)
        p.drawLine(690, y, 790, y);
    p.setPen(Qt::black);
    p.setFont(font(26, true));
    p.drawText(QRect(20, 20, 600, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tower A - north face"));
    img.save(target(QStringLiteral("north-face.png")));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "use: make_finishing_media <repository root>\n");
        return 2;
    }
    // Has to come before the two calls below, which read it through target().
    g_root = QString::fromLocal8Bit(argv[1]);
    measurementSheet();
    northFace();
    return 0;
}
