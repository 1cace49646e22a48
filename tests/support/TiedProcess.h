#pragma once

#include <QProcess>

// Makes the program that `process` starts end with this process, also when
// this one aborts or is killed: the kernel kills it when the thread that
// started it ends, so start it from the main thread.
void EndWithThisProcess(QProcess& process);
