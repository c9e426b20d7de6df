// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

// Runs a command to its end; true when it succeeded.
inline bool runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// A small file system of the test's own, mounted on a temporary folder and
// taken away again: a disk that can be filled, or made read-only, without
// touching any of the machine's. Mounting needs root; without it Mounted()
// says false and the test that needs it skips.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &size)
    {
        using namespace Qt::StringLiterals;
        m_mounted = m_dir.isValid() && ::geteuid() == 0
            && runToEnd(u"mount"_s,
                { u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size="_s + size, u"plotwise-test"_s,
                    m_dir.path() });
    }
    ~SmallDisk()
    {
        using namespace Qt::StringLiterals;
        if (m_mounted)
            runToEnd(u"umount"_s, { u"-l"_s, m_dir.path() });
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    bool makeReadOnly()
    {
        using namespace Qt::StringLiterals;
        return runToEnd(u"mount"_s, { u"-o"_s, u"remount,ro"_s, m_dir.path() });
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
