// SPDX-License-Identifier: MIT
// A progress record that cannot be trusted or written: damaged and hostile
// files moved aside, an unwritable folder and a full disk, and the leftovers
// of a save cut short.
#include "progressfixture.h"

#include <QTest>

namespace {

// Fills the file system the file is on until it takes no more.
bool fillDisk(QFile &filler)
{
    // Unbuffered, so each write goes straight to the file system and a lack of room shows in the
    // count it returns. With QFile's own buffer a write could be reported as complete before the
    // disk had refused it.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    // The bound ends the loop after about 4 GB, so on a large file system the function returns
    // false instead of filling it without end.
    for (int i = 0; i < 1000000; ++i) {
        // A partial write and the -1 of a failed one both differ from 4096, so either counts as
        // full.
        if (filler.write(block) != block.size())
            return true;
    }
    return false;
}

} // namespace

// Each test builds a Progress on a path of its own, in a temporary folder or on a small mounted
// disk, then checks three things together: what load() returns, what takeProblem() says, and which
// files are there afterwards. The tests share only the settings folder, so they do not depend on
// each other's order.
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
    // A member, because a QTemporaryDir deletes its folder when it is destroyed; as a local of
    // initTestCase() it would be gone before the first test.
    QTemporaryDir m_settings;
};

void TestProgressDamage::initTestCase()
{
    // If this check fails, Qt Test runs none of the tests, so none can run with settings that were
    // not isolated.
    QVERIFY(m_settings.isValid());
    isolateSettings(m_settings.path());
}

void TestProgressDamage::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("folder"); // a folder in the file's place
    const QByteArray valid = validRecord();
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not JSON") << "Plotwise was here\n"_ba << false;
    // The length is given because the first byte is zero: without it the array would end there and
    // this row would only repeat "empty".
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << false;
    // From here on the rows parse as JSON, so the damage has to be found in the types and values,
    // not by the parser.
    QTest::newRow("an array") << "[1, 2, 3]"_ba << false;
    QTest::newRow("screen is text") << R"({"format": 1, "screen": "27"})"_ba << false;
    QTest::newRow("screen out of range") << R"({"format": 1, "screen": 55})"_ba << false;
    QTest::newRow("screen fractional") << R"({"format": 1, "screen": 2.5})"_ba << false;
    // A whole number lying among screens that load in other tests, so a range check alone would
    // let it through.
    QTest::newRow("review screen") << R"({"format": 1, "screen": 13})"_ba << false;
    QTest::newRow("format 0") << R"({"format": 0, "screen": 3})"_ba << false;
    QTest::newRow("name is a number") << R"({"format": 1, "screen": 3, "student": 7})"_ba << false;
    QTest::newRow("exercises an object")
        << R"({"format": 1, "screen": 3, "exercises": {"4": true}})"_ba << false;
    QTest::newRow("passed is text") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": "yes", "tries": 1, "date": "2024-03-05T10:20:30"}]})"_ba
                                    << false;
    // Screen 5 exists but has no exercise. The rows around it use screen 4, which has one, so
    // there only the other fields can be at fault.
    QTest::newRow("not an exercise") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 5, "passed": false, "tries": 1, "date": ""}]})"_ba
                                     << false;
    QTest::newRow("negative tries") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": -1, "date": ""}]})"_ba
                                    << false;
    // The date is a string, as it should be, but not a date and time such as 2024-03-05T10:20:30,
    // which a passed exercise must carry.
    QTest::newRow("pass without a date") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": true, "tries": 1, "date": "yesterday"}]})"_ba
                                         << false;
    QTest::newRow("negative repeats") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": true, "tries": 1, "date": "2024-03-05T10:20:30",
                "repeats": -2}]})"_ba << false;
    // Each value is allowed by itself; the contradiction is a repeat counted for an exercise not
    // yet passed.
    QTest::newRow("repeats before a pass") << R"({"format": 1, "screen": 3, "exercises": [
               {"screen": 4, "passed": false, "tries": 1, "date": "", "repeats": 1}]})"_ba
                                           << false;
    // The entries disagree on the tries, 1 against 2. The whole record is refused rather than one
    // of them being picked.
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
        // Makes a folder at the record's own path. The folder inside keeps it from being empty, so
        // the later check can tell that it was moved with its contents.
        QVERIFY(QDir().mkpath(path + u"/inside"_s));
    } else {
        QVERIFY(writeFile(path, contents));
    }
    Progress progress(path);
    QCOMPARE(progress.load(), Progress::LoadResult::Damaged);
    // Nothing read before the damage was found may stay. In "negative repeats", for example,
    // screen 4 has 1 try in the file, yet its count here must be 0.
    QVERIFY(!progress.hasPlace());
    QCOMPARE(progress.studentName(), QString());
    QCOMPARE(progress.exercise(4).m_tries, 0);

    // Kept beside under another name, as it was.
    const QStringList copies = damagedCopies(dir.path());
    // Has to come before first(), which needs a list that is not empty; a failed QCOMPARE leaves
    // the test at once.
    QCOMPARE(copies.size(), 1);
    const QString copy = dir.filePath(copies.first());
    if (folder)
        QVERIFY(QFileInfo(copy + u"/inside"_s).isDir());
    else
        QCOMPARE(readFile(copy), contents);
    QVERIFY(!QFileInfo::exists(path));

    // Said once, naming both files.
    const QString problem = progress.takeProblem();
    QVERIFY(problem.contains(path));
    QVERIFY(problem.contains(copies.first()));
    // Taking the problem also clears it, so an empty text in later checks means that nothing new
    // has been reported since the last call.
    QVERIFY(progress.takeProblem().isEmpty());

    // The fresh record is kept as usual from then on.
    progress.noteScreen(16);
    // A second object knows only what is on the disk. save() was not called, so this passes only
    // if noteScreen() wrote the record by itself.
    Progress again(path);
    QCOMPARE(again.load(), Progress::LoadResult::Loaded);
    QCOMPARE(again.screen(), 16);
    QVERIFY(progress.takeProblem().isEmpty());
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
        QVERIFY(writeFile(path, validRecord()));
        // Without the write permission the folder can still be entered and its file read, so
        // load() works, but no file can be created or renamed in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Root is not held back by permission bits, so the test tries a write instead of trusting
        // them. QSKIP returns before the guard below exists, which is why the permissions are put
        // back by hand here.
        if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this user can write into read-only folders (root)");
        }
    } else {
        // A file where the folder should be made.
        QVERIFY(writeFile(dir.filePath(u"plain"_s), "a file"_ba));
        // No folder can be made below a plain file, even by root, so this row needs no probe.
        path = dir.filePath(u"plain/Plotwise/progress.json"_s);
    }
    // Runs on every way out from here, failed checks included. It is declared after dir and so
    // runs before dir is destroyed, which could not delete the record from a read-only folder.
    auto restore = qScopeGuard([&] {
        if (readOnly)
            QFile::setPermissions(QFileInfo(path).absolutePath(),
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });

    Progress progress(path);
    QCOMPARE(
        progress.load(), readOnly ? Progress::LoadResult::Loaded : Progress::LoadResult::Fresh);
    // A record that could be read gives its screen, 27. A path that cannot exist counts as a fresh
    // start at 0, not as a problem.
    QCOMPARE(progress.screen(), readOnly ? 27 : 0);
    QVERIFY(progress.takeProblem().isEmpty()); // reading was fine
    // noteScreen() already tries to save and fails, and save() then fails again, but the two leave
    // a single text. The failure in noteAttempt() further down must add none.
    progress.noteScreen(28);
    QVERIFY(!progress.save());
    const QString problem = progress.takeProblem();
    QVERIFY2(problem.contains(u"cannot save"_s), qPrintable(problem));
    progress.noteAttempt(29, true);
    QVERIFY(progress.takeProblem().isEmpty()); // once only
    // The record goes on in memory.
    QCOMPARE(progress.screen(), 28);
    QCOMPARE(progress.exercise(29).m_passed, true);
    if (readOnly)
        QCOMPARE(readFile(path), validRecord());
}

void TestProgressDamage::fullDiskKeepsTheLastRecord()
{
    // At 256 KB the disk takes at most 64 blocks of 4096 bytes, so fillDisk() is soon done.
    SmallDisk disk(u"256k"_s);
    if (!disk.mounted())
        QSKIP("a small file system of the test's own needs root and mount");
    const QString path = disk.path() + u"/progress.json"_s;
    Progress progress(path);
    QCOMPARE(progress.load(), Progress::LoadResult::Fresh);
    progress.noteScreen(24);
    progress.noteAttempt(4, true);
    QVERIFY(progress.takeProblem().isEmpty());
    const QByteArray good = readFile(path);
    QVERIFY(good.contains("\"screen\": 24"));

    // Stays in scope to the end, because the test deletes this file later to make room again.
    QFile filler(disk.path() + u"/filler"_s);
    QVERIFY(fillDisk(filler));
    // Both changes fail to reach the disk and stay in memory only. The end of the test finds them
    // in the file after a single save that works.
    progress.setStudentName(u"Ana Lima"_s);
    progress.noteAttempt(6, true);
    QVERIFY(!progress.save());
    // Said, once; the good record is as it was, and no piece of the failed
    // save is left beside it.
    const QString problem = progress.takeProblem();
    QVERIFY2(problem.contains(u"cannot save"_s), qPrintable(problem));
    QVERIFY2(problem.contains(u"kept as it was"_s), qPrintable(problem));
    QCOMPARE(readFile(path), good);
    // Hidden is included so that a temporary file starting with a dot would be listed too. The
    // list comes sorted by name, which gives the order expected here.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({ u"filler"_s, u"progress.json"_s }));
    progress.noteScreen(25);
    QVERIFY(progress.takeProblem().isEmpty());
    QCOMPARE(readFile(path), good);

    // Room again: the next save writes the whole record, with what the
    // failed ones could not.
    filler.close();
    QVERIFY(filler.remove());
    progress.noteScreen(26);
    Progress again(path);
    QCOMPARE(again.load(), Progress::LoadResult::Loaded);
    QCOMPARE(again.screen(), 26);
    QCOMPARE(again.studentName(), u"Ana Lima"_s);
    QCOMPARE(again.exercise(6).m_passed, true);
}

void TestProgressDamage::hostileRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result"); // Progress::LoadResult
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("keptAside");
    const auto damaged = int(Progress::LoadResult::Damaged);
    QTest::newRow("named pipe") << u"fifo"_s << damaged << u"not a regular file"_s << true;
    QTest::newRow("link to a named pipe")
        << u"link to fifo"_s << damaged << u"not a regular file"_s << true;
    QTest::newRow("link to nothing") << u"dangling link"_s << damaged << u"No such file"_s << true;
    // A newer format is not damage: the record is neither moved aside nor read, and saving is
    // blocked for the run.
    QTest::newRow("newer format") << u"format 3"_s << int(Progress::LoadResult::Newer)
                                  << u"newer version of Plotwise"_s << false;
    QTest::newRow("million-character name") << u"long name"_s << int(Progress::LoadResult::Loaded)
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
        // Opening a named pipe for reading normally waits until something opens it for writing,
        // which nothing does here. A load() that simply opened the path would never return.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"link to fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(elsewhere).constData(), 0600), 0);
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"dangling link") {
        // The target is never created. An existence check follows the link and finds nothing, so
        // load() must not take this for a missing record and answer Fresh.
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == u"format 3") {
        contents = R"({"format": 3, "screen": 27, "lessons": {"6": []}})"_ba;
    } else {
        // Just under the size a record may have.
        contents = R"({"format": 1, "screen": 27, "student": ")"_ba + QByteArray(1000000, 'n')
            + R"("})"_ba;
    }
    // The pipe and link rows leave contents empty and have made their path already; writing now
    // would go into the pipe or through the link.
    if (!contents.isEmpty())
        QVERIFY(writeFile(path, contents));

    Progress progress(path);
    QCOMPARE(int(progress.load()), result);
    const QString problem = progress.takeProblem();
    QVERIFY2(problem.contains(said), qPrintable(problem));
    QCOMPARE(damagedCopies(dir.path()).size(), keptAside ? 1 : 0);
    // The newer file also says screen 27, but nothing is taken from it, so the place stays 0.
    QCOMPARE(progress.screen(), kind == u"long name" ? 27 : 0);
    if (kind == u"link to fifo") // the link was moved, not what it points to
        QVERIFY(QFileInfo(dir.filePath(damagedCopies(dir.path()).first())).isSymLink());

    progress.noteScreen(16);
    progress.setStudentName(u"Ana"_s);
    QVERIFY(progress.takeProblem().isEmpty());
    if (kind == u"format 3") {
        // Left exactly as it was; nothing is saved in this run.
        QVERIFY(progress.savingBlocked());
        QVERIFY(!progress.save());
        QCOMPARE(readFile(path), contents);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { u"progress.json"_s });
        return;
    }
    if (kind == u"long name") {
        // Read, the name keeps its first 200 characters.
        const QString second = dir.filePath(u"second.json"_s);
        // The first file holds the name Ana by now, so the long one is written again under a
        // second path. The object may be made before its file, since reading is left to load().
        Progress read(second);
        QVERIFY(writeFile(second, contents));
        QCOMPARE(read.load(), Progress::LoadResult::Loaded);
        QCOMPARE(read.studentName(), QString(200, u'n'));
    }
    // A fresh record is kept as usual, in a file of its own.
    Progress again(path);
    QCOMPARE(again.load(), Progress::LoadResult::Loaded);
    QCOMPARE(again.screen(), 16);
    QCOMPARE(again.studentName(), u"Ana"_s);
    if (kind == u"link to fifo")
        QVERIFY(!QFileInfo(elsewhere).isFile()); // never written through
}

void TestProgressDamage::unmovableDamagedRecordIsNotOverwritten()
{
    const QByteArray damaged = R"({"format": 1, "screen": "half)"_ba;
    SmallDisk disk(u"256k"_s);
    QTemporaryDir dir;
    // The mounted disk is preferred because a read-only file system refuses root as well, which
    // permission bits do not. The record has to be written before the folder is closed to writing.
    QString folder = dir.path();
    if (disk.mounted())
        folder = disk.path();
    const QString path = folder + u"/progress.json"_s;
    QVERIFY(writeFile(path, damaged));
    auto restore = qScopeGuard([&] {
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    // Nothing in the folder can be renamed: a read-only file system, or for
    // a user other than root a read-only folder.
    if (disk.mounted())
        QVERIFY(disk.makeReadOnly());
    else
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Checks that the folder really refuses new files, whichever way was used. Skipping needs no
    // clean-up by hand here, as the guard is already set.
    if (QFile probe(folder + u"/probe"_s); probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        QSKIP("this user can write into read-only folders and cannot mount");
    }

    Progress progress(path);
    QCOMPARE(progress.load(), Progress::LoadResult::Damaged);
    // The result is still Damaged, but the file could not be moved, so a save would replace the
    // only copy. Blocking all saves keeps it.
    QVERIFY(progress.savingBlocked());
    const QString problem = progress.takeProblem();
    QVERIFY2(problem.contains(u"leaves it as it is and does not save"_s), qPrintable(problem));
    // The lesson goes on in memory; nothing is tried, so nothing more is
    // said, and the file is as it was.
    progress.noteScreen(16);
    progress.noteAttempt(18, true);
    QVERIFY(!progress.save());
    QVERIFY(progress.takeProblem().isEmpty());
    QCOMPARE(progress.screen(), 16);
    QCOMPARE(readFile(path), damaged);
}

void TestProgressDamage::leftoversOfCutSavesAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"progress.json"_s);
    QVERIFY(writeFile(path, validRecord()));
    const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
    // name, contents, old, removed
    struct Case
    {
        QString name;
        QByteArray contents;
        bool old;
        bool removed;
    };
    // A leftover goes only if its name, age and contents all fit, and each kept row fails on one
    // of these. "backup" is six letters long like the endings that are removed, so length, age and
    // contents alone would delete a person's copy.
    const QList<Case> cases = {
        { u"progress.json.Ab3xQz"_s, validRecord(), true, true }, // a save cut at its rename
        { u"progress.json.k9PqRs"_s, QByteArray(), true, true }, // cut before writing
        { u"progress.json.Tt5uVw"_s, validRecord(), false, false }, // another program saving now
        { u"progress.json.backup"_s, validRecord(), true, false }, // a person's copy
        { u"progress.json.N0tRec"_s, "notes"_ba, true, false }, // not a record
        { u"progress.json.Ab3xQ"_s, validRecord(), true, false }, // another pattern
    };
    for (const Case &c : cases) {
        QFile file(dir.filePath(c.name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(c.contents), c.contents.size());
        // Flushed before the time is set: bytes still in the buffer would be written on closing
        // and make the file look new again.
        QVERIFY(file.flush());
        if (c.old)
            QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    }
    Progress progress(path);
    QCOMPARE(progress.load(), Progress::LoadResult::Loaded);
    for (const Case &c : cases)
        QVERIFY2(QFileInfo::exists(dir.filePath(c.name)) != c.removed, qPrintable(c.name));
    QVERIFY(progress.takeProblem().isEmpty());
}

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its generated
// meta-object code has to be included below it, or the program does not link.
QTEST_MAIN(TestProgressDamage)
#include "tst_progressdamage.moc"
