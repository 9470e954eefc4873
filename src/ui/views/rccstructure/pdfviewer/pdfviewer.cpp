/*
 * Shows one PDF read from disk or fetched over the network, with zoom and download actions in the
 * bar. The constructor builds the widgets, initState starts the load, and each outcome ends in
 * settle, which reports it once through documentSettled. Zoom levels are relative to the page
 * fitted to the width, not to the PDF's real size.
 */
#include "ui/views/rccstructure/pdfviewer/pdfviewer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widgets/app_bar.h"
#include "ui/widgets/glyph.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/logging.h"
#include "utils/url_launcher.h"

PdfViewer::PdfViewer(const QString& title, const QString& address, bool local, const QString& path, QWidget* parent)
    : Screen(parent)
    , m_title(title)
    , m_address(address)
    , m_local(local)
    , m_path(path) {
    setObjectName(QStringLiteral("pdfViewer"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#pdfViewer { background: white; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* bar = new AppBar(title, true, this);
    bar->addIconAction(QStringLiteral("downloadButton"), Glyph::icon(Glyph::Kind::Download, Qt::white, 26), 26,
                       [this] { _launchURL(); });
    bar->addSpacing(30);
    bar->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 35), 35,
                       [this] { zoomIn(); });
    bar->addSpacing(30);
    bar->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 35), 35,
                       [this] { zoomOut(); });
    bar->addSpacing(50);
    column->addWidget(bar);

    m_document = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(m_document);
    column->addWidget(m_view, 1);
    // Connected before initState starts a load, so a status change raised during load() itself is
    // not missed. Loading and unloading states are ignored.
    connect(m_document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status s) {
        if (s == QPdfDocument::Status::Ready || s == QPdfDocument::Status::Error)
            settle();
    });
}

void PdfViewer::initState() {
    if (m_local) {
        // A picked file: read from disk, no network involved.
        if (m_document->load(m_path) != QPdfDocument::Error::None)
            settle();
        return;
    }
    const QUrl url(m_address);
    // A relative address such as docs/a.pdf is a valid QUrl but has no scheme, so it settles as
    // failed without a request.
    if (!url.isValid() || url.scheme().isEmpty()) {
        settle();
        return;
    }
    services().network.get(url, this, [this](const HttpResponse& r) {
        if (r.status == 200 && !r.bytes.isEmpty())
            loadBytes(r.bytes);
        else
            settle();
    });
}

void PdfViewer::loadBytes(const QByteArray& bytes) {
    // The document reads from the buffer for as long as it is shown.
    m_buffer = new QBuffer(this);
    // The data must be set before open(), because QBuffer refuses setData while it is open.
    m_buffer->setData(bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);
    if (m_document->status() == QPdfDocument::Status::Error)
        settle();
}

void PdfViewer::settle() {
    // A failed load can reach this point both from statusChanged and from the code that called
    // load(); the flag lets only the first through. It is set before close(), which changes the
    // status again.
    if (m_settled)
        return;
    m_settled = true;
    const bool ok = m_document->status() == QPdfDocument::Status::Ready;
    if (!ok)
        m_document->close(); // the body stays empty
    else
        Startup::ready(this);
    emit documentSettled(ok);
}

// Gives the zoom factor at which the widest page fills the viewport between its margins. A page
// 600 points wide at 96 dpi takes 800 pixels, so 1000 available pixels give 1.25. With no pages
// the result is 1, and the floor of 0.01 keeps the factor positive in a very narrow view.
double PdfViewer::fittedFactor() const {
    qreal widest = 0;
    for (int i = 0; i < m_document->pageCount(); ++i)
        widest = std::max(widest, m_document->pagePointSize(i).width());
    if (widest <= 0)
        return 1;
    const QMargins m = m_view->documentMargins();
    const qreal available = m_view->viewport()->width() - m.left() - m.right();
    const qreal pointsToPixels = m_view->logicalDpiX() / 72.0;
    return std::max<qreal>(0.01, available / (widest * pointsToPixels));
}

void PdfViewer::setZoomLevel(double level) {
    m_zoomLevel = std::clamp(level, 1.0, 3.0);
    // Level 1 leaves the fitting to the view, which follows later resizes. Other levels use a
    // fixed factor worked out now: level 2 with a fitted factor of 1.25 gives 2.5.
    if (m_zoomLevel == 1.0) {
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        return;
    }
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(m_zoomLevel * fittedFactor());
}

void PdfViewer::zoomIn() {
    // There is a single step: level 1 goes up to 2, and a level of 3 set through setZoomLevel
    // comes down to 2.
    if (m_zoomLevel != 2.0)
        setZoomLevel(2.0);
}

void PdfViewer::zoomOut() {
    setZoomLevel(0.0); // kept at 1: the fitted page
}

void PdfViewer::_launchURL() {
    if (m_address.isEmpty())
        return;
    openServiceLink(services().urlLauncher, QUrl(m_address));
}
