/*
 * Walks a fixed table of plugins and has the plugin host load each library from the given folder
 * under its register symbol. A failed load does not stop the others.
 */
#include "global/plugin_registrant.h"

#include "packages/plugin_host/plugin_registrar.h"

#include <QDir>
#include <QStringList>

namespace {
struct KnownPlugin {
    const char *name;
    const char *registerSymbol;
};
constexpr KnownPlugin kPlugins[] = {
    {"weighing_bridge_plugin", "WeighingBridgeCApiRegisterWithRegistrar"},
};
} // namespace

int PluginRegistrant::registerPlugins(const QString &directory, QStringList *errors)
{
    int count = 0;
    for (const auto &plugin : kPlugins) {
        const QString name = QString::fromLatin1(plugin.name);
        // A plugin the host already has counts as registered and is not loaded again, so a
        // repeated call gives the same number.
        if (PluginHost::instance().registrar(name)) {
            ++count;
            continue;
        }
        const QString file = QDir(directory).filePath(PluginHost::libraryFileName(name));
        QString error;
        // Without an errors list the failure shows only in a lower count.
        if (PluginHost::instance().load(file, name, QString::fromLatin1(plugin.registerSymbol), &error))
            ++count;
        else if (errors)
            errors->append(error);
    }
    return count;
}
