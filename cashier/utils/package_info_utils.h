#pragma once

#include <QString>
#include <QCoro/QCoroTask>

// The package information of the running program, read once at start. Empty until initialize()
// has run; `channel` and `appType` are "1" in every build.
class PackageInfoUtils {
public:
    static QString appName;
    static QString packageName;
    static QString version;     // dotted numbers, for example "3.2.1"
    static QString buildNumber; // the fourth number of the application version, empty when none
    static const QString channel;
    static const QString appType;

    // Reads QCoreApplication's application name and version ("3.2.1" or "3.2.1.45" / "3.2.1+45",
    // the part after the third number being the build number) and the organisation domain.
    static QCoro::Task<> initialize();
};
