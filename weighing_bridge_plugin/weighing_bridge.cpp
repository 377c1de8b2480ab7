#include "weighing_bridge/weighing_bridge.h"

#include <sys/utsname.h>

namespace weighing_bridge {

void WeighingBridge::RegisterWithRegistrar(plugin_client::PluginRegistrar *registrar)
{
    plugin_client::MethodChannel channel(registrar, "weighing_bridge");
    auto plugin = std::make_unique<WeighingBridge>();
    WeighingBridge *raw = plugin.get();
    channel.SetMethodCallHandler([raw](const plugin_client::MethodCall &call,
                                       std::unique_ptr<plugin_client::MethodResult> result) {
        raw->OnMethodCall(call, std::move(result));
    });
    registrar->AddPlugin(std::move(plugin));
}

WeighingBridge::WeighingBridge() = default;

WeighingBridge::~WeighingBridge() = default;

std::string WeighingBridge::PlatformVersion()
{
    // Same shape as the answer on the original platform: the system's name with a trailing
    // blank, followed by its version when it can be read.
    struct utsname info {};
    std::string text = "Linux ";
    if (uname(&info) == 0)
        text += info.release;
    return text;
}

void WeighingBridge::OnMethodCall(const plugin_client::MethodCall &call,
                                  std::unique_ptr<plugin_client::MethodResult> result)
{
    if (call.method_name() != "getPlatformVersion") {
        result->NotImplemented();
        return;
    }
    result->Success(PlatformVersion());
}

} // namespace weighing_bridge
