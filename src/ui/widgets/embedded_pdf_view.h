#pragma once

#include <QUrl>
#include <QWidget>

class NetworkHandler;
class QBuffer;
class QPdfDocument;
class QPdfView;

// A PDF shown inside a page: downloaded from an address or read from a local file, with zoom levels from 1
// (the page fitted to the width) to 3. It reports once per load whether the document could be shown.
class EmbeddedPdfView final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmbeddedPdfView)
public:
    explicit EmbeddedPdfView(QWidget* parent = nullptr);

    // Downloads the document through `network`; an address that is not a URL fails at once.
    void load(NetworkHandler& network, const QUrl& url);
    void loadFile(const QString& path);

    // Whether another load of the same address may succeed: not for an address that is none, or one that is not
    // fetched from this service (clear text from a secure one).
    bool canRetry() const { return m_retryable; }

    double zoomLevel() const { return m_zoomLevel; }
    // Kept between 1 and 3; 0 asks for the smallest level.
    void setZoomLevel(double level);
    QPdfDocument* document() const { return m_document; }
    QPdfView* view() const { return m_view; }

signals:
    // The document is ready (ok) or could not be had; once for each load.
    void settled(bool ok);
    // The document is ready to be seen.
    void loaded();

private:
    void begin();
    void loadBytes(const QByteArray& bytes);
    void settle();
    double fittedFactor() const;

    QPdfDocument* m_document;
    QPdfView* m_view;
    QBuffer* m_buffer = nullptr;
    double m_zoomLevel = 1;
    bool m_settled = true;
    bool m_retryable = true;
    int m_load = 0;
};
