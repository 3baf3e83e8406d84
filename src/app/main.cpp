#include "app/windows/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return kvbzu::runProgram(QApplication::arguments().mid(1));
}
