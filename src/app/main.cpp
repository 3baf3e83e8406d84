#include "app/TerminationRequests.h"
#include "app/windows/ProgramStart.h"
#include "db/DatabaseConnection.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    kvbzu::takeTerminationSignals();
    QApplication app(argc, argv);
    const int status = kvbzu::runProgram(QApplication::arguments().mid(1));
    // An attach given up for not answering may still wait inside the
    // database engine: end at once instead of through the engine's shutdown.
    if (kvbzu::attachAbandoned())
        std::_Exit(status);
    return status;
}
