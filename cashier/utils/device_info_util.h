#pragma once

#include "utils/seam_entry.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The device identity every other part reads: device id ("Windows_" + shop id + "_" + 32 hex
// characters, sent as "deviceSn"), brand serial, device detail, system version and platform.
class DeviceInfoUtil {
public:
    static DeviceInfoUtil &instance();

    // Collects and settles the identity; true on success. An empty shop id collects with the
    // logged-in user's shop id.
    QCoro::Task<bool> init(QString shopId);
    // The device id of the shop (the given one, else the logged-in user's).
    QString getDeviceId(const std::optional<QString> &shopId = std::nullopt);
    // True on Windows 7 or 8 or when the system version was never read; the first answer stays.
    bool isWin7OrWin8OrUnKnowPC();

    QString osVersion = QStringLiteral("unKnow");
    QString deviceType = QStringLiteral("unKnow");
    QString appOs = QStringLiteral("unKnow");
    QString deviceDetail;
    QString branSn;
    QString deviceId;

    // The logged-in user's shop id; the user manager installs it.
    static void setLoggedInShopIdProvider(std::function<QString()> provider);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static QString loggedInShopId();

private:
    std::optional<bool> _isWin7OrWin8OrUnKnowPC;
};
