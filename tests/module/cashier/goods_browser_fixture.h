#pragma once

// The shared ground of the goods browser tests: the fake merchant server with a login record, the
// goods cache filled with groups, a permission gate that answers as told and a recording cart step.

#include "net/network_repository_fixture.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "module/cashier/cashier_mqtt_utils.h"
#include "module/cashier/label_selector_logic.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/config/init_goods_detail.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "global/app_service_hooks.h"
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
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        ++asked;
        lastType = type;
        co_return answer;
    }
    std::optional<StaffPermissionType> lastType;
};

// The cart step, recorded: every goods handed on, optionally held until released.
struct RecordingCartStep {
    QList<SpuList> handed;
    bool hold = false;
    // Cancelled by the test to let a held step finish.
    CancelTokenPtr release = makeCancelToken();

    void install()
    {
        InitGoodsDetail::setHandOffForTest([this](SpuList goods, InitGoodsDetailOptions) -> QCoro::Task<bool> {
            return run(this, std::move(goods));
        });
    }
    static QCoro::Task<bool> run(RecordingCartStep *self, SpuList goods)
    {
        self->handed.push_back(goods);
        if (self->hold) {
            CancelTokenPtr release = self->release;
            if (!release->isCancelled())
                co_await qCoro(release.get(), &CancelToken::cancelled);
        }
        co_return true;
    }
};

inline json goodsJson(const char *spuId, const char *name, std::optional<json> stock = std::nullopt,
                      json extra = json::object())
{
    json g{{"spuId", spuId}, {"spuName", name}, {"spuDefSalePrice", 880}, {"unitName", "bowl"}};
    if (stock)
        g["latestStockNum"] = *stock;
    for (auto it = extra.begin(); it != extra.end(); ++it)
        g[it.key()] = it.value();
    return g;
}

inline json groupJson(const char *id, const char *name, const char *type, json goods)
{
    return {{"groupId", id}, {"groupName", name}, {"groupType", type}, {"spuList", std::move(goods)}};
}

inline GoodsSpuTotal groupOf(const json &j)
{
    return *GoodsSpuTotal::fromJson(j);
}

inline SpuList goodsOf(const json &j) { return *SpuList::fromJson(j); }

class GoodsBrowserTest : public repotest::NetworkRepositoryTest {
protected:
    void SetUp() override
    {
        NetworkRepositoryTest::SetUp();
        Messages::install();
        Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
        StaffPermissionHelper::setGate(&gate);
        cart.install();
        AppServiceHooks::registerControllers();
    }
    void TearDown() override
    {
        InitGoodsDetail::setHandOffForTest({});
        StaffPermissionHelper::setGate(nullptr);
        ControllerRegistry::instance().releaseOwner(routeOwner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cacheService().clear();
        NetworkRepositoryTest::TearDown();
    }

    // The cache as a finished data sync leaves it.
    void cacheGroups(const json &groups)
    {
        QList<GoodsSpuTotal> list;
        for (const json &g : groups)
            list.push_back(groupOf(g));
        cacheService().setCacheTabInfo(list);
    }
    // The ordering page's binding puts the browser.
    ListGoodsSpuController *open()
    {
        ControllerRegistry::instance().put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after"), routeOwner);
        return qobject_cast<ListGoodsSpuController *>(
            ControllerRegistry::instance().find(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after")));
    }
    // Runs queued work: bus deliveries, finished coroutines.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    template <class T>
    T run(QCoro::Task<T> task)
    {
        return start(std::move(task)).wait();
    }
    void run(QCoro::Task<> task)
    {
        bool done = false;
        [](QCoro::Task<> t, bool *d) -> QCoro::Task<> {
            co_await std::move(t);
            *d = true;
        }(std::move(task), &done);
        ASSERT_TRUE(until([&] { return done; }));
    }

    static QStringList ids(const CacheService::GroupPtr &group)
    {
        QStringList out;
        if (group && group->spuList)
            for (const auto &g : *group->spuList)
                out << g->spuId.value_or(QStringLiteral("<none>"));
        return out;
    }
    static QStringList groupIds(const ListGoodsSpuController &c)
    {
        QStringList out;
        for (const auto &g : c.goodsGroups())
            out << g->group.groupId.value_or(QStringLiteral("<none>"));
        return out;
    }
    static QList<int> badges(const ListGoodsSpuController &c)
    {
        QList<int> out;
        for (const auto &t : c.tabs())
            out << t->badgeCount();
        return out;
    }

    static constexpr int routeOwner = 7;
    AnsweringGate gate;
    RecordingCartStep cart;
};

} // namespace goodsbrowser
