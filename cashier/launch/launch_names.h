#pragma once

#include <QLatin1Char>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdio>

#include <unistd.h>

// What the program's first stage (the launcher, linked to Qt alone) shares with the rest of the
// program: it needs it before the rest is loaded, so it lives in this header only.
namespace LaunchNames {

// The application name: the settings' folder is named by it.
inline QString applicationName() { return QStringLiteral("cashier"); }

// The local socket the running main window listens on, per user; CASHIER_INSTANCE_KEY gives a
// run a key of its own (tests, side-by-side shops).
inline QString defaultInstanceKey() { return QStringLiteral("cashier-main-%1").arg(::getuid()); }
inline QString instanceKey() { return qEnvironmentVariable("CASHIER_INSTANCE_KEY", defaultInstanceKey()); }

// The folder of the program's own files (FileUtils::supportDirPath) and the device's settings
// file in it (see SpManager).
inline QString supportDirPath() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
inline QString preferencesFileName() { return QStringLiteral("shared_preferences.json"); }
inline QString preferencesFilePath()
{
    const QString dir = supportDirPath();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + preferencesFileName();
}

// The arguments of a customer-screen process: "multi_window <window id> <arguments>".
inline bool isCustomerWindow(const QStringList &entries)
{
    return entries.size() >= 2 && entries.first() == QStringLiteral("multi_window");
}

// The self-test's line for a caller timing the start from outside: the moment of the program's
// first frame on the machine's monotonic clock.
inline void printFirstFrameMark()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("self-test: first frame at %lld ns\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

} // namespace LaunchNames
