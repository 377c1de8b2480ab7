#pragma once

#include "module/staff_permission/model/staff_permission_type.h"
#include "pub/entity/store/list_available_countries_entity.h"

#include <QString>

#include <optional>

// The authorisation dialog's state. Every change makes a new one by copyWith, which keeps every
// field it is not given. The three text inputs and the count-down timer belong to the view model.
struct StaffPermissionState {
    StaffPermissionVerifyType verifyType = StaffPermissionVerifyType::accountPwd;
    bool isShowClear = false;
    bool isShowPwd = false;
    bool sendMsgIsEnable = true;
    int timeCount = 60;
    // The get-code control's label ("getCode" translated, then the count, then "reacquire").
    QString autoCodeText;
    CountryVoList countryVoList;

    struct Changes {
        std::optional<QString> autoCodeText = std::nullopt;
        std::optional<CountryVoList> countryVoList = std::nullopt;
        std::optional<bool> isShowClear = std::nullopt;
        std::optional<bool> isShowPwd = std::nullopt;
        std::optional<bool> sendMsgIsEnable = std::nullopt;
        std::optional<int> timeCount = std::nullopt;
        std::optional<StaffPermissionVerifyType> verifyType = std::nullopt;
    };

    // Account mode, clear icon and password hidden, the get-code control enabled, count 60.
    static StaffPermissionState initial(CountryVoList country);
    StaffPermissionState copyWith(const Changes &changes) const;

    bool isSmsMode() const { return verifyType == StaffPermissionVerifyType::smsCode; }
    // The selected dial code, "86" when the country has none.
    QString dialCode() const;
};
