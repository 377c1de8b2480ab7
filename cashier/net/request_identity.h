#pragma once

#include "utils/seam_entry.h"

#include <QString>

// Where the request headers and the build check take the program's identity from: package
// information (version, build number, package name), the device's operating-system version and the
// interface language as the server's language tag. The device-identity service installs its
// provider at start; the defaults below stand in until then.
class RequestIdentity {
public:
    virtual ~RequestIdentity() = default;

    // Version text, for example "1.0.0" (PackageInfoUtils::version).
    virtual QString version() const;
    // Build number text (PackageInfoUtils::buildNumber).
    virtual QString buildNumber() const;
    // Package name (PackageInfoUtils::packageName).
    virtual QString packageName() const;
    // Operating-system version text of the device (DeviceInfoUtil::osVersion), "unKnow" until known.
    virtual QString osVersion() const;
    // The "Accept-Language" tag of the current interface locale (LocaleUtils::getAcceptLanguage).
    virtual QString acceptLanguage() const;

    // Header "appVersion": version, ".", build number.
    QString appVersion() const { return version() + QLatin1Char('.') + buildNumber(); }

    static const RequestIdentity &instance();
    // Installs a provider (nullptr restores the defaults). The caller keeps ownership.
    static void install(const RequestIdentity *identity);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
