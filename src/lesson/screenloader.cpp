// SPDX-License-Identifier: MIT
#include "lesson/screenloader.h"

#include "lesson/plotwisedoc.h"
#include "lesson/screencatalogue.h"
#include "platform/modulefolder.h"
#include "platform/unicodefile.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// The longest word a screen file may hold. A longer word is taken as
// consecutive pieces of this length (the last one shorter), as a reader
// with a 500-character buffer takes it, and each piece is written followed
// by a space like any word. The pieces are text, never directives: only a
// whole word of the file can be one.
constexpr qsizetype kMaxWordLength = 499;

bool isWordSeparator(QChar c)
{
    // The C locale's white space. A zero character, which only a damaged file
    // holds, separates words too, so that it never reaches the screen text.
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\0':
        return true;
    default:
        return false;
    }
}

bool stopsCollecting(QStringView word)
{
    return word == u"!End" || word == u"!AskQuestion" || word == u"!ReviewAnswer"
        || word == u"!IfAskQuestions" || word == u"!IfReviewAnswers";
}

void appendWord(QString &text, QStringView word)
{
    while (word.size() > kMaxWordLength) {
        qsizetype piece = kMaxWordLength;
        // Keep a surrogate pair in one piece.
        if (word[piece - 1].isHighSurrogate())
            --piece;
        text += word.first(piece);
        text += u' ';
        word = word.sliced(piece);
    }
    text += word;
    text += u' ';
}

} // namespace

QString parseScreenText(const QString &fileText)
{
    QString text;
    bool collecting = false;
    const qsizetype size = fileText.size();
    qsizetype pos = 0;
    while (pos < size) {
        while (pos < size && isWordSeparator(fileText[pos]))
            ++pos;
        const qsizetype start = pos;
        while (pos < size && !isWordSeparator(fileText[pos]))
            ++pos;
        if (pos == start)
            break;
        const QStringView word = QStringView(fileText).sliced(start, pos - start);
        if (word == u"!Start") {
            collecting = true;
        } else if (stopsCollecting(word)) {
            collecting = false;
        } else if (!collecting) {
            continue;
        } else if (word == u"!N") {
            text += QStringLiteral("\r\n");
        } else if (word == u"!T") {
            text += u'\t';
        } else {
            appendWord(text, word);
        }
    }
    return text;
}

QString screenFolder(const QString &programFolder)
{
    const QString beside = programFolder + QStringLiteral("Data/Screens/");
    if (QDir(beside).exists())
        return beside;
    return QDir::cleanPath(programFolder + QStringLiteral("../share/plotwise/Data/Screens")) + u'/';
}

QString screenFilePath(int n)
{
    if (n < 0 || n >= kScreenCount)
        return {};
    return screenFolder(platform::moduleFolder()) + QString::fromUtf16(kScreenFiles[n]);
}

QString readScreenFile(const QString &path)
{
    QString fileText;
    QString reason;
    if (path.isEmpty())
        return {};
    if (!platform::readUnicodeTextFile(path, &fileText, &reason)) {
        // A missing file leaves the screen without text, as a damaged
        // installation would; anything else in its place is named.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            qWarning().noquote() << QStringLiteral("Plotwise: cannot read the screen file %1: %2.")
                                        .arg(QDir::toNativeSeparators(path), reason);
        return {};
    }
    return parseScreenText(fileText);
}

void loadScreen(ScreenRecord &rec, int n)
{
    rec.m_index = n;
    rec.m_text.clear();
    rec.m_text = readScreenFile(screenFilePath(n));
}

QString screenTitle(int n)
{
    if (n < 0 || n >= kScreenCount)
        return QString();
    const QString text = readScreenFile(screenFilePath(n));
    return text.section(QStringLiteral("\r\n"), 0, 0).trimmed();
}
