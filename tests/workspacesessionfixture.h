// SPDX-License-Identifier: MIT
#pragma once

// The own-data session's tests work in a temporary folder: files written
// there, a table filled with a lab's values, a file opened to its end, and a
// long file for the progress of opening.
#include "exercise/measurementsave.h"
#include "session/workspacesession.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

class WorkspaceSessionFixture : public QObject
{
protected:
    QTemporaryDir m_dir;

    QString pathOf(const QString &name) const { return m_dir.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(pathOf(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test file");
        return file.fileName();
    }
    static void fill(WorkspaceSession &session)
    {
        MeasurementSheet &sheet = session.sheet();
        sheet.setColumn(0, { u"Current"_s, u"mA"_s });
        sheet.setColumn(1, { u"Voltage"_s, u"V"_s });
        const char *cells[][2] = { { "1.0", "2.1" }, { "2.0", "3.9" }, { "3.0", "6.2" },
            { "4", "abc" }, { "5.00", "10.1" } };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 2; ++c)
                sheet.setCell(r, c, QString::fromLatin1(cells[r][c]));
        session.noteSheetEdited();
    }
    // Opens and waits for the thread; whether it opened.
    static bool openAndWait(WorkspaceSession &session, const QString &path)
    {
        QSignalSpy finished(&session, &WorkspaceSession::openFinished);
        session.open(path);
        if (!finished.wait(20000))
            return false;
        return finished.first().first().toBool();
    }
    static QByteArray longFile(int nRows)
    {
        QByteArray bytes = "Time (s),Distance (m)\n";
        bytes.reserve(nRows * 20);
        for (int n = 0; n < nRows; ++n)
            bytes += QByteArray::number(n) + ',' + QByteArray::number(n * 0.5) + '\n';
        return bytes;
    }
};
