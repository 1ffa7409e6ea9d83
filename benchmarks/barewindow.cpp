// The floor a start-up is judged against: a bare Qt window of the given size showing one line of
// text, as its own program that links Qt alone. The first text of a process starts the font
// system (fontconfig reads its whole configuration), which no window with words avoids.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QMainWindow w;
    if (args.size() == 3) w.setFixedSize(args[1].toInt(), args[2].toInt());
    w.setCentralWidget(new QLabel(QStringLiteral("Taudrin"), &w));
    w.show();
    return app.exec();
}
