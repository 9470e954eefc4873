#pragma once

#include <QUrl>
#include <QWidget>

class NetworkHandler;
class QBuffer;
class QPdfDocument;
class QPdfView;

// A PDF page after page, fitted to the width at zoom level 1 and up to three times that. The document comes from
// a local file or is downloaded from an address first; each open reports once whether it loaded.
class PdfDocumentView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PdfDocumentView)
public:
    explicit PdfDocumentView(QWidget* parent = nullptr);

    void openFile(const QString& path);
    void openUrl(const QUrl& url, NetworkHandler& network);

    // The level is kept between 1 and 3.
    double zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(double level);
    void zoomIn();
    void zoomOut();
    bool isLoaded() const;
    QPdfDocument* document() const { return m_document; }
    QPdfView* view() const { return m_view; }

signals:
    // The document is ready (true) or has failed to load (false); once per open.
    void documentSettled(bool ok);

private:
    void reset();
    void loadBytes(const QByteArray& bytes);
    void settle();
    double fittedFactor() const;

    QPdfDocument* m_document;
    QPdfView* m_view;
    QBuffer* m_buffer = nullptr;
    double m_zoomLevel = 1;
    bool m_settled = false;
    int m_generation = 0;
};
