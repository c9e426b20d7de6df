// SPDX-License-Identifier: MIT
#include "lesson/progress.h"

#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "platform/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The format written. Format 1, from before the fifth lesson, is read as
// well: its screen numbers mean the same screens up to the end of lesson 4,
// and its 45, then the final screen, is now the fifth lesson's intro, where
// a student who had finished comes back to the new lesson. The number went
// up with that lesson so that a Plotwise of four lessons leaves a record
// with its screens alone instead of calling it damaged.
constexpr int kFormat = 2;
constexpr int kOldestFormat = 1;
// A record larger than this is no record of Plotwise's.
constexpr qint64 kMaxFileSize = 1 << 20;
// More tries than this on one exercise is no count Plotwise wrote.
constexpr int kMaxTries = 1000000;

// A save's temporary file is the record's name and six more characters;
// one left behind by a save that was cut short is removed once it is older
// than this, so that a save of another Plotwise running at the same moment
// is never disturbed.
constexpr qint64 kLeftoverAgeSeconds = 60;

const QString kFileName = QStringLiteral("progress.json");
const QString kFormatKey = QStringLiteral("format");
const QString kScreenKey = QStringLiteral("screen");
const QString kStudentKey = QStringLiteral("student");
const QString kExercisesKey = QStringLiteral("exercises");
const QString kPassedKey = QStringLiteral("passed");
const QString kTriesKey = QStringLiteral("tries");
const QString kDateKey = QStringLiteral("date");
const QString kRepeatsKey = QStringLiteral("repeats");

// The screens navigation enters: every screen but the reviews.
bool IsVisitedScreen(int n)
{
    return IsScreen(n) && Screen(n).kind != ScreenKind::Review;
}

// The exercise screens in order, and how many there are.
struct ExerciseScreenList
{
    std::array<int, kScreenCount> screens {};
    std::size_t count = 0;
};

const ExerciseScreenList &ExerciseScreenTable()
{
    static const ExerciseScreenList list = [] {
        ExerciseScreenList made;
        for (int n = kFirstScreen; n <= kLastScreen; ++n)
            if (Screen(n).kind == ScreenKind::Exercise)
                made.screens[made.count++] = n;
        return made;
    }();
    return list;
}

// A JSON number that is a whole int in [lo, hi].
bool ReadInt(const QJsonValue &value, int lo, int hi, int *out)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (!(d >= lo && d <= hi) || d != static_cast<double>(static_cast<int>(d)))
        return false;
    *out = static_cast<int>(d);
    return true;
}

} // namespace

CProgress::CProgress(QString path)
    : m_strPath(std::move(path))
{
}

QString CProgress::DefaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + u'/' + kFileName;
}

std::span<const int> CProgress::ExerciseScreens()
{
    const ExerciseScreenList &list = ExerciseScreenTable();
    return std::span<const int>(list.screens.data(), list.count);
}

bool CProgress::IsExerciseScreen(int n)
{
    return IsScreen(n) && ::Screen(n).kind == ScreenKind::Exercise;
}

int CProgress::LessonOfScreen(int n)
{
    return ::Screen(n).nLesson;
}

ExerciseProgress CProgress::Exercise(int n) const
{
    const auto it = m_exercises.find(n);
    return it == m_exercises.end() ? ExerciseProgress() : it->second;
}

CProgress::LoadResult CProgress::Load()
{
    m_nScreen = 0;
    m_strStudent.clear();
    m_exercises.clear();
    m_bSaveBlocked = false;
    if (m_strPath.isEmpty())
        return LoadResult::Fresh;
    RemoveLeftovers();
    QByteArray bytes;
    QString reason;
    bool missing = false;
    if (!platform::ReadRegularFile(m_strPath, kMaxFileSize, &bytes, &reason, &missing)) {
        // Nothing there is a first run; a dangling link is kept aside like
        // any record that cannot be read.
        if (missing && !QFileInfo(m_strPath).isSymLink())
            return LoadResult::Fresh;
    } else {
        const ReadResult read = ReadRecord(bytes, &reason);
        if (read == ReadResult::Read)
            return LoadResult::Loaded;
        if (read == ReadResult::Newer) {
            m_bSaveBlocked = true;
            NoteProblem(Problem::Read,
                tr("The record of your progress in %1 was written by a newer version "
                   "of Plotwise. This version leaves it as it is and does not save: "
                   "the lessons go on, but what you do now will not be kept. Use the "
                   "newer version to go on with your record.")
                    .arg(QDir::toNativeSeparators(m_strPath)));
            return LoadResult::Newer;
        }
    }
    m_nScreen = 0;
    m_strStudent.clear();
    m_exercises.clear();
    MoveAside(reason);
    return LoadResult::Damaged;
}

void CProgress::RemoveLeftovers()
{
    const QFileInfo record(m_strPath);
    const QString pattern = record.fileName() + QStringLiteral(".??????");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    const QFileInfoList found
        = record.dir().entryInfoList({ pattern }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : found) {
        if (IsLeftover(file, record.fileName()) && file.lastModified() < before)
            QFile::remove(file.absoluteFilePath());
    }
}

bool CProgress::IsLeftover(const QFileInfo &file, const QString &recordName)
{
    // Only a save's own kind of file: a plain file named after the record
    // and six random letters and digits (at least one digit or capital, so
    // that a name a person gives, like "progress.json.backup", is never
    // taken), holding nothing or the start of a record.
    if (file.isSymLink() || !file.isFile() || file.size() > kMaxFileSize)
        return false;
    const QString name = file.fileName();
    if (name.size() != recordName.size() + 7 || !name.startsWith(recordName + u'.'))
        return false;
    const QStringView suffix = QStringView(name).sliced(recordName.size() + 1);
    bool random = false;
    for (QChar c : suffix) {
        if (c.unicode() >= 0x80 || !c.isLetterOrNumber())
            return false;
        random = random || c.isDigit() || c.isUpper();
    }
    if (!random)
        return false;
    QFile content(file.absoluteFilePath());
    if (file.size() == 0)
        return true;
    char first = 0;
    return content.open(QIODevice::ReadOnly) && content.getChar(&first) && first == '{';
}

CProgress::ReadResult CProgress::ReadRecord(const QByteArray &bytes, QString *reason)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = tr("it is not a readable record (%1)").arg(error.errorString());
        return ReadResult::Damaged;
    }
    const QJsonObject root = json.object();
    int format = 0;
    int screen = 0;
    *reason = tr("its contents make no sense");
    // A later format is another program's business: only its number is read.
    if (json.isObject()
        && ReadInt(root.value(kFormatKey), kFormat + 1, std::numeric_limits<int>::max(), &format))
        return ReadResult::Newer;
    if (!json.isObject() || !ReadInt(root.value(kFormatKey), kOldestFormat, kFormat, &format)
        || !ReadInt(root.value(kScreenKey), 0, kLastScreen, &screen) || !IsVisitedScreen(screen))
        return ReadResult::Damaged;
    const QJsonValue student = root.value(kStudentKey);
    if (!student.isString() && !student.isUndefined())
        return ReadResult::Damaged;
    const QJsonValue exercises = root.value(kExercisesKey);
    if (!exercises.isArray() && !exercises.isUndefined())
        return ReadResult::Damaged;
    std::map<int, ExerciseProgress> records;
    for (const QJsonValue &value : exercises.toArray()) {
        if (!value.isObject())
            return ReadResult::Damaged;
        const QJsonObject entry = value.toObject();
        int n = 0;
        ExerciseProgress record;
        if (!ReadInt(entry.value(kScreenKey), 0, kLastScreen, &n) || !IsExerciseScreen(n)
            || records.count(n) || !entry.value(kPassedKey).isBool()
            || !ReadInt(entry.value(kTriesKey), 0, kMaxTries, &record.m_nTries)
            || !entry.value(kDateKey).isString())
            return ReadResult::Damaged;
        record.m_bPassed = entry.value(kPassedKey).toBool() ? 1 : 0;
        // Tries after the pass: absent from the records of earlier versions,
        // and none before a pass.
        const QJsonValue repeats = entry.value(kRepeatsKey);
        if (!repeats.isUndefined()
            && (!ReadInt(repeats, 0, kMaxTries, &record.m_nRepeatTries)
                || (!record.m_bPassed && record.m_nRepeatTries != 0)))
            return ReadResult::Damaged;
        const QString date = entry.value(kDateKey).toString();
        if (record.m_bPassed) {
            // A pass has a date and took at least one try.
            record.m_passedAt = QDateTime::fromString(date, Qt::ISODate);
            if (!record.m_passedAt.isValid() || record.m_nTries < 1)
                return ReadResult::Damaged;
        } else if (!date.isEmpty()) {
            return ReadResult::Damaged;
        }
        records[n] = record;
    }
    m_nScreen = screen;
    m_strStudent = student.toString();
    m_exercises = std::move(records);
    reason->clear();
    if (m_strStudent.size() > kMaxNameLength) {
        const qsizetype length = m_strStudent.size();
        m_strStudent = LimitName(m_strStudent);
        NoteProblem(Problem::Name,
            tr("The student's name in the record of your progress is %1 characters "
               "long. Plotwise keeps its first %2 characters, the most a name may "
               "have.")
                .arg(length)
                .arg(kMaxNameLength));
    }
    return ReadResult::Read;
}

QString CProgress::LimitName(const QString &name)
{
    if (name.size() <= kMaxNameLength)
        return name;
    qsizetype length = kMaxNameLength;
    // Never half a surrogate pair.
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.first(length);
}

void CProgress::MoveAside(const QString &reason)
{
    const QFileInfo info(m_strPath);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    for (int i = 0; i < 100; ++i) {
        const QString name = QStringLiteral("progress.damaged-") + stamp
            + (i ? QStringLiteral("-%1").arg(i) : QString()) + QStringLiteral(".json");
        aside = info.dir().filePath(name);
        if (!QFileInfo::exists(aside))
            break;
    }
    const QString file = QDir::toNativeSeparators(m_strPath);
    if (QDir().rename(m_strPath, aside)) {
        NoteProblem(Problem::Read,
            tr("Plotwise could not read the record of your progress in %1: "
               "%2. It has been kept as %3, and a fresh record begins.")
                .arg(file, reason, QDir::toNativeSeparators(aside)));
    } else {
        // Saving now would write over the only copy of the damaged record.
        m_bSaveBlocked = true;
        NoteProblem(Problem::Read,
            tr("Plotwise could not read the record of your progress in %1: %2. It "
               "could not be moved aside either, so Plotwise leaves it as it is and "
               "does not save: the lessons go on, but what you do now will not be "
               "kept.")
                .arg(file, reason));
    }
}

bool CProgress::Save()
{
    if (m_strPath.isEmpty())
        return true;
    if (m_bSaveBlocked)
        return false;
    QJsonArray exercises;
    for (const auto &[n, record] : m_exercises) {
        QJsonObject entry;
        entry.insert(kScreenKey, n);
        entry.insert(kPassedKey, record.m_bPassed != 0);
        entry.insert(kTriesKey, record.m_nTries);
        entry.insert(
            kDateKey, record.m_bPassed ? record.m_passedAt.toString(Qt::ISODate) : QString());
        entry.insert(kRepeatsKey, record.m_nRepeatTries);
        exercises.append(entry);
    }
    QJsonObject root;
    root.insert(kFormatKey, kFormat);
    root.insert(kScreenKey, m_nScreen);
    root.insert(kStudentKey, m_strStudent);
    root.insert(kExercisesKey, exercises);

    const QFileInfo info(m_strPath);
    QString reason;
    if (!QDir().mkpath(info.absolutePath())) {
        reason = tr("its folder cannot be made");
    } else {
        // Unbuffered, so that a full disk fails the write itself; the
        // record replaces the last good one only when every byte was
        // written (a QSaveFile not committed removes its temporary file).
        const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
        QSaveFile file(m_strPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
            reason = file.errorString();
            file.cancelWriting();
        } else if (!file.commit()) {
            reason = file.errorString();
        }
    }
    if (reason.isEmpty())
        return true;
    NoteProblem(Problem::Save,
        tr("Plotwise cannot save your progress in %1: %2. The last record saved is "
           "kept as it was. The lessons go on, but what you do now will not be kept "
           "for next time unless a later save succeeds.")
            .arg(QDir::toNativeSeparators(m_strPath), reason));
    return false;
}

void CProgress::NoteScreen(int n)
{
    if (n <= 0 || !IsVisitedScreen(n) || n == m_nScreen)
        return;
    m_nScreen = n;
    Save();
}

void CProgress::NoteAttempt(int n, bool passed, const QDateTime &when)
{
    if (!IsExerciseScreen(n))
        return;
    ExerciseProgress &record = m_exercises[n];
    if (record.m_bPassed) {
        // Practice after the pass: counted apart, the pass stays as it was.
        record.m_nRepeatTries = std::min(record.m_nRepeatTries + 1, kMaxTries);
        Save();
        return;
    }
    record.m_nTries = std::min(record.m_nTries + 1, kMaxTries);
    if (passed) {
        record.m_bPassed = 1;
        record.m_passedAt = when;
    }
    Save();
}

void CProgress::SetStudentName(const QString &name)
{
    const QString simplified = LimitName(name.simplified());
    if (simplified == m_strStudent)
        return;
    m_strStudent = simplified;
    Save();
}

void CProgress::Clear()
{
    m_nScreen = 0;
    m_exercises.clear();
    Save();
}

void CProgress::ApplyMarks(CPlotwiseDoc &doc) const
{
    for (const auto &[n, record] : m_exercises) {
        if (record.m_bPassed && n >= 0 && n < kScreenCount)
            doc.m_screens[n].m_bCompleted = 1;
    }
}

void CProgress::NoteProblem(Problem kind, const QString &text)
{
    const unsigned bit = 1u << unsigned(kind);
    if (m_nProblemsNoted & bit)
        return;
    m_nProblemsNoted |= bit;
    m_problems.append(text);
}

QString CProgress::TakeProblem()
{
    const QString text = m_problems.join(QStringLiteral("\n\n"));
    m_problems.clear();
    return text;
}
