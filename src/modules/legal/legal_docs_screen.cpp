#include "modules/legal/legal_docs_screen.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/file_picker.h"
#include "core/logging.h"
#include "core/multipart_upload.h"
#include "core/rules/legal_rules.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/chips.h"
#include "ui/parts/record_parts.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kDocsList = QStringLiteral("get-project-sub-legal");
const QString kDocsRemark = QStringLiteral("set-sub-legal-remark");
const QString kDocsUpload = QStringLiteral("upload-sublegal-diagram");
const QString kDocsFolder = QStringLiteral("images/sub-legal/");

} // namespace

LegalDocsScreen::LegalDocsScreen(const ProjectScope& scope, const QString& legalId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_legalId(legalId)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    setObjectName(QStringLiteral("legalDocsScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const SearchedList::Shown shown = LegalWidgets::addSearchedList(
        column, this, m_frame.stack(), &m_list, QStringLiteral("subLegalList"), QStringLiteral("Sub-documents"),
        [this](int row, QWidget* parent) { return buildRow(row, parent); },
        [this](bool pulled) { fetchGetAllLegalDocs(pulled); }, &m_search);
    m_view = shown.view;
    m_listArea = shown.area;
    m_frame.stack()->setContent(content);

    m_list.setText([](const SubLegalDetail& r) { return textOf(r.sub_legal_name); });
    m_list.setKey([](const SubLegalDetail& r) { return textOf(r.sub_legal_id); });
    // Paged by the reply's offset, as the legal documents are.
    m_list.setLoader(Api::pages<get_all_sub_legal::GetAllSubLegalResponse, SubLegalDetail>(
        this, kDocsList, [this](const QString& offset) { return pageFields(offset); },
        [](get_all_sub_legal::GetAllSubLegalResponse&& r) {
            return Page<SubLegalDetail>{std::move(r.sub_legal_details), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &LegalDocsScreen::pageTaken);
}

void LegalDocsScreen::initState() {
    fetchGetAllLegalDocs();
}

Fields LegalDocsScreen::pageFields(const QString& offset) const {
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("search_data"), m_search ? m_search->text() : QString()},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("towar_id"), m_scope.towarId},
            {QStringLiteral("legal_id"), m_legalId}};
}

void LegalDocsScreen::fetchGetAllLegalDocs(bool pulled) {
    SearchedList::fetchFirst(m_frame.stack(), m_listArea, &m_list, pulled);
}

void LegalDocsScreen::pageTaken() {
    SearchedList::showPage(m_frame.stack(), m_listArea, m_list.rowCount());
}

QWidget* LegalDocsScreen::buildRow(int row, QWidget* parent) {
    const SubLegalDetail* found = m_list.at(row);
    if (!found)
        return nullptr;
    const SubLegalDetail d = *found;
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("subLegalRow"));
    card->setAccessibleName(TextFilter::shown(textOf(d.sub_legal_name), false));
    card->setRadius(0);
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(20, 10, 20, 10);
    lines->setSpacing(8);
    auto* first = new QHBoxLayout;
    auto* title = new AppText(textOf(d.sub_legal_name), 16, Qt::black);
    title->setObjectName(QStringLiteral("subLegalName"));
    title->setWordWrap(true);
    first->addWidget(title, 1);
    if (d.upload_flag == QLatin1String("1")) {
        auto* check = new QLabel;
        check->setObjectName(QStringLiteral("uploadedMark"));
        check->setPixmap(Glyph::pixmap(Glyph::Kind::CircleTicked, QColor(0x2e, 0x7d, 0x32), 20));
        first->addWidget(check);
    }
    first->addStretch(0);
    lines->addLayout(first);
    auto* second = new QHBoxLayout;
    const LegalRules::Chip chip = LegalRules::subNotifyChip(d.sub_legal_end_date, d.is_expring);
    second->addWidget(LegalWidgets::dateChip(chip.text, chip.red, [this, d] { setNotifyDateRemarkModal(d); }));
    second->addStretch(1);
    second->addWidget(LegalWidgets::smallButton(QStringLiteral("Upload"), true, [this, d] { setuploadLegalDoc(d); }));
    lines->addLayout(second);
    auto* initiated = new AppText(QStringLiteral("Initiated On - ") + textOf(d.sub_legal_start_date), 14, Qt::black);
    initiated->setObjectName(QStringLiteral("initiatedOn"));
    lines->addWidget(initiated);
    const QString pdf = textOf(d.document_pdf);
    // A sub-document with no PDF has nothing to open.
    connect(card, &TapCard::tapped, this, [this, pdf] {
        if (!pdf.isEmpty())
            navigator()->push(new PdfViewer(pdf, ServiceConfig::mediaUrl(kDocsFolder, pdf).toString(), false));
    });
    return card;
}

void LegalDocsScreen::setNotifyDateRemarkModal(const SubLegalDetail& row) {
    LegalWidgets::showNotifyDialog(this, [self = QPointer(this), id = textOf(row.sub_legal_id)](
                                             const QDate& initiated, const QDate& notify, const QString& remark) {
        if (self)
            self->setNotifyDatelLegal(id, initiated, notify, remark);
    });
}

void LegalDocsScreen::setNotifyDatelLegal(const QString& subLegalId, const QDate& initiated, const QDate& notify,
                                          const QString& remark) {
    const Fields fields{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("sub_legal_id"), subLegalId},
                        {QStringLiteral("legal_remark"), remark},
                        {QStringLiteral("end_date"), LegalRules::formatDate(notify)},
                        {QStringLiteral("start_date"), LegalRules::formatDate(initiated)}};
    Api::act<Api::NoPayload>(this, kDocsRemark, fields, [this](Api::NoPayload&&) { fetchGetAllLegalDocs(); });
}

void LegalDocsScreen::setuploadLegalDoc(const SubLegalDetail& row) {
    services().filePicker.pickFiles(
        this, {QStringLiteral("pdf")}, false, [self = QPointer(this), row](const QStringList& files) {
            if (!self || files.isEmpty())
                return;
            const QFileInfo info(files.first());
            qCDebug(lcApp) << "FILE SELECTED" << info.fileName() << info.size() << info.suffix() << info.filePath();
            MultipartUpload upload;
            upload.url = ServiceConfig::operationUrl(kDocsUpload);
            upload.fields = {{QStringLiteral("user_id"), self->userId()},
                             {QStringLiteral("sub_legal_id"), textOf(row.sub_legal_id)}};
            upload.files = {{QStringLiteral("sublegalimg"), files.first()}};
            upload.header = UploadHeader::ContentType;
            upload.mediaType = UploadMediaType::None;
            Api::ActOptions options;
            options.call.only200 = true;
            Api::actUpload<Api::NoPayload>(
                self, upload,
                [screen = self.data()](Api::NoPayload&&) {
                    qCDebug(lcApp) << "SUCCESS";
                    screen->fetchGetAllLegalDocs();
                    showPlainDialog(screen, QStringLiteral("Document Upload Successfully."),
                                    {{QStringLiteral("Okay"), {}}});
                },
                options);
        });
}
