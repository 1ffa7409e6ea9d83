// Filters written as description/pattern pairs, and the open dialog built from them.
#include "core/choosefile.h"
#include "core/errorbox.h"
#include "core/translation.h"
#include "hangguard.h"
#include "platform/filefilter.h"
#include "platform/qtdialogs.h"
#include "testservices.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sys/stat.h>

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows that
// the slot of the same name reads one at a time with QFETCH.
class TestDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a filter written as description|pattern entries with the Qt name filters
    // expected from it. For example, "Text (*.txt)|*.txt|Tot|*.*" gives two entries, each
    // description followed by its patterns in parentheses. Semicolons between patterns become
    // spaces, and an empty trailing entry or a lone ")" pattern adds nothing.
    void parseFilter_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("word lists") << "(*.bak)|*.bak|" << QStringList{"(*.bak) (*.bak)"};
        QTest::newRow("stray parenthesis") << "(*.bak)|*.bak;)" << QStringList{"(*.bak) (*.bak)"};
        QTest::newRow("two entries") << "Text (*.txt)|*.txt|Tot|*.*"
                                     << QStringList{"Text (*.txt) (*.txt)", "Tot (*.*)"};
        QTest::newRow("several patterns") << QString::fromUtf8("GRÀFICS|*.gif;*.jpg;*.bmp")
                                          << QStringList{QString::fromUtf8("GRÀFICS (*.gif *.jpg *.bmp)")};
        // An empty filter gives no entries at all, not a catch-all.
        QTest::newRow("empty") << "" << QStringList{};
        // A description with no patterns is given "(*)", so it matches every name.
        QTest::newRow("description only") << "Tots" << QStringList{"Tots (*)"};
        // With no "|", the pattern text serves as its own description, semicolons included, and is
        // also split into patterns.
        QTest::newRow("patterns only") << "*.RTF;*.doc" << QStringList{"*.RTF;*.doc (*.RTF *.doc)"};
    }
    void parseFilter() {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        // The text is parsed into entries first and then turned into Qt strings, so a row fails if
        // either step goes wrong.
        QCOMPARE(toQtNameFilters(parseFileFilter(filter)), qt);
    }

    // The patterns come from the first parsed entry. Names must match as a whole, case aside:
    // "x.bak.txt" is refused even though it contains ".bak".
    void matchingIgnoresCase() {
        const QStringList patterns = parseFileFilter("(*.bak)|*.bak|").first().patterns;
        QVERIFY(matchesPatterns(patterns, "x.bak"));
        QVERIFY(matchesPatterns(patterns, "X.BAK"));
        QVERIFY(!matchesPatterns(patterns, "x.txt"));
        QVERIFY(!matchesPatterns(patterns, "x.bak.txt"));
    }

    // The real dialog lists only the names that match, whatever their case.
    void dialogListsMatchingNames_data() {
        QTest::addColumn<QString>("filter");
        // These filter strings are the same ones used in the parsing rows. The upper-case "*.BAK"
        // row still has to list the lower-case "x.bak".
        QTest::newRow("saving a list") << "(*.bak)|*.bak|";
        QTest::newRow("opening a list") << "(*.bak)|*.bak;)";
        QTest::newRow("patterns only") << "*.BAK;*.doc";
    }
    void dialogListsMatchingNames() {
        QFETCH(QString, filter);
        QTemporaryDir dir;
        // The files are created empty; only their names matter. "x.txt" is the one that must not
        // be listed.
        for (const char* name : {"x.bak", "X.BAK", "x.txt"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The dialog is created without a parent, and the unique_ptr deletes it when the test
        // ends. The request's first field is the folder the dialog should show.
        std::unique_ptr<QFileDialog> dlg(QtDialogs::createOpenDialog(nullptr, {dir.path(), filter, "t"}));
        // The test relies on the dialog being Qt's widget dialog, which holds a QFileSystemModel;
        // the QVERIFY stops the test if none is found.
        auto* model = dlg->findChild<QFileSystemModel*>();
        QVERIFY(model);
        dlg->show();
        // The model fills in the background, parent folders first: wait for the listing itself.
        const auto listed = [&] {
            const QModelIndex root = model->index(dir.path());
            QStringList out;
            for (int r = 0; r < model->rowCount(root); ++r) {
                const QModelIndex i = model->index(r, 0, root);
                // Only enabled rows are counted, so a name the filter excludes is not listed
                // whether the model hides it or greys it out.
                if (i.flags() & Qt::ItemIsEnabled) out << i.data().toString();
            }
            // The model adds rows in no set order, so the names are sorted. Sorting by code point
            // puts "X.BAK" before "x.bak", which is the order of the expected list.
            out.sort();
            return out;
        };
        // The comparison is retried until it holds or HangGuardMs runs out, because the model
        // fills the listing in the background.
        QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList{"X.BAK", "x.bak"}), HangGuardMs);
        // Both sides are made canonical so that a temporary folder reached through a symbolic link
        // still compares equal.
        QCOMPARE(QDir(dlg->directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    }

    // A start folder that is missing opens the nearest folder above it, and none at all the home
    // folder: never the process's working folder.
    void missingStartFolderOpensTheNearestOne_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("opened");
        QTest::newRow("exists") << ""
                                << "";
        QTest::newRow("missing child") << "dibuixos"
                                       << "";
        QTest::newRow("missing deeper") << "a/b/c"
                                        << "";
        // A file given as the start folder opens the folder that holds it.
        QTest::newRow("a file") << "fitxer.txt"
                                << "";
        QTest::newRow("none asked") << "<none>"
                                    << "<home>";
    }
    void missingStartFolderOpensTheNearestOne() {
        QFETCH(QString, asked);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        QFile file(dir.filePath("fitxer.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // For "exists", cleanPath(dir.filePath("")) is the temporary folder itself. For "a/b/c",
        // it is a path three levels below that does not exist.
        const QString askedPath = asked == "<none>" ? QString() : QDir::cleanPath(dir.filePath(asked));
        const QString expected = opened == "<home>" ? QDir::homePath() : dir.path();
        // The filter is empty; only the start folder is under test.
        std::unique_ptr<QFileDialog> dlg(QtDialogs::createOpenDialog(nullptr, {askedPath, "", "t"}));
        QCOMPARE(QDir(dlg->directory()).canonicalPath(), QDir(expected).canonicalPath());
    }

    // The cancel answer has to be told apart from a failure, and it carries no name.
    void cancelIsToldApart() {
        QtDialogs dialogs;
        // A zero-delay timer fires only once control is inside the dialog's own event loop in
        // showOpen. That is why the lambda can find the dialog as the active modal widget.
        QTimer::singleShot(0, [] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) d->reject();
        });
        const OpenAnswer a = dialogs.showOpen(nullptr, {QDir::tempPath(), "(*.bak)|*.bak|", "t"});
        QVERIFY(a.cancelled());
        QVERIFY(!a.failed());
        QVERIFY(a.fileName.isEmpty());
    }

    void typedNameOfMissingFileIsAccepted() {
        QTemporaryDir dir;
        QtDialogs dialogs;
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The name is typed into the empty temporary folder, so no such file exists yet.
            d->selectFile("nova.bak");
            static_cast<QDialog*>(d)->accept();
        });
        const OpenAnswer a = dialogs.showOpen(nullptr, {dir.path(), "(*.bak)|*.bak|", "t"});
        QVERIFY(a.chosen());
        // Only a bare name was given, yet the answer is an absolute path in the folder the dialog
        // showed.
        QCOMPARE(QFileInfo(a.fileName).fileName(), QString("nova.bak"));
        QCOMPARE(QFileInfo(a.fileName).dir().canonicalPath(), QDir(dir.path()).canonicalPath());
        QVERIFY(QFileInfo(a.fileName).isAbsolute());
    }

    void questionBoxHasTheQuestionIcon() {
        QtDialogs dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        // The lambda captures by reference so the box's icon and text can be read while it is
        // open. Accepting the box then lets question() return.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                icon = box->icon();
                text = box->text();
                box->accept();
            }
        });
        // The third argument is not checked here; only the icon and the text are.
        dialogs.question(nullptr, "En preparació.", "TAUDRIN");
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(text, QString::fromUtf8("En preparació."));
    }

    // OK and Cancel under the critical icon, OK the default; each answer told apart.
    void okCancelBox() {
        QtDialogs dialogs;
        // Both answers go through the same QtDialogs object. Each turn schedules its own timer,
        // because a single-shot timer fires only once.
        for (const bool ok : {true, false}) {
            QMessageBox::Icon icon = QMessageBox::NoIcon;
            QString title;
            bool okIsDefault = false;
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    icon = box->icon();
                    title = box->windowTitle();
                    // The default button is compared with the Ok button itself, so the check holds
                    // whatever text the button shows.
                    okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
                    box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
                }
            });
            // okCancel must return true for the Ok click and false for the Cancel click.
            QCOMPARE(dialogs.okCancel(nullptr, "Imprimir", "Operacions"), ok);
            QCOMPARE(icon, QMessageBox::Critical);
            QCOMPARE(title, QString("Operacions"));
            QVERIFY(okIsDefault);
        }
    }

    // Yes and No under the question icon, in Catalan; Enter and Escape answer No.
    void yesNoBox_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << "yes" << true;
        QTest::newRow("No") << "no" << false;
        QTest::newRow("Enter") << "enter" << false;
        QTest::newRow("Escape") << "escape" << false;
    }
    void yesNoBox() {
        QFETCH(QString, how);
        QFETCH(bool, yes);
        // The translation is installed before the box is built, so the standard buttons take
        // Catalan texts. The expected "&Sí" keeps its accelerator mark.
        QVERIFY(installCatalanTranslation());
        QtDialogs dialogs;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString yesText;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a box nothing is captured, and the icon and text checks below fail because
            // the captured values stay at their defaults.
            if (!box) return;
            icon = box->icon();
            yesText = box->button(QMessageBox::Yes)->text();
            if (how == "yes") box->button(QMessageBox::Yes)->click();
            if (how == "no") box->button(QMessageBox::No)->click();
            // Return presses the box's default button and Escape its escape button. Both rows
            // expect false, so No must be both.
            if (how == "enter") QTest::keyClick(box, Qt::Key_Return);
            if (how == "escape") QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(dialogs.yesNo(nullptr, "Vols substituir-la?", "Taudrin"), yes);
        QCOMPARE(icon, QMessageBox::Question);
        QCOMPARE(yesText, QString::fromUtf8("&Sí"));
    }

    // Save, Discard and Cancel in Catalan; Enter saves and Escape cancels, so no slip of a key
    // throws the work away.
    void unsavedWorkBox_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("answer");
        // The answers are stored as int so the column needs no metatype for the Dialogs::Unsaved
        // enum; the result is compared as int too.
        QTest::newRow("Save") << "save" << int(Dialogs::Unsaved::Save);
        QTest::newRow("Discard") << "discard" << int(Dialogs::Unsaved::Discard);
        QTest::newRow("Cancel") << "cancel" << int(Dialogs::Unsaved::Cancel);
        QTest::newRow("Enter") << "enter" << int(Dialogs::Unsaved::Save);
        QTest::newRow("Escape") << "escape" << int(Dialogs::Unsaved::Cancel);
    }
    void unsavedWorkBox() {
        QFETCH(QString, how);
        QFETCH(int, answer);
        QVERIFY(installCatalanTranslation());
        QtDialogs dialogs;
        QStringList texts;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (auto which : {QMessageBox::Save, QMessageBox::Discard, QMessageBox::Cancel})
                texts << box->button(which)->text().remove('&');
            if (how == "save") box->button(QMessageBox::Save)->click();
            if (how == "discard") box->button(QMessageBox::Discard)->click();
            if (how == "cancel") box->button(QMessageBox::Cancel)->click();
            if (how == "enter") QTest::keyClick(box, Qt::Key_Return);
            if (how == "escape") QTest::keyClick(box, Qt::Key_Escape);
        });
        QCOMPARE(int(dialogs.askUnsaved(nullptr, "Vols desar-la abans de tancar?", "Taudrin")), answer);
        QCOMPARE(texts, (QStringList{"Desa", "Descarta", QString::fromUtf8("Cancel·la")}));
    }

    // Choosing a file moves the current folder to that file's folder; a cancel, a failed dialog or
    // a refused name leave it where it was. A bare name lies in the folder the dialog showed.
    void chooseFileMovesTheCurrentFolder_data() {
        QTest::addColumn<QString>("answer"); // "cancel", "fail", or the name given; P/ is the program folder
        QTest::addColumn<QString>("chosen"); // below the program folder; empty for none
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("error");
        // In these rows, "P/dibuixos/gat.bmp" becomes the program folder's path joined with
        // "dibuixos/gat.bmp". The chosen file need not exist, since gat.bmp is never created.
        QTest::newRow("file elsewhere") << "P/dibuixos/gat.bmp"
                                        << "dibuixos/gat.bmp"
                                        << "dibuixos" << false;
        QTest::newRow("new file in the lists") << "P/llistes/nova.bak"
                                               << "llistes/nova.bak"
                                               << "llistes" << false;
        // A bare name is taken as lying in the request's folder "llistes", so "nova.bak" becomes
        // "llistes/nova.bak".
        QTest::newRow("bare name") << "nova.bak"
                                   << "llistes/nova.bak"
                                   << "llistes" << false;
        // "../dibuixos/gat.bmp" is resolved from "llistes": it climbs to the program folder, then
        // goes down into "dibuixos".
        QTest::newRow("relative name") << "../dibuixos/gat.bmp"
                                       << "dibuixos/gat.bmp"
                                       << "dibuixos" << false;
        QTest::newRow("cancel") << "cancel"
                                << ""
                                << "llistes" << false;
        QTest::newRow("failed dialog") << "fail"
                                       << ""
                                       << "llistes" << true;
        QTest::newRow("a folder") << "P/dibuixos"
                                  << ""
                                  << "llistes" << true;
        QTest::newRow("a folder by a relative name") << "../dibuixos"
                                                     << ""
                                                     << "llistes" << true;
        // ".." from "llistes" is the program folder itself, so it is refused as a folder.
        QTest::newRow("dot dot") << ".."
                                 << ""
                                 << "llistes" << true;
        // Read, a pipe would wait for a writer and a device never end: neither is a user's file.
        QTest::newRow("a pipe") << "P/dibuixos/canal"
                                << ""
                                << "llistes" << true;
        // The link itself is not a pipe; it is refused because of what it points to.
        QTest::newRow("a link to a pipe") << "P/llistes/enllac"
                                          << ""
                                          << "llistes" << true;
        // An absolute path outside the program folder is passed as given, without the "P/"
        // replacement.
        QTest::newRow("a device") << "/dev/null"
                                  << ""
                                  << "llistes" << true;
    }
    void chooseFileMovesTheCurrentFolder() {
        QFETCH(QString, answer);
        QFETCH(QString, chosen);
        QFETCH(QString, current);
        QFETCH(bool, error);
        // The fixture's current folder starts at "llistes", which is checked below before any
        // answer is scripted.
        TestServices t;
        const QDir program(t.programFolder());
        QVERIFY(program.mkpath("dibuixos") && program.mkpath("llistes"));
        // mkfifo creates a named pipe that only the owner can read and write; QFile::encodeName
        // gives the path in the file system's encoding.
        QCOMPARE(::mkfifo(QFile::encodeName(program.filePath("dibuixos/canal")).constData(), 0600), 0);
        // QFile::link makes "llistes/enllac" a symbolic link to the pipe.
        QVERIFY(QFile::link(program.filePath("dibuixos/canal"), program.filePath("llistes/enllac")));
        QCOMPARE(t.services().currentFolder, program.filePath("llistes"));
        if (answer == "cancel")
            t.dialogs.cancelOpen();
        else if (answer == "fail")
            t.dialogs.failOpen();
        else
            t.dialogs.answerOpen(answer.startsWith("P/") ? program.filePath(answer.mid(2)) : answer);
        const std::optional<QString> got =
            chooseFile(t.services(), nullptr, {program.filePath("llistes"), "", ""});
        // value_or turns "no file" into an empty string, which matches an empty "chosen" column.
        QCOMPARE(got.value_or(QString()), chosen.isEmpty() ? QString() : program.filePath(chosen));
        QCOMPARE(t.services().currentFolder, program.filePath(current));
        // inCurrentFolder joins a name onto the current folder, so it has to follow any move as
        // well.
        QCOMPARE(t.services().inCurrentFolder("dib"), program.filePath(current + "/dib"));
        // An error row must produce exactly one "Error" message; every other row, cancel included,
        // must produce none.
        QCOMPARE(t.dialogs.messages, error ? QStringList{"Error"} : QStringList{});
    }

    // Qt's own dialog speaks Catalan like the rest of the program, whatever the desktop's language.
    void openDialogSpeaksCatalan() {
        QVERIFY(installCatalanTranslation());
        // The dialog is built after the translation is installed, so Qt's own labels and buttons
        // are in Catalan.
        std::unique_ptr<QFileDialog> dlg(QtDialogs::createOpenDialog(nullptr, {QDir::tempPath(), "", "t"}));
        dlg->show();
        QStringList texts;
        // The texts of all labels and buttons are gathered. On failure they are printed joined by
        // '|'.
        for (const QLabel* l : dlg->findChildren<QLabel*>())
            texts << l->text();
        for (const QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
            texts << b->text();
        QVERIFY2(texts.contains("&Nom de fitxer:"), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QString::fromUtf8("Cancel·la")), qPrintable(texts.join('|')));
    }

    // A save request is a save dialog: its button says "Desa", never "Obre", and a typed new name
    // comes back whole.
    void saveDialogSaysSave() {
        QVERIFY(installCatalanTranslation());
        QTemporaryDir dir;
        // This filter has no description, so its pattern text serves as one.
        OpenRequest request{dir.path(), "*.txt|*.txt", "t"};
        request.save = true;
        std::unique_ptr<QFileDialog> dlg(QtDialogs::createOpenDialog(nullptr, request));
        // Setting the request's save flag must turn the dialog into an AcceptSave dialog.
        QCOMPARE(dlg->acceptMode(), QFileDialog::AcceptSave);
        dlg->show();
        QStringList buttons;
        for (const QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
            buttons << b->text().remove('&');
        QVERIFY2(buttons.contains("Desa"), qPrintable(buttons.join('|')));
        QVERIFY2(!buttons.contains("Obre"), qPrintable(buttons.join('|')));
        // The first dialog is destroyed before showOpen, so only one file dialog exists while the
        // timer looks for the active modal widget.
        dlg.reset();

        QtDialogs dialogs;
        // The same request is now run through showOpen, to check that a new name typed in the save
        // dialog comes back.
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->selectFile("nou.txt");
            static_cast<QDialog*>(d)->accept();
        });
        const OpenAnswer a = dialogs.showOpen(nullptr, request);
        QVERIFY(a.chosen());
        QCOMPARE(QFileInfo(a.fileName).fileName(), QString("nou.txt"));
    }

    // showError is given only the services and a null parent. The fake dialogs must record exactly
    // one message, "Error".
    void errorBoxSaysError() {
        TestServices t;
        showError(t.services(), nullptr);
        QCOMPARE(t.dialogs.messages, QStringList{"Error"});
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
