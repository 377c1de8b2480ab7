#include "goods_browser_fixture.h"

namespace goodsbrowser {

QCoro::Task<bool> AnsweringGate::staffPermissionQuery(QString, StaffPermissionType type)
{
    ++asked;
    lastType = type;
    co_return answer;
}

void RecordingCartStep::install()
{
    // The callback keeps this pointer, so it must be removed before the step is destroyed.
    InitGoodsDetail::setHandOffForTest([this](SpuList goods, InitGoodsDetailOptions) -> QCoro::Task<bool> {
        return run(this, std::move(goods));
    });
}

QCoro::Task<bool> RecordingCartStep::run(RecordingCartStep *self, SpuList goods)
{
    // Recorded before any waiting, so a test can see the goods while the step is still held.
    self->handed.push_back(goods);
    if (self->hold) {
        // A copy keeps this call on its own token even if the test puts a new one in the member. A
        // token already cancelled is not awaited, as its signal has passed and would not come
        // again.
        CancelTokenPtr release = self->release;
        if (!release->isCancelled())
            co_await qCoro(release.get(), &CancelToken::cancelled);
    }
    co_return true;
}

json goodsJson(const char *spuId, const char *name, std::optional<json> stock, json extra)
{
    json g{{"spuId", spuId}, {"spuName", name}, {"spuDefSalePrice", 880}, {"unitName", "bowl"}};
    // Without a stock the key is absent, which differs from a stock of 0.
    if (stock)
        g["latestStockNum"] = *stock;
    // Merged last, so extra can also overwrite the defaults above.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        g[it.key()] = it.value();
    return g;
}

json groupJson(const char *id, const char *name, const char *type, json goods)
{
    return {{"groupId", id}, {"groupName", name}, {"groupType", type}, {"spuList", std::move(goods)}};
}

GoodsSpuTotal groupOf(const json &j)
{
    return *GoodsSpuTotal::fromJson(j);
}

SpuList goodsOf(const json &j) { return *SpuList::fromJson(j); }

void GoodsBrowserTest::SetUp()
{
    RepositoryStageTest::SetUp();
    Messages::install();
    Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    StaffPermissionHelper::setGate(&gate);
    cart.install();
}

void GoodsBrowserTest::TearDown()
{
    InitGoodsDetail::setHandOffForTest({});
    StaffPermissionHelper::setGate(nullptr);
    // Controllers go first and their deferred deletes are delivered, while the cache and the base
    // stage still exist.
    ControllerRegistry::instance().releaseOwner(routeOwner);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cacheService().clear();
    RepositoryStageTest::TearDown();
}

void GoodsBrowserTest::cacheGroups(const json &groups)
{
    QList<GoodsSpuTotal> list;
    for (const json &g : groups)
        list.push_back(groupOf(g));
    cacheService().setCacheTabInfo(list);
}

ListGoodsSpuController *GoodsBrowserTest::open()
{
    ControllerRegistry::instance().put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after"), routeOwner);
    return qobject_cast<ListGoodsSpuController *>(
        ControllerRegistry::instance().find(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after")));
}

void GoodsBrowserTest::settle()
{
    // Several rounds, because handling one event may queue another.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void GoodsBrowserTest::run(QCoro::Task<> task)
{
    bool done = false;
    // The lambda captures nothing: its parameters live in the coroutine, while captures would go
    // with the temporary lambda.
    [](QCoro::Task<> t, bool *d) -> QCoro::Task<> {
        co_await std::move(t);
        *d = true;
    }(std::move(task), &done);
    ASSERT_TRUE(until([&] { return done; }));
}

QStringList GoodsBrowserTest::ids(const CacheService::GroupPtr &group)
{
    QStringList out;
    // A null group or a missing list gives an empty result.
    if (group && group->spuList)
        for (const auto &g : *group->spuList)
            out << g->spuId.value_or(QStringLiteral("<none>"));
    return out;
}

QStringList GoodsBrowserTest::groupIds(const ListGoodsSpuController &c)
{
    QStringList out;
    for (const auto &g : c.goodsGroups())
        out << g->group.groupId.value_or(QStringLiteral("<none>"));
    return out;
}

QList<int> GoodsBrowserTest::badges(const ListGoodsSpuController &c)
{
    QList<int> out;
    for (const auto &t : c.tabs())
        out << t->badgeCount();
    return out;
}

} // namespace goodsbrowser
