/*
 * Redeems a group-buy voucher before the order is paid and turns it into a stored record and a
 * cart line. The usual path is prepareCouponFirst, verifyCouponGoods to settle the goods and the
 * count, then verifyCouponFirst; an unclear outcome goes on to queryVerificationCouponResult, and
 * both success paths store the record before adding the goods. The singleton shares the
 * isVerificationCouponGoods flag and the order id between these steps, while the records live in a
 * replaceable store. The cart actions at the end undo a redemption through one common revocation.
 */
#include "module/config/coupon_verify_util.h"

#include "module/config/advance_coupon_provider.h"

#include "intl/messages.h"
#include "module/config/goods_util.h"
#include "module/config/init_goods_detail.h"
#include "module/config/pay_utils.h"
#include "module/config/selling_dialogs.h"
#include "net/repository/goods_api.h"
#include "net/repository/voucher_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/codes/voucher_consume_status.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/common_utils.h"
#include "pub/entity/coupon/verification_coupon_first.h"

#include <QPointer>

namespace {

QString cvOr(const std::optional<QString> &text) { return text.value_or(QString()); }
// An absent text and an empty one both count as missing, so ids are tested with this instead of
// with has_value alone.
bool cvFilled(const std::optional<QString> &text) { return text && !text->isEmpty(); }
void cvLog(const QString &text) { LogWork::writeLog(QStringLiteral("[先核销] ") + text, LogErrorType::coupon); }

// Returns a reference to the static pointer, so setRecordStore can swap the store by assigning to
// the call. The pointer owns nothing: a store put here must outlive its use or be replaced first.
CouponRecordStore *&cvStore()
{
    static CouponRecordStore *store = &advanceCouponProvider();
    return store;
}

bool cvFailedStatus(const QString &status)
{
    return PayStatus::isFailedOrClosed(status);
}

} // namespace

// The text is the revocation type sent to the server. The switch has no default, so a compiler can
// warn about a new enumerator; the empty string after it serves values outside the enum.
QString couponRevokeTypeValue(CouponRevokeType type)
{
    switch (type) {
    case CouponRevokeType::record:
        return QStringLiteral("1");
    case CouponRevokeType::order:
        return QStringLiteral("2");
    case CouponRevokeType::get:
        return QStringLiteral("3");
    }
    return QString();
}

QString CouponGoodsInfo::toString() const
{
    return QStringLiteral("CouponGoodsInfo{couponNum: ") + QString::number(couponNum) +
           QStringLiteral(", spuInfo: ") + spuInfo.toString() + QStringLiteral(", skuInfo: ") + skuInfo.toString() +
           QStringLiteral("}");
}

CouponVerifyUtil &CouponVerifyUtil::instance()
{
    static CouponVerifyUtil util;
    return util;
}

CouponVerifyUtil &couponVerifyUtil() { return CouponVerifyUtil::instance(); }

// Null puts the default provider back, so the pointer never becomes null and the callers need no
// check.
void CouponVerifyUtil::setRecordStore(CouponRecordStore *store) { cvStore() = store ? store : &advanceCouponProvider(); }
CouponRecordStore *CouponVerifyUtil::recordStore() { return cvStore(); }

QString CouponVerifyUtil::maskCode(const QString &code)
{
    // Showing four characters at both ends would reveal a code of eight or fewer completely, so
    // those are starred throughout. "123456789012" becomes "1234****9012", and a code of nine
    // hides just its middle character.
    if (code.size() <= 8)
        return QString(code.size(), QLatin1Char('*'));
    return code.left(4) + QString(code.size() - 8, QLatin1Char('*')) + code.right(4);
}

void CouponVerifyUtil::_setRecord(const CouponRecord &record) { cvStore()->setRecord(record); }

void CouponVerifyUtil::_removeRecord(const QString &verificationRecordId)
{
    // A revocation by order id alone has no record id; it then leaves the store as it is.
    if (verificationRecordId.isEmpty())
        return;
    cvStore()->removeRecord(verificationRecordId);
}

// ---- tests ----

bool CouponVerifyUtil::isPackageCoupon(const std::optional<QString> &flag)
{
    return cvFilled(flag) && *flag == Flag::yes;
}

bool CouponVerifyUtil::isCouponGood(const GoodsInfo &line)
{
    // Both parts are needed: the record id ties the line to a redemption and the flag says that
    // the voucher pays for it. Unlike the two tests below, this one does not depend on the
    // redemption in progress, so it also recognises lines added earlier.
    return cvFilled(line.verificationRecordId) && isPackageCoupon(line.isPackageCouponDeduction);
}

bool CouponVerifyUtil::isGroupPurchaseVerificationGoods(const GoodsInfo &line) const
{
    return isCouponGood(line) && isVerificationCouponGoods;
}

bool CouponVerifyUtil::isGroupPurchaseVerification(const std::optional<QString> &verificationRecordId,
                                                   const std::optional<QString> &isPackageCouponDeduction) const
{
    // The same test as for a whole line, for callers that hold just the two fields.
    return cvFilled(verificationRecordId) && isVerificationCouponGoods && isPackageCoupon(isPackageCouponDeduction);
}

// ---- steps ----

QCoro::Task<std::optional<NetResult<AfterCouponPrepareEntity>>>
CouponVerifyUtil::prepareCouponFirst(QString couponCode, QString logTag, QString couponSource)
{
    // Callers must tell three results apart: no optional means that nothing was sent, an error
    // means that the request failed, and a success without a value means that the server prepared
    // no voucher. Trimming comes first, so blanks around a scanned code do not count towards the
    // minimum length of five.
    const QString code = couponCode.trimmed();
    if (code.size() < 5) {
        AppToast::showToastCenter(Messages::text("vip_scanFailedToast"));
        cvLog(logTag + QStringLiteral(" 券码过短, 不请求: ") + maskCode(code));
        co_return std::nullopt;
    }
    NetResult<AfterCouponPrepareEntity> reply =
        co_await VoucherApi::instance().verificationCouponFirstPrepare(code, couponSource);
    if (!reply) {
        cvLog(logTag + QStringLiteral(" 验券准备失败 ") + maskCode(code) + QStringLiteral(": ") + reply.error().retMsg);
        co_return reply;
    }
    // The whole reply is the record, so a success that holds no voucher still reads as one: with
    // no code and no goods nothing was prepared, and the caller says so instead of going on.
    if (reply->has_value() && !cvFilled((*reply)->couponCode) && (*reply)->couponCodeList.value_or(QStringList()).isEmpty()
        && (*reply)->skuList.value_or(QList<CouponSkuInfo>()).isEmpty())
        *reply = NetValue<AfterCouponPrepareEntity>();
    if (reply->has_value()) {
        // The log keeps the codes masked.
        AfterCouponPrepareEntity shown = **reply;
        // Masking works on the copy alone. The reply must keep its full codes, because
        // verifyCouponFirst later sends couponCode and couponCodeList to the server.
        if (shown.couponCode)
            shown.couponCode = maskCode(*shown.couponCode);
        if (shown.couponCodeList)
            for (QString &c : *shown.couponCodeList)
                c = maskCode(c);
        cvLog(logTag + QStringLiteral(" 验券准备成功: ") + shown.toLogString());
    } else {
        cvLog(logTag + QStringLiteral(" 验券准备无记录: ") + maskCode(code));
    }
    co_return reply;
}

// Resolves the first SKU of the prepared reply to cached goods, checks that it can be sold now and
// asks for the number of vouchers. Nothing is redeemed yet, so each early return can end the
// operation without a revocation. The cashier is told the reason in a dialog, except when the
// count dialog itself was cancelled.
QCoro::Task<std::optional<CouponGoodsInfo>> CouponVerifyUtil::verifyCouponGoods(AfterCouponPrepareEntity prepared,
                                                                                 PayTypeInfo payType)
{
    SellingDialogs &dialogs = SellingDialogs::current();
    if (!prepared.skuList || prepared.skuList->isEmpty() || !cvFilled(prepared.skuList->first().spuId) ||
        !cvFilled(prepared.skuList->first().skuId)) {
        cvLog(QStringLiteral("验券商品信息异常"));
        co_await dialogs.iKnow(QStringLiteral("验券准备失败!验券商品信息异常,请重试"));
        co_return std::nullopt;
    }
    const QString spuId = *prepared.skuList->first().spuId;
    const QString skuId = *prepared.skuList->first().skuId;
    CacheService &cache = CacheService::instance();
    CacheService::SkuPtr sku = cache.getSkuInfoBySkuId(skuId);
    CacheService::SpuPtr spu = cache.getSpuInfo(spuId);
    QString groupId;
    // A SKU missing from the cache may still exist on the server. Its goods are loaded by SPU id
    // and put into the cache, and the SKU is then read from there again, so both cases go on with
    // the same kind of pointer.
    if (!sku) {
        std::optional<GoodsSpuEntity> loaded = co_await GoodsApi::instance().queryGoodsSpuNet(spuId);
        if (loaded && loaded->detail) {
            groupId = cvOr(loaded->detail->groupId);
            cache.addGoodsDetailByMap(spuId, *loaded->detail);
            sku = cache.getSkuInfoBySkuId(skuId);
        }
    }
    if (!spu) {
        std::optional<ListGoodsSpu> list = co_await GoodsApi::instance().getListGoodsSpuNet(groupId);
        if (!list || !list->rows || list->rows->isEmpty()) {
            co_await dialogs.iKnow(Messages::text("coupon_sku_no_tips"));
            co_await dialogs.synData();
        } else {
            cache.updateGroupSpuSetInfo(list->rows);
        }
    }
    // This test must stay ahead of the next three, which dereference the SKU. Their order also
    // decides which message is shown when several reasons apply: outside the supply time, taken
    // off sale, then sold out.
    if (!sku) {
        cvLog(QStringLiteral("验券商品已删除: ") + skuId);
        co_await dialogs.iKnow(Messages::text("goods_deleted"));
        co_return std::nullopt;
    }
    if (!GoodsUtil::isSupplyOnTime(sku->isSupplyOnTime)) {
        co_await dialogs.iKnow(Messages::text("notAvailableDuringCurrentPeriod"));
        co_return std::nullopt;
    }
    if (GoodsUtil::isGoodTakeOff(sku->status)) {
        co_await dialogs.iKnow(Messages::text("goods_take_off"));
        co_return std::nullopt;
    }
    if (GoodsUtil::isSellOut(sku->latestStockNum)) {
        co_await dialogs.iKnow(Messages::text("goods_sell_out"));
        co_return std::nullopt;
    }
    // The pointer read at the start may predate a reload, so the SPU is looked up again. If it is
    // still missing, the data is synchronised and the cache read one last time before giving up.
    spu = cache.getSpuInfo(spuId);
    if (!spu) {
        co_await dialogs.iKnow(Messages::text("coupon_sku_no_tips"));
        co_await dialogs.synData();
        spu = cache.getSpuInfo(spuId);
        if (!spu) {
            cvLog(QStringLiteral("未查找到验券商品: ") + spuId);
            co_await dialogs.iKnow(QStringLiteral("先核销验券失败,未查找到該商品!"));
            co_return std::nullopt;
        }
    }
    // Copies: the dialogs below may let the cache change.
    const SpuList spuCopy = *spu;
    const goods_spu::SkuList skuCopy = *sku;
    const std::optional<qint64> count = co_await dialogs.voucherCount(prepared, payType);
    // No answer and a count below one are both treated as cancelling.
    if (!count || *count < 1) {
        cvLog(QStringLiteral("取消选择验券数量"));
        co_return std::nullopt;
    }
    // Without a stock number there is no limit here. A count equal to the stock passes: with 3 in
    // stock, 3 vouchers are accepted and 4 are refused.
    if (skuCopy.latestStockNum && double(*count) > entity::numberToDouble(*skuCopy.latestStockNum)) {
        co_await dialogs.iKnow(Messages::text("dialog_stockLack"));
        co_return std::nullopt;
    }
    CouponGoodsInfo info{*count, spuCopy, skuCopy, skuId};
    co_return info;
}

// Sends the redemption and acts on the status that comes back: paid stores the record and adds the
// goods, failed or closed tells the cashier, and anything else is followed up by query. The
// parameters are values because the coroutine suspends and they must survive the caller's own
// variables.
QCoro::Task<> CouponVerifyUtil::verifyCouponFirst(QString busiOrderId, QString checkOutType, CouponGoodsInfo goods,
                                                  AfterCouponPrepareEntity prepared, PayTypeInfo payType,
                                                  QString couponSource, QString tableId,
                                                  VerifySuccessCallback verifySuccessCallback)
{
    cvLog(QStringLiteral("开始核销: ") + goods.toString());
    // Lowered first, so that a flag left by an earlier voucher does not make cart lines look like
    // part of this redemption before it has succeeded.
    isVerificationCouponGoods = false;
    // Created before the request and kept for the whole operation: if the reply is lost, this id
    // is what the outcome can still be queried by.
    const QString requestId = CommonUtils::requestPayId();
    const QString title = cvOr(prepared.title);
    NetResult<VerificationCouponFirst> reply = co_await VoucherApi::instance().verificationCouponFirst(
        busiOrderId, checkOutType, cvOr(prepared.couponCode), prepared.couponCodeList.value_or(QStringList()),
        cvOr(prepared.couponInfo), QString::number(goods.couponNum), QString::number(goods.skuInfo.salePrice.value_or(0)),
        PayUtils::instance().getCouponPayType(couponSource), cvOr(payType.paymentName), cvOr(payType.paymentType),
        requestId, goods.skuId, couponSource, tableId);
    if (!reply) {
        // With a failed connection the server may or may not have redeemed the voucher, so the
        // result is queried by request id. Other errors end with the toast alone.
        if (reply.error().errorType == ErrorType::netConnectError) {
            cvLog(QStringLiteral("核销请求连接失败, 开始查询结果: ") + reply.error().retMsg);
            // Started, not awaited: the toast shows while the first wait runs.
            queryVerificationCouponResult(title, goods.couponNum, requestId, goods.skuInfo, tableId,
                                          QStringLiteral("1"), verifySuccessCallback);
        }
        AppToast::showToastCenter(reply.error().retMsg);
        co_return;
    }
    // A success without a value becomes an empty result. Its order id and status are then empty
    // too, which leads to the last branch below.
    const VerificationCouponFirst result = reply->has_value() ? **reply : VerificationCouponFirst{};
    verificationCouponBusiOrderId = cvOr(result.busiOrderId);
    // Runs before the status is examined, so the callback also gets the order id of a failed or
    // pending redemption. When a follow-up query succeeds it is called a second time and must
    // tolerate that.
    if (verifySuccessCallback)
        verifySuccessCallback(verificationCouponBusiOrderId);
    const QString status = cvOr(result.status);
    if (status == PayStatus::paid) {
        const CouponRecord record(verificationCouponBusiOrderId, cvOr(result.goodsId), cvOr(result.verificationRecordId),
                                  result.amount.value_or(0), goods.couponNum, result.paymentName, result.paymentNameId,
                                  tableId);
        cvLog(QStringLiteral("核销成功: ") + record.toLogString());
        // Stored before the goods are added: if the goods turn out to be missing,
        // _addVerifiedGoods revokes the voucher, and that revocation has to find the record in
        // order to remove it.
        _setRecord(record);
        co_await _addVerifiedGoods(title, goods.skuInfo, goods.couponNum, cvOr(result.goodsId),
                                   cvOr(result.verificationRecordId), requestId);
    } else if (cvFailedStatus(status)) {
        cvLog(QStringLiteral("核销失败, 状态 ") + status);
        co_await SellingDialogs::current().iKnow(Messages::text("coupon_verify_fail_tips"));
    } else if (!status.isEmpty()) {
        co_await queryVerificationCouponResult(title, goods.couponNum, requestId, goods.skuInfo, tableId, status,
                                               verifySuccessCallback, result.goodsId, result.verificationRecordId);
    } else {
        cvLog(QStringLiteral("核销结果无状态, 开始查询"));
        // Without a status there is no reliable goods id either, so none is passed and the query's
        // own answer supplies it. The record id is handed on even when empty, since the request id
        // identifies the redemption as well.
        co_await queryVerificationCouponResult(title, goods.couponNum, requestId, goods.skuInfo, tableId,
                                               QStringLiteral("1"), verifySuccessCallback, std::nullopt,
                                               result.verificationRecordId);
    }
}

// Puts the goods of a redeemed voucher into the cart. Both the direct reply and the later query
// end here, with the voucher already redeemed and its record stored, so goods that cannot be found
// have to be undone on the server and not just reported.
QCoro::Task<> CouponVerifyUtil::_addVerifiedGoods(QString title, goods_spu::SkuList sku, qint64 couponNum,
                                                  QString itemId, QString verificationRecordId, QString requestId)
{
    CacheService::SpuPtr spu = CacheService::instance().getSpuInfo(sku.spuId);
    if (!spu) {
        AppToast::showToastCenter(Messages::text("coupon_sku_no_tips"));
        co_await SellingDialogs::current().iKnow(QStringLiteral("团购核销商品") + title +
                                                 QStringLiteral("不存在,将撤销核销!"));
        cvLog(QStringLiteral("核销商品不存在, 撤销: ") + verificationRecordId);
        // The order id is left out because one record is being revoked. The request id goes along
        // so that the state can be queried if the revocation is refused.
        co_await revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, requestId, verificationRecordId);
        co_return;
    }
    // Raised before the goods are initialised, because isGroupPurchaseVerificationGoods and
    // isGroupPurchaseVerification answer true only while it is set.
    isVerificationCouponGoods = true;
    InitGoodsDetailOptions options;
    options.sku = sku;
    options.couponNum = int(couponNum);
    options.itemId = itemId;
    options.verificationRecordId = verificationRecordId;
    options.isFromQuickMeal = shopManager().isMixedPayShopFast();
    // A copy, since the cache may change while the call below is suspended.
    const SpuList goods = *spu;
    const bool added = co_await InitGoodsDetail::initSpu2GoodsDetail(goods, options);
    if (!added) {
        finishVerificationCouponGoods();
        cvLog(QStringLiteral("核销商品加入购物车失败: ") + verificationRecordId);
    }
}

// Follows a redemption whose outcome was not clear, polling while it is pending and then finishing
// it the way verifyCouponFirst would. It can run on after the caller has returned, which is why it
// takes everything by value. The two ids at the end are optional; after a lost connection neither
// is known.
QCoro::Task<> CouponVerifyUtil::queryVerificationCouponResult(QString title, qint64 couponNum, QString requestId,
                                                              goods_spu::SkuList sku, QString tableId, QString status,
                                                              VerifySuccessCallback callback,
                                                              std::optional<QString> goodsId,
                                                              std::optional<QString> verificationRecordId)
{
    cvLog(QStringLiteral("跟进核销结果, 状态 ") + status + QStringLiteral(", 请求 ") + requestId);
    std::optional<VerificationCouponFirstInfoQuery> last;
    QString finalStatus = status;
    // Just the two pending states are polled. For other values last stays empty, and the paid
    // branch below cannot be taken without a query reply.
    if (status == PayStatus::waitingPay || status == PayStatus::waitingConfirm) {
        for (int attempt = 1; attempt <= 3; ++attempt) {
            // The wait precedes each try, the first included, so the server has time to settle. A
            // result found on the second try has cost two waits, and three pending answers cost
            // three.
            co_await AppClock::sleep(2000);
            std::optional<VerificationCouponFirstInfoQuery> query =
                co_await VoucherApi::instance().verificationCouponFirstInfoQuery(verificationRecordId, requestId);
            const QString replyStatus = query ? cvOr(query->status) : QString();
            if (replyStatus != PayStatus::waitingPay && replyStatus != PayStatus::waitingConfirm) {
                // finalStatus changes only when an answer is no longer pending. After three
                // pending answers it still holds the pending state passed in, which is how the
                // code below recognises an unknown outcome.
                finalStatus = replyStatus;
                last = std::move(query);
                break;
            }
            cvLog(QStringLiteral("第%1次查询核销结果: %2").arg(attempt).arg(
                replyStatus == PayStatus::waitingPay ? QStringLiteral("待支付") : QStringLiteral("待确认")));
        }
    }
    // The reply is required as well as the status, because the amount, the payment method and the
    // order id of the record come from it.
    if (finalStatus == PayStatus::paid && last) {
        const QString busiOrderId = cvOr(last->busiOrderId);
        // For the cart line the ids known from the redemption reply come first; the query fills in
        // those that are absent or empty.
        const QString recordId = cvFilled(verificationRecordId) ? *verificationRecordId : cvOr(last->verificationRecordId);
        const QString itemId = cvFilled(goodsId) ? *goodsId : cvOr(last->goodsId);
        const CouponRecord record(busiOrderId, cvOr(last->goodsId), cvOr(last->verificationRecordId),
                                  last->amount.value_or(0), last->num.value_or(0), last->paymentName,
                                  last->paymentNameId, tableId);
        if (callback)
            callback(busiOrderId);
        cvLog(QStringLiteral("查询核销成功: ") + record.toLogString());
        _setRecord(record);
        co_await _addVerifiedGoods(title, sku, couponNum, itemId, recordId, requestId);
    } else if (cvFailedStatus(finalStatus)) {
        cvLog(QStringLiteral("查询核销失败, 状态 ") + finalStatus);
        co_await SellingDialogs::current().iKnow(Messages::text("coupon_verify_fail_tips"));
        finishVerificationCouponGoods();
    } else {
        finishVerificationCouponGoods();
        if (finalStatus == PayStatus::waitingPay || finalStatus == PayStatus::waitingConfirm) {
            // Three tries and still pending: the voucher may be redeemed or not; the cashier must
            // know that before selling it again.
            cvLog(QStringLiteral("核销结果未知: ") + requestId);
            const std::optional<bool> again = co_await SellingDialogs::current().cancelOverlay(
                Messages::text("group_purchase_first"), Messages::text("coupon_verify_state_unknown_tips"),
                Messages::text("coupon_verify_query_again"), Messages::text("cancel"));
            // Closing the dialog without an answer counts as no. A yes starts over with the same
            // request id and a status that is still pending, so another three tries follow and the
            // question can come up again.
            if (again.value_or(false))
                co_await queryVerificationCouponResult(title, couponNum, requestId, sku, tableId, finalStatus,
                                                       callback, goodsId, verificationRecordId);
        } else {
            cvLog(QStringLiteral("核销结果状态: ") + finalStatus);
        }
    }
}

// Adds voucher goods to the cart for a caller that already holds the SPU, the SKU and the record
// id. It neither redeems nor stores a record, and it reports whether the line was added so that
// the caller can react.
QCoro::Task<bool> CouponVerifyUtil::addGoods(SpuList goods, qint64 couponNum, QString itemId, goods_spu::SkuList sku,
                                             QString verificationRecordId)
{
    isVerificationCouponGoods = true;
    InitGoodsDetailOptions options;
    options.sku = std::move(sku);
    options.couponNum = int(couponNum);
    options.itemId = itemId;
    options.verificationRecordId = verificationRecordId;
    const bool added = co_await InitGoodsDetail::initSpu2GoodsDetail(std::move(goods), options);
    if (!added) {
        finishVerificationCouponGoods();
        cvLog(QStringLiteral("核销商品加入失败: ") + verificationRecordId);
    }
    co_return added;
}

// Revokes by record id, by order id or by both, and returns true when the voucher counts as
// revoked. The stored record is dropped on the true paths and kept on the false ones, so callers
// can rely on the result before they remove a cart line.
QCoro::Task<bool> CouponVerifyUtil::revokeVerificationCouponFirst(CouponRevokeType type,
                                                                  std::optional<QString> busiOrderId,
                                                                  std::optional<QString> requestId,
                                                                  std::optional<QString> verificationRecordId)
{
    // With neither id the server could not tell what to revoke, so no request is made.
    if (!cvFilled(verificationRecordId) && !cvFilled(busiOrderId)) {
        cvLog(QStringLiteral("撤销核销: 无记录号与订单号"));
        co_return false;
    }
    const QString recordId = cvOr(verificationRecordId);
    cvLog(QStringLiteral("撤销核销: ") + recordId + QStringLiteral(" / ") + cvOr(busiOrderId));
    const bool ok = co_await VoucherApi::instance().revokeVerificationCouponFirst(
        cvOr(busiOrderId), couponRevokeTypeValue(type), verificationRecordId);
    if (ok) {
        _removeRecord(recordId);
        finishVerificationCouponGoods();
        co_return true;
    }
    // A refused call does not tell what state the voucher is in, so it is queried once. One status
    // is accepted as already revoked and handled as a success, which lets a repeated revocation
    // finish.
    std::optional<VerificationCouponFirstInfoQuery> query =
        co_await VoucherApi::instance().verificationCouponFirstInfoQuery(verificationRecordId, requestId);
    const QString status = query ? cvOr(query->status) : QString();
    if (status == VoucherConsumeStatus::succeeded) {
        _removeRecord(recordId);
        cvLog(QStringLiteral("撤销失败, 但已撤销: ") + recordId);
        co_return true;
    }
    // The voucher may still be redeemed: its record stays, so that clearing the cart asks again.
    cvLog(QStringLiteral("撤销核销失败: ") + recordId + QStringLiteral(" 状态 ") + status);
    finishVerificationCouponGoods();
    co_return false;
}

// ---- cart actions ----

QCoro::Task<> CouponVerifyUtil::interruptVerificationCouponGoods(std::function<void()> addCallback, GoodsInfo line,
                                                                 std::function<void()> revokedCallback)
{
    // For other lines, or with no redemption in progress, the method returns without asking and
    // calls neither callback.
    if (!isVerificationCouponGoods || !isCouponGood(line))
        co_return;
    const std::optional<bool> answer = co_await SellingDialogs::current().cancelOverlay(
        Messages::text("group_purchase_first"), Messages::text("coupon_verify_group_goods_no_add_tips"),
        Messages::text("coupon_verify_add_goods_tips"), Messages::text("coupon_cancel_tips"));
    cvLog(QStringLiteral("中断核销商品加入: ") + (answer.value_or(false) ? QStringLiteral("继续加入") : QStringLiteral("撤销")));
    // Only an explicit yes keeps the voucher goods. Dismissing the dialog counts as no and leads
    // to the revocation.
    if (answer.value_or(false)) {
        if (addCallback)
            addCallback();
        co_return;
    }
    const bool revoked = co_await revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, std::nullopt,
                                                                cvOr(line.verificationRecordId));
    if (revoked) {
        finishVerificationCouponGoods();
        if (revokedCallback)
            revokedCallback();
    } else {
        AppToast::showToastCenter(Messages::text("coupon_verify_fail"));
    }
}

// Asks for confirmation and revokes the voucher behind a cart line, but does not touch the cart:
// removing the line is left to deletedCallback or to the caller, on the outcome deleted. A line
// that is not voucher goods returns notVoucher without a question, and after a failed revocation
// neither callback runs.
QCoro::Task<CouponVerifyUtil::DeleteOutcome>
CouponVerifyUtil::deleteCouponGoods(std::function<void()> keepCallback, GoodsInfo line,
                                    std::function<void()> deletedCallback)
{
    cvLog(QStringLiteral("删除核销商品: ") + cvOr(line.verificationRecordId));
    if (!isCouponGood(line))
        co_return DeleteOutcome::notVoucher;
    // Built before the await: g++ 12 mishandles a braced list inside a co_await expression.
    QStringList messageArgs;
    messageArgs << cvOr(line.languageSkuName);
    const QString message = Messages::text(QStringLiteral("coupon_delete_cancel_content_tips"), messageArgs);
    const bool confirmed = co_await SellingDialogs::current().cancel(Messages::text("coupon_delete_cancel_title_tips"), message,
                                                                     Messages::text("coupon_delete_cancel_tips"));
    cvLog(QStringLiteral("删除核销商品确认: ") + (confirmed ? QStringLiteral("是") : QStringLiteral("否")));
    if (!confirmed) {
        if (keepCallback)
            keepCallback();
        co_return DeleteOutcome::kept;
    }
    // Taken before the revocation, so the request and the clean-up after it use the same id.
    const QString recordId = cvOr(line.verificationRecordId);
    const bool revoked =
        co_await revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, std::nullopt, recordId);
    if (!revoked) {
        AppToast::showToastCenter(Messages::text("coupon_verify_fail"));
        co_return DeleteOutcome::failed;
    }
    if (deletedCallback)
        deletedCallback();
    _removeRecord(recordId);
    co_return DeleteOutcome::deleted;
}

// Clears voucher goods from the cart one line at a time, with a confirmation for each. True means
// that the caller may go on clearing the rest; false means that at least one voucher line was not
// dealt with.
QCoro::Task<bool> CouponVerifyUtil::clearCouponGoods(QMap<QString, CouponRecord> records, QList<GoodsInfo> lines,
                                                     LineRemover remover)
{
    if (records.isEmpty())
        co_return true;
    cvLog(QStringLiteral("清空购物车核销记录: ") + records.keys().join(QLatin1Char(',')));
    // The voucher lines are collected first, so the remover can change the cart without disturbing
    // this loop.
    QList<GoodsInfo> voucherLines;
    for (const GoodsInfo &line : lines)
        if (isCouponGood(line))
            voucherLines << line;
    for (const GoodsInfo &line : voucherLines) {
        // Left empty on purpose: deleteCouponGoods tests callbacks before calling them, and here
        // the outcome and the remover take their place.
        std::function<void()> keep, deleted;
        const DeleteOutcome outcome = co_await deleteCouponGoods(keep, line, deleted);
        // Stops at the first line that is kept or fails, without restoring earlier ones. With
        // three voucher lines and the second kept, the first is gone, the third is never asked
        // about and the result is false.
        if (outcome != DeleteOutcome::deleted)
            co_return false;
        // The line leaves the cart only after its voucher was revoked; the reverse order could
        // lose the line while the voucher stays redeemed.
        const bool removed = remover ? co_await remover(line) : false;
        if (!removed)
            co_return false;
    }
    co_return true;
}

