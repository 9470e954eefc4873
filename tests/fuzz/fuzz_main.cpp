// The libFuzzer entry: KELMAREN_FUZZ_TARGET names the target to run ("list" prints them all).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz_targets.h"

namespace {
// Set by LLVMFuzzerInitialize before the first input runs; null until then, hence the "?" in
// fuzzFailure.
const FuzzTarget* g_target = nullptr;
}

void fuzzFailure(const QString& what) {
    std::fprintf(stderr, "fuzz target %s: %s\n", g_target ? g_target->name : "?", qPrintable(what));
    // libFuzzer treats the abort as a crash and saves the input that led to it.
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("KELMAREN_FUZZ_TARGET");
    if (name && std::strcmp(name, "list") == 0) {
        for (const FuzzTarget& t : fuzzTargets())
            std::printf("%s\n", t.name);
        std::exit(0);
    }
    // An unset variable and an unknown name both give null and exit with 2, so later calls can use
    // g_target unchecked.
    g_target = name ? findFuzzTarget(name) : nullptr;
    if (!g_target) {
        std::fprintf(stderr, "set KELMAREN_FUZZ_TARGET to one of the targets (KELMAREN_FUZZ_TARGET=list)\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    // fromRawData wraps libFuzzer's buffer without copying, so the bytes have no terminating zero
    // and a target must not keep the array after it returns.
    g_target->run(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
