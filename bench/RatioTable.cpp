// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "RatioTable.h"

#include <algorithm>
#include <cstdio>

namespace {

// The unit follows the size: 0.00025 gives "250.00 us" and 0.0025 gives "2.50 ms".
std::string FormatTime(double Seconds)
{
    char Text[32];
    if (Seconds < 1e-3)
        std::snprintf(Text, sizeof Text, "%.2f us", Seconds * 1e6);
    else if (Seconds < 1)
        std::snprintf(Text, sizeof Text, "%.2f ms", Seconds * 1e3);
    else
        std::snprintf(Text, sizeof Text, "%.2f s", Seconds);
    return Text;
}

// Three significant digits at most, and never an exponent.
std::string FormatRatio(double Ratio)
{
    // Decimals shrink as the ratio grows: 12.34 prints as "12.3" and 123.4 as "123".
    char Text[32];
    if (Ratio >= 100)
        std::snprintf(Text, sizeof Text, "%.0f", Ratio);
    else if (Ratio >= 10)
        std::snprintf(Text, sizeof Text, "%.1f", Ratio);
    else if (Ratio >= 0.1)
        std::snprintf(Text, sizeof Text, "%.2f", Ratio);
    else
        std::snprintf(Text, sizeof Text, "%.2g", Ratio);
    return Text;
}

// A run without a time: Google Benchmark 1.7 marks a failed run with error_occurred; from 1.8 on
// a run that failed or was skipped has skipped set, and error_occurred is gone.
template <typename TRun>
auto HasNoTime(const TRun &R, int) -> decltype(R.skipped != decltype(R.skipped){})
{
    return R.skipped != decltype(R.skipped){};
}

template <typename TRun> bool HasNoTime(const TRun &R, long)
{
    return R.error_occurred;
}

} // namespace

bool TRatioTable::ReportContext(const Context &Context)
{
    return FDisplay.ReportContext(Context);
}

void TRatioTable::ReportRuns(const std::vector<Run> &Runs)
{
    FDisplay.ReportRuns(Runs);
    for (const Run &R : Runs) {
        if (HasNoTime(R, 0))
            continue;
        // With repetitions the median comes after the single runs and replaces them.
        if (R.run_type == Run::RT_Aggregate && R.aggregate_name != "median")
            continue;
        FSeconds[R.run_name.function_name] =
            R.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(R.time_unit);
    }
}

void TRatioTable::Finalize()
{
    FDisplay.Finalize();
}

const double *TRatioTable::Seconds(const std::string &Row, const std::string &Column) const
{
    // Null means the cell has no time, which Print shows as a dash.
    const auto It = FSeconds.find(Row + "/" + Column);
    return It == FSeconds.end() ? nullptr : &It->second;
}

void TRatioTable::Print(const std::vector<std::string> &Rows,
                        const std::vector<std::string> &Columns, const std::string &Base,
                        const char *BaseText) const
{
    const bool AnyRan = std::any_of(Rows.begin(), Rows.end(), [&](const std::string &Row) {
        return std::any_of(Columns.begin(), Columns.end(),
                           [&](const std::string &Column) { return Seconds(Row, Column); });
    });
    if (!AnyRan)
        return;
    std::printf("\nTime of one paint as a ratio to %s:\n%s:", BaseText, Base.c_str());
    for (const std::string &Column : Columns) {
        const double *BaseTime = Seconds(Base, Column);
        std::printf("  %s %s", Column.c_str(), BaseTime ? FormatTime(*BaseTime).c_str() : "-");
    }

    std::size_t NameWidth = 4;
    for (const std::string &Row : Rows)
        NameWidth = std::max(NameWidth, Row.size());
    std::printf("\n\n%-*s", static_cast<int>(NameWidth), "case");
    for (const std::string &Column : Columns)
        std::printf("  %10s", Column.c_str());
    std::printf("\n");

    for (const std::string &Row : Rows) {
        std::string Line;
        bool Ran = false;
        for (const std::string &Column : Columns) {
            const double *Time = Seconds(Row, Column);
            const double *BaseTime = Seconds(Base, Column);
            char Cell[48];
            std::snprintf(Cell, sizeof Cell, "  %10s",
                          Time && BaseTime ? FormatRatio(*Time / *BaseTime).c_str() : "-");
            Line += Cell;
            Ran = Ran || Time != nullptr;
        }
        if (Ran)
            std::printf("%-*s%s\n", static_cast<int>(NameWidth), Row.c_str(), Line.c_str());
    }
    std::fflush(stdout);
}
