#pragma once

// The shared ground of the goods browser tests: the fake merchant server with a login record, the
// goods cache filled with groups, a permission gate that answers as told and a recording cart step.

#include "net/network_repository_fixture.h"
#include "repository_stage.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/cashier/cashier_mqtt_utils.h"
#include "module/cashier/label_selector_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/init_goods_detail.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include "net/cancel_token.h"

#include <QCoro/QCoroSignal>

namespace goodsbrowser {

using json = nlohmann::ordered_json;

inline const QString listGoodsSpuPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpu");
inline const QString bySkuOrSpuPath = QStringLiteral("shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu");
inline const QString queryGoodsSpuPath = QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu");

class AnsweringGate final : public StaffPermissionGate {
public:
    bool answer = true;
    int asked = 0;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override;
    std::optional<StaffPermissionType> lastType;
};

// The cart step, recorded: every goods handed on, optionally held until released.
struct RecordingCartStep {
    QList<SpuList> handed;
    bool hold = false;
    // Cancelled by the test to let a held step finish.
    CancelTokenPtr release = makeCancelToken();

    void install();
    static QCoro::Task<bool> run(RecordingCartStep *self, SpuList goods);
};

json goodsJson(const char *spuId, const char *name, std::optional<json> stock = std::nullopt,
               json extra = json::object());

json groupJson(const char *id, const char *name, const char *type, json goods);

GoodsSpuTotal groupOf(const json &j);

SpuList goodsOf(const json &j);

// On the goods browser's stage, or on the stage of the feature of a test that reuses the fixture.
class GoodsBrowserTest : public RepositoryStageTest<> {
protected:
    explicit GoodsBrowserTest(const char *feature = "cashier") : RepositoryStageTest(feature) {}
    void SetUp() override;
    void TearDown() override;

    // The cache as a finished data sync leaves it.
    void cacheGroups(const json &groups);
    // The ordering page's binding puts the browser.
    ListGoodsSpuController *open();
    // Runs queued work: bus deliveries, finished coroutines.
    void settle();
    template <class T>
    T run(QCoro::Task<T> task)
    {
        return start(std::move(task)).wait();
    }
    void run(QCoro::Task<> task);

    static QStringList ids(const CacheService::GroupPtr &group);
    static QStringList groupIds(const ListGoodsSpuController &c);
    static QList<int> badges(const ListGoodsSpuController &c);

    static constexpr int routeOwner = 7;
    AnsweringGate gate;
    RecordingCartStep cart;
};

} // namespace goodsbrowser
