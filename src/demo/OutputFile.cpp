// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#include "OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// The context of the messages in the program's catalogue.
class OutputFile {
    Q_DECLARE_TR_FUNCTIONS(OutputFile)
};

TWriteResult Failure(const QString &Why)
{
    return {Why};
}

// A regular file or a new name: the whole file appears at once or not at all. QSaveFile follows
// a link to the file it names.
TWriteResult ReplaceWhole(const QByteArray &Data, const QString &Path)
{
    QSaveFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Data) != Data.size() || !Out.commit())
        return Failure(Out.errorString());
    return {};
}

// A pipe or a device cannot be replaced, only written to; the write is complete only once the
// device took every byte.
TWriteResult WriteDirectly(const QByteArray &Data, const QString &Path)
{
    QFile Out(Path);
    if (!Out.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || Out.write(Data) != Data.size() ||
        !Out.flush())
        return Failure(Out.errorString());
    Out.close();
    if (Out.error() != QFileDevice::NoError)
        return Failure(Out.errorString());
    return {QString(), true};
}

} // namespace

TWriteResult WriteOutputFile(const QByteArray &Data, const QString &Path)
{
    const QByteArray Name = QFile::encodeName(Path);
    struct stat Target {};
    // stat follows links, so Target is what a link names.
    if (::stat(Name.constData(), &Target) != 0) {
        const int Error = errno;
        if (Error == ELOOP)
            return Failure(OutputFile::tr("a symbolic link in a loop"));
        if (Error == ENOENT)
            return ReplaceWhole(Data, Path);
        return Failure(QString::fromLocal8Bit(std::strerror(Error)));
    }
    if (S_ISREG(Target.st_mode))
        return ReplaceWhole(Data, Path);
    if (S_ISFIFO(Target.st_mode) || S_ISCHR(Target.st_mode))
        return WriteDirectly(Data, Path);
    if (S_ISDIR(Target.st_mode))
        return Failure(OutputFile::tr("a folder, not a file"));
    return Failure(OutputFile::tr("neither a file, a pipe nor a character device"));
}

TArguments DecodeArguments(int Argc, const char *const *Argv)
{
    TArguments Result;
    for (int I = 1; I < Argc; ++I) {
        const QByteArray Bytes(Argv[I]);
        const QString Text = QFile::decodeName(Bytes);
        if (QFile::encodeName(Text) != Bytes) {
            Result.Error = OutputFile::tr("the argument '%1' is not valid text in the locale's "
                                          "encoding; a file name must be")
                               .arg(Text);
            return Result;
        }
        Result.List << Text;
    }
    return Result;
}
