#include "launch/launcher.h"
#include "launch/start_attributes.h"

#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

int main(int argc, char *argv[])
{
    StartAttributes::apply();
    Launcher::applyUpdateTiming();
    // Fontconfig reads its configuration and its font caches on a thread of its own while the
    // application connects to the display (mostly waiting for the display's answers); the splash's
    // text needs them next.
    std::thread fontConfiguration([] { FcInit(); });
    QGuiApplication app(argc, argv);
    fontConfiguration.join();
    return Launcher::run(app);
}
