#include "module/config/init_goods_detail.h"

#include "intl/messages.h"
#include "module/config/cart_ports.h"
#include "module/config/goods_util.h"
#include "module/config/selling_dialogs.h"
#include "module/config/coupon_verify_util.h"
#include "net/repository/goods_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "pub/service/query_sku_id_utils.h"
#include "utils/app_toast.h"

namespace {

InitGoodsDetail::HandOff &handOffForTest()
{
    static InitGoodsDetail::HandOff handOff;
    return handOff;
}

QString igOr(const std::optional<QString> &text) { return text.value_or(QString()); }
bool igFilled(const std::optional<QString> &text) { return text && !text->isEmpty(); }
bool igIs(const std::optional<QString> &text, QLatin1StringView code) { return igFilled(text) && *text == code; }
void igLog(const QString &text) { LogWork::writeLog(QStringLiteral("[InitGoodsDetail] ") + text, LogErrorType::logic); }

template <class L>
bool igHasItems(const std::optional<L> &list)
{
    return list && !list->isEmpty();
}

PayFirstCartPort *igPayFirst()
{
    PayFirstCartPort *cart = SellingCartPorts::payFirst();
    if (!cart)
        UnsetSeamLog::once(QStringLiteral("PayFirstCartPort"));
    return cart;
}

FastFoodCartPort *igFastFood()
{
    FastFoodCartPort *cart = SellingCartPorts::fastFood();
    if (!cart)
        UnsetSeamLog::once(QStringLiteral("FastFoodCartPort"));
    return cart;
}

void igOpenDineInOptions(std::optional<GoodsInfo> line)
{
    if (DineInOptionsPort *dialog = SellingCartPorts::dineInOptions())
        dialog->openSpecificationMethod(std::move(line));
    else
        UnsetSeamLog::once(QStringLiteral("DineInOptionsPort"));
}

// A voucher line being added right now; an I-know dialog tells the cashier why it cannot be sold
// and its verification is revoked (not awaited).
QCoro::Task<> igRefuseVoucher(QString message, QString verificationRecordId)
{
    igLog(QStringLiteral("核销商品无法加入, 撤销: ") + verificationRecordId);
    co_await SellingDialogs::current().iKnow(message);
    couponVerifyUtil().revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, std::nullopt,
                                                     verificationRecordId);
}

bool igBelow(const entity::Number &stock, double minimum)
{
    return entity::numberToDouble(stock) < minimum - 1e-9;
}

// The plain-line test of one cart line: nothing chosen on it that another identical pick lacks.
bool igIsPlainLine(const GoodsInfo &line)
{
    if (igIs(line.isPackageCouponDeduction, Flag::yes))
        return false;
    if (igHasItems(line.methodList) || igHasItems(line.attachList) || igHasItems(line.discountList))
        return false;
    if (line.cashierGoodsDiscount && igFilled(line.cashierGoodsDiscount->discountType))
        return false;
    if (igIs(line.isPackage, Flag::yes) || igFilled(line.remark))
        return false;
    // Any wait tag (held for later serving, whatever its code) keeps the line apart.
    if (igFilled(line.waitStatus))
        return false;
    return true;
}

bool igSameSku(const std::optional<QString> &a, const QString &b) { return igFilled(a) && *a == b; }

void igRoute(GoodsInfo line, bool open, bool normal, bool fromQuickMeal)
{
    const bool dinner = shopManager()._shopBusinessModeType == ShopBusinessModeType::dinner;
    CouponVerifyUtil &coupons = couponVerifyUtil();
    const QString skuId = igOr(line.skuId);
    if (open) {
        if (dinner) {
            DineInCartPort *cart = CartPorts::dineIn();
            if (normal || CouponVerifyUtil::isCouponGood(line)) {
                if (!cart) {
                    igLog(QStringLiteral("点餐购物车未打开, 丢弃: ") + skuId);
                    return;
                }
                cart->addGoodsToCart(std::move(line));
                igOpenDineInOptions(std::nullopt);
            } else {
                igOpenDineInOptions(std::move(line));
            }
            return;
        }
        if (!fromQuickMeal) {
            PayFirstCartPort *cart = igPayFirst();
            if (!cart)
                return;
            if (normal || coupons.isGroupPurchaseVerificationGoods(line)) {
                cart->addGoodsList(std::move(line));
                cart->openSpecificationMethod(std::nullopt);
            } else {
                cart->openSpecificationMethod(std::move(line));
            }
            return;
        }
        FastFoodCartPort *cart = igFastFood();
        if (!cart)
            return;
        if (normal) {
            InitGoodsDetail::addGoodsInfoToShoppingTrolley(std::move(line));
            cart->openSpecificationMethod(std::nullopt, false);
        } else if (coupons.isGroupPurchaseVerificationGoods(line)) {
            InitGoodsDetail::addGoodsInfoToShoppingTrolley(line);
            cart->setSelectedGoodsInfo(line);
            cart->clearPackageSubGoodsSelectIndex();
            cart->openSpecificationMethod(std::nullopt, false);
        } else {
            cart->setSelectedGoodsInfo(line);
            cart->clearPackageSubGoodsSelectIndex();
            cart->openSpecificationMethod(std::move(line), true);
        }
        return;
    }

    coupons.finishVerificationCouponGoods();
    const bool voucher = igIs(line.isPackageCouponDeduction, Flag::yes);
    if (dinner) {
        DineInCartPort *cart = CartPorts::dineIn();
        if (!cart) {
            igLog(QStringLiteral("点餐购物车未打开, 丢弃: ") + skuId);
            return;
        }
        const QList<GoodsInfo> lines = cart->cartLines();
        if (!lines.isEmpty() && igSameSku(lines.first().skuId, skuId) && InitGoodsDetail::isSimpleSpu(false) && !voucher)
            cart->raiseNewestLine(int(line.num.value_or(1)));
        else
            cart->addGoodsToCart(std::move(line));
        return;
    }
    if (!fromQuickMeal) {
        PayFirstCartPort *cart = igPayFirst();
        if (!cart)
            return;
        if (!skuId.isEmpty() && cart->lastAddedSkuId() == skuId && InitGoodsDetail::isSimpleSpu(false) && !voucher)
            cart->simpleSpu(std::move(line));
        else
            cart->addGoodsList(std::move(line));
        return;
    }
    FastFoodCartPort *cart = igFastFood();
    if (!cart)
        return;
    if (!skuId.isEmpty() && cart->lastGoodsInfoSkuId() == skuId && InitGoodsDetail::isSimpleSpu(true) && !voucher)
        InitGoodsDetail::simpleSpu(std::move(line));
    else
        InitGoodsDetail::addGoodsInfoToShoppingTrolley(std::move(line));
}

} // namespace

void InitGoodsDetail::setHandOffForTest(HandOff handOff) { handOffForTest() = std::move(handOff); }

QCoro::Task<bool> InitGoodsDetail::initSpu2GoodsDetail(SpuList goods, InitGoodsDetailOptions options)
{
    if (handOffForTest())
        co_return co_await handOffForTest()(std::move(goods), std::move(options));

    const QString deduction = options.itemId.isEmpty() ? QString() : QStringLiteral("1");
    if (!deduction.isEmpty())
        igLog(QStringLiteral("核销商品: ") + options.itemId + QStringLiteral(" / ") + options.verificationRecordId);
    CouponVerifyUtil &coupons = couponVerifyUtil();
    const bool activeVoucher = coupons.isGroupPurchaseVerification(options.verificationRecordId, deduction);

    // 1. The goods detail: cached, else loaded.
    CacheService &cache = CacheService::instance();
    CacheService::DetailPtr cached = cache.queryGoodsDetailByMap(goods.spuId);
    std::optional<GoodsSpuEntityDetail> detail;
    if (cached) {
        detail = *cached;
    } else {
        igLog(QStringLiteral("商品详情不在缓存, 加载: ") + igOr(goods.spuId));
        std::optional<GoodsSpuEntity> loaded = co_await GoodsApi::instance().queryGoodsSpu(goods.spuId);
        if (loaded && loaded->detail) {
            detail = *loaded->detail;
            cache.addGoodsDetailByMap(igOr(goods.spuId), *detail);
        }
    }
    if (!detail) {
        AppToast::showToastCenter(Messages::text("tips_get_goods_detail_fail"));
        if (activeVoucher)
            co_await igRefuseVoucher(igOr(goods.spuName) + Messages::text("tips_get_goods_detail_fail") +
                                         Messages::text("coupon_verify_group_fail_tips1"),
                                     options.verificationRecordId);
        co_return false;
    }

    // 2. A barcode that singles out SKUs preselects the first of them (on copies).
    std::optional<QList<goods_spu::SkuList>> copies;
    if (!options.skuBarcode.isEmpty() && detail->skuList && detail->skuList->size() >= 2) {
        copies.emplace();
        for (const goods_spu::SkuList &s : *detail->skuList)
            copies->push_back(s.copy());
        qsizetype first = -1;
        bool anyDefault = false;
        for (qsizetype i = 0; i < copies->size(); ++i) {
            const goods_spu::SkuList &s = copies->at(i);
            if (!igSameSku(s.skuBarcode, options.skuBarcode))
                continue;
            if (first < 0)
                first = i;
            anyDefault = anyDefault || igIs(s.isDefault, Flag::yes);
        }
        if (first >= 0 && !anyDefault) {
            const QString barcode = igOr((*copies)[first].skuBarcode);
            (*copies)[first].isDefault = QStringLiteral("1");
            for (goods_spu::SkuList &s : *copies)
                if (igOr(s.skuBarcode) != barcode)
                    s.isDefault = QStringLiteral("0");
        }
    }

    // 3. The SKU.
    std::optional<goods_spu::SkuList> sku = options.sku;
    if (!sku)
        sku = QuerySkuIdUtils::queryDefaultsSkuId(copies ? copies : detail->skuList);
    if (!sku) {
        igLog(QStringLiteral("无可用规格: ") + igOr(goods.spuId));
        AppToast::showToastCenter(
            Messages::text(QStringLiteral("tips_lost_goods_detail"), {igOr(detail->spuName) + QStringLiteral(")")}));
        co_return false;
    }
    if (QuerySkuIdUtils::isOutOfStock(sku->latestStockNum)) {
        igLog(QStringLiteral("库存为0: ") + igOr(sku->skuId));
        AppToast::showToastCenter(Messages::text("dialog_stockLack"));
        if (activeVoucher)
            co_await igRefuseVoucher(igOr(sku->skuName) + QStringLiteral(" ") + Messages::text("dialog_stockLack") +
                                         QStringLiteral(" ") + Messages::text("coupon_verify_group_fail_tips1"),
                                     options.verificationRecordId);
        co_return false;
    }

    // 4. The line.
    GoodsInfo::Args args;
    args.num = options.couponNum ? std::optional<qint64>(*options.couponNum) : goods.saleMinNum.value_or(1);
    args.groupId = detail->groupId;
    args.skuId = sku->skuId;
    args.skuName = sku->skuName;
    args.spuId = goods.spuId;
    args.spuType = goods.spuType;
    args.price = sku->salePrice;
    args.isFixedPrice = detail->isFixedPrice;
    args.languageSkuName = sku->languageSkuName;
    args.multiSkuLanguageList = sku->multiSkuLanguageList;
    args.multiSpuLanguageList = detail->multiSpuLanguageList;
    args.isVariablePrice = detail->isVariablePrice;
    args.taxRate = detail->taxRate;
    args.spuImage = goods.spuImage;
    args.saleMinNum = goods.saleMinNum;
    args.saleMaxNum = goods.saleMaxNum;
    args.tagIdList = goods.tagAndGroupIdList;
    args.vipPrice = sku->vipPrice ? sku->vipPrice : sku->salePrice;
    args.latestStockNum = sku->latestStockNum;
    if (!options.itemId.isEmpty())
        args.itemId = options.itemId;
    if (!options.verificationRecordId.isEmpty())
        args.verificationRecordId = options.verificationRecordId;
    args.isPackageCouponDeduction = deduction;
    GoodsInfo line(std::move(args));

    // 5. Stock against the sale minimum.
    if (line.latestStockNum) {
        bool shortOfStock = false;
        if (!goods.saleMinNum)
            shortOfStock = GoodsUtil::isSellOut(line.latestStockNum);
        else if (GoodsUtil::isWeightGood(goods.spuType))
            shortOfStock = igBelow(*line.latestStockNum,
                                   goods.saleMinWeight ? entity::numberToDouble(*goods.saleMinWeight) : 0.0);
        else
            shortOfStock = igBelow(*line.latestStockNum, double(*goods.saleMinNum));
        if (shortOfStock) {
            AppToast::showToastCenter(Messages::text("dialog_stockLack"));
            if (coupons.isGroupPurchaseVerificationGoods(line))
                co_await igRefuseVoucher(igOr(sku->skuName) + QStringLiteral(" ") + Messages::text("dialog_stockLack") +
                                             Messages::text("coupon_verify_group_fail_tips1"),
                                         igOr(line.verificationRecordId));
            igLog(QStringLiteral("库存不足起售: ") + igOr(line.skuId));
            co_return false;
        }
    }

    // 6. Weights, box, preselected choices, pass-through record and set-meal items.
    line.saleMinWeight = goods.saleMinWeight ? entity::numberToDouble(*goods.saleMinWeight) : 0.0;
    line.goodsWeight = 0.0;
    if (detail->boxInfo) {
        line.boxPrice = detail->boxInfo->boxPriceFen();
        line.boxSpuNum = detail->boxInfo->boxCount();
        line.boxId = detail->boxInfo->boxId;
        line.boxName = detail->boxInfo->boxName;
    } else {
        line.boxPrice = 0;
        line.boxSpuNum = 0;
    }
    line.methodList = QuerySkuIdUtils::queryDefaultsMethod(detail->spuMethodList);
    line.attachList = QuerySkuIdUtils::queryDefaultsAttach(detail->spuAttachList);
    line.setPassThroughFiled(PassThroughFiled{});
    if (GoodsUtil::isPackageGood(detail->spuType)) {
        line.fixedSkuList = QuerySkuIdUtils::queryFixedSkuList(detail->fixedSkuList);
        line.optionalSkuList = QuerySkuIdUtils::queryOptionalSkuList(detail->optionalGroupList);
    }

    // 7. Route it.
    igRoute(std::move(line), isOpen(*detail, options.skuBarcode), GoodsUtil::isNormalGood(detail->spuType),
            options.isFromQuickMeal);
    co_return true;
}

bool InitGoodsDetail::isOpen(const GoodsSpuEntityDetail &detail, const QString &skuBarcode)
{
    if (!GoodsUtil::isNormalGood(detail.spuType))
        return GoodsUtil::isWeightGood(detail.spuType) || GoodsUtil::isPackageGood(detail.spuType);
    const bool simple = GoodsUtil::isSimpleSpuProperty(detail.spuPropertyList);
    const bool mustMethod = GoodsUtil::hasMustSpuMethod(detail.spuMethodList);
    const bool mustAttach = GoodsUtil::hasMustSpuAttach(detail.spuAttachList);
    if (!skuBarcode.isEmpty() && !simple && !mustMethod && !mustAttach) {
        // Open only when the barcode does not single out one SKU.
        if (!detail.skuList || detail.skuList->isEmpty())
            return true;
        for (const goods_spu::SkuList &s : *detail.skuList)
            if (!igSameSku(s.skuBarcode, skuBarcode))
                return false;
        return true;
    }
    if (!simple)
        return true;
    return mustMethod || mustAttach;
}

bool InitGoodsDetail::isSimpleSpu(bool isFromQuickMeal)
{
    QList<GoodsInfo> lines;
    if (shopManager()._shopBusinessModeType == ShopBusinessModeType::dinner) {
        if (DineInCartPort *cart = CartPorts::dineIn())
            lines = cart->cartLines();
    } else if (isFromQuickMeal) {
        if (FastFoodCartPort *cart = igFastFood())
            lines = cart->cartLines();
    } else if (PayFirstCartPort *cart = igPayFirst()) {
        lines = cart->cartLines();
    }
    return !lines.isEmpty() && igIsPlainLine(lines.first());
}

void InitGoodsDetail::simpleSpu(GoodsInfo line)
{
    FastFoodCartPort *cart = igFastFood();
    if (!cart)
        return;
    const QList<GoodsInfo> lines = cart->cartLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const GoodsInfo &existing = lines.at(i);
        if (!igSameSku(existing.skuId, igOr(line.skuId)))
            continue;
        if (!existing.cashierGoodsDiscount || !igFilled(existing.cashierGoodsDiscount->discountType)) {
            cart->updateGoodsNum(line.num.value_or(1), true, int(i));
            return;
        }
        break;
    }
    addGoodsInfoToShoppingTrolley(std::move(line));
}

void InitGoodsDetail::addGoodsInfoToShoppingTrolley(GoodsInfo line)
{
    CouponVerifyUtil &coupons = couponVerifyUtil();
    if (coupons.isGroupPurchaseVerificationGoods(line)) {
        coupons.finishVerificationCouponGoods();
        igLog(QStringLiteral("核销商品已加入快餐购物车: ") + igOr(line.verificationRecordId) + QStringLiteral(" / ") +
              igOr(line.itemId));
    }
    FastFoodCartPort *cart = igFastFood();
    if (!cart)
        return;
    const TabBarBadgeEvent badge(false, int(line.num.value_or(1)), true, igOr(line.spuId), igOr(line.groupId));
    const QString skuId = igOr(line.skuId);
    cart->addGoodsToTrolley(std::move(line), cart->isWholePack());
    cart->setLastGoodsInfoSkuId(skuId);
    cart->goodsCalculate();
    cart->selectGoodsInfoIndex(0);
    cart->clearPackageSubGoodsSelectIndex();
    cart->updateGoodsSpuTotalItem(badge);
}
