// The dine-in table records: recorded replies through the envelope, the area name handed to the
// tables, the constructors, the text form and how a table's state moves on.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/table/list_areas.h"
#include "pub/entity/table/list_cashier_table_entity.h"
#include "pub/entity/table/single_table_info.h"
#include "pub/entity/table/table_info.h"
#include "pub/entity/table/table_utile.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::readOk;

namespace {

Json tableFixture(const QString &name) { return golden_reply::fixture(QStringLiteral("table"), name); }

template <class T>
void tableRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("table", typeName); }

} // namespace

TEST(TableRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    tableRoundTrip<ListCashierTableEntity>("ListCashierTableEntity");
    tableRoundTrip<SingleTableInfo>("SingleTableInfo");
    tableRoundTrip<ListAreas>("ListAreas");

    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"ListCashierTableEntity", "SingleTableInfo", "ListAreas"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(names.contains("TableInfo"));
    EXPECT_FALSE(names.contains("AreaInfos"));
}

TEST(TableRecords, TablesTakeTheNameOfTheAreaThatListsThem)
{
    auto list = BaseResult<ListCashierTableEntity>::retFromJson(tableFixture(QStringLiteral("ListCashierTableEntity.json")));
    ASSERT_TRUE(list);
    const ListCashierTableEntity &tables = *list->data;
    ASSERT_TRUE(tables.rows);
    ASSERT_EQ(tables.rows->size(), 3);
    const TableGroup &hall = tables.rows->at(0);
    ASSERT_TRUE(hall.tableCodeList);
    ASSERT_EQ(hall.tableCodeList->size(), 2);
    // The table's own "areaName" key is never read.
    EXPECT_EQ(hall.tableCodeList->at(0).areaName, QStringLiteral("Hall"));
    EXPECT_EQ(hall.tableCodeList->at(1).areaName, QStringLiteral("Hall"));
    EXPECT_FALSE(hall.tableCodeList->at(1).busiOrderId);
    // The server's order is kept.
    EXPECT_EQ(tables.rows->at(1).sortNum, 1);
    ASSERT_TRUE(tables.rows->at(1).tableCodeList);
    EXPECT_TRUE(tables.rows->at(1).tableCodeList->isEmpty());
    EXPECT_FALSE(tables.rows->at(2).tableCodeList);

    // A table read by itself has no area name, and a table written and read back loses it but
    // keeps the marks and amounts the screens set.
    const TableInfo &t1 = hall.tableCodeList->at(0);
    const Json written = t1.toJson();
    EXPECT_FALSE(written.contains("areaName"));
    auto copy = TableInfo::fromJson(written);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->areaName);
    EXPECT_EQ(copy->settleAmount, 6400);
    EXPECT_EQ(copy->selected, false);
    EXPECT_EQ(copy->reverseOrderFlag, QStringLiteral("1"));
    EXPECT_EQ(copy->aABillFlag, QStringLiteral("1"));
    ASSERT_TRUE(copy->tableCodeViewElement);
    EXPECT_EQ(copy->tableCodeViewElement->positionY, QStringLiteral("5.5"));
}

TEST(TableRecords, AbsentListsAndShapesAreLeftOutButEmptyListsAreKept)
{
    struct Case { const char *json; const char *written; } cases[] = {
        {R"({"limit":1})", R"({"limit":1,"offset":null,"total":null})"},
        {R"({"rows":null})", R"({"limit":null,"offset":null,"total":null})"},
        {R"({"rows":[]})", R"({"limit":null,"offset":null,"rows":[],"total":null})"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readOk<ListCashierTableEntity>(c.json).toJson().dump(), c.written) << c.json;

    EXPECT_EQ(readOk<TableInfo>(R"({"tableId":"T9"})").toJson().dump(),
              R"({"amt":null,"areaId":null,"busiOrderId":null,"codeDesc":null,"codeUrl":null,"createTime":null,)"
              R"("createUser":null,"merchId":null,"peopleNum":null,"peopleNowNum":null,"shopId":null,"status":null,)"
              R"("tableId":"T9","tableStatus":null,"updateTime":null,"selected":null,"reverseOrderFlag":null,)"
              R"("aABillFlag":null,"settleAmount":null})");
    EXPECT_EQ(readOk<TableInfo>(R"({"tableCodeViewElement":{"shapeType":"1"}})").toJson()["tableCodeViewElement"].dump(),
              R"({"length":null,"positionX":null,"positionY":null,"rotationAngle":null,"shapeType":"1","width":null})");
    // A state outside the code table is kept as it came.
    EXPECT_EQ(readOk<TableInfo>(R"({"tableStatus":"99"})").tableStatus, QStringLiteral("99"));
}

TEST(TableRecords, WrongTypesFailTheWholeReadWithThePath)
{
    struct Case { const char *json; const char *path; } cases[] = {
        {R"({"rows":[{"tableCodeList":[{"amt":1.5}]}]})", "rows[0].tableCodeList[0].amt"},
        {R"({"rows":[{"tableCodeList":[{"peopleNum":"4"}]}]})", "rows[0].tableCodeList[0].peopleNum"},
        {R"({"rows":[{"tableCodeList":[{"tableStatus":0}]}]})", "rows[0].tableCodeList[0].tableStatus"},
        {R"({"rows":[{"areaId":12}]})", "rows[0].areaId"},
        {R"({"rows":[{"tableCodeList":[{"selected":"true"}]}]})", "rows[0].tableCodeList[0].selected"},
        {R"({"rows":[{"tableCodeList":[{"settleAmount":"1"}]}]})", "rows[0].tableCodeList[0].settleAmount"},
        {R"({"rows":[{"tableCodeList":[{"tableCodeViewElement":"x"}]}]})",
         "rows[0].tableCodeList[0].tableCodeViewElement"},
        {R"({"rows":[{"tableCodeList":{"a":1}}]})", "rows[0].tableCodeList"},
        {R"({"rows":[{"tableCodeList":[1]}]})", "rows[0].tableCodeList[0]"},
        {R"({"rows":{"a":1}})", "rows"},
        {R"({"rows":[1]})", "rows[0]"},
        {R"({"limit":"30"})", "limit"},
    };
    for (const auto &c : cases) {
        const auto r = ListCashierTableEntity::fromJson(Json::parse(c.json));
        ASSERT_FALSE(r.has_value()) << c.json;
        EXPECT_EQ(r.error().path, QString::fromUtf8(c.path)) << c.json;
    }
    EXPECT_FALSE(SingleTableInfo::fromJson(Json::parse(R"({"peopleNowNum":2.5})")).has_value());
    EXPECT_FALSE(ListAreas::fromJson(Json::parse(R"({"rows":[{"status":1}]})")).has_value());
}

TEST(TableRecords, ConstructorsAndTheTextForm)
{
    const TableInfo reversed(QStringLiteral("A1"), QStringLiteral("O7"), QStringLiteral("T07"), 2, 2,
                             QStringLiteral("T7"), QStringLiteral("2"),
                             {.amt = 990, .areaName = QStringLiteral("Hall"), .reverseOrderFlag = QStringLiteral("1"),
                              .updateTime = 1765760000000});
    EXPECT_EQ(reversed.toString(),
              QStringLiteral("TableInfo{_areaName: Hall, _amt: 990, _areaId: A1, _busiOrderId: O7, _codeDesc: T07, "
                             "_codeUrl: null, _createTime: null, _createUser: null, _merchId: null, _peopleNum: 2, "
                             "_peopleNowNum: 2, _shopId: null, _status: null, _tableId: T7, _tableStatus: 2, "
                             "_updateTime: 1765760000000, _selected: null, _tableCodeViewElement: null, "
                             "_reverseOrderFlag: 1, _aABillFlag: null}"));

    // The settle amount never shows; a floor-plan shape shows its six values.
    TableInfo table = readOk<TableInfo>(
        R"({"tableId":"T1","selected":true,"settleAmount":500,"tableCodeViewElement":{"shapeType":"2","width":"8"}})");
    const QString text = table.toString();
    EXPECT_FALSE(text.contains(QStringLiteral("500"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "_selected: true, _tableCodeViewElement: TableCodeViewElement{length: null, positionX: null, "
        "positionY: null, rotationAngle: null, shapeType: 2, width: 8}, _reverseOrderFlag")))
        << text.toStdString();
    EXPECT_EQ(table.toLogString(), text);

    QList<TableInfo> every{reversed, table};
    const TableGroup all(QStringLiteral("All"), every);
    EXPECT_EQ(all.areaName, QStringLiteral("All"));
    ASSERT_TRUE(all.tableCodeList);
    EXPECT_EQ(all.tableCodeList->size(), 2);
    EXPECT_FALSE(all.areaId);
    EXPECT_FALSE(all.sortNum);
    EXPECT_FALSE(TableGroup().tableCodeList);
}

TEST(TableRecords, TheStateMovesOnAndClearingFreesTheTable)
{
    struct Case { const char *state; const char *clearType; const char *next; } cases[] = {
        {"1", "1", "2"}, {"1", "2", "2"}, {"2", "2", "0"}, {"2", "1", "3"}, {"2", "", "3"},
        {"3", "1", "0"}, {"0", "2", "0"}, {"99", "1", "0"}, {"", "1", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TableUtile::getNextTableState(QString::fromLatin1(c.state), QString::fromLatin1(c.clearType)),
                  QString::fromLatin1(c.next))
            << c.state << " / " << c.clearType;

    TableInfo table(QStringLiteral("A1"), QStringLiteral("O1"), QStringLiteral("T01"), 3, 4, QStringLiteral("T1"),
                    QStringLiteral("3"));
    table.aABillFlag = QStringLiteral("1");
    TableUtile::clearTable(table);
    EXPECT_EQ(table.tableStatus, QStringLiteral("0"));
    EXPECT_FALSE(table.busiOrderId);
    EXPECT_FALSE(table.aABillFlag);
    EXPECT_EQ(table.tableId, QStringLiteral("T1"));
}
