// Draws the sample service's work-order previews with QPainter: one PDF for a request by percentage and one for
// a request by quantity.
//
// Build: g++ -std=c++20 -fPIC make_work_order_pdf.cpp -o make_work_order_pdf $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_work_order_pdf <repository root>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// Draws one preview on a single page, with y as the position of the next item. Columns follow from
// the number of headings, so head must not be empty. A row may have fewer cells than head, but
// more would run past the right margin. The total is printed as passed in, not added up from the
// rows.
void workOrderPdf(const QString& file, const QString& kind, const QStringList& head, const QList<QStringList>& rows,
                  const QString& total) {
    QDir().mkpath(QFileInfo(file).absolutePath());
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(72);
    pdf.setTitle(QStringLiteral("Work order preview"));
    pdf.setCreator(QStringLiteral("sample service"));
    QPainter p(&pdf);
    const qreal w = pdf.width();
    const qreal margin = 40;
    qreal y = 0;
    // Draws at the current y, which it reads by reference and leaves unchanged, so callers move y
    // themselves. It sets font and colour on each call, so nothing carries over from earlier
    // drawing.
    auto text = [&](const QString& s, qreal x, qreal size, bool bold, qreal width, const QColor& c = Qt::black) {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(int(size));
        f.setBold(bold);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRectF(x, y, width, size * 1.6), Qt::AlignLeft | Qt::AlignVCenter, s);
    };
    p.fillRect(QRectF(0, 0, w, 70), Qt::black);
    // The 22-pixel title gets a box 22 x 1.6 = 35.2 high, so starting at 18 puts it about in the
    // middle of the 70-high band.
    y = 18;
    text(QStringLiteral("WORK ORDER - ") + kind, margin, 22, true, w - 2 * margin, Qt::white);
    y = 90;
    const QStringList facts{
        QStringLiteral("Project: Sahyadri Heights - Tower A"), QStringLiteral("Company: Deccan Structural Consultants"),
        QStringLiteral("Requirement: Structural design review"), QStringLiteral("Estimated completion: 31-03-2027")};
    for (const QString& fact : facts) {
        text(fact, margin, 12, false, w - 2 * margin);
        y += 22;
    }
    y += 12;
    // All columns are equally wide; each cell loses 6 units on both sides as padding.
    const qreal cw = (w - 2 * margin) / head.size();
    p.fillRect(QRectF(margin, y, w - 2 * margin, 24), QColor(0xe4, 0xe4, 0xe4));
    for (int c = 0; c < head.size(); ++c)
        text(head[c], margin + c * cw + 6, 11, true, cw - 12);
    y += 24;
    // Rows are 24 high. With four facts the header starts at 190 and the first row at 214, so two
    // rows end at 262. No new page is started, so the rows have to fit on this one.
    for (const QStringList& r : rows) {
        for (int c = 0; c < r.size(); ++c)
            text(r[c], margin + c * cw + 6, 11, false, cw - 12);
        // Set after the cells, because text() changes the pen; the next text() call sets its own
        // colour again.
        p.setPen(QPen(QColor(0xbb, 0xbb, 0xbb), 0.6));
        p.drawLine(QPointF(margin, y + 24), QPointF(w - margin, y + 24));
        y += 24;
    }
    y += 16;
    text(QStringLiteral("Total value: ") + total, margin, 14, true, w - 2 * margin);
    y += 60;
    text(QStringLiteral("This is a preview; the work order is issued once it is approved."), margin, 11, false,
         w - 2 * margin, QColor(0x55, 0x55, 0x55));
    // Finishes the PDF before its path is reported.
    p.end();
    std::printf("%s\n", qPrintable(file));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const QString dir =
        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/tools/sample_service/media/images/wo-preview/");
    // The amounts are the stated shares of the total: 40 % of 50,000 is 20,000 and 60 % is 30,000.
    workOrderPdf(
        dir + QStringLiteral("wo_percentage_preview.pdf"), QStringLiteral("PERCENTAGE"),
        {QStringLiteral("Heading"), QStringLiteral("Item"), QStringLiteral("Percentage"), QStringLiteral("Amount")},
        {{QStringLiteral("Footing"), QStringLiteral("Footing"), QStringLiteral("40.00 %"),
          QStringLiteral("₹ 20,000.00")},
         {QStringLiteral("Plinth Beam"), QStringLiteral("Plinth Beam"), QStringLiteral("60.00 %"),
          QStringLiteral("₹ 30,000.00")}},
        QStringLiteral("₹ 50,000.00"));
    // Only the first row has a price, 120 x 45.50 = 5,460.00, so it makes up the whole total. The
    // empty strings keep the second row at four cells and print as blanks.
    workOrderPdf(dir + QStringLiteral("wo_quantity_preview.pdf"), QStringLiteral("QUANTITY"),
                 {QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Unit price"),
                  QStringLiteral("Total")},
                 {{QStringLiteral("Wall plaster"), QStringLiteral("120 Sqft"), QStringLiteral("45.50"),
                   QStringLiteral("5,460.00")},
                  {QStringLiteral("Door frames"), QStringLiteral("4 Nos"), QString(), QString()}},
                 QStringLiteral("₹ 5,460.00"));
    return 0;
}
