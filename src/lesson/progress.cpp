// SPDX-License-Identifier: MIT
#include "lesson/progress.h"

#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"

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

namespace {

constexpr int kFormat = 1;
// A record larger than this is no record of Plotwise's.
constexpr qint64 kMaxFileSize = 1 << 20;
// More tries than this on one exercise is no count Plotwise wrote.
constexpr int kMaxTries = 1000000;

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
    if (m_strPath.isEmpty())
        return LoadResult::Fresh;
    const QFileInfo info(m_strPath);
    if (!info.exists() && !info.isSymLink())
        return LoadResult::Fresh;
    QString reason;
    if (ReadFile(&reason))
        return LoadResult::Loaded;
    m_nScreen = 0;
    m_strStudent.clear();
    m_exercises.clear();
    MoveAside(reason);
    return LoadResult::Damaged;
}

bool CProgress::ReadFile(QString *reason)
{
    const QFileInfo info(m_strPath);
    if (info.isDir()) {
        *reason = QStringLiteral("a folder stands in its place");
        return false;
    }
    if (info.size() > kMaxFileSize) {
        *reason = QStringLiteral("the file is far too large");
        return false;
    }
    QFile file(m_strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *reason = file.errorString();
        return false;
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        *reason = QStringLiteral("it is not a readable record (") + error.errorString()
            + QStringLiteral(")");
        return false;
    }
    const QJsonObject root = json.object();
    int format = 0;
    int screen = 0;
    *reason = QStringLiteral("its contents make no sense");
    if (!json.isObject() || !ReadInt(root.value(kFormatKey), kFormat, kFormat, &format)
        || !ReadInt(root.value(kScreenKey), 0, kLastScreen, &screen) || !IsVisitedScreen(screen))
        return false;
    const QJsonValue student = root.value(kStudentKey);
    if (!student.isString() && !student.isUndefined())
        return false;
    const QJsonValue exercises = root.value(kExercisesKey);
    if (!exercises.isArray() && !exercises.isUndefined())
        return false;
    std::map<int, ExerciseProgress> records;
    for (const QJsonValue &value : exercises.toArray()) {
        if (!value.isObject())
            return false;
        const QJsonObject entry = value.toObject();
        int n = 0;
        ExerciseProgress record;
        if (!ReadInt(entry.value(kScreenKey), 0, kLastScreen, &n) || !IsExerciseScreen(n)
            || records.count(n) || !entry.value(kPassedKey).isBool()
            || !ReadInt(entry.value(kTriesKey), 0, kMaxTries, &record.m_nTries)
            || !entry.value(kDateKey).isString())
            return false;
        record.m_bPassed = entry.value(kPassedKey).toBool() ? 1 : 0;
        // Tries after the pass: absent from the records of earlier versions,
        // and none before a pass.
        const QJsonValue repeats = entry.value(kRepeatsKey);
        if (!repeats.isUndefined()
            && (!ReadInt(repeats, 0, kMaxTries, &record.m_nRepeatTries)
                || (!record.m_bPassed && record.m_nRepeatTries != 0)))
            return false;
        const QString date = entry.value(kDateKey).toString();
        if (record.m_bPassed) {
            // A pass has a date and took at least one try.
            record.m_passedAt = QDateTime::fromString(date, Qt::ISODate);
            if (!record.m_passedAt.isValid() || record.m_nTries < 1)
                return false;
        } else if (!date.isEmpty()) {
            return false;
        }
        records[n] = record;
    }
    m_nScreen = screen;
    m_strStudent = student.toString();
    m_exercises = std::move(records);
    reason->clear();
    return true;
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
        NoteProblem(QStringLiteral("Plotwise could not read the record of your progress in %1: "
                                   "%2. It has been kept as %3, and a fresh record begins.")
                        .arg(file, reason, QDir::toNativeSeparators(aside)));
    } else {
        NoteProblem(QStringLiteral("Plotwise could not read the record of your progress in %1: "
                                   "%2. It could not be moved aside either, so it is left as "
                                   "it is; a fresh record begins, which may not be kept.")
                        .arg(file, reason));
    }
}

bool CProgress::Save()
{
    if (m_strPath.isEmpty())
        return true;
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
        reason = QStringLiteral("its folder cannot be made");
    } else {
        QSaveFile file(m_strPath);
        if (!file.open(QIODevice::WriteOnly)) {
            reason = file.errorString();
        } else {
            file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
            if (!file.commit())
                reason = file.errorString();
        }
    }
    if (reason.isEmpty())
        return true;
    NoteProblem(QStringLiteral("Plotwise cannot save your progress in %1: %2. The lessons go "
                               "on, but what you do now will not be kept for next time.")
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
    const QString simplified = name.simplified();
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

void CProgress::NoteProblem(const QString &text)
{
    if (m_strProblem.isEmpty() && !m_bProblemTaken)
        m_strProblem = text;
}

QString CProgress::TakeProblem()
{
    if (m_bProblemTaken)
        return QString();
    if (m_strProblem.isEmpty())
        return QString();
    m_bProblemTaken = true;
    return m_strProblem;
}
