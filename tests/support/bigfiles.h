#pragma once
// Huge files that take no room, and what reading one costs: a file read whole shows as its size
// in the process's peak memory and in the bytes read.
#include "platform/workcount.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/resource.h>

// A file of `size` bytes: `head`, then a hole of zero bytes that takes no room on the disk.
inline bool writeSparseFile(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

#ifdef TAUDRIN_TEST_SEAMS
// From its making: how far the process's peak memory grew, and how many bytes of the user's
// files were read.
class ReadCost {
public:
    ReadCost() : startKb_(peakKb()), startBytes_(bytesSoFar()) {}
    qint64 grownMb() const { return (peakKb() - startKb_) / 1024; }
    qint64 bytesRead() const { return bytesSoFar() - startBytes_; }

private:
    static qint64 peakKb() {
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }
    static qint64 bytesSoFar() { return workcount::value(workcount::Work::UserFileBytesRead); }
    qint64 startKb_;
    qint64 startBytes_;
};
#endif // the bytes read are counted in the test build only
