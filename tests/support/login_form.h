#pragma once

// The login page's form filled as a cashier fills it: the shop number on a first login, the form
// opened when the page offers the remembered user instead, then user name and password.

#include "module/login/login_logic.h"
#include "module/login/login_state.h"

inline void fillLoginForm(LoginLogic &logic)
{
    auto *s = logic.state();
    if (s->firstLogin)
        s->setShopIdText("1001");
    if (!s->showsLoginForm())
        logic.isShowLoginForm();
    s->setUserNameText("13800138000");
    s->setPasswordText("secret");
}
