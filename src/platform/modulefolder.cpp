// SPDX-License-Identifier: MIT
#include "platform/modulefolder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString moduleFolder()
{
    QString folder;
    if (QCoreApplication::instance()) {
        folder = QCoreApplication::applicationDirPath();
    } else {
        // No application object yet: ask the kernel for the program's file.
        const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
        if (!program.isEmpty())
            folder = QFileInfo(program).absolutePath();
    }
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace platform
