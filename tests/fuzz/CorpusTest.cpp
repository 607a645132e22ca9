// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// Every input of the fuzzer's seed corpus, run through the same checks in the ordinary builds.
#include "GradientFuzzCase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    std::vector<std::filesystem::path> Files;
    // Each seed's licence is in a .license file beside it, which is not a seed.
    for (const auto &Entry : std::filesystem::directory_iterator(ORVEL_FUZZ_CORPUS))
        if (Entry.is_regular_file() && Entry.path().extension() != ".license")
            Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::string TestName(const std::filesystem::path &File)
{
    std::string Name = File.filename().string();
    for (char &C : Name)
        if (!std::isalnum(static_cast<unsigned char>(C)))
            C = '_';
    return Name;
}

} // namespace

class FuzzCorpusTest : public ::testing::TestWithParam<std::filesystem::path> {};

TEST_P(FuzzCorpusTest, PassesEveryCheck)
{
    std::ifstream In(GetParam(), std::ios::binary);
    ASSERT_TRUE(In) << GetParam();
    const std::vector<std::uint8_t> Bytes{std::istreambuf_iterator<char>(In), {}};
    EXPECT_EQ(RunGradientFuzzCase(Bytes.data(), Bytes.size()), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzCorpusTest, ::testing::ValuesIn(CorpusFiles()),
                         [](const auto &Info) { return TestName(Info.param); });

// An empty or missing corpus would leave the tests above with no case to run.
TEST(FuzzCorpusFilesTest, SeedCorpusIsFound)
{
    EXPECT_FALSE(CorpusFiles().empty());
}
