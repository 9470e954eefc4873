/*
 * Holds the row heading and the two server actions that both document screens share. The screens
 * differ only in the Target they pass, which supplies the operation names and field keys, and in
 * the callbacks that say what happens afterwards. Both actions are asynchronous: they return
 * before the server has answered, and the callbacks run from the success handler.
 */
#include "modules/legal/legal_list_parts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include "core/file_picker.h"
#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/rules/legal_rules.h"
#include "core/service_config.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/pictures.h"
#include "ui/navigation/api.h"
#include "ui/navigation/screen.h"
#include "ui/widgets/glyph.h"

namespace LegalList {

// The line is returned without a parent, so the caller must add it to a layout; that also gives
// the labels made here their parent widget.
QHBoxLayout* nameLine(const QString& name, const QString& objectName, bool uploaded, bool flagged) {
    auto* line = new QHBoxLayout;
    auto* title = new AppText(name, 16, Qt::black);
    title->setObjectName(objectName);
    title->setWordWrap(true);
    line->addWidget(title);
    if (uploaded) {
        auto* check = new QLabel;
        check->setObjectName(QStringLiteral("uploadedMark"));
        check->setPixmap(Glyph::pixmap(Glyph::Kind::CircleTicked, QColor(0x2e, 0x7d, 0x32), 20));
        line->addWidget(check);
    }
    if (flagged) {
        auto* flag = new QLabel;
        flag->setObjectName(QStringLiteral("redFlag"));
        flag->setFixedSize(20, 20);
        flag->setPixmap(Pictures::asset(QStringLiteral(":/images/projectmanagement/red_flagI_icon.png"), {20, 20}));
        line->addWidget(flag);
    }
    line->addStretch(1);
    return line;
}

// Both callbacks are called without a test for empty, so the caller must pass real functions.
void sendNotify(Screen* screen, const Target& target, const QString& id, const QDate& initiated, const QDate& notify,
                const QString& remark, std::function<void()> taken, std::function<void()> done) {
    const Fields fields{{QStringLiteral("user_id"), screen->userId()},
                        {target.idKey, id},
                        {QStringLiteral("legal_remark"), remark},
                        {target.notifyKey, LegalRules::formatDate(notify)},
                        {target.initiatedKey, LegalRules::formatDate(initiated)}};
    Api::act<Api::NoPayload>(screen, target.remarkOperation, fields,
                             [taken = std::move(taken), done = std::move(done)](Api::NoPayload&&) {
                                 // The order matters to the user: `taken` closes the dialog first,
                                 // then `done` reloads the list behind it.
                                 taken();
                                 done();
                             });
}

void uploadPdf(Screen* screen, const Target& target, const QString& id, std::function<void()> uploaded,
               std::function<void()> okay) {
    screen->services().filePicker.pickFiles(
        screen, {QStringLiteral("pdf")}, false,
        [self = QPointer(screen), target, id, uploaded = std::move(uploaded),
         okay = std::move(okay)](const QStringList& files) {
            // The picker can answer after the screen has been destroyed, or with no file when
            // nothing was chosen; in both cases nothing is sent and neither callback runs.
            if (!self || files.isEmpty())
                return;
            const QFileInfo info(files.first());
            qCDebug(lcApp) << "FILE SELECTED" << info.fileName() << info.size() << info.suffix() << info.filePath();
            MultipartUpload upload;
            upload.url = ServiceConfig::operationUrl(target.uploadOperation);
            upload.fields = {{QStringLiteral("user_id"), self->userId()}, {target.idKey, id}};
            upload.files = {{target.fileField, files.first()}};
            upload.header = UploadHeader::ContentType;
            upload.mediaType = UploadMediaType::None;
            Api::ActOptions options;
            options.call.only200 = true;
            Api::actUpload<Api::NoPayload>(
                self, upload,
                [screen = self.data(), uploaded, okay](Api::NoPayload&&) {
                    qCDebug(lcApp) << "SUCCESS";
                    // The list reload starts before the message appears, so the new state loads
                    // behind it. `okay` waits for the button and may be empty, whereas `uploaded`
                    // is called directly and must not be.
                    uploaded();
                    showPlainDialog(screen, QStringLiteral("Document Upload Successfully."),
                                    {{QStringLiteral("Okay"), okay}});
                },
                options);
        });
}

} // namespace LegalList
