// Record parsing against bare QJsonDocument parsing on the same bytes, for large replies made from the sample data.
//
//   kelmaren-bench-parse [data-dir]
//
// Prints one line per case: parse <case> <records-ms> <bare-ms> <ratio> (medians of 15 paired runs).
// KELMAREN_BENCH_CLOCK=cpu times both in the process's processor time (the record reader's helper threads included).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "core/records/get_project_management.h"
#include "modules/signin/records/get_team_list.h"
#include "shell/records/get_project_list.h"

namespace {

constexpr int kRuns = 15;

// The reply a data file gives by default (files with "cases" keep it under "default").
QJsonObject sampleReply(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kelmaren-bench-parse: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    return doc.contains(QLatin1String("cases")) ? doc.value(QLatin1String("default")).toObject() : doc;
}

// The reply with every list of its "Response" repeated `times` times.
QByteArray scaled(const QJsonObject& reply, int times) {
    QJsonObject response = reply.value(QLatin1String("Response")).toObject();
    for (auto it = response.begin(); it != response.end(); ++it) {
        if (!it.value().isArray())
            continue;
        const QJsonArray one = it.value().toArray();
        QJsonArray many;
        for (int i = 0; i < times; ++i)
            for (const QJsonValue& e : one)
                many.append(e);
        it.value() = many;
    }
    QJsonObject out = reply;
    out.insert(QStringLiteral("Response"), response);
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

// The reply scaled to about `bytes` bytes (its size grows linearly with the repeat count).
QByteArray ofSize(const QJsonObject& reply, qsizetype bytes) {
    const qsizetype one = scaled(reply, 1).size();
    const qsizetype perCopy = scaled(reply, 2).size() - one;
    const int times = int(std::max<qsizetype>(1, (bytes - (one - perCopy) + perCopy - 1) / perCopy));
    return scaled(reply, times);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The process's processor time in milliseconds (every thread's), for KELMAREN_BENCH_CLOCK=cpu.
double processCpuMs() {
#ifdef CLOCK_PROCESS_CPUTIME_ID
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
#else
    return 0;
#endif
}

// On the wall clock, or with KELMAREN_BENCH_CLOCK=cpu in processor time: on a machine busy with other work the
// wall clock mostly measures the others, and a reading thread that waits for a processor holds up the rest.
template <class F> double timeMs(F&& f) {
    static const bool cpu = qgetenv("KELMAREN_BENCH_CLOCK") == "cpu";
    if (cpu) {
        const double start = processCpuMs();
        f();
        return processCpuMs() - start;
    }
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e6;
}

volatile qsizetype g_sink; // keeps the parses from being optimised away

struct Case {
    const char* name;
    const char* file;
    std::function<qsizetype(const QByteArray&)> records;
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString dataDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KELMAREN_SAMPLE_DATA);

    const std::vector<Case> cases = {
        {"project-list", "get-new-projects-details.json",
         [](const QByteArray& b) { return getprojectlistFromJson(b).Response->project_details.size(); }},
        {"project-home", "project-management-web.json",
         [](const QByteArray& b) { return ProjectManagementFromJson(b).Response->project_structure.size(); }},
        {"team-list", "project-teamlist.json",
         [](const QByteArray& b) { return getTeamListFromJson(b).Response.Tema_Details.size(); }},
    };
    const struct {
        const char* name;
        qsizetype bytes;
    } sizes[] = {{"1mb", 1 << 20}, {"10mb", 10 << 20}};

    for (const Case& c : cases) {
        const QJsonObject reply = sampleReply(dataDir + u'/' + QLatin1String(c.file));
        for (const auto& size : sizes) {
            const QByteArray body = ofSize(reply, size.bytes);
            auto records = [&] { g_sink = c.records(body); };
            auto bare = [&] { g_sink = QJsonDocument::fromJson(body).isObject(); };
            records(); // warm up both
            bare();
            std::vector<double> r, b;
            for (int i = 0; i < kRuns; ++i) {
                // Alternate which runs first, so neither always meets a warm cache.
                if (i % 2) {
                    b.push_back(timeMs(bare));
                    r.push_back(timeMs(records));
                } else {
                    r.push_back(timeMs(records));
                    b.push_back(timeMs(bare));
                }
            }
            const double rm = median(r), bm = median(b);
            std::printf("parse %s-%s %.2f %.2f %.2f\n", c.name, size.name, rm, bm, rm / bm);
            std::fflush(stdout);
        }
    }
    return 0;
}
