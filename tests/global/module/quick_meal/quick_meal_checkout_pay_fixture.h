#pragma once

// The fast-food payment fixture on the whole program's wiring (AppStart::installServices), for
// the flows that reach past the fast-food feature: the deposits, the shell, the login, another road
// or a back-office page.

#include "module/quick_meal/quick_meal_checkout_pay_fixture.h"

#include "global/app_start.h"

class QuickMealPayTest : public QuickMealPayStageTest {
protected:
    void installWiring() override { AppStart::installServices(); }
};
