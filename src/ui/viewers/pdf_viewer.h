#pragma once

#include <QString>

#include "ui/navigation/screen.h"

class EmbeddedPdfView;
class QPdfDocument;
class QPdfView;
class StateStack;

// One PDF, from the service or from a file on the machine, with zoom and a download through the browser.
class PdfViewer final : public Screen {
    Q_OBJECT
public:
    // address: the document's full address (a picked file's path when local); path: the file when local.
    PdfViewer(const QString& title, const QString& address, bool local, const QString& path = {},
              QWidget* parent = nullptr);

    // 1 is the page fitted to the width; the level is kept between 1 and 3.
    double zoomLevel() const;
    void setZoomLevel(double level);
    void zoomIn();
    void zoomOut();
    QPdfDocument* document() const;
    QPdfView* view() const;

signals:
    // The document is ready or has failed to load.
    void documentSettled(bool ok);

protected:
    void initState() override;

private:
    void _launchURL();

    QString m_title;
    QString m_address;
    bool m_local;
    QString m_path;
    StateStack* m_stack;
    EmbeddedPdfView* m_body;
};
