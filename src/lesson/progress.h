// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <span>

class PlotwiseDoc;
class QFileInfo;

// What one exercise screen has seen of the student: whether it was passed,
// how many graded tries it took (counted up to and including the first pass),
// when it was first passed, and how many graded tries came after that pass
// (the exercise repeated for practice; they change nothing else).
struct ExerciseProgress
{
    bool m_passed = false;
    int m_tries = 0;
    QDateTime m_passedAt;
    int m_repeatTries = 0;
};

// The student's progress, kept between runs: the screen the student was last
// on, each exercise's record and the student's name for the teacher's report.
// It lives in a small JSON file in the user's data folder, written whole and
// atomically after every change; a save that fails (a full disk, a folder
// that cannot be written) leaves the last good record as it was. A file that
// cannot be read or makes no sense never stops the program: it is moved aside
// under another name (see Load) and a fresh record begins; when it cannot be
// moved aside, or was written by a newer Plotwise, it is left untouched and
// nothing is saved in this run. takeProblem says each kind of problem once
// per run.
//
// The record only watches the lesson: the marks it restores into the
// document are the ones the repeat offer already reads, and it changes no
// screen, check or count of the lesson itself.
class Progress
{
    Q_DECLARE_TR_FUNCTIONS(Progress)

public:
    // How the last Load went.
    enum class LoadResult {
        Fresh, // no file yet: an empty record
        Loaded, // the file was read
        Damaged, // the file could not be read or made no sense: an empty record
        Newer, // written by a newer Plotwise: left alone, an empty record, no saving
    };

    // The longest student's name kept, in UTF-16 code units; a longer one,
    // typed or read, keeps its beginning.
    static constexpr int kMaxNameLength = 200;
    static QString limitName(const QString &name);

    // A record kept in the file at `path`; an empty path keeps it in memory
    // only.
    explicit Progress(QString path = QString());

    // The file the program keeps its record in: progress.json in the user's
    // data folder for the application (QStandardPaths::AppDataLocation).
    static QString defaultFilePath();

    // The exercise screens, in lesson order: the screens whose Forward runs a
    // check, as the screen table has them.
    static std::span<const int> exerciseScreens();
    static bool isExerciseScreen(int n);
    // The lesson (1 to 5) screen n belongs to, or 0 for the welcome and final
    // screens and numbers outside 0 to 54.
    static int lessonOfScreen(int n);

    // Reads the file. A damaged file (unreadable, not JSON, values of the
    // wrong type or out of range, a folder, a named pipe or a device in its
    // place) is renamed beside itself to "progress.damaged-<date and
    // time>.json" and the record starts empty (the student's name too); when
    // it cannot be renamed it stays, and saving is off for this run. A record
    // of a later format stays too, with saving off. A name longer than
    // kMaxNameLength keeps its beginning. takeProblem then says what happened.
    // Temporary files that earlier saves left behind when they were cut short
    // are removed first. Nothing here waits for a writer of a named pipe.
    LoadResult load();
    // Writes the whole record atomically (QSaveFile). False, with a problem
    // noted for takeProblem, when it cannot be written completely: the file
    // on the disk then stays as it was. False without a word when saving is
    // off; true without a file.
    bool save();
    // Whether saves are off for this run (see Load).
    bool savingBlocked() const { return m_saveBlocked; }

    // The student is on screen n. The welcome screen (0) is no place to come
    // back to and leaves the record alone. Saves when the place changes.
    void noteScreen(int n);
    // A graded try on exercise screen n (a check that ran, passed or not; a
    // cancelled dialog is no try). Saves.
    void noteAttempt(int n, bool passed, const QDateTime &when = QDateTime::currentDateTime());
    // Sets the student's name for the report, simplified and at most
    // kMaxNameLength long. Saves when it changes.
    void setStudentName(const QString &name);
    // Start over: forgets the place and every exercise, keeps the name. Saves.
    void clear();

    // Marks the passed exercises passed in the document (m_completed), so
    // that coming back to one offers the repeat.
    void applyMarks(PlotwiseDoc &doc) const;

    // Whether there is a screen to continue on.
    bool hasPlace() const { return m_screen > 0; }
    int screen() const { return m_screen; }
    const QString &studentName() const { return m_student; }
    const QString &filePath() const { return m_path; }
    // The record of exercise screen n (an empty one if never tried).
    ExerciseProgress exercise(int n) const;

    // The problems with the file not yet taken, in words: each kind
    // (reading, saving, the name) is said once in this record's life; an
    // empty string when there is nothing new.
    QString takeProblem();

private:
    enum class ReadResult { Read, Damaged, Newer };
    enum class Problem { Read, Save, Name };

    ReadResult readRecord(const QByteArray &bytes, QString *reason);
    void removeLeftovers();
    static bool isLeftover(const QFileInfo &file, const QString &recordName);
    void moveAside(const QString &reason);
    void noteProblem(Problem kind, const QString &text);

    QString m_path;
    int m_screen = 0;
    QString m_student;
    std::map<int, ExerciseProgress> m_exercises;
    QStringList m_problems;
    unsigned m_problemsNoted = 0;
    bool m_saveBlocked = false;
};
