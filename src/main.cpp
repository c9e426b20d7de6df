// SPDX-License-Identifier: MIT
#include "app/plotwiseapp.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CPlotwiseApp theApp;
    if (!theApp.InitInstance(QApplication::arguments()))
        return theApp.ExitCode();
    return QApplication::exec();
}
