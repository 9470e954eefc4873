/*
 * Drives the PDF and picture viewers from opening to failure, retry, zoom, download and going
 * back. Each test builds its own Fixture, which supplies the service, the launcher and the
 * navigator. Documents and pictures are made in memory, then served as a reply or written to a
 * file before the viewer that needs them is pushed. Loading ends later, so the tests wait on a
 * status, a state or the documentSettled signal before they look at pages, pixmaps or failure
 * text.
 */
#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QScrollArea>
#include <QToolButton>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "ui/frame/placeholder_page.h"
#include "ui/look/app_text.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"

namespace {
QByteArray twoPagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&writer);
    p.drawText(QPointF(200, 200), QStringLiteral("Slab 4 drawing"));
    // The painter stays active across the page break, so the same one draws on the second page.
    writer.newPage();
    p.drawText(QPointF(200, 200), QStringLiteral("Sheet 2"));
    // Ending the painter writes the closing parts of the PDF. Before this call the bytes are not a
    // complete document.
    p.end();
    return bytes;
}

// A plain picture of exactly this size. Callers depend on its proportions: 400 x 200 is twice as
// wide as it is high.
QByteArray pngOf(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::darkGray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// Holds a plain space, while an address may carry it as %20. Replies are set and requests counted
// under this decoded form.
const QString kPdfPath = QStringLiteral("/kelmaren-new/media/backend/images/drawing/slab 4.pdf");

} // namespace

class TestViewers : public QObject {
    Q_OBJECT

    // A viewer pushed over a page, so that its back arrow has somewhere to return to.
    template <class V> V* pushOverPage(Fixture& f, V* viewer) {
        // Pushed first so that it lies beneath the viewer. The tests recognise a return by finding
        // this type on top again.
        f.push(new PlaceholderPage(QStringLiteral("caller")));
        return f.push(viewer);
    }

private slots:
    void localFileOpensWithoutNetwork() {
        Fixture f;
        const QString path = f.makeFile(QStringLiteral("picked.PDF"), twoPagePdf());
        auto* viewer = f.push(new PdfViewer(QStringLiteral("picked.PDF"), path, true, path));
        QTRY_COMPARE(viewer->document()->status(), QPdfDocument::Status::Ready);
        QCOMPARE(viewer->document()->pageCount(), 2);
        // Looked at only after the document is ready, when any request for it would already have
        // been recorded.
        QVERIFY(f.service.requests().isEmpty());
    }

    void remoteDocumentIsDownloadedFirst() {
        Fixture f;
        f.service.setReply(kPdfPath, {200, "application/pdf", twoPagePdf(), 0});
        const QString address = f.service.baseUrl() + QStringLiteral("/kelmaren-new/media/backend/images/drawing/"
                                                                     "slab%204.pdf");
        auto* viewer = new PdfViewer(QStringLiteral("slab 4.pdf"), address, false);
        // Connected before the push, so that even a signal sent while the viewer is being shown is
        // counted.
        QSignalSpy settled(viewer, &PdfViewer::documentSettled);
        f.push(viewer);
        QTRY_COMPARE(settled.size(), 1);
        QCOMPARE(settled[0][0].toBool(), true);
        QCOMPARE(viewer->document()->pageCount(), 2);
        QVERIFY_ACCESSIBLE(viewer);
        QVERIFY_RENDERED(viewer);
        // Counted last, so it also shows that the accessibility and rendering checks caused no
        // second download.
        QCOMPARE(f.service.count(kPdfPath), 1);
    }

    // Level 1 is the page fitted to the width. Zooming in gives 2 and stays there, zooming out
    // returns to 1 from 2 or 3, and a level set directly is capped at 3.
    void zoomStaysBetweenFittedAndThree() {
        Fixture f;
        const QString path = f.makeFile(QStringLiteral("a.pdf"), twoPagePdf());
        auto* viewer = f.push(new PdfViewer(QStringLiteral("a.pdf"), path, true, path));
        QTRY_COMPARE(viewer->document()->status(), QPdfDocument::Status::Ready);
        QCOMPARE(viewer->view()->zoomMode(), QPdfView::ZoomMode::FitToWidth);

        QVERIFY(f.tap("zoomInButton"));
        QCOMPARE(viewer->zoomLevel(), 2.0);
        QCOMPARE(viewer->view()->zoomMode(), QPdfView::ZoomMode::Custom);
        // Kept to show that the second tap leaves the view itself alone, not just the reported
        // level.
        const qreal factor = viewer->view()->zoomFactor();
        QVERIFY(f.tap("zoomInButton"));
        QCOMPARE(viewer->zoomLevel(), 2.0);
        QCOMPARE(viewer->view()->zoomFactor(), factor);
        // Twice the fitted width: a page is wider than the viewport now.
        const qreal pageWidthPx = viewer->document()->pagePointSize(0).width() * viewer->view()->logicalDpiX() / 72;
        // Page sizes are in points, 72 to the inch, hence the conversion to pixels above. With a
        // viewport 400 wide the page must exceed 760; asking for 1.9 times rather than 2 allows
        // for margins around the fitted page.
        QVERIFY(pageWidthPx * factor > viewer->view()->viewport()->width() * 1.9);

        QVERIFY(f.tap("zoomOutButton"));
        QCOMPARE(viewer->zoomLevel(), 1.0);
        QCOMPARE(viewer->view()->zoomMode(), QPdfView::ZoomMode::FitToWidth);
        QVERIFY(f.tap("zoomOutButton"));
        QCOMPARE(viewer->zoomLevel(), 1.0);
        QVERIFY(f.tap("zoomInButton"));
        QCOMPARE(viewer->zoomLevel(), 2.0);
        // 7 is beyond the range and becomes 3. The tap that follows goes straight to 1, without
        // stopping at 2.
        viewer->setZoomLevel(7);
        QCOMPARE(viewer->zoomLevel(), 3.0);
        QVERIFY(f.tap("zoomOutButton"));
        QCOMPARE(viewer->zoomLevel(), 1.0);
    }

    // The status matters to the remote rows alone. For a local row, an empty body means that no
    // file is made at all.
    void failedDocumentSaysSoAndTriesAgain_data() {
        QTest::addColumn<bool>("local");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("remote 404") << false << 404 << QByteArray("not found");
        QTest::newRow("remote not a pdf") << false << 200 << QByteArray("<html>error</html>");
        QTest::newRow("local missing file") << true << 0 << QByteArray();
        QTest::newRow("local not a pdf") << true << 0 << QByteArray("plain text");
    }
    void failedDocumentSaysSoAndTriesAgain() {
        QFETCH(bool, local);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        QString address = f.service.baseUrl() + kPdfPath;
        if (local)
            address = body.isEmpty() ? f.dir.filePath(QStringLiteral("gone.pdf"))
                                     : f.makeFile(QStringLiteral("text.pdf"), body);
        else
            f.service.setReply(kPdfPath, {status, "text/html", body, 0});
        auto* viewer = new PdfViewer(QStringLiteral("doc"), address, local, address);
        QSignalSpy settled(viewer, &PdfViewer::documentSettled);
        pushOverPage(f, viewer);
        // One signal is expected for each try, so the retry below waits for a count of two and
        // reads the second entry.
        QTRY_COMPARE(settled.size(), 1);
        QCOMPARE(settled[0][0].toBool(), false);
        QCOMPARE(viewer->document()->pageCount(), 0);
        QVERIFY(shownNamed(viewer, "failedText"));
        QCOMPARE(findNamed<AppText>(viewer, "failedText")->fullText(),
                 QStringLiteral("This document could not be loaded."));
        QVERIFY(!viewer->view()->isVisible());
        QVERIFY_ACCESSIBLE(viewer);
        // Another try that finds the document shows it.
        if (!local)
            f.service.setReply(kPdfPath, {200, "application/pdf", twoPagePdf(), 0});
        // A local row changes nothing before this tap, so its second try fails like the first. A
        // remote row now gets a real PDF.
        QVERIFY(f.tap("Try again"));
        QTRY_COMPARE(settled.size(), 2);
        QCOMPARE(settled[1][0].toBool(), !local);
        QCOMPARE(viewer->view()->isVisible(), !local);
        QCOMPARE(shownNamed(viewer, "failedText"), local);
        QVERIFY(f.tap("zoomInButton")); // the app bar still works
        QVERIFY(f.tap("backButton"));
        QTRY_VERIFY(qobject_cast<PlaceholderPage*>(f.navigator->top()));
    }

    void download_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("service address") << "SERVICE/kelmaren-new/media/backend/a.pdf" << true;
        QTest::newRow("no address") << "" << false;
        QTest::newRow("a local path") << "/home/user/picked.pdf" << false;
        QTest::newRow("script link") << "javascript:alert(1)" << false;
    }
    void download() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        Fixture f;
        // The rows are built before there is a Fixture, so the service's address is filled in
        // here.
        address.replace(QStringLiteral("SERVICE"), f.service.baseUrl());
        f.push(new PdfViewer(QStringLiteral("doc"), address, address.startsWith(u'/'), address));
        // Tapped without waiting for the load, and no reply was set, so the button has to act on
        // the address alone.
        QVERIFY(f.tap("downloadButton"));
        f.push(new ImagePreviewViewer(QStringLiteral("pic"), address));
        QVERIFY(f.tap("downloadButton"));
        // Counts both viewers together: one opening from each, or none from either when the
        // address is refused.
        QCOMPARE(f.launcher.opened.size(), opens ? 2 : 0);
        if (opens)
            QCOMPARE(f.launcher.opened.last(), QUrl(address));
    }

    void pictureFitsTheWidth() {
        Fixture f;
        const QString path = QStringLiteral("/kelmaren-new/media/backend/images/drawing/site.png");
        f.service.setReply(path, {200, "image/png", pngOf({400, 200}), 0});
        auto* viewer = f.push(new ImagePreviewViewer(QStringLiteral("site.png"), f.service.baseUrl() + path));
        QTRY_COMPARE(viewer->image()->state(), NetworkImage::State::Loaded);
        auto* scroll = findNamed<QScrollArea>(viewer, "imageScroll");
        // Waited for separately, since the layout may settle after the picture has loaded. At a
        // width of 360 the height must become 180.
        QTRY_COMPARE(viewer->image()->width(), scroll->viewport()->width());
        QTRY_COMPARE(viewer->image()->height(), viewer->image()->width() / 2);
        QVERIFY_ACCESSIBLE(viewer);
        QVERIFY_RENDERED(viewer);
    }

    void failedPictureSaysSoAndTriesAgain_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("404") << 404 << QByteArray("not found");
        QTest::newRow("not a picture") << 200 << QByteArray("<html>error</html>");
        // The first 60 bytes still begin like a PNG, so recognising the format is not enough to
        // count as loaded.
        QTest::newRow("cut short") << 200 << pngOf({400, 200}).left(60);
    }
    void failedPictureSaysSoAndTriesAgain() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        // The cache is shared by all NetworkImage objects and outlives a Fixture. Each row ends
        // with this path loaded, so a kept picture could hide the next row's failure.
        NetworkImage::clearCache();
        const QString path = QStringLiteral("/kelmaren-new/media/backend/images/drawing/gone.png");
        f.service.setReply(path, {status, "image/png", body, 0});
        auto* viewer = pushOverPage(f, new ImagePreviewViewer(QStringLiteral("gone.png"), f.service.baseUrl() + path));
        QTRY_COMPARE(viewer->image()->state(), NetworkImage::State::Failed);
        QTRY_VERIFY(shownNamed(viewer, "failedText"));
        QCOMPARE(findNamed<AppText>(viewer, "failedText")->fullText(),
                 QStringLiteral("This document could not be loaded."));
        QVERIFY(viewer->image()->pixmap().isNull());
        QVERIFY_ACCESSIBLE(viewer);
        f.service.setReply(path, {200, "image/png", pngOf({400, 200}), 0});
        QVERIFY(f.tap("Try again"));
        // Waits for the pixmap rather than the state, because decoding can finish after the image
        // counts as loaded. It was null before the retry, so this cannot pass on an old picture.
        QTRY_VERIFY(!viewer->image()->pixmap().isNull());
        QVERIFY(!shownNamed(viewer, "failedText"));
        QVERIFY(f.tap("backButton"));
        QTRY_VERIFY(qobject_cast<PlaceholderPage*>(f.navigator->top()));
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestViewers)
#include "tst_viewers.moc"
