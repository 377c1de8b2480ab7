#pragma once

#include "pub/entity/base/record_io.h"

// A login as the login page builds it, kept afterwards as a remembered user (settings key
// "userList", one JSON text of toJson() per entry). loginPwd and encryptedCode hold the encrypted
// password and code once sent; the text form holds them, so only toLogString() may be logged.
struct LoginRequestEntity {
    std::optional<QString> loginName;
    std::optional<QString> loginPwd;
    std::optional<QString> loginType; // "1" name and password, "2" mobile number and SMS code
    std::optional<QString> shopId;
    std::optional<QString> platCode;
    std::optional<QString> appDeviceId;
    std::optional<QString> appDeviceType;
    std::optional<QString> appId;
    std::optional<QString> appOs;
    std::optional<QString> appOsVer;
    std::optional<QString> appVer;
    std::optional<QString> encryptedCode;
    std::optional<QString> userLogo;
    std::optional<bool> rememberPsw;
    std::optional<QString> resourceCode;
    // Dial code of the selected country ("86"); written, never read back.
    std::optional<QString> countryDialCode;

    LoginRequestEntity() = default;
    // A new login of `loginType`, for the platform "CASHIER" and the application "QKCSH".
    explicit LoginRequestEntity(const QString &loginType);

    CASHIER_RECORD(LoginRequestEntity)
};
