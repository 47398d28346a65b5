/*
 * Creates the QApplication, registers the fonts before Main() starts the program, then runs the
 * event loop.
 */
#include <QApplication>

#include "app/Fonts.h"
#include "app/modPROGMAIN.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellaro"));
    RegisterBundledFonts();
    Main();
    return app.exec();
}
