#include "pub/entity/print/print_content.h"

#include <gtest/gtest.h>

TEST(PrintContentRecord, ReadsDefaultsRowsAndRoundTrips)
{
    const auto job = printContentFromJson(QStringLiteral(
        R"({"msgType":"1","printId":"p1","contentList":[[{"columnName":"skuName","elementValue":"Tea"},{"sortNum":3.0}],[]],"encryptFlag":false})"));
    ASSERT_TRUE(job.has_value()) << job.error().toStdString();
    EXPECT_EQ(job->printId, "p1");
    EXPECT_EQ(job->printTime, -1);
    EXPECT_EQ(job->printNum, -1);
    ASSERT_EQ(job->contentList.size(), 2);
    EXPECT_EQ(job->contentList[0][0].elementValue, "Tea");
    EXPECT_EQ(job->contentList[0][0].elementName, "");
    EXPECT_EQ(job->contentList[0][1].sortNum, 3);
    EXPECT_TRUE(job->contentList[1].isEmpty());
    EXPECT_EQ(PrintContent::fromJson(job->toJson()), *job);

    EXPECT_TRUE(printContentFromJson(QStringLiteral(R"({"printId":"p"})")).has_value());
    EXPECT_FALSE(printContentFromJson(QStringLiteral(R"({"printId":5})")).has_value());
    EXPECT_FALSE(printContentFromJson(QStringLiteral(R"({"printNum":1.5})")).has_value());
    EXPECT_FALSE(printContentFromJson(QStringLiteral(R"({"contentList":[{"a":1}]})")).has_value());
    EXPECT_FALSE(printContentFromJson(QStringLiteral("[1]")).has_value());
    EXPECT_FALSE(printContentFromJson(QStringLiteral("{")).has_value());
}
