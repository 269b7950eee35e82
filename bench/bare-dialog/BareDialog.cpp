// The peer of the program in the start-up and rest benchmarks: an empty Qt dialog of the
// main window's size, run modally as the program runs its main window, built with the
// same compiler, the same Qt and the same platform as the program, so that what the
// program costs beyond it is the program's own.
//   bare_dialog [TEXT]   with TEXT, the dialog shows it in one label: under Wine the
//                        first text a program draws sets up its fonts, which a dialog
//                        without text never pays for
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Qt bare dialog"));
    dialog.resize(930, 632);
    // Qt's arguments, not argv: on Windows they come from the wide command line.
    if (const QStringList arguments = QCoreApplication::arguments(); arguments.size() > 1)
        (new QLabel(arguments.at(1), &dialog))->move(20, 20);
    return dialog.exec();
}
