// SPDX-License-Identifier: MIT
#pragma once
// A CUPS scheduler of the printing test's own, in a temporary folder: its own
// configuration, spool, logs and socket, and one queue, the scheduler's
// default, whose backend (a small script of ours, in a private copy of the
// server's program folder) writes each job into a folder as it came: the
// PDF the program sent. CUPS_SERVER points this process, and every libcups
// client it starts, at the scheduler's socket. Nothing of the machine's own
// (its CUPS configuration, its scheduler, its default printer) is read or
// changed. The scheduler is stopped by its process id when the object goes,
// and, should the test die first, by the kernel with it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

class PrivateScheduler
{
public:
    static constexpr const char *kQueue = "PlotwiseTest";

    PrivateScheduler() = default;
    PrivateScheduler(const PrivateScheduler &) = delete;
    PrivateScheduler &operator=(const PrivateScheduler &) = delete;
    ~PrivateScheduler() { stop(); }

    // Why the scheduler cannot run here, or an empty string. It needs root
    // (the scheduler starts as root and runs its jobs as the user lp) and the
    // Debian packages cups-daemon and cups-client.
    static QString whyNot()
    {
        if (geteuid() != 0)
            return QStringLiteral("a CUPS scheduler starts as root, and this test runs as user %1")
                .arg(geteuid());
        for (const char *tool : { "cupsd", "lpadmin", "lpstat" }) {
            if (findTool(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (Debian packages cups-daemon and "
                                      "cups-client)")
                    .arg(QString::fromLatin1(tool));
        }
        if (!getpwnam("lp") || !getgrnam("lp"))
            return QStringLiteral("there is no user or group lp for the scheduler's jobs");
        if (!QFileInfo(QString::fromLatin1(kServerBin)).isDir())
            return QStringLiteral("CUPS's program folder %1 is missing")
                .arg(QString::fromLatin1(kServerBin));
        return {};
    }

    // Sets the scheduler up and starts it; an empty string, or what failed.
    QString start()
    {
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QDir root(m_dir.path());
        QFile::setPermissions(root.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        for (const char *sub :
            { "conf", "spool/tmp", "log", "run", "cache", "state", "serverbin/backend", "out" }) {
            if (!root.mkpath(QString::fromLatin1(sub)))
                return QStringLiteral("cannot make %1").arg(QString::fromLatin1(sub));
        }
        // The server's own programs, but for the backend folder, which holds
        // ours alone.
        for (const char *sub : { "filter", "daemon", "cgi-bin", "notifier", "monitor", "driver" }) {
            const QString target
                = QString::fromLatin1(kServerBin) + u'/' + QString::fromLatin1(sub);
            if (QFileInfo(target).isDir())
                QFile::link(
                    target, root.filePath(QStringLiteral("serverbin/") + QString::fromLatin1(sub)));
        }
        const QString backend = root.filePath(QStringLiteral("serverbin/backend/plotwisefile"));
        if (!writeFile(backend, backendScript()))
            return QStringLiteral("cannot write the backend");
        // Run as lp (not root): the scheduler wants 0755 and root's ownership.
        QFile::setPermissions(backend,
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);

        const struct passwd *lp = getpwnam("lp");
        const struct group *lpGroup = getgrnam("lp");
        for (const char *sub : { "spool", "spool/tmp", "log", "run", "cache", "state", "out" }) {
            const QByteArray path = QFile::encodeName(root.filePath(QString::fromLatin1(sub)));
            if (chown(path.constData(), lp->pw_uid, lpGroup->gr_gid) != 0)
                return QStringLiteral("cannot give %1 to lp").arg(QString::fromLatin1(sub));
        }

        m_socket = root.filePath(QStringLiteral("run/cups.sock"));
        const QString conf = root.filePath(QStringLiteral("conf/cupsd.conf"));
        const QString files = root.filePath(QStringLiteral("conf/cups-files.conf"));
        if (!writeFile(conf,
                QStringLiteral("Listen %1\n"
                               "LogLevel info\n"
                               "Browsing No\n"
                               "WebInterface No\n"
                               "DefaultAuthType None\n"
                               "<Location />\n"
                               "  Order allow,deny\n"
                               "  Allow all\n"
                               "</Location>\n"
                               "<Policy default>\n"
                               "  <Limit All>\n"
                               "    Order deny,allow\n"
                               "  </Limit>\n"
                               "</Policy>\n")
                    .arg(m_socket)
                    .toUtf8())
            || !writeFile(files,
                QStringLiteral("User lp\n"
                               "Group lp\n"
                               "SystemGroup root\n"
                               "ServerRoot %1/conf\n"
                               "RequestRoot %1/spool\n"
                               "TempDir %1/spool/tmp\n"
                               "CacheDir %1/cache\n"
                               "StateDir %1/state\n"
                               "ServerBin %1/serverbin\n"
                               "DataDir /usr/share/cups\n"
                               "AccessLog %1/log/access_log\n"
                               "ErrorLog %1/log/error_log\n"
                               "PageLog %1/log/page_log\n"
                               "FileDevice No\n")
                    .arg(root.path())
                    .toUtf8()))
            return QStringLiteral("cannot write the configuration");

        // The scheduler dies with this process, however it ends.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
        m_cupsd.start(findTool(QStringLiteral("cupsd")),
            { QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files });
        if (!m_cupsd.waitForStarted())
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        m_pid = m_cupsd.processId();
        for (int i = 0; i < 200 && !QFileInfo::exists(m_socket); ++i) {
            if (m_cupsd.state() != QProcess::Running)
                return QStringLiteral("cupsd stopped at once: ") + errorLog();
            QTest::qWait(50);
        }
        if (!QFileInfo::exists(m_socket))
            return QStringLiteral("cupsd made no socket: ") + errorLog();
        qputenv("CUPS_SERVER", QFile::encodeName(m_socket));

        const QString queue = QString::fromLatin1(kQueue);
        QString error = runTool(QStringLiteral("lpadmin"),
            { QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                QStringLiteral("plotwisefile:") + outputFolder(), QStringLiteral("-D"),
                QStringLiteral("Plotwise test printer") });
        if (error.isEmpty())
            error = runTool(QStringLiteral("lpadmin"), { QStringLiteral("-d"), queue });
        return error;
    }

    // Stops the scheduler, by its process id; true once it is gone.
    bool stop()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(5000);
            }
        }
        return m_cupsd.state() == QProcess::NotRunning;
    }

    qint64 pid() const { return m_pid; }
    QString outputFolder() const { return m_dir.filePath(QStringLiteral("out")); }
    QString errorLog() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll().right(2000))
                                             : QStringLiteral("(no log)");
    }

    // Runs a CUPS tool against the scheduler CUPS_SERVER names (or, with
    // `machine`, against the machine's own); an empty string, or what failed.
    static QString runTool(const QString &tool, const QStringList &arguments,
        QString *output = nullptr, bool machine = false)
    {
        QProcess process;
        if (machine) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("CUPS_SERVER"));
            process.setProcessEnvironment(env);
        }
        process.start(findTool(tool), arguments);
        if (!process.waitForFinished(30000))
            return tool + QStringLiteral(" did not finish");
        if (output)
            *output = QString::fromLocal8Bit(process.readAllStandardOutput());
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return tool + u' ' + arguments.join(u' ') + QStringLiteral(" failed: ")
                + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }

private:
    static constexpr const char *kServerBin = "/usr/lib/cups";

    static QString findTool(const QString &name)
    {
        return QStandardPaths::findExecutable(name,
            { QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
                QStringLiteral("/bin") });
    }

    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && file.write(bytes) == bytes.size();
    }

    // The backend: "plotwisefile:FOLDER" writes job N, titled T, to
    // FOLDER/T-N.pdf, whole or not at all (written under a hidden name, then
    // renamed).
    static QByteArray backendScript()
    {
        return QByteArrayLiteral(
            "#!/bin/sh\n"
            "# Writes each job, as it came, into the folder its device names.\n"
            "if [ $# -eq 0 ]; then\n"
            "    echo 'file plotwisefile \"Unknown\" \"Plotwise test output\"'\n"
            "    exit 0\n"
            "fi\n"
            "umask 022\n"
            "dir=${DEVICE_URI#plotwisefile:}\n"
            "name=$(printf '%s' \"$3\" | tr -c 'A-Za-z0-9._-' '_')\n"
            "part=\"$dir/.$1.part\"\n"
            "if [ -n \"$6\" ]; then cat \"$6\" >\"$part\"; else cat >\"$part\"; fi || exit 1\n"
            "mv \"$part\" \"$dir/$name-$1.pdf\"\n");
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_socket;
    qint64 m_pid = 0;
};
