#pragma once

#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/event/mqtt_connect_state.h"

#include <QList>
#include <QString>
#include <memory>


// State that many screens share and none owns. The lists hold the shared payment-method records
// themselves (shared pointers), not copies.
struct CommonState {
    using PayTypeList = QList<std::shared_ptr<PayTypeInfo>>;

    // Made with the built-in cash type, named in the language current at that moment.
    CommonState();

    std::shared_ptr<PayTypeList> shopPaymentList = std::make_shared<PayTypeList>();
    std::shared_ptr<PayTypeList> aaShopPaymentList = std::make_shared<PayTypeList>();
    std::shared_ptr<PayTypeList> quickPaymentList = std::make_shared<PayTypeList>();
    std::shared_ptr<PayTypeList> shopRechargeList = std::make_shared<PayTypeList>();
    std::shared_ptr<PayTypeList> shopOrderPayList = std::make_shared<PayTypeList>();
    std::shared_ptr<PayTypeList> couponList = std::make_shared<PayTypeList>();
    std::shared_ptr<PayTypeList> rePaymentList = std::make_shared<PayTypeList>();
    MqttConnectState mqttConnectState;
    bool isLogin = false;
    // The built-in exact-cash type (payment type "1", id "898989") that pays the amount left.
    PayTypeInfo cashPayType;
};

// The process-wide holder of the shop's payment-method lists, the latest MQTT connection state and
// the logged-in flag. Six lists keep their identity for the life of the process (an update refills
// the held list, so a reader that kept the list sees the new contents); the credit repayment list
// is replaced by the list it is given. Logout empties none of them. UI thread only.
class CommonDataManager {
public:
    using PayTypeList = CommonState::PayTypeList;
    using PayTypeListPtr = std::shared_ptr<PayTypeList>;

    static CommonDataManager &instance();

    const CommonState &state() const { return _state; }

    PayTypeListPtr shopPaymentList() const { return _state.shopPaymentList; }
    PayTypeListPtr aaShopPaymentList() const { return _state.aaShopPaymentList; }
    PayTypeListPtr quickPaymentList() const { return _state.quickPaymentList; }
    PayTypeListPtr shopRechargeList() const { return _state.shopRechargeList; }
    PayTypeListPtr shopOrderPayList() const { return _state.shopOrderPayList; }
    PayTypeListPtr couponList() const { return _state.couponList; }
    PayTypeListPtr rePaymentList() const { return _state.rePaymentList; }

    // A copy of the argument (empty when null) replaces the contents of the held list.
    void updateShopPaymentList(const std::optional<PayTypeList> &list);
    void updateAaShopPaymentList(const std::optional<PayTypeList> &list);
    void updateShopRechargeList(const std::optional<PayTypeList> &list);
    void updateShopOrderPayList(const std::optional<PayTypeList> &list);
    void updateCouponList(const std::optional<PayTypeList> &list);
    void updateQuickPaymentList(const PayTypeList &list);
    // The argument itself becomes the repayment list (null: an empty list).
    void updateRePaymentList(PayTypeListPtr list);

    // Cashier activities are accepted and not kept: nothing reads them back from here.
    template <class Activities>
    void updateCashierActList(const Activities &) {}

    void updateMqttConnectChangeEvent(const MqttConnectState &state) { _state.mqttConnectState = state; }
    const MqttConnectState &mqttConnectState() const { return _state.mqttConnectState; }

    void saveIsLogin(bool isLogin) { _state.isLogin = isLogin; }
    const PayTypeInfo &cashPayType() const { return _state.cashPayType; }
    bool isLogin() const { return _state.isLogin; }

    // Records wrapped for the lists, from plain values.
    static PayTypeList share(const QList<PayTypeInfo> &records);

private:
    CommonDataManager() = default;
    static void _refill(PayTypeList &held, const std::optional<PayTypeList> &list);

    CommonState _state;
};
