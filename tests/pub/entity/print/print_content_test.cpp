/*
 * Checks the records used for printing: the print job with its rows of elements, the printer
 * settings, the ticket templates and the ticket kinds. Most tests parse a short JSON text, look at
 * what missing keys become, and then write the record again to pin its keys, their order or its
 * text form. The records differ in how they treat absent and fractional values, so a rule seen in
 * one test does not carry over to another record. The last tests go past reading and writing: they
 * look up a print code by display name, which depends on the installed translator, and ask a
 * template whether an element is switched on.
 */
#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"
#include "pub/entity/print/ticket_content.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Lists an object's keys in the order of iteration, which lets the tests check positions in the
// written JSON by index.
std::vector<std::string> keys(const entity::Json &j)
{
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it)
        out.push_back(it.key());
    return out;
}

} // namespace

TEST(PrintContentRecord, ReadsDefaultsRowsAndRoundTrips)
{
    const auto job = printContentFromJson(QStringLiteral(
        R"({"msgType":"1","printId":"p1","contentList":[[{"columnName":"skuName","elementValue":"Tea"},{"sortNum":3.0}],[]],"encryptFlag":false})"));
    ASSERT_TRUE(job.has_value()) << job.error().toString().toStdString();
    EXPECT_EQ(job->printId, QStringLiteral("p1"));
    // Missing values in a print job become plain defaults, not unset fields: -1 for integers and
    // an empty text for strings. A reader cannot tell a missing printNum from one sent as -1.
    EXPECT_EQ(job->printTime, -1);
    EXPECT_EQ(job->printNum, -1);
    EXPECT_EQ(job->flowId, QString());
    ASSERT_EQ(job->contentList.size(), 2);
    EXPECT_EQ(job->contentList[0][0].elementValue, QStringLiteral("Tea"));
    EXPECT_EQ(job->contentList[0][0].elementName, QString());
    EXPECT_EQ(job->contentList[0][1].sortNum, 3);
    EXPECT_EQ(job->contentList[0][0].subSortNum, -1);
    // An empty row is kept, so the rows stay at their positions.
    EXPECT_TRUE(job->contentList[1].isEmpty());

    // Every key is written, the rows in their place after "commandId".
    const auto written = job->toJson();
    const auto k = keys(written);
    ASSERT_EQ(k.size(), 17u);
    EXPECT_EQ(k[2], "contentList");
    EXPECT_EQ(k[0], "brandType");
    EXPECT_EQ(k[16], "pullPrintContentFlag");
    // The default goes out as a real value: the first element had no sortNum, and -1 is written,
    // not null.
    EXPECT_EQ(written["contentList"][0][0]["sortNum"], -1);
    // Holds because the defaults are written and read back as themselves, so filling them in on
    // the first read changes nothing on the second.
    EXPECT_EQ(PrintContent::fromJson(written), *job);
}

TEST(PrintContentRecord, TextFormShowsTheTicketAfterTheCommandId)
{
    const auto job = printContentFromJson(QStringLiteral(
        R"({"printId":"p1","commandId":"c","contentList":[[{"columnName":"skuName","elementValue":"Tea"},{"addSpace":"1"}],[]]})"));
    ASSERT_TRUE(job.has_value());
    const QString t = job->toString();
    EXPECT_TRUE(t.startsWith(QStringLiteral("PrintContent{brandType: , commandId: c, contentList: [[ContentList{addSpace: , "
                                            "arrayWay: , columnName: skuName, ")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("elementValue: Tea}, ContentList{addSpace: 1, ")));
    // elementValue is the last field of an element. The second element has none, so the text
    // closes that element and its row, shows the empty second row as [], closes the list and goes
    // on with deviceId.
    EXPECT_TRUE(t.contains(QStringLiteral("elementValue: }], []], deviceId: , "))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral(", pullPrintContentFlag: }")));
    EXPECT_EQ(PrintContent().toString().count(QStringLiteral("contentList: [], deviceId")), 1);
    EXPECT_EQ(job->toLogString(), t);
}

TEST(PrintContentRecord, WrongTypesFailWithThePath)
{
    // The rows go one level deeper each time: the list itself, a row that is not a list, then a
    // field of the first element in the first row. One wrong type at any of these levels fails the
    // whole job.
    struct Case { const char *json; const char *path; } cases[] = {
        {R"({"printId":5})", "printId"},
        {R"({"printNum":1.5})", "printNum"},
        {R"({"contentList":{"a":1}})", "contentList"},
        {R"({"contentList":[{"a":1}]})", "contentList[0]"},
        {R"({"contentList":[[{"fontSize":2}]]})", "contentList[0][0].fontSize"},
        {R"({"encryptFlag":"yes"})", "encryptFlag"},
    };
    for (const auto &c : cases) {
        const auto r = printContentFromJson(QString::fromUtf8(c.json));
        ASSERT_FALSE(r.has_value()) << c.json;
        EXPECT_EQ(r.error().path, QString::fromUtf8(c.path)) << c.json;
    }
    EXPECT_TRUE(printContentFromJson(QStringLiteral(R"({"printId":"p"})")).has_value());
    // The text must hold an object. An array, or text that is not complete JSON, comes back as a
    // failed result and does not throw.
    EXPECT_FALSE(printContentFromJson(QStringLiteral("[1]")).has_value());
    EXPECT_FALSE(printContentFromJson(QStringLiteral("{")).has_value());
}

TEST(PrintInfoRecord, DefaultsWriteOrderAndTextForm)
{
    const auto info = PrintInfo::fromJson(entity::Json::parse(
        R"({"deviceId":"d1","connectType":"1","vendorId":"1155","cashierStallList":["Bar"],"windowsPrintId":"XP"})"));
    ASSERT_TRUE(info.has_value());
    // The paper settings have defaults, while contentType and stallList stay unset when their keys
    // are missing. kitchenStallList was not given either, but compares equal to an empty list.
    EXPECT_EQ(info->paperDirection, QStringLiteral("0"));
    EXPECT_EQ(info->vertical, 0);
    EXPECT_EQ(info->horizontal, 0);
    EXPECT_FALSE(info->contentType.has_value());
    EXPECT_FALSE(info->stallList.has_value());
    EXPECT_EQ(info->kitchenStallList, QStringList());

    const auto j = info->toJson();
    // Writing fills in "1" for the unset print mode and column setting, although the record itself
    // still has no contentType. Other unset fields, such as stallList here, are left out and not
    // written as null.
    EXPECT_EQ(j["contentType"], "1");
    EXPECT_EQ(j["isMultiColumn"], "1");
    EXPECT_FALSE(j.contains("stallList"));
    EXPECT_FALSE(j.contains("isHold"));
    const auto k = keys(j);
    EXPECT_EQ(k[19], "windowsPrintId");
    EXPECT_EQ(k.back(), "isMultiColumn");

    const QString text = info->toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("PrintInfo{_brandType: null, paperDirection: 0, vertical: 0, horizontal: 0, ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("_bindCashierId: null, _isHold: null}")));
    // The text form does not show the print mode, so it cannot be read from a log line made with
    // it.
    EXPECT_FALSE(text.contains(QStringLiteral("contentType")));

    PrintInfo withStalls = *info;
    // A list that is set but empty is written, unlike the unset one above.
    withStalls.stallList = QList<StallList>{};
    EXPECT_TRUE(withStalls.toJson().contains("stallList"));

    const auto list = ListPrintDevice::fromJson(entity::Json::parse(R"({"retCode":"00","rows":[{"deviceId":"a"}],"total":1})"));
    ASSERT_TRUE(list.has_value());
    ASSERT_TRUE(list->rows.has_value());
    EXPECT_EQ(list->rows->first().deviceId, QStringLiteral("a"));
}

TEST(TicketTemplateRecords, ConfigurationAndPreview)
{
    const auto content = TicketContent::fromJson(entity::Json::parse(
        R"({"detail":[{"configGroupId":2,"configList":[{"columnName":"skuName","fontSizeModify":true,"topSpace":3,"sortNum":1.5}]}],"total":3.0})"));
    ASSERT_TRUE(content.has_value());
    const auto &el = content->detail->first().configList->first();
    EXPECT_EQ(el.columnName, QStringLiteral("skuName"));
    EXPECT_EQ(el.topSpace, 3);
    // A template element keeps the fraction of its sortNum through reading and writing.
    EXPECT_EQ(content->toJson()["detail"][0]["configList"][0]["sortNum"], 1.5);
    EXPECT_TRUE(content->toJson()["detail"][0]["configList"][0].contains("customText"));

    const auto preview = TicketPreview::fromJson(entity::Json::parse(
        R"({"detail":[[{"columnName":"a"},{"columnName":"b"}],null,[{"columnName":"c"}]],"total":1})"));
    ASSERT_TRUE(preview.has_value());
    ASSERT_EQ(preview->detail.size(), 3);
    // The null in second place becomes an empty row and is not dropped, so "c" is still found at
    // index 2.
    EXPECT_EQ(preview->detail[0].size(), 2);
    EXPECT_TRUE(preview->detail[1].isEmpty());
    EXPECT_EQ(preview->detail[2][0].columnName, QStringLiteral("c"));
    EXPECT_FALSE(TicketPreview::fromJson(entity::Json::parse(R"({"total":"x"})")).has_value());
}

TEST(TicketTemplateRecords, KindListReprintReplyAndKinds)
{
    const auto map = TicketMapV2::fromJson(entity::Json::parse(
        R"({"detail":[{"ticketTypeId":"0","ticketInfoVOS":[{"ticketId":"12345602","printNum":2.7}]}],"total":3.0})"));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->total, 3);
    // The fraction is cut off, 2.7 to 2, where a print job refuses a printNum of 1.5 with an
    // error.
    EXPECT_EQ(map->detail->first().ticketInfoVOS->first().printNum, 2);
    EXPECT_TRUE(map->toJson().contains("retMsg"));

    const auto reprint = PrintH5Entity::fromJson(entity::Json::parse(R"({"retCode":"00"})"));
    ASSERT_TRUE(reprint.has_value());
    // Missing rows read as an empty list here and are written as [] below, not as null.
    EXPECT_EQ(reprint->rows, QStringList());
    EXPECT_EQ(reprint->toJson()["rows"], entity::Json::array());

    EXPECT_EQ(TicketPrintH5Value::templateId(TicketPrintH5::account), "12345602");
    EXPECT_EQ(TicketPrintH5Value::printCode(TicketPrintH5::tagRefund), "10");
    EXPECT_EQ(TicketPrintH5Value::toString(TicketPrintH5::selfBring), "TicketPrintH5.selfBring");

    const auto query = QueryPrintContent::fromJson(entity::Json::parse(R"({"limit":10,"rows":[{"printId":"a"}]})"));
    ASSERT_TRUE(query.has_value());
    EXPECT_EQ(query->rows->first().printId, QStringLiteral("a"));
    EXPECT_FALSE(QueryPrintContent::fromJson(entity::Json::parse(R"({"limit":"x"})")).has_value());
}

TEST(PrintInfoRecord, MadeRecordsDefaultTheirPrintModeAndCopiesChangeOnlyWhatIsGiven)
{
    PrintInfo given;
    given.connectType = QStringLiteral("1");
    given.deviceId = QStringLiteral("d1");
    // Only what is unset gets a default: the two print settings become "1", the given device id
    // stays and the device address remains unset. A print mode already set, "2" below, is kept.
    const PrintInfo made = PrintInfo::make(given);
    EXPECT_EQ(made.contentType, QStringLiteral("1"));
    EXPECT_EQ(made.isMultiColumn, QStringLiteral("1"));
    EXPECT_EQ(made.deviceId, QStringLiteral("d1"));
    EXPECT_FALSE(made.deviceIp.has_value());
    PrintInfo picture;
    picture.contentType = QStringLiteral("2");
    EXPECT_EQ(PrintInfo::make(picture).contentType, QStringLiteral("2"));

    PrintInfo read = *PrintInfo::fromJson(entity::Json::parse(
        R"({"deviceId":"d1","deviceIp":"10.0.0.9","status":"1","stallList":[{"stallId":"s1"}],"cashierStallList":["a"]})"));
    read.isHold = QStringLiteral("x");
    // Even without changes the result is not an exact copy: isHold is dropped and the two unset
    // print settings are filled with "1".
    const PrintInfo same = read.copyWith();
    EXPECT_FALSE(same.isHold.has_value());
    EXPECT_EQ(same.contentType, QStringLiteral("1")) << "an empty print mode falls back to text";
    // Built from the source with just those three differences, so the comparison shows that the
    // remaining fields are carried over.
    PrintInfo expected = read;
    expected.isHold.reset();
    expected.contentType = expected.isMultiColumn = QStringLiteral("1");
    EXPECT_EQ(same, expected);

    // A field set here replaces the old value and an unset one keeps it. The empty stallList
    // counts as set and replaces the list of one stall, while deviceIp and cashierStallList stay.
    PrintInfo changes;
    changes.status = QStringLiteral("2");
    changes.isMultiColumn = QStringLiteral("0");
    changes.stallList = QList<StallList>{};
    const PrintInfo edited = read.copyWith(changes);
    EXPECT_EQ(edited.status, QStringLiteral("2"));
    EXPECT_EQ(edited.isMultiColumn, QStringLiteral("0"));
    EXPECT_EQ(edited.stallList, QList<StallList>{});
    EXPECT_EQ(edited.deviceIp, QStringLiteral("10.0.0.9"));
    EXPECT_EQ(edited.cashierStallList, QStringList{"a"});
    EXPECT_EQ(read.status, QStringLiteral("1")) << "the original is left as it was";
}

namespace {
// Display names as a shop in Chinese sees them.
class TicketNames final : public QTranslator {
public:
    // Looks only at the key. The null QString at the end tells Qt that there is no translation,
    // and Qt then shows the source text, which is the key itself.
    QString translate(const char *, const char *key, const char *, int) const override
    {
        const QByteArray k(key);
        if (k == "print_make")
            return QStringLiteral("制作单");
        if (k == "print_customer")
            return QStringLiteral("客户联");
        if (k == "print_tagRefund")
            return QStringLiteral("标签退菜单");
        return QString();
    }
    // The base class calls a translator without loaded data empty; the names here are in code, so
    // it has to answer false.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST(TicketPrintH5Kinds, DisplayNameGivesThePrintCode)
{
    TicketNames names;
    // Has to come before the lookups, which compare with the names as currently translated. It is
    // removed at the end so that other tests see the untranslated keys.
    QCoreApplication::installTranslator(&names);
    // The match is on the whole display name. "print_make" finds nothing because that kind now
    // shows its translation, and neither a part of a name nor an empty text matches.
    struct Case { QString name; QString code; } cases[] = {
        {QStringLiteral("客户联"), "1"}, {QStringLiteral("制作单"), "4"}, {QStringLiteral("标签退菜单"), "10"},
        {QStringLiteral("print_make"), ""}, {QString(), ""}, {QStringLiteral("制作"), ""},
        // Kinds without a translation show their key.
        {QStringLiteral("print_chef"), "3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TicketPrintH5Value::printCodeForName(c.name), c.code) << c.name.toStdString();
    QCoreApplication::removeTranslator(&names);
}

TEST(TicketContentRecord, TemplateSwitchesElementsOnByGroupAndColumn)
{
    // Status "1" means on and "2" off in these entries. Group 5 has a null list, which must read
    // and then count as having no entries.
    const auto t = TicketContent::fromJson(entity::Json::parse(R"({"detail":[
        {"configGroupId":1,"configList":[{"columnName":"ticketName","status":"1"}]},
        {"configGroupId":2,"configList":[{"columnName":"skuName","status":"1"},{"columnName":"skuNum","status":"2"},
                                          {"columnName":"setMealHead","contentType":"4","status":"1"},
                                          {"columnName":"packageName","contentType":"4","status":"2"}]},
        {"configGroupId":5,"configList":null}]})"));
    ASSERT_TRUE(t.has_value());
    // Builds a ticket element. Its elementType text names the group, so "2" has to match the
    // number 2 in configGroupId.
    const auto el = [](const char *group, const char *column, const char *contentType = "") {
        ContentList e;
        e.elementType = QString::fromLatin1(group);
        e.columnName = QString::fromLatin1(column);
        e.contentType = QString::fromLatin1(contentType);
        return e;
    };
    // For packageName with content type "4", the first entry of that type in group 2 is
    // setMealHead, which is on, so the element is active although its own entry is off. Without
    // the type, packageName's own entry decides and the answer is false.
    struct Case { ContentList element; bool active; const char *why; } cases[] = {
        {el("2", "skuName"), true, "entry on"},
        {el("2", "skuNum"), false, "entry off"},
        {el("1", "skuName"), false, "no such entry in that group"},
        {el("9", "skuName"), false, "no such group"},
        {el("2", "packageName", "4"), true, "a set-meal line asks the group's first set-meal entry"},
        {el("2", "packageName"), false, "not a set-meal line: its own column's entry"},
        {el("5", "customText"), false, "group without entries"},
        {el("1", "ticketName"), true, "another group"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(t->isElementActive(c.element), c.active) << c.why;
    // A template without any detail answers false for an element that the loaded one switches on.
    EXPECT_FALSE(TicketContent().isElementActive(el("2", "skuName"))) << "before a template is loaded";
}
