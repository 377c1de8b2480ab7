#pragma once

// The certificate policy and picture cache of the QML engine's loads. (The program's other sources
// behind the lower layers' seams are installed by the features' wiring, AppServiceHooks::install.)
class QQmlEngine;

class AppSeamSources {
public:
    // The QML engine loads pictures with the same certificate checks (and log line) as the
    // request pipeline.
    static void prepareEngine(QQmlEngine &engine);
};
