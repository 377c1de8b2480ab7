#pragma once

#include "pub/manager/user_info_manager.h"

#include <QString>

// The merchant and shop of the login record that the call-number queries are sent for; each ""
// without a login record or a value.
struct CallFoodPickUpLoginIds {
    QString merchId;
    QString shopId;

    static CallFoodPickUpLoginIds current()
    {
        const std::optional<LoginResponseEntity> &login = UserInfoManager::instance().loginResponse();
        if (!login)
            return {};
        return {login->merchId.value_or(QString()), login->shopId.value_or(QString())};
    }
};
