// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Random Designer sessions with the package: a bounded run for every build, a longer one on
// request, and the sessions that once found a fault, kept as they were found.
//
// ORVEL_SESSION_SEED=N    first seed (default 1); the sessions use N, N+1, ...
// ORVEL_SESSION_SESSIONS  number of sessions (default 2)
// ORVEL_SESSION_OPS       operations per session (default 100)
// ORVEL_SESSION_SECONDS   keep starting sessions until this many seconds have passed
// ORVEL_SESSION_TRACE     print every operation as it runs (for a replay that crashes)

#include "DesignerSession.h"
#include "DesignerHost.h"
#include "Palette_p.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <iostream>

namespace {

std::uint64_t Setting(const char *Name, std::uint64_t Default)
{
    bool Ok = false;
    const std::uint64_t Value = qEnvironmentVariable(Name).toULongLong(&Ok);
    return Ok ? Value : Default;
}

class DesignerSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Host = new TDesignerHost; }
    static void TearDownTestSuite()
    {
        delete Host;
        Host = nullptr;
    }

    // Runs one session to its end; a failure reports the seed and the last operations.
    static void RunSession(std::uint64_t Seed, int Operations, std::set<std::size_t> *States,
                           int *Done = nullptr)
    {
        // The package's gradients live in the library this process links, so their palettes
        // are counted here.
        TDesignerSession Session(*Host, Seed, &Orvel::Internal::LivePaletteCount);
        for (int Index = 0; Index < Operations && Session.Step(); ++Index) {
        }
        Session.Finish();
        EXPECT_FALSE(Session.Failed()) << Session.Report();
        if (States != nullptr)
            States->insert(Session.States().begin(), Session.States().end());
        if (Done != nullptr)
            *Done += Session.Operations();
    }

    static TDesignerHost *Host;
};

TDesignerHost *DesignerSessionTest::Host = nullptr;

TEST_F(DesignerSessionTest, RandomSessionsLoseNothing)
{
    const std::uint64_t First = Setting("ORVEL_SESSION_SEED", 1);
    const std::uint64_t Sessions = Setting("ORVEL_SESSION_SESSIONS", 2);
    const int Operations = static_cast<int>(Setting("ORVEL_SESSION_OPS", 100));
    const std::uint64_t Seconds = Setting("ORVEL_SESSION_SECONDS", 0);
    QElapsedTimer Clock;
    Clock.start();
    std::set<std::size_t> States;
    int Done = 0;
    std::uint64_t Seed = First;
    for (; Seed < First + Sessions || Clock.elapsed() < static_cast<qint64>(Seconds) * 1000;
         ++Seed) {
        RunSession(Seed, Operations, &States, &Done);
        if (HasFailure())
            break;
    }
    std::cout << "sessions " << Seed - First + (HasFailure() ? 1 : 0) << " (seeds " << First << ".."
              << Seed - (HasFailure() ? 0 : 1) << "), operations " << Done
              << ", distinct form texts " << States.size() << ", seconds "
              << Clock.elapsed() / 1000.0 << "\n";
}

// Sessions that found a fault, replayed as they ran when they found it.
struct TFoundSession {
    const char *Title;
    std::uint64_t Seed;
    int Operations;
};

class FoundSessionTest : public DesignerSessionTest,
                         public ::testing::WithParamInterface<TFoundSession> {};

TEST_P(FoundSessionTest, LosesNothing)
{
    RunSession(GetParam().Seed, GetParam().Operations, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, FoundSessionTest,
    ::testing::Values(
        // A colour written to a selection, then undo all and redo all.
        TFoundSession{"ColourOnASelection", 2014, 289},
        // A system colour picked by name, a preview in the Gradient Designer, undo all: the
        // colour must come back as the colour it was, not as the system colour's value.
        TFoundSession{"SystemColourPickUndone", 2001, 282},
        // clNone picked for a colour of its own, then the Gradient Designer: undo all must not
        // leave the colour saved.
        TFoundSession{"NoneOnAColourOfItsOwn", 2008, 95}),
    [](const auto &Info) { return std::string(Info.param.Title); });

} // namespace
