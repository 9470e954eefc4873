/*
 * Builds the unparented tiles of a file row: the upload button, a picture and a picked PDF. The
 * caller owns each until a layout takes it in, and connects the upload button itself; the PDF tile
 * comes with its click already bound to the screen it is given.
 */
#include "modules/dailyreports/daily_report_look.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "ui/look/focus_ring.h"
#include "ui/navigation/navigator.h"
#include "ui/navigation/screen.h"
#include "ui/viewers/pdf_viewer.h"

namespace DailyReportLook {

QPushButton* uploadTile(const QString& objectName, const QString& accessibleName, int side) {
    auto* upload = new QPushButton;
    upload->setObjectName(objectName);
    upload->setAccessibleName(accessibleName);
    upload->setIcon(QIcon(QStringLiteral(":/images/projectmanagement/img5.png")));
    upload->setIconSize({100, 100});
    // The icon alone takes 100 square, so a `side` of 104 leaves 2 pixels round it.
    if (side > 0)
        upload->setFixedSize(side, side);
    upload->setFlat(true);
    upload->setAutoDefault(true);
    upload->setCursor(Qt::PointingHandCursor);
    FocusRing::attach(upload); // a flat picture: the style draws no focus on it
    return upload;
}

QLabel* picture(const QPixmap& picture, bool framed) {
    auto* label = new QLabel;
    label->setFixedSize(100, 100);
    label->setAlignment(Qt::AlignCenter);
    // The ratio is kept and the rest of the square stays blank: 400 by 200 becomes 100 by 50,
    // centred.
    if (!picture.isNull())
        label->setPixmap(picture.scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (framed)
        label->setStyleSheet(QStringLiteral("border: 1px solid #e0e0e0;"));
    return label;
}

QPushButton* pickedPdfTile(Screen* from, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    auto* open = new QPushButton;
    open->setObjectName(QStringLiteral("pickedPdfTile"));
    open->setAccessibleName(name);
    open->setIcon(QIcon(QStringLiteral(":/images/projectmanagement/pdf.png")));
    open->setIconSize({90, 90});
    open->setFixedSize(100, 100);
    open->setAutoDefault(true);
    open->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid #9e9e9e; background: white; }"
                                       "QPushButton:focus { border: 2px solid black; }"));
    // `from` is the connection's context, so a click cannot reach a screen already destroyed; name
    // and path are copied because this function has returned by then.
    QObject::connect(open, &QPushButton::clicked, from,
                     [from, name, path] { from->navigator()->push(new PdfViewer(name, path, true, path)); });
    return open;
}

} // namespace DailyReportLook
