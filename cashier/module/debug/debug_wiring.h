#pragma once

// What the toolbox and debug feature provides: the factories of its pages' controllers (the debug
// page's only when the build has the debug pages). Called once by the composition root.
#include "pub/widget/navigation/routers.h"

#include <QList>

class DebugWiring {
public:
    static void install();
    // The toolbox's page and the debug page; without the debug pages "/debugPage" shows the
    // lost-route page.
    static QList<RouteDef> routes(bool debugPages);
};
