// The main of every benchmark program: an offscreen QApplication, the
// benchmarks (their table goes to stderr, for people), then the figures on
// stdout, for bench/run.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <iostream>

#include "support/Figures.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::ConsoleReporter table;
  table.SetOutputStream(&std::cerr);
  table.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  bench::PrintFigures();
  return 0;
}
