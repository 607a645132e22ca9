// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

// What --screenshot does with each kind of thing its file name can name. Every target lives in a
// temporary folder: the device nodes are made there (as root) or, without the right to make
// them, are the system's own /dev/null and /dev/full, which a user who is not root cannot
// replace. As root each case also runs as the user nobody, through setpriv.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";

bool IsPng(const QByteArray &Data)
{
    return Data.startsWith(PngSignature) && QImage::fromData(Data, "PNG").size() == QSize(535, 374);
}

mode_t KindOf(const QByteArray &Name)
{
    struct stat Node {};
    return ::lstat(Name.constData(), &Node) == 0 ? Node.st_mode & S_IFMT : 0;
}

QByteArray Contents(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("(unreadable)");
}

enum TUser { Self, Nobody };

// The temporary folder of one case and the program's run on its target.
struct TScene {
    QTemporaryDir Dir;
    TUser User = Self;
    int Reader = -1; // the read end of a named pipe, opened before the program runs
    int ExitCode = -1;
    QByteArray Out, Err;

    ~TScene()
    {
        if (Reader >= 0)
            ::close(Reader);
    }

    [[nodiscard]] QByteArray Path(const char *Name) const
    {
        return QFile::encodeName(Dir.path()) + '/' + Name;
    }

    // A file the other user may replace.
    QByteArray File(const char *Name, const QByteArray &Data) const
    {
        QFile Out(QFile::decodeName(Path(Name)));
        EXPECT_TRUE(Out.open(QIODevice::WriteOnly) && Out.write(Data) == Data.size());
        Out.setPermissions(QFileDevice::Permissions(0x6666));
        return Path(Name);
    }

    // A character device with the numbers of one of the system's, or the system's own node when
    // this user may not make one.
    QByteArray Device(const char *Name, unsigned Minor, const char *System) const
    {
        const QByteArray Node = Path(Name);
        if (::mknod(Node.constData(), S_IFCHR | 0666, makedev(1, Minor)) == 0 &&
            ::chmod(Node.constData(), 0666) == 0)
            return Node;
        EXPECT_NE(::geteuid(), 0u) << "root could not make a device node: " << strerror(errno);
        return System;
    }

    // Runs the program on Target, given as the bytes it is whatever the locale makes of them,
    // with standard output into a pipe and standard error into a file, both of which the user
    // running it may open again (as /dev/stdout).
    void Run(const QByteArray &Target)
    {
        QTemporaryDir Streams;
        ASSERT_TRUE(Streams.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(Streams.path()).constData(), 0777), 0);
        int OutPipe[2];
        ASSERT_EQ(::pipe(OutPipe), 0);
        ASSERT_EQ(::fchmod(OutPipe[1], 0666), 0);
        const QByteArray ErrName = QFile::encodeName(Streams.filePath(QStringLiteral("err")));
        const QByteArray SetPriv =
            QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("setpriv")));
        std::vector<const char *> Arguments;
        if (User == Nobody)
            Arguments = {SetPriv.constData(), "--reuid=nobody", "--regid=nogroup",
                         "--clear-groups"};
        Arguments.insert(Arguments.end(),
                         {KESTROVA_PROGRAM, "--screenshot", Target.constData(), nullptr});
        // As on a machine without any display, in a UTF-8 locale.
        std::vector<QByteArray> Variables;
        for (char **Variable = environ; *Variable != nullptr; ++Variable) {
            const QByteArray Entry(*Variable);
            const QByteArray Name = Entry.left(Entry.indexOf('='));
            if (Name != "DISPLAY" && Name != "WAYLAND_DISPLAY" && Name != "QT_QPA_PLATFORM" &&
                Name != "LANG" && Name != "LC_ALL" && (User != Nobody || Name != "HOME"))
                Variables.push_back(Entry);
        }
        Variables.push_back("LANG=C.UTF-8");
        if (User == Nobody)
            Variables.push_back("HOME=" + QFile::encodeName(Dir.path()));
        std::vector<const char *> Environment;
        for (const QByteArray &Entry : Variables)
            Environment.push_back(Entry.constData());
        Environment.push_back(nullptr);
        const pid_t Child = ::fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            const int ErrFile = ::open(ErrName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (ErrFile < 0 || ::fchmod(ErrFile, 0666) != 0 || ::dup2(OutPipe[1], 1) < 0 ||
                ::dup2(ErrFile, 2) < 0)
                ::_exit(127);
            ::execve(Arguments[0], const_cast<char *const *>(Arguments.data()),
                     const_cast<char *const *>(Environment.data()));
            ::_exit(127);
        }
        ::close(OutPipe[1]);
        char Buffer[4096];
        for (ssize_t Size; (Size = ::read(OutPipe[0], Buffer, sizeof Buffer)) != 0;) {
            if (Size > 0)
                Out.append(Buffer, Size);
            else if (errno != EINTR)
                break;
        }
        ::close(OutPipe[0]);
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        if (WIFEXITED(Status))
            ExitCode = WEXITSTATUS(Status);
        Err = Contents(Streams.filePath(QStringLiteral("err")));
    }
};

struct TTargetCase {
    const char *Title;
    std::function<QByteArray(TScene &)> Make; // makes the target, returns its name
    int ExitCode;
    const char *InErr;                                       // a piece of the error, or "" for none
    std::function<void(TScene &, const QByteArray &)> Check; // what became of the target
};

void PrintTo(const TTargetCase &Case, std::ostream *Out)
{
    *Out << Case.Title;
}

const TTargetCase TargetCases[] = {
    {"NewName", [](TScene &S) { return S.Path("new.png"); }, 0, "",
     [](TScene &, const QByteArray &Target) {
         EXPECT_EQ(KindOf(Target), S_IFREG);
         EXPECT_TRUE(IsPng(Contents(QFile::decodeName(Target))));
     }},
    {"RegularFile", [](TScene &S) { return S.File("old.png", "old"); }, 0, "",
     [](TScene &, const QByteArray &Target) {
         EXPECT_EQ(KindOf(Target), S_IFREG);
         EXPECT_TRUE(IsPng(Contents(QFile::decodeName(Target))));
     }},
    {"Link",
     [](TScene &S) {
         S.File("named.png", "old");
         EXPECT_EQ(::symlink("named.png", S.Path("link.png").constData()), 0);
         return S.Path("link.png");
     },
     0, "",
     [](TScene &S, const QByteArray &Target) {
         EXPECT_EQ(KindOf(Target), S_IFLNK) << "the link stays a link";
         EXPECT_EQ(KindOf(S.Path("named.png")), S_IFREG);
         EXPECT_TRUE(IsPng(Contents(QFile::decodeName(S.Path("named.png")))));
     }},
    {"Pipe",
     [](TScene &S) {
         const QByteArray Pipe = S.Path("pipe");
         EXPECT_EQ(::mkfifo(Pipe.constData(), 0666), 0);
         EXPECT_EQ(::chmod(Pipe.constData(), 0666), 0);
         // A reader waits on the pipe, so the program's open does not block; the picture fits
         // in the pipe's buffer.
         S.Reader = ::open(Pipe.constData(), O_RDONLY | O_NONBLOCK);
         EXPECT_GE(S.Reader, 0);
         return Pipe;
     },
     0, "",
     [](TScene &S, const QByteArray &Target) {
         EXPECT_EQ(KindOf(Target), S_IFIFO);
         QByteArray Data(1 << 20, '\0');
         const ssize_t Size = ::read(S.Reader, Data.data(), Data.size());
         ASSERT_GT(Size, 0);
         Data.truncate(Size);
         EXPECT_TRUE(IsPng(Data));
         EXPECT_TRUE(S.Out.isEmpty()) << "no note for a stream: " << S.Out.constData();
     }},
    {"StandardOutput", [](TScene &) { return QByteArray("/dev/stdout"); }, 0, "",
     [](TScene &S, const QByteArray &) { EXPECT_TRUE(IsPng(S.Out)); }},
    {"NullDevice", [](TScene &S) { return S.Device("null", 3, "/dev/null"); }, 0, "",
     [](TScene &, const QByteArray &Target) { EXPECT_EQ(KindOf(Target), S_IFCHR); }},
    {"FullDevice", [](TScene &S) { return S.Device("full", 7, "/dev/full"); }, 1,
     "No space left on device",
     [](TScene &, const QByteArray &Target) { EXPECT_EQ(KindOf(Target), S_IFCHR); }},
    {"Folder",
     [](TScene &S) {
         EXPECT_TRUE(QDir(S.Dir.path()).mkdir(QStringLiteral("folder.png")));
         return S.Path("folder.png");
     },
     1, "a folder, not a file",
     [](TScene &S, const QByteArray &Target) {
         EXPECT_EQ(KindOf(Target), S_IFDIR);
         EXPECT_TRUE(QDir(QFile::decodeName(Target)).isEmpty());
         EXPECT_EQ(QDir(S.Dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                   QStringList{QStringLiteral("folder.png")});
     }},
    {"LinkLoop",
     [](TScene &S) {
         EXPECT_EQ(::symlink("b.png", S.Path("a.png").constData()), 0);
         EXPECT_EQ(::symlink("a.png", S.Path("b.png").constData()), 0);
         return S.Path("a.png");
     },
     1, "a symbolic link in a loop",
     [](TScene &S, const QByteArray &) {
         EXPECT_EQ(KindOf(S.Path("a.png")), S_IFLNK);
         EXPECT_EQ(KindOf(S.Path("b.png")), S_IFLNK);
         EXPECT_EQ(QDir(S.Dir.path())
                       .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)
                       .size(),
                   2);
     }},
    // Bytes that are not UTF-8: the program cannot write under the name it was given, so it
    // writes nothing at all.
    {"UndecodableName", [](TScene &S) { return S.Path("bad\xff\xfe.png"); }, 2,
     "is not valid text in the locale's encoding",
     [](TScene &S, const QByteArray &) {
         EXPECT_TRUE(QDir(S.Dir.path()).isEmpty()) << "nothing written under another name";
     }},
};

// Whether the user nobody may start the program where the build put it: a build inside a
// folder only root may enter (/root, as on a fresh machine) cannot be run by another user.
bool NobodyMayRunTheProgram()
{
    static const bool May = [] {
        QProcess Program;
        Program.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                      {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                       QStringLiteral("--clear-groups"), QStringLiteral(KESTROVA_PROGRAM),
                       QStringLiteral("--version")});
        return Program.waitForFinished(30000) && Program.exitStatus() == QProcess::NormalExit &&
               Program.exitCode() == 0;
    }();
    return May;
}

class ScreenshotTargetTest : public ::testing::TestWithParam<std::tuple<TTargetCase, TUser>> {};

TEST_P(ScreenshotTargetTest, IsWrittenAsItsKindWants)
{
    const auto &[Case, User] = GetParam();
    TScene Scene;
    ASSERT_TRUE(Scene.Dir.isValid());
    Scene.User = User;
    if (User == Nobody) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "running as another user needs root";
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            GTEST_SKIP() << "setpriv (util-linux) is not installed";
        if (!NobodyMayRunTheProgram())
            GTEST_SKIP() << "the user nobody cannot run " KESTROVA_PROGRAM
                            " (the build lies in a folder only its owner may enter)";
        ASSERT_EQ(::chmod(QFile::encodeName(Scene.Dir.path()).constData(), 0777), 0);
    }
    const QByteArray Target = Case.Make(Scene);
    Scene.Run(Target);
    EXPECT_EQ(Scene.ExitCode, Case.ExitCode) << Scene.Err.constData();
    if (*Case.InErr != '\0')
        EXPECT_TRUE(Scene.Err.contains(Case.InErr)) << Scene.Err.constData();
    else
        EXPECT_FALSE(Scene.Err.contains("cannot write")) << Scene.Err.constData();
    Case.Check(Scene, Target);
}

INSTANTIATE_TEST_SUITE_P(Kestrova, ScreenshotTargetTest,
                         ::testing::Combine(::testing::ValuesIn(TargetCases),
                                            ::testing::Values(Self, Nobody)),
                         [](const auto &Info) {
                             return std::string(std::get<0>(Info.param).Title) +
                                    (std::get<1>(Info.param) == Nobody ? "AsNobody" : "");
                         });

} // namespace
