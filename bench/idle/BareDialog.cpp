// The peer of the wake-up count (wakeups.sh): an empty Qt dialog run modally, as the
// program runs its main window, with the same Qt, platform plugin and display. What it
// wakes at rest is what Qt itself costs; whatever the program wakes beyond that is its
// own doing.
#include <QApplication>
#include <QDialog>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.resize(930, 632); // the main window's size
    return dialog.exec();
}
