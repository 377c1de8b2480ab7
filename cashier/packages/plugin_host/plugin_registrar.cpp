#include "packages/plugin_host/plugin_registrar.h"
#include "utils/json_guard.h"

#include <QLibrary>

#include <unordered_set>

struct CashierMethodResult {
    PluginRegistrar::ReplyCallback onReply;
    bool done = false;
};

namespace {

PluginRegistrar *registrarOf(CashierPluginRegistrarRef ref) { return PluginRegistrar::fromHandle(ref); }

nlohmann::ordered_json parseJsonOrNull(const char *text)
{
    if (!text || !*text)
        return nullptr;
    // A plugin's text is outside input like any other.
    auto parsed = JsonGuard::parseLogged(std::string_view(text), QStringLiteral("PluginRegistrar"));
    return parsed.is_discarded() ? nlohmann::ordered_json() : parsed;
}

// Results handed to plugins and not yet completed. A plugin may answer a result twice; the second
// answer must not touch the freed object, so a result is looked up here before it is read.
std::unordered_set<CashierMethodResultRef> &liveResults()
{
    static std::unordered_set<CashierMethodResultRef> results;
    return results;
}

// A result completes once; later completions are ignored. The object is freed on completion.
void complete(CashierMethodResultRef result, const MethodReply &reply)
{
    if (!result || !liveResults().erase(result) || result->done)
        return;
    result->done = true;
    auto callback = std::move(result->onReply);
    delete result;
    if (callback)
        callback(reply);
}

void apiSetHandler(CashierPluginRegistrarRef ref, const char *channel, CashierMethodCallHandler handler,
                   void *userData)
{
    if (auto *r = registrarOf(ref); r && channel)
        r->_setHandler(channel, handler, userData);
}

void apiAddPlugin(CashierPluginRegistrarRef ref, void *plugin, CashierPluginDestroy destroy)
{
    if (auto *r = registrarOf(ref))
        r->_addPlugin(plugin, destroy);
}

void apiSuccess(CashierMethodResultRef result, const char *valueJson)
{
    complete(result, MethodReply::success(parseJsonOrNull(valueJson)));
}

void apiError(CashierMethodResultRef result, const char *code, const char *message, const char *detailsJson)
{
    complete(result, MethodReply::error(QString::fromUtf8(code ? code : ""),
                                        QString::fromUtf8(message ? message : ""),
                                        parseJsonOrNull(detailsJson)));
}

void apiNotImplemented(CashierMethodResultRef result) { complete(result, MethodReply::notImplemented()); }

const CashierPluginApi kApi = {
    CASHIER_PLUGIN_API_VERSION, apiSetHandler, apiAddPlugin, apiSuccess, apiError, apiNotImplemented,
};

} // namespace

MethodReply MethodReply::success(nlohmann::ordered_json v)
{
    MethodReply r;
    r.kind = Kind::Success;
    r.value = std::move(v);
    return r;
}

MethodReply MethodReply::error(QString code, QString message, nlohmann::ordered_json details)
{
    MethodReply r;
    r.kind = Kind::Error;
    r.errorCode = std::move(code);
    r.errorMessage = std::move(message);
    r.details = std::move(details);
    return r;
}

MethodReply MethodReply::notImplemented() { return MethodReply{}; }

PluginRegistrar::PluginRegistrar(QString pluginName)
    : _pluginName(std::move(pluginName))
{
    _handle.api = &kApi;
    _handle.self = this;
}

PluginRegistrar::~PluginRegistrar()
{
    _channels.clear();
    for (auto it = _owned.rbegin(); it != _owned.rend(); ++it) {
        if (it->destroy)
            it->destroy(it->plugin);
    }
}

CashierPluginRegistrarRef PluginRegistrar::handle() { return &_handle; }

PluginRegistrar *PluginRegistrar::fromHandle(CashierPluginRegistrarRef ref)
{
    return ref ? static_cast<Handle *>(ref)->self : nullptr;
}

bool PluginRegistrar::hasChannel(const QString &channel) const { return _channels.contains(channel); }

QStringList PluginRegistrar::channels() const
{
    QStringList names;
    for (const auto &[name, _] : _channels)
        names << name;
    return names;
}

void PluginRegistrar::_setHandler(const char *channel, CashierMethodCallHandler handler, void *userData)
{
    const QString name = QString::fromUtf8(channel);
    if (!handler)
        _channels.erase(name);
    else
        _channels[name] = Channel{handler, userData};
}

void PluginRegistrar::_addPlugin(void *plugin, CashierPluginDestroy destroy) { _owned.push_back({plugin, destroy}); }

void PluginRegistrar::invokeMethod(const QString &channel, const QString &method,
                                   const nlohmann::ordered_json &arguments, ReplyCallback onReply)
{
    auto it = _channels.find(channel);
    if (it == _channels.end()) {
        if (onReply)
            onReply(MethodReply::notImplemented());
        return;
    }
    auto *result = new CashierMethodResult{std::move(onReply), false};
    liveResults().insert(result);
    const QByteArray methodUtf8 = method.toUtf8();
    const std::string args = arguments.dump();
    it->second.handler(methodUtf8.constData(), args.c_str(), result, it->second.userData);
}

MethodReply PluginRegistrar::invokeMethodSync(const QString &channel, const QString &method,
                                              const nlohmann::ordered_json &arguments)
{
    std::optional<MethodReply> reply;
    auto answered = std::make_shared<bool>(false);
    invokeMethod(channel, method, arguments, [&reply, answered](const MethodReply &r) {
        if (!*answered)
            reply = r;
    });
    *answered = true;
    return reply ? *reply : MethodReply::error(QStringLiteral("no_reply"), QStringLiteral("the plugin did not answer"));
}

struct PluginHost::Loaded {
    std::unique_ptr<QLibrary> library;
    std::unique_ptr<PluginRegistrar> registrar;
};

PluginHost &PluginHost::instance()
{
    static PluginHost host;
    return host;
}

PluginHost::~PluginHost()
{
    // Registrars go first so that plugin objects are destroyed while their code is loaded; the
    // libraries themselves stay mapped until the process ends.
    for (auto &l : _loaded)
        l->registrar.reset();
}

QString PluginHost::libraryFileName(const QString &pluginName)
{
    return QStringLiteral("lib") + pluginName + QStringLiteral(".so");
}

PluginRegistrar *PluginHost::load(const QString &filePath, const QString &pluginName,
                                  const QString &registerSymbol, QString *error)
{
    auto loaded = std::make_unique<Loaded>();
    loaded->library = std::make_unique<QLibrary>(filePath);
    if (!loaded->library->load()) {
        if (error)
            *error = loaded->library->errorString();
        return nullptr;
    }
    auto fn = reinterpret_cast<CashierPluginRegisterFunction>(loaded->library->resolve(registerSymbol.toLatin1().constData()));
    if (!fn) {
        if (error)
            *error = QStringLiteral("missing %1 in %2").arg(registerSymbol, filePath);
        return nullptr;
    }
    loaded->registrar = std::make_unique<PluginRegistrar>(pluginName);
    fn(loaded->registrar->handle());
    PluginRegistrar *registrar = loaded->registrar.get();
    _loaded.push_back(std::move(loaded));
    return registrar;
}

PluginRegistrar *PluginHost::registrar(const QString &pluginName) const
{
    for (const auto &l : _loaded) {
        if (l->registrar && l->registrar->pluginName() == pluginName)
            return l->registrar.get();
    }
    return nullptr;
}
