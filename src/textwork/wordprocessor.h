#pragma once
#include "core/formwindow.h"
#include "textwork/wordprocessing.h"

class ClickZone;
class DocumentOpening;
class DocumentSaving;
class ImageBox;
class OpeningPanel;
class PictureBox;
class PictureFileList;
class QComboBox;
class QTextCharFormat;
class RichTextBox;

// The word processor: a rich-text document on the right, a column of tools on the left that
// format the selection, edit, open, save and print it.
class Form18 : public MainForm {
    Q_OBJECT
public:
    explicit Form18(Services& services);

    void Form_Load() override;
    bool mayEndSession() override;
    bool hasUnsavedWork() const override { return documentChanged(); }
    bool keepUnsavedWork(const QString& folder) override;
    void Form_Unload(bool& cancel) override;

    static constexpr int ClientWidthTwips = 15240;
    static constexpr int ClientHeightTwips = 10635;
    static QString caption() { return QStringLiteral("TAUDRIN'PROCESSADOR DE TEXT"); }
    static inline const QString DocumentFilter = QStringLiteral("*.RTF;*.doc");

    void Combo1_Click(int index);
    void Picture3_MouseUp(Qt::MouseButton Button, QPointF pos);
    void Label1_Click();  // bold
    void Label3_Click();  // underline
    void Label4_Click();  // italic
    void Label5_Click();  // undo
    void Label6_Click();  // copy
    void Label7_Click();  // select all
    void Label12_Click(); // delete
    void Label9_Click();  // paste
    void Label10_Click(); // preset: Arial, red, 28
    void Label11_Click(); // preset: Courier New, magenta, 22
    void Label8_Click();  // preset: Cuagat, green, 22
    void Label13_Click(); // size down
    void Label14_Click(); // left
    void Label15_Click(); // right
    void Label16_Click(); // centre
    void Label17_Click(); // size up
    void Label18_Click(); // indent 300
    void Label19_Click(); // indent 1200
    void Label20_Click(); // indent 2900
    void Label21_Click(); // caret to the start
    void Label22_Click(); // open: the document is read aside (see startOpening)
    void Label23_Click(); // save
    void Label24_Click(); // print
    void Label25_Click(); // caret to the end
    // Hands the text to the office suite; nothing invokes it.
    void ExportDocumentToWord();
    // Asked before a changed document goes, on closing and on opening another; each names the
    // document a Save writes, when there is one in hand.
    QString closeQuestion() const;
    QString openQuestion() const;

    // Pictures and objects.
    void IMATGESS_Click();
    void OBRE_Click();
    void File1_Click();
    void Image1_Click();
    void Label28_Click(); // the previewed picture at its own size
    void Label30_Click(); // at a quarter
    void Label29_Click(); // at an eighth
    void Label35_Click(); // the ruled lines of Picture8
    void Label26_Click(); // Picture9
    void Label36_Click(); // Picture4
    void Label37_Click(); // Picture7
    void Label38_Click(); // Picture4
    // The picture at the caret, replacing the selection, then on the clipboard.
    void PastePictureIntoDocument(const QImage& picture);
    // The same, then a paragraph break.
    void PasteFourLinePicture(const QImage& picture);

    QWidget* client = nullptr;
    RichTextBox* RichTextBox1 = nullptr;
    PictureBox* Picture2 = nullptr; // the tool column
    PictureBox* Picture3 = nullptr; // the palette
    QComboBox* Combo1 = nullptr;    // the font list
    ClickZone* Label1 = nullptr;
    ClickZone* Label3 = nullptr;
    ClickZone* Label4 = nullptr;
    ClickZone* Label5 = nullptr;
    ClickZone* Label6 = nullptr;
    ClickZone* Label7 = nullptr;
    ClickZone* Label8 = nullptr;
    ClickZone* Label9 = nullptr;
    ClickZone* Label10 = nullptr;
    ClickZone* Label11 = nullptr;
    ClickZone* Label12 = nullptr;
    ClickZone* Label13 = nullptr;
    ClickZone* Label14 = nullptr;
    ClickZone* Label15 = nullptr;
    ClickZone* Label16 = nullptr;
    ClickZone* Label17 = nullptr;
    ClickZone* Label18 = nullptr;
    ClickZone* Label19 = nullptr;
    ClickZone* Label20 = nullptr;
    ClickZone* Label21 = nullptr;
    ClickZone* Label22 = nullptr;
    ClickZone* Label23 = nullptr;
    ClickZone* Label24 = nullptr;
    ClickZone* Label25 = nullptr;

    QAction* IMATGESS = nullptr; // "IMATGES"
    QAction* OBRE = nullptr;     // "OBJECTES"
    PictureFileList* File1 = nullptr;
    ImageBox* Image1 = nullptr;     // the preview
    PictureBox* Picture5 = nullptr; // holder of the picture to be scaled, hidden
    PictureBox* Picture6 = nullptr; // the scaled picture, hidden
    PictureBox* Picture4 = nullptr; // the ruled-line pictures, hidden
    PictureBox* Picture7 = nullptr;
    PictureBox* Picture8 = nullptr;
    PictureBox* Picture9 = nullptr;
    ClickZone* Label26 = nullptr;
    ClickZone* Label28 = nullptr;
    ClickZone* Label29 = nullptr;
    ClickZone* Label30 = nullptr;
    ClickZone* Label35 = nullptr;
    ClickZone* Label36 = nullptr;
    ClickZone* Label37 = nullptr;
    ClickZone* Label38 = nullptr;
    QString previewedFile; // the file whose picture Image1 shows

    // Whether a document is being opened, and the opening's panel (shown after a moment), else null.
    bool openingDocument() const { return opening_ != nullptr; }
    OpeningPanel* openingPanel() const { return openingPanel_; }
    // Stops the opening under way, if any: the document shown stays as it was.
    void cancelOpening();
    // Whether a large paste is being made aside or put in, and its panel (shown after a moment), else null.
    bool pastingText() const;
    OpeningPanel* pastingPanel() const { return pastingPanel_; }
    // Stops the paste under way, if any: the document stays as it was before it.
    void cancelPasting();
    // The panel of a long selection's copy under way (shown after a moment), else null.
    OpeningPanel* copyingPanel() const { return copyingPanel_; }
    // Whether the save button's save is being written, and its panel (shown after a moment), else null.
    bool savingDocument() const { return saving_ != nullptr; }
    OpeningPanel* savingPanel() const { return savingPanel_; }
    // Stops the save under way, if any: the file stays as it was unless it was already being
    // written, and the document stays changed.
    void cancelSaving();

Q_SIGNALS:
    // An opening ended: the document opened, was refused or failed (the user told), or cancelled.
    void documentOpeningEnded();
    // A save of the save button ended: saved, failed (the user told) or cancelled.
    void documentSavingEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeToolGrid();
    void makePictureTools();
    // The keys of the tools, with the zones' hover texts that name them.
    void makeShortcuts();
    void insertScaled(int k);
    void mergeFormat(const QTextCharFormat& format);
    void toggle(wordprocessing::Flag flag);
    void preset(const QString& family, int paletteIndex, double points);
    void stepSize(double delta);
    void align(Qt::Alignment alignment);
    void indent(int twips);
    double defaultPointSize() const;
    // The save dialog: the file chosen.
    std::optional<QString> chooseSavePath();
    // The save dialog and the save, on the window's thread: true once the document is saved.
    bool saveDocument();
    // Writes the document into the file, which becomes the document in hand: true once written.
    bool writeDocument(const QString& path);
    // Save in the unsaved-work question: into the document in hand, else through the save dialog,
    // on the window's thread (the session's end, which wants its answer at once).
    bool saveForQuestion();
    // The question before a changed document goes, its Save written aside with the save button's
    // panel: the document may go now, stays (Cancel, or no file chosen), or goes once saved, when
    // `then` is done; a save that fails or is cancelled does nothing more.
    enum class LetGo { Now, Stay, OnceSaved };
    enum class AfterSaving { Nothing, Close, Open };
    LetGo letDocumentGo(const QString& question, AfterSaving then);
    AfterSaving afterSaving_ = AfterSaving::Nothing; // what waits for the question's save
    // The open dialog, then the opening of the file chosen.
    void chooseAndOpen();
    // The document file opened or saved last.
    QString documentPath_;
    QString pathBefore_; // of the document kept while the one shown is laid out
    // The document in the file is read on a thread of its own while the window goes on painting,
    // the user's input held (but for the opening's panel) until it is shown or given up.
    void startOpening(const QString& path);
    void openingFinished();
    void dropPanel(OpeningPanel*& panel);
    DocumentOpening* opening_ = nullptr;
    OpeningPanel* openingPanel_ = nullptr;
    // The save button's save is encoded and written aside, the input held as for an opening.
    void startSaving(const QString& path);
    void savingFinished();
    DocumentSaving* saving_ = nullptr;
    OpeningPanel* savingPanel_ = nullptr;
    int savingRevision_ = 0; // the document's revision that the save writes
    // A large paste is made aside and put in in steps, the input held as for an opening.
    void showPastingPanel();
    OpeningPanel* pastingPanel_ = nullptr;
    // A long selection is copied in steps, the input held as for a paste.
    OpeningPanel* copyingPanel_ = nullptr;
    // Whether the document holds changes not saved.
    bool documentChanged() const;
    // At the session's end: false when a changed document must stay, the user wanting it saved
    // and it was not.
    bool mayLetDocumentGo(const QString& question);
};
