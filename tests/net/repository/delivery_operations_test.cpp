#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

#include <algorithm>

using namespace repotest;

namespace {

const OperationTable &deliveryOperations()
{
    static const OperationTable table = {
        OP(sumDeliveryStatus, sumDeliveryStatus()),
        OP(listDeliveryOrder, listDeliveryOrder(a.t("endTime"), a.n("limit"), a.n("offset"), a.t("orderOrPhone"),
                                                a.b("showLoading"), a.t("startTime"), a.t("status"), a.t("type"))),
        OP(acceptOrder, acceptOrder(a.t("busiOrderId"), a.t("deliveryType"))),
        OP(cookingFinished, cookingFinished(a.t("busiOrderId"), a.t("deliveryType"))),
        OP(businessTrendCookingFinished, businessTrendCookingFinished(a.t("barCode"), a.t("deliveryType"))),
        OP(jdSelfFinishedOrder, jdSelfFinishedOrder(a.t("busiOrderId"))),
        OP(syncDeliveryStatus, syncDeliveryStatus(a.t("behavior"), a.t("busiOrderId"))),
        OP(cancelMeituanOrder,
           cancelMeituanOrder(a.t("busiOrderId"), a.t("deliveryType"), a.t("reason"), a.list("typeList"))),
        OP(jDDisAcceptOrder, jDDisAcceptOrder(a.t("busiOrderId"), a.t("reason"))),
        OP(douyinDisagreeAcceptOrder, douyinDisagreeAcceptOrder(a.t("busiOrderId"), a.t("reason"))),
        OP(acceptRefundOrder,
           acceptRefundOrder(a.t("busiOrderId"), a.t("deliveryType"), a.t("reason"), a.l("typeList"))),
        OP(cancelMeituanRefundOrder, cancelMeituanRefundOrder(a.t("busiOrderId"), a.t("deliveryType"), a.t("reason"))),
    };
    return table;
}

const bool kDeliveryCasesAdded = addCaseTable({"net/repository/delivery", &deliveryOperations, nullptr, nullptr});

} // namespace

// A refund request of a platform without a refusal path is not refused on another platform's
// path: nothing goes out, the caller gets false and the log says why.
TEST_F(NetworkRepositoryTest, RefusingARefundOfAnotherPlatformPostsNothing)
{
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok")));
    for (const char *code : {"4", "", "9"}) {
        SCOPED_TRACE(code);
        LogCapture capture;
        server.clearRequests();
        EXPECT_FALSE(start(repo().cancelMeituanRefundOrder(QStringLiteral("B7"), QString::fromLatin1(code),
                                                           QStringLiteral("no")))
                         .wait());
        EXPECT_EQ(server.requestCount(), 0);
        const QStringList lines = capture.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString &line) {
            return line.contains(QStringLiteral("没有拒绝退款的接口")) && line.contains(QStringLiteral("B7"));
        })) << lines.join(QLatin1Char('\n')).toStdString();
    }
    // A null code is no platform either.
    server.clearRequests();
    EXPECT_FALSE(start(repo().cancelMeituanRefundOrder(QStringLiteral("B7"), std::nullopt, std::nullopt)).wait());
    EXPECT_EQ(server.requestCount(), 0);
}
