#pragma once
#include "platform/hunspellspellchecker.h"
#include "wordgames/spellingwords.h"

#include <QSet>
#include <QStringList>

// What a learner copies must be spelt right: the words of a shipped text that Debian's Catalan
// dictionary (hunspell-ca) does not know, leaving out the names allowed by the caller.
class CatalanSpelling {
public:
    explicit CatalanSpelling(QSet<QString> allowed = {}) : allowed_(std::move(allowed)) {}

    bool hasDictionary() { return checker_.hasDictionary(); }

    QStringList misspelt(const QString& text) {
        QStringList out;
        for (const TextWord& w : findWords(text))
            if (!allowed_.contains(w.text) && !checker_.isCorrect(w.text)) out << w.text;
        return out;
    }

    QStringList misspelt(const QStringList& texts) {
        QStringList out;
        for (const QString& text : texts)
            out << misspelt(text);
        return out;
    }

private:
    HunspellSpellChecker checker_{QStringLiteral("/usr/share/hunspell"), QStringLiteral("ca")};
    QSet<QString> allowed_;
};
