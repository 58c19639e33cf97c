// The figures a benchmark program reports: `bench/run` prints each as one
// line `name: value` after the program's benchmarks have run.
#pragma once
#include <string>

namespace bench {

// Records a figure; a later report of the same name replaces it.
void Report(const std::string& name, double value);

// Prints every figure, in the order first reported.
void PrintFigures();

// The median of the per-iteration times of a benchmark is what most figures
// are made of; this keeps it simple to take a few manual timings.
double MedianSeconds(int runs, void (*once)(void*), void* context);

// The CPU time this thread has used, in seconds. On a busy machine a ratio
// of two CPU times is far steadier than one of two times on the wall, as
// long as the work measured runs on this thread.
double ThreadCpuSeconds();

}  // namespace bench
