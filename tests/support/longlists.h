#pragma once
// Word-list files longer than a list control holds, for the readers' limit tests.
#include "core/userfile.h"
#include "core/wordlistfile.h"
#include "files.h"

#include <QFile>
#include <QTest>

// The rows: a file a few records over the limit, and one larger than any file read whole.
inline void addLongListRows() {
    QTest::addColumn<int>("words");
    QTest::addColumn<qint64>("size");
    QTest::newRow("a few records over") << WordListLimit + 5 << qint64(WordListLimit + 5) * WordRecordLength;
    QTest::newRow("larger than any file") << 3 << LargestUserFile + WordRecordLength;
}

// Writes records "0", "1", ... for `words` words, then makes the file `size` bytes long: the rest
// is a hole, zero records. False when it could not be made.
inline bool writeLongList(const QString& path, int words, qint64 size) {
    QByteArray bytes;
    for (int r = 0; r < words; ++r)
        bytes += wordRecord(QString::number(r));
    if (!writeFileBytes(path, bytes)) return false;
    QFile f(path);
    return f.resize(size);
}
