/*
 * Shows a searchable, paged list of sub-documents and lets a row's dates, remark and PDF be
 * changed. The constructor wires the search box, the loader and the row builder together but
 * requests nothing; initState starts the first fetch. A reply passes through the loader's last
 * function into m_list, whose pageLoaded signal leads to pageTaken, which shows the rows. After a
 * successful save or upload the list is fetched again from its start, so the rows on show come
 * from the server and are not edited in place.
 */
#include "modules/legal/legal_docs_screen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/rules/legal_rules.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "modules/legal/legal_list_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/chips.h"
#include "ui/parts/record_parts.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kDocsList = QStringLiteral("get-project-sub-legal");
// The strings fill Target by position: remark operation, upload operation, id key, notify key,
// initiated key, file field. The notify date therefore goes out as end_date and the initiated date
// as start_date; swapping those two would still compile but would send the dates the wrong way
// round.
const LegalList::Target kSubDocument{QStringLiteral("set-sub-legal-remark"), QStringLiteral("upload-sublegal-diagram"),
                                     QStringLiteral("sub_legal_id"),         QStringLiteral("end_date"),
                                     QStringLiteral("start_date"),           QStringLiteral("sublegalimg")};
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
    // The address of m_search is handed over here, and the member is null until it is filled;
    // pageFields tests for that before reading the text.
    const SearchedList::Shown shown = Chips::addSearchedList(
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

// Builds the request for one page of 20. An empty offset stands for the first page and goes out as
// "0". The search text is read at the moment of the call, so a later page carries what the box
// holds by then.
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
    // The click handlers below capture this copy and not the pointer, because a reload can replace
    // the row it points to while the card is still on screen.
    const SubLegalDetail d = *found;
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("subLegalRow"));
    card->setAccessibleName(TextFilter::named(textOf(d.sub_legal_name), QStringLiteral("Legal document")));
    card->setRadius(0);
    auto* lines = new QVBoxLayout(card);
    lines->setContentsMargins(20, 10, 20, 10);
    lines->setSpacing(8);
    QHBoxLayout* first = LegalList::nameLine(textOf(d.sub_legal_name), QStringLiteral("subLegalName"),
                                             d.upload_flag == QLatin1String("1"));
    lines->addLayout(first);
    auto* second = new QHBoxLayout;
    const LegalRules::Chip chip = LegalRules::subNotifyChip(d.sub_legal_end_date, d.is_expring);
    second->addWidget(Chips::dateChip(chip.text, chip.red, [this, d] { setNotifyDateRemarkModal(d); }));
    second->addStretch(1);
    second->addWidget(Chips::smallButton(QStringLiteral("Upload"), true, [this, d] { setuploadLegalDoc(d); }));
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
    // Comes last, when the chip and the upload button are already in the card.
    nameControlsAfterRow(card, textOf(d.sub_legal_name));
    return card;
}

// The dialog may answer after this screen is gone, so the callback holds a QPointer and does
// nothing once it is null. The id is taken out of the row now, which keeps the callback
// independent of later reloads.
void LegalDocsScreen::setNotifyDateRemarkModal(const SubLegalDetail& row) {
    Chips::showNotifyDialog(this, [self = QPointer(this),
                                   id = textOf(row.sub_legal_id)](const QDate& initiated, const QDate& notify,
                                                                  const QString& remark, std::function<void()> taken) {
        if (self)
            self->setNotifyDatelLegal(id, initiated, notify, remark, std::move(taken));
    });
}

// Hands `taken` on so that the dialog closes only after the server has accepted the dates; the
// reload follows it.
void LegalDocsScreen::setNotifyDatelLegal(const QString& subLegalId, const QDate& initiated, const QDate& notify,
                                          const QString& remark, std::function<void()> taken) {
    LegalList::sendNotify(this, kSubDocument, subLegalId, initiated, notify, remark, std::move(taken),
                          [this] { fetchGetAllLegalDocs(); });
}

// No `okay` callback is given, so pressing "Okay" on the success message starts no further step
// here, unlike on the legal documents screen, where the status dialog follows.
void LegalDocsScreen::setuploadLegalDoc(const SubLegalDetail& row) {
    LegalList::uploadPdf(this, kSubDocument, textOf(row.sub_legal_id), [this] { fetchGetAllLegalDocs(); });
}
