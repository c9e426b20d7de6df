// SPDX-License-Identifier: MIT
#include "session/dataargument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The context of the problems' translations.
struct DataArgument
{
    Q_DECLARE_TR_FUNCTIONS(DataArgument)
};

} // namespace

DataFileArgument dataFileFromArguments(const QStringList &positional, const QString &currentFolder)
{
    DataFileArgument argument;
    if (positional.isEmpty())
        return argument;
    const QString name = positional.first();
    QStringList problems;
    if (name.isEmpty()) {
        problems.append(DataArgument::tr("the name of the data file is empty"));
    } else {
        // An absolute name ignores the folder; a relative one is joined to it and then cleaned:
        // "../lab.csv" read from "/home/a" becomes "/home/lab.csv".
        const QString path = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(name));
        const QFileInfo info(path);
        // QFileInfo follows symbolic links, so a link whose target is gone counts as no file. The
        // messages quote the name as typed, not the cleaned path.
        if (!info.exists())
            problems.append(DataArgument::tr("there is no file “%1”").arg(name));
        else if (info.isDir())
            problems.append(DataArgument::tr("“%1” is a folder, not a data file").arg(name));
        else
            argument.path = path;
    }
    // A problem does not imply an empty path: for "a.csv b.csv" with a.csv present, path holds
    // a.csv while problem names b.csv.
    if (positional.size() > 1)
        problems.append(DataArgument::tr("one data file is opened at a time, left unopened: %1")
                            .arg(positional.mid(1).join(u' ')));
    // One sentence, however many problems: the program writes it after
    // "Plotwise: " on one line.
    if (!problems.isEmpty())
        argument.problem = problems.join(u"; "_s) + u'.';
    return argument;
}
