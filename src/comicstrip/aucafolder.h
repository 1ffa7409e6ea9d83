#pragma once
#include "comicstrip/comicstriprules.h"
#include "platform/saveset.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <optional>

namespace comicstrip {

// What a saved strip holds: the nine panel pictures and the two captions of every panel.
struct AucaStrip {
    std::array<QImage, Panels> pictures; // a picture missing from a folder read is null
    std::array<QString, Panels> first;
    std::array<QString, Panels> second; // several lines, "\n" between them
};

// A saved comic strip: one folder under "auca" holding "DIBU1.jpg" to "DIBU9.jpg" (the panels,
// JPEG quality 100) and "arxi.txt", the 18 captions (first captions, then second captions) as
// records of 700 bytes in code page 1252, left-aligned and filled with spaces, line breaks kept
// as CR LF. Names are matched without regard to case: a save writes over the files of those
// names in the case they have, and a reader takes each file where the save put it (writeSetFolder).
class AucaFolder {
public:
    static constexpr int RecordLength = 700;
    static constexpr int Records = 2 * Panels;
    static constexpr int Quality = 100;

    // The strips' folder in the program folder.
    static QString root(const QString& programFolder);
    // "DIBU1.jpg" to "DIBU9.jpg" for panels 0 to 8, and the caption file's name.
    static QString pictureName(int panel);
    static QString captionFileName() { return QStringLiteral("arxi.txt"); }

    // How many bytes of its record a caption takes (a line break takes two).
    static int recordBytes(const QString& caption);
    // The caption cut to what its record keeps (or to a smaller number of bytes).
    static QString fitToRecord(const QString& caption, int bytes = RecordLength);

    // The caption file's bytes, and the captions read back from them: the fill of spaces is
    // dropped, and records missing from a short file give empty captions.
    static QByteArray captionBytes(const AucaStrip& strip);
    static void readCaptions(const QByteArray& bytes, AucaStrip& strip);

    // Writes the strip into folder, creating it (and "auca" above it) when missing; an existing
    // strip of that name is replaced. The ten files are replaced together: false, and every old
    // file left as it was, unless all ten were written. unlocked, when given, tells whether the
    // folder granted no lock.
    static bool write(const QString& folder, const AucaStrip& strip, bool* unlocked = nullptr);
    // Reads the strip whose caption file is given, with the pictures beside it, as one set
    // (SetReading), once a save of it cut short is completed; a caption file of the strip's own
    // name, in any case, is read as the one of the set the pictures belong to. Nothing when the
    // caption file does not exist or cannot be read, or when another instance is saving the strip
    // and no whole version of it could be read (outcome then BeingSaved). A save cut short that
    // cannot be completed leaves the last whole strip read (LastWhole).
    static std::optional<AucaStrip> read(const QString& captionFile, SetReading::Outcome* outcome = nullptr);
};

} // namespace comicstrip
