#pragma once

// The program's own sources behind the seams that lower layers read from: the request identity
// (version, system version, interface language), the money rule and the shop configuration of
// ShopManager, the country list, the MQTT environment, the shared MQTT state, the steps of the
// logout clean-up that reach the screens, and the certificate policy of the QML engine's loads.
class QQmlEngine;

class AppSeamSources {
public:
    // Installs every source; calling it again changes nothing. Touches no singleton that reads
    // the settings file.
    static void install();
    // The QML engine loads pictures with the same certificate checks (and log line) as the
    // request pipeline.
    static void prepareEngine(QQmlEngine &engine);
};
