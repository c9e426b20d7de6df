// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// A data file named on the command line ("plotwise lab.csv"), which the
// program opens in the own-data workspace.
struct DataFileArgument
{
    // The file to open, absolute and cleaned; empty when there is none to
    // open.
    QString path;
    // What the program says on the error stream about the line, without the
    // program's name in front ("there is no file “lab.csv”."); empty when
    // all is well.
    QString problem;
};

// The file among the command line's positional arguments (the options
// already taken off), a relative name read from the folder given. One file
// at most: the first is opened and the rest are named as ignored. A name
// that is no file is refused, saying so.
DataFileArgument dataFileFromArguments(const QStringList &positional, const QString &currentFolder);
