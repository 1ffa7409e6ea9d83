#pragma once
// Disks that refuse writes, for tests of saving: a write limit on this process, and a small
// tmpfs filled to the brim.
#include "platform/setlock.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// While it lives, a write that would take any file of this process past `bytes` fails with EFBIG,
// as a full disk fails it with ENOSPC: the soft RLIMIT_FSIZE is lowered and SIGXFSZ ignored, both
// put back afterwards. Files already longer stay readable and untouched.
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes = 16) {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~WriteLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

// A tmpfs of a few pages mounted on a temporary folder (root only, where mounting is allowed),
// unmounted at the end. fill() takes its last free byte.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64, bool readOnly = false) {
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (!dir_.isValid()) {
            reason_ = QStringLiteral("no temporary folder");
        } else if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                           readOnly ? MS_RDONLY : 0, options.constData()) != 0) {
            reason_ =
                QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
        } else {
            mounted_ = true;
        }
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Why it is not mounted.
    QString reason() const { return reason_; }
    QString path() const { return dir_.path(); }

    // Writes a filler file until the disk is full.
    void fill() const {
        QFile filler(QDir(path()).filePath(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) > 0) {
        }
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString reason_;
};

// A place for files where writes can be refused at will: a temporary folder under a write limit,
// or a small tmpfs that is filled up (skipped where it can't be mounted).
class RefusingPlace {
public:
    enum Kind { WriteLimited, FullDisk };

    explicit RefusingPlace(Kind kind, int kilobytes = 512) {
        if (kind == FullDisk) {
            disk_ = std::make_unique<SmallDisk>(kilobytes);
            if (!disk_->mounted()) reason_ = disk_->reason();
        }
    }
    // False where the place can't be had here, with the reason.
    bool ready() const { return reason_.isEmpty(); }
    QString reason() const { return reason_; }
    QString folder() const { return disk_ ? disk_->path() : dir_.path(); }
    QString file(const QString& name) const { return QDir(folder()).filePath(name); }

    // From here on, writes fail: the limit is set, or the disk filled.
    void refuse() {
        if (disk_)
            disk_->fill();
        else
            limit_ = std::make_unique<WriteLimit>(100);
    }
    // The limit lifted (a filled disk stays full).
    void allow() { limit_.reset(); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<SmallDisk> disk_;
    std::unique_ptr<WriteLimit> limit_;
    QString reason_;
};

// The rows of a test run in both kinds of refusing place: a column "kind", a row for each.
inline void addRefusingPlaceRows() {
    QTest::addColumn<int>("kind");
    QTest::newRow("write limit") << int(RefusingPlace::WriteLimited);
    QTest::newRow("full tmpfs") << int(RefusingPlace::FullDisk);
}

// Every file below the folder, hidden ones too, by relative path, with its bytes; a folder maps
// to "/".
inline QMap<QString, QByteArray> folderContents(const QString& folder) {
    QMap<QString, QByteArray> contents;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isDir()) {
            contents.insert(root.relativeFilePath(path), QByteArrayLiteral("/"));
            continue;
        }
        QFile f(path);
        contents.insert(root.relativeFilePath(path),
                        f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return contents;
}

// As folderContents, but for the empty lock files that saves leave for good in the folders they
// lock (made even by a save that fails, so that two copies always lock the same file).
inline QMap<QString, QByteArray> contentsButLockFiles(const QString& folder) {
    QMap<QString, QByteArray> contents = folderContents(folder);
    for (auto it = contents.begin(); it != contents.end();)
        it = QFileInfo(it.key()).fileName() == QLatin1String(LockFileName) && it.value().isEmpty()
                 ? contents.erase(it)
                 : std::next(it);
    return contents;
}

// While it lives, the folder refuses new names, renames and removals, as a read-only share or
// stick does. Its write bits are taken away; for root, whom no mode bits stop, the process also
// acts as an ordinary user for the while (the effective user set to nobody's, the folder, what it
// holds and the way to it handed to that user), all put back at the end.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : folder_(folder) {
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0) {
            reason_ = QStringLiteral("no folder");
            return;
        }
        mode_ = st.st_mode & 07777;
        if (::geteuid() == 0) {
            for (const QString& path : folderAndContents(folder))
                if (::lchown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
                    reason_ = QStringLiteral("chown");
            // The way to it, for nobody.
            for (QString above = QFileInfo(folder).absolutePath(); above.size() > 1;
                 above = QFileInfo(above).absolutePath()) {
                struct stat a {};
                if (::stat(QFile::encodeName(above).constData(), &a) == 0 &&
                    (a.st_mode & (S_IXGRP | S_IXOTH)) != (S_IXGRP | S_IXOTH)) {
                    ::chmod(QFile::encodeName(above).constData(), (a.st_mode & 07777) | S_IXGRP | S_IXOTH);
                    opened_ << std::pair{above, mode_t(a.st_mode & 07777)};
                }
            }
        }
        ::chmod(QFile::encodeName(folder).constData(), mode_ & ~mode_t(0222));
        if (::geteuid() == 0) {
            if (::seteuid(Nobody) != 0)
                reason_ = QStringLiteral("cannot act as an ordinary user");
            else
                asNobody_ = true;
        }
    }
    ~ReadOnlyFolder() {
        if (asNobody_) ::seteuid(0);
        ::chmod(QFile::encodeName(folder_).constData(), mode_);
        for (const auto& [path, mode] : std::as_const(opened_))
            ::chmod(QFile::encodeName(path).constData(), mode);
        if (::geteuid() == 0) {
            for (const QString& path : folderAndContents(folder_))
                ::lchown(QFile::encodeName(path).constData(), 0, 0);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ready() const { return reason_.isEmpty(); }
    QString reason() const { return reason_; }

private:
    static QStringList folderAndContents(const QString& folder) {
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList paths{folder};
        while (it.hasNext())
            paths << it.next();
        return paths;
    }

    static constexpr uid_t Nobody = 65534;
    QString folder_;
    mode_t mode_ = 0755;
    QList<std::pair<QString, mode_t>> opened_;
    bool asNobody_ = false;
    QString reason_;
};
