/*
 * Lists the work orders of one status word as cards, on top of the shared order list. The
 * constructor sets the loader before it calls attachList(), and initState() starts the first load.
 * Each reply is split: its rows go to m_list, while its filter entries and mask flag wait in
 * m_pending until pageLoaded takes them or pageFailed drops them. Cards read m_list and m_masked
 * while they are built, so a change of the mask has to build them again.
 */
#include "modules/accounts/wo_requested_view.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/timing.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/choice_dialog.h"
#include "modules/accounts/document_tiles.h"
#include "modules/accounts/wo_preview_html.h"
#include "modules/accounts/wo_requested_rules.h"
#include "ui/look/app_text.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/card_list_view.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/search_field.h"
#include "ui/widgets/tap_card.h"

using namespace AccountLook;
using get_project_wo_request::InvoiceFilterList;

namespace {
const QString kSearchHint = QStringLiteral("Search by WO.No, Skills or Company Name");
} // namespace

WoRequestedView::WoRequestedView(const ProjectScope& scope, const QString& statusWord, QWidget* parent)
    : RequestedView(scope, statusWord, WoRequestedRules::titleSuffix(statusWord), parent)
    , m_list(this) {
    setObjectName(QStringLiteral("woRequestedView"));
    // The page opened by default; setPreviewScreen() can put another in its place. It gets the
    // list's status word, which decides the controls it offers.
    m_preview = [](const ProjectScope& s, const QString& id, const QString& no, const QString& word) {
        return new WoPreviewHtml(s, id, no, word);
    };
    if (WoRequestedRules::offersFilter(statusWord))
        addFilterButton(20, [this] { selectFilterModal(); });
    addDates();

    m_frame.addAboveBody(SearchField::band(searchField(kSearchHint), 16, 2));
    m_frame.addAboveBody(divider());

    setUpView(QStringLiteral("woList"), QStringLiteral("Work orders"),
              [this](int row, QWidget* parent) { return buildCard(row, parent); });
    m_list.setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    m_list.setText([](const Order& o) { return o.wo_order_no; });
    // requestFields() runs for each page asked for, so the request carries the filter, search and
    // dates of that moment.
    m_list.setLoader(Api::pages<ResponseGetProjectWoRequest, Order>(
        this, QStringLiteral("get-wo-by-status"), [this](const QString& offset) { return requestFields(offset); },
        [this](ResponseGetProjectWoRequest&& r) {
            // Taken only if the list takes this page.
            m_pending = Extras{std::move(r.invoice_filter_list), r.wo_mask_flag};
            return Page<Order>{std::move(r.wo_order_list), r.offset};
        }));
    connect(&m_list, &PagedListBase::pageLoaded, this, &WoRequestedView::pageTaken);
    // Qt calls slots in the order they were connected, so the extras are dropped before the
    // handler from attachList() shows the failure.
    connect(&m_list, &PagedListBase::pageFailed, this, [this] { m_pending.reset(); });
    attachList(&m_list, true);
}

void WoRequestedView::initState() {
    fetchProjectWoRequested();
}

Fields WoRequestedView::requestFields(const QString& offset) const {
    Fields fields = listFields(QStringLiteral("wo_status"), WoRequestedRules::woStatusFor(m_word), offset);
    // Sent for every status word, including those whose list has no filter button.
    fields << qMakePair(QStringLiteral("invoice_status"), m_invoiceStatus);
    return fields;
}

void WoRequestedView::fetchProjectWoRequested() {
    reload();
}

void WoRequestedView::pageTaken() {
    // Without pending extras, the entries and the mask stay as they were.
    if (m_pending) {
        // The entries of the newest page replace the earlier ones; they are not added up.
        m_entries = std::move(m_pending->entries);
        // Worked out before the reset below, which destroys the flag.
        const bool masked = WoRequestedRules::masked(m_pending->maskFlag);
        m_pending.reset();
        // The cards were built as the rows came in, before the flag was taken.
        if (masked != m_masked) {
            // Set before the rebuild, because buildCard() reads it. If the flag goes from "1" to
            // "0", the cards showing "₹**" are built again with their amounts.
            m_masked = masked;
            m_view->rebuildAll();
        }
    }
    showTaken();
}

void WoRequestedView::selectFilterModal() {
    QList<ChoiceDialog::Choice> choices;
    // The second member of a choice marks the filter in force: with m_invoiceStatus "2", the entry
    // with id "2" is marked. A missing id is compared as "".
    for (const InvoiceFilterList& e : m_entries)
        choices << ChoiceDialog::Choice{WoRequestedRules::invoiceEntryText(e.name, e.invoice_count),
                                        e.id.value_or(QString()) == m_invoiceStatus};
    // The callback keeps its own copy of the entries. A page taken while the dialog is open can
    // replace m_entries, and the tapped row must still mean the entry the user saw.
    ChoiceDialog* dialog = chooseOne(QStringLiteral("FILTER"), QStringLiteral("invoiceDialog"), choices,
                                     [this, entries = m_entries](int row) {
                                         if (row < 0 || row >= entries.size())
                                             return false;
                                         // Stored before chooseOne() reloads, so the next request
                                         // already carries it.
                                         m_invoiceStatus = entries.at(row).id.value_or(QString());
                                         return true;
                                     });
    dialog->setListSize({200, 144});
}

void WoRequestedView::open(const Order& order) {
    if (!m_preview)
        return;
    // Built from the order's own project and not from m_scope. The tower is left empty, so the
    // preview sends an empty towar_id.
    const ProjectScope scope{order.project_id, QString(), order.project_name, QString(), QString()};
    // The typed text stays, but the list pages again.
    openAndReload(m_preview(scope, order.wo_order_id, order.wo_order_no.toUpper(), m_word), true);
}

QWidget* WoRequestedView::buildCard(int row, QWidget* parent) {
    const Order* found = m_list.at(row);
    // A row the list does not have gets no card.
    if (!found)
        return nullptr;
    const Order& o = *found;
    // The tap handler keeps the row number and looks the order up again when tapped, because a
    // reload may have replaced the rows and left a stored pointer dangling. Without a preview
    // screen the handler is empty, and the card gets no arrow.
    const Card card = startCard(parent,
                                m_preview ? std::function<void()>([this, row] {
                                    if (const Order* order = m_list.at(row))
                                        open(*order);
                                })
                                          : std::function<void()>(),
                                QStringLiteral("woCard"),
                                TextFilter::shown(QStringLiteral("Work Order Number ") + o.wo_order_no, false));
    QVBoxLayout* column = card.column;

    column->addWidget(labelLine(QStringLiteral("Project Name"), o.project_name));
    column->addWidget(
        labelLine(QStringLiteral("W.O. Status"), {boxText(WoRequestedRules::statusBox(m_word, o.re_approved_reson))}));
    QList<QWidget*> number{valueText(o.wo_order_no, true)};
    if (o.is_star_marked == u"1")
        number << starMark();
    column->addWidget(labelLine(QStringLiteral("Work Order Number"), number));
    column->addWidget(labelLine(QStringLiteral("Company Name"), o.company_name));
    column->addWidget(labelLine(QStringLiteral("Grade Type"), o.contract_type));
    // The mask is applied here, while building, which is why pageTaken() rebuilds the cards when
    // it changes.
    AppText* total = valueText(WoRequestedRules::totalAmountText(m_masked, o.value_total), true);
    total->setObjectName(QStringLiteral("totalAmount"));
    column->addWidget(labelLine(QStringLiteral("Total Amount"), {total}));
    // The date depends on the name: without a name the whole line is left out, and with a name but
    // no date the brackets are empty.
    if (!o.wo_checked_by.isEmpty())
        column->addWidget(labelLine(QStringLiteral("Checked By"),
                                    o.wo_checked_by + QStringLiteral(" (") + o.wo_checked_by_date + u')'));
    QWidget* dateLine = labelLine(QStringLiteral("Est. Completion Date"), o.est_date);
    if (!o.upload_note_image.isEmpty()) {
        QPushButton* boq = cardButton(QStringLiteral("VIEW BOQ"), QStringLiteral("viewBoqButton"));
        // The names are copied for the click handler, since the order that o refers to may be gone
        // by the time the button is clicked.
        QList<QString> files;
        for (const auto& image : o.upload_note_image)
            files << image.image_name;
        connect(boq, &QPushButton::clicked, this, [this, files] {
            DocumentTiles::show(this, files,
                                {.title = QStringLiteral("VIEW BOQ"),
                                 .button = QStringLiteral("Close"),
                                 .folder = QStringLiteral("images/wo_before_image"),
                                 .capitalized = true,
                                 .closesOnOutsideTap = false});
        });
        // Puts the button at the end of the date line. This relies on labelLine() using a
        // QHBoxLayout, as the cast does not check it.
        static_cast<QHBoxLayout*>(dateLine->layout())->addWidget(boq);
    }
    column->addWidget(dateLine);
    const QString reason = WoRequestedRules::reasonLabel(m_word, o.re_approved_reson);
    // An issued order with the reason "Rate changed" gets a line labelled "Re-Issued For"; an
    // empty label adds no line.
    if (!reason.isEmpty())
        column->addWidget(labelLine(reason, o.re_approved_reson));
    // Comes after the last row, as it closes the column with the divider and puts it into the
    // card.
    return finishCard(card);
}
