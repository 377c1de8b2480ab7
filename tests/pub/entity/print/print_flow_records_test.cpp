// The print flow lists, whose rows carry the print job as JSON text, and the ticket kinds grouped under
// their translated names.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/print/list_print_flow.h"
#include "pub/entity/print/print_content.h"
#include "pub/entity/print/ticket_map.h"

#include "pub/entity/golden_reply.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::readFailure;

namespace {

// Fixes the "print" group for both round trips below. The record is named twice by the caller, as
// a type and as text, and nothing ties the two together, so a new call must keep them alike.
template <class T>
void printRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("print", typeName); }

// The three group names in Chinese, as the program's tables give them.
class GroupNames : public QTranslator {
public:
    // No translation file is loaded, so the base class would call this translator empty and
    // installTranslator would return false.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // Wrapping the pointer in a QByteArray makes the comparisons below compare the characters
        // and not the addresses. Context, disambiguation and plural count are ignored; the source
        // text alone decides.
        const QByteArray key(sourceText);
        if (key == "daYinJiLu_biaoQianXiaoPiao")
            return QStringLiteral("标签小票");
        if (key == "dangKou_shouYinXiaoPiao")
            return QStringLiteral("收银小票");
        if (key == "daYinJiLu_houChuXiaoPiao")
            return QStringLiteral("后厨小票");
        // A null text means "not found" to Qt, which then asks the next translator and at last
        // falls back to the source text.
        return QString();
    }
};

} // namespace

TEST(PrintFlowRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    printRoundTrip<ListPrintFlow>("ListPrintFlow");
    printRoundTrip<ListPrintedFlow>("ListPrintedFlow");
    // The factory looks record types up by name, so a type without a row there would read well in
    // its own test and still be refused when made through the factory.
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"ListPrintFlow", "ListPrintedFlow", "TicketMap"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

TEST(PrintFlowRecords, AFlowCarriesItsJobAsJsonTextThatReadsAsAPrintJob)
{
    auto reply = BaseResult<ListPrintFlow>::retFromJson(golden_reply::fixture("print", "ListPrintFlow.json"));
    ASSERT_TRUE(reply);
    // The recorded reply needs at least two rows in this order: the first with a print job, the
    // second without one.
    const auto &flow = reply->data->rows->at(0);
    ASSERT_TRUE(flow.printContent);
    // Written back as the same text, not as an object.
    const Json written = flow.toJson();
    ASSERT_TRUE(written.at("printContent").is_string());
    EXPECT_EQ(QString::fromStdString(written.at("printContent").get<std::string>()), *flow.printContent);

    // The job is decoded in a second step from the text held in the flow, so a damaged job fails
    // here and not when the list is read.
    const auto job = printContentFromJson(*flow.printContent);
    ASSERT_TRUE(job) << job.error().toString().toStdString();
    EXPECT_EQ(job->printId, "P-1");
    EXPECT_EQ(job->flowId, "F-1");
    // An inner list without elements is kept as an entry of its own, so the size is 2 although the
    // second one is empty.
    ASSERT_EQ(job->contentList.size(), 2);
    EXPECT_EQ(job->contentList[0][0].elementValue, "奶茶");
    EXPECT_TRUE(job->contentList[1].isEmpty());

    // A cloud flow without content: every key written, empty ones as null.
    const auto &cloud = reply->data->rows->at(1);
    EXPECT_FALSE(cloud.printContent);
    EXPECT_FALSE(cloud.status);
    EXPECT_FALSE(cloud.createTime);
    // The 19 keys are the 19 fields of the text form tested below; a field added to the row
    // changes both expectations.
    EXPECT_EQ(cloud.toJson().size(), 19u);
    EXPECT_TRUE(cloud.toJson().at("printContent").is_null());
}

TEST(PrintFlowRecords, TheFlowsTextFormForThePrinterLog)
{
    // Only five fields are set. A createTime of 0 must show as 0, since null stands for an unset
    // field, and the job text goes in as it is, without quotes or escapes.
    ListPrintFlow::Rows row;
    row.connectType = QStringLiteral("0");
    row.createTime = 0;
    row.flowId = QStringLiteral("F-2");
    row.printContent = QStringLiteral(R"({"printId":"P"})");
    row.ticketName = QStringLiteral("顾客联");
    EXPECT_EQ(row.toString(),
              R"(Rows{_chnRespCode: null, _chnRespMsg: null, _connectType: 0, _createTime: 0, _deviceId: null, )"
              R"(_deviceName: null, _flowId: F-2, _merchId: null, _orderId: null, _printContent: {"printId":"P"}, )"
              R"(_printId: null, _printTime: null, _printNum: null, _shopId: null, _status: null, _tableNo: null, )"
              R"(_shortCode: null, _ticketName: 顾客联, _updateTime: null})");
}

TEST(PrintFlowRecords, TypesAndEmptyLists)
{
    struct Case {
        const char *json;
        const char *outcome;
    };
    // The expected texts pin the path as well as the kind found: a fault inside a list carries the
    // index of its row, as in rows[0].status.
    const Case flows[] = {
        {R"({"limit": 20.5})", "limit: expected an integer, got a real with a fraction"},
        {R"({"rows": [{"createTime": "1"}]})", "rows[0].createTime: expected an integer, got a text"},
        {R"({"rows": [{"printContent": {"printId": "P"}}]})", "rows[0].printContent: expected a text, got an object"},
        {R"({"rows": [{"status": 2}]})", "rows[0].status: expected a text, got an integer"},
    };
    for (const auto &c : flows) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<ListPrintFlow>(c.json), c.outcome);
    }
    // The printed list is looser than the flow list: a limit of 20.5 fails above with a fraction
    // error but reads here, where readFailure answers "read" for success.
    EXPECT_EQ(readFailure<ListPrintedFlow>(R"({"limit": 20.5, "offset": 1, "rows": [{"ticketType": "5"}]})"), "read");
    EXPECT_EQ(readFailure<ListPrintedFlow>(R"({"rows": [{"ticketType": 5}]})"),
              "rows[0].ticketType: expected a text, got an integer");

    // Missing rows and empty rows stay apart: without the key the list is unset and is not
    // written, while [] comes back as [].
    auto noRows = ListPrintFlow::fromJson(Json::parse(R"({"retCode": "00", "total": 0})"));
    ASSERT_TRUE(noRows);
    EXPECT_FALSE(noRows->rows);
    EXPECT_FALSE(noRows->toJson().contains("rows"));
    auto emptyRows = ListPrintedFlow::fromJson(Json::parse(R"({"rows": []})"));
    ASSERT_TRUE(emptyRows);
    EXPECT_EQ(emptyRows->toJson().at("rows"), Json::array());
    auto printed = ListPrintedFlow::Rows::fromJson(Json::parse(R"({"ticketType": "4"})"));
    ASSERT_TRUE(printed);
    // A missing ticketName reads as an empty text in a printed row, whereas the flow row above
    // shows null for its unset texts.
    EXPECT_EQ(printed->ticketName, "");
}

TEST(TicketMapRecords, GroupsAreFoundUnderTheirTranslatedNamesAndWrittenUnderFixedKeys)
{
    GroupNames names;
    // The group keys depend on the translator in force while a reply is read, so it has to be
    // installed before the first read and must stay alive until it is removed.
    QCoreApplication::installTranslator(&names);
    const Json reply = Json::parse(R"({
        "retCode": "00", "retMsg": "成功", "limit": 0, "offset": 0.0, "total": 3,
        "detail": {
            "标签小票": [{"ticketId": "12345612", "ticketName": "标签", "printNum": 1, "createTime": 1765771200000}],
            "收银小票": [{"ticketId": "123456", "ticketName": "顾客联", "printNum": 2.0},
                         {"ticketId": "12345602", "ticketName": "结账单"}],
            "kitchenTicket": [{"ticketId": "12345607"}]
        }})");
    auto map = BaseResult<TicketMap>::retFromJson(reply);
    ASSERT_TRUE(map) << map.error().error.toString().toStdString();
    const TicketMapDetail &detail = *map->data->detail;
    ASSERT_TRUE(detail.tagTicket);
    EXPECT_EQ(detail.tagTicket->at(0).ticketId, "12345612");
    ASSERT_EQ(detail.cashierTicket->size(), 2);
    // No group under the translated kitchen name: the fixed key is not read.
    EXPECT_FALSE(detail.kitchenTicket);
    // Groups are written under the fixed keys, so this output would not find its groups again if
    // it were read back under this translator. The kitchen group is left out, not written as null,
    // while unset fields inside a ticket are. Numbers keep the kind they were read as: printNum 1
    // stays 1 and 2.0 stays 2.0.
    EXPECT_EQ(map->data->toJson().dump(),
              R"({"detail":{"tagTicket":[{"createTime":1765771200000,"createUser":null,"printNum":1,"status":null,)"
              R"("ticketId":"12345612","ticketName":"标签","ticketSubType":null,"ticketType":null,"updateTime":null,)"
              R"("updateUser":null}],"cashierTicket":[{"createTime":null,"createUser":null,"printNum":2.0,)"
              R"("status":null,"ticketId":"123456","ticketName":"顾客联","ticketSubType":null,"ticketType":null,)"
              R"("updateTime":null,"updateUser":null},{"createTime":null,"createUser":null,"printNum":null,)"
              R"("status":null,"ticketId":"12345602","ticketName":"结账单","ticketSubType":null,"ticketType":null,)"
              R"("updateTime":null,"updateUser":null}]},"limit":0,"offset":0.0,"retCode":"00","retMsg":"成功","total":3})");

    // Error paths show the key as it stood in the reply, here the translated name, and not the
    // fixed key used for writing.
    EXPECT_EQ(readFailure<TicketMap>(R"({"detail": {"收银小票": {}}})"), "detail.收银小票: expected a list of objects");
    EXPECT_EQ(readFailure<TicketMap>(R"({"detail": {"后厨小票": [{"ticketId": 1}]}})"),
              "detail.后厨小票[0].ticketId: expected a text, got an integer");
    EXPECT_EQ(readFailure<TicketMap>(R"({"detail": {"后厨小票": [1]}})"), "detail.后厨小票[0]: expected an object, got an integer");
    EXPECT_EQ(readFailure<TicketMap>(R"({"total": "3"})"), "total: expected a number, got a text");
    QCoreApplication::removeTranslator(&names);

    // In another language the Chinese names match nothing and the groups stay empty.
    auto other = TicketMap::fromJson(reply);
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->detail->cashierTicket);
    // The detail object itself was present, so it is written as {} even though no group matched;
    // below, a reply without detail writes no such key.
    EXPECT_EQ(other->detail->toJson(), Json::object());
    auto bare = TicketMap::fromJson(Json::parse(R"({"retCode": "00"})"));
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->toJson().contains("detail"));
}
