#pragma once

#include <QByteArray>
#include <QString>
#include <span>

// One fuzz target: a parser of outside input run on arbitrary bytes. It must neither crash nor break its own
// invariants; a broken invariant is reported through fuzzFailure.
struct FuzzTarget {
    const char* name; // also the folder of its seed corpus: corpus/<name>/
    void (*run)(const QByteArray& input);
};

std::span<const FuzzTarget> fuzzTargets();
const FuzzTarget* findFuzzTarget(const char* name);

// Reports a broken invariant: aborts under libFuzzer, fails the replayed file otherwise.
[[noreturn]] void fuzzFailure(const QString& what);
