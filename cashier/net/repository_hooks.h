#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/login/login_request_entity.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/entity/store/list_available_countries_entity.h"

#include <QString>

#include <functional>
#include <optional>

// What the repository needs of the layers above it. The logged-in user manager, the shop manager,
// the login page, the table screen and the MQTT configuration each set the members they answer
// for at start; a member that is not set gives the "nothing there" answer noted beside it, so the
// repository runs headless in tests and before start-up has finished.
struct RepositoryHooks {
    // The login record the logged-in user manager holds (UserInfoManager::loginResponse); none
    // while nobody is logged in.
    std::function<std::optional<LoginResponseEntity>()> loginResponse;
    // Keeps the record of a successful login (UserInfoManager::saveLoginInfo).
    std::function<void(const LoginResponseEntity &)> saveLoginInfo;
    // Adds the login request to the remembered users (UserInfoManager::addUserInfo).
    std::function<void(const LoginRequestEntity &)> addUserInfo;
    // The country chosen on the login page (LoginLogic::to().selectCountry); none when none.
    std::function<std::optional<CountryVoList>()> selectedCountry;
    // Reports the attached USB printers after a login (CacheService::reportUSBPrinterInfo).
    std::function<void()> reportUSBPrinterInfo;

    // The shop's business mode is dinner (ShopManager; false when not set).
    std::function<bool()> isDinnerMode;
    // The table screen's controller ListCashierTableLogic is registered (false when not set).
    std::function<bool()> tableScreenRegistered;
    // Starts ListCashierTableLogic::singleTableCalculateSettleAmount for an order; must not wait.
    std::function<void(const QString &busiOrderId)> singleTableCalculateSettleAmount;

    // The server language code of the interface language (ShopManager::getLanguage; empty text).
    std::function<QString()> language;
    // The newer MQTT instance is in use (MqttConfig::isNewInstance; false when not set).
    std::function<bool()> isNewMqttInstance;

    // ---- shop detail and business configuration ----
    // The shop detail the logged-in user manager holds (UserInfoManager::shopDetail); none when
    // none is held.
    std::function<std::optional<ShopDetail>()> shopDetail;
    // The shop's business configuration (UserInfoManager::shopBusiConfigDto); none when none is held.
    std::function<std::optional<ShopBusiConfigDto>()> businessConfig;

    // The hooks in use. Tests replace members and call reset() when done.
    static RepositoryHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
    static void reset();
};
