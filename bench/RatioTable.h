// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Passes every run on to the library's own reporter and keeps its time, so that the runs can be
// printed afterwards as a table of ratios to one base case of the same column. A run named
// "row/column" lands in that cell.
class TRatioTable : public benchmark::BenchmarkReporter {
public:
    explicit TRatioTable(benchmark::BenchmarkReporter &Display) : FDisplay(Display) {}

    bool ReportContext(const Context &Context) override;
    void ReportRuns(const std::vector<Run> &Runs) override;
    void Finalize() override;

    // One line with the absolute times of Base, then one line for each row that ran; nothing
    // when no row ran. BaseText says what Base is, in the table's heading.
    void Print(const std::vector<std::string> &Rows, const std::vector<std::string> &Columns,
               const std::string &Base,
               const char *BaseText = "one solid fill of the same size") const;

private:
    [[nodiscard]] const double *Seconds(const std::string &Row, const std::string &Column) const;

    benchmark::BenchmarkReporter &FDisplay;
    std::map<std::string, double> FSeconds;
};
