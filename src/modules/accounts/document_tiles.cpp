/*
 * Shows a set of documents as tiles in a dialog and opens the tapped one in a viewer. `show`
 * builds one tile per file name and pushes the dialog on the calling screen's navigator. A tap
 * goes to `openMedia`, which builds the media address and pushes a PDF or image viewer on the same
 * navigator. Without a screen or a navigator, both do nothing.
 */
#include "modules/accounts/document_tiles.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/service_config.h"
#include "core/string_extension.h"
#include "modules/accounts/account_rules.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/tap_card.h"

namespace DocumentTiles {

void openMedia(Screen* from, const QString& folder, const QString& fileName) {
    Navigator* nav = from ? from->navigator() : nullptr;
    if (!nav)
        return;
    const QString address = ServiceConfig::mediaUrl(folder, fileName).toString();
    // The viewer is chosen from the file name alone, by the same test that picks the tile's
    // picture, so tile and viewer agree.
    if (AccountRules::isPdf(fileName))
        nav->push(new PdfViewer(fileName, address, false));
    else
        nav->push(new ImagePreviewViewer(fileName, address));
}

void show(Screen* from, const QList<QString>& files, const Options& options) {
    Navigator* nav = from ? from->navigator() : nullptr;
    if (!nav)
        return;
    auto* dialog =
        new PlainDialog(options.title, PlainDialog::Options{.closesOnOutsideTap = options.closesOnOutsideTap});
    dialog->setObjectName(QStringLiteral("documentsDialog"));
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(20, 0, 20, 0);
    grid->setSpacing(12);
    // The tap handler holds this guarded pointer, which turns null if the screen is destroyed
    // while the dialog is still around.
    QPointer<Screen> screen(from);
    for (int i = 0; i < files.size(); ++i) {
        const QString name = files.at(i);
        const bool pdf = AccountRules::isPdf(name);
        auto* tile = new TapCard;
        tile->setObjectName(QStringLiteral("documentTile"));
        tile->setAccessibleName(name);
        tile->setFixedSize(130, 140);
        auto* column = new QVBoxLayout(tile);
        if (pdf) {
            auto* picture = new QLabel;
            picture->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/pdf.png"), {80, 80}));
            picture->setAlignment(Qt::AlignCenter);
            column->addWidget(picture, 1);
        } else {
            auto* picture = new NetworkImage;
            picture->setFit(NetworkImage::Fit::Contain);
            picture->setFixedSize(100, 90);
            // `from` cannot be null here, because the navigator checked above was obtained through
            // it.
            picture->load(from->services().network, ServiceConfig::mediaUrl(options.folder, name));
            column->addWidget(picture, 1, Qt::AlignHCenter);
        }
        // Capitalizing touches the caption only; the tap and the address keep the name as it came.
        // An empty name skips `capitalize`.
        auto* caption = new AppText(options.capitalized && !name.isEmpty() ? capitalize(name) : name, 12, Qt::black,
                                    Qt::AlignCenter);
        caption->setSingleLine(true);
        column->addWidget(caption);
        // The folder is copied because `options` is a reference that may be gone by the time of
        // the tap.
        const QString folder = options.folder;
        QObject::connect(tile, &TapCard::tapped, from, [screen, folder, name] {
            if (screen)
                openMedia(screen, folder, name);
        });
        // Three tiles to a row: the fifth file, i = 4, goes to row 1, column 1.
        grid->addWidget(tile, i / 3, i % 3);
    }
    // Six tiles fill two rows, 2 * 140 + 12 = 292 pixels high, which fits the 320 below; a seventh
    // starts a third row and needs scrolling.
    if (files.size() > 6) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QStringLiteral("documentsScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setMinimumHeight(320);
        scroll->setWidget(content);
        dialog->setContent(scroll);
    } else {
        dialog->setContent(content);
    }
    QPointer<PlainDialog> guard(dialog);
    dialog->addButton(options.button, [guard] {
        if (guard)
            guard->closeDialog();
    });
    // Pushed last, once content and button are in place. An empty file list still opens the
    // dialog, with just its title and button.
    nav->pushDialog(dialog);
}

} // namespace DocumentTiles
