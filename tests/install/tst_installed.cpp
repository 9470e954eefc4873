#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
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

struct Run {
    bool reached = false; // the program wrote `until` and was still running
    QByteArray log;       // its standard error, from a line break on
};

// Starts the installed `program` as a user in `home` against `serviceUrl` until its log holds `until`, then ends it.
Run runInstalled(const QString& program, const QString& home, const QString& serviceUrl, const QByteArray& until,
                 const QList<QPair<QString, QString>>& extraEnv = {}) {
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("KELMAREN_SERVICE_URL"), serviceUrl);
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
    for (const auto& [key, value] : extraEnv)
        env.insert(key, value);
    client.setProcessEnvironment(env);
    // Away from the build, so nothing there is found by a relative path.
    client.setWorkingDirectory(home);
    Run run;
    run.log = "\n"; // each milestone then follows a line break
    QObject::connect(&client, &QProcess::readyReadStandardError, &client,
                     [&] { run.log += client.readAllStandardError(); });
    client.start(program, {});
    if (!client.waitForStarted()) {
        run.log += client.errorString().toUtf8();
        return run;
    }
    const bool seen = QTest::qWaitFor([&] { return run.log.contains(until) || client.state() == QProcess::NotRunning; },
                                      kStateWaitMs);
    run.reached = seen && client.state() == QProcess::Running;
    client.kill();
    client.waitForFinished();
    return run;
}

// The plugin files a run loaded (Qt writes them with QT_DEBUG_PLUGINS).
QStringList loadedPlugins(const QByteArray& log) {
    QStringList files;
    static const QRegularExpression loaded(QStringLiteral("\"([^\"]+/plugins/[^\"]+)\" loaded library"));
    for (auto it = loaded.globalMatch(QString::fromUtf8(log)); it.hasNext();)
        files.append(QFileInfo(it.next().captured(1)).canonicalFilePath());
    files.removeDuplicates();
    return files;
}

// The image-format and icon plugins that the kinds of files among the program's assets need.
QStringList assetFormatPlugins() {
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QSet<QString> suffixes;
    QDirIterator it(QStringLiteral(KELMAREN_SAMPLE_DIR "/../../assets"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        suffixes.insert(QFileInfo(it.next()).suffix().toLower());
    QStringList files;
    for (const QString& suffix : std::as_const(suffixes))
        for (const QString& file : QStringList{plugins + QStringLiteral("/imageformats/libq%1.so").arg(suffix),
                                               plugins + QStringLiteral("/iconengines/libq%1icon.so").arg(suffix)})
            if (QFileInfo::exists(file))
                files.append(QFileInfo(file).canonicalFilePath());
    return files;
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
        const QString prefix = installed();
        QVERIFY(!prefix.isEmpty());
        const QString program = programBelow(prefix);
        for (const QString& file : desktopFiles())
            QVERIFY2(QFileInfo::exists(prefix + QLatin1Char('/') + file), qPrintable(file));

        TestService service;
        QVERIFY(installSampleData(service, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                                  QStringLiteral(KELMAREN_SAMPLE_DIR "/media")) > 0);
        QVERIFY(service.start());
        QTemporaryDir home;
        QVERIFY(home.isValid());
        writeSignedInPreferences(home.filePath(QStringLiteral("config")));
        if (QTest::currentTestFailed())
            return;

        const Run run = runInstalled(program, home.path(), service.baseUrl(), "\nready ProjectListScreenView ");
        QVERIFY2(run.reached, run.log.constData());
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
        const QString deb = debianPackage();
        QVERIFY(!deb.isEmpty());
        const QString root = m_package.filePath(QStringLiteral("root"));
        QVERIFY(runToEnd(dpkgDeb, {QStringLiteral("-x"), deb, root}));
        for (const char* file : {"copyright", "changelog.gz", "NOTES"})
            QVERIFY2(QFileInfo::exists(root + QStringLiteral("/usr/share/doc/kelmaren/") + QLatin1String(file)), file);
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

        const QStringList depends = dependsOf(deb);
        QVERIFY(!depends.isEmpty());
        for (const char* package : {"libqt6widgets6", "libqt6network6", "librlottie0-1", "libc6", "libqt6svg6"})
            QVERIFY2(depends.contains(QLatin1String(package)), qPrintable(depends.join(u' ')));

        // Lintian finds no error in it (warnings, such as the missing manual page, may stay).
        const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
        if (lintian.isEmpty()) {
            qInfo("no lintian: the package's form is not checked");
            return;
        }
        QProcess check;
        check.setProcessChannelMode(QProcess::MergedChannels);
        check.start(lintian, {deb});
        QVERIFY(check.waitForFinished(-1));
        const QString findings = QString::fromUtf8(check.readAll());
        QVERIFY2(
            !QRegularExpression(QStringLiteral("^E: "), QRegularExpression::MultilineOption).match(findings).hasMatch(),
            qPrintable(findings));
    }

    // Each Qt plugin the installed program loads (platform, image formats and icons on the way to the project
    // list, the TLS backend on the way to an https service) comes with a package the .deb depends on, and
    // the notes of the archive name that package.
    void everyPluginItLoadsIsDeclared() {
        const QString dpkg = QStandardPaths::findExecutable(QStringLiteral("dpkg"));
        if (dpkg.isEmpty())
            QSKIP("no dpkg: not a Debian system");
        const QString prefix = installed();
        QVERIFY(!prefix.isEmpty());
        const QString deb = debianPackage();
        QVERIFY(!deb.isEmpty());
        const QStringList depends = dependsOf(deb);

        TestService plain;
        QVERIFY(installSampleData(plain, QStringLiteral(KELMAREN_SAMPLE_DIR "/data"),
                                  QStringLiteral(KELMAREN_SAMPLE_DIR "/media")) > 0);
        QVERIFY(plain.start());
        TestService secure;
        QVERIFY(secure.start(0, true));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        writeSignedInPreferences(home.filePath(QStringLiteral("config")));
        if (QTest::currentTestFailed())
            return;
        const QList<QPair<QString, QString>> debugPlugins{{QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1")}};
        const QString program = programBelow(prefix);
        const Run list =
            runInstalled(program, home.path(), plain.baseUrl(), "\nready ProjectListScreenView ", debugPlugins);
        QVERIFY2(list.reached, list.log.right(4000).constData());
        // The test certificate is not trusted: the start-up check fails, after the backend has been loaded.
        const Run tls = runInstalled(program, home.path(), secure.baseUrl(), "\nroot ApiFailWid ", debugPlugins);
        QVERIFY2(tls.reached, tls.log.right(4000).constData());

        QStringList plugins = loadedPlugins(list.log + tls.log);
        for (const char* kind : {"/platforms/", "/tls/"})
            QVERIFY2(std::any_of(plugins.cbegin(), plugins.cend(),
                                 [kind](const QString& f) { return f.contains(QLatin1String(kind)); }),
                     qPrintable(plugins.join(u' ') + QStringLiteral(" has no ") + QLatin1String(kind)));
        // The pictures of other screens load as they open: the formats of the program's own assets count too.
        plugins += assetFormatPlugins();
        QFile notes(prefix + QStringLiteral("/share/doc/kelmaren/NOTES"));
        QVERIFY(notes.open(QIODevice::ReadOnly));
        const QString noted = QString::fromUtf8(notes.readAll());
        for (const QString& plugin : plugins) {
            QByteArray owner;
            QVERIFY(runToEnd(dpkg, {QStringLiteral("-S"), plugin}, &owner));
            const QString package = QString::fromUtf8(owner).section(u':', 0, 0).trimmed();
            QVERIFY2(depends.contains(package), qPrintable(plugin + QStringLiteral(" comes with ") + package));
            QVERIFY2(noted.contains(package + QLatin1Char(':')), qPrintable(package));
        }
    }

private:
    // The build installed into a fresh prefix, once for all the functions; empty when that failed.
    QString installed() {
        if (m_installed.isEmpty() && m_prefix.isValid() &&
            runToEnd(qEnvironmentVariable("KELMAREN_CMAKE"),
                     {QStringLiteral("--install"), buildDir(), QStringLiteral("--prefix"), m_prefix.path()}) &&
            QFileInfo(programBelow(m_prefix.path())).isExecutable())
            m_installed = m_prefix.path();
        return m_installed;
    }

    // The .deb of the build, made once; empty when that failed.
    QString debianPackage() {
        if (!m_deb.isEmpty() || !m_package.isValid())
            return m_deb;
        if (!runToEnd(qEnvironmentVariable("KELMAREN_CPACK"),
                      {QStringLiteral("--config"), buildDir() + QStringLiteral("/CPackConfig.cmake"),
                       QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_package.path()}))
            return {};
        const QStringList debs = QDir(m_package.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        if (debs.size() == 1)
            m_deb = m_package.filePath(debs.first());
        return m_deb;
    }

    // The package names of a .deb's Depends, without versions or alternatives' bars.
    static QStringList dependsOf(const QString& deb) {
        QByteArray info;
        if (!runToEnd(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")}, &info))
            return {};
        QStringList names;
        static const QRegularExpression name(QStringLiteral("(?:^|[,|]\\s*)([a-z0-9][a-z0-9+.-]+)"));
        for (auto it = name.globalMatch(QString::fromUtf8(info).trimmed()); it.hasNext();)
            names.append(it.next().captured(1));
        return names;
    }

    QTemporaryDir m_prefix;
    QString m_installed;
    QTemporaryDir m_package;
    QString m_deb;
};

QTEST_GUILESS_MAIN(TestInstalled)
#include "tst_installed.moc"
