// The comic strip window's folder: "DESAR COM" saves the strip, "ARXIUS" opens one again.
#include "comicstrip/aucafolder.h"
#include "comicstrip/comicboard.h"
#include "core/choosefile.h"
#include "core/controls.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/services.h"
#include "core/unsavedwork.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace comicstrip;

QStringList Form6::captions() const {
    QStringList texts;
    for (int i = 0; i < Panels; ++i)
        texts << Text3[i]->text() << PINTA[i]->toPlainText();
    return texts;
}

QString Form6::closeQuestion() const {
    return unsavedQuestion(QStringLiteral("L'auca"), QStringLiteral("la"), QStringLiteral("de tancar"),
                           QFileInfo(questionFolder()).fileName());
}

QString Form6::openQuestion() const {
    return unsavedQuestion(QStringLiteral("L'auca"), QStringLiteral("la"),
                           QStringLiteral("d'obrir-ne una altra"), QFileInfo(questionFolder()).fileName());
}

QString Form6::clearQuestion() const {
    return unsavedQuestion(QStringLiteral("L'auca"), QStringLiteral("la"), QStringLiteral("d'esborrar-la"),
                           QFileInfo(questionFolder()).fileName());
}

QString Form6::questionFolder() const {
    if (!stripFolder_.isEmpty()) return stripFolder_;
    const QString name = Text2->text();
    if (!isSafeFileName(name)) return {};
    return QDir(AucaFolder::root(services.programFolder)).filePath(name);
}

QList<qint64> Form6::panelPictures() const {
    QList<qint64> keys;
    for (int i = 0; i < Panels; ++i)
        keys << ESCRIU[i]->Picture().cacheKey();
    return keys;
}

void Form6::keepAsIs() {
    kept_ = captions();
    keptPictures_ = panelPictures();
}

bool Form6::boardChanged() const {
    const QStringList now = captions();
    return (now != kept_ && !allBlank(now)) || panelPictures() != keptPictures_;
}

bool Form6::mayLetCaptionsGo(const QString& question) {
    return mayLetWorkGo(services, this, boardChanged(), question, [this] { return saveForQuestion(); });
}

bool Form6::keepUnsavedWork(const QString& folder) {
    if (!boardChanged()) return true;
    // The strip's own folder, opened as any strip by its caption file.
    return AucaFolder::write(QDir(folder).filePath(QStringLiteral("auca")), board());
}

bool Form6::saveForQuestion() {
    // The name box keeps its text when a strip is opened: the strip opened is the one changed.
    if (!stripFolder_.isEmpty()) return writeStrip(stripFolder_);
    return saveStrip();
}

void Form6::Command1_Click() {
    saveStrip();
}

bool Form6::saveStrip() {
    // The typed name becomes a folder: a name that could leave "auca" is refused.
    const QString name = Text2->text();
    if (!isSafeFileName(name)) {
        showError(services, this);
        return false;
    }
    const QString folder = QDir(AucaFolder::root(services.programFolder)).filePath(name);
    // The name box keeps its text when a strip is opened: a strip already under the name may be
    // another one, and is not replaced without asking.
    if (QFileInfo(folder).isDir() && !QDir(folder).isEmpty() &&
        !services.dialogs.yesNo(
            this,
            QStringLiteral("Ja hi ha una auca amb el nom «%1».\nVols substituir-la per aquesta?").arg(name),
            QStringLiteral("Taudrin")))
        return false;
    return writeStrip(folder);
}

AucaStrip Form6::board() const {
    AucaStrip strip;
    for (int i = 0; i < Panels; ++i) {
        strip.pictures[i] = panelImage(i);
        strip.first[i] = Text3[i]->text();
        strip.second[i] = PINTA[i]->toPlainText();
    }
    return strip;
}

bool Form6::writeStrip(const QString& folder) {
    bool unlocked = false;
    if (!AucaFolder::write(folder, board(), &unlocked)) {
        showError(services, this);
        return false;
    }
    if (unlocked && !toldNoLocks_) {
        toldNoLocks_ = true;
        showSavedWithoutLock(services, this);
    }
    setWindowTitle(QDir::toNativeSeparators(folder));
    keepAsIs();
    stripFolder_ = folder;
    return true;
}

void Form6::aaa_Click() {
    if (!mayLetCaptionsGo(openQuestion())) return;
    const QString root = AucaFolder::root(services.programFolder);
    QDir().mkpath(root);
    const std::optional<QString> chosen =
        chooseFile(services, this, {root, QStringLiteral("*.TXT|*.TXT"), QStringLiteral("fitxa.txt")});
    if (!chosen) return;
    SetReading::Outcome read = SetReading::Outcome::Whole;
    const std::optional<AucaStrip> strip = AucaFolder::read(*chosen, &read);
    if (read == SetReading::Outcome::BeingSaved) {
        showBeingSaved(services, this);
        return;
    }
    if (!strip) {
        showError(services, this);
        return;
    }
    if (read == SetReading::Outcome::LastWhole) showSaveCutShort(services, this);
    for (int i = 0; i < Panels; ++i) {
        // A picture missing from the folder leaves its panel as it was.
        if (!strip->pictures[i].isNull()) ESCRIU[i]->setPicture(strip->pictures[i]);
        Text3[i]->setText(strip->first[i]);
        Text3[i]->setCursorPosition(0); // a long caption shows its beginning
        PINTA[i]->setPlainText(strip->second[i]);
    }
    keepAsIs();
    // A caption file of another name is not a strip's folder: a Save goes by the name box.
    const QFileInfo file(*chosen);
    const bool stripsOwn = file.fileName().compare(AucaFolder::captionFileName(), Qt::CaseInsensitive) == 0;
    stripFolder_ = stripsOwn ? file.absolutePath() : QString();
}
