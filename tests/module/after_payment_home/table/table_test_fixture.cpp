/*
 * Builds the table list's JSON and drives the table screen from set-up to loaded tables. A test
 * picks the shop settings and the server's reply first, then enters the screen, which starts the
 * load and waits for its end. Entering also sets the shared logic pointer, so looking up a table
 * is valid only afterwards. Tear-down takes back the process-wide sources the set-up and the tests
 * put in place.
 */
#include "table_test_fixture.h"

#include "feature_stage.h"
#include "pub/ext/money_unit.h"

#include <cstdio>

TableJson tableRow(const char *id, const char *name, const char *status, const char *areaId, TableJson extra)
{
    TableJson t = {{"areaId", areaId}, {"codeDesc", name}, {"tableId", id}, {"tableStatus", status}};
    // Extra fields are written last and win over the defaults: an extra "tableStatus" replaces the
    // one passed in.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        t[it.key()] = it.value();
    return t;
}

TableJson areaRow(const char *id, const char *name, TableJson tables)
{
    TableJson a = {{"areaId", id}, {"areaName", name}};
    // Only null leaves the key out; an empty array is still written as an empty list.
    if (!tables.is_null())
        a["tableCodeList"] = std::move(tables);
    return a;
}

TableJson areaRow(const char *id, const char *name, std::initializer_list<TableJson> tables)
{
    TableJson list = TableJson::array();
    for (const TableJson &t : tables)
        list.push_back(t);
    // The list is already an array, so this picks the overload above and a single table stays a
    // one-element list.
    return areaRow(id, name, std::move(list));
}

void TableScreenTest::SetUp()
{
    PipelineTest::SetUp();
    ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
    installWiring();
    // The shop shows two decimals.
    MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
}

void TableScreenTest::installWiring() { FeatureStage::install("after_payment_home"); }

void TableScreenTest::TearDown()
{
    if (HasFailure())
        for (const QString &line : std::as_const(failedLoadLog))
            std::fprintf(stderr, "while the tables loaded: %s\n", qPrintable(line));
    AppNavigator::instance().replaceAll(QStringLiteral("/"));
    ShopManager::setConfigSource({});
    MoneyUnit::setAutoMoneyUnitProvider({});
    PipelineTest::TearDown();
}

void TableScreenTest::floorPlanShop(bool on)
{
    // Captures the flag by value because the source is called after this function has returned.
    ShopManager::setConfigSource([on] {
        ShopBusiConfigDto config;
        config.isEnableAreaCustomView = on ? QStringLiteral("1") : QStringLiteral("0");
        return std::optional<ShopBusiConfigDto>(config);
    });
}

void TableScreenTest::remainAmountSwitch(bool on)
{
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::tableRemainAmountSwitch), on));
}

void TableScreenTest::answerTables(const TableJson &areas)
{
    server.setReply("shop/tessaryBusi/v1/listCashierTable", FakeReply::envelope("00", "ok", {{"rows", areas}}));
}

void TableScreenTest::enterTableScreen()
{
    AppNavigator::instance().replaceAll(QStringLiteral("/table"));
    logic = qobject_cast<ListCashierTableLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("ListCashierTableLogic")));
    ASSERT_NE(logic, nullptr);
    // Starts before the wait so that it catches what the load logs.
    LogCapture log;
    ASSERT_TRUE(until([&] {
        // The error state also ends the wait, so a failed load is reported rather than running
        // into the time limit.
        return !logic->stateGroups.isEmpty() || logic->netStateLogic.stateValue() == int(StateType::error);
    }));
    if (logic->netStateLogic.stateValue() == int(StateType::error))
        failedLoadLog = log.lines();
    // The fake clock moves only when told, so the delay after loading is run out here.
    clock.advance(NetStateViewLogic::loadedDelayMs);
}

TablePtr TableScreenTest::table(const char *id) const { return logic->findById(QString::fromLatin1(id)); }

QStringList TableScreenTest::namesOf(const QList<TablePtr> &list)
{
    QStringList out;
    for (const TablePtr &t : list)
        out << t->codeDesc.value_or(QString());
    return out;
}

TableJson TableScreenTest::bodyOf(const QString &path, int index) const
{
    const auto requests = server.requestsTo(path);
    // A request that was never made gives null JSON instead of an out-of-range access.
    if (index >= requests.size())
        return TableJson();
    return TableJson::parse(requests.at(index).body.toStdString());
}
