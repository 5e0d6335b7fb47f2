#include "benchmarks/support/Limits.h"

#include <cstdlib>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return qf::allLimitsMet() ? EXIT_SUCCESS : EXIT_FAILURE;
}
