/*
 * Lists the checklists of one slab as cards and fetches them when the screen opens, on retry, and
 * when a checklist form pushed from here returns. getCheckStatus stores the reply in m_list and
 * m_documents, which run in step by index, and redraw rebuilds the cards from them. The card
 * buttons keep only an index, so their handlers test it against the present lists before use. A
 * saved checklist goes to the form or to the browser, a submitted one to the PDF viewer. Once the
 * browser has taken an address, the screen removes itself.
 */
#include "modules/rcc/check_list_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/logging.h"
#include "core/rules/report_rules.h"
#include "core/service_config.h"
#include "core/url_launcher.h"
#include "modules/rcc/create_check_list.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/rows.h"
#include "ui/look/theme.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/file_tiles.h"
#include "ui/parts/status_marks.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/row_controls.h"

namespace {
constexpr int kCheckInset = 80;
const QString kDocumentFolder = QStringLiteral("images/slab-check-document");

// A label in a box 300 wide, a grey dash, the value, and an optional widget at the right end; in the columns of
// the shared label row that ends the card.
QWidget* cardLine(const QString& label, const QString& value, QWidget* trailing) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(22, 2, 0, 2);
    layout->setSpacing(0);
    auto* l = new AppText(label, 16, Qt::black, Qt::AlignLeft, QFont::DemiBold);
    l->setFixedWidth(300);
    layout->addWidget(l);
    layout->addSpacing(25);
    layout->addWidget(new AppText(QStringLiteral("—"), 16, Theme::grey));
    layout->addSpacing(35);
    auto* v = new AppText(value, 16);
    v->setObjectName(QStringLiteral("cardValue"));
    layout->addWidget(v, 1);
    // card() passes null here for the date line of a checklist without documents, and the value
    // then takes the free width.
    if (trailing)
        layout->addWidget(trailing);
    return row;
}
} // namespace

CheckListScreen::CheckListScreen(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                 QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName)) {
    setObjectName(QStringLiteral("checkListScreen"));
    auto* detailed = StatusMarks::outlinedButton(
        QStringLiteral("Detailed Checklist"), [this] { _launchURL(); }, Qt::black, Qt::black);
    detailed->setObjectName(QStringLiteral("detailedChecklistButton"));
    m_frame.setHeading(QStringLiteral("RCC CHECKLIST"), detailed);
    m_frame.setHeadingInset(kCheckInset);

    auto* form = new FormFrame;
    form->column()->setContentsMargins(kCheckInset, 8, kCheckInset, 8);
    auto* cards = new QWidget;
    // The cards have a layout of their own inside the form, so redraw can clear it without
    // touching the CREATE CHECKLIST button.
    m_cards = new QVBoxLayout(cards);
    m_cards->setContentsMargins(0, 0, 0, 0);
    form->addWidget(cards);
    QPushButton* create =
        FileTiles::barButton(QStringLiteral("createChecklistButton"), QStringLiteral("CREATE CHECKLIST"), [this] {
            // The result is ignored: the list is fetched again however the form was left. The
            // guarded pointer is needed because this screen may be gone by the time the form
            // returns.
            navigator()->push(new CreateNewCheckList(m_scope, m_slabNo, m_slabId),
                              [self = QPointer(this)](const QVariant&) {
                                  if (self)
                                      self->getCheckStatus();
                              });
        });
    form->addAction(create);
    form->setActionMargins({});
    m_frame.stack()->setContent(form);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &CheckListScreen::getCheckStatus);
}

void CheckListScreen::initState() {
    getCheckStatus();
}

// Replaces the address, the checklists and the documents together, then redraws. A failed call
// goes to the stack's failure handler and leaves the earlier data as it was; the stack's retry
// signal leads back here.
void CheckListScreen::getCheckStatus() {
    Api::fetch<GetAllCheckListResponse>(
        QStringLiteral("project-get-slab-check-list"),
        {{QStringLiteral("user_id"), userId()},
         {QStringLiteral("project_id"), m_scope.projectId},
         {QStringLiteral("towar_id"), m_scope.towarId},
         {QStringLiteral("slab_id"), m_slabId}},
        this,
        [this](GetAllCheckListResponse&& r) {
            m_webCheckListUrl = r.web_check_list_url;
            m_list = r.check_list;
            // Rebuilt from nothing so that entry i belongs to checklist i again. Each list is put
            // behind a shared pointer, which edit() hands to the form: a document deleted there is
            // also gone from the list that View Docs reads here.
            m_documents.clear();
            for (const CheckList& c : std::as_const(*m_list))
                m_documents << std::make_shared<QList<SlabCheckDocument>>(c.slab_check_document);
            redraw();
        },
        m_frame.stack()->failure());
}

// Clears the old cards first, otherwise a reload would add the new ones below them. Dividers go
// between cards only, so three cards get two dividers. An empty list shows the empty state instead
// of the content.
void CheckListScreen::redraw() {
    clearLayout(m_cards);
    if (!m_list)
        return;
    if (m_list->isEmpty()) {
        m_frame.stack()->showEmpty();
        return;
    }
    for (int i = 0; i < m_list->size(); ++i) {
        if (i > 0)
            m_cards->addWidget(StatusMarks::divider(StatusMarks::grey));
        m_cards->addWidget(card(i));
    }
    m_frame.stack()->showContent();
}

QWidget* CheckListScreen::card(int index) {
    const CheckList& c = m_list->at(index);
    // "0" is the status that the form's SAVE button sends, meaning the checklist can still be
    // edited. Any other value is treated as submitted, which changes the first label, the button
    // and its action.
    const bool saved = c.project_slab_save_status == QLatin1String("0");
    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("checklistCard"));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 10, 0, 10);
    auto* type = new AppText(u'(' + textOf(c.checklist_type) + u')', 13, Theme::grey);
    column->addWidget(
        cardLine(saved ? QStringLiteral("Edited By") : QStringLiteral("Submitted By"), textOf(c.user_name), type));
    // A click comes long after the card was built, and a reload may have replaced the list by
    // then. The PDF name is therefore read from m_list at click time and the index is tested
    // again; edit() makes the same test itself.
    QPushButton* action =
        StatusMarks::blackButton(saved ? QStringLiteral("Edit") : QStringLiteral("View Pdf"), [this, index, saved] {
            if (saved)
                return edit(index);
            if (!m_list || index >= m_list->size())
                return;
            const QString pdf = textOf(m_list->at(index).salb_check_pdf);
            navigator()->push(new PdfViewer(
                pdf, ServiceConfig::mediaUrl(QStringLiteral("images/project-slab-check"), pdf).toString(), false));
        });
    action->setObjectName(saved ? QStringLiteral("editButton") : QStringLiteral("viewPdfButton"));
    column->addWidget(cardLine(QStringLiteral("Company"), textOf(c.company_name), action));
    QPushButton* docs = nullptr;
    // The button is left out only when the checklist has a document list and that list is empty.
    // value() gives a null pointer for an index out of range, so the first test also keeps the
    // second from reading past the end.
    if (!m_documents.value(index) || !m_documents[index]->isEmpty()) {
        docs = StatusMarks::blackButton(QStringLiteral("View Docs"), [this, index] {
            if (index < m_documents.size())
                viewDocs(*m_documents[index]);
        });
        docs->setObjectName(QStringLiteral("viewDocsButton"));
    }
    column->addWidget(cardLine(QStringLiteral("Date"), textOf(c.project_slab_check_date), docs));
    column->addWidget(rowThreeText(QStringLiteral("Notes"), textOf(c.project_slab_remark)));
    // Runs after the buttons have been put into the card. The number counts from one, so index 0
    // gives "checklist 1, " followed by the user name and the date, which tells equal buttons on
    // different cards apart.
    nameControlsAfterRow(card, QStringLiteral("checklist %1, ").arg(index + 1) + textOf(c.user_name) + u' ' +
                                   textOf(c.project_slab_check_date));
    return card;
}

// Takes one of two ways, by the checklist's own web address: an empty one opens the form in the
// app, anything else goes to the browser. The form gets the shared document list, and the
// checklists are fetched again when it returns.
void CheckListScreen::edit(int index) {
    if (!m_list || index >= m_list->size())
        return;
    const CheckList& c = m_list->at(index);
    if (c.web_check_list_url == QLatin1String("")) {
        navigator()->push(
            new CreateCheckList(m_scope, m_slabNo, m_slabId, c.project_slab_check_id, m_documents.value(index)),
            [self = QPointer(this)](const QVariant&) {
                if (self)
                    self->getCheckStatus();
            });
        return;
    }
    // A checklist made on the web is edited there; the screen closes once the browser has the address.
    const QUrl url(textOf(c.web_check_list_url));
    if (openServiceLink(services().urlLauncher, url))
        navigator()->remove(this);
    else
        qCDebug(lcApp) << "Could not launch" << url;
}

void CheckListScreen::viewDocs(const QList<SlabCheckDocument>& documents) {
    auto* dialog = new PlainDialog(QStringLiteral("View Documents"), {.titleBar = true, .buttonBar = true});
    dialog->setMinimumCardSize({500, 0});
    dialog->setObjectName(QStringLiteral("documentsDialog"));
    auto* scroll = new QScrollArea;
    scroll->setFixedSize(400, 320);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* tiles = new QWidget;
    // Two tiles a row fill the dialog's 400.
    auto* grid = new QGridLayout(tiles);
    grid->setSpacing(24);
    int at = 0;
    // The tile handlers run after this loop has ended, so they keep copies of the name, address
    // and kind rather than a reference to the document.
    for (const SlabCheckDocument& d : documents) {
        const QString name = textOf(d.document_name);
        const QUrl url = ServiceConfig::mediaUrl(kDocumentFolder, name);
        const bool pdf = ReportRules::isPdfName(name);
        QWidget* content = pdf ? FileTiles::pdfMark(100) : FileTiles::networkPicture(services().network, url, 100);
        auto* tile =
            FileTiles::tile(QStringLiteral("documentTile"), name, 120, content, [this, dialog, name, url, pdf] {
                // The dialog is closed before the viewer is pushed, so the viewer does not open
                // with the dialog still up.
                dialog->closeDialog();
                if (pdf)
                    navigator()->push(new PdfViewer(name, url.toString(), false));
                else
                    navigator()->push(new ImagePreviewViewer(name, url.toString()));
            });
        auto* box = new QWidget;
        box->setFixedWidth(140);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(tile);
        auto* caption = new AppText(name, 14);
        caption->setSingleLine(true);
        column->addWidget(caption);
        // Fills the grid row by row: the tile at 0 goes to row 0, column 0, the one at 1 to row 0,
        // column 1, and the one at 2 starts row 1.
        grid->addWidget(box, at / 2, at % 2, Qt::AlignTop | Qt::AlignLeft);
        ++at;
    }
    scroll->setWidget(tiles);
    dialog->setContent(scroll);
    dialog->addButton(QStringLiteral("OKAY"), [dialog] { dialog->closeDialog(); });
    navigator()->pushDialog(dialog);
}

// Opens the address for the slab as a whole, unlike edit(), which uses the one of a single
// checklist. Until the first reply m_webCheckListUrl is an empty string, and pressing the button
// then does nothing.
void CheckListScreen::_launchURL() {
    const QString address = textOf(m_webCheckListUrl);
    if (address.isEmpty())
        return;
    // The screen closes only once the browser has taken the address.
    if (openServiceLink(services().urlLauncher, QUrl(address)))
        navigator()->remove(this);
    else
        qCDebug(lcApp) << "Could not launch" << address;
}
