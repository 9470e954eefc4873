// Replays the seed corpus (every file under the given folder) through every fuzz target, without libFuzzer, so
// that the normal build keeps every crasher fixed. Each target must have a folder of its own seeds.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "fuzz_targets.h"

namespace {
// main first reads the whole corpus into memory, then runs each target over every input, including
// the seeds in other targets' folders. A target reports a broken rule through fuzzFailure, which
// throws Failure back to the loop in main; the loop prints it, counts it and goes on with the next
// input. Unreadable files, folders without a target and targets without a folder add to the same
// count. The exit code is 0 for no problems, 1 for some and 2 for a wrong command line.
struct Failure {
    QString what;
};
} // namespace

void fuzzFailure(const QString& what) {
    // Failure has no base class, so a ParseError handler inside a target cannot swallow it.
    throw Failure{what};
}

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    int problems = 0;
    QList<QPair<QString, QByteArray>> inputs;
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
            ++problems;
            continue;
        }
        inputs.append({root.relativeFilePath(f.fileName()), f.readAll()});
    }
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!findFuzzTarget(folder.toUtf8().constData())) {
            std::fprintf(stderr, "corpus/%s belongs to no fuzz target\n", qPrintable(folder));
            ++problems;
        }
    for (const FuzzTarget& target : fuzzTargets()) {
        // Only the folder's existence is checked here.
        if (root.entryList({QString::fromLatin1(target.name)}, QDir::Dirs).isEmpty()) {
            std::fprintf(stderr, "fuzz target %s has no seed folder corpus/%s\n", target.name, target.name);
            ++problems;
        }
        for (const auto& [name, bytes] : inputs) {
            try {
                target.run(bytes);
            } catch (const Failure& f) {
                std::fprintf(stderr, "%s on %s: %s\n", target.name, qPrintable(name), qPrintable(f.what));
                ++problems;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s on %s: uncaught %s\n", target.name, qPrintable(name), e.what());
                ++problems;
            }
        }
    }
    std::printf("%lld inputs through %zu fuzz targets, %d problems\n", qlonglong(inputs.size()), fuzzTargets().size(),
                problems);
    return problems ? 1 : 0;
}
