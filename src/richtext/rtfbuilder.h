#pragma once
// Making a document of what the reader took from a file, paragraph after paragraph: all at once
// once the file is read, or in parts as the file is being read.
#include "richtext/rtfreadmodel.h"

#include <QImage>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <optional>

namespace rtf {

// The families the document shows, the first MaxShownFamilies it uses, and those whose name it
// keeps, MaxKeptFamilies more.
class ShownFamilies {
public:
    enum Use { Shown, Named, Dropped };
    Use use(const QString& family);

private:
    QSet<QString> shown_, named_;
};

// A picture decoded, and how large it is shown.
struct DecodedPicture {
    QImage image;
    QSizeF shown;
};

// Every picture that decodes, each within the pixels of one picture and all of them within the
// document's; the rest left undecoded when the progress says to stop.
std::vector<DecodedPicture> decodePictures(const std::vector<PendingPicture>& pending,
                                           const Progress& progress, bool& stopped);

class DocumentBuilder {
public:
    // The document is cleared, without a step to undo, until finish().
    DocumentBuilder(QTextDocument& doc, const Progress& progress);
    ~DocumentBuilder();
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;

    // The read's pictures, decoded, before a paragraph that shows one is built.
    void setPictures(std::vector<DecodedPicture> pictures) { pictures_ = std::move(pictures); }
    // Paragraphs [from, to) of the read, after those built before, the progress told from low to
    // high (thousandths). The read's tables hold what its runs refer to. False when stopped.
    bool build(const ReadDocument& read, size_t from, size_t to, int low, int high);
    // Whether the formats made so far are those the whole read makes, in the same order: the
    // tables the runs refer to may have grown after part of the document was built.
    bool formatsHold(const ReadDocument& whole) const;
    // The document empty again, nothing made kept.
    void restart();
    // Ends the edit; long stretches broken when the whole document was built.
    void finish(bool whole);

private:
    const QTextCharFormat& format(const ReadDocument& read, int key);

    QTextDocument& doc_;
    const Progress& progress_;
    bool undo_ = false;
    bool ended_ = false;
    QTextCursor cursor_;
    std::vector<DecodedPicture> pictures_;
    std::vector<std::optional<QTextCharFormat>> formats_;
    std::vector<int> made_; // keys in the order their formats were made
    ShownFamilies families_;
    int named_ = 0;
    bool first_ = true; // no paragraph built yet
    std::optional<ReadParagraph> last_;
    QTextBlockFormat bf_;
    QHash<ParaState, QTextBlockFormat> blockFormats_;
    size_t work_ = 0;
    int told_ = 0;
    bool longParagraph_ = false;
};

} // namespace rtf
