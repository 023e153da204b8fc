#include "app/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace tide {

namespace {

/// Signals belong to the process, not to a run.
std::atomic<bool> wasRaised = false;

void HandleWith(void (*handler)(int)) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(number, handler);
    }
}

} // namespace

void QuitSignals::Catch() {
    HandleWith([](int) { wasRaised = true; });
    // A closed log pipe or a limit on file size fails that one write, and the game goes on.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignals::WasRaised() {
    return wasRaised;
}

} // namespace tide
