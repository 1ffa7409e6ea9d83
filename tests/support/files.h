#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// A file's bytes; empty when it can't be read.
inline QByteArray readFileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces a file with the bytes; false when it can't be written.
inline bool writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A variable of the environment set for a test's while, whatever way the test ends.
struct EnvironmentSet {
    QByteArray name;
    EnvironmentSet(const char* n, const QByteArray& value) : name(n) { qputenv(n, value); }
    ~EnvironmentSet() { qunsetenv(name.constData()); }
};

// What the strip and the news page say once, at a save into a folder that grants no lock.
inline QStringList savedWithoutLockWarning() {
    return {QString::fromUtf8("S'ha desat, però aquesta carpeta no permet reservar els fitxers: si "
                              "dues còpies del programa hi desen alhora, el que desen es pot barrejar.")};
}
