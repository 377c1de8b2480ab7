#include "launch/launcher.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    return Launcher::run(app);
}
