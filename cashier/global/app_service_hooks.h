#pragma once

// The composition root: every feature installs what it provides in its own wiring file
// (<feature>_wiring.cpp in its folder), and install() calls those wirings in the order of the
// feature graph, bottom to top: the lower layers (core, services, realtime, printer), the
// translations, the kit, the side features, the roads, and the shell last. Each seam entry is
// assigned in exactly one of them; global/seam_manifest.h lists every seam with the feature that
// installs it.
class AppServiceHooks {
public:
    // Installs every seam. Touches no singleton that reads the settings file, so it may run before
    // the file is open. The one list for the program and the tests: a second call puts the same
    // entries in place again, and a test installs its stand-ins after it, through the seams' own
    // setters.
    static void install();
};
