// Draws the sample service's daily progress report media with QPainter: generated report PDFs, the preview
// PDF and the documents uploaded with reports (site photographs and a test report).
//
// Build: g++ -std=c++20 -fPIC make_dpr_media.cpp -o make_dpr_media $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_dpr_media <repository root>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// The folder that target() puts in front of the output paths. main() fills it from the first
// argument, then draws the PDFs through dprPdf() and the two pictures through photo(); both ask
// target() for their path. Drawing before it is set would give paths that start at the file
// system's root.
QString g_root;
const QString kMedia = QStringLiteral("tools/sample_service/media/images/");

// Creates the missing folders before it returns, because neither QPdfWriter nor QImage::save()
// makes them. Calling it again for an existing folder does no harm.
QString target(const QString& rel) {
    const QString file = g_root + u'/' + kMedia + rel;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return file;
}

void report(const QString& file, int) {
    std::printf("%s\n", qPrintable(file));
}

// Holds what differs between the pages; the project name and table rows are fixed text in
// dprPdf(). The flag stands last with a default, so a list of three strings in main() gives a page
// without the watermark.
struct Dpr {
    QString number;
    QString date;
    QString workType;
    bool preview = false;
};

// One A4 page: heading, project block, labour, activities, plan and goods tables.
void dprPdf(const QString& rel, const Dpr& d) {
    const QString file = target(rel);
    // Page size and resolution are set before the painter starts, since they fix the coordinate
    // system of the first page. At 72 dots per inch one unit is one point, so the font pixel sizes
    // below are point sizes on paper.
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    pdf.setTitle(QStringLiteral("Daily progress report ") + d.number);
    pdf.setCreator(QStringLiteral("sample service"));
    QPainter p(&pdf);
    const qreal w = pdf.width();
    const qreal margin = 40;
    qreal y = margin;

    // Writes at the current y and leaves y alone, so the caller moves down itself. A width of 0
    // means as far as the right margin. The pen is set to black on each call, which keeps the grey
    // rules of table() from colouring the next cell.
    auto text = [&](const QString& s, qreal x, qreal size, bool bold = false, Qt::Alignment align = Qt::AlignLeft,
                    qreal width = 0) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(int(size));
        f.setBold(bold);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(x, y, width > 0 ? width : w - x - margin, size * 1.6), align | Qt::AlignVCenter, s);
    };
    // Moves the shared y past what it draws: 24 for the title, 22 for the head, 22 a row and 16 of
    // space. A table of two rows takes 106, so the five tables below run from 150 to 680 and stay
    // on the A4 page.
    auto table = [&](const QString& title, const QStringList& head, const QList<QStringList>& rows) {
        text(title, margin, 13, true);
        y += 24;
        // Columns share the width equally by the number of headings, so head must not be empty and
        // a row should not have more cells than it. With 480 between the margins, three headings
        // give columns of 160.
        const qreal cw = (w - 2 * margin) / head.size();
        p.fillRect(QRectF(margin, y, w - 2 * margin, 22), QColor(0xe4, 0xe4, 0xe4));
        for (int c = 0; c < head.size(); ++c)
            text(head[c], margin + c * cw + 6, 10, true, Qt::AlignLeft, cw - 12);
        y += 22;
        for (const QStringList& r : rows) {
            p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0.6));
            p.drawLine(QPointF(margin, y + 22), QPointF(w - margin, y + 22));
            for (int c = 0; c < r.size(); ++c)
                text(r[c], margin + c * cw + 6, 10, false, Qt::AlignLeft, cw - 12);
            y += 22;
        }
        y += 16;
    };

    // The band's two texts bypass text(), which would turn them black on black.
    p.fillRect(QRectF(0, 0, w, 70), Qt::black);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(22);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(margin, 0, w - 2 * margin, 70), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("DAILY PROGRESS REPORT"));
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRectF(margin, 0, w - 2 * margin, 70), Qt::AlignVCenter | Qt::AlignRight, d.number);
    y = 90;
    text(QStringLiteral("SAHYADRI HEIGHTS - TOWER A"), margin, 16, true);
    y += 26;
    text(QStringLiteral("Slab: 5th Floor Slab        Date: ") + d.date + QStringLiteral("        Work type: ") +
             d.workType,
         margin, 11);
    y += 34;
    table(QStringLiteral("Contractors"), {QStringLiteral("Company"), QStringLiteral("Labour")},
          {{QStringLiteral("Deccan Formwork Co."), QStringLiteral("8")},
           {QStringLiteral("Sai Steel & Concrete"), QStringLiteral("12")}});
    table(QStringLiteral("Labour"), {QStringLiteral("Category"), QStringLiteral("Head count")},
          {{QStringLiteral("Skilled Labour"), QStringLiteral("14")},
           {QStringLiteral("Unskilled Labour"), QStringLiteral("22")}});
    table(QStringLiteral("Today's planned activity"),
          {QStringLiteral("No."), QStringLiteral("Activity"), QStringLiteral("Target completion")},
          {{QStringLiteral("1"), QStringLiteral("Shuttering of grid C-E"), QStringLiteral("14/03/2024")},
           {QStringLiteral("2"), QStringLiteral("Bottom steel of slab panel 3"), QStringLiteral("15/03/2024")}});
    table(QStringLiteral("Goods received"), {QStringLiteral("Material"), QStringLiteral("Quantity")},
          {{QStringLiteral("Cement OPC 53"), QStringLiteral("120 Bags")},
           {QStringLiteral("TMT Steel 12 mm"), QStringLiteral("4.5 MT")}});
    table(QStringLiteral("Work progress & accomplishment"), {QStringLiteral("No."), QStringLiteral("Work")},
          {{QStringLiteral("1"), QStringLiteral("Shuttering of grid A-C completed")},
           {QStringLiteral("2"), QStringLiteral("Conduits laid in panel 1")}});
    if (d.preview) {
        // The watermark comes last so that it lies over the tables, and its alpha of 40 out of 255
        // lets them show through. Moving the origin to the page centre first makes the turn happen
        // about that centre; the 600 x 120 box is centred on it.
        p.save();
        p.translate(w / 2, pdf.height() / 2.0);
        p.rotate(-35);
        QFont mark(QStringLiteral("Liberation Sans"));
        mark.setPixelSize(90);
        mark.setBold(true);
        p.setFont(mark);
        p.setPen(QColor(0, 0, 0, 40));
        p.drawText(QRectF(-300, -60, 600, 120), Qt::AlignCenter, QStringLiteral("PREVIEW"));
        p.restore();
    }
    // Ending the painter completes the PDF before its path is printed.
    p.end();
    report(file, 1);
}

// Both pictures share sky, slab, props and ground. The flag chooses what lies on the slab: a mesh
// of bars, or six boxes that end at x = 830, just inside the slab's right edge at 840.
void photo(const QString& rel, bool rebar) {
    QImage img(900, 600, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0xd8, 0xd8, 0xd8));
    sky.setColorAt(1, QColor(0xf2, 0xf2, 0xf2));
    p.fillRect(img.rect(), sky);
    // The slab edge on its props.
    p.fillRect(QRectF(60, 200, 780, 40), QColor(0x55, 0x55, 0x55));
    for (int x = 90; x < 840; x += 70) {
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 8));
        p.drawLine(QPointF(x, 240), QPointF(x, 520));
        p.setPen(QPen(QColor(0x33, 0x33, 0x33), 3));
        p.drawLine(QPointF(x - 18, 520), QPointF(x + 18, 520));
    }
    p.fillRect(QRectF(0, 520, 900, 80), QColor(0x88, 0x88, 0x88));
    if (rebar) {
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), 3));
        for (int x = 70; x < 840; x += 24)
            p.drawLine(QPointF(x, 150), QPointF(x + 30, 200));
        for (int y = 155; y < 200; y += 12)
            p.drawLine(QPointF(70, y), QPointF(860, y));
    } else {
        p.setBrush(QColor(0xaa, 0xaa, 0xaa));
        p.setPen(QPen(QColor(0x44, 0x44, 0x44), 2));
        for (int x = 60; x < 840; x += 130)
            p.drawRect(QRectF(x, 170, 120, 30));
    }
    p.end();
    const QString file = target(rel);
    // With no format given, Qt takes it from the file name, here JPEG; 82 is the quality out of
    // 100.
    img.save(file, nullptr, 82);
    report(file, 0);
}

} // namespace

int main(int argc, char** argv) {
    // Needed before any text is drawn, since Qt's fonts depend on it. It also takes the options it
    // knows out of argc, so the check below counts what is left.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "use: make_dpr_media <repository root>\n");
        return 2;
    }
    g_root = QString::fromLocal8Bit(argv[1]);
    dprPdf(QStringLiteral("project-dpr/DPR-501-011.pdf"),
           {QStringLiteral("DPR-501-011"), QStringLiteral("11 March 2024"), QStringLiteral("Reinforcement binding")});
    dprPdf(QStringLiteral("project-dpr/DPR-501-010.pdf"),
           {QStringLiteral("DPR-501-010"), QStringLiteral("09 March 2024"), QStringLiteral("Column casting")});
    dprPdf(QStringLiteral("project-dpr/DPR-501-009.pdf"),
           {QStringLiteral("DPR-501-009"), QStringLiteral("08 March 2024"), QStringLiteral("Beam shuttering")});
    dprPdf(QStringLiteral("dpr-temp/dpr_preview_501.pdf"),
           {QStringLiteral("DPR PREVIEW"), QStringLiteral("today"), QStringLiteral("as entered"), true});
    dprPdf(QStringLiteral("drp-upload/cube_test_report.pdf"),
           {QStringLiteral("CUBE TEST"), QStringLiteral("06 March 2024"), QStringLiteral("Concrete pour")});
    photo(QStringLiteral("drp-upload/site_progress_01.jpg"), true);
    photo(QStringLiteral("drp-upload/shuttering_check.jpg"), false);
    return 0;
}
