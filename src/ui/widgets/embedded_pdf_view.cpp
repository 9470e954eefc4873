/*
 * Loads a PDF from the network or a file into a Qt PDF view and reports the outcome. A load starts
 * with begin(), which resets the state, and ends in settle(), reached from the document's status
 * signal or straight from a failure. m_settled lets only the first of these count, and m_load
 * tells a late reply from a current one.
 */
#include "ui/widgets/embedded_pdf_view.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/network_handler.h"
#include "core/service_config.h"

EmbeddedPdfView::EmbeddedPdfView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("embeddedPdfView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_document = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(m_document);
    column->addWidget(m_view);
    connect(m_document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status s) {
        if (s == QPdfDocument::Status::Ready || s == QPdfDocument::Status::Error)
            settle();
    });
}

void EmbeddedPdfView::begin() {
    ++m_load;
    m_settled = false;
    // The document reads from the buffer, so it is closed before the buffer goes.
    m_document->close();
    delete m_buffer;
    m_buffer = nullptr;
}

void EmbeddedPdfView::load(NetworkHandler& network, const QUrl& url) {
    begin();
    m_retryable = url.isValid() && !url.scheme().isEmpty() && ServiceConfig::fetchUrl(url).isValid();
    if (!m_retryable) {
        settle();
        return;
    }
    // begin() raises m_load, so a reply to load 1 that arrives after load 2 began finds 1 != 2 and
    // is dropped.
    const int load = m_load;
    network.get(url, this, [this, load](const HttpResponse& r) {
        if (load != m_load)
            return; // a later load has taken over
        if (r.status == 200 && !r.bytes.isEmpty())
            loadBytes(r.bytes);
        else
            settle();
    });
}

void EmbeddedPdfView::loadFile(const QString& path) {
    begin();
    m_retryable = true;
    if (m_document->load(path) != QPdfDocument::Error::None)
        settle();
}

void EmbeddedPdfView::loadBytes(const QByteArray& bytes) {
    // The document reads from the buffer for as long as it is shown.
    m_buffer = new QBuffer(this);
    m_buffer->setData(bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);
    // The status signal may have settled this load already; the guard in settle() then makes this
    // call a no-op.
    if (m_document->status() == QPdfDocument::Status::Error)
        settle();
}

void EmbeddedPdfView::settle() {
    if (m_settled)
        return;
    // Set before close() and the signals, so a settle() coming back from close() returns at once.
    m_settled = true;
    const bool ok = m_document->status() == QPdfDocument::Status::Ready;
    if (!ok)
        m_document->close(); // the body stays empty
    emit settled(ok);
    if (ok)
        emit loaded();
}

double EmbeddedPdfView::fittedFactor() const {
    qreal widest = 0;
    for (int i = 0; i < m_document->pageCount(); ++i)
        widest = std::max(widest, m_document->pagePointSize(i).width());
    if (widest <= 0)
        return 1;
    const QMargins m = m_view->documentMargins();
    const qreal available = m_view->viewport()->width() - m.left() - m.right();
    const qreal pointsToPixels = m_view->logicalDpiX() / 72.0;
    // A page 600 points wide takes 800 pixels at 96 dpi; with 400 available the factor is 0.5. The
    // floor of 0.01 keeps it positive when the margins exceed the viewport.
    return std::max<qreal>(0.01, available / (widest * pointsToPixels));
}

void EmbeddedPdfView::setZoomLevel(double level) {
    m_zoomLevel = std::clamp(level, 1.0, 3.0);
    // The clamp gives exactly 1.0 for a level at or below 1, so the comparison holds. In this mode
    // the view refits itself on a resize.
    if (m_zoomLevel == 1.0) {
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        return;
    }
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(m_zoomLevel * fittedFactor());
}
