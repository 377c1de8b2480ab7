#pragma once

// What the flows after a restart share: the fast-food fixture logged in as shop S1, and the
// message of the notice the next login shows.

#include "global/module/quick_meal/quick_meal_checkout_pay_fixture.h"

#include "pub/widget/dialog/dialog_handle.h"

class RecoveryFlowTest : public QuickMealPayTest {
protected:
    void SetUp() override
    {
        QuickMealPayTest::SetUp();
        LoginResponseEntity login;
        login.shopId = QStringLiteral("S1");
        login.userId = QStringLiteral("U2");
        UserInfoManager::instance().saveLoginInfo(login);
        ShopDetail shop;
        shop.shopId = QStringLiteral("S1");
        UserInfoManager::instance().setShopDetail(shop);
    }

    // The message of the alert on top, once one is there.
    std::optional<QString> alertMessage()
    {
        DialogActions *alert = nullptr;
        if (!until([&] {
                stage.processEvents();
                for (const NavEntry &e : nav().stack())
                    if (e.dialog && e.source.toString().contains(QLatin1String("AlertControllerDialog")))
                        alert = qobject_cast<DialogActions *>(
                            e.arguments.value(QStringLiteral("actions")).value<QObject *>());
                return alert != nullptr;
            }))
            return std::nullopt;
        return alert->texts().value(QStringLiteral("message")).toString();
    }
};
