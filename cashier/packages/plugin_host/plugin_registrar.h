#pragma once

#include "packages/plugin_host/cashier_plugin_api.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// The reply to one method call on a plugin channel.
struct MethodReply {
    enum class Kind { Success, Error, NotImplemented };
    Kind kind = Kind::NotImplemented;
    nlohmann::ordered_json value;   // Success
    QString errorCode;              // Error
    QString errorMessage;           // Error
    nlohmann::ordered_json details; // Error

    static MethodReply success(nlohmann::ordered_json v);
    static MethodReply error(QString code, QString message, nlohmann::ordered_json details = nullptr);
    static MethodReply notImplemented();
};

// The program's side of the plugin boundary: one registrar per loaded plugin, holding the
// plugin's channels and the objects it handed over.
class PluginRegistrar {
public:
    using ReplyCallback = std::function<void(const MethodReply &)>;

    explicit PluginRegistrar(QString pluginName);
    ~PluginRegistrar();
    PluginRegistrar(const PluginRegistrar &) = delete;
    PluginRegistrar &operator=(const PluginRegistrar &) = delete;

    const QString &pluginName() const { return _pluginName; }
    CashierPluginRegistrarRef handle();
    static PluginRegistrar *fromHandle(CashierPluginRegistrarRef ref);

    bool hasChannel(const QString &channel) const;
    QStringList channels() const;

    // Sends a call; `onReply` runs once, when the plugin answers. A channel nobody handles
    // answers "not implemented" at once.
    void invokeMethod(const QString &channel, const QString &method,
                      const nlohmann::ordered_json &arguments, ReplyCallback onReply);
    // Same, for a plugin that answers during the call; an unanswered call gives an error reply.
    MethodReply invokeMethodSync(const QString &channel, const QString &method,
                                 const nlohmann::ordered_json &arguments = nullptr);

    struct Channel {
        CashierMethodCallHandler handler = nullptr;
        void *userData = nullptr;
    };
    struct Owned {
        void *plugin;
        CashierPluginDestroy destroy;
    };
    void _setHandler(const char *channel, CashierMethodCallHandler handler, void *userData);
    void _addPlugin(void *plugin, CashierPluginDestroy destroy);

private:
    struct Handle : CashierPluginRegistrar {
        PluginRegistrar *self;
    };
    QString _pluginName;
    Handle _handle;
    std::map<QString, Channel> _channels;
    std::vector<Owned> _owned;
};

// Loads plugin libraries by file name and keeps their registrars; the program registers each
// plugin at start and keeps it loaded for the life of the process.
class PluginHost {
public:
    static PluginHost &instance();

    // Loads `filePath`, resolves `registerSymbol` and calls it with a new registrar. Returns the
    // registrar, or nullptr (with `error` filled) when the library or the symbol is missing.
    PluginRegistrar *load(const QString &filePath, const QString &pluginName,
                          const QString &registerSymbol, QString *error = nullptr);
    PluginRegistrar *registrar(const QString &pluginName) const;

    // The file name of a plugin library on this platform ("lib" + name + ".so").
    static QString libraryFileName(const QString &pluginName);

    ~PluginHost();

private:
    struct Loaded;
    std::vector<std::unique_ptr<Loaded>> _loaded;
};
