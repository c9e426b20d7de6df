// SPDX-License-Identifier: MIT
#pragma once

// What tst_progress.cpp, tst_progressdamage.cpp and tst_progressprogram.cpp share.
//
// The progress kept between runs: the record's file written and read back,
// damaged and unwritable files, and the whole program closed in the middle of
// lesson 3 and started again (Continue, the marks, the welcome line, Start
// over). Every record lives in a temporary folder, never in the user's own.
#include "lesson/progress.h"
#include "session/navigation.h"
#include "shellharness.h"
#include "smalldisk.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

using namespace shelltest;
using namespace Qt::StringLiterals;

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files and folders moved aside as damaged in a folder.
inline QStringList damagedCopies(const QString &folder)
{
    return QDir(folder).entryList({ u"progress.damaged-*.json"_s },
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A valid record: on screen 27, exercise 4 passed at the second try, 18
// tried once without a pass.
inline QByteArray validRecord()
{
    return R"({"format": 1, "screen": 27, "student": "Ana",
        "exercises": [
          {"screen": 4, "passed": true, "tries": 2, "date": "2024-03-05T10:20:30"},
          {"screen": 18, "passed": false, "tries": 1, "date": ""}
        ]})"_ba;
}

inline bool isScalingExercise(int n)
{
    return n == 4 || n == 6 || n == 9;
}

inline bool isLineExercise(int n)
{
    return n == 18 || n == 19 || (n >= 38 && n <= 42 && n != 40);
}
