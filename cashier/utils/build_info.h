#pragma once

#include <QString>

// The version and build number this program was built with, both set in one place of the build.
class BuildInfo {
public:
    // Dotted numbers, for example "1.0.0".
    static QString version();
    // For example "1".
    static QString buildNumber();
    // What QCoreApplication reports: version, ".", build number.
    // Whether the debug page and its test pages are built (CASHIER_DEBUG_PAGES).
    static bool debugPages();
    static QString applicationVersion() { return version() + QLatin1Char('.') + buildNumber(); }
};
