#pragma once

#include <span>

// One screen feature's wiring: the feature's name as cmake/CashierFeatures.cmake declares it, and the
// function of its <feature>_wiring.cpp that installs what it provides.
struct FeatureWiring {
    const char *feature;
    void (*install)();
};

// The composition root: every feature installs what it provides in its own wiring file
// (<feature>_wiring.cpp in its folder), and install() calls those wirings in the order of the
// feature graph, bottom to top: the lower layers (core, services, realtime, printer), the
// translations, the kit, the side features, the roads, and the shell last. Each seam entry is
// assigned in exactly one of them; global/seam_manifest.h lists every seam with the feature that
// installs it.
class AppServiceHooks {
public:
    // Installs every seam. Touches no singleton that reads the settings file, so it may run before
    // the file is open. A second call puts the same entries in place again, and a test installs
    // its stand-ins after it, through the seams' own setters.
    static void install();
    // The lower layers' wirings, which every screen feature stands on.
    static void installLowerLayers();
    // The one list of the screen features' wirings, in graph order with the shell last: install()
    // runs all of it; a feature's test stage runs the part of it that its feature stands on.
    static std::span<const FeatureWiring> featureWirings();
};
