#pragma once

#include <QByteArray>
#include <QString>

#include "ui/navigation/screen.h"

class QBuffer;
class QPdfDocument;
class QPdfView;

// One PDF, from the service or from a file on the machine, with zoom and a download through the browser.
class PdfViewer final : public Screen {
    Q_OBJECT
public:
    // address: the document's full address (a picked file's path when local); path: the file when local.
    PdfViewer(const QString& title, const QString& address, bool local, const QString& path = {},
              QWidget* parent = nullptr);

    // 1 is the page fitted to the width; the level is kept between 1 and 3.
    double zoomLevel() const { return m_zoomLevel; }
    void setZoomLevel(double level);
    void zoomIn();
    void zoomOut();
    QPdfDocument* document() const { return m_document; }
    QPdfView* view() const { return m_view; }

signals:
    // The document is ready or has failed to load.
    void documentSettled(bool ok);

protected:
    void initState() override;

private:
    void _launchURL();
    void loadBytes(const QByteArray& bytes);
    void settle();
    double fittedFactor() const;

    QString m_title;
    QString m_address;
    bool m_local;
    QString m_path;
    QPdfDocument* m_document;
    QPdfView* m_view;
    QBuffer* m_buffer = nullptr;
    double m_zoomLevel = 1;
    bool m_settled = false;
};
