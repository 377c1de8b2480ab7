#include "launch/launcher.h"
#include "launch/start_attributes.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    StartAttributes::apply();
    QGuiApplication app(argc, argv);
    return Launcher::run(app);
}
