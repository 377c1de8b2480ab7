// The ticket template controller as the program registers it: found through the controller
// registry, answering for the template the editor has open, and trimming the preview columns.
#include "module/ticket_template/ticket_manager_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "global/app_service_hooks.h"

#include <gtest/gtest.h>

namespace {

ContentList previewElement(const char *group, const char *column, const char *contentType = "")
{
    ContentList e;
    e.elementType = QString::fromLatin1(group);
    e.columnName = QString::fromLatin1(column);
    e.contentType = QString::fromLatin1(contentType);
    e.elementName = QString::fromLatin1(column);
    return e;
}

QList<TicketContentDetail> goodsTemplate()
{
    const auto t = TicketContent::fromJson(entity::Json::parse(R"({"detail":[
        {"configGroupId":2,"configList":[{"columnName":"skuName","status":"1"},{"columnName":"skuNum","status":"2"},
                                          {"columnName":"setMealHead","contentType":"4","status":"1"},
                                          {"columnName":"subtotal","status":"1"}]}]})"));
    return t && t->detail ? *t->detail : QList<TicketContentDetail>{};
}

TEST(TicketManagerLogic, theRouteControllerAnswersForTheOpenTemplateAndTrimsThePreviewColumns)
{
    // The start registers the factory; the print settings route puts the controller by name.
    AppServiceHooks::install();
    ControllerRegistry &registry = ControllerRegistry::instance();
    ASSERT_TRUE(registry.put(QStringLiteral("TicketManagerLogic"), QString(), 7));
    TicketManagerLogic *logic = TicketManagerLogic::to();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic, registry.find(QStringLiteral("TicketManagerLogic"))) << "the route's controller is the one asked";

    const QList<ContentList> row{previewElement("2", "skuName"), previewElement("2", "skuNum"),
                                 previewElement("2", "packageName", "4"), previewElement("2", "subtotal")};
    EXPECT_FALSE(logic->curItemActive(row[0])) << "nothing is switched on before a template is open";
    EXPECT_TRUE(logic->ticketBuildPosColumns(row).isEmpty());

    logic->openTemplate(QStringLiteral("12345602"), goodsTemplate());
    EXPECT_EQ(logic->curTicketId(), QStringLiteral("12345602"));
    const QList<bool> expected{true, false, true, true};
    for (qsizetype i = 0; i < row.size(); ++i)
        EXPECT_EQ(logic->curItemActive(row[i]), expected[i]) << row[i].columnName->toStdString();

    // The hidden quantity leaves three columns of 4.
    const QList<PosColumn> columns = logic->ticketBuildPosColumns(row);
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(columns[0].columnName, QStringLiteral("skuName"));
    EXPECT_EQ(columns[1].columnName, QStringLiteral("packageName"));
    EXPECT_EQ(columns[2].columnName, QStringLiteral("subtotal"));
    for (const PosColumn &c : columns)
        EXPECT_EQ(c.width, 4);

    // The route goes: the next question registers a fresh controller, with no template open.
    registry.releaseOwner(7);
    TicketManagerLogic *fresh = TicketManagerLogic::to();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->curItemActive(row[0]));
}

} // namespace
