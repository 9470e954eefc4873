/*
 * Shows a PDF from a local path or from downloaded bytes and reports how the opening ended. Both
 * ways in begin with reset() and end in settle(), reached from the document's status signal or
 * straight from a failure. Several of these can fire for one opening, so m_settled lets the first
 * through and drops the rest.
 */
#include "ui/widgets/pdf_document_view.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QVBoxLayout>
#include <algorithm>

#include "utils/api_network_call.h"

PdfDocumentView::PdfDocumentView(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("pdfDocumentView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_document = new QPdfDocument(this);
    m_view = new QPdfView(this);
    m_view->setObjectName(QStringLiteral("pdfView"));
    m_view->setAccessibleName(tr("Document"));
    m_view->setPageMode(QPdfView::PageMode::MultiPage);
    m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_view->setDocument(m_document);
    column->addWidget(m_view);
    connect(m_document, &QPdfDocument::statusChanged, this, [this](QPdfDocument::Status s) {
        if (s == QPdfDocument::Status::Ready || s == QPdfDocument::Status::Error)
            settle();
    });
}

void PdfDocumentView::reset() {
    ++m_generation;
    m_settled = false;
    // Closed before the buffer is deleted, since the document may still be reading from it.
    m_document->close();
    delete m_buffer;
    m_buffer = nullptr;
}

void PdfDocumentView::openFile(const QString& path) {
    reset();
    if (m_document->load(path) != QPdfDocument::Error::None)
        settle();
}

void PdfDocumentView::openUrl(const QUrl& url, NetworkHandler& network) {
    reset();
    if (!url.isValid() || url.scheme().isEmpty()) {
        settle();
        return;
    }
    // Opening A and then B makes the count 1 and then 2; A's answer still carries 1 and is
    // dropped.
    const int generation = m_generation;
    network.get(url, this, [this, generation](const HttpResponse& r) {
        if (generation != m_generation)
            return; // another document was opened meanwhile
        if (r.status == 200 && !r.bytes.isEmpty())
            loadBytes(r.bytes);
        else
            settle();
    });
}

void PdfDocumentView::loadBytes(const QByteArray& bytes) {
    // The document reads from the buffer for as long as it is shown.
    m_buffer = new QBuffer(this);
    m_buffer->setData(bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_document->load(m_buffer);
    // Loading from a device returns no error, so the status is asked instead. If the signal has
    // already settled this opening, the second call does nothing.
    if (m_document->status() == QPdfDocument::Status::Error)
        settle();
}

bool PdfDocumentView::isLoaded() const {
    return m_settled && m_document->status() == QPdfDocument::Status::Ready;
}

void PdfDocumentView::settle() {
    if (m_settled)
        return;
    // Set before the signal goes out: a slot may open another document, whose reset() clears the
    // flag, and setting it afterwards would mark that new opening as settled.
    m_settled = true;
    const bool ok = m_document->status() == QPdfDocument::Status::Ready;
    if (!ok)
        m_document->close(); // the view stays empty
    emit documentSettled(ok);
}

// The zoom factor at which the widest page fills the viewport between the margins. Page sizes are
// in points, 72 to the inch: at 96 dpi a page 600 points wide takes 800 pixels, so 1200 available
// give 1.5, and zoom level 2 becomes a factor of 3. Without pages it is 1.
double PdfDocumentView::fittedFactor() const {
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

void PdfDocumentView::setZoomLevel(double level) {
    m_zoomLevel = std::clamp(level, 1.0, 3.0);
    if (m_zoomLevel == 1.0) {
        m_view->setZoomMode(QPdfView::ZoomMode::FitToWidth);
        return;
    }
    m_view->setZoomMode(QPdfView::ZoomMode::Custom);
    m_view->setZoomFactor(m_zoomLevel * fittedFactor());
}

void PdfDocumentView::zoomIn() {
    if (m_zoomLevel != 2.0)
        setZoomLevel(2.0);
}

void PdfDocumentView::zoomOut() {
    setZoomLevel(0.0); // kept at 1: the fitted page
}
