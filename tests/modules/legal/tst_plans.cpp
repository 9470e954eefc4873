/*
 * Tests the plans and elevation gallery at two levels. The data-driven cases call PlanRules
 * directly for the grid arithmetic and for choosing a file's kind from its name. The remaining
 * cases push a real PlansAndElevation screen into a Fixture whose service answers with canned
 * JSON, then wait for the screen's state to settle before tapping tiles. Replies are registered
 * before the screen is pushed, because the screen asks for its list once it is shown.
 */
#include <QBuffer>
#include <QCalendarWidget>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "modules/legal/plans_and_elevation.h"
#include "modules/legal/plans_and_elevation_rules.h"
#include "screen_reads.h"
#include "ui/frame/page_scaffold.h"
#include "ui/viewers/image_preview_viewer.h"
#include "ui/viewers/pdf_viewer.h"
#include "ui/widgets/network_image.h"

namespace {
const QString kList = QStringLiteral("get-plans-elevation");

QByteArray reply(const QStringList& files, const QString& code = "0") {
    QJsonArray rows;
    for (const QString& f : files)
        rows << QJsonObject{{"image_name", f}};
    return QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", code}, {"plans_elevation", rows}}}})
        .toJson(QJsonDocument::Compact);
}

ProjectScope scope() {
    return {QStringLiteral("101"), QStringLiteral("11"), QStringLiteral("Sahyadri Heights"), QString(),
            QStringLiteral("Tower A")};
}

using ScreenReads::stateOf;

} // namespace

class TestPlans : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row, so a picture cached by an earlier case cannot stand in for one
    // that should be fetched or should fail.
    void init() { NetworkImage::clearCache(); }

    // The grid keeps a margin of 50 on both sides and a gap of 20 between columns of at least 160.
    // Width 440 leaves 340, exactly 2 * 160 + 20, so two columns fit; at 439 one column takes all
    // 339. A width of 120 still gives one column, of 20.
    void columns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cellWidth");
        QTest::newRow("439") << 439 << 1 << 339;
        QTest::newRow("440") << 440 << 2 << 160;
        QTest::newRow("620") << 620 << 3 << 160;
        QTest::newRow("800") << 800 << 4 << 160;
        QTest::newRow("narrow") << 120 << 1 << 20;
    }
    void columns() {
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, cellWidth);
        const FlowGeometry g = PlanRules::gridGeometry();
        QCOMPARE(g.columns(width), columns);
        QCOMPARE(g.cellWidth(width), cellWidth);
        QCOMPARE(g.cellRect(0, width).topLeft(), QPoint(50, 50));
        if (columns > 1)
            QCOMPARE(g.cellRect(1, width).left(), 50 + cellWidth + 20);
        // Index `columns` is the first cell of the second row: margin 50, cell height 160, then a
        // row gap of 16.
        QCOMPARE(g.cellRect(columns, width).top(), 50 + 160 + 16);
    }

    // The kind follows from ".pdf" or ".mp4" in the name, whatever the case. For PDFs the match
    // need not be at the end, so "x.pdf.jpg" and "scan.pdf2" count as Pdf and not as pictures.
    void kinds_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::newRow("a.pdf") << "a.pdf" << int(PlanRules::Kind::Pdf);
        QTest::newRow("x.pdf.jpg") << "x.pdf.jpg" << int(PlanRules::Kind::Pdf);
        QTest::newRow("scan.pdf2") << "scan.pdf2" << int(PlanRules::Kind::Pdf);
        QTest::newRow("A.PDF") << "A.PDF" << int(PlanRules::Kind::Pdf);
        QTest::newRow("walk.mp4") << "walk.mp4" << int(PlanRules::Kind::Video);
        QTest::newRow("WALK.MP4") << "WALK.MP4" << int(PlanRules::Kind::Video);
        QTest::newRow("front.jpg") << "front.jpg" << int(PlanRules::Kind::Picture);
    }
    void kinds() {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QCOMPARE(int(PlanRules::kindOf(name)), kind);
    }

    void gallery() {
        Fixture f;
        f.signIn();
        f.service.setJson(kList, reply({"a.pdf", "walk.mp4", "front view.jpg", "missing.png"}));
        f.service.setFallback([](const TestService::Request& r) {
            TestService::Reply reply;
            // Only the encoded path gets an image, so the blank in "front view.jpg" must be sent
            // as %20. Everything else that reaches the fallback, "missing.png" included, gets a
            // 404.
            if (!r.path.endsWith(QLatin1String("/images/plans-elevation/front%20view.jpg"))) {
                reply.status = 404;
                reply.contentType = "text/plain";
                return reply;
            }
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            QBuffer buffer(&reply.body);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            reply.contentType = "image/png";
            return reply;
        });
        auto* screen = f.push(new PlansAndElevation(scope()));
        QTRY_COMPARE(stateOf(screen), StateStack::State::Content);
        QCOMPARE(
            f.service.lastRequest(kList).fields,
            (QList<QPair<QString, QString>>{{"user_id", "9876543210"}, {"project_id", "101"}, {"towar_id", "11"}}));
        QVERIFY(f.find(QStringLiteral("pdfMark")));
        QVERIFY(f.find(QStringLiteral("videoMark")));
        // Only the two picture files make a NetworkImage; the PDF and the video show marks. Index
        // 1 is "missing.png", which must end as Failed without failing the whole screen.
        const auto pictures = screen->findChildren<NetworkImage*>(QStringLiteral("planPicture"));
        QCOMPARE(pictures.size(), 2);
        QTRY_VERIFY(pictures.at(0)->state() != NetworkImage::State::Loading &&
                    pictures.at(1)->state() != NetworkImage::State::Loading);
        QCOMPARE(pictures.at(1)->state(), NetworkImage::State::Failed);
        QVERIFY_ACCESSIBLE(screen);
        QVERIFY_RENDERED(screen);

        QVERIFY(f.tap(QStringLiteral("walk.mp4")));
        QCOMPARE(f.launcher.opened.size(), 1);
        QCOMPARE(f.launcher.opened.first().path(),
                 QStringLiteral("/kelmaren-new/media/backend/images/plans-elevation/walk.mp4"));
        QVERIFY(f.tap(QStringLiteral("front view.jpg")));
        QTRY_VERIFY(f.top<ImagePreviewViewer>());
        f.navigator->pop();
        QVERIFY(f.tap(QStringLiteral("a.pdf")));
        QTRY_VERIFY(f.top<PdfViewer>());
    }

    // An empty list is a valid answer and gives Empty, while a reply without the list gives
    // Failed. A nonzero error_code fails even though a file is listed beside it.
    void outcomes_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("state");
        QTest::newRow("empty") << reply({}) << int(StateStack::State::Empty);
        QTest::newRow("error_code 1") << reply({"a.pdf"}, "1") << int(StateStack::State::Failed);
        QTest::newRow("no plans_elevation")
            << QByteArray(R"({"Response":{"error_code":"0"}})") << int(StateStack::State::Failed);
    }
    void outcomes() {
        QFETCH(QByteArray, body);
        QFETCH(int, state);
        Fixture f;
        f.signIn();
        f.service.setJson(kList, body);
        auto* screen = f.push(new PlansAndElevation(scope()));
        QTRY_COMPARE(int(stateOf(screen)), state);
        QVERIFY_RENDERED(screen);
    }
};

QTEST_MAIN(TestPlans)
#include "tst_plans.moc"
