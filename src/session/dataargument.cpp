// SPDX-License-Identifier: MIT
#include "session/dataargument.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

DataFileArgument DataFileFromArguments(const QStringList &positional, const QString &currentFolder)
{
    DataFileArgument argument;
    if (positional.isEmpty())
        return argument;
    const QString name = positional.first();
    QStringList problems;
    if (name.isEmpty()) {
        problems.append(u"the name of the data file is empty"_s);
    } else {
        const QString path = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(name));
        const QFileInfo info(path);
        if (!info.exists())
            problems.append(u"there is no file “%1”"_s.arg(name));
        else if (info.isDir())
            problems.append(u"“%1” is a folder, not a data file"_s.arg(name));
        else
            argument.path = path;
    }
    if (positional.size() > 1)
        problems.append(u"one data file is opened at a time, left unopened: %1"_s.arg(
            positional.mid(1).join(u' ')));
    // One sentence, however many problems: the program writes it after
    // "Plotwise: " on one line.
    if (!problems.isEmpty())
        argument.problem = problems.join(u"; "_s) + u'.';
    return argument;
}
