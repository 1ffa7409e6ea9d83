#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

// The memory this process may still take without swapping or being ended, in bytes: the least of
// what the system has available and what each control group the process is in allows beyond
// what it holds (a container, a session with a memory limit). -1 when nothing says.
qint64 freeMemory();

// The same from the files' texts as given: readFile gets "/proc/meminfo", "/proc/self/cgroup"
// and files under "/sys/fs/cgroup", and gives an empty text for a file that is not there.
qint64 freeMemory(const std::function<QByteArray(const QString& path)>& readFile);
