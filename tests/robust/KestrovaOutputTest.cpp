// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// The demonstration program's command line with bad arguments, and where it writes: only the
// file the user names, and nothing at all when that write fails.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

// Runs the program named by KESTROVA_PROGRAM as a child process inside a temporary folder tree and
// judges it by its exit code, its error text and the files it leaves. TSandbox creates the
// folders, Run points the child's environment at them and returns a TRun, and the tests then list
// what the folders hold. A refused command line is expected to exit with 2, a failed write with 1.
struct TRun {
    // Stays -1 when the program could not be started or crashed, which matches none of the exit
    // codes the tests expect.
    int ExitCode = -1;
    QString Err;
};

// A place for the program to write into, and private folders for everything the platform
// might write on its own (settings, caches, runtime files), which must all stay empty.
class TSandbox {
public:
    TSandbox()
    {
        for (const char *Name : {"out", "home", "config", "cache", "data", "runtime"})
            QDir(Root.path()).mkdir(QString::fromLatin1(Name));
        // The XDG rules want the runtime folder open to its owner alone, and Qt warns on standard
        // error about other permissions.
        QFile::setPermissions(Path("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    [[nodiscard]] QString Path(const char *Folder) const
    {
        return Root.filePath(QString::fromLatin1(Folder));
    }
    [[nodiscard]] QString Out(const char *File) const
    {
        return Path("out") + "/" + QString::fromLatin1(File);
    }
    [[nodiscard]] QStringList Contents(const char *Folder) const
    {
        // Hidden entries count too, so a dot file left behind is noticed; leaving out "." and ".."
        // makes an untouched folder give an empty list.
        return QDir(Path(Folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Runs the program without a display. A file size limit makes writes beyond it fail.
    TRun Run(const QStringList &Arguments, rlim_t FileSizeLimit = RLIM_INFINITY) const
    {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        // The test's own display or platform choice would otherwise be inherited by the child.
        for (const char *Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            Env.remove(Name);
        Env.insert("HOME", Path("home"));
        Env.insert("XDG_CONFIG_HOME", Path("config"));
        Env.insert("XDG_CACHE_HOME", Path("cache"));
        Env.insert("XDG_DATA_HOME", Path("data"));
        Env.insert("XDG_RUNTIME_DIR", Path("runtime"));
        QProcess Program;
        Program.setProcessEnvironment(Env);
        // A file written under a relative name, such as shot.png, also lands in the folder the
        // tests list.
        Program.setWorkingDirectory(Path("out"));
        // This runs in the child between fork and exec, so the test process keeps its own limits,
        // while the ignored signal and the file size limit carry over into the program.
        Program.setChildProcessModifier([FileSizeLimit] {
            // A write past the limit then fails with an error instead of ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit Limit{FileSizeLimit, FileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &Limit);
        });
        Program.start(KESTROVA_PROGRAM, Arguments);
        TRun Result;
        // The wait has no timeout, so a program that hangs holds the test as well.
        if (!Program.waitForFinished(-1) || Program.exitStatus() != QProcess::NormalExit)
            return Result;
        Result.ExitCode = Program.exitCode();
        Result.Err = QString::fromLocal8Bit(Program.readAllStandardError());
        return Result;
    }

    void ExpectPlatformFoldersEmpty() const
    {
        for (const char *Folder : {"home", "config", "cache", "data", "runtime"})
            EXPECT_EQ(Contents(Folder), QStringList()) << Folder;
    }

private:
    // Deletes the whole tree when the sandbox goes, so no test sees the files of another.
    QTemporaryDir Root;
};

struct TBadCase {
    const char *Title;
    QStringList Arguments;
    int ExitCode;
    const char *InErr;
};

void PrintTo(const TBadCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

} // namespace

class KestrovaBadArgumentTest : public ::testing::TestWithParam<TBadCase> {};

TEST_P(KestrovaBadArgumentTest, SaysWhatIsWrongAndWritesNothing)
{
    const TBadCase &C = GetParam();
    const TSandbox Box;
    QStringList Arguments = C.Arguments;
    // The case table is built before a sandbox exists, so OUT stands in for its folder:
    // "OUT/a.png" becomes the path of a.png inside "out".
    Arguments.replaceInStrings("OUT", Box.Path("out"));
    const TRun Run = Box.Run(Arguments);
    EXPECT_EQ(Run.ExitCode, C.ExitCode);
    EXPECT_TRUE(Run.Err.contains(C.InErr)) << Run.Err.toStdString();
    EXPECT_EQ(Box.Contents("out"), QStringList());
    Box.ExpectPlatformFoldersEmpty();
}

// The last two cases are well-formed command lines that fail only on writing, hence 1 instead of
// 2. Several others pair a usable file name with a bad option, so the empty folder shows that the
// arguments were refused before anything was written. The titles become test names and must stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Arguments, KestrovaBadArgumentTest,
    ::testing::Values(
        TBadCase{"EmptyFileName", {"--screenshot="}, 2, "--screenshot needs a file name"},
        TBadCase{"Positional", {"shot.png"}, 2, "unexpected argument 'shot.png'"},
        TBadCase{"QtOption", {"-platform", "offscreen"}, 2, "unknown option '-platform'"},
        TBadCase{"TwoScreenshots",
                 {"--screenshot", "OUT/a.png", "--screenshot", "OUT/b.png"},
                 2,
                 "--screenshot given more than once"},
        TBadCase{"ScaleNotANumber",
                 {"--screenshot", "OUT/a.png", "--scale", "two"},
                 2,
                 "--scale needs a number from 1 to 4"},
        TBadCase{"ScaleMissing", {"--screenshot", "OUT/a.png", "--scale"}, 2, "--scale needs"},
        TBadCase{
            "ScaleOutOfRange", {"--scale=4.5", "--screenshot", "OUT/a.png"}, 2, "--scale needs"},
        TBadCase{"ScaleNegative", {"--scale=-2", "--screenshot", "OUT/a.png"}, 2, "--scale needs"},
        TBadCase{"TwoScales",
                 {"--scale", "2", "--screenshot", "OUT/a.png", "--scale=2"},
                 2,
                 "--scale given more than once"},
        TBadCase{"FolderAsFile", {"--screenshot", "OUT"}, 1, "cannot write the screenshot"},
        TBadCase{
            "MissingFolder", {"--screenshot", "OUT/none/k.png"}, 1, "cannot write the screenshot"}),
    [](const auto &Info) { return std::string(Info.param.Title); });

TEST(KestrovaOutputTest, WritesOnlyTheNamedFile)
{
    const TSandbox Box;
    // Without a size limit this command succeeds, which ties the failure in the next test to the
    // limit and not to the arguments.
    const TRun Run = Box.Run({"--screenshot", Box.Out("shot.png")});
    EXPECT_EQ(Run.ExitCode, 0) << Run.Err.toStdString();
    EXPECT_EQ(Box.Contents("out"), QStringList{"shot.png"});
    Box.ExpectPlatformFoldersEmpty();
}

// The disk fills up half-way through the picture: no partial file is left, no temporary one
// either, and a file that was there before keeps its content.
TEST(KestrovaOutputTest, FailedWriteLeavesNothingBehind)
{
    const TSandbox Box;
    // The limit is 4096 bytes per file, so the test relies on the picture taking more than that.
    const TRun Fresh = Box.Run({"--screenshot", Box.Out("shot.png")}, 4096);
    EXPECT_EQ(Fresh.ExitCode, 1);
    EXPECT_TRUE(Fresh.Err.contains("cannot write the screenshot")) << Fresh.Err.toStdString();
    EXPECT_EQ(Box.Contents("out"), QStringList());

    QFile Old(Box.Out("old.png"));
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.write("the picture of yesterday");
    // Closing flushes the text to disk before the program runs against the same path.
    Old.close();
    const TRun Over = Box.Run({"--screenshot", Box.Out("old.png")}, 4096);
    EXPECT_EQ(Over.ExitCode, 1);
    // A lone old.png rules out a temporary file beside it; reading it back then shows it was
    // neither truncated nor partly overwritten.
    EXPECT_EQ(Box.Contents("out"), QStringList{"old.png"});
    ASSERT_TRUE(Old.open(QIODevice::ReadOnly));
    EXPECT_EQ(Old.readAll(), "the picture of yesterday");
    Box.ExpectPlatformFoldersEmpty();
}
