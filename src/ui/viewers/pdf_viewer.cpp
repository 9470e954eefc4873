/*
 * Shows one PDF in an embedded view, with zoom and download actions in the app bar. initState()
 * loads from disk or over the network depending on m_local, and the view's settled signal then
 * switches the StateStack and is passed on as documentSettled. Retry goes back through
 * initState(), and the zoom and document accessors forward to the embedded view, which holds that
 * state.
 */
#include "ui/viewers/pdf_viewer.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "core/app_services.h"
#include "core/url_launcher.h"
#include "ui/frame/app_bar.h"
#include "ui/frame/page_scaffold.h"
#include "ui/widgets/embedded_pdf_view.h"
#include "ui/widgets/glyph.h"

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
                       tr("Download"), [this] { _launchURL(); });
    bar->addSpacing(30);
    bar->addIconAction(QStringLiteral("zoomInButton"), Glyph::icon(Glyph::Kind::ZoomIn, Qt::white, 35), 35,
                       tr("Zoom in"), [this] { zoomIn(); });
    bar->addSpacing(30);
    bar->addIconAction(QStringLiteral("zoomOutButton"), Glyph::icon(Glyph::Kind::ZoomOut, Qt::white, 35), 35,
                       tr("Zoom out"), [this] { zoomOut(); });
    bar->addSpacing(50);
    column->addWidget(bar);

    // A document that cannot be had says so and offers another try, never a blank page.
    m_stack = new StateStack(this);
    m_body = new EmbeddedPdfView;
    m_stack->setContent(m_body);
    column->addWidget(m_stack, 1);
    connect(m_body, &EmbeddedPdfView::settled, this, [this](bool ok) {
        // The stack switches before documentSettled goes out, so listeners find the page already
        // showing its outcome. On failure canRetry() is handed to the stack along with the request
        // to show it.
        if (ok)
            m_stack->showContent();
        else
            m_stack->showDocumentFailed(m_body->canRetry());
        emit documentSettled(ok);
    });
    connect(m_stack, &StateStack::retryRequested, this, &PdfViewer::initState);
}

void PdfViewer::initState() {
    if (m_local)
        m_body->loadFile(m_path); // a picked file: read from disk, no network involved
    else
        m_body->load(services().network, QUrl(m_address));
}

double PdfViewer::zoomLevel() const {
    return m_body->zoomLevel();
}

QPdfDocument* PdfViewer::document() const {
    return m_body->document();
}

QPdfView* PdfViewer::view() const {
    return m_body->view();
}

void PdfViewer::setZoomLevel(double level) {
    m_body->setZoomLevel(level);
}

void PdfViewer::zoomIn() {
    // Jumps straight to 2 instead of stepping: from 1 it goes to 2, and a further tap at 2 changes
    // nothing.
    if (zoomLevel() != 2.0)
        setZoomLevel(2.0);
}

void PdfViewer::zoomOut() {
    // Relies on the level being held to at least 1, so 0 ends as 1 whatever the level was before.
    setZoomLevel(0.0); // kept at 1: the fitted page
}

void PdfViewer::_launchURL() {
    // An empty address makes the download action do nothing.
    if (m_address.isEmpty())
        return;
    openServiceLink(services().urlLauncher, QUrl(m_address));
}
