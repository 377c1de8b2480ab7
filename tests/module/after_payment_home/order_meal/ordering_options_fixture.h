#pragma once

// The option dialog tests on the ordering page: dine-in stood up on what it uses (the voucher
// revocation, the ordering page's hooks), the customer screen and the price display left silent,
// and the page's own cart put in the controller registry as its route binding would.

#include "module/options/options_fixture.h"

#include "feature_stage.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"

class OrderingOptionsTest : public OptionsTest {
protected:
    void installWiring() override
    {
        FeatureStage::install("after_payment_home");
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [](const QString &, const QVariantMap &) {};
        hooks.writePriceDisplay = [](const QString &) {};
        hooks.resetPriceDisplay = [] {};
    }
    void resetWiring() override { OrderMealHooks::instance() = OrderMealHooks(); }

    // The dine-in cart as the ordering page's binding puts it, holding `lines` (newest first).
    AfterShoppingTrolleyLogic &openCart(QList<GoodsInfo> lines = {})
    {
        // Made as the binding makes it, set up here instead of from the route's arguments.
        const QString type = QString::fromLatin1(AfterShoppingTrolleyLogic::typeName);
        ControllerRegistry::registerFactory(type, [] { return new AfterShoppingTrolleyLogic(false); });
        const bool made = ControllerRegistry::instance().put(type, QString(), routeOwner);
        AfterShoppingTrolleyLogic *cart = AfterShoppingTrolleyLogic::to();
        if (made) {
            const QVariantMap args{{QStringLiteral("serviceFeeVoListKey"), QVariant::fromValue(QList<ServiceFeeVoList>())}};
            QCoro::waitFor(cart->onInit(args));
        }
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            cart->addGoodsList(*it);
        cart->setSelectPos(0);
        return *cart;
    }
};
