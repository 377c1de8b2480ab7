#include "packages/device_identity/brenwick_plugin.h"

namespace {
DeviceInfoMethodChannel *g_platform = nullptr;
}

DeviceInfoMethodChannel &BrenwickPlugin::platform()
{
    return g_platform ? *g_platform : DeviceInfoMethodChannel::instance();
}

void BrenwickPlugin::setPlatform(DeviceInfoMethodChannel *platform) { g_platform = platform; }

QCoro::Task<bool> BrenwickPlugin::init(DeviceInfoMethodChannel::LogCallback log, QString shopId)
{
    co_return co_await platform().init(std::move(log), std::move(shopId));
}

QString BrenwickPlugin::getDeviceId(const QString &shopId) { return platform().getDeviceId(shopId); }
QString BrenwickPlugin::branSn() { return platform().branSn; }
QString BrenwickPlugin::deviceType() { return platform().deviceType; }
QString BrenwickPlugin::appOs() { return platform().appOs; }
QString BrenwickPlugin::osVersion() { return platform().osVersion; }
QString BrenwickPlugin::deviceDetail() { return platform().deviceDetail; }
