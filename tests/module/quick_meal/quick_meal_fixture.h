#pragma once

// What the fast-food tests share: the fast-food feature stood up on its own stage (the feature
// and what it uses, nothing above it; a flow through the whole program puts the program's wiring
// in its place), the goods details of tests/data/module/options in the goods cache, the fake
// merchant server with scripted calculation answers, a fake clock that stands still (calculation
// numbers are then t, t+1, ...), and recorders of toasts, the price display, the customer screen
// and the in-cart count messages. On the stage a case that reaches a seam still on its default
// (one that a feature above fills) fails.

#include "module/config/advance_coupon_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "feature_stage.h"
#include "log_capture.h"
#include "net/net_test_fixture.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include "intl/messages.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoreApplication>
#include <QFile>

#include <memory>

class QuickMealGate final : public StaffPermissionGate {
public:
    bool answer = true;
    int asked = 0;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType) override;
};

nlohmann::ordered_json quickMealGoodsJson(const char *key);

GoodsInfo quickMealLine(const char *spuId, const char *skuId, qint64 num = 1, const char *spuType = "0");

class QuickMealStageTest : public PipelineTest {
protected:
    static constexpr const char *orderViewPath = "/shop/tessaryBusi/v1/orderView";

    void SetUp() override;
    void TearDown() override;

    // The seams, factories, dialogs and routes the cases stand on: the fast-food stage.
    virtual void installWiring();

    static QuickMealCartState &cart();
    static QuickMealCheckoutState &checkout();

    // The number the next calculation request carries (the clock stands still).
    qint64 nextSeq() const;

    // The answer to the request that carries `seqId`.
    void answerCalculation(qint64 seqId, const nlohmann::ordered_json &detail, FakeReply::Action action = FakeReply::Action::Answer,
                           int delayMs = 0);
    static nlohmann::ordered_json serverLine(const char *spuId, const char *skuId, qint64 num, qint64 real);
    static nlohmann::ordered_json pricedCart(std::initializer_list<nlohmann::ordered_json> lines, qint64 total);
    QList<nlohmann::ordered_json> calculations() const;
    static void settle();
    static QString tr(const char *key);

    TempHome home;
    RecordingToastPresenter toasts;
    QuickMealGate gate;
    QStringList display;
    QStringList steps;
    QStringList published;
    std::vector<TabBarBadgeEvent> badges;
    // The stage's log from the wiring on (none for the whole program's flows).
    std::unique_ptr<LogCapture> unsetSeams;
};
