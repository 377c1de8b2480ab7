#pragma once

#include "weighing_bridge/plugin_client.h"

#include <memory>
#include <string>

namespace weighing_bridge {

// Answers the "weighing_bridge" channel. It has no state: the scale itself is read over a
// serial port by the program, never through this channel.
class WeighingBridge : public plugin_client::Plugin {
public:
    static void RegisterWithRegistrar(plugin_client::PluginRegistrar *registrar);

    WeighingBridge();
    ~WeighingBridge() override;
    WeighingBridge(const WeighingBridge &) = delete;
    WeighingBridge &operator=(const WeighingBridge &) = delete;

    void OnMethodCall(const plugin_client::MethodCall &call, std::unique_ptr<plugin_client::MethodResult> result);

    // The text of the "getPlatformVersion" answer: the system's name, a blank, then its version.
    static std::string PlatformVersion();
};

} // namespace weighing_bridge
