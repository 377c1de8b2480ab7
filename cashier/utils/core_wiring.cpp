#include "utils/core_wiring.h"

#include "packages/device_identity/device_identity_environment.h"
#include "packages/device_identity/device_info_method_channel.h"
#include "pub/log/log_config.h"
#include "utils/device_info_util.h"

namespace {

// The log header names the platform from the first file of a start on: until the identity has
// been collected it reads the system information itself.
class StartLogDeviceInfo final : public LogDeviceInfoProvider {
public:
    QString osVersion() const override
    {
        const QString known = DeviceInfoUtil::instance().osVersion;
        return known == unknown() && early() ? early()->productName : known;
    }
    QString platform() const override
    {
        const QString known = DeviceInfoUtil::instance().appOs;
        return known == unknown() && early() ? DeviceInfoMethodChannel::appOsOf(*early()) : known;
    }
    QString deviceInfo() const override { return DeviceInfoUtil::instance().deviceDetail; }

private:
    static QString unknown() { return QStringLiteral("unKnow"); }
    static const std::optional<SystemInfo> &early()
    {
        static const std::optional<SystemInfo> info = []() -> std::optional<SystemInfo> {
            auto read = DeviceIdentityEnvironment::current().hardware().systemInfo();
            return read ? std::optional<SystemInfo>(*read) : std::nullopt;
        }();
        return info;
    }
};

} // namespace

void CoreWiring::install()
{
    // DeviceInfoUtil puts its own provider in place (the seam's default) when it is first made:
    // it is made first, so that this one replaces it.
    static StartLogDeviceInfo logDeviceInfo;
    DeviceInfoUtil::instance();
    LogConfig::setDeviceInfoProvider(&logDeviceInfo);
}
