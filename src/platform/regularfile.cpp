// SPDX-License-Identifier: MIT
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The context of this file's texts for translation.
struct RegularFile
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)
};

} // namespace

namespace platform {

bool readRegularFile(
    const QString &path, qint64 maxSize, QByteArray *bytes, QString *reason, bool *missing)
{
    if (missing)
        *missing = false;
    bytes->clear();
    // Without O_NONBLOCK, opening a named pipe waits until some program
    // opens it for writing, which may be never.
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (missing)
            *missing = error == ENOENT || error == ENOTDIR;
        *reason = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *reason = S_ISDIR(info.st_mode) ? RegularFile::tr("a folder stands in its place")
                                        : RegularFile::tr("it is not a regular file");
        ::close(fd);
        return false;
    }
    if (maxSize >= 0 && info.st_size > maxSize) {
        *reason = RegularFile::tr("the file is far too large");
        ::close(fd);
        return false;
    }
    // A regular file never blocks; the flag only mattered for the open.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QByteArray read;
    QString error;
    {
        QFile file;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
            error = file.errorString();
        } else {
            // The file may grow between the size check and the read: one
            // byte more than allowed tells.
            read = maxSize >= 0 ? file.read(maxSize + 1) : file.readAll();
            if (file.error() != QFileDevice::NoError)
                error = file.errorString();
        }
    }
    ::close(fd);
    if (!error.isEmpty()) {
        *reason = error;
        return false;
    }
    if (maxSize >= 0 && read.size() > maxSize) {
        *reason = RegularFile::tr("the file is far too large");
        return false;
    }
    *bytes = read;
    reason->clear();
    return true;
}

} // namespace platform
