#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/delivery_api.h"

#include <algorithm>

using namespace repotest;

namespace {

const OperationTable &deliveryOperations()
{
    static const OperationTable table = {
        AREA_OP(DeliveryApi, sumDeliveryStatus, sumDeliveryStatus()),
        AREA_OP(DeliveryApi, listDeliveryOrder, listDeliveryOrder(a.t("endTime"), a.n("limit"), a.n("offset"), a.t("orderOrPhone"),
                                                     a.b("showLoading"), a.t("startTime"), a.t("status"), a.t("type"))),
        AREA_OP(DeliveryApi, acceptOrder, acceptOrder(a.t("busiOrderId"), a.t("deliveryType"))),
        AREA_OP(DeliveryApi, cookingFinished, cookingFinished(a.t("busiOrderId"), a.t("deliveryType"))),
        AREA_OP(DeliveryApi, businessTrendCookingFinished, businessTrendCookingFinished(a.t("barCode"), a.t("deliveryType"))),
        AREA_OP(DeliveryApi, jdSelfFinishedOrder, jdSelfFinishedOrder(a.t("busiOrderId"))),
        AREA_OP(DeliveryApi, syncDeliveryStatus, syncDeliveryStatus(a.t("behavior"), a.t("busiOrderId"))),
        AREA_OP(DeliveryApi, cancelMeituanOrder,
                cancelMeituanOrder(a.t("busiOrderId"), a.t("deliveryType"), a.t("reason"), a.list("typeList"))),
        AREA_OP(DeliveryApi, jDDisAcceptOrder, jDDisAcceptOrder(a.t("busiOrderId"), a.t("reason"))),
        AREA_OP(DeliveryApi, douyinDisagreeAcceptOrder, douyinDisagreeAcceptOrder(a.t("busiOrderId"), a.t("reason"))),
        AREA_OP(DeliveryApi, acceptRefundOrder,
                acceptRefundOrder(a.t("busiOrderId"), a.t("deliveryType"), a.t("reason"), a.l("typeList"))),
        AREA_OP(DeliveryApi, cancelMeituanRefundOrder, cancelMeituanRefundOrder(a.t("busiOrderId"), a.t("deliveryType"), a.t("reason"))),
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
        EXPECT_FALSE(start(DeliveryApi::instance().cancelMeituanRefundOrder(QStringLiteral("B7"), QString::fromLatin1(code),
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
    EXPECT_FALSE(start(DeliveryApi::instance().cancelMeituanRefundOrder(QStringLiteral("B7"), std::nullopt, std::nullopt)).wait());
    EXPECT_EQ(server.requestCount(), 0);
}
