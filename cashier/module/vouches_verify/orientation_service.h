#pragma once

// The screen orientations the program prefers. A page that works upright (the camera scan page
// held in portrait) asks for it here and gives landscape back when it goes. The program installs a
// recorder that keeps and logs the wish (a desktop or a fixed till screen does not turn); a
// rotating device would install one that asks its window system.

#include "utils/seam_entry.h"

#include <QString>

#include <functional>

struct OrientationService {
    using SetPreferred = std::function<void(Qt::ScreenOrientations)>;
    static constexpr Qt::ScreenOrientations landscape = Qt::LandscapeOrientation | Qt::InvertedLandscapeOrientation;
    static constexpr Qt::ScreenOrientations portrait = Qt::PortraitOrientation | Qt::InvertedPortraitOrientation;

    static void setSetPreferred(SetPreferred setPreferred);
    // Asks for `orientations`; nothing happens while no service is installed (logged once).
    static void setPreferred(Qt::ScreenOrientations orientations);
    static SeamEntries seamEntries();

    // The recorder the program installs: keeps the last wish (preferred()) and logs it.
    static void record(Qt::ScreenOrientations orientations);
    // The last wish recorded; landscape before any.
    static Qt::ScreenOrientations preferred();
    static QString describe(Qt::ScreenOrientations orientations);
};
