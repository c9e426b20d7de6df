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
bool isVisitedScreen(int n)
{
    return isScreen(n) && factsOfScreen(n).kind != ScreenKind::Review;
}

// The exercise screens in order, and how many there are.
struct ExerciseScreenList
{
    std::array<int, kScreenCount> screens {};
    std::size_t count = 0;
};

const ExerciseScreenList &exerciseScreenTable()
{
    static const ExerciseScreenList list = [] {
        ExerciseScreenList made;
        for (int n = kFirstScreen; n <= kLastScreen; ++n)
            if (factsOfScreen(n).kind == ScreenKind::Exercise)
                made.screens[made.count++] = n;
        return made;
    }();
    return list;
}

// A JSON number that is a whole int in [lo, hi].
bool readInt(const QJsonValue &value, int lo, int hi, int *out)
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

Progress::Progress(QString path)
    : m_path(std::move(path))
{
}

QString Progress::defaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + u'/' + kFileName;
}

std::span<const int> Progress::exerciseScreens()
{
    const ExerciseScreenList &list = exerciseScreenTable();
    return std::span<const int>(list.screens.data(), list.count);
}

bool Progress::isExerciseScreen(int n)
{
    return isScreen(n) && ::factsOfScreen(n).kind == ScreenKind::Exercise;
}

int Progress::lessonOfScreen(int n)
{
    return ::factsOfScreen(n).lesson;
}

ExerciseProgress Progress::exercise(int n) const
{
    const auto it = m_exercises.find(n);
    return it == m_exercises.end() ? ExerciseProgress() : it->second;
}

Progress::LoadResult Progress::load()
{
    m_screen = 0;
    m_student.clear();
    m_exercises.clear();
    m_saveBlocked = false;
    if (m_path.isEmpty())
        return LoadResult::Fresh;
    removeLeftovers();
    QByteArray bytes;
    QString reason;
    bool missing = false;
    if (!platform::readRegularFile(m_path, kMaxFileSize, &bytes, &reason, &missing)) {
        // Nothing there is a first run; a dangling link is kept aside like
        // any record that cannot be read.
        if (missing && !QFileInfo(m_path).isSymLink())
            return LoadResult::Fresh;
    } else {
        const ReadResult read = readRecord(bytes, &reason);
        if (read == ReadResult::Read)
            return LoadResult::Loaded;
        if (read == ReadResult::Newer) {
            m_saveBlocked = true;
            noteProblem(Problem::Read,
                tr("The record of your progress in %1 was written by a newer version "
                   "of Plotwise. This version leaves it as it is and does not save: "
                   "the lessons go on, but what you do now will not be kept. Use the "
                   "newer version to go on with your record.")
                    .arg(QDir::toNativeSeparators(m_path)));
            return LoadResult::Newer;
        }
    }
    m_screen = 0;
    m_student.clear();
    m_exercises.clear();
    moveAside(reason);
    return LoadResult::Damaged;
}

void Progress::removeLeftovers()
{
    const QFileInfo record(m_path);
    const QString pattern = record.fileName() + QStringLiteral(".??????");
    const QDateTime before = QDateTime::currentDateTime().addSecs(-kLeftoverAgeSeconds);
    const QFileInfoList found
        = record.dir().entryInfoList({ pattern }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &file : found) {
        if (isLeftover(file, record.fileName()) && file.lastModified() < before)
            QFile::remove(file.absoluteFilePath());
    }
}

bool Progress::isLeftover(const QFileInfo &file, const QString &recordName)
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

Progress::ReadResult Progress::readRecord(const QByteArray &bytes, QString *reason)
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
        && readInt(root.value(kFormatKey), kFormat + 1, std::numeric_limits<int>::max(), &format))
        return ReadResult::Newer;
    if (!json.isObject() || !readInt(root.value(kFormatKey), kOldestFormat, kFormat, &format)
        || !readInt(root.value(kScreenKey), 0, kLastScreen, &screen) || !isVisitedScreen(screen))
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
        if (!readInt(entry.value(kScreenKey), 0, kLastScreen, &n) || !isExerciseScreen(n)
            || records.count(n) || !entry.value(kPassedKey).isBool()
            || !readInt(entry.value(kTriesKey), 0, kMaxTries, &record.m_tries)
            || !entry.value(kDateKey).isString())
            return ReadResult::Damaged;
        record.m_passed = entry.value(kPassedKey).toBool();
        // Tries after the pass: absent from the records of earlier versions,
        // and none before a pass.
        const QJsonValue repeats = entry.value(kRepeatsKey);
        if (!repeats.isUndefined()
            && (!readInt(repeats, 0, kMaxTries, &record.m_repeatTries)
                || (!record.m_passed && record.m_repeatTries != 0)))
            return ReadResult::Damaged;
        const QString date = entry.value(kDateKey).toString();
        if (record.m_passed) {
            // A pass has a date and took at least one try.
            record.m_passedAt = QDateTime::fromString(date, Qt::ISODate);
            if (!record.m_passedAt.isValid() || record.m_tries < 1)
                return ReadResult::Damaged;
        } else if (!date.isEmpty()) {
            return ReadResult::Damaged;
        }
        records[n] = record;
    }
    m_screen = screen;
    m_student = student.toString();
    m_exercises = std::move(records);
    reason->clear();
    if (m_student.size() > kMaxNameLength) {
        const qsizetype length = m_student.size();
        m_student = limitName(m_student);
        noteProblem(Problem::Name,
            tr("The student's name in the record of your progress is %1 characters "
               "long. Plotwise keeps its first %2 characters, the most a name may "
               "have.")
                .arg(length)
                .arg(kMaxNameLength));
    }
    return ReadResult::Read;
}

QString Progress::limitName(const QString &name)
{
    if (name.size() <= kMaxNameLength)
        return name;
    qsizetype length = kMaxNameLength;
    // Never half a surrogate pair.
    if (name.at(length - 1).isHighSurrogate())
        --length;
    return name.first(length);
}

void Progress::moveAside(const QString &reason)
{
    const QFileInfo info(m_path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside;
    for (int i = 0; i < 100; ++i) {
        const QString name = QStringLiteral("progress.damaged-") + stamp
            + (i ? QStringLiteral("-%1").arg(i) : QString()) + QStringLiteral(".json");
        aside = info.dir().filePath(name);
        if (!QFileInfo::exists(aside))
            break;
    }
    const QString file = QDir::toNativeSeparators(m_path);
    if (QDir().rename(m_path, aside)) {
        noteProblem(Problem::Read,
            tr("Plotwise could not read the record of your progress in %1: "
               "%2. It has been kept as %3, and a fresh record begins.")
                .arg(file, reason, QDir::toNativeSeparators(aside)));
    } else {
        // Saving now would write over the only copy of the damaged record.
        m_saveBlocked = true;
        noteProblem(Problem::Read,
            tr("Plotwise could not read the record of your progress in %1: %2. It "
               "could not be moved aside either, so Plotwise leaves it as it is and "
               "does not save: the lessons go on, but what you do now will not be "
               "kept.")
                .arg(file, reason));
    }
}

bool Progress::save()
{
    if (m_path.isEmpty())
        return true;
    if (m_saveBlocked)
        return false;
    QJsonArray exercises;
    for (const auto &[n, record] : m_exercises) {
        QJsonObject entry;
        entry.insert(kScreenKey, n);
        entry.insert(kPassedKey, record.m_passed);
        entry.insert(kTriesKey, record.m_tries);
        entry.insert(
            kDateKey, record.m_passed ? record.m_passedAt.toString(Qt::ISODate) : QString());
        entry.insert(kRepeatsKey, record.m_repeatTries);
        exercises.append(entry);
    }
    QJsonObject root;
    root.insert(kFormatKey, kFormat);
    root.insert(kScreenKey, m_screen);
    root.insert(kStudentKey, m_student);
    root.insert(kExercisesKey, exercises);

    const QFileInfo info(m_path);
    QString reason;
    if (!QDir().mkpath(info.absolutePath())) {
        reason = tr("its folder cannot be made");
    } else {
        // Unbuffered, so that a full disk fails the write itself; the
        // record replaces the last good one only when every byte was
        // written (a QSaveFile not committed removes its temporary file).
        const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
        QSaveFile file(m_path);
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
    noteProblem(Problem::Save,
        tr("Plotwise cannot save your progress in %1: %2. The last record saved is "
           "kept as it was. The lessons go on, but what you do now will not be kept "
           "for next time unless a later save succeeds.")
            .arg(QDir::toNativeSeparators(m_path), reason));
    return false;
}

void Progress::noteScreen(int n)
{
    if (n <= 0 || !isVisitedScreen(n) || n == m_screen)
        return;
    m_screen = n;
    save();
}

void Progress::noteAttempt(int n, bool passed, const QDateTime &when)
{
    if (!isExerciseScreen(n))
        return;
    ExerciseProgress &record = m_exercises[n];
    if (record.m_passed) {
        // Practice after the pass: counted apart, the pass stays as it was.
        record.m_repeatTries = std::min(record.m_repeatTries + 1, kMaxTries);
        save();
        return;
    }
    record.m_tries = std::min(record.m_tries + 1, kMaxTries);
    if (passed) {
        record.m_passed = true;
        record.m_passedAt = when;
    }
    save();
}

void Progress::setStudentName(const QString &name)
{
    const QString simplified = limitName(name.simplified());
    if (simplified == m_student)
        return;
    m_student = simplified;
    save();
}

void Progress::clear()
{
    m_screen = 0;
    m_exercises.clear();
    save();
}

void Progress::applyMarks(PlotwiseDoc &doc) const
{
    for (const auto &[n, record] : m_exercises) {
        if (record.m_passed && n >= 0 && n < kScreenCount)
            doc.screens()[n].m_completed = true;
    }
}

void Progress::noteProblem(Problem kind, const QString &text)
{
    const unsigned bit = 1u << unsigned(kind);
    if (m_problemsNoted & bit)
        return;
    m_problemsNoted |= bit;
    m_problems.append(text);
}

QString Progress::takeProblem()
{
    const QString text = m_problems.join(QStringLiteral("\n\n"));
    m_problems.clear();
    return text;
}
