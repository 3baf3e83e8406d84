#include "app/TerminationRequests.h"

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvbzu {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

std::atomic<int> firstSignal{0};
// The handler writes to [0]; listeners read from [1].
int wakeSockets[2] = {-1, -1};

void onTerminationSignal(int number)
{
    int none = 0;
    firstSignal.compare_exchange_strong(none, number);
    const char byte = static_cast<char>(number);
    if (wakeSockets[0] >= 0)
        [[maybe_unused]] const ssize_t written = ::write(wakeSockets[0], &byte, 1);
}

// The client installs its signal handlers on its first attach, also one
// that fails; an attach to no database at all fails at once without
// touching a file or the network.
void letTheDatabaseClientInstallItsHandlers()
{
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    isc_attach_database(status, 0, "", &handle, 0, nullptr);
    if (handle != 0)
        isc_detach_database(status, &handle);
}

// Takes the termination signals, which every other thread blocks, one by
// one for as long as the process lives.
void waitForTerminationSignals(sigset_t taken)
{
    for (;;) {
        int number = 0;
        if (::sigwait(&taken, &number) == 0)
            onTerminationSignal(number);
    }
}

} // namespace

void takeTerminationSignals()
{
    // The signals are blocked in this thread before the database client
    // makes its first threads, so that every thread made from here on
    // inherits the block, and are taken by a thread of their own. A signal
    // that interrupted a wait of the engine's threads made them end, and
    // the detach at the program's end then spun waiting for them.
    static std::once_flag waiting;
    std::call_once(waiting, [] {
        sigset_t taken;
        sigemptyset(&taken);
        for (const int number : kSignals)
            sigaddset(&taken, number);
        ::pthread_sigmask(SIG_BLOCK, &taken, nullptr);
        std::thread(waitForTerminationSignals, taken).detach();
    });
    if (wakeSockets[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, wakeSockets) == 0)
        ::fcntl(wakeSockets[0], F_SETFL, ::fcntl(wakeSockets[0], F_GETFL) | O_NONBLOCK);
    letTheDatabaseClientInstallItsHandlers();
    // Threads made before this call (none in the programs) may still take a
    // signal: the same note is made there.
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

void endAtOnceOnTerminationSignals()
{
    letTheDatabaseClientInstallItsHandlers();
    for (const int number : kSignals)
        ::signal(number, SIG_DFL);
}

void endProcessWithin(int seconds, int status)
{
    std::thread([seconds, status] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

int terminationSignal()
{
    return firstSignal.load();
}

int terminationSignalDescriptor()
{
    return wakeSockets[1];
}

} // namespace kvbzu
