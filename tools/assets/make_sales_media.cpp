// Draws the sales media of the sample service with QPainter: the site drawing of a plotted phase, plot pictures
// and brochure files.
//
// Build: g++ -std=c++20 -fPIC make_sales_media.cpp -o make_sales_media $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_sales_media <repository root>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cstdio>

namespace {

// Filled in by main before anything is drawn; target() builds each path from it.
QString g_root;

// Paths here start at the repository root, so callers pass the whole "tools/..." part. The folder
// is made before the path is returned, ready for the caller to open the file.
QString target(const QString& rel) {
    const QString file = g_root + u'/' + rel;
    QDir().mkpath(QFileInfo(file).absolutePath());
    std::printf("%s\n", qPrintable(file));
    return file;
}

QFont font(int px, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// The site of "Phase 2 Plots", 900 x 693 so the client scales it down into its 600 x 462 box.
void siteDrawing() {
    QImage img(900, 693, QImage::Format_RGB32);
    img.fill(QColor(0xF4, 0xF1, 0xE8));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(0, 390, 900, 60), QColor(0xC8, 0xC8, 0xC8));
    p.fillRect(QRectF(420, 0, 60, 693), QColor(0xC8, 0xC8, 0xC8));
    // The dashes run along the middle of each road: y = 420 for the band from 390 to 450, and x =
    // 450 for the band from 420 to 480. Moving a road means moving its line too.
    p.setPen(QPen(Qt::white, 3, Qt::DashLine));
    p.drawLine(0, 420, 900, 420);
    p.drawLine(450, 0, 450, 693);
    p.setBrush(QColor(0xB7, 0xD9, 0xA8));
    p.setPen(QPen(QColor(0x5B, 0x8C, 0x4A), 2));
    p.drawEllipse(QRectF(620, 500, 200, 140));
    p.setPen(Qt::black);
    p.setFont(font(22, true));
    // The label's box has the same centre as the ellipse, at x = 720 and y = 570.
    p.drawText(QRectF(620, 555, 200, 30), Qt::AlignCenter, QStringLiteral("PARK"));
    p.setFont(font(26, true));
    p.drawText(QRectF(20, 640, 400, 40), Qt::AlignLeft, QStringLiteral("PHASE 2 - SITE LAYOUT"));
    p.setFont(font(18));
    p.drawText(QRectF(40, 400, 300, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("12 m ROAD"));
    p.end();
    img.save(target(QStringLiteral("tools/sample_service/media/images/plot-drawing/phase2_site.png")));
}

// A view of a plot: sky, ground, a fence and a caption band.
void plotPicture(const QString& name, const QColor& sky, const QColor& ground, const QString& caption) {
    QImage img(600, 800, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at 420, where the ground begins, so the sky goes from its lighter shade at
    // the top to the plain colour at the horizon.
    QLinearGradient g(0, 0, 0, 420);
    g.setColorAt(0, sky.lighter(130));
    g.setColorAt(1, sky);
    p.fillRect(QRectF(0, 0, 600, 420), g);
    p.fillRect(QRectF(0, 420, 600, 380), ground);
    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 6));
    // Nine posts, from x = 30 to x = 590. They run from 380 to 470, so they stand across the
    // horizon and reach past both rails drawn next.
    for (int x = 30; x < 600; x += 70)
        p.drawLine(x, 380, x, 470);
    p.drawLine(0, 400, 600, 400);
    p.drawLine(0, 445, 600, 445);
    p.fillRect(QRectF(0, 700, 600, 100), QColor(0, 0, 0, 150));
    p.setPen(Qt::white);
    p.setFont(font(36, true));
    p.drawText(QRectF(0, 700, 600, 100), Qt::AlignCenter, caption);
    p.end();
    // With no format given, Qt picks it from the file suffix, so name must end in one it can
    // write; 85 is the quality used for JPEG.
    img.save(target(QStringLiteral("tools/sample_service/media/images/plot-direction-img/") + name), nullptr, 85);
}

// Writes the given number of pages, alike but for the page number: a heading band and a simple
// plan of four rooms. The file is completed when the painter, declared after the writer, is
// destroyed on return.
void brochurePdf(const QString& rel, const QString& heading, int pages) {
    QPdfWriter pdf(target(rel));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    pdf.setTitle(heading);
    pdf.setCreator(QStringLiteral("sample service"));
    QPainter p(&pdf);
    for (int page = 0; page < pages; ++page) {
        // The painter opens the first page itself, so a break is needed only before later ones: 3
        // pages take 2 breaks. Breaking at page 0 too would leave an empty sheet in front.
        if (page > 0)
            pdf.newPage();
        const qreal w = pdf.width();
        p.fillRect(QRectF(0, 0, w, 90), Qt::black);
        // Pen and font carry over from one page to the next, and the page before ended with a
        // black pen, so white has to be set again.
        p.setPen(Qt::white);
        p.setFont(font(26, true));
        p.drawText(QRectF(30, 0, w - 60, 90), Qt::AlignVCenter, heading);
        p.setPen(Qt::black);
        p.setFont(font(15));
        p.drawText(QRectF(30, 120, w - 60, 30), Qt::AlignLeft,
                   QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(60, 180, w - 120, 420));
        // The two lines halve the frame: 60 + (w - 120) / 2 is the middle of its width, and 390 is
        // midway between 180 and 600.
        p.drawLine(QPointF(60 + (w - 120) / 2, 180), QPointF(60 + (w - 120) / 2, 600));
        p.drawLine(QPointF(60, 390), QPointF(w - 60, 390));
    }
}

// Takes nothing but the path, so the files made with it show the same building.
void elevation(const QString& rel) {
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(QColor(0xE3, 0xF2, 0xFD));
    QPainter p(&img);
    p.setBrush(QColor(0xEE, 0xEE, 0xEE));
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(QRectF(250, 120, 300, 430));
    p.setBrush(QColor(0x90, 0xA4, 0xAE));
    // Eight rows of four windows. The columns start at x = 270, 340, 410 and 480, which leaves 20
    // units to the wall on either side of the block.
    for (int floor = 0; floor < 8; ++floor)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(270 + col * 70, 140 + floor * 50, 50, 30));
    p.fillRect(QRectF(0, 550, 800, 50), QColor(0x8D, 0x6E, 0x63));
    p.end();
    img.save(target(rel));
}

// Not a real video: a few bytes that stand in for one, since the client only hands its address on.
void videoStandIn(const QString& rel) {
    QFile f(target(rel));
    // The length is given because the data starts with zero bytes, where a plain C string would
    // end. 40 counts 4 + 35 characters and the closing zero, the most the literal holds. It is
    // split in two because a hex escape takes all hex digits that follow, so the f of "ftyp" would
    // otherwise join \x18.
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray("\x00\x00\x00\x18"
                           "ftypmp42sample walkthrough stand-in",
                           40));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_sales_media <repository root>\n");
        return 1;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    siteDrawing();
    plotPicture(QStringLiteral("p01_entrance.jpg"), QColor(0x64, 0xB5, 0xF6), QColor(0x9C, 0xCC, 0x65),
                QStringLiteral("Entrance view"));
    plotPicture(QStringLiteral("p01_east_road.jpg"), QColor(0x4F, 0xC3, 0xF7), QColor(0xC5, 0xE1, 0xA5),
                QStringLiteral("East road"));
    plotPicture(QStringLiteral("p01_corner.jpg"), QColor(0x81, 0xD4, 0xFA), QColor(0xAE, 0xD5, 0x81),
                QStringLiteral("Corner"));
    plotPicture(QStringLiteral("p02_front.jpg"), QColor(0x90, 0xCA, 0xF9), QColor(0xDC, 0xE7, 0x75),
                QStringLiteral("Front"));
    // plotPicture() adds its own folder, while the functions below expect the path from the root,
    // hence this shared prefix.
    const QString brochure = QStringLiteral("tools/sample_service/media/images/brochure-plan/");
    brochurePdf(brochure + QStringLiteral("tower_a_brochure.pdf"), QStringLiteral("Tower A - Brochure"), 3);
    brochurePdf(brochure + QStringLiteral("floor_plans.PDF"), QStringLiteral("Tower A - Floor plans"), 2);
    elevation(brochure + QStringLiteral("tower_a_elevation.png"));
    elevation(brochure + QStringLiteral("amenities.png"));
    videoStandIn(brochure + QStringLiteral("walkthrough.mp4"));
    return 0;
}
