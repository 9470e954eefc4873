/*
 * Loads the goods-received notes of one order from the service and lays them out as cards in a
 * scrolling column. The constructor builds the empty column and hands it to the state stack;
 * initState() and the stack's retry signal both lead to fetchGRNList(). A reply goes to redraw(),
 * which adds the cards and then switches the stack to its content; a failure goes to the stack's
 * own handler instead.
 */
#include "modules/accounts/grn_listing_view.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/service_config.h"
#include "modules/accounts/account_look.h"
#include "modules/accounts/account_rules.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/api.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/tap_card.h"

using namespace AccountLook;

GrnListingView::GrnListingView(const ProjectScope& scope, const QString& orderId, QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_orderId(orderId)
    , m_frame(this, scope.projectName.toUpper() + QStringLiteral(" - GOODS RECEIVED NOTE")) {
    setObjectName(QStringLiteral("grnListingView"));
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("grnScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    m_column = new QVBoxLayout(page);
    m_column->setContentsMargins(0, 8, 0, 8);
    m_column->setSpacing(4);
    // The stretch takes up the spare height, so that a few cards sit together at the top. redraw()
    // counts on it being the last item of the column.
    m_column->addStretch(1);
    scroll->setWidget(page);
    m_frame.stack()->setContent(scroll);
    connect(m_frame.stack(), &StateStack::retryRequested, this, &GrnListingView::fetchGRNList);
}

void GrnListingView::initState() {
    fetchGRNList();
}

void GrnListingView::fetchGRNList() {
    Fields fields = scopeFields(m_scope);
    fields << qMakePair(QStringLiteral("order_id"), m_orderId);
    Api::fetch<ResponseGetGrnList>(
        QStringLiteral("get-grn-details"), fields, this, [this](ResponseGetGrnList&& r) { redraw(r.grn_details); },
        m_frame.stack()->failure());
}

void GrnListingView::redraw(const QList<get_grn_list::GrnDetail>& notes) {
    for (const auto& note : notes) {
        const QString file = note.grn_file_name.value_or(QString());
        auto* card = new TapCard;
        card->setObjectName(QStringLiteral("grnCard"));
        card->setRadius(0);
        card->setAccessibleName(
            TextFilter::shown(QStringLiteral("GRN. No. ") + note.grn_sr_no.value_or(QString()), false));
        auto* outer = new QHBoxLayout(card);
        outer->setContentsMargins(16, 6, 12, 0);
        auto* column = new QVBoxLayout;
        column->setSpacing(0);
        column->addWidget(labelLine(QStringLiteral("GRN. No."), note.grn_sr_no.value_or(QString()), true));
        column->addWidget(labelLine(QStringLiteral("Booking Type"), note.booking_type.value_or(QString())));
        column->addWidget(labelLine(QStringLiteral("Challan No."), note.challan_no));
        column->addWidget(labelLine(QStringLiteral("Grades"), note.grade_name.value_or(QString())));
        column->addWidget(labelLine(QStringLiteral("Generated On"), AccountRules::generatedOn(note.grn_created_date)));
        column->addSpacing(6);
        column->addWidget(divider());
        outer->addLayout(column, 1);
        outer->addWidget(arrow(), 0, Qt::AlignVCenter);
        // The file name is copied into the handler because `note` is a mere reference into the
        // list passed in. A note without a file keeps its card, but a tap on it opens nothing.
        connect(card, &TapCard::tapped, this, [this, file] {
            if (!file.isEmpty())
                navigator()->push(
                    new PdfViewer(file, ServiceConfig::mediaUrl(QStringLiteral("grn"), file).toString(), false));
        });
        // count() - 1 is the index of the stretch, so a card lands just above it and the notes
        // keep the order of the reply: with two cards in place the count is 3, and the third goes
        // in at index 2.
        m_column->insertWidget(m_column->count() - 1, card);
    }
    m_frame.stack()->showContent();
}
