/*
 * Shows the daily progress reports of one slab as scrolling cards, with a date filter above them
 * and three totals below. Loads go through fetchGetAllDPRlist() into the paged list, whose loader
 * reads the filter's dates and puts the totals of each reply into m_arrived; onPage() then brings
 * cards and totals up to date, and onFailed() shows the problem. From a card the user opens the
 * form, the generated PDF or a dialog of attached documents. Closing the form loads the list
 * again, so an edit shows up.
 */
#include "modules/dailyreports/daily_progress_report.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/timing.h"
#include "core/url_launcher.h"
#include "modules/dailyreports/add_dpr_screen.h"
#include "modules/dailyreports/daily_progress_report_rules.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/date_range_filter.h"
#include "ui/frame/plain_dialog.h"
#include "ui/look/app_text.h"
#include "ui/look/buttons.h"
#include "ui/look/rows.h"
#include "ui/look/text_filter.h"
#include "ui/navigation/loading_dialog.h"
#include "ui/navigation/navigator.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/glyph.h"
#include "ui/widgets/network_image.h"
#include "ui/widgets/row_controls.h"

namespace {
const QString kReportOperation = QStringLiteral("get-project-dpr-list");

// A card or tile that opens something: a click, Return, Enter or Space; its text is its accessible name.
QPushButton* tapArea(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    b->setAccessibleName(TextFilter::shown(accessibleName, false)); // made from the service's texts
    // A QPushButton answers Return and Enter only when it is a default or auto-default button;
    // Space works without this.
    b->setAutoDefault(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Just the thickness is fixed, at one pixel; the layout stretches the line along its other
// direction.
QWidget* rule(QWidget* parent, bool vertical = false) {
    auto* line = new QFrame(parent);
    if (vertical)
        line->setFixedWidth(1);
    else
        line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #cccccc; border: none;"));
    return line;
}
} // namespace

DailyProgressReport::DailyProgressReport(const ProjectScope& scope, const QString& slabNo, const QString& slabId,
                                         QWidget* parent)
    : Screen(parent)
    , m_scope(scope)
    , m_slabNo(slabNo)
    , m_slabId(slabId)
    , m_frame(this, AppBar::projectTitle(scope.projectName, scope.towerName))
    , m_filter(new DateRangeFilter(QStringLiteral("yyyy/M/d")))
    , m_list(new PagedList<ProjctDprList>(this))
    , m_cards(new FlowView) {
    // The empty id opens the form for a new report.
    auto* add = new BorderButton(
        tr("ADD DPR"), [this] { openForm(QString()); },
        BorderButton::Look{.textSize = 16,
                           .fill = Qt::black,
                           .ink = Qt::white,
                           .radius = 4,
                           .padY = 6,
                           .padX = 14,
                           .focusLine = QColor(0x88, 0x88, 0x88)});
    add->setObjectName(QStringLiteral("addDprButton"));
    m_frame.setHeading(slabNo + QStringLiteral(" - D.P.R"), add);

    auto* filterBand = new QWidget(this);
    auto* filterColumn = new QVBoxLayout(filterBand);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    filterColumn->setSpacing(0);
    filterColumn->addWidget(m_filter);
    filterColumn->addWidget(rule(filterBand));
    m_frame.addAboveBody(filterBand);
    // The loading dialog is opened before the fetch and closed when loadingChanged reports the
    // end. The check on m_filterDialog keeps a second submit during a running load from opening
    // another one. A reset loads without the dialog.
    connect(m_filter, &DateRangeFilter::submitted, this, [this] {
        if (!m_filterDialog)
            m_filterDialog = CustomLoading::open(this);
        fetchGetAllDPRlist();
    });
    connect(m_filter, &DateRangeFilter::resetRequested, this, [this] { fetchGetAllDPRlist(); });

    m_cards->setObjectName(QStringLiteral("dprCards"));
    FlowGeometry geometry;
    geometry.fillWidth = true;
    geometry.spacing = 0;
    {
        // Every card has the same four rows; one with both buttons gives the height.
        QWidget probe;
        // These margins and rows mirror those of dailyProgressDprCard(). A row or margin changed
        // there must be changed here too, or the cards no longer fit the height measured from this
        // probe.
        auto* column = new QVBoxLayout(&probe);
        column->setContentsMargins(0, 0, 0, 14);
        column->setSpacing(0);
        column->addWidget(rowThreeText(tr("D.P.R No."), QString(), tr("Edit"), true, [] {}));
        column->addWidget(rowThreeText(tr("Submitted By"), QString()));
        column->addWidget(rowThreeText(tr("Work Type"), QString()));
        column->addWidget(rowThreeText(tr("Created On"), QString(), tr("View Docs"), false, [] {}));
        // The extra pixel is for the card's bottom border, which the layout's size hint does not
        // include.
        geometry.cell = {0, column->sizeHint().height() + 1};
    }
    m_cards->setGeometrySpec(geometry);
    m_cards->setFactory([this](int index, QWidget* parent) { return dailyProgressDprCard(index, parent); });
    m_frame.stack()->setContent(m_cards);
    connect(m_frame.stack(), &StateStack::retryRequested, this, [this] { fetchGetAllDPRlist(); });

    auto* totals = new QWidget(this);
    totals->setObjectName(QStringLiteral("dprTotals"));
    auto* totalsColumn = new QVBoxLayout(totals);
    totalsColumn->setContentsMargins(0, 0, 0, 0);
    totalsColumn->setSpacing(0);
    totalsColumn->addWidget(rule(totals));
    auto* totalsRow = new QHBoxLayout;
    totalsRow->setContentsMargins(0, 0, 0, 0);
    totalsRow->setSpacing(0);
    const QStringList labels{tr("Active Contractors"), tr("Avg. Skilled Labours"), tr("Avg. Unskilled Labours")};
    for (int i = 0; i < labels.size(); ++i) {
        if (i > 0)
            totalsRow->addWidget(rule(totals, true));
        auto* cell = new QVBoxLayout;
        cell->setSpacing(0);
        cell->addWidget(new AppText(labels[i], 16, Qt::black, Qt::AlignHCenter));
        auto* value = new AppText(QString(), 16, Qt::black, Qt::AlignHCenter, QFont::DemiBold);
        value->setObjectName(QStringLiteral("totalValue"));
        cell->addWidget(value);
        // The values are kept in the order of the labels, and onPage() fills them by index, so a
        // new or moved label needs the same change in its list of values.
        m_totalValues << value;
        totalsRow->addLayout(cell, 1);
    }
    totalsColumn->addLayout(totalsRow, 1);
    totals->setFixedHeight(48);
    // Below the body, whatever state it is in.
    static_cast<QVBoxLayout*>(layout())->addWidget(totals);

    m_list->setDelay(Timing::scaled(Timing::slabPagingDelayMs));
    // Reports are told apart by their id; any that come without one share the empty key.
    m_list->setKey([](const ProjctDprList& r) { return r.mst_project_dpr_id.value_or(QString()); });
    m_list->setLoader(Api::pages<GetProjectDprListResponse, ProjctDprList>(
        this, kReportOperation,
        [this](const QString& offset) {
            // The dates are read from the filter when a page is requested, not when the loader is
            // set up, so one loader serves every choice of dates.
            return dprListFields(userId(), m_filter->from(), m_filter->to(), offset, m_scope.projectId, m_slabId);
        },
        [this](GetProjectDprListResponse&& r) {
            // The totals and the flag are taken before the list is moved out below; after the
            // move, isEmpty() would no longer tell whether the reply held reports.
            m_arrived = {r.active_contractor.value_or(QString()), r.skilled_labour.value_or(QString()),
                         r.unskilled_labour.value_or(QString()), !r.projct_dpr_list.isEmpty()};
            return Page<ProjctDprList>{std::move(r.projct_dpr_list), r.offset.value_or(QString())};
        }));
    m_list->followScroll(m_cards);
    // onPage() reads m_arrived, so it relies on the loader having filled it from the same reply.
    connect(m_list, &PagedListBase::pageLoaded, this, &DailyProgressReport::onPage);
    connect(m_list, &PagedListBase::pageFailed, this,
            [this](const Api::Problem& problem, bool firstPage) { onFailed(problem, firstPage); });
    // Runs at the end of a load whether it succeeded or failed, so the dialog does not stay open
    // after an error. It also runs for loads that opened no dialog, such as a reset or a further
    // page.
    connect(m_list, &PagedListBase::loadingChanged, this, [this](bool loading) {
        if (!loading)
            CustomLoading::close(m_filterDialog);
    });
}

void DailyProgressReport::keyPressEvent(QKeyEvent* event) {
    // The desktop's pull-to-refresh.
    if (event->matches(QKeySequence::Refresh)) {
        // The key is used up here and not passed on to Screen.
        _onRefresh();
        return;
    }
    Screen::keyPressEvent(event);
}

void DailyProgressReport::initState() {
    fetchGetAllDPRlist();
}

void DailyProgressReport::fetchGetAllDPRlist(bool waits) {
    // The list is emptied at once; the reply of this request alone fills it.
    if (m_frame.stack()->state() != StateStack::State::Loading) {
        m_cards->setCount(0);
        m_frame.stack()->showEmpty();
    }
    if (waits)
        m_list->pull();
    else
        m_list->refresh();
}

void DailyProgressReport::_onRefresh() {
    // Must come before the fetch, because the loader takes its dates from the filter.
    m_filter->clear();
    fetchGetAllDPRlist(true);
}

void DailyProgressReport::onPage(bool replaced) {
    // The empty page past the last report carries zeros, not the totals of the reports shown.
    if (replaced || m_arrived.withReports) {
        // Same order as the labels in the constructor. Example: totals of 4, 12 and 7 stay on
        // screen when a later, empty page brings 0, 0 and 0, but a reload that finds no reports
        // does show its zeros.
        const QStringList values{m_arrived.activeContractor, m_arrived.skilledLabour, m_arrived.unskilledLabour};
        for (int i = 0; i < m_totalValues.size(); ++i)
            m_totalValues[i]->setFullText(values.value(i));
    }
    // The count covers all pages loaded so far, not just the one that arrived: 20 reports followed
    // by a page of 10 give 30. A reload sets it anew, while a further page extends the cards
    // already there.
    const int count = static_cast<int>(m_list->rows().size());
    if (replaced)
        m_cards->setCount(count);
    else
        m_cards->grow(count);
    if (count == 0)
        m_frame.stack()->showEmpty();
    else
        m_frame.stack()->showContent();
}

void DailyProgressReport::onFailed(const Api::Problem& problem, bool firstPage) {
    // A refresh empties the list first, so nothing of it is left to keep; the pages shown stay after a later one.
    if (firstPage) {
        m_cards->setCount(0);
        m_frame.stack()->forgetLoaded();
    }
    // Called for a failed later page too, with the cards left in place. A retry from the stack
    // goes through fetchGetAllDPRlist() and so starts the list over.
    m_frame.stack()->loadFailed(problem);
}

QWidget* DailyProgressReport::dailyProgressDprCard(int index, QWidget* parent) {
    // Points into the list's own rows, which a reload replaces. What the click handlers need later
    // is therefore copied into them by value, and the pointer is used only while the card is
    // built.
    const ProjctDprList* report = m_list->at(index);
    if (!report)
        return nullptr;
    const QString number = report->drp_sr_no.value_or(QString());
    QPushButton* card = tapArea(QStringLiteral("dprCard"), tr("D.P.R No. %1").arg(number), parent);
    card->setStyleSheet(QStringLiteral("QPushButton#dprCard { background: white; border: none; "
                                       "border-bottom: 1px solid black; text-align: left; }"
                                       "QPushButton#dprCard:focus { background: #f0f0f0; }"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(0, 0, 16, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 14);
    column->setSpacing(0);
    // Decides what the card offers: a report not yet generated gets Edit and no action on the card
    // itself, a generated one loses Edit and opens its PDF on a click.
    const bool generated = isGenerated(*report);
    const QString reportId = report->mst_project_dpr_id.value_or(QString());
    column->addWidget(rowThreeText(tr("D.P.R No."), number, generated ? QString() : tr("Edit"), true,
                                   [this, reportId] { openForm(reportId); }));
    column->addWidget(rowThreeText(tr("Submitted By"), report->user_name.value_or(QString())));
    column->addWidget(rowThreeText(tr("Work Type"), report->drp_work_type.value_or(QString())));
    const QList<QString> documents = report->upload_image;
    // Without attached documents the button text is empty, just as for Edit above.
    column->addWidget(rowThreeText(tr("Created On"), dprCreatedOn(report->drp_created_at),
                                   documents.isEmpty() ? QString() : tr("View Docs"), false,
                                   [this, documents] { viewDocumentsModal(documents); }));
    row->addLayout(column, 1);
    auto* arrow = new QLabel(card);
    arrow->setPixmap(Glyph::pixmap(Glyph::Kind::ChevronRight, Qt::black, 20));
    row->addWidget(arrow, 0, Qt::AlignVCenter);
    // Mouse events pass through the labels to the card, so its text and arrow belong to the click
    // area. This has to follow the last label added, since findChildren() sees only those that
    // exist by now.
    for (QLabel* label : card->findChildren<QLabel*>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A card's rows keep one line each: their heights are the card's.
    for (AppText* value : card->findChildren<AppText*>(QStringLiteral("rowValue")))
        value->setWordWrap(false);
    if (generated) {
        const QString fileName = report->drp_file_name.value_or(QString());
        connect(card, &QPushButton::clicked, this, [this, fileName] {
            navigator()->push(new PdfViewer(fileName, dprReportUrl(fileName).toString(), false));
        });
    }
    nameControlsAfterRow(card, card->accessibleName());
    return card;
}

void DailyProgressReport::openForm(const QString& reportId) {
    // The slab number goes in twice, once to be shown and once as the copy that is sent. The list
    // is loaded again whatever result the form returns.
    navigator()->push(new AddDprScreen(m_scope, m_slabNo, m_slabId, m_slabNo, reportId),
                      [self = QPointer(this)](const QVariant&) {
                          // The callback runs later, when the form closes, and this screen may
                          // have been destroyed by then; the QPointer is null in that case.
                          if (self)
                              self->fetchGetAllDPRlist();
                      });
}

void DailyProgressReport::viewDocumentsModal(const QList<QString>& names) {
    auto* dialog = new PlainDialog(tr("SELECT DOCUMENT"), {.closesOnOutsideTap = true, .titleBar = true});
    auto* tiles = new FlowView;
    tiles->setObjectName(QStringLiteral("documentTiles"));
    // Three tiles to a row in 500 pixels beside the scroll bar.
    tiles->setFixedSize(500 + tiles->verticalScrollBar()->sizeHint().width(), 300);
    FlowGeometry geometry;
    // Three tiles and the two gaps between them take 3 * 140 + 2 * 20 = 460 of the 500 pixels; a
    // fourth would need 620. Two rows need 340 pixels against a height of 300, so from the fourth
    // document on the tiles scroll.
    geometry.cell = {140, 160};
    geometry.spacing = 20;
    tiles->setGeometrySpec(geometry);
    // The factory owns a copy of the names, as it is called after this method has returned.
    tiles->setFactory([this, names](int index, QWidget* parent) -> QWidget* {
        if (index < 0 || index >= names.size())
            return nullptr;
        const QString name = names[index];
        const QUrl url = dprDocumentUrl(name);
        QPushButton* tile = tapArea(QStringLiteral("documentTile"), name, parent);
        tile->setStyleSheet(QStringLiteral("QPushButton#documentTile { background: white; border: 1px solid #9e9e9e; "
                                           "border-radius: 6px; }"
                                           "QPushButton#documentTile:focus { border: 2px solid black; }"));
        auto* column = new QVBoxLayout(tile);
        column->setContentsMargins(6, 6, 6, 6);
        // Settles both what the tile shows and what a click opens.
        const DprDocumentKind kind = dprDocumentKind(name);
        if (kind == DprDocumentKind::Picture) {
            auto* picture = new NetworkImage(tile);
            picture->setFit(NetworkImage::Fit::Cover);
            picture->setFixedSize(120, 120);
            picture->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Only pictures are fetched for their tile; PDFs and videos get a fixed mark.
            picture->load(services().network, url);
            column->addWidget(picture, 0, Qt::AlignHCenter);
        } else {
            auto* mark = new QLabel(tile);
            mark->setPixmap(kind == DprDocumentKind::Pdf
                                ? QPixmap(QStringLiteral(":/images/projectmanagement/pdf.png"))
                                      .scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                : Glyph::pixmap(Glyph::Kind::VideoCamera, Qt::black, 80));
            mark->setAlignment(Qt::AlignCenter);
            // As high as the picture above, so the captions of all kinds of tile line up.
            mark->setMinimumHeight(120);
            column->addWidget(mark);
        }
        auto* caption = new AppText(name, 14, Qt::black, Qt::AlignHCenter);
        caption->setSingleLine(true);
        // Cutting the middle keeps the start of the name and its extension readable; the tile's
        // accessible name is made from the whole name.
        caption->setElideMode(Qt::ElideMiddle);
        column->addWidget(caption);
        for (QLabel* label : tile->findChildren<QLabel*>())
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // With this screen as the context object, the connection ends with the screen, so the
        // handler cannot run on a destroyed one.
        connect(tile, &QPushButton::clicked, this, [this, name, url, kind] {
            switch (kind) {
            case DprDocumentKind::Pdf:
                navigator()->push(new PdfViewer(url.toString(), url.toString(), false));
                break;
            case DprDocumentKind::Video:
                openServiceLink(services().urlLauncher, url); // says "Could not launch" when it cannot
                break;
            case DprDocumentKind::Picture:
                navigator()->push(new ImagePreviewViewer(name, url.toString()));
                break;
            }
        });
        return tile;
    });
    // Set after the geometry and the factory, so both are in place when the tiles are built.
    tiles->setCount(static_cast<int>(names.size()));
    auto* holder = new QWidget;
    auto* holderColumn = new QVBoxLayout(holder);
    holderColumn->setContentsMargins(16, 0, 16, 0);
    holderColumn->addWidget(tiles);
    dialog->setContent(holder);
    // Focus given to the dialog goes on to the tiles, so the keyboard works on them at once.
    dialog->setFocusProxy(tiles);
    navigator()->pushDialog(dialog);
}
