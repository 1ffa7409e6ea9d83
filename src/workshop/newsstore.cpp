/*
 * Turns a news page's texts into its page file of fixed 500-character records and back, and reads
 * or writes the page's folder as one set. writeNewsIndex puts the layout digit and title in record
 * 1, then fits each body to its records and slices it across them; readNewsIndex slices the file
 * the same way and joins each body's records before fromStored trims the fill. newsBodyRecords is
 * the one table of layouts that the counts and capacities come from. loadNewsIndexBytes and
 * writeNewsFolder hand the page file and the DIBU pictures to the set-folder reader and writer.
 */
#include "workshop/newsstore.h"
#include "core/cp1252.h"
#include "core/folders.h"
#include "core/jpegsave.h"
#include "core/setfolder.h"
#include "core/userfile.h"
#include "workshop/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {
// The longest page file: layout 1, a title record and three bodies of three records.
constexpr int LongestIndex = 10;

// Stored text back as a box holds it: line breaks as "\n", the fill at its end taken off. A zero
// byte (the fill of a file not written whole) counts as a space.
QString fromStored(const QByteArray& bytes) {
    QString text = fromCp1252(bytes);
    // The zero fill becomes spaces first, so the trim below takes it off with the space fill.
    text.replace(QChar(0), QLatin1Char(' '));
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    // CR LF goes before lone CR: the other order would turn each CR LF into two breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Cuts or pads to exactly one record: a 60-byte slice gains 440 spaces, and a 700-byte one keeps
// its first 500.
QByteArray record(QByteArray bytes) {
    bytes.truncate(NewsRecordLength);
    bytes.append(QByteArray(NewsRecordLength - bytes.size(), ' '));
    return bytes;
}
} // namespace

QList<int> newsBodyRecords(int layout) {
    // Records of each body by layout: layout 1 has three bodies of three records, so its file is 1
    // + 9 = 10 records, the longest.
    static const std::array<QList<int>, 4> records{{{5}, {3, 3, 3}, {1, 4, 1}, {2, 2}}};
    if (layout < 0 || layout > 3) return {};
    return records[size_t(layout)];
}

int newsRecordCount(int layout) {
    const QList<int> bodies = newsBodyRecords(layout);
    if (bodies.isEmpty()) return 0;
    // Starts at 1 for the title record: layout 2 gives 1 + 1 + 4 + 1 = 7.
    int count = 1;
    for (int n : bodies)
        count += n;
    return count;
}

int newsBoxCapacity(int layout, int body) {
    if (body == NewsTitleBody) return NewsTitleLength;
    const QList<int> bodies = newsBodyRecords(layout);
    // A body the layout lacks has no room; for layout 2, body 1 holds 4 × 500 = 2000 stored
    // characters.
    return body >= 0 && body < bodies.size() ? bodies[body] * NewsRecordLength : 0;
}

int newsStoredLength(const QString& boxText) {
    return cp1252Length(boxText);
}

QString newsFitText(const QString& boxText, int capacity) {
    return fitCp1252(boxText, capacity);
}

QByteArray writeNewsIndex(const NewsTexts& texts) {
    const QList<int> bodies = newsBodyRecords(texts.layout);
    if (bodies.isEmpty()) return {};
    QByteArray out;
    out.reserve(newsRecordCount(texts.layout) * NewsRecordLength);
    // The digit takes the first byte, so the 60 title characters fit after it and record() pads
    // the remaining 439.
    out += record(QByteArray(1, char('0' + texts.layout)) +
                  toCp1252(toCrLf(newsFitText(texts.title, NewsTitleLength))));
    for (int b = 0; b < bodies.size(); ++b) {
        // A body the texts lack is written as blank records; bodies past the layout's are dropped.
        const QString text = b < texts.bodies.size() ? texts.bodies[b] : QString();
        // Fitted to the body's whole room first, so its slices never run past its records.
        const QByteArray stored = toCp1252(toCrLf(newsFitText(text, newsBoxCapacity(texts.layout, b))));
        // 1200 stored bytes over three records become slices 0–499, 500–999 and 1000–1199, the
        // last padded to 500.
        for (int k = 0; k < bodies[b]; ++k)
            out += record(stored.mid(qsizetype(k) * NewsRecordLength, NewsRecordLength));
    }
    return out;
}

std::optional<NewsTexts> readNewsIndex(const QByteArray& bytes) {
    // Only the first byte is checked; records missing from a short file come back from record() as
    // spaces.
    if (bytes.isEmpty() || bytes.at(0) < '0' || bytes.at(0) > '3') return std::nullopt;
    const auto recordAt = [&bytes](int r) {
        return record(bytes.mid(qsizetype(r - 1) * NewsRecordLength, NewsRecordLength));
    };
    NewsTexts texts;
    texts.layout = bytes.at(0) - '0';
    // Skips the layout digit and takes the title's 60 characters.
    texts.title = fromStored(recordAt(1).mid(1, NewsTitleLength));
    int r = 2;
    for (int n : newsBodyRecords(texts.layout)) {
        QByteArray joined;
        for (int k = 0; k < n; ++k)
            joined += recordAt(r++);
        texts.bodies << fromStored(joined);
    }
    return texts;
}

std::optional<QByteArray> loadNewsIndexBytes(const QString& path, SetReading::Outcome* outcome,
                                             QList<QByteArray>* pictures) {
    QStringList pictureNames;
    // Picture names are asked for only when the caller wants the pictures back.
    for (int n = 0; n < MostNewsPictures && pictures; ++n)
        pictureNames << newsPictureName(n);
    const SetFolderRead read =
        readSetFolder(path, newsIndexName(), userFileReader(qint64(LongestIndex) * NewsRecordLength),
                      pictureNames, readPictureBytes);
    if (outcome) *outcome = read.outcome;
    // The outcome is handed back before returning nothing, so the caller can tell BeingSaved
    // apart.
    if (read.outcome == SetReading::Outcome::BeingSaved) return std::nullopt;
    if (pictures) {
        pictures->clear();
        // Each picture keeps its slot; one not read becomes an empty array.
        for (const std::optional<QByteArray>& picture : read.others)
            *pictures << picture.value_or(QByteArray());
    }
    return read.main;
}

QString newsPictureName(int picture) {
    // Zero-based index, one-based name: picture 0 is "DIBU1.jpg".
    return QStringLiteral("DIBU%1.jpg").arg(picture + 1);
}

bool writeNewsFolder(const QString& folder, const QList<QImage>& pictures, const NewsTexts& texts,
                     bool* unlocked) {
    QList<NamedFile> files;
    for (int n = 0; n < pictures.size(); ++n)
        files.append({newsPictureName(n), jpegBytes(pictures[n], 100)});
    // Written whole: an older, longer page's records go with the old file.
    files.append({newsIndexName(), writeNewsIndex(texts)});
    return writeSetFolder(folder, files, unlocked);
}
