// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <functional>
#include <latch>
#include <thread>
#include <vector>

// Runs Work(Index) on Count threads at once, all let go together so that they overlap, and
// waits for every one.
inline void RunTogether(int Count, const std::function<void(int)> &Work)
{
    std::latch Start(Count);
    std::vector<std::thread> Threads;
    Threads.reserve(static_cast<std::size_t>(Count));
    for (int I = 0; I < Count; ++I)
        Threads.emplace_back([&, I] {
            Start.arrive_and_wait();
            Work(I);
        });
    for (std::thread &T : Threads)
        T.join();
}

// As many threads as the public functions promise to take at once.
inline constexpr int ThreadCount = 8;
