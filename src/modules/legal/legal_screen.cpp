/*
 * Lists legal documents under category tabs and offers status changes, dates with a remark,
 * uploads and a way into the sub-documents. Fetches start in initState, from the list controls,
 * after a tab is picked and after a successful change. The loader turns a reply into a page and
 * sets its categories aside; pageTaken then adopts them, puts flagged rows first and redraws the
 * tabs. The selected category feeds back into pageFields, so it decides what the next request asks
 * for. Row actions work on a copy of the row and end in a fresh fetch.
 */
#include "modules/legal/legal_screen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/rules/legal_rules.h"
#include "core/service_config.h"
#include "core/timing.h"
#include "modules/legal/legal_docs_screen.h"
#include "modules/legal/legal_list_parts.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/layouts.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/parts/chips.h"
#include "ui/parts/record_parts.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/row_controls.h"
#include "ui/widgets/tap_card.h"

namespace {
const QString kList = QStringLiteral("get-project-legal");
const QString kStatus = QStringLiteral("update-legal-status");
// Filled by position in the order of Target's fields: exp_date carries the notify date and
// exec_date the initiated date. The id key is trans_project_legal_id, so callers must pass a row's
// project_legal_id and not its legal_id.
const LegalList::Target kDocument{QStringLiteral("set-legal-remark"),
                                  QStringLiteral("upload-legal-diagram"),
                                  QStringLiteral("trans_project_legal_id"),
                                  QStringLiteral("exp_date"),
                                  QStringLiteral("exec_date"),
                                  QStringLiteral("legalimg")};
const QString kFolder = QStringLiteral("images/legal/");

} // namespace

LegalScreen::LegalScreen(const ProjectScope& scope, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_list(this) {
    setObjectName(QStringLiteral("legalScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tabScroll = new QScrollArea;
    tabScroll->setObjectName(QStringLiteral("categoryTabs"));
    tabScroll->setFrameShape(QFrame::NoFrame);
    tabScroll->setWidgetResizable(true);
    tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabScroll->setFixedHeight(72);
    tabScroll->setFocusPolicy(Qt::NoFocus);
    // The tab row starts empty because the categories arrive only with a reply; drawTabs refills
    // this same layout, so both pointers are kept.
    m_tabs = new QWidget;
    m_tabRow = new QHBoxLayout(m_tabs);
    m_tabRow->setContentsMargins(0, 0, 0, 0);
    m_tabRow->setSpacing(0);
    tabScroll->setWidget(m_tabs);
    column->addWidget(tabScroll);
    // Sets m_search as well as building the list, so pageFields treats a null m_search as an empty
    // search.
    const SearchedList::Shown shown = Chips::addSearchedList(
        column, this, m_frame.stack(), &m_list, QStringLiteral("legalList"), QStringLiteral("Legal documents"),
        [this](int row, QWidget* parent) { return buildRow(row, parent); },
        [this](bool pulled) { fetchGetAllLegal(pulled); }, &m_search);
    m_view = shown.view;
    m_listArea = shown.area;
    m_frame.stack()->setContent(content);

    m_list.setText([](const LegalDetail& r) { return textOf(r.legal_name); });
    m_list.setKey([](const LegalDetail& r) { return textOf(r.project_legal_id); });
    m_list.setLoader(Api::pages<get_all_legal_response::GetAllLegalResponse, LegalDetail>(
        this, kList, [this](const QString& offset) { return pageFields(offset); },
        [this](get_all_legal_response::GetAllLegalResponse&& r) {
            // The categories wait here until pageLoaded fires, so the tabs change together with
            // the rows of the same reply and not while it is still being converted.
            m_pendingCategories = r.main_category_list;
            // A reply without an offset is given "0" in its place, so the page handed to the list
            // has a value there.
            return Page<LegalDetail>{std::move(r.legal_details), r.offset ? r.offset : QStringLiteral("0")};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &LegalScreen::pageTaken);
}

void LegalScreen::initState() {
    fetchGetAllLegal();
}

// Before the first reply no category is selected and select_type goes out as "0". From then on the
// selected category's id is sent, for later pages and reloads too. An empty offset becomes "0",
// the first page.
Fields LegalScreen::pageFields(const QString& offset) const {
    const QString type = m_selected ? textOf(m_selected->id) : QStringLiteral("0");
    return {{QStringLiteral("user_id"), userId()},
            {QStringLiteral("project_id"), m_scope.projectId},
            {QStringLiteral("offset"), offset.isEmpty() ? QStringLiteral("0") : offset},
            {QStringLiteral("select_type"), type},
            {QStringLiteral("search_data"), m_search ? m_search->text() : QString()},
            {QStringLiteral("limit"), QStringLiteral("20")},
            {QStringLiteral("towar_id"), m_scope.towarId}};
}

void LegalScreen::fetchGetAllLegal(bool pulled) {
    // Offset "0": the reply replaces the rows, and every request under way is overtaken.
    SearchedList::fetchFirst(m_frame.stack(), m_listArea, &m_list, pulled);
}

void LegalScreen::pageTaken() {
    // The tabs follow the latest reply completely: a reply with no categories leaves the tab row
    // without tabs.
    m_categories = m_pendingCategories;
    m_pendingCategories.clear();
    // The first category is chosen only when nothing is selected yet, so a reload or a further
    // page keeps the user's choice. m_selected is a copy, not an index or pointer, and so outlives
    // the replacement of m_categories.
    if (!m_selected && !m_categories.isEmpty())
        m_selected = m_categories.first();
    // Repeated after each page, because rows that have just been added can include flagged ones
    // that belong ahead of rows loaded earlier.
    m_list.arrange([](QList<LegalDetail>& rows) { LegalRules::flagFirst(rows); });
    drawTabs();
    SearchedList::showPage(m_frame.stack(), m_listArea, m_list.rowCount());
}

void LegalScreen::drawTabs() {
    // A tab chosen from the keyboard, or focused when a reply lands, keeps the focus drawn anew.
    redrawKeepingFocus(m_tabs, [this] {
        clearLayout(m_tabRow);
        // This stretch and the one after the loop keep the tabs centred. Both are added on each
        // redraw because the layout is emptied first.
        m_tabRow->addStretch(1);
        for (int i = 0; i < m_categories.size(); ++i) {
            const MainCategoryList& c = m_categories.at(i);
            // Compared by id because m_selected is a copy that may date from an earlier reply; a
            // new count or name does not lose the highlight.
            const bool selected = m_selected && c.id == m_selected->id;
            QPushButton* tab =
                Chips::tabButton(textOf(c.new_name), textOf(c.count), selected, QStringLiteral("categoryTab"));
            // The index stays valid because the tabs are rebuilt whenever m_categories is
            // replaced; pickCategory still checks its range.
            connect(tab, &QPushButton::clicked, this, [this, i] { pickCategory(i); });
            m_tabRow->addWidget(tab);
        }
        m_tabRow->addStretch(1);
    });
}

void LegalScreen::pickCategory(int index) {
    if (index < 0 || index >= m_categories.size())
        return;
    m_selected = m_categories.at(index);
    // Redrawn before the request, so the new tab is highlighted at once and not only when the
    // reply lands.
    drawTabs();
    // Must come before the fetch, which is handed the same stack: the rows on show belong to the
    // category just left.
    m_frame.stack()->forgetLoaded();
    fetchGetAllLegal();
}

QWidget* LegalScreen::buildRow(int row, QWidget* parent) {
    const LegalDetail* found = m_list.at(row);
    if (!found)
        return nullptr;
    // Copied because the handlers below outlive this call, and a reload may replace the row behind
    // the pointer before one of them runs.
    const LegalDetail d = *found;
    auto* card = new TapCard(parent);
    card->setObjectName(QStringLiteral("legalRow"));
    card->setAccessibleName(TextFilter::named(textOf(d.legal_name), QStringLiteral("Legal entry")));
    card->setRadius(0);
    auto* outer = new QHBoxLayout(card);
    outer->setContentsMargins(20, 10, 12, 10);
    outer->setSpacing(12);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(8);
    outer->addLayout(lines, 1);

    QHBoxLayout* first = LegalList::nameLine(textOf(d.legal_name), QStringLiteral("legalName"),
                                             d.upload_flag == QLatin1String("1"), d.legal_flag == QLatin1String("1"));
    // A negative position marks a status that is not in the known list. The chip then shows the
    // server's own text, where statusName would have no entry, and the dialog opens with that
    // negative position as the current one.
    const int position = LegalRules::statusPosition(d.legal_status);
    const QString name = position < 0 ? textOf(d.legal_status) : LegalRules::statusName(position);
    first->addWidget(Chips::statusChip(name, LegalRules::statusColour(position),
                                       [this, d, position] { changeStatusModal(d, position); }));
    lines->addLayout(first);

    auto* second = new QHBoxLayout;
    const LegalRules::Chip chip = LegalRules::notifyChip(d.exp_date, d.is_expring);
    second->addWidget(Chips::dateChip(chip.text, chip.red, [this, d] { setNotifyDateRemarkModal(d); }));
    second->addStretch(1);
    second->addWidget(Chips::smallButton(QStringLiteral("View Documents"), false,
                                         [this, d] { viewDocumentsModal(d.document_pdf, textOf(d.legal_name)); }));
    lines->addLayout(second);

    auto* third = new QHBoxLayout;
    auto* initiated = new AppText(QStringLiteral("Initiated On - ") + textOf(d.exec_date), 14, Qt::black);
    initiated->setObjectName(QStringLiteral("initiatedOn"));
    third->addWidget(initiated, 1);
    third->addWidget(Chips::smallButton(QStringLiteral("Upload"), true, [this, d] { setuploadLegalDoc(d); }));
    lines->addLayout(third);

    auto* fourth = new QHBoxLayout;
    auto* remark = new AppText(QStringLiteral("Remark - ") + textOf(d.legal_remark), 14, Qt::black);
    remark->setObjectName(QStringLiteral("remarkLine"));
    remark->setWordWrap(true);
    fourth->addWidget(remark, 1);
    fourth->addWidget(new AppText(textOf(d.select_type_name), 14, Qt::black, Qt::AlignRight));
    lines->addLayout(fourth);

    auto* arrow = new QToolButton;
    arrow->setObjectName(QStringLiteral("subDocumentsArrow"));
    arrow->setAccessibleName(QStringLiteral("Open sub-documents"));
    arrow->setToolTip(QStringLiteral("Open sub-documents"));
    arrow->setIcon(Glyph::icon(Glyph::Kind::ChevronRight, Qt::black, 24));
    arrow->setIconSize({24, 24});
    arrow->setAutoRaise(true);
    arrow->setCursor(Qt::PointingHandCursor);
    // Sub-documents are looked up by legal_id, while status, date and upload requests for this row
    // use project_legal_id; the two must not be exchanged.
    connect(arrow, &QToolButton::clicked, this,
            [this, id = textOf(d.legal_id)] { navigator()->push(new LegalDocsScreen(m_scope, id)); });
    outer->addWidget(arrow, 0, Qt::AlignVCenter);

    // A tap on the card opens the same tiles as the "View Documents" button.
    connect(card, &TapCard::tapped, this, [this, d] { viewDocumentsModal(d.document_pdf, textOf(d.legal_name)); });
    nameControlsAfterRow(card, textOf(d.legal_name));
    return card;
}

// The position picked in the dialog is itself the value sent: choosing the third name gives
// position 2 and sends "2". The order of statusNames must therefore match the server's codes. The
// guard covers a screen closed before the dialog answers.
void LegalScreen::changeStatusModal(const LegalDetail& row, int current) {
    Chips::showStatusDialog(this, LegalRules::statusNames(), current, [self = QPointer(this), row](int position) {
        if (self)
            self->updateLegalStatus(QString::number(position), row);
    });
}

void LegalScreen::updateLegalStatus(const QString& status, const LegalDetail& row) {
    // The row's own remark: a remark typed for another row is not this document's.
    const Fields fields{{QStringLiteral("legal_status"), status},
                        {QStringLiteral("user_id"), userId()},
                        {QStringLiteral("trans_project_legal_id"), textOf(row.project_legal_id)},
                        {QStringLiteral("legal_remark"), textOf(row.legal_remark)},
                        {QStringLiteral("towar_id"), m_scope.towarId},
                        {QStringLiteral("project_id"), m_scope.projectId}};
    Api::act<Api::NoPayload>(this, kStatus, fields, [this](Api::NoPayload&&) {
        // The reload is started first, so the new status loads while the message is open; "Okay"
        // has no action of its own.
        fetchGetAllLegal();
        showPlainDialog(this, QStringLiteral("Status Changed successfully."), {{QStringLiteral("Okay"), {}}});
    });
}

// The callback keeps only the id and a guarded pointer, so it needs neither the row nor a living
// screen when the dialog answers.
void LegalScreen::setNotifyDateRemarkModal(const LegalDetail& row) {
    Chips::showNotifyDialog(
        this, [self = QPointer(this), id = textOf(row.project_legal_id)](
                  const QDate& initiated, const QDate& notify, const QString& remark, std::function<void()> taken) {
            if (self)
                self->setNotifyDatelLegal(id, initiated, notify, remark, std::move(taken));
        });
}

void LegalScreen::setNotifyDatelLegal(const QString& legalId, const QDate& initiated, const QDate& notify,
                                      const QString& remark, std::function<void()> taken) {
    LegalList::sendNotify(this, kDocument, legalId, initiated, notify, remark, std::move(taken),
                          [this] { fetchGetAllLegal(); });
}

// A legal document can have several PDFs, so the names go to a tile view, where a sub-document
// opens its single PDF directly.
void LegalScreen::viewDocumentsModal(const QStringList& names, const QString& title) {
    Chips::showPdfTiles(this, title, names, kFolder);
}

void LegalScreen::setuploadLegalDoc(const LegalDetail& row) {
    // Once uploaded, the status dialog follows for this document.
    LegalList::uploadPdf(
        this, kDocument, textOf(row.project_legal_id), [this] { fetchGetAllLegal(); },
        [guard = QPointer(this), row, status = LegalRules::statusPosition(row.legal_status)] {
            if (guard)
                guard->changeStatusModal(row, status);
        });
}
