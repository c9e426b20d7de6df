// SPDX-License-Identifier: MIT
#include "app/plotwiseapp.h"
#include "platform/display.h"

#include <QApplication>
#include <QProcessEnvironment>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // --help and --version need no window, and so no display.
    {
        QCoreApplication core(argc, argv);
        if (CPlotwiseApp::AnswerInformationOnly(QCoreApplication::arguments()))
            return 0;
    }

    // Without a display Qt would abort; say instead what is missing.
    const QString missing
        = platform::FindMissingDisplay(arguments, QProcessEnvironment::systemEnvironment());
    if (!missing.isEmpty()) {
        const QByteArray message
            = platform::NoDisplayMessage(missing, arguments.value(0, QStringLiteral("plotwise")))
                  .toLocal8Bit();
        std::fputs(message.constData(), stderr);
        return 1;
    }

    QApplication app(argc, argv);
    CPlotwiseApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return theApp.ExitCode();
    return QApplication::exec();
}
