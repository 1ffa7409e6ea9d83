/*
 * Checks spelling against a Hunspell dictionary, the language's .aff and .dic files in a folder,
 * opened at first use rather than at construction. load() runs once: tried_ records the attempt,
 * and later calls only report whether hunspell_ was set. Words are put in composed form and
 * encoded to the dictionary's own encoding before Hunspell sees them, and suggestions are decoded
 * back. A word the encoding cannot hold counts as wrong and gets no suggestions.
 */
#include "platform/hunspellspellchecker.h"
#include "platform/composedtext.h"
#include "platform/log.h"

#include <QDir>
#include <QFileInfo>
#include <hunspell/hunspell.hxx>

HunspellSpellChecker::HunspellSpellChecker(QString folder, QString language)
    : folder_(std::move(folder)), language_(std::move(language)) {}

HunspellSpellChecker::~HunspellSpellChecker() = default;

bool HunspellSpellChecker::load() {
    // A failed load is never retried, even if the files appear later.
    if (tried_) return hunspell_ != nullptr;
    tried_ = true;
    const QDir dir(folder_);
    const QFileInfo aff(dir.filePath(language_ + QLatin1String(".aff")));
    const QFileInfo dic(dir.filePath(language_ + QLatin1String(".dic")));
    // Hunspell itself takes a missing file for an empty dictionary and would accept nothing.
    if (!aff.isFile() || !aff.isReadable() || !dic.isFile() || !dic.isReadable() || dic.size() == 0) {
        qCInfo(lcSpelling) << "no dictionary" << language_ << "in" << folder_;
        return false;
    }
    auto hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff.filePath()).constData(),
                                               QFile::encodeName(dic.filePath()).constData());
    const QByteArray encoding = QByteArray(hunspell->get_dic_encoding()).toUpper();
    // Hunspell's name for Latin-1 is handed to Qt as ISO-8859-1; any other name goes as read,
    // upper-cased.
    const char* name = encoding == "ISO8859-1" ? "ISO-8859-1" : encoding.constData();
    encoder_ = QStringEncoder(name);
    decoder_ = QStringDecoder(name);
    // The Hunspell object is dropped here, so hunspell_ stays null and every later call reports no
    // dictionary.
    if (!encoder_.isValid() || !decoder_.isValid()) {
        qCInfo(lcSpelling) << "dictionary encoding not supported:" << encoding;
        return false;
    }
    hunspell_ = std::move(hunspell);
    return true;
}

bool HunspellSpellChecker::hasDictionary() {
    return load();
}

bool HunspellSpellChecker::isCorrect(const QString& word) {
    if (!load()) return false;
    // The dictionary holds composed words: "a" and a combining grave are looked up as "à".
    const QByteArray bytes = encoder_.encode(toNfc(word));
    if (encoder_.hasError()) {
        // Clears the error so that it does not make the next, encodable word fail as well.
        encoder_.resetState();
        return false; // a letter the dictionary can't hold is no word of it
    }
    return hunspell_->spell(bytes.toStdString());
}

QStringList HunspellSpellChecker::suggestions(const QString& word) {
    QStringList out;
    if (!load()) return out;
    const QByteArray bytes = encoder_.encode(toNfc(word));
    if (encoder_.hasError()) {
        encoder_.resetState();
        return out;
    }
    for (const std::string& s : hunspell_->suggest(bytes.toStdString())) {
        // Hunspell's list is cut at MaxSuggestions, keeping its order.
        if (out.size() == MaxSuggestions) break;
        out << decoder_.decode(QByteArray::fromStdString(s));
    }
    return out;
}
