#pragma once

#include <QLatin1Char>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <unistd.h>

// The names the program's first stage (the launcher, linked to Qt alone) shares with the rest of
// the program: it reads them before the rest is loaded, so they live in this header only.
namespace LaunchNames {

// The application name: the settings' folder is named by it.
inline QString applicationName() { return QStringLiteral("cashier"); }

// The local socket the running main window listens on, per user; CASHIER_INSTANCE_KEY gives a
// run a key of its own (tests, side-by-side shops).
inline QString defaultInstanceKey() { return QStringLiteral("cashier-main-%1").arg(::getuid()); }
inline QString instanceKey() { return qEnvironmentVariable("CASHIER_INSTANCE_KEY", defaultInstanceKey()); }

// The device's settings file (see SpManager).
inline QString preferencesFileName() { return QStringLiteral("shared_preferences.json"); }
inline QString preferencesFilePath()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + preferencesFileName();
}

// The arguments of a customer-screen process: "multi_window <window id> <arguments>".
inline bool isCustomerWindow(const QStringList &entries)
{
    return entries.size() >= 2 && entries.first() == QStringLiteral("multi_window");
}

} // namespace LaunchNames
