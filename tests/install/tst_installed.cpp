#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "sample_data.h"
#include "test_service.h"

namespace {

QString buildDir() {
    return qEnvironmentVariable("KELMAREN_BUILD_DIR");
}

// Runs `program` to its end and tells whether it succeeded; `output` gets what it wrote.
bool runToEnd(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // No limit of its own: the test function's limit is the one that tells a slow machine from a hung step.
    const bool ok =
        process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    const QByteArray written = process.readAll();
    if (!ok)
        qWarning().noquote() << program << arguments.join(u' ') << "failed:" << process.errorString() << '\n'
                             << written;
    if (output)
        *output = written;
    return ok;
}

// What an installation holds besides the program, below its prefix.
const QStringList& desktopFiles() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    static const QStringList files{
        QStringLiteral("share/applications/kelmaren.desktop"),
        QStringLiteral("share/icons/hicolor/48x48/apps/kelmaren.png"),
        QStringLiteral("share/icons/hicolor/128x128/apps/kelmaren.png"),
        QStringLiteral("share/icons/hicolor/256x256/apps/kelmaren.png"),
    };
#else
    static const QStringList files;
#endif
    return files;
}

QString programBelow(const QString& prefix) {
#ifdef Q_OS_WIN
    return prefix + QStringLiteral("/bin/kelmaren.exe");
#else
    return prefix + QStringLiteral("/bin/kelmaren");
#endif
}

// The preferences a returning user's client left after its last project list, so the start goes straight to it.
void writeSignedInPreferences(const QString& configHome) {
    QDir().mkpath(configHome + QStringLiteral("/Kelmaren"));
    QFile file(configHome + QStringLiteral("/Kelmaren/Kelmaren.conf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nuserId=41\nuserName=Asha Verma\nmobileNo=9876543210\ncompanyName=Kelmaren Demo Builders\n"
               "companyId=7\nuserProfile=Project Director\nprofileImg=profile_01.png\ndesingnation=Director\n"
               "userType=1\nloginType=developer\nmycontract=1\naccountmanagment=1\nstatusofsupply=1\n"
               "orderhistory=1\n");
}

} // namespace

class TestInstalled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(buildDir() + QStringLiteral("/CMakeCache.txt")).exists(),
                 "KELMAREN_BUILD_DIR names no build");
    }

    // Installed into a fresh prefix, the program starts on its own files alone and reaches a returning user's
    // project list on the service it is pointed at.
    void installedClientReachesProjectList() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(runToEnd(qEnvironmentVariable("KELMAREN_CMAKE"),
                         {QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), prefix.path()}));
        const QString program = programBelow(prefix.path());
        QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
        for (const QString& file : desktopFiles())
            QVERIFY2(QFileInfo::exists(prefix.filePath(file)), qPrintable(file));

        TestService service;
        QVERIFY(installSampleData(service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                                  QStringLiteral(KELMAREN_SAMPLE_DIR "/media")) > 0);
        QVERIFY(service.start());
        QTemporaryDir home;
        QVERIFY(home.isValid());
        writeSignedInPreferences(home.filePath(QStringLiteral("config")));
        if (QTest::currentTestFailed())
            return;

        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("KELMAREN_SERVICE_URL"), service.baseUrl());
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kelmaren.startup=true"));
        // A program without a console logs to the debugger on Windows unless told otherwise.
        env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
#ifdef Q_OS_WIN
        // The installed program holds only the platform plugin it runs on (windeployqt's choice).
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
#else
        if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("WAYLAND_DISPLAY")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
#endif
        client.setProcessEnvironment(env);
        // Away from the build, so nothing there is found by a relative path.
        client.setWorkingDirectory(home.path());
        QByteArray log = "\n"; // each milestone then follows a line break
        connect(&client, &QProcess::readyReadStandardError, this, [&] { log += client.readAllStandardError(); });
        client.start(program, {});
        QVERIFY2(client.waitForStarted(), qPrintable(client.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(log.contains("\nready ProjectListScreenView ") ||
                                      client.state() == QProcess::NotRunning,
                                  log.constData(), 120'000);
        const bool ready = client.state() == QProcess::Running;
        client.kill();
        client.waitForFinished();
        QVERIFY2(ready, log.constData());
        QVERIFY(std::any_of(service.requests().cbegin(), service.requests().cend(), [](const TestService::Request& r) {
            return r.path.endsWith(u"ws-get-new-projects-details");
        }));
    }

    // The Debian package holds the program, its desktop entry and icon, and depends on the packages of the
    // libraries the program links.
    void debianPackageHoldsProgramAndDependencies() {
        const QString dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (dpkgDeb.isEmpty())
            QSKIP("no dpkg-deb: not a Debian system");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QVERIFY(runToEnd(qEnvironmentVariable("KELMAREN_CPACK"),
                         {QStringLiteral("--config"), buildDir() + QStringLiteral("/CPackConfig.cmake"),
                          QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out.path()}));
        const QStringList debs = QDir(out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        const QString root = out.filePath(QStringLiteral("root"));
        QVERIFY(runToEnd(dpkgDeb, {QStringLiteral("-x"), deb, root}));
        QVERIFY(QFileInfo(programBelow(root + QStringLiteral("/usr"))).isExecutable());
        for (const QString& file : desktopFiles())
            QVERIFY2(QFileInfo::exists(root + QStringLiteral("/usr/") + file), qPrintable(file));

        QFile entry(root + QStringLiteral("/usr/share/applications/kelmaren.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray text = entry.readAll();
        for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Kelmaren\n", "\nExec=kelmaren\n",
                                 "\nIcon=kelmaren\n"})
            QVERIFY2(text.contains(line), line);
        QVERIFY(QRegularExpression(QStringLiteral("\\nCategories=(.*;)?Office;"))
                    .match(QString::fromUtf8(text))
                    .hasMatch());

        QByteArray info;
        QVERIFY(runToEnd(dpkgDeb, {QStringLiteral("--info"), deb}, &info));
        const QRegularExpressionMatch depends =
            QRegularExpression(QStringLiteral("^ Depends: (.*)$"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(info));
        QVERIFY2(depends.hasMatch(), info.constData());
        for (const char* package : {"libqt6widgets6", "libqt6network6", "librlottie", "libc6"})
            QVERIFY2(depends.captured(1).contains(QLatin1String(package)), qPrintable(depends.captured(1)));
    }
};

QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
