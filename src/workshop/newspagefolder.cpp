// Saving the news page as a folder under "noticies" and opening a saved one.
#include "core/choosefile.h"
#include "core/errorbox.h"
#include "core/folders.h"
#include "core/services.h"
#include "core/unsavedwork.h"
#include "core/userfile.h"
#include "picturekit/picturetools.h"
#include "workshop/newsboxes.h"
#include "workshop/newspage.h"
#include "workshop/newsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

namespace {
// A picture shown at its own size from the slot's top-left corner, on the slot's ground.
QImage placedInSlot(const QImage& picture, const NewsSlot* slot) {
    QImage image(slot->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(slot->BackColor());
    QPainter p(&image);
    p.drawImage(0, 0, picture);
    return image;
}
} // namespace

QString Form61::newsFolder() const {
    return folderPath(services.programFolder, QStringLiteral("noticies"));
}

NewsTexts Form61::pageTexts(int layoutIndex) const {
    const NewsLayout& layout = newsLayout(layoutIndex);
    NewsTexts texts;
    texts.layout = layoutIndex;
    texts.title = TEXT1[size_t(layout.title)]->toPlainText();
    for (int body : layout.bodies)
        texts.bodies << TEXT1[size_t(body)]->toPlainText();
    return texts;
}

QStringList Form61::boxTexts() const {
    QStringList texts;
    for (const NewsTextBox* box : TEXT1)
        texts << box->toPlainText();
    return texts;
}

QString Form61::closeQuestion() const {
    return unsavedQuestion(QStringLiteral("La notícia"), QStringLiteral("la"), QStringLiteral("de tancar"),
                           QFileInfo(questionFolder()).fileName());
}

QString Form61::openQuestion() const {
    return unsavedQuestion(QStringLiteral("La notícia"), QStringLiteral("la"),
                           QStringLiteral("d'obrir-ne una altra"), QFileInfo(questionFolder()).fileName());
}

QString Form61::questionFolder() const {
    if (!pieceFolder_.isEmpty() && Label1 == pieceLayout_) return pieceFolder_;
    const QString name = Text2->text();
    if (!isSafeFileName(name)) return {};
    return folderPath(newsFolder(), name);
}

QList<qint64> Form61::slotPictures() const {
    QList<qint64> keys;
    for (const NewsSlot* slot : DIBU1)
        keys << slot->Picture().cacheKey();
    return keys;
}

void Form61::keepAsIs() {
    kept_ = boxTexts();
    keptPictures_ = slotPictures();
}

// Only what the file holds counts as saved or opened: the other layouts' boxes and slots stay as
// they were.
void Form61::keepSaved(int layoutIndex) {
    if (kept_.size() != qsizetype(TEXT1.size()) || keptPictures_.size() != qsizetype(DIBU1.size()))
        keepAsIs();
    const NewsLayout& layout = newsLayout(layoutIndex);
    kept_[layout.title] = TEXT1[size_t(layout.title)]->toPlainText();
    for (int body : layout.bodies)
        kept_[body] = TEXT1[size_t(body)]->toPlainText();
    for (int slot : layout.pictures)
        keptPictures_[slot] = DIBU1[size_t(slot)]->Picture().cacheKey();
}

bool Form61::mayLetTextsGo(const QString& question, bool* saved) {
    const QStringList now = boxTexts();
    const bool changed = (now != kept_ && !allBlank(now)) || slotPictures() != keptPictures_;
    return mayLetWorkGo(services, this, changed, question, [this, saved] {
        const bool done = saveForQuestion();
        if (saved) *saved = done;
        return done;
    });
}

bool Form61::saveForQuestion() {
    // The name box keeps its text when a piece is opened: the piece opened is the one changed.
    if (!pieceFolder_.isEmpty() && Label1 == pieceLayout_) return writePage(pieceFolder_);
    return savePage();
}

QList<QImage> Form61::pagePictures(int layoutIndex) const {
    QList<QImage> pictures;
    for (int slot : newsLayout(layoutIndex).pictures)
        pictures << DIBU1[size_t(slot)]->Image();
    return pictures;
}

QList<int> Form61::layoutsWithUnsavedWork() const {
    QList<int> layouts;
    if (kept_.size() != qsizetype(TEXT1.size()) || keptPictures_.size() != qsizetype(DIBU1.size()))
        return layouts;
    for (int l = 0; l < NewsLayoutCount; ++l) {
        const NewsLayout& layout = newsLayout(l);
        QList<int> boxes = layout.bodies;
        boxes.prepend(layout.title);
        QStringList texts;
        bool changed = false;
        for (int box : boxes) {
            texts << TEXT1[size_t(box)]->toPlainText();
            changed = changed || texts.last() != kept_[box];
        }
        changed = changed && !allBlank(texts);
        for (int slot : layout.pictures)
            changed = changed || DIBU1[size_t(slot)]->Picture().cacheKey() != keptPictures_[slot];
        if (changed) layouts << l;
    }
    return layouts;
}

bool Form61::keepUnsavedWork(const QString& folder) {
    // A piece's folder for each layout holding work, opened as any piece by its page file.
    bool kept = true;
    for (int l : layoutsWithUnsavedWork())
        kept = writeNewsFolder(folderPath(folder, QStringLiteral("noticia%1").arg(l + 1)), pagePictures(l),
                               pageTexts(l)) &&
               kept;
    return kept;
}

bool Form61::mayClose() {
    bool saved = false;
    if (!mayLetTextsGo(closeQuestion(), &saved)) return false;
    if (!saved) return true;
    // A save keeps the layout on view; work typed in another is shown to be saved in turn, not
    // dropped with the window.
    const QList<int> others = layoutsWithUnsavedWork();
    if (others.isEmpty()) return true;
    Label4_Click(others.first());
    return false;
}

void Form61::Command1_Click() {
    savePage();
}

bool Form61::savePage() {
    // The typed name becomes a folder: it must be a plain name of its own.
    const QString name = Text2->text();
    if (!isSafeFileName(name) || Label1 < 0 || Label1 >= NewsLayoutCount) {
        showError(services, this);
        return false;
    }
    // The name box keeps its text when a piece is opened: a piece already under the name may be
    // another one, and is not replaced without asking.
    const QString folder = folderPath(newsFolder(), name);
    if (QFileInfo(folder).isDir() && !QDir(folder).isEmpty() &&
        !services.dialogs.yesNo(
            this,
            QStringLiteral("Ja hi ha una notícia amb el nom «%1».\nVols substituir-la per aquesta?")
                .arg(name),
            QStringLiteral("Taudrin")))
        return false;
    return writePage(folder);
}

bool Form61::writePage(const QString& folder) {
    bool unlocked = false;
    if (!writeNewsFolder(folder, pagePictures(Label1), pageTexts(Label1), &unlocked)) {
        showError(services, this);
        return false;
    }
    if (unlocked && !toldNoLocks_) {
        toldNoLocks_ = true;
        showSavedWithoutLock(services, this);
    }
    keepSaved(Label1);
    pieceFolder_ = folder;
    pieceLayout_ = Label1;
    return true;
}

void Form61::POLO_Click() {
    if (!mayLetTextsGo(openQuestion())) return;
    QDir().mkpath(newsFolder());
    const std::optional<QString> chosen = chooseFile(services, this, {newsFolder(), QString(), QString()});
    if (!chosen) return;
    SetReading::Outcome read = SetReading::Outcome::Whole;
    QList<QByteArray> pictures;
    const std::optional<QByteArray> bytes = loadNewsIndexBytes(*chosen, &read, &pictures);
    if (read == SetReading::Outcome::BeingSaved) {
        showBeingSaved(services, this);
        return;
    }
    const std::optional<NewsTexts> texts = bytes ? readNewsIndex(*bytes) : std::nullopt;
    if (!texts) {
        showError(services, this);
        return;
    }
    if (read == SetReading::Outcome::LastWhole) showSaveCutShort(services, this);
    Label4_Click(texts->layout);
    const NewsLayout& layout = newsLayout(texts->layout);
    TEXT1[size_t(layout.title)]->setPlainText(texts->title);
    for (int b = 0; b < layout.bodies.size(); ++b)
        TEXT1[size_t(layout.bodies[b])]->setPlainText(texts->bodies.value(b));
    // The pictures lie beside the chosen file; a missing one leaves its slot as it was.
    const QDir folder(QFileInfo(*chosen).absolutePath());
    for (int n = 0; n < layout.pictures.size(); ++n) {
        const QImage picture = pictureFromBytes(pictures.value(n), folder.filePath(newsPictureName(n)),
                                                [](QSize whole) { return sizeWithinPixels(whole); });
        NewsSlot* slot = DIBU1[size_t(layout.pictures[n])];
        if (!picture.isNull()) slot->setPicture(placedInSlot(picture, slot));
    }
    // Only the opened layout came from the file: work left in the others is still unsaved.
    keepSaved(texts->layout);
    // A page file of another name is not a piece's folder: a Save goes by the name box.
    const bool piecesOwn = QFileInfo(*chosen).fileName().compare(newsIndexName(), Qt::CaseInsensitive) == 0;
    pieceFolder_ = piecesOwn ? folder.path() : QString();
    pieceLayout_ = texts->layout;
}
