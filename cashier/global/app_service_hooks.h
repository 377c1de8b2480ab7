#pragma once

// The program's answers to the seams through which lower layers call up: the session services
// (SessionHooks), the MQTT link (MqttLinkHooks), the request pipeline's login clean-up
// (NetUiHooks::loginOutClear, through UiNetHooks) and the repository (RepositoryHooks). Without
// this, each seam keeps its silent default and, for example, a pushed print job is only logged.
//
// Steps whose owners have not been built yet (connection monitor, member
// panel, fast-food cart, update dialog, USB devices) keep their silent defaults.
class AppServiceHooks {
public:
    // Installs every seam; calling it again changes nothing. Touches no singleton that reads the
    // settings file, so it may run before the file is open.
    static void install();
};
