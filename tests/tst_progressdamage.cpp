// SPDX-License-Identifier: MIT
// A progress record that cannot be trusted or written: damaged and hostile
// files moved aside, an unwritable folder and a full disk, and the leftovers
// of a save cut short.
#include "progressfixture.h"

#include <QTest>

namespace {

// Fills the file system the file is on until it takes no more.
bool FillDisk(QFile &filler)
{
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    for (int i = 0; i < 1000000; ++i) {
        if (filler.write(block) != block.size())
            return true;
    }
    return false;
}

} // namespace

class TestProgressDamage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void unwritableFolderIsSaidOnce_data();
    void unwritableFolderIsSaidOnce();
    void fullDiskKeepsTheLastRecord();
    void hostileRecords_data();
    void hostileRecords();
    void unmovableDamagedRecordIsNotOverwritten();
    void leftoversOfCutSavesAreRemoved();

private:
    QTemporaryDir m_settings;
};

void TestProgressDamage::initTestCase()
{
    QVERIFY(m_settings.isValid());
    IsolateSettings(m_settings.path());
}

void TestProgressDamage::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder"); // a folder in the file's place
    const QByteArray valid = ValidRecord();
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << "Plotwise was here\n"_ba << false;
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << false;
    QTest::newRow("an array") << "[1, 2, 3]"_ba << false;
    QTest::newRow("screen is text") << R"({"format": 1, "screen": "27"})"_ba << false;
    QTest::newRow("screen out of range") << R"({"format": 1, "screen": 55})"_ba << false;
    QTest::newRow("screen fractional") << R"({"format": 1, "screen": 2.5})"_ba << false;
    QTest::newRow("review screen") << R"({"format": 1, "screen": 13})"_ba << false;
    QTest::newRow("format 0") << R"({"format": 0, "screen": 3})"_ba << false;
    QTest::newRow("name is a number") << R"({"format": 1, "screen": 3, "student": 7})"_ba << false;
    QTest::newRow("exercises an object")
        << R"({"format": 1, "screen": 3, "exercises": {"4": true}})"_ba << false;
    QTest::newRow("passed is text") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": "yes", "tries": 1, "date": "2024-03-05T10:20:30"}]})"_ba
                                    << false;
    QTest::newRow("not an exercise") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 5, "passed": false, "tries": 1, "date": ""}]})"_ba
                                     << false;
    QTest::newRow("negative tries") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": -1, "date": ""}]})"_ba
                                    << false;
    QTest::newRow("pass without a date") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": true, "tries": 1, "date": "yesterday"}]})"_ba
                                         << false;
    QTest::newRow("negative repeats") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": true, "tries": 1, "date": "2024-03-05T10:20:30",
                "repeats": -2}]})"_ba << false;
    QTest::newRow("repeats before a pass") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": 1, "date": "", "repeats": 1}]})"_ba
                                           << false;
    QTest::newRow("same exercise twice") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": 1, "date": ""},
               {"screen": 4, "passed": false, "tries": 2, "date": ""}]})"_ba
                                         << false;
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestProgressDamage::damagedFileIsMovedAside()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folder);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    if (folder) {
        QVERIFY(QDir().mkpath(path + u"/inside"_s));
    } else {
        QVERIFY(WriteFile(path, contents));
    }
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Damaged);
    QVERIFY(!progress.HasPlace());
    QCOMPARE(progress.StudentName(), QString());
    QCOMPARE(progress.Exercise(4).m_nTries, 0);

    // Kept beside under another name, as it was.
    const QStringList copies = DamagedCopies(dir.path());
    QCOMPARE(copies.size(), 1);
    const QString copy = dir.filePath(copies.first());
    if (folder)
        QVERIFY(QFileInfo(copy + u"/inside"_s).isDir());
    else
        QCOMPARE(ReadFile(copy), contents);
    QVERIFY(!QFileInfo::exists(path));

    // Said once, naming both files.
    const QString problem = progress.TakeProblem();
    QVERIFY(problem.contains(path));
    QVERIFY(problem.contains(copies.first()));
    QVERIFY(progress.TakeProblem().isEmpty());

    // The fresh record is kept as usual from then on.
    progress.NoteScreen(16);
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 16);
    QVERIFY(progress.TakeProblem().isEmpty());
}

void TestProgressDamage::unwritableFolderIsSaidOnce_data()
{
    QTest::addColumn<bool>("readOnly"); // else the folder cannot be made
    QTest::newRow("read-only folder") << true;
    QTest::newRow("folder cannot be made") << false;
}

void TestProgressDamage::unwritableFolderIsSaidOnce()
{
    QFETCH(bool, readOnly);
    QTemporaryDir dir;
    QString path;
    if (readOnly) {
        const QString folder = dir.filePath(u"data"_s);
        QVERIFY(QDir().mkpath(folder));
        path = folder + u"/progress.json"_s;
        QVERIFY(WriteFile(path, ValidRecord()));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user can write into read-only folders (root)");
        }
    } else {
        // A file where the folder should be made.
        QVERIFY(WriteFile(dir.filePath(u"plain"_s), "a file"_ba));
        path = dir.filePath(u"plain/Plotwise/progress.json"_s);
    }
    auto restore = qScopeGuard([&] {
        if (readOnly)
            QFile::setPermissions(QFileInfo(path).absolutePath(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    CProgress progress(path);
    QCOMPARE(
        progress.Load(), readOnly ? CProgress::LoadResult::Loaded : CProgress::LoadResult::Fresh);
    QCOMPARE(progress.Screen(), readOnly ? 27 : 0);
    QVERIFY(progress.TakeProblem().isEmpty()); // reading was fine
    progress.NoteScreen(28);
    QVERIFY(!progress.Save());
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(u"cannot save"_s), qPrintable(problem));
    progress.NoteAttempt(29, true);
    QVERIFY(progress.TakeProblem().isEmpty()); // once only
    // The record goes on in memory.
    QCOMPARE(progress.Screen(), 28);
    QCOMPARE(progress.Exercise(29).m_bPassed, true);
    if (readOnly)
        QCOMPARE(ReadFile(path), ValidRecord());
}

void TestProgressDamage::fullDiskKeepsTheLastRecord()
{
    SmallDisk disk(u"256k"_s);
    if (!disk.Mounted())
        QSKIP("a small file system of the test's own needs root and mount");
    const QString path = disk.Path() + u"/progress.json"_s;
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Fresh);
    progress.NoteScreen(24);
    progress.NoteAttempt(4, true);
    QVERIFY(progress.TakeProblem().isEmpty());
    const QByteArray good = ReadFile(path);
    QVERIFY(good.contains("\"screen\": 24"));

    QFile filler(disk.Path() + u"/filler"_s);
    QVERIFY(FillDisk(filler));
    progress.SetStudentName(u"Ana Lima"_s);
    progress.NoteAttempt(6, true);
    QVERIFY(!progress.Save());
    // Said, once; the good record is as it was, and no piece of the failed
    // save is left beside it.
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(u"cannot save"_s), qPrintable(problem));
    QVERIFY2(problem.contains(u"kept as it was"_s), qPrintable(problem));
    QCOMPARE(ReadFile(path), good);
    QCOMPARE(QDir(disk.Path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ u"filler"_s, u"progress.json"_s }));
    progress.NoteScreen(25);
    QVERIFY(progress.TakeProblem().isEmpty());
    QCOMPARE(ReadFile(path), good);

    // Room again: the next save writes the whole record, with what the
    // failed ones could not.
    filler.close();
    QVERIFY(filler.remove());
    progress.NoteScreen(26);
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 26);
    QCOMPARE(again.StudentName(), u"Ana Lima"_s);
    QCOMPARE(again.Exercise(6).m_bPassed, true);
}

void TestProgressDamage::hostileRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result"); // CProgress::LoadResult
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("keptAside");
    const auto damaged = int(CProgress::LoadResult::Damaged);
    QTest::newRow("named pipe") << u"fifo"_s << damaged << u"not a regular file"_s << true;
    QTest::newRow("link to a named pipe")
        << u"link to fifo"_s << damaged << u"not a regular file"_s << true;
    QTest::newRow("link to nothing") << u"dangling link"_s << damaged << u"No such file"_s << true;
    QTest::newRow("newer format") << u"format 3"_s << int(CProgress::LoadResult::Newer)
                                  << u"newer version of Plotwise"_s << false;
    QTest::newRow("million-character name") << u"long name"_s << int(CProgress::LoadResult::Loaded)
                                            << u"first 200 characters"_s << false;
}

// Records no Plotwise wrote, each with what is said and what is on the disk
// afterwards. None of them may hang the start, lose a record or be written
// through.
void TestProgressDamage::hostileRecords()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(QString, said);
    QFETCH(bool, keptAside);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    const QString elsewhere = dir.filePath(u"elsewhere"_s);
    QByteArray contents;
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"dangling link") {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"format 3") {
        contents = R"({"format": 3, "screen": 27, "lessons": {"6": []}})"_ba;
    } else {
        // Just under the size a record may have.
        contents = R"({"format": 1, "screen": 27, "student": ")"_ba + QByteArray(1000000, 'n')
            + R"("})"_ba;
    }
    if (!contents.isEmpty())
        QVERIFY(WriteFile(path, contents));

    CProgress progress(path);
    QCOMPARE(int(progress.Load()), result);
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(said), qPrintable(problem));
    QCOMPARE(DamagedCopies(dir.path()).size(), keptAside ? 1 : 0);
    QCOMPARE(progress.Screen(), kind == u"long name" ? 27 : 0);
    if (kind == u"link to fifo") // the link was moved, not what it points to
        QVERIFY(QFileInfo(dir.filePath(DamagedCopies(dir.path()).first())).isSymLink());

    progress.NoteScreen(16);
    progress.SetStudentName(u"Ana"_s);
    QVERIFY(progress.TakeProblem().isEmpty());
    if (kind == u"format 3") {
        // Left exactly as it was; nothing is saved in this run.
        QVERIFY(progress.SavingBlocked());
        QVERIFY(!progress.Save());
        QCOMPARE(ReadFile(path), contents);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { u"progress.json"_s });
        return;
    }
    if (kind == u"long name") {
        // Read, the name keeps its first 200 characters.
        const QString second = dir.filePath(u"second.json"_s);
        CProgress read(second);
        QVERIFY(WriteFile(second, contents));
        QCOMPARE(read.Load(), CProgress::LoadResult::Loaded);
        QCOMPARE(read.StudentName(), QString(200, u'n'));
    }
    // A fresh record is kept as usual, in a file of its own.
    CProgress again(path);
    QCOMPARE(again.Load(), CProgress::LoadResult::Loaded);
    QCOMPARE(again.Screen(), 16);
    QCOMPARE(again.StudentName(), u"Ana"_s);
    if (kind == u"link to fifo")
        QVERIFY(!QFileInfo(elsewhere).isFile()); // never written through
}

void TestProgressDamage::unmovableDamagedRecordIsNotOverwritten()
{
    const QByteArray damaged = R"({"format": 1, "screen": "half)"_ba;
    SmallDisk disk(u"256k"_s);
    QTemporaryDir dir;
    QString folder = dir.path();
    if (disk.Mounted())
        folder = disk.Path();
    const QString path = folder + u"/progress.json"_s;
    QVERIFY(WriteFile(path, damaged));
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Nothing in the folder can be renamed: a read-only file system, or for
    // a user other than root a read-only folder.
    if (disk.Mounted())
        QVERIFY(disk.MakeReadOnly());
    else
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("this user can write into read-only folders and cannot mount");
    }

    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Damaged);
    QVERIFY(progress.SavingBlocked());
    const QString problem = progress.TakeProblem();
    QVERIFY2(problem.contains(u"leaves it as it is and does not save"_s), qPrintable(problem));
    // The lesson goes on in memory; nothing is tried, so nothing more is
    // said, and the file is as it was.
    progress.NoteScreen(16);
    progress.NoteAttempt(18, true);
    QVERIFY(!progress.Save());
    QVERIFY(progress.TakeProblem().isEmpty());
    QCOMPARE(progress.Screen(), 16);
    QCOMPARE(ReadFile(path), damaged);
}

void TestProgressDamage::leftoversOfCutSavesAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    QVERIFY(WriteFile(path, ValidRecord()));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // name, contents, old, removed
    struct Case
    {
        QString name;
        QByteArray contents;
        bool old;
        bool removed;
    };
    const QList<Case> cases = {
        { u"progress.json.Ab3xQz"_s, ValidRecord(), true, true }, // a save cut at its rename
        { u"progress.json.k9PqRs"_s, QByteArray(), true, true }, // cut before writing
        { u"progress.json.Tt5uVw"_s, ValidRecord(), false, false }, // another program saving now
        { u"progress.json.backup"_s, ValidRecord(), true, false }, // a person's copy
        { u"progress.json.N0tRec"_s, "notes"_ba, true, false }, // not a record
        { u"progress.json.Ab3xQ"_s, ValidRecord(), true, false }, // another pattern
    };
    for (const Case &c : cases) {
        QFile file(dir.filePath(c.name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(c.contents), c.contents.size());
        QVERIFY(file.flush());
        if (c.old)
            QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }
    CProgress progress(path);
    QCOMPARE(progress.Load(), CProgress::LoadResult::Loaded);
    for (const Case &c : cases)
        QVERIFY2(QFileInfo::exists(dir.filePath(c.name)) != c.removed, qPrintable(c.name));
    QVERIFY(progress.TakeProblem().isEmpty());
}

QTEST_MAIN(TestProgressDamage)
#include "tst_progressdamage.moc"
