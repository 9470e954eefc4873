#include "core/file_picker.h"

#include <QFileDialog>

// The picker the program uses unless a test installs its own: the system's file dialog, which is a widget, so it
// lives with the widgets while the seam itself needs none.

void FilePicker::pickFiles(QWidget* parent, const QStringList& extensions, bool multiple,
                           std::function<void(const QStringList&)> onPicked) {
    auto* dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (!extensions.isEmpty()) {
        QStringList patterns;
        for (const QString& e : extensions)
            patterns << u"*." + e << u"*." + e.toUpper();
        dialog->setNameFilter(QStringLiteral("Files (%1)").arg(patterns.join(u' ')));
    }
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [onPicked](const QStringList& files) { onPicked(files); });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [onPicked] { onPicked({}); });
    dialog->open();
}
