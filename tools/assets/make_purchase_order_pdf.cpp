// Draws the sample service's purchase-order preview: a one-page purchase order as the service would make it
// from a request.
//
// Build: g++ -std=c++20 -fPIC make_purchase_order_pdf.cpp -o make_purchase_order_pdf \
//            $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_purchase_order_pdf <repository root>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

// Lays the page out from top to bottom: y moves down to the top of the table, and the total and
// remarks are then placed from tableBottom. The signature block is measured from the bottom edge
// of the body instead. Returns 2 when no root folder is given.
int main(int argc, char** argv) {
    // Drawing text needs a QGuiApplication for its fonts. Its constructor also takes options Qt
    // knows, such as -platform, out of argv, so the count below sees only what is left.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const QString rel = QStringLiteral("tools/sample_service/media/images/po-preview/po_preview_sample.pdf");
    const QString file = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(file).absolutePath());

    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one unit is one point. Page size and resolution are set before width()
    // and height() are read, since both results depend on them.
    pdf.setResolution(72);
    pdf.setTitle(QStringLiteral("Purchase order preview"));
    pdf.setCreator(QStringLiteral("sample service"));
    QPainter p(&pdf);
    const QRectF page(0, 0, pdf.width(), pdf.height());
    const QRectF body = page.adjusted(36, 36, -36, -36);
    QFont f(QStringLiteral("Liberation Sans"));
    // Changes the one shared font and hands it to the painter, so size and weight stay in force
    // until the next call.
    auto font = [&](int px, bool bold) {
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
    };

    // heading band
    p.fillRect(QRectF(body.left(), body.top(), body.width(), 54), Qt::black);
    p.setPen(Qt::white);
    font(22, true);
    p.drawText(QRectF(body.left() + 14, body.top(), body.width() - 28, 54), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("PURCHASE ORDER"));
    font(12, false);
    p.drawText(QRectF(body.left() + 14, body.top(), body.width() - 28, 54), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("PREVIEW - NOT YET REQUESTED"));

    // The band's text was white, which would not show on the bare page below it.
    p.setPen(Qt::black);
    qreal y = body.top() + 74;
    const QStringList left = {QStringLiteral("Project: Sahyadri Heights"), QStringLiteral("Tower: Tower A"),
                              QStringLiteral("Requested by: 9876543210")};
    const QStringList right = {QStringLiteral("PO No.: PO-PREVIEW"), QStringLiteral("Supplier for: Material"),
                               QStringLiteral("Requirement for: Slab 4")};
    font(12, false);
    // Both lists are read with the same index, so they need the same length.
    for (int i = 0; i < left.size(); ++i) {
        p.drawText(QRectF(body.left(), y, body.width() / 2, 18), Qt::AlignVCenter | Qt::AlignLeft, left.at(i));
        p.drawText(QRectF(body.center().x(), y, body.width() / 2, 18), Qt::AlignVCenter | Qt::AlignRight, right.at(i));
        y += 20;
    }

    // item table
    y += 16;
    const QList<qreal> widths = {24, 96, 150, 38, 46, 66, 0}; // the last column takes the rest
    QList<qreal> xs = {body.left()};
    // Turns widths into column edges; the 0 becomes the right edge of the body. Counted from
    // body.left(), xs holds 0, 24, 120, 270, 308, 354, 420 and the body's full width: eight edges
    // for seven columns, so column c runs from xs[c] to xs[c + 1].
    for (qreal w : widths)
        xs << (w > 0 ? xs.last() + w : body.right());
    const QStringList header = {QStringLiteral("#"),     QStringLiteral("Requirement"), QStringLiteral("Description"),
                                QStringLiteral("Qty"),   QStringLiteral("Unit"),        QStringLiteral("Rate"),
                                QStringLiteral("Amount")};
    // Amounts are ready-made text, nothing here multiplies or adds: row 1 is 120 x 395.00 =
    // 47,400.00. A changed row needs its amount and the total below changed by hand, and each row
    // needs one cell for each header.
    const QList<QStringList> rows = {
        {QStringLiteral("1"), QStringLiteral("Cement"), QStringLiteral("OPC 53 Grade 50 KG Bag"), QStringLiteral("120"),
         QStringLiteral("Bag"), QStringLiteral("395.00"), QStringLiteral("47,400.00")},
        {QStringLiteral("2"), QStringLiteral("Steel Bars"), QStringLiteral("TMT Fe500 12 mm"), QStringLiteral("4.5"),
         QStringLiteral("MT"), QStringLiteral("61,500.00"), QStringLiteral("2,76,750.00")},
        {QStringLiteral("3"), QStringLiteral("Fly Ash Bricks"), QStringLiteral("230 x 110 x 75 mm"),
         QStringLiteral("6"), QStringLiteral("Pallet"), QStringLiteral("5,600.00"), QStringLiteral("33,600.00")}};
    const qreal rowHeight = 26;
    p.fillRect(QRectF(body.left(), y, body.width(), rowHeight), QColor(0xe4, 0xe4, 0xe4));
    font(11, true);
    for (int c = 0; c < header.size(); ++c)
        p.drawText(QRectF(xs[c] + 6, y, xs[c + 1] - xs[c] - 12, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   header.at(c));
    font(11, false);
    // The header takes the first row height, hence r + 1: with y at 186 the rows start at 212, 238
    // and 264.
    for (int r = 0; r < rows.size(); ++r) {
        const qreal top = y + rowHeight * (r + 1);
        for (int c = 0; c < header.size(); ++c)
            p.drawText(QRectF(xs[c] + 6, top, xs[c + 1] - xs[c] - 12, rowHeight),
                       Qt::AlignVCenter | (c >= 3 ? Qt::AlignRight : Qt::AlignLeft), rows[r].at(c));
    }
    const qreal tableBottom = y + rowHeight * (rows.size() + 1);
    p.setPen(QPen(Qt::black, 1));
    // drawRect fills with the current brush, and a filled frame would cover the text already
    // drawn.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(body.left(), y, body.width(), tableBottom - y));
    // These lines go under the header and between rows; the frame has already drawn the outer
    // edges.
    for (int r = 1; r <= rows.size(); ++r)
        p.drawLine(QPointF(body.left(), y + rowHeight * r), QPointF(body.right(), y + rowHeight * r));
    for (int c = 1; c < header.size(); ++c)
        p.drawLine(QPointF(xs[c], y), QPointF(xs[c], tableBottom));

    // The total is the sum of the amounts above: 47,400 + 2,76,750 + 33,600 = 3,57,750, with the
    // digits grouped in lakhs.
    font(13, true);
    p.drawText(QRectF(body.left(), tableBottom + 10, body.width() - 6, 22), Qt::AlignVCenter | Qt::AlignRight,
               QStringLiteral("Total: Rs 3,57,750.00"));

    font(11, false);
    p.drawText(QRectF(body.left(), tableBottom + 52, body.width(), 60), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Remarks: Deliver to the Tower A site store between 9 am and 5 pm.\n"
                              "This preview is drawn by the service from the request; the purchase order is "
                              "raised when the request is submitted."));
    p.drawLine(QPointF(body.right() - 180, body.bottom() - 40), QPointF(body.right(), body.bottom() - 40));
    p.drawText(QRectF(body.right() - 180, body.bottom() - 36, 180, 18), Qt::AlignCenter,
               QStringLiteral("Authorised signatory"));
    // Ending the painter completes the PDF, so the size read next is that of the finished file.
    p.end();
    std::printf("%-70s %6lld bytes\n", qPrintable(rel), QFileInfo(file).size());
    return 0;
}
