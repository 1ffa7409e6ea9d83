#pragma once
// A folder holding one piece of work saved as a set of files (a comic strip, a news page): its
// files written together and read together, whatever case another system gave their names.
#include "platform/saveset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// A file of such a folder by the name the program gives it, and its bytes.
struct NamedFile {
    QString name;
    QByteArray bytes;
};

// Writes the files into folder, made (with its parents) when missing and removed again when the
// save fails, together (saveFilesTogether): each over the file of its name in whatever case it
// has ("ARXI.TXT"), so no second file of a name is made, and once all are saved the twins of
// their names in another case go. False, and the old files as they were, when a file is empty or
// the save fails. unlocked, when given, tells whether the folder granted no lock (SaveLock).
bool writeSetFolder(const QString& folder, const QList<NamedFile>& files, bool* unlocked = nullptr);

// The files of a piece read as one set.
struct SetFolderRead {
    std::optional<QByteArray> main;          // the file opened
    QList<std::optional<QByteArray>> others; // those named, in their order
    SetReading::Outcome outcome = SetReading::Outcome::Whole;
};
// Reads the piece whose main file (a caption file, a page file) the user opened, with the other
// files named beside it, as one set (SetReading). A main file of the piece's own name (mainName),
// in any case, is read as the one of the set the others belong to: where its save put it, with
// them. A file that is not there, or that its reader refuses, is nothing; when outcome is
// BeingSaved, nothing read is to be used.
SetFolderRead readSetFolder(const QString& mainFile, const QString& mainName,
                            const SetReading::Reader& mainReader, const QStringList& others,
                            const SetReading::Reader& othersReader);
