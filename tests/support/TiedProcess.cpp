#include "TiedProcess.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

void EndWithThisProcess(QProcess& process) {
  const pid_t parent = getpid();
  process.setChildProcessModifier([parent] {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // This process may have ended before the child asked for the signal.
    if (getppid() != parent) _exit(1);
  });
}
