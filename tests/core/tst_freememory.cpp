// The memory a process may still take: the system's available memory and its control groups'.
#include "core/freememory.h"

#include <QHash>
#include <QTest>
#include <unistd.h>

using Files = QHash<QString, QByteArray>;
// Registers the hash with Qt's metatype system, so QTest::addColumn<Files> and QFETCH can carry it
// as a data column.
Q_DECLARE_METATYPE(Files)

class TestFreeMemory : public QObject {
    Q_OBJECT
private slots:
    // Each row maps file paths to their contents, standing in for the real files, and gives the
    // bytes the process should still be able to take.
    void fromTheFiles_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<qint64>("expected");
        const qint64 MiB = 1024 * 1024;
        // Only MemAvailable decides the system's figure: 8388608 kB × 1024 = 8192 MiB, while
        // MemFree's 100 kB is passed over.
        const QByteArray meminfo =
            "MemTotal:       24000000 kB\nMemFree:  100 kB\nMemAvailable:    8388608 kB\n";
        // A line starting "0::" gives the process's group path, which is looked up below
        // /sys/fs/cgroup.
        const QByteArray session = "0::/user.slice/user-1000.slice/session-2.scope\n";
        const QString v2 = QStringLiteral("/sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope/");
        const QString parent = QStringLiteral("/sys/fs/cgroup/user.slice/user-1000.slice/");
        // With no group files, the answer is MemAvailable alone: 8192 MiB.
        QTest::newRow("system only") << Files{{"/proc/meminfo", meminfo}} << 8192 * MiB;
        // With nothing readable there is no figure at all, and the answer is -1.
        QTest::newRow("nothing readable") << Files{} << qint64(-1);
        QTest::newRow("group without a limit") << Files{{"/proc/meminfo", meminfo},
                                                        {"/proc/self/cgroup", session},
                                                        {v2 + "memory.max", "max\n"},
                                                        {v2 + "memory.current", "104857600\n"}}
                                               << 8192 * MiB;
        // The group's 512 − 112 = 400 MiB is below the system's 8192 MiB, so the group's figure
        // wins.
        QTest::newRow("the group's limit is lower")
            << Files{{"/proc/meminfo", meminfo},
                     {"/proc/self/cgroup", session},
                     {v2 + "memory.max", QByteArray::number(512 * MiB)},
                     {v2 + "memory.current", QByteArray::number(112 * MiB)}}
            << 400 * MiB;
        // The group itself says "max", so its parent decides: 1024 − 900 = 124 MiB.
        QTest::newRow("a parent's limit is lower")
            << Files{{"/proc/meminfo", meminfo},
                     {"/proc/self/cgroup", session},
                     {v2 + "memory.max", "max"},
                     {v2 + "memory.current", QByteArray::number(50 * MiB)},
                     {parent + "memory.max", QByteArray::number(1024 * MiB)},
                     {parent + "memory.current", QByteArray::number(900 * MiB)}}
            << 124 * MiB;
        // Reclaimable inactive_file bytes are added back: 512 − 500 + 200 = 212 MiB.
        QTest::newRow("inactive file pages count as free")
            << Files{{"/proc/meminfo", meminfo},
                     {"/proc/self/cgroup", session},
                     {v2 + "memory.max", QByteArray::number(512 * MiB)},
                     {v2 + "memory.current", QByteArray::number(500 * MiB)},
                     {v2 + "memory.stat", "anon 1000\nfile 300000000\ninactive_file " +
                                              QByteArray::number(200 * MiB) + "\nactive_file 4\n"}}
            << 212 * MiB;
        // Usage above the limit gives 100 − 120 MiB, which is clamped to 0 rather than going
        // negative.
        QTest::newRow("over its limit") << Files{{"/proc/meminfo", meminfo},
                                                 {"/proc/self/cgroup", session},
                                                 {v2 + "memory.max", QByteArray::number(100 * MiB)},
                                                 {v2 + "memory.current", QByteArray::number(120 * MiB)}}
                                        << qint64(0);
        // In a container the process's group is the root of what it sees.
        QTest::newRow("container root")
            << Files{{"/proc/meminfo", meminfo},
                     {"/proc/self/cgroup", "0::/\n"},
                     {"/sys/fs/cgroup/memory.max", QByteArray::number(2048 * MiB)},
                     {"/sys/fs/cgroup/memory.current", QByteArray::number(1024 * MiB)}}
            << 1024 * MiB;
        // With /proc/meminfo missing, the group's 2048 − 1024 = 1024 MiB stands on its own.
        QTest::newRow("group limit without the system's figure")
            << Files{{"/proc/self/cgroup", "0::/\n"},
                     {"/sys/fs/cgroup/memory.max", QByteArray::number(2048 * MiB)},
                     {"/sys/fs/cgroup/memory.current", QByteArray::number(1024 * MiB)}}
            << 1024 * MiB;
        // Under version 1 the line naming the memory controller gives the path below
        // /sys/fs/cgroup/memory. The docker group's 300 − 100 = 200 MiB is the lowest figure
        // found.
        QTest::newRow("version 1")
            << Files{{"/proc/meminfo", meminfo},
                     {"/proc/self/cgroup", "12:cpu,cpuacct:/x\n5:memory:/docker/abc\n0::/\n"},
                     {"/sys/fs/cgroup/memory/docker/abc/memory.limit_in_bytes",
                      QByteArray::number(300 * MiB)},
                     {"/sys/fs/cgroup/memory/docker/abc/memory.usage_in_bytes",
                      QByteArray::number(100 * MiB)},
                     {"/sys/fs/cgroup/memory/memory.limit_in_bytes", "9223372036854771712"}}
            << 200 * MiB;
        // A limit that is not a number is treated as no limit, so the system's 8192 MiB stands.
        QTest::newRow("unreadable figures are no limit") << Files{{"/proc/meminfo", meminfo},
                                                                  {"/proc/self/cgroup", session},
                                                                  {v2 + "memory.max", "lots"},
                                                                  {v2 + "memory.current", "12"}}
                                                         << 8192 * MiB;
    }
    // The reader lambda answers from the row's hash; a path that is not in it reads as an empty
    // QByteArray.
    void fromTheFiles() {
        QFETCH(Files, files);
        QFETCH(qint64, expected);
        QCOMPARE(freeMemory([&](const QString& path) { return files.value(path); }), expected);
    }

    // Runs against the real files of the machine the test runs on.
    void fromThisSystem() {
        // Whatever limits apply here, some memory is left and it is no more than the machine's.
        const qint64 left = freeMemory();
        // Physical pages times page size gives the machine's memory in bytes, which is the upper
        // bound for the answer.
        const qint64 machine = qint64(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
        QVERIFY(machine > 0);
        QVERIFY2(left > 0 && left <= machine,
                 qPrintable(QStringLiteral("%1 bytes left of %2").arg(left).arg(machine)));
    }
};

// The tests draw no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestFreeMemory)
#include "tst_freememory.moc"
