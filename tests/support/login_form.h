#pragma once

// The login page's form filled as a cashier fills it: the shop number on a first login, the form
// opened when the page offers the remembered user instead, then user name and password; and one
// login attempt run to its end.

#include "event_wait.h"
#include "fake_clock.h"
#include "module/login/login_logic.h"
#include "module/login/login_state.h"

#include <QObject>
#include <QTest>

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

// Starts a login and runs the event loop until the attempt has ended (false when `timeoutMs` of
// real time passed first). The data-sync dialog after a login closes 200 ms after its bar is
// full, on the fake clock, so the clock moves 50 ms a turn.
inline bool runLoginAttempt(LoginLogic &logic, FakeClock &clock, int timeoutMs)
{
    bool ended = false;
    // The connection ends with this call: a later attempt must not write to `ended`.
    QObject scope;
    QObject::connect(&logic, &LoginLogic::attemptFinished, &scope, [&] { ended = true; });
    logic.loginNow();
    return waitForEvents([&] {
        clock.advance(50);
        return ended;
    }, timeoutMs);
}
