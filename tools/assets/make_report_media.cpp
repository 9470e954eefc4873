// Draws the sample service's status, issue, checklist and monthly report media with QPainter: site pictures,
// checklist and monthly report PDFs, and a stand-in video file.
//
// Build: g++ -std=c++20 -fPIC make_report_media.cpp -o make_report_media $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_report_media <repository root>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// Set once in main before the first drawing call, because target() puts it in front of each path.
QString g_root;

// Turns a path below the images folder into a full one and makes its folder, since opening a file
// for writing does not create folders. The path is printed before the caller writes, so a printed
// line shows the destination and not a finished file.
QString target(const QString& rel) {
    const QString file = g_root + QStringLiteral("/tools/sample_service/media/images/") + rel;
    QDir().mkpath(QFileInfo(file).absolutePath());
    std::printf("%s\n", qPrintable(file));
    return file;
}

// Sizes are in pixels, so text keeps its proportion to the fixed coordinates used by the callers,
// whatever the resolution of the device.
QFont font(int px, bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// A site picture: sky, ground, a concrete frame of `floors` storeys and a caption band.
void picture(const QString& rel, const QString& caption, const QColor& sky, int floors) {
    QImage img(640, 480, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A new QImage has undefined contents; this fill covers all of it before anything else is
    // drawn.
    p.fillRect(img.rect(), sky);
    p.fillRect(QRect(0, 360, 640, 120), QColor(0x8d, 0x6e, 0x63));
    // The frame is 300 pixels high however many storeys share it: 2 floors give 150 each, 5 give
    // 60. qMax keeps a count of 0 from dividing by zero, and the loop then draws no frame.
    const int storey = 300 / qMax(1, floors);
    // Storeys are stacked upwards from the ground line at 360. With 2 floors the slabs lie at y =
    // 210 and y = 60, and the columns fill the rest of each storey below its slab. Above 20 floors
    // a storey is no higher than its 14-pixel slab, which leaves no room for columns.
    for (int f = 0; f < floors; ++f) {
        const int y = 360 - (f + 1) * storey;
        p.fillRect(QRect(150, y, 340, 14), QColor(0x9e, 0x9e, 0x9e));
        for (int c = 0; c < 4; ++c)
            p.fillRect(QRect(160 + c * 105, y + 14, 16, storey - 14), QColor(0xbd, 0xbd, 0xbd));
    }
    // An alpha of 170 out of 255 darkens the ground by about two thirds, so the white caption
    // stays readable while the picture shows through.
    p.fillRect(QRect(0, 430, 640, 50), QColor(0, 0, 0, 170));
    p.setPen(Qt::white);
    p.setFont(font(22, true));
    p.drawText(QRect(16, 430, 608, 50), Qt::AlignVCenter | Qt::AlignLeft, caption);
    // The painter is closed before the image it draws on is saved.
    p.end();
    img.save(target(rel), "JPG", 85);
}

// A one-page document with a title and lines of text.
void document(const QString& rel, const QString& title, const QStringList& lines) {
    QPdfWriter pdf(target(rel));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("sample service"));
    // Declared after the writer on purpose or not, the painter must stay below it: locals are
    // destroyed in reverse order, so painting ends, and the file is completed, while the writer
    // still exists.
    QPainter p(&pdf);
    p.setFont(font(20, true));
    p.drawText(QRect(40, 40, pdf.width() - 80, 40), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.drawLine(40, 84, pdf.width() - 40, 84);
    p.setFont(font(13));
    int y = 100;
    // Each entry gets one row, at y = 100, 126, 152 and so on. Nothing wraps text or starts a
    // second page, so the lines have to fit the width and the list has to fit one page.
    for (const QString& line : lines) {
        p.drawText(QRect(40, y, pdf.width() - 80, 24), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 26;
    }
}

// Not a playable film: the boxes an MP4 file starts with, so the address has something to serve.
void video(const QString& rel) {
    QFile f(target(rel));
    // When the file cannot be opened nothing is written, and main goes on with the next item.
    if (!f.open(QIODevice::WriteOnly))
        return;
    // Both are arrays of single characters without a closing zero, so sizeof gives exactly the
    // bytes to write: 24 here and 8 below, 32 in the file.
    const char ftyp[] = {0, 0, 0, 24, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm',
                         0, 0, 2, 0,  'i', 's', 'o', 'm', 'm', 'p', '4', '1'};
    const char free[] = {0, 0, 0, 8, 'f', 'r', 'e', 'e'};
    f.write(ftyp, sizeof ftyp);
    f.write(free, sizeof free);
}

} // namespace

// Apart from the root, which has to be set first, the calls do not depend on each other; each one
// writes its own file, so entries can be added or reordered freely. Returns 2 when no root folder
// is given.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);

    picture(QStringLiteral("slabreport/footing_pour_01.jpg"), QStringLiteral("Footing pour - grid A"),
            QColor(0x90, 0xca, 0xf9), 1);
    picture(QStringLiteral("slabreport/footing_pour_02.jpg"), QStringLiteral("Footing pour - grid B"),
            QColor(0x81, 0xd4, 0xfa), 1);
    video(QStringLiteral("slabreport/footing_walkthrough.mp4"));
    picture(QStringLiteral("masonryreport/block_work_01.jpg"), QStringLiteral("Block work - first floor"),
            QColor(0xb3, 0xe5, 0xfc), 2);
    video(QStringLiteral("masonryreport/block_work_walkthrough.mp4"));
    picture(QStringLiteral("slab-issue/honeycomb_column_c3.jpg"), QStringLiteral("Honeycombing at column C3"),
            QColor(0xcf, 0xd8, 0xdc), 3);
    video(QStringLiteral("slab-issue/cover_block_check.mp4"));
    picture(QStringLiteral("masonryissue/crack_wall_w2.jpg"), QStringLiteral("Crack in wall W2"),
            QColor(0xec, 0xef, 0xf1), 2);
    picture(QStringLiteral("slab-check-document/shuttering_photo.jpg"), QStringLiteral("Shuttering checked"),
            QColor(0xa5, 0xd6, 0xa7), 1);
    document(QStringLiteral("slab-check-document/reinforcement_sheet.pdf"), QStringLiteral("Reinforcement check sheet"),
             {QStringLiteral("Slab: Footing"), QStringLiteral("Bar spacing checked against drawing S-101"),
              QStringLiteral("Cover blocks: 50 mm")});
    document(QStringLiteral("project-slab-check/checklist_1001_2.pdf"), QStringLiteral("RCC checklist - Footing"),
             {QStringLiteral("Shuttering level and plumb: Yes"), QStringLiteral("Reinforcement as per drawing: Yes"),
              QStringLiteral("Cover blocks placed: Yes"), QStringLiteral("Submitted by Asha Verma")});
    document(QStringLiteral("monthly-report/mpr_february_2024.pdf"), QStringLiteral("Monthly progress report"),
             {QStringLiteral("Tower A - February 2024"), QStringLiteral("Footing and plinth beams completed"),
              QStringLiteral("Ground floor slab shuttering under way")});
    picture(QStringLiteral("monthly-report/mpr_march_2024.jpg"), QStringLiteral("Tower A - March 2024"),
            QColor(0x90, 0xca, 0xf9), 2);
    // Bills of quantities of the work orders awaiting approval.
    document(
        QStringLiteral("wo_before_image/boq_plaster_work.pdf"), QStringLiteral("BOQ - Internal plaster"),
        {QStringLiteral("1. Internal plaster 12 mm - 1,850 sq m"), QStringLiteral("2. Ceiling plaster - 640 sq m")});
    // The upper-case name is kept as written. It has no effect on the contents, because document()
    // produces a PDF whatever the file is called.
    document(QStringLiteral("wo_before_image/BOQ_WATERPROOFING.PDF"), QStringLiteral("BOQ - Terrace waterproofing"),
             {QStringLiteral("1. Membrane waterproofing - 420 sq m"), QStringLiteral("2. Brick bat coba - 420 sq m")});
    picture(QStringLiteral("wo_before_image/tiling_layout.jpg"), QStringLiteral("Tiling layout - typical floor"),
            QColor(0xb3, 0xe5, 0xfc), 4);
    picture(QStringLiteral("wo_before_image/electrical_site.jpg"), QStringLiteral("Electrical conduits - before work"),
            QColor(0xcf, 0xd8, 0xdc), 5);
    document(QStringLiteral("chalan-report/po_challan_904_1.pdf"), QStringLiteral("Delivery challan CH-1041"),
             {QStringLiteral("P.O. PO/SH/2024/904 - OPC 53"), QStringLiteral("Vehicle MH12AB1234, 10 Bags"),
              QStringLiteral("Received at Tower A store")});
    picture(QStringLiteral("chalan-report/po_challan_904_2.jpg"), QStringLiteral("Challan CH-1042 - signed copy"),
            QColor(0xff, 0xe0, 0xb2), 1);
    return 0;
}
