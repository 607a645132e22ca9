// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What became of a write: Error is empty when the data was written, otherwise it says why not
// ("a folder, not a file"). Streamed tells that the data went into a pipe or a device, where a
// note on the same stream would land in the data.
struct TWriteResult {
    QString Error;
    bool Streamed = false;

    [[nodiscard]] bool Written() const { return Error.isEmpty(); }
};

// Writes Data to what Path names, by what it is:
// - a regular file, or a name that does not exist yet: replaced whole through a temporary file
//   beside it, renamed over it once complete, so a failed write leaves neither a partial file
//   nor the old one spoilt;
// - a symbolic link: followed to the file it names, which is then treated as above (the link
//   itself stays);
// - a pipe or a character device (a terminal, /dev/stdout, /dev/null): written directly, and a
//   write the device refuses (a full /dev/full) is an error;
// - a folder, a link in a loop, anything else (a socket, a block device): an error, and nothing
//   is touched.
// The file-system name is QFile::encodeName(Path).
[[nodiscard]] TWriteResult WriteOutputFile(const QByteArray &Data, const QString &Path);

// The command line's arguments as text, or an error for an argument whose bytes are not text in
// the locale's encoding: such a name could not be written under the name it was given, since
// its text would name another file (a UTF-8 locale decodes each invalid byte to U+FFFD).
struct TArguments {
    QStringList List; // the arguments after the program name
    QString Error;    // empty when every argument is text
};
[[nodiscard]] TArguments DecodeArguments(int Argc, const char *const *Argv);
