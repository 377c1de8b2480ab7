/*
 * Carries out what the operation column, the goods cards and the cart pane ask for, by changing
 * one shared cart state and then having the server price it again. Most changes pass through
 * updateGoodListInfo or startCalculate into goodsCalculate, which numbers the request, waits,
 * drops an outdated answer and writes amounts, activity, coupon and lines back. The option panels
 * open beside one stored anchor item, and their answers return through the same path. Edits go
 * into the cart before the calculation starts, because the request is built from the cart at that
 * moment. Goods-card counts are kept in step by separate count messages.
 */
#include "module/quick_meal/quick_meal_operation_panel_utils.h"

#include "intl/messages.h"
#include "module/config/advance_coupon_provider.h"
#include "module/config/order_meal_hooks.h"
#include "module/checkout_rows/options_discounts_state.h"
#include "module/config/cart_price_edit.h"
#include "module/config/goods_util.h"
#include "pub/constants/flag_codes.h"
#include "pub/service/init_must_goods_util.h"
#include "module/config/selling_dialogs.h"
#include "module/options/options_remark_state.h"
#include "utils/app_clock.h"
#include "module/config/init_goods_detail.h"
#include "module/member/member_benefits_logic.h"
#include "module/member/member_information_logic.h"
#include "module/operation_panel_widget/attached_option_panel.h"
#include "module/options/options_line_session.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/optional_text.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/ext/int_formating.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/service/cache_service.h"
#include "utils/app_toast.h"

#include <cmath>

namespace {

QuickMealCartState &qmCart() { return QuickMealCartState::instance(); }
QuickMealCheckoutState &qmCheckout() { return QuickMealCheckoutState::instance(); }

// A missing setting counts as off, so weighing anchors are then left alone.
bool qmContinuousWeighOn()
{
    return SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleContinuousWeighSwitch), false).value_or(false);
}

// Any row counts here, deposits and voucher rows alike. This is stricter than the column's
// editingAllowed rule, which lets group-buy vouchers pass.
bool qmPaymentsOnOrder() { return !qmCheckout().payList().isEmpty() || !qmCheckout().depositPayList().isEmpty(); }

// Lines are matched by itemId, not by SKU, because the same SKU can stand in the cart twice, for
// example after giveGoodInfo splits a line. The result is -1 when the line is gone.
int qmIndexOf(const GoodsInfo &line)
{
    const QList<GoodsInfo> &lines = qmCart().goodsList();
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).itemId == line.itemId)
            return i;
    return -1;
}

// One anchor shared by the panels opened here. The QPointer turns null by itself when the QML item
// is destroyed, so no dangling pointer is handed on.
QPointer<QQuickItem> &qmPanelContext()
{
    static QPointer<QQuickItem> context;
    return context;
}

// What the open line panel has put into the cart for the selected line: the line it opened with,
// then each change it wrote back at once. An answer equal to it brings nothing the cart does not
// hold already; writing it again would put the panel's copy over the line as the server has
// priced it since (its `uniqueId`, its statistics) until yet another answer comes back.
std::optional<entity::Json> &qmPanelWritten()
{
    static std::optional<entity::Json> written;
    return written;
}

// The answer of a line panel for the selected line, then a calculation.
void qmAnswerPanelLine(const GoodsInfo &line)
{
    // The comparison has to come before the reset, which ends the record for this panel. If the
    // panel wrote a change back at once and was then confirmed unchanged, the two JSON values
    // match and a calculation is enough. Otherwise the answer replaces the line that is selected
    // now, not the one that was selected when the panel opened.
    const bool held = qmPanelWritten() && *qmPanelWritten() == line.toJson();
    qmPanelWritten().reset();
    if (held)
        QuickMealOperationPanelUtils::startCalculate();
    else
        QuickMealOperationPanelUtils::updateGoodListInfo(line, qmCart().selectIndex());
}

// An order discount with no field given is no discount at all and is left out of the request.
bool qmHasDiscount(const OrderDiscount &d)
{
    // A remark alone is enough to make the discount count as given.
    return d.discountType || d.orderReduceAmt || d.orderRate || d.remark;
}

} // namespace

// ---- the goods browser ------------------------------------------------------------------------

QCoro::Task<> QuickMealOperationPanelUtils::addGoodsFromCard(SpuList goods, std::optional<qint64> stock)
{
    // The permission query comes first and may wait for an answer. The counts below are therefore
    // read after it, so that they reflect the cart as it is once permission is granted.
    const QString title = Messages::text("account_authorization_orderAddGoods");
    if (!co_await StaffPermissionHelper::staffPermissionQuery(title, StaffPermissionType::orderAddGoods))
        co_return;
    const QString spuId = goods.spuId.value_or(QString());
    // The cart's own count, whatever the card was given.
    const std::optional<qint64> counted = qmCart().inCartCounts().contains(spuId)
                                              ? std::optional<qint64>(qmCart().inCartCounts().value(spuId))
                                              : goods.badgeNum;
    const qint64 inCart = counted.value_or(0);
    // A saleMaxNum of 0 or none means no limit, and weighed goods are exempt because their
    // quantity is not a number of pieces. With a limit of 3, a card that already has 3 in the cart
    // is refused and one with 2 goes on.
    if (goods.saleMaxNum && *goods.saleMaxNum != 0 && !GoodsUtil::isWeightGood(goods.spuType) && inCart >= *goods.saleMaxNum) {
        AppToast::showToastCenter(Messages::text(QStringLiteral("quotaToast"),
                                                 {goods.spuName.value_or(QString()), QString::number(*goods.saleMaxNum),
                                                  goods.unitName.value_or(QString())}));
        LogWork::writeLog(spuId + QStringLiteral(" 商品限购"), LogErrorType::logic);
        co_return;
    }
    if (stock && (!counted || *counted != 0) && inCart >= *stock) {
        AppToast::showToastCenter(Messages::text("dialog_stockLack"));
        co_return;
    }
    InitGoodsDetailOptions options;
    options.isFromQuickMeal = true;
    co_await InitGoodsDetail::initSpu2GoodsDetail(std::move(goods), std::move(options));
}

QHash<QString, qint64> QuickMealOperationPanelUtils::inCartCounts() { return qmCart().inCartCounts(); }

// The count n is a change, not a new total, and may be negative: modifyGoodsNum reports a line
// going from 5 to 3 as add with -2. Missing SPU or group ids are sent as empty strings.
void QuickMealOperationPanelUtils::postCount(bool add, qint64 n, const GoodsInfo &line)
{
    qmCart().updateGoodsSpuTotalItem(
        TabBarBadgeEvent(false, int(n), add, line.spuId.value_or(QString()), line.groupId.value_or(QString())));
}

void QuickMealOperationPanelUtils::postAllCountsToZero() { qmCart().updateGoodsSpuTotalItem(TabBarBadgeEvent::clearAll()); }

// ---- quantities -------------------------------------------------------------------------------

void QuickMealOperationPanelUtils::updateGoodsNum(qint64 n, bool add, int index)
{
    // An index of -1 stands for the selected line. An index without a line ends the call with
    // nothing changed.
    const int at = index == -1 ? qmCart().selectIndex() : index;
    GoodsInfo *line = qmCart().lineAt(at);
    if (!line)
        return;
    const qint64 next = line->num.value_or(0) + (add ? n : -n);
    line->num = next;
    // Reaching 0 or less removes the line instead of keeping it with no pieces. The copy is needed
    // because the pointer leads into the cart's own list, which the removal changes.
    if (next <= 0) {
        const GoodsInfo gone = *line;
        deleteGoodsList(gone);
        return;
    }
    // The line was edited in place, so the list has to be republished for its watchers. The copy
    // keeps the ids for postCount independent of what republishing and calculating do to the list
    // behind the pointer.
    const GoodsInfo changed = *line;
    qmCart().republishGoodsList();
    startCalculate();
    postCount(add, n, changed);
}

// The checks run from the order to the line: payments, a selected line, the general maximum,
// stock, then the purchase limit. The first one that fails shows its toast and ends the tap, so at
// most one message appears. A missing quantity counts as 0.
void QuickMealOperationPanelUtils::increasedNum()
{
    if (qmPaymentsOnOrder()) {
        AppToast::showToastCenter(Messages::text("cannotOperateQuantityToast"));
        return;
    }
    const GoodsInfo *line = qmCart().lineAt(qmCart().selectIndex());
    if (!line)
        return;
    const qint64 q = line->num.value_or(0);
    if (q >= maxNum) {
        AppToast::showToastCenter(Messages::text("dialog_max999"));
        return;
    }
    const CacheService::SkuPtr sku = CacheService::instance().getSkuInfoBySkuId(line->skuId);
    // Stock is compared with the quantity before the increase: with 5 in stock, a line at 4 may
    // still grow to 5, while a line at 5 is refused. An unknown SKU or one without a stock figure
    // is not limited.
    if (sku && sku->latestStockNum && entity::numberToDouble(*sku->latestStockNum) <= double(q)) {
        AppToast::showToastCenter(Messages::text("dialog_stockLack"));
        return;
    }
    if (line->saleMaxNum && *line->saleMaxNum != 0 && q >= *line->saleMaxNum) {
        const QString name = OptionalText::filled(line->languageSkuName) ? *line->languageSkuName : line->skuName.value_or(QString());
        const QString unit = OptionalText::filled(line->unitName) ? *line->unitName : QStringLiteral("份");
        AppToast::showToastCenter(Messages::text(QStringLiteral("dialog_limitedPurchase"),
                                                 {name, QString::number(*line->saleMaxNum), unit}));
        return;
    }
    updateGoodsNum(1, true);
}

// Takes one piece off while at least 2 are there and removes the line otherwise, so 2 becomes 1
// and 1 becomes a removal. Weighed goods are left alone, since their amount is a weight. With an
// empty cart the tap just resets the price display.
void QuickMealOperationPanelUtils::decreasedNum()
{
    if (qmPaymentsOnOrder()) {
        AppToast::showToastCenter(Messages::text("cannotOperateQuantityToast"));
        return;
    }
    if (qmCart().goodsList().isEmpty()) {
        order_meal_out::resetPriceDisplay();
        return;
    }
    const GoodsInfo *selected = qmCart().lineAt(qmCart().selectIndex());
    if (!selected || GoodsUtil::isWeightGood(selected->spuType))
        return;
    // Copied because the removal below takes the line out of the list that `selected` points into.
    const GoodsInfo line = *selected;
    if (line.num.value_or(0) >= 2) {
        updateGoodsNum(1, false);
        return;
    }
    deleteGoodsList(line);
    qmCart().changeSelectIndex(0);
    qmCart().changeSubSelectIndex(std::nullopt);
    order_meal_out::sendSelectedGoodsIndex(0);
    if (!qmCart().goodsList().isEmpty() && !InDishes::instance().state())
        InDishes::instance().setState(true);
}

// Sets an absolute quantity, where updateGoodsNum applies a step. The line is looked up again by
// itemId because the caller's copy may be outdated; if it has left the cart, nothing happens.
void QuickMealOperationPanelUtils::modifyGoodsNum(qint64 number, const GoodsInfo &line)
{
    if (line.num.has_value() && *line.num == number)
        return;
    const int at = qmIndexOf(line);
    GoodsInfo *held = qmCart().lineAt(at);
    if (!held)
        return;
    // The old number has to be read before it is overwritten, since the count message carries the
    // difference. From 5 to 3 it posts -2. Setting a plain line of 3 to 0 beside other lines
    // removes it with its number already 0, so the removal reports 0 pieces and the -3 posted at
    // the end does the counting.
    const qint64 old = held->num.value_or(0);
    held->num = number;
    const GoodsInfo changed = *held;
    if (number != 0) {
        qmCart().republishGoodsList();
        startCalculate();
    } else {
        deleteGoodsList(changed);
    }
    // Removing the only line already set every count to 0.
    if (!(number == 0 && qmCart().goodsList().isEmpty()))
        postCount(true, number - old, changed);
}

// ---- removing ---------------------------------------------------------------------------------

void QuickMealOperationPanelUtils::deleteGoodsList(const GoodsInfo &line)
{
    // A voucher line cannot just be dropped, because its voucher has to be dealt with first. The
    // removal and the clearing of its record are handed to deleteCouponGoods as a callback. The
    // line travels as a coroutine parameter, which is copied into the coroutine's frame and so
    // outlives this call and the caller's reference.
    if (!CouponVerifyUtil::isCouponGood(line)) {
        _doDeleteGoods(line);
        return;
    }
    [](GoodsInfo kept) -> QCoro::Task<> {
        co_await CouponVerifyUtil::instance().deleteCouponGoods({}, kept, [kept] {
            QuickMealOperationPanelUtils::_doDeleteGoods(kept);
            advanceCouponProvider().removeRecord(kept.verificationRecordId.value_or(QString()));
        });
    }(line);
}

// Removes one line and brings selection, order fields and card counts into line with what remains.
// The line is read again after deleteGoodsFromTrolley, so it must be a copy and not a reference
// into the cart's list; the callers here copy first.
void QuickMealOperationPanelUtils::_doDeleteGoods(const GoodsInfo &line)
{
    const bool continuous = qmContinuousWeighOn();
    if (continuous && GoodsUtil::isWeightGood(line.spuType)) {
        // The weight of the removed line goes back to the weighing anchor (never below 0 there).
        const CacheService::DetailPtr detail = CacheService::instance().queryGoodsDetailByMap(line.spuId);
        // Converts the line's weight into the anchor's whole units: 0.25 with a factor of 1000
        // gives back 250. Without details, or with a factor that is not a number above 0, the
        // anchor stays as it is.
        bool ok = false;
        const double factor = detail && detail->unitRules ? detail->unitRules->toDouble(&ok) : 0.0;
        if (ok && factor > 0)
            order_meal_out::subtractContinuousWeigh(qint64(std::llround(line.goodsWeight.value_or(0.0) * factor)));
    }
    if (qmIndexOf(line) < 0)
        return;
    // Has to be decided before the removal, while the line still counts. It chooses between
    // resetting the order's fields and merely moving the selection, and later between clearing all
    // card counts and lowering one.
    const bool last = qmCart().goodsList().size() == 1;
    qmCart().deleteGoodsFromTrolley(line);
    if (last) {
        // The next order starts afresh; the table, guests, member and payments stay.
        if (continuous)
            order_meal_out::resetContinuousWeigh();
        QuickMealCartState &cart = qmCart();
        cart.setSelectGoodsInfo(std::nullopt);
        cart.changeRemark(QString());
        cart.changeSelectIndex(0);
        cart.changeOrderDiscount(OrderDiscount());
        cart.setWholePack(false);
        cart.setGoodsAllStatistic(AllStatisticGoods());
        cart.setLastGoodsInfoSkuId(QString());
        cart.setCouponEntity(std::nullopt);
        cart.setOrderRealAmt(0);
        cart.setOrderAmt(0);
        cart.setDishesCode(std::nullopt);
        advanceCouponProvider().clearRecords();
    } else if (qmCart().selectIndex() >= qmCart().goodsCount()) {
        // Keeps the selection on an existing line: with 3 lines and the last one selected,
        // removing it leaves 2 lines and moves the selection from 2 to 1.
        qmCart().changeSelectIndex(qmCart().goodsCount() - 1);
    }
    qmCart().republishGoodsList();
    startCalculate();
    if (last)
        postAllCountsToZero();
    else
        postCount(false, line.num.value_or(1), line);
}

// ---- clearing ---------------------------------------------------------------------------------

QCoro::Task<> QuickMealOperationPanelUtils::clearShoppingTrolley(bool isCheckout, bool isLogout)
{
    // Empties the cart and the checkout together, so that nothing of this order, such as table,
    // guests, payments, deposits or coupon, reaches the next one. This goes further than removing
    // the last line, which keeps table, member and payments.
    if (qmContinuousWeighOn())
        order_meal_out::resetContinuousWeigh();
    QuickMealCartState &cart = qmCart();
    QuickMealCheckoutState &checkout = qmCheckout();
    cart.setSelectGoodsInfo(std::nullopt);
    cart.clearAllGoodsInfo();
    cart.changeRemark(QString());
    cart.changeSelectIndex(0);
    cart.changeOrderDiscount(OrderDiscount());
    cart.setWholePack(false);
    cart.setGoodsAllStatistic(AllStatisticGoods());
    cart.setLastGoodsInfoSkuId(QString());
    cart.setCouponEntity(std::nullopt);
    // The member page holds its own coupon choice besides the cart's, so both have to be dropped.
    // The page may not exist, in which case there is nothing to reset.
    if (MemberBenefitsLogic *benefits = MemberBenefitsLogic::to())
        benefits->selectCouponEntity.reset();
    cart.setOrderRealAmt(0);
    cart.setOrderAmt(0);
    cart.setDishesCode(std::nullopt);
    cart.setTableId(QString());
    cart.setTableInfo(std::nullopt);
    cart.changePeopleNum(1);
    cart.setServiceFeeList({});
    cart.changePackageFee();
    checkout.setBusiOrderId(std::nullopt);
    checkout.setIsSkip(false);
    cart.setTaxAmount(std::nullopt);
    cart.setIncludeTaxAmount(std::nullopt);
    checkout.changeIsPrintAccountTicket(QStringLiteral("1"));
    checkout.changePayList({});
    checkout.changeHasPayAmount(0);
    checkout.changeDepositTotalRemainAmount(0);
    checkout.changeDepositPayList({});
    checkout.changeHasCreditPay(false);
    checkout.setSelectCreditDetail(std::nullopt);
    cart.setTel(std::nullopt);
    InDishes::instance().setState(true);
    advanceCouponProvider().clearRecords();
    // After a checkout the activity, the rounding choices and the member's name go too, and no
    // calculation is sent. On logout those fields stay and the calculation is skipped as well. In
    // the remaining case the emptied cart is calculated, and the counts are cleared after that
    // answer has been handled.
    if (isCheckout) {
        cart.setActId(std::nullopt);
        cart.setIsUseAuto(QStringLiteral("1"));
        cart.changeWipeType();
        cart.setManualWipeType(QStringLiteral("0"));
        cart.changeManualWipeAmt(0);
        cart.setVipName(std::nullopt);
    } else if (!isLogout) {
        co_await goodsCalculate();
    }
    postAllCountsToZero();
}

// Used for changes that take effect while the panel is still open. The JSON is recorded before the
// line is moved away, so that qmAnswerPanelLine can later recognise the same content and leave the
// cart's line as it is.
void QuickMealOperationPanelUtils::writePanelChange(GoodsInfo line)
{
    qmPanelWritten() = line.toJson();
    updateGoodListInfo(std::move(line), qmCart().selectIndex());
}

// The write has to come first: goodsCalculate builds its request before its first wait, so a line
// stored afterwards would be missing from it.
void QuickMealOperationPanelUtils::updateGoodListInfo(GoodsInfo line, int index)
{
    qmCart().updateGoodsInfoList(std::move(line), index);
    startCalculate();
}

// ---- calculation ------------------------------------------------------------------------------

RequestGoodsCalculate QuickMealOperationPanelUtils::buildCalculateRequest(qint64 seqId)
{
    // Collects the request from the cart's present state without changing it. An order discount
    // with no field set is left out, a missing table becomes an empty string, and the member flag
    // is filled in only while a member page exists. The seqId is what the answer is later matched
    // by.
    const QuickMealCartState &cart = qmCart();
    RequestGoodsCalculate::Args args;
    args.goodsInfo = cart.goodsList();
    args.remark = cart.remark();
    if (qmHasDiscount(cart.orderDiscount()))
        args.orderDiscount = cart.orderDiscount();
    args.tableId = cart.tableId().value_or(QString());
    args.tel = cart.tel();
    args.peopleNum = cart.peopleNum();
    args.seqId = seqId;
    args.actId = cart.actId();
    args.isUseAuto = cart.isUseAuto();
    args.wipeType = cart.wipeType();
    args.manualWipeType = cart.manualWipeType();
    args.manualWipeAmt = cart.manualWipeAmt();
    args.isUpdateInfo = cart.goodsModifyIsUpdateInfo();
    args.countryDialCode = cart.countryDialCode();
    args.couponEntity = cart.couponEntity();
    if (MemberInformationLogic *members = MemberInformationLogic::to())
        args.useMemberFlag = members->currentMember().useMemberFlag;
    return RequestGoodsCalculate(std::move(args));
}

// Starts the calculation and does not wait. A QCoro task begins at once and keeps running after
// its handle is dropped, so the caller carries on while the reply is pending. The success flag is
// lost here; callers that must wait use goodsCalculate directly.
void QuickMealOperationPanelUtils::startCalculate(bool act) { goodsCalculate(act); }

// Stores the activity the server actually applied. With act set, an answer without an activity id
// tells the cashier that the conditions were not met. An activity marked as not used shows the
// server's message and is dropped, and an empty id is stored as none.
void QuickMealOperationPanelUtils::applyActivity(const ReturnGoodsCalculateDetail &detail, bool act)
{
    std::optional<QString> id = detail.activity ? detail.activity->activityId : std::nullopt;
    if (act && !OptionalText::filled(id))
        AppToast::showToastCenter(Messages::text("notMeetingTheParticipationConditionsForThisActivityToast"));
    if (detail.activity && detail.activity->used == 0) {
        AppToast::showToastCenter(detail.activity->msg.value_or(QStringLiteral("未返回信息")));
        id.reset();
    } else if (!OptionalText::filled(id)) {
        id.reset();
    }
    // No new calculation: the answer already is the one for this activity.
    qmCart().setActId(id);
}

// Passing none takes the coupon off. It is stored before the calculation starts because the
// request reads it from the cart.
void QuickMealOperationPanelUtils::updateCouponEntity(std::optional<CouponEntity> coupon)
{
    qmCart().setCouponEntity(std::move(coupon));
    startCalculate();
}

// Sends the cart for pricing and applies the answer if it is still the current one. False means
// that no usable total came back. True also covers an answer dropped as outdated, so it does not
// prove that this call changed the cart.
QCoro::Task<bool> QuickMealOperationPanelUtils::goodsCalculate(bool act)
{
    // Whatever is needed after the wait is captured now, since the cart may change while the
    // request is under way. The sent lines, the phone number and the update flag have to describe
    // this request and not a later cart.
    const qint64 seqId = UserInfoManager::instance().nextCalculateSeqId();
    const RequestGoodsCalculate request = buildCalculateRequest(seqId);
    const QList<GoodsInfo> sentLines = qmCart().goodsList();
    const bool sentTel = OptionalText::filled(request.tel);
    const bool sentUpdateInfo = request.isUpdateInfo.value_or(false);
    const QString body = requestGoodsCalculateToJson(request);
    CartCalculationStatus &status = qmCart().calculationStatus();
    status.started(seqId);
    const auto reply = co_await PayFirstOrderApi::instance().orderView(body, false);
    if (!reply) {
        // The cart says the total could not be calculated (why, and a retry); nothing is paid from it.
        status.ended(seqId, reply.error().toastText());
        co_return false;
    }
    // A reply without its figures ("00" with no detail, or a detail without the amount due) is no total.
    if (!*reply || !(*reply)->detail || !(*reply)->detail->orderRealAmt) {
        // An answer without figures that is also outdated is no failure of the current total, so
        // it ends quietly and counts as handled.
        if (*reply && (*reply)->detail && (*reply)->detail->seqId != UserInfoManager::instance().calculateSeqId) {
            status.ended(seqId);
            co_return true;
        }
        LogWork::writeLog(QStringLiteral("QuickMeal goodsCalculate: 计算结果无金额, 合计未算出 seqId=") + QString::number(seqId),
                          LogErrorType::logic);
        status.ended(seqId, QString());
        co_return false;
    }
    const ReturnGoodsCalculateDetail detail = *(*reply)->detail;
    // Drops answers that have been overtaken. If quick taps sent requests 7 and 8 and the reply to
    // 7 comes in last, 7 no longer equals the current id, and applying it would bring old amounts
    // and lines back.
    if (detail.seqId != UserInfoManager::instance().calculateSeqId) {
        status.ended(seqId);
        co_return true;
    }
    if (!detail.goodsList) {
        // A reply that lost its lines is not an empty cart: the lines stay for the next change.
        LogWork::writeLog(QStringLiteral("QuickMeal goodsCalculate: 计算结果无商品列表, 保留购物车 seqId=") +
                              QString::number(seqId),
                          LogErrorType::logic);
        status.ended(seqId, QString());
        co_return false;
    }
    applyAnswer(detail, act, sentTel);
    status.ended(seqId);
    // The amounts are already in place; the lines follow last. When this request asked for an
    // update, the sent lines are first compared with the answered ones, so that vouchers of goods
    // missing from the answer can be handled before the cart's lines are replaced.
    const QList<GoodsInfo> goods = *detail.goodsList;
    if (sentUpdateInfo)
        co_await advanceCouponProvider().checkAndRevokeMissingCouponGoods(goods, sentLines);
    applyAnswerLines(goods);
    co_return true;
}

// Writes the order-level part of the answer: amounts, price display, second screen, activity,
// coupon and member views. The lines are left to applyAnswerLines. goodsCalculate has already made
// sure that the amount due is present.
void QuickMealOperationPanelUtils::applyAnswer(const ReturnGoodsCalculateDetail &detail, bool act, bool sentTel)
{
    qmCart().setGoodsCalculate(detail);
    order_meal_out::writePriceDisplay(IntFormating::currencyFormatWithDef(detail.orderRealAmt.value_or(0)));
    order_meal_out::showSubOrderPage(detail.toJson());
    applyActivity(detail, act);
    // A coupon the server did not use is removed from the cart, which starts another calculation.
    // That request carries no coupon, so the same refusal does not start a further round.
    if (detail.coupon && detail.coupon->used == Flag::no) {
        AppToast::showToastCenter(detail.coupon->msg.value_or(QStringLiteral("未返回信息")));
        updateCouponEntity(std::nullopt);
    }
    if (sentTel) {
        // The member views redraw with the new amounts, and the balance payment follows the new total.
        if (MemberInformationLogic *members = MemberInformationLogic::to())
            Q_EMIT members->changed();
        if (MemberBenefitsLogic *benefits = MemberBenefitsLogic::to())
            benefits->setPayAmount(true);
    }
}

// The answer can hold fewer lines than before, so the selection is brought back into range: with 2
// lines left, 4 becomes 1. With none left it becomes 0 and not -1.
void QuickMealOperationPanelUtils::applyAnswerLines(QList<GoodsInfo> lines)
{
    QuickMealCartState &cart = qmCart();
    cart.resetShoppingTrolleyGoodsInfoList(std::move(lines));
    if (cart.selectIndex() >= cart.goodsCount())
        cart.changeSelectIndex(std::max(0, cart.goodsCount() - 1));
}

// ---- held orders ------------------------------------------------------------------------------

void QuickMealOperationPanelUtils::depositReceipt() { depositReceiptTask(); }

// Sets the order aside and frees the screen. The cart has to be copied before it is cleared,
// voucher records included, because clearing empties both. The vouchers stay with the held order:
// this path does not go through the cart pane's clearing, which runs clearCouponGoods on them.
QCoro::Task<> QuickMealOperationPanelUtils::depositReceiptTask()
{
    const QuickMealCartState &cart = qmCart();
    TakeOrderList held;
    held.goodsList = cart.goodsList();
    held.tableId = cart.tableId().value_or(QString());
    held.tableInfo = cart.tableInfo();
    held.remark = cart.remark();
    held.peopleNum = cart.peopleNum();
    held.orderDiscount = cart.orderDiscount();
    held.isWholePack = cart.isWholePack();
    held.dishesCode = cart.dishesCode();
    held.allStatisticGoods = cart.goodsAllStatistic();
    held.couponRecords = advanceCouponProvider().state();
    QuickMealReceiptTakeOrderListNotifier::instance().addReceiptTakeOrderList(std::move(held));
    co_await clearShoppingTrolley();
}

// Puts a held order back, with its voucher records, and prices it again, since the stored figures
// may be old. The selection is not set here; applyAnswerLines brings it into range if needed once
// the answer arrives.
QCoro::Task<> QuickMealOperationPanelUtils::receiptGoodsInfo(TakeOrderList held)
{
    if (qmContinuousWeighOn())
        order_meal_out::resetContinuousWeigh();
    QuickMealCartState &cart = qmCart();
    cart.resetShoppingTrolleyGoodsInfoList(held.goodsList);
    cart.setTableId(held.tableId);
    cart.setTableInfo(held.tableInfo);
    cart.changeRemark(held.remark);
    cart.changePeopleNum(held.guestCount());
    cart.changeOrderDiscount(held.orderDiscount);
    cart.setWholePack(held.isWholePack);
    cart.setDishesCode(held.dishesCode);
    cart.setGoodsAllStatistic(held.allStatisticGoods);
    advanceCouponProvider().addRecordMap(held.couponRecords);
    // The goods cards count what came back.
    cart.resetCountsFromLines(held.goodsList);
    co_await goodsCalculate();
}


// ---- SKU and options panel ------------------------------------------------------------------------

void QuickMealOperationPanelUtils::setPanelContext(QQuickItem *context) { qmPanelContext() = context; }

// Opens the SKU and practice panel for the given line, or for the selected one when none is given.
// With isAdd the confirmed result becomes a new cart line; otherwise it goes back to the selected
// line through qmAnswerPanelLine.
QCoro::Task<> QuickMealOperationPanelUtils::openSpecificationMethod(std::optional<GoodsInfo> line, bool isAdd)
{
    std::optional<GoodsInfo> edited = line;
    if (!edited)
        if (const GoodsInfo *selected = qmCart().lineAt(qmCart().selectIndex()))
            edited = *selected;
    if (!edited)
        co_return;
    // Read before the panel opens because the selected set-meal item is cleared once it closes. An
    // added line is not in the cart yet, so there is nothing recorded for a later comparison.
    const std::optional<int> itemIndex = qmCart().subSelectIndex();
    if (isAdd)
        qmPanelWritten().reset();
    else
        qmPanelWritten() = edited->toJson();
    // The panel receives a bare object pointer, so this coroutine has to own the session across
    // the wait. The edited line is read from the session afterwards; the panel's result merely
    // tells confirmed from cancelled.
    auto session = std::make_unique<OptionsLineSession>(*edited, itemIndex, true, qmContinuousWeighOn());
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session.get())}};
    const QString view = QString::fromLatin1(OptionsLineSession::mainTag);
    const std::optional<QVariant> result =
        co_await showAttachedOptionPanel(qmPanelContext(), view, properties, view, true, [] {});
    qmCart().setSelectGoodsInfo(std::nullopt);
    qmCart().changeSubSelectIndex(std::nullopt);
    if (!result || !result->isValid()) {
        CouponVerifyUtil &coupons = CouponVerifyUtil::instance();
        const QString recordId = edited->verificationRecordId.value_or(QString());
        if (!recordId.isEmpty() && coupons.isVerificationCouponGoods
            && CouponVerifyUtil::isPackageCoupon(edited->isPackageCouponDeduction)) {
            // The voucher is spent but its set meal is not in the cart: add it after all, or
            // give the voucher back.
            const std::optional<bool> answer = co_await SellingDialogs::current().cancelOverlay(
                Messages::text("group_purchase_first"), Messages::text("coupon_verify_group_goods_no_add_tips"),
                Messages::text("coupon_verify_add_goods_tips"), Messages::text("coupon_cancel_tips"));
            LogWork::writeLog(QStringLiteral("团购券核销或者取消:") + (answer ? (*answer ? QStringLiteral("true") : QStringLiteral("false"))
                                                                                   : QStringLiteral("null"))
                                  + QStringLiteral(" verificationRecordId:") + recordId,
                              LogErrorType::coupon);
            // Yes opens the panel again in add mode. No, as well as a dialog closed without an
            // answer, leads to revoking the voucher by its record id, so that it is not left spent
            // without goods in the cart.
            if (answer.value_or(false)) {
                co_await openSpecificationMethod(line, true);
                co_return;
            }
            co_await coupons.revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, std::nullopt, recordId);
            LogWork::writeLog(QStringLiteral("撤销团购核销成功，结束核销流程 verificationRecordId:") + recordId, LogErrorType::coupon);
            co_return;
        }
        // Cancelling any other addition during a voucher check still has to end that check. A
        // cancelled edit does not end it here.
        if (isAdd && coupons.isVerificationCouponGoods)
            coupons.finishVerificationCouponGoods();
        co_return;
    }
    if (isAdd)
        InitGoodsDetail::addGoodsInfoToShoppingTrolley(session->line);
    else
        qmAnswerPanelLine(session->line);
    if (CouponVerifyUtil::instance().isVerificationCouponGoods)
        CouponVerifyUtil::instance().finishVerificationCouponGoods();
}

// ---- the cart pane's clearing -------------------------------------------------------------------

QCoro::Task<> QuickMealShopTrolleyUtils::clearShoppingTrolley(bool isLogout)
{
    // Vouchers are handled before the cart is emptied, since clearing also drops their records. If
    // clearCouponGoods does not report success, the clearing stops and the rest of the order
    // stays.
    const QMap<QString, CouponRecord> records = advanceCouponProvider().state();
    if (!records.isEmpty()) {
        const bool allGone = co_await CouponVerifyUtil::instance().clearCouponGoods(
            records, qmCart().goodsList(), [](GoodsInfo line) -> QCoro::Task<bool> {
                // Whether the line really went is judged by the line count: from 3 to 2 is a
                // success, and an unchanged count is reported as false.
                const int before = qmCart().goodsCount();
                qmCart().deleteGoodsFromTrolley(line);
                co_return qmCart().goodsCount() < before;
            });
        if (!allGone)
            co_return;
    }
    co_await QuickMealOperationPanelUtils::clearShoppingTrolley(false, isLogout);
    // Has to come after the clearing, because the calculation of the emptied cart may write its
    // own answer to the second screen.
    order_meal_out::showSubOrderPage(std::nullopt);
}

// ---- line options -------------------------------------------------------------------------------

namespace {

// The option panel `view` under its own tag beside the operation column.
QCoro::Task<std::optional<QVariant>> qmShowOption(QString view, QVariantMap properties)
{
    // The tag needs its own copy: view is moved in the same call, and the order in which arguments
    // are evaluated is not fixed.
    const QString tag = view;
    return showAttachedOptionPanel(qmPanelContext(), std::move(view), std::move(properties), tag, true, [] {});
}

bool qmSelectionInside() { return qmCart().lineAt(qmCart().selectIndex()) != nullptr; }

} // namespace

// Copies a line by writing it to JSON and reading it back. If reading fails, the failure is logged
// and a plain copy is returned, so callers always get a line.
GoodsInfo QuickMealOperationPanelUtils::copyLine(const GoodsInfo &line)
{
    auto read = GoodsInfo::fromJson(line.toJson());
    if (!read) {
        LogWork::writeLog(QStringLiteral("QuickMealOperationPanelUtils.copyLine: 复制商品失败"), LogErrorType::logic);
        return line;
    }
    GoodsInfo copy = std::move(*read);
    // The wire form leaves the top-level voucher id out; the cart keeps it on the copy.
    copy.verificationRecordId = line.verificationRecordId;
    return copy;
}

void QuickMealOperationPanelUtils::closeAllOptions() { OverlayManager::instance().closeAllAttached(); }

QCoro::Task<> QuickMealOperationPanelUtils::openOptionsReinforced()
{
    closeAllOptions();
    // Outside the cart the panel opens empty.
    const GoodsInfo *selected = qmCart().lineAt(qmCart().selectIndex());
    // An empty line stands in when nothing is selected, so the panel can still be shown. Its
    // answer is ignored in that case, because there is no cart line to write it to.
    const GoodsInfo line = selected ? *selected : GoodsInfo();
    const bool inside = selected != nullptr;
    if (inside)
        qmPanelWritten() = line.toJson();
    auto session = std::make_unique<OptionsLineSession>(line, qmCart().subSelectIndex(), true);
    const QVariantMap properties{{QStringLiteral("session"), QVariant::fromValue<QObject *>(session.get())}};
    const std::optional<QVariant> result = co_await qmShowOption(QString::fromLatin1(OptionsLineSession::reinforcedTag), properties);
    if (result && result->isValid() && inside)
        qmAnswerPanelLine(session->line);
}

QCoro::Task<> QuickMealOperationPanelUtils::openOptionsDiscounts(GoodsInfo copy)
{
    closeAllOptions();
    const QVariantMap properties{{QStringLiteral("goodsInfo"), QVariant::fromValue(copy)}};
    const std::optional<QVariant> result = co_await qmShowOption(QString::fromLatin1(OptionsDiscountsPreferentialState::tag), properties);
    // A cancelled panel, or a result of another type, changes nothing. The type is checked because
    // value() would otherwise give a default line that overwrites the selected one.
    if (!result || result->metaType() != QMetaType::fromType<GoodsInfo>())
        co_return;
    // With an activity set, a manual line discount switches the automatic flag to 0. This has to
    // precede updateGoodListInfo, whose calculation reads the flag while building its request.
    const std::optional<QString> actId = qmCart().actId();
    if (actId && !actId->isEmpty())
        qmCart().setIsUseAuto(QStringLiteral("0"));
    updateGoodListInfo(result->value<GoodsInfo>(), qmCart().selectIndex());
}

// Takes the gift or discount off the line at the given index; the calculation that follows brings
// back the normal price.
void QuickMealOperationPanelUtils::removeGiveUpdateGoodsInfo(GoodsInfo line, int index)
{
    line.cashierGoodsDiscount.reset();
    updateGoodListInfo(std::move(line), index);
}

QCoro::Task<> QuickMealOperationPanelUtils::openGiveGoodInfo(GoodsInfo line)
{
    closeAllOptions();
    auto answer = std::make_unique<OptionsDiscountsGiveAnswer>();
    const QVariantMap properties{{QStringLiteral("goodsInfo"), QVariant::fromValue(line)},
                                 {QStringLiteral("answer"), QVariant::fromValue<QObject *>(answer.get())}};
    const std::optional<QVariant> result = co_await qmShowOption(QString::fromLatin1(OptionsDiscountsGiveState::tag), properties);
    // The panel answers with the number of pieces to give away. A cancelled panel, a result that
    // is not a number and anything below 1 all leave the cart unchanged.
    bool ok = false;
    const qint64 n = result ? result->toLongLong(&ok) : 0;
    if (ok && n >= 1)
        giveGoodInfo(n);
}

void QuickMealOperationPanelUtils::giveGoodInfo(qint64 n)
{
    CashierGoodsDiscount gift;
    gift.discountType = QStringLiteral("11");
    gift.remark = qmCart().remark();
    const int index = qmCart().selectIndex();
    const GoodsInfo *selected = qmCart().lineAt(index);
    if (!selected)
        return;
    GoodsInfo line = *selected;
    // Giving away the whole quantity marks the line itself. A part splits it: giving 2 of 5 leaves
    // 3 on the selected line and puts a gift line of 2 directly after it.
    if (n == line.num.value_or(0)) {
        line.cashierGoodsDiscount = gift;
        qmCart().updateGoodsInfoList(std::move(line), index);
    } else {
        line.num = line.num.value_or(0) - n;
        GoodsInfo copy = copyLine(line);
        qmCart().updateGoodsInfoList(std::move(line), index);
        copy.num = n;
        // The split-off line needs an id of its own. Lines are found by itemId, so with a shared
        // one qmIndexOf would return the paid line for both.
        copy.itemId = InitMustGoodsUtil::makeItemId(AppClock::currentMSecsSinceEpoch(), 0);
        copy.cashierGoodsDiscount = gift;
        insertGoodsInfoToShoppingTrolley(std::move(copy), index + 1);
    }
    // No count message: the pieces stay in the cart.
    startCalculate();
}

void QuickMealOperationPanelUtils::insertGoodsInfoToShoppingTrolley(GoodsInfo line, int index)
{
    qmCart().insertGoodsInfo(std::move(line), index);
}

QCoro::Task<> QuickMealOperationPanelUtils::editGoodsPrice(QString price, QString skuId)
{
    if (qmCart().goodsList().isEmpty())
        co_return;
    const QPointer<QObject> owner(&qmCart());
    // The price is changed inside the cart's own list, which tells no one by itself; hence the
    // republishing before the calculation. When the edit does not succeed, neither happens.
    const bool done = co_await applyEditedSkuPrice(owner, &qmCart().editGoodsList(), price, skuId,
                                                   QStringLiteral("QuickMealOperationPanelUtils"));
    if (!done)
        co_return;
    qmCart().republishGoodsList();
    co_await goodsCalculate();
}

void QuickMealOperationPanelUtils::isSinglePackage()
{
    const int index = qmCart().selectIndex();
    const GoodsInfo *selected = qmCart().lineAt(index);
    if (!selected)
        return;
    GoodsInfo line = *selected;
    // Anything other than yes, a missing value included, counts as not packed and turns into 1.
    line.isPackage = line.isPackage == Flag::yes ? QStringLiteral("0") : QStringLiteral("1");
    updateGoodListInfo(std::move(line), index);
    const QList<GoodsInfo> &lines = qmCart().goodsList();
    // The whole-order flag follows from the lines: with 3 lines it is set once the third is packed
    // too, and unpacking one clears it.
    qmCart().setWholePack(std::all_of(lines.cbegin(), lines.cend(), [](const GoodsInfo &g) { return g.isPackage == Flag::yes; }));
}

// Opens the remark panel in one of two forms. Without a selected line it offers the order remark
// alone; with one, the answer's index tells whether the text belongs to the line or to the whole
// order.
QCoro::Task<> QuickMealOperationPanelUtils::openOptionsRemark()
{
    const QString view = QString::fromLatin1(OptionsRemarkState::tag);
    if (!qmSelectionInside()) {
        closeAllOptions();
        const QVariantMap properties{{QStringLiteral("lineRemark"), QString()},
                                     {QStringLiteral("wholeOrderRemark"), qmCart().remark()},
                                     {QStringLiteral("wholeOnly"), true}};
        const std::optional<QVariant> result = co_await qmShowOption(view, properties);
        // The key is tested and not the text, so that an emptied remark clears the old one while a
        // cancelled panel leaves it.
        if (result && result->metaType().id() == QMetaType::QVariantMap && result->toMap().contains(QStringLiteral("remark")))
            _updateWholeGoodsInfoListRemark(result->toMap().value(QStringLiteral("remark")).toString());
        co_return;
    }
    const GoodsInfo line = *qmCart().lineAt(qmCart().selectIndex());
    QString shown = line.remark.value_or(QString());
    if (GoodsUtil::isPackageGood(line.spuType) && qmCart().subSelectIndex()) {
        // The item index runs through the fixed items first and then the optional ones. With 2
        // fixed and 3 optional items, 1 is the second fixed item and 3 is the second optional one;
        // 5 belongs to neither and shows an empty remark.
        const qsizetype p = *qmCart().subSelectIndex();
        const qsizetype fixed = line.fixedSkuList ? line.fixedSkuList->size() : 0;
        const qsizetype optional = line.optionalSkuList ? line.optionalSkuList->size() : 0;
        if (p >= 0 && p < fixed)
            shown = line.fixedSkuList->at(p).remark.value_or(QString());
        else if (p >= fixed && p - fixed < optional)
            shown = line.optionalSkuList->at(p - fixed).remark.value_or(QString());
        else
            shown = QString();
    }
    closeAllOptions();
    const QVariantMap properties{{QStringLiteral("lineRemark"), shown},
                                 {QStringLiteral("wholeOrderRemark"), qmCart().remark()},
                                 {QStringLiteral("wholeOnly"), false}};
    const std::optional<QVariant> result = co_await qmShowOption(view, properties);
    if (!result || result->metaType().id() != QMetaType::QVariantMap)
        co_return;
    const QVariantMap map = result->toMap();
    const QVariant index = map.value(QStringLiteral("index"));
    if (!index.isValid())
        co_return;
    const QString text = map.value(QStringLiteral("remark")).toString();
    // Index 0 is the line, or its selected set-meal item; any other value is the whole order.
    if (index.toInt() == 0)
        _updateSingleGoodsInfoRemark(text);
    else
        _updateWholeGoodsInfoListRemark(text);
}

// Uses the same item numbering as openOptionsRemark. An item index outside both lists writes
// nothing and starts no calculation, so the text does not land on the set meal itself.
void QuickMealOperationPanelUtils::_updateSingleGoodsInfoRemark(const QString &remark)
{
    const int at = qmCart().selectIndex();
    const GoodsInfo *selected = qmCart().lineAt(at);
    if (!selected)
        return;
    GoodsInfo line = *selected;
    if (GoodsUtil::isPackageGood(line.spuType) && qmCart().subSelectIndex()) {
        const qsizetype p = *qmCart().subSelectIndex();
        const qsizetype fixed = line.fixedSkuList ? line.fixedSkuList->size() : 0;
        const qsizetype optional = line.optionalSkuList ? line.optionalSkuList->size() : 0;
        if (p >= 0 && p < fixed)
            (*line.fixedSkuList)[p].remark = remark;
        else if (p >= fixed && p - fixed < optional)
            (*line.optionalSkuList)[p - fixed].remark = remark;
        else
            return;
    } else {
        line.remark = remark;
    }
    updateGoodListInfo(std::move(line), at);
}

void QuickMealOperationPanelUtils::_updateWholeGoodsInfoListRemark(const QString &remark)
{
    qmCart().changeRemark(remark);
    // No calculation: the remark goes with the next one.
    order_meal_out::sendOrderRemark(remark);
}

// ---- held orders panel ----------------------------------------------------------------------------

QCoro::Task<> QuickMealOperationPanelUtils::openOptionsReceipt()
{
    // The held-orders panel takes no properties, and its result is not used here.
    closeAllOptions();
    co_await showAttachedOptionPanel(qmPanelContext(), QStringLiteral("QuickMealOptionsReceipt"), {},
                                     QStringLiteral("OptionsReceipt"), true, [] {});
}
