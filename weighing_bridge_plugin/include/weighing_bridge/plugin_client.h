#pragma once
// Small C++ helpers over the program's C plugin boundary: a registrar object per handle, method
// channels, method calls and their result objects.

#include "cashier_plugin_api.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace plugin_client {

class Plugin {
public:
    virtual ~Plugin() = default;
};

class MethodCall {
public:
    MethodCall(std::string method, nlohmann::json arguments)
        : _method(std::move(method)), _arguments(std::move(arguments)) {}
    const std::string &method_name() const { return _method; }
    const nlohmann::json &arguments() const { return _arguments; }

private:
    std::string _method;
    nlohmann::json _arguments;
};

class MethodResult {
public:
    MethodResult(const CashierPluginApi *api, CashierMethodResultRef ref) : _api(api), _ref(ref) {}
    ~MethodResult()
    {
        // A result dropped without an answer still completes the call.
        if (_ref)
            NotImplemented();
    }
    MethodResult(const MethodResult &) = delete;
    MethodResult &operator=(const MethodResult &) = delete;

    void Success(const nlohmann::json &value)
    {
        if (!_ref)
            return;
        const std::string text = value.dump();
        _api->resultSuccess(std::exchange(_ref, nullptr), text.c_str());
    }
    void Error(const std::string &code, const std::string &message)
    {
        if (_ref)
            _api->resultError(std::exchange(_ref, nullptr), code.c_str(), message.c_str(), nullptr);
    }
    void NotImplemented()
    {
        if (_ref)
            _api->resultNotImplemented(std::exchange(_ref, nullptr));
    }

private:
    const CashierPluginApi *_api;
    CashierMethodResultRef _ref;
};

class PluginRegistrar {
public:
    explicit PluginRegistrar(CashierPluginRegistrarRef ref) : _ref(ref) {}
    CashierPluginRegistrarRef handle() const { return _ref; }
    const CashierPluginApi *api() const { return _ref->api; }

    void AddPlugin(std::unique_ptr<Plugin> plugin)
    {
        api()->addPlugin(_ref, plugin.release(), [](void *p) { delete static_cast<Plugin *>(p); });
    }

private:
    CashierPluginRegistrarRef _ref;
};

// Keeps one registrar object per handle, made on first use.
class PluginRegistrarManager {
public:
    static PluginRegistrarManager &GetInstance()
    {
        static PluginRegistrarManager manager;
        return manager;
    }
    PluginRegistrar *GetRegistrar(CashierPluginRegistrarRef ref)
    {
        auto &slot = _registrars[ref];
        if (!slot)
            slot = std::make_unique<PluginRegistrar>(ref);
        return slot.get();
    }

private:
    std::map<CashierPluginRegistrarRef, std::unique_ptr<PluginRegistrar>> _registrars;
};

class MethodChannel {
public:
    using Handler = std::function<void(const MethodCall &, std::unique_ptr<MethodResult>)>;

    MethodChannel(PluginRegistrar *registrar, std::string name) : _registrar(registrar), _name(std::move(name)) {}

    // The handler stays registered under the channel's name after this object is gone; the
    // registrar owns it.
    void SetMethodCallHandler(Handler handler)
    {
        struct Box {
            Handler handler;
            const CashierPluginApi *api;
        };
        auto *box = new Box{std::move(handler), _registrar->api()};
        _registrar->api()->setMethodCallHandler(
            _registrar->handle(), _name.c_str(),
            [](const char *method, const char *args, CashierMethodResultRef result, void *userData) {
                auto *b = static_cast<Box *>(userData);
                auto parsed = nlohmann::json::parse(args ? args : "null", nullptr, false);
                MethodCall call(method ? method : "", parsed.is_discarded() ? nlohmann::json() : parsed);
                b->handler(call, std::make_unique<MethodResult>(b->api, result));
            },
            box);
        _registrar->api()->addPlugin(_registrar->handle(), box, [](void *p) { delete static_cast<Box *>(p); });
    }

private:
    PluginRegistrar *_registrar;
    std::string _name;
};

} // namespace plugin_client
