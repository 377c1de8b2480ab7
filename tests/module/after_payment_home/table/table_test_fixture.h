#pragma once
// Shared set-up of the table screen's tests: the fake merchant server answering the table list,
// the fake clock, recorded toasts, the settings file and the factories registered as at start.

#include "module/after_payment_home/table/list_cashier_table_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "global/app_service_hooks.h"
#include "pub/manager/shop_manager.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>

using TableJson = nlohmann::ordered_json;

// One table of the list reply.
inline TableJson tableRow(const char *id, const char *name, const char *status, const char *areaId,
                          TableJson extra = TableJson::object())
{
    TableJson t = {{"areaId", areaId}, {"codeDesc", name}, {"tableId", id}, {"tableStatus", status}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        t[it.key()] = it.value();
    return t;
}

inline TableJson areaRow(const char *id, const char *name, TableJson tables)
{
    TableJson a = {{"areaId", id}, {"areaName", name}};
    if (!tables.is_null())
        a["tableCodeList"] = std::move(tables);
    return a;
}

struct TableScreenTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    ListCashierTableLogic *logic = nullptr;

    void SetUp() override
    {
        PipelineTest::SetUp();
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // The factories as the program registers them at start.
        AppServiceHooks::registerControllers();
        ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    }
    void TearDown() override
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        ShopManager::setConfigSource({});
        PipelineTest::TearDown();
    }
    void floorPlanShop(bool on)
    {
        ShopManager::setConfigSource([on] {
            ShopBusiConfigDto config;
            config.isEnableAreaCustomView = on ? QStringLiteral("1") : QStringLiteral("0");
            return std::optional<ShopBusiConfigDto>(config);
        });
    }
    void remainAmountSwitch(bool on)
    {
        QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::tableRemainAmountSwitch), on));
    }
    void answerTables(const TableJson &areas)
    {
        server.setReply("shop/tessaryBusi/v1/listCashierTable", FakeReply::envelope("00", "ok", {{"rows", areas}}));
    }
    // Enters "/table" as a login does and waits for the tables.
    void enterTableScreen()
    {
        AppNavigator::instance().replaceAll(QStringLiteral("/table"));
        logic = qobject_cast<ListCashierTableLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("ListCashierTableLogic")));
        ASSERT_NE(logic, nullptr);
        ASSERT_TRUE(until([&] { return !logic->stateGroups.isEmpty() || logic->netStateLogic.stateValue() == 2; }));
        clock.advance(NetStateViewLogic::loadedDelayMs);
    }
    TablePtr table(const char *id) const { return logic->findById(QString::fromLatin1(id)); }
    static QStringList namesOf(const QList<TablePtr> &list)
    {
        QStringList out;
        for (const TablePtr &t : list)
            out << t->codeDesc.value_or(QString());
        return out;
    }
    TableJson bodyOf(const QString &path, int index = 0) const
    {
        const auto requests = server.requestsTo(path);
        if (index >= requests.size())
            return TableJson();
        return TableJson::parse(requests.at(index).body.toStdString());
    }
};
