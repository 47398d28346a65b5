#include <QApplication>

#include "language/Fonts.h"
#include "shell/Startup.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pellaro"));
    // Ties the window to the installed desktop entry (its icon and name on Wayland desktops).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Pellaro"));
    RegisterBundledFonts();
    Main();
    return app.exec();
}
