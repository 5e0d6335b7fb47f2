#include "base/ILogUtil.h"
#include "benchmarks/support/Limits.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Shows only errors. After one, the figures may be those of work that was never done.
struct ErrorSink : qf::ILogSink {
    void write(qf::LogLevel level, const char* line) override {
        if (level == qf::LogLevel::Error) {
            std::fprintf(stderr, "error: %s\n", line);
            sawError = true;
        }
    }

    bool sawError = false;
};

} // namespace

int main(int argc, char** argv) {
    ErrorSink errors;
    qf::ILogUtil::getInstance()->setSink(&errors);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    qf::ILogUtil::getInstance()->setSink(nullptr);
    benchmark::Shutdown();
    return qf::allLimitsMet() && !errors.sawError ? EXIT_SUCCESS : EXIT_FAILURE;
}
