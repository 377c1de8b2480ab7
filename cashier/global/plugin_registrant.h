#pragma once

#include <QString>

// Loads the program's plugin libraries from the executable's folder and registers each with
// the plugin host. The program never calls them afterwards.
namespace PluginRegistrant {
// Returns the number of plugins registered; failures are reported through `errors`.
int registerPlugins(const QString &directory, QStringList *errors = nullptr);
}
