// Draws the order and work-order documents of the sample service's approval desk: a purchase order waiting
// for its signature and a work order waiting to be issued, one page each.
//
// Build: g++ -std=c++20 -fPIC make_approval_previews.cpp -o make_approval_previews \
//            $(pkg-config --cflags --libs Qt6Gui)
// Use:   QT_QPA_PLATFORM=offscreen ./make_approval_previews <repository root>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>

namespace {

// Filled by position in main(), so the order of the fields must match the initialisers there.
struct Document {
    QString path; // under the repository root
    QString heading;
    QString state;
    QStringList facts;
    // One inner list per table row, with its cells already formatted as text.
    QList<QStringList> rows; // description, quantity, unit, rate, amount
    QString total;
    QString note;
};

// Lays out one page from the top down: y moves past the facts to the table, and the total and note
// hang from the table's bottom edge. An existing file at the path is replaced.
void draw(const QString& root, const Document& d) {
    const QString file = root + QLatin1Char('/') + d.path;
    // The writer does not create folders, so missing parents are made first.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one drawing unit is one point, so the font pixel sizes below are point
    // sizes too. It must be set before the page width and height are read.
    pdf.setResolution(72);
    pdf.setTitle(d.heading);
    pdf.setCreator(QStringLiteral("sample service"));
    QPainter p(&pdf);
    // Leaves half an inch, 36 points, on each side within the writer's drawable area.
    const QRectF body = QRectF(0, 0, pdf.width(), pdf.height()).adjusted(36, 36, -36, -36);
    QFont f(QStringLiteral("Liberation Sans"));
    // The painter keeps its own copy of the font, so each change to f has to be set on it again.
    auto font = [&](int px, bool bold) {
        f.setPixelSize(px);
        f.setBold(bold);
        p.setFont(f);
    };

    p.fillRect(QRectF(body.left(), body.top(), body.width(), 54), Qt::black);
    p.setPen(Qt::white);
    font(22, true);
    p.drawText(QRectF(body.left() + 14, body.top(), body.width() - 28, 54), Qt::AlignVCenter | Qt::AlignLeft,
               d.heading);
    font(12, false);
    p.drawText(QRectF(body.left() + 14, body.top(), body.width() - 28, 54), Qt::AlignVCenter | Qt::AlignRight, d.state);

    p.setPen(Qt::black);
    // The 54-high title band plus a gap of 20.
    qreal y = body.top() + 74;
    font(12, false);
    for (const QString& fact : d.facts) {
        p.drawText(QRectF(body.left(), y, body.width(), 18), Qt::AlignVCenter | Qt::AlignLeft, fact);
        y += 20;
    }

    y += 16;
    // A width of 0 means the column takes what is left up to the right edge.
    const QList<qreal> widths = {200, 60, 60, 90, 0};
    // Column edges, one more than there are columns, so xs[c + 1] exists for the last one too.
    // With body.left() at 36 they are 36, 236, 296, 356, 446 and the right edge.
    QList<qreal> xs = {body.left()};
    for (qreal w : widths)
        xs << (w > 0 ? xs.last() + w : body.right());
    const QStringList header = {QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Unit"),
                                QStringLiteral("Rate"), QStringLiteral("Amount")};
    const qreal rowHeight = 26;
    p.fillRect(QRectF(body.left(), y, body.width(), rowHeight), QColor(0xe4, 0xe4, 0xe4));
    font(11, true);
    for (int c = 0; c < header.size(); ++c)
        p.drawText(QRectF(xs[c] + 6, y, xs[c + 1] - xs[c] - 12, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   header.at(c));
    font(11, false);
    // The header fills the first band, so row r is drawn in band r + 1. Every column but the
    // description is aligned right, and value() yields an empty cell when a row is short.
    for (int r = 0; r < d.rows.size(); ++r)
        for (int c = 0; c < header.size(); ++c)
            p.drawText(QRectF(xs[c] + 6, y + rowHeight * (r + 1), xs[c + 1] - xs[c] - 12, rowHeight),
                       Qt::AlignVCenter | (c >= 1 ? Qt::AlignRight : Qt::AlignLeft), d.rows[r].value(c));
    // Two rows and the header make three bands, so the table ends 78 below y.
    const qreal bottom = y + rowHeight * (d.rows.size() + 1);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRectF(body.left(), y, body.width(), bottom - y));
    // Draws the line above each row; the outline already closes the last one.
    for (int r = 1; r <= d.rows.size(); ++r)
        p.drawLine(QPointF(body.left(), y + rowHeight * r), QPointF(body.right(), y + rowHeight * r));
    for (int c = 1; c < header.size(); ++c)
        p.drawLine(QPointF(xs[c], y), QPointF(xs[c], bottom));

    font(13, true);
    p.drawText(QRectF(body.left(), bottom + 10, body.width() - 6, 22), Qt::AlignVCenter | Qt::AlignRight, d.total);
    font(11, false);
    p.drawText(QRectF(body.left(), bottom + 52, body.width(), 60), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
               d.note);
    // The signature block is fixed to the page bottom, whatever the table's height. Everything
    // goes on one page, so the rows and note have to fit above it.
    p.drawLine(QPointF(body.right() - 180, body.bottom() - 40), QPointF(body.right(), body.bottom() - 40));
    p.drawText(QRectF(body.right() - 180, body.bottom() - 36, 180, 18), Qt::AlignCenter,
               QStringLiteral("Authorised signatory"));
    // Ending the painter completes the PDF, so the size printed next is that of the whole file.
    p.end();
    std::printf("%-70s %6lld bytes\n", qPrintable(d.path), QFileInfo(file).size());
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the application object, as Qt's fonts depend on it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <repository root>\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Nothing is calculated from these strings, so a changed quantity or rate means changing the
    // amount and total by hand: 120 x 415 = 49,800 and 4.5 x 60,300 = 271,350 add up to 321,150.
    // Digits are grouped the Indian way, as in 2,71,350.
    draw(root, {QStringLiteral("tools/sample_service/media/images/po-structure/po_order_sample.pdf"),
                QStringLiteral("PURCHASE ORDER"),
                QStringLiteral("AWAITING SIGNATURE"),
                {QStringLiteral("Project: Sahyadri Heights, Tower A"), QStringLiteral("Vendor: Shree Cement Traders"),
                 QStringLiteral("Delivery: Tower A site store")},
                {{QStringLiteral("Cement OPC 53 Grade, 50 kg bag"), QStringLiteral("120"), QStringLiteral("Bag"),
                  QStringLiteral("415.00"), QStringLiteral("49,800.00")},
                 {QStringLiteral("TMT Fe500 12 mm"), QStringLiteral("4.5"), QStringLiteral("MT"),
                  QStringLiteral("60,300.00"), QStringLiteral("2,71,350.00")}},
                QStringLiteral("Total: Rs 3,21,150.00"),
                QStringLiteral("Prices as quoted by the vendor; the order is binding once it is signed.")});
    // The sums here are 1,200 x 450 = 540,000 and 320 x 1,150 = 368,000, together 908,000.
    draw(root, {QStringLiteral("tools/sample_service/media/images/wo-structure/wo_order_sample.pdf"),
                QStringLiteral("WORK ORDER"),
                QStringLiteral("AWAITING ISSUE"),
                {QStringLiteral("Project: Sahyadri Heights, Tower A"),
                 QStringLiteral("Contractor: Deccan Builders and Contractors"),
                 QStringLiteral("Scope: RCC work, slabs 5 to 8")},
                {{QStringLiteral("Shuttering and centering"), QStringLiteral("1,200"), QStringLiteral("Sq m"),
                  QStringLiteral("450.00"), QStringLiteral("5,40,000.00")},
                 {QStringLiteral("Concreting M25"), QStringLiteral("320"), QStringLiteral("Cu m"),
                  QStringLiteral("1,150.00"), QStringLiteral("3,68,000.00")}},
                QStringLiteral("Total: Rs 9,08,000.00"),
                QStringLiteral("Retention of 5 per cent on every bill until the defect period ends.")});
    return 0;
}
