/*
 * Signal handlers write the signal's number as one byte into a socket pair. A QSocketNotifier on
 * the other end wakes the event loop, which reads the byte and emits signalled. g_signalled marks
 * that a signal has arrived, so any signal that follows takes the immediate exit path.
 */
#include "app/quit_on_signal.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QSocketNotifier>

#include "engine/pages/temp_folder.h"

namespace tavilor::app {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler writes the signal's number into [1]; the event loop reads [0].
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_signalled = 0;
bool g_handled[NSIG] = {};

void OnSignal(int signal) {
  if (g_signalled != 0) {
    tavilor::RemoveTempFolderNow();
    // The exit status follows the shell convention of 128 plus the signal number; for example,
    // SIGTERM (15) gives 143.
    _exit(128 + signal);
  }
  g_signalled = signal;
  // write may change errno in the middle of the interrupted code, so errno is put back afterwards.
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

QuitOnSignal::QuitOnSignal(QObject* parent) : QObject(parent) {
  // Non-blocking, so a full buffer makes the handler's write fail instead of blocking, and the
  // read loop in readSignal stops once the socket is empty. If the socket pair fails, no handler
  // is installed and m_notifier stays null.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_pipe) != 0) return;
  m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
  connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignal::readSignal);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  // Blocks the other ending signals while the handler runs, so two handlers never overlap on
  // g_signalled.
  for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
  for (int s : kEndingSignals) {
    struct sigaction previous {};
    // A signal that whoever started the program ignores (nohup) stays ignored.
    if (sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    g_handled[s] = sigaction(s, &action, nullptr) == 0;
  }
}

QuitOnSignal::~QuitOnSignal() {
  for (int s : kEndingSignals) {
    // Only the signals this object installed are reset to the default; signals that were left
    // ignored stay as they were.
    if (g_handled[s]) std::signal(s, SIG_DFL);
    g_handled[s] = false;
  }
  for (int& fd : g_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void QuitOnSignal::readSignal() {
  char byte = 0;
  while (::read(g_pipe[0], &byte, 1) == 1) emit signalled(static_cast<unsigned char>(byte));
}

}  // namespace tavilor::app
