// Delivery-platform orders: counts and pages of the orders the platforms hand to the shop, and
// the actions the server forwards to the order's platform. Several actions have one path per
// platform; the order's platform code picks it.

#include "net/repository/delivery_api.h"
#include "net/repository/repository_support.h"

#include "pub/entity/codes/delivery_platform.h"
#include "pub/log/log_work.h"

using namespace netrepo;

namespace {

namespace op {
// The first F flag turns the pipeline's failure toast on and the second the loading display.
// Counting orders therefore reports a failure but does not show loading, unlike the page and the
// actions below.
const Operation sumDeliveryStatus{"shop/tessaryBusi/v1/sumDeliveryStatus", F(true, false)};
const Operation listDeliveryOrder{"/shop/tessaryBusi/v1/listDeliveryOrder", F(true, true)};
const Operation jdSelfFinishedOrder{"/shop/tessaryBusi/v1/JDSelfFinishedOrder", F(true, true)};
const Operation syncDeliveryStatus{"shop/tessaryBusi/v1/syncDeliveryStatus", F(true, true)};
// This refusal and the Douyin one below have one fixed path each, so they stand here and not in
// the platform table.
const Operation jDDisAcceptOrder{"shop/tessaryBusi/v1/JDDisAcceptOrder", F(true, true)};
const Operation douyinDisagreeAcceptOrder{"shop/tessaryBusi/v1/douyinDisagreeAcceptOrder", F(true, true)};
} // namespace op

// The rows of one action by platform code: "1" Meituan, "2" Eleme, "3" Douyin, any other code
// JD. A row without a path means the platform has no such action.
struct PlatformOperation {
    // Chosen for code "1". All four rows of one action carry the same flags, so toast and loading
    // do not differ by platform.
    Operation meituan;
    Operation eleme;
    Operation douyin;
    // The fallback as well as the JD row: a missing or unknown code also ends here. An action that
    // JD lacks must leave this path null.
    Operation other;
};

// Builds the four rows of an action from its paths and one shared set of flags. Pass nullptr for a
// platform without the action. The caller must then test the chosen row's path before posting, as
// cancelMeituanRefundOrder does.
constexpr PlatformOperation byPlatform(const char *meituan, const char *eleme, const char *douyin, const char *other,
                                       RequestNetOptions flags)
{
    // The initialisers are matched to the fields by position, so their order must follow
    // PlatformOperation's. Swapping two would compile and send orders to the wrong platform's
    // path.
    return PlatformOperation{{meituan, flags}, {eleme, flags}, {douyin, flags}, {other, flags}};
}

namespace platform {
// The arguments run Meituan, Eleme, Douyin, JD. All four are plain strings, so a misplaced path is
// not caught by the compiler.
const PlatformOperation acceptOrder =
    byPlatform("/shop/tessaryBusi/v1/acceptOrder", "/shop/tessaryBusi/v1/elemeAcceptOrder",
               "/shop/tessaryBusi/v1/douyinAcceptOrder", "/shop/tessaryBusi/v1/JDAcceptOrder", F(true, true));
// The paths are the same as in the bar-code row set below; the two sets differ in the toast flag
// and in the body their callers send.
const PlatformOperation cookingFinished =
    byPlatform("shop/tessaryBusi/v1/cookingFinished", "shop/tessaryBusi/v1/elemeSetOrderPrepared",
               "shop/tessaryBusi/v1/douyinSetOrderPrepared", "shop/tessaryBusi/v1/JDSetOrderPrepared", F(true, true));
// The bar-code scan shows its own message: no pipeline toast.
const PlatformOperation businessTrendCookingFinished =
    byPlatform("shop/tessaryBusi/v1/cookingFinished", "shop/tessaryBusi/v1/elemeSetOrderPrepared",
               "shop/tessaryBusi/v1/douyinSetOrderPrepared", "shop/tessaryBusi/v1/JDSetOrderPrepared", F(false, true));
const PlatformOperation cancelMeituanOrder =
    byPlatform("shop/tessaryBusi/v1/cancelMeituanOrder", "shop/tessaryBusi/v1/elemeCancelOrder",
               "shop/tessaryBusi/v1/douyinCancelOrder", "shop/tessaryBusi/v1/JDCancelOrder", F(true, true));
const PlatformOperation acceptRefundOrder =
    byPlatform("shop/tessaryBusi/v1/acceptRefundOrder", "shop/tessaryBusi/v1/elemeAgreeRefundOrder",
               "shop/tessaryBusi/v1/douyinAgreeRefundOrder", "shop/tessaryBusi/v1/JDAgreeRefundOrder", F(true, true));
// Only these three platforms let a refund request be refused through the server.
const PlatformOperation cancelMeituanRefundOrder =
    byPlatform("shop/tessaryBusi/v1/cancelMeituanRefundOrder", "shop/tessaryBusi/v1/elemeDisagreeRefundOrder",
               "shop/tessaryBusi/v1/douyinDisagreeRefundOrder", nullptr, F(true, true));
} // namespace platform

// The row of `action` for the platform `deliveryType` (a row of the static tables above, so that
// it outlives the call that posts it).
const Operation &forPlatform(const PlatformOperation &action, const Text &deliveryType)
{
    // A missing code becomes a null string, which equals none of the three codes and so falls
    // through to the last row.
    const QString code = deliveryType.value_or(QString());
    if (code == DeliveryPlatform::meituan)
        return action.meituan;
    // The constant is named taobao while the row is named eleme: both stand for code "2".
    if (code == DeliveryPlatform::taobao)
        return action.eleme;
    if (code == DeliveryPlatform::douyin)
        return action.douyin;
    // Reached without checking for a JD code. For example "1" gives the Meituan row, while "9" or
    // no code at all gives this one.
    return action.other;
}

} // namespace

// Takes no filter and posts an empty body. The optional result is empty when there is no record to
// hand back, so test it before reading the counts.
QCoro::Task<std::optional<SumDeliveryStatus>> DeliveryApi::sumDeliveryStatus()
{
    return recordOrNull<SumDeliveryStatus>(op::sumDeliveryStatus, RequestBody());
}

// Fetches one page of orders. The offset and limit go out as given, with no range check here, so
// the caller keeps the paging position: with a limit of 20, the third page starts at offset 40.
QCoro::Task<std::optional<TakeAwayDetailList>> DeliveryApi::listDeliveryOrder(Text endTime, qint64 limit,
                                                                              qint64 offset, Text orderOrPhone,
                                                                              bool showLoading, Text startTime,
                                                                              Text status, Text type)
{
    // An empty type is turned into no type before the body is built, so both ways of asking for
    // all types send the same request. A type such as "1" stays as it is. The status and search
    // text get no such treatment.
    if (type && type->isEmpty())
        type.reset(); // every type
    // The refund status is a constant in this request, so a caller cannot filter by it. The
    // loading flag comes from showLoading and replaces the one in the operation's row; the toast
    // setting stays with the row.
    return recordOrNull<TakeAwayDetailList>(op::listDeliveryOrder,
                                            Body()
                                                .text("status", status)
                                                .text("orderOrPhone", orderOrPhone)
                                                .number("offset", offset)
                                                .number("limit", limit)
                                                .text("startTime", startTime)
                                                .text("endTime", endTime)
                                                .fixed("refundStatus", "")
                                                .text("type", type),
                                            withLoading(op::listDeliveryOrder, showLoading));
}

// The platform code picks the path and is not put in the body. With deliveryType "3" the order id
// goes to douyinAcceptOrder, with "2" to elemeAcceptOrder.
QCoro::Task<bool> DeliveryApi::acceptOrder(Text busiOrderId, Text deliveryType)
{
    return succeeded(forPlatform(platform::acceptOrder, deliveryType), Body().text("busiOrderId", busiOrderId));
}

QCoro::Task<bool> DeliveryApi::cookingFinished(Text busiOrderId, Text deliveryType)
{
    // The order is named by its id here, so the bar code is given as an explicit null. The scan
    // variant below posts to the same paths with a bar code instead.
    return succeeded(forPlatform(platform::cookingFinished, deliveryType),
                     Body().text("busiOrderId", busiOrderId).null("barCode"));
}

// Marks an order as prepared from its scanned bar code, with no order id. The reply is handed back
// whole rather than as a bool, because the caller needs the error to show its own message.
QCoro::Task<NetResult<PlainBaseResult>> DeliveryApi::businessTrendCookingFinished(Text barCode,
                                                                                  Text deliveryType)
{
    return post<PlainBaseResult>(forPlatform(platform::businessTrendCookingFinished, deliveryType),
                                 Body().text("barCode", barCode));
}

// Has no platform code to choose by and posts to the JD path whatever the order is, so call it for
// JD orders.
QCoro::Task<bool> DeliveryApi::jdSelfFinishedOrder(Text busiOrderId)
{
    return succeeded(op::jdSelfFinishedOrder, Body().text("busiOrderId", busiOrderId));
}

// The same path serves every platform here: the body carries the behavior and the order id, and no
// platform code.
QCoro::Task<bool> DeliveryApi::syncDeliveryStatus(Text behavior, Text busiOrderId)
{
    return succeeded(op::syncDeliveryStatus, Body().text("behavior", behavior).text("busiOrderId", busiOrderId));
}

QCoro::Task<bool> DeliveryApi::cancelMeituanOrder(Text busiOrderId, Text deliveryType, Text reason,
                                                  std::optional<QStringList> typeList)
{
    // One reason fills both "reason" and "cancelRemark", so the two fields cannot disagree. The
    // cashier's id is added by the body builder and is not a parameter.
    return succeeded(forPlatform(platform::cancelMeituanOrder, deliveryType), Body()
                                                                                  .text("busiOrderId", busiOrderId)
                                                                                  .text("reason", reason)
                                                                                  .text("cancelRemark", reason)
                                                                                  .texts("typeList", typeList)
                                                                                  .cashierId());
}

// Declines a new JD order, as opposed to cancelling one through cancelMeituanOrder. The caller
// must already have picked the platform, since no code is taken or checked.
QCoro::Task<bool> DeliveryApi::jDDisAcceptOrder(Text busiOrderId, Text reason)
{
    return succeeded(op::jDDisAcceptOrder, Body().text("busiOrderId", busiOrderId).text("reason", reason));
}

// The Douyin counterpart of jDDisAcceptOrder, with the same body on its own path.
QCoro::Task<bool> DeliveryApi::douyinDisagreeAcceptOrder(Text busiOrderId, Text reason)
{
    return succeeded(op::douyinDisagreeAcceptOrder, Body().text("busiOrderId", busiOrderId).text("reason", reason));
}

QCoro::Task<bool> DeliveryApi::acceptRefundOrder(Text busiOrderId, Text deliveryType, Text reason,
                                                 QStringList typeList)
{
    // The default text, meaning "agreed", replaces a missing reason but not an empty one: the test
    // asks whether the optional holds a value, so "" is sent as "".
    const Text agreed = reason ? reason : Text(QStringLiteral("同意"));
    return succeeded(forPlatform(platform::acceptRefundOrder, deliveryType), Body()
                                                                                 .text("busiOrderId", busiOrderId)
                                                                                 .text("reason", agreed)
                                                                                 .text("cancelRemark", agreed)
                                                                                 .texts("typeList", typeList)
                                                                                 .cashierId());
}

QCoro::Task<bool> DeliveryApi::cancelMeituanRefundOrder(Text busiOrderId, Text deliveryType, Text reason)
{
    // A reference is enough because the row lives in a namespace-level table and is still there
    // after the await below.
    const Operation &operation = forPlatform(platform::cancelMeituanRefundOrder, deliveryType);
    // True for JD and for a missing or unknown code, since they share the row with the null path.
    // This must be tested before posting.
    if (!operation.path) {
        // Refusing the request on another platform's path would act on the wrong order.
        LogWork::writeLog(QStringLiteral("拒绝退款: 平台 ") + deliveryType.value_or(QStringLiteral("(空)"))
                              + QStringLiteral(" 没有拒绝退款的接口, 未发送, 订单 ")
                              + busiOrderId.value_or(QString()),
                          LogErrorType::netError);
        // Nothing was sent, yet the caller gets the same false as after a failed request. The log
        // entry tells the two apart.
        co_return false;
    }
    RequestBody body = Body().text("busiOrderId", busiOrderId).text("reason", reason);
    // The co_return above makes this method a coroutine, so it has to await the task here instead
    // of returning it as the other actions do.
    co_return co_await succeeded(operation, std::move(body));
}
