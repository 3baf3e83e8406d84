#include "app/windows/ProgramStart.h"

#include "annexes/windows/AnnexActions.h"
#include "audit/windows/MonthAuditWindow.h"
#include "app/LaunchGuard.h"
#include "app/ProgramVersion.h"
#include "shell/windows/DialogMessageService.h"
#include "app/windows/PackageInformationWindow.h"
#include "app/windows/ProgramIcon.h"
#include "shell/windows/TDMImg.h"
#include "app/windows/TerminationSignals.h"
#include "app/TerminationRequests.h"
#include "config/InstallationLookup.h"
#include "db/Tdm.h"
#include "export/windows/ExportWindowEntry.h"
#include "mappings/windows/MappingWindowEntries.h"
#include "mappings/windows/RelationshipWindowEntries.h"
#include "registers/windows/RegisterWindowEntries.h"
#include "util/Error.h"

#include <QApplication>
#include <QTimer>

#include <optional>

namespace kvbzu {

namespace {

// What the database's detach at the end is given before the process ends
// regardless: a last resort only, the detach takes some tens of
// milliseconds.
constexpr int kSecondsToDetach = 3;

} // namespace

std::unique_ptr<TFrmPrincipalZU2010> createMainWindow(Tdm& dm, const QString& userName)
{
    // The windows of the registers, mappings, export and annexes are
    // connected here, each to its entry, as they join the program.
    auto mainWindow = std::make_unique<TFrmPrincipalZU2010>(dm, userName);
    connectExportWindow(*mainWindow, dm, programVersion(), userName, monthAuditOpener(dm));
    connectRegisterWindows(*mainWindow, dm);
    connectRelationshipWindows(*mainWindow, dm);
    connectAnnexWindow(*mainWindow, dm, monthAuditOpener(dm));
    connectMappingWindows(*mainWindow, dm);
    return mainWindow;
}

int runProgram(const QStringList& arguments)
{
    const LaunchRequest launch = LaunchRequest::fromArguments(arguments);
    if (launch.showsPackageInformation) {
        PackageInformationWindow packages;
        packages.exec();
    }
    QApplication::setApplicationName(kApplicationTitle);
    QApplication::setWindowIcon(programIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("kvbzu"));

    DialogMessageService messages;
    if (!launch.accepted) {
        messages.show(launchRefusedMessage());
        return 1;
    }

    std::optional<Installation> installation;
    try {
        installation.emplace(InstallationLookup::ofRunningProgram().find());
    } catch (const Error& e) {
        messages.error(e.message());
        return 1;
    }

    // A termination request (the fiscal year's database is missing) ends the
    // program as soon as the message loop runs; one made before it starts
    // ends it right after the main window appeared.
    bool terminationRequested = false;
    Tdm dm(*installation, messages, [&terminationRequested] {
        terminationRequested = true;
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    DMImg();
    const std::unique_ptr<TFrmPrincipalZU2010> mainWindow = createMainWindow(dm, launch.user);
    const TerminationSignals termination(*mainWindow);
    mainWindow->show();
    if (terminationRequested)
        return 1;
    const int status = QApplication::exec();
    // The windows are closed and nothing is left to save: whatever happens
    // in the detach and the engine's shutdown, they may not keep the process
    // (and the embedded engine's lock on the database) for longer than this.
    endProcessWithin(kSecondsToDetach, status);
    return status;
}

} // namespace kvbzu
