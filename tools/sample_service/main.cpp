/*
 * Runs a local service that answers from a folder of replies and a folder of media files. The
 * command line picks the port and both folders, the data is installed into the service, and only
 * then does it start listening. The event loop then keeps it running.
 */
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "sample_data.h"
#include "test_service.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kelmaren-sample-service"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Serves the sample data set on 127.0.0.1."));
    parser.addHelpOption();
    const QString here = QStringLiteral(KELMAREN_SAMPLE_DIR);
    QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."), QStringLiteral("N"),
                            QStringLiteral("8765"));
    QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of the replies."), QStringLiteral("DIR"),
                            here + QStringLiteral("/data"));
    QCommandLineOption media(QStringLiteral("media"), QStringLiteral("Folder of the media files."),
                             QStringLiteral("DIR"), here + QStringLiteral("/media"));
    parser.addOptions({port, data, media});
    // Handles --help and unknown options itself by ending the program, so the code below sees only
    // accepted options.
    parser.process(app);

    TestService service;
    const int count = installSampleData(service, parser.value(data), parser.value(media));
    if (!service.start(static_cast<quint16>(parser.value(port).toUInt()))) {
        std::fprintf(stderr, "kelmaren-sample-service: cannot listen on port %s\n", qPrintable(parser.value(port)));
        return 1;
    }
    std::printf("kelmaren-sample-service: %d operations on %s\n", count, qPrintable(service.baseUrl()));
    // Output to a pipe is buffered, and exec() blocks, so without the flush a waiting script might
    // not see the address.
    std::fflush(stdout);
    return app.exec();
}
