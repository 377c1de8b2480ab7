/*
 * Registers the two goods picking controllers and fills the push sink of the after-payment home
 * state with calls to CashierMqttUtils, so that the sink's owner can pass events on without naming
 * that class.
 */
#include "module/cashier/cashier_wiring.h"

#include "module/cashier/cashier_mqtt_utils.h"
#include "module/cashier/label_selector_logic.h"
#include "module/config/after_payment_home_state.h"
#include "net/mqtt/mqtt_entity.h"
#include "module/cashier/list_goods_spu_controller.h"

void CashierWiring::install()
{
    ListGoodsSpuController::registerType();
    LabelSelectorLogic::registerType();
    // The goods pushes the table screen and the pay-first counter follow reach the goods browser.
    AfterPaymentHomeState::GoodsPushSink &sink = AfterPaymentHomeState::goodsPushSink();
    // Messages whose content is not goods content are dropped; the refresh itself runs on
    // unawaited.
    sink.mqttRefreshGoods = [](const MqttEntity &message) {
        if (const MqttGoodsContent *goods = message.contentAs<MqttGoodsContent>())
            CashierMqttUtils::mqttRefreshGoods(*goods);
    };
    sink.mqttRefreshGoodsNext = [] { CashierMqttUtils::mqttRefreshGoodsNext(); };
    sink.mqttRefreshGoodsChangeListener = [](const TabBarBadgeEvent &event) {
        CashierMqttUtils::mqttRefreshGoodsChangeListener(event);
    };
}
