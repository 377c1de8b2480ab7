/*
 * Gates payment on the cart's contents: the two public checks pick a registered cart and pass it
 * to one shared walk over its lines. For each line the walk looks up the cached goods detail,
 * tests the line's own choices, then, for set meals, the voucher contents and each item's choices.
 * It stops at the first problem, points the cart's selection at it and answers false. The cart
 * pointers are file-wide state, so a check only works on a cart registered beforehand.
 */
#include "pub/service/check_goods_utils.h"
#include "pub/log/unset_seam_log.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "utils/app_toast.h"

#include <QSet>

namespace {

// Not owned: a cart must be unregistered before it is destroyed, or the next check follows a
// dangling pointer. A new registration replaces the earlier one.
CheckGoodsCart *g_advanceCart = nullptr;
CheckGoodsCart *g_quickMealCart = nullptr;

// The reason text of a line or item that lacks a required choice; empty when nothing is missing.
QString missingReason(bool lacksAttach, bool lacksMethod)
{
    if (lacksAttach && lacksMethod)
        return qtTrId("select_method_or_attach");
    if (lacksMethod)
        return qtTrId("select_method");
    if (lacksAttach)
        return qtTrId("select_attach");
    return QString();
}

GoodsSpuEntityDetail *detailOf(const std::optional<QString> &spuId)
{
    return CacheService::instance().queryGoodsDetailByMap(spuId).get();
}

// Whether a voucher set meal carries what its cached detail prescribes.
bool voucherSetMealIsComplete(const GoodsInfo &line)
{
    const GoodsSpuEntityDetail *detail = detailOf(line.spuId);
    const bool hasFixed = detail && detail->fixedSkuList && !detail->fixedSkuList->isEmpty();
    const bool hasGroups = detail && detail->optionalGroupList && !detail->optionalGroupList->isEmpty();
    // With no cached detail, or one that prescribes nothing, there is nothing to compare against,
    // so the meal passes.
    if (!hasFixed && !hasGroups)
        return true;

    if (hasFixed) {
        // Only the presence of each prescribed sku is compared, not its quantity. Prescribed
        // entries without a sku id are skipped.
        QSet<QString> lineFixed;
        if (line.fixedSkuList)
            for (const SubGoodsInfo &sub : *line.fixedSkuList)
                if (sub.skuId && !sub.skuId->isEmpty())
                    lineFixed.insert(*sub.skuId);
        for (const FixedSkuList &item : *detail->fixedSkuList)
            if (item.skuId && !item.skuId->isEmpty() && !lineFixed.contains(*item.skuId))
                return false;
    }
    if (hasGroups) {
        for (const OptionalGroupList &group : *detail->optionalGroupList) {
            // A group without a count, or with zero, demands nothing.
            const qint64 required = group.checkNum.value_or(0);
            if (required <= 0)
                continue;
            // Quantities are added up, not entries: for a required 2, one item with num 2 passes,
            // while one with num 1 gives 1 < 2 and fails.
            qint64 chosen = 0;
            if (line.optionalSkuList)
                for (const SubGoodsInfo &sub : *line.optionalSkuList)
                    if (sub.packageSetId == group.packageSetId)
                        chosen += sub.num.value_or(0);
            if (chosen < required)
                return false;
        }
    }
    // Reached also when no prescribed entry could be enforced, for example when all groups require
    // 0; the line must then still hold at least one item.
    const bool lineHasItems = (line.fixedSkuList && !line.fixedSkuList->isEmpty())
        || (line.optionalSkuList && !line.optionalSkuList->isEmpty());
    return lineHasItems;
}

} // namespace

void CheckGoodsUtils::setAdvanceCart(CheckGoodsCart *cart) { g_advanceCart = cart; }
void CheckGoodsUtils::setQuickMealCart(CheckGoodsCart *cart) { g_quickMealCart = cart; }

bool CheckGoodsUtils::isPackageGood(const std::optional<QString> &spuType)
{
    return spuType && !spuType->isEmpty() && *spuType == SpuType::setMeal;
}

bool CheckGoodsUtils::isCouponGood(const GoodsInfo &line)
{
    return line.verificationRecordId && !line.verificationRecordId->isEmpty() && line.isPackageCouponDeduction == Flag::yes;
}

bool CheckGoodsUtils::checkAdvanceGoodsList()
{
    // Without a registered cart the check lets payment go on instead of blocking it.
    if (!g_advanceCart) {
        LogWork::writeLog(QStringLiteral("先付购物车未注册，跳过支付前商品检查"), LogErrorType::logic);
        UnsetSeamLog::once(QStringLiteral("CheckGoodsUtils.advanceCart"));
        return true;
    }
    return check(*g_advanceCart, Variant::advance);
}

bool CheckGoodsUtils::checkGoodsList()
{
    if (!g_quickMealCart) {
        LogWork::writeLog(QStringLiteral("快餐购物车未注册，跳过支付前商品检查"), LogErrorType::logic);
        return true;
    }
    return check(*g_quickMealCart, Variant::quickMeal);
}

bool CheckGoodsUtils::check(CheckGoodsCart &cart, Variant variant)
{
    // A copy of the list, so the references into it stay valid while the cart's selection changes
    // below.
    const QList<GoodsInfo> lines = cart.goodsList();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const GoodsInfo &line = lines[i];
        const QString skuName = line.skuName.value_or(QString());
        const GoodsSpuEntityDetail *detail = detailOf(line.spuId);
        const QString reason = missingReason(line.isShowAttachTag(detail), line.isShowMethodTag(detail));
        if (!reason.isEmpty()) {
            cart.selectLine(i);
            AppToast::showToast(skuName + reason);
            return false;
        }
        if (!isPackageGood(line.spuType))
            continue;

        // Tested before the items' own choices, so an incomplete meal is reported ahead of a
        // missing method on one of its items.
        if (isCouponGood(line) && !voucherSetMealIsComplete(line)) {
            if (variant == Variant::advance && cart.isOptionPanelOpen())
                return false;
            // The selection must come first, because the panel opens for the selected line.
            cart.selectLine(i);
            AppToast::showToast(skuName + QLatin1Char(' ') + qtTrId("tips_sub_goods_exception"));
            cart.openOptionPanel();
            return false;
        }

        const QList<SubGoodsInfo> fixed = line.fixedSkuList.value_or(QList<SubGoodsInfo>());
        const QList<SubGoodsInfo> optional = line.optionalSkuList.value_or(QList<SubGoodsInfo>());
        // One index runs over both lists, in the order selectSubItem expects: with 2 fixed and 3
        // optional items, k = 3 is optional[1].
        for (qsizetype k = 0; k < fixed.size() + optional.size(); ++k) {
            const SubGoodsInfo &sub = k < fixed.size() ? fixed[k] : optional[k - fixed.size()];
            const GoodsSpuEntityDetail *subDetail = detailOf(sub.spuId);
            const QString subReason = missingReason(sub.isShowAttachTag(subDetail), sub.isShowMethodTag(subDetail));
            if (subReason.isEmpty())
                continue;
            cart.selectSubItem(i, k);
            AppToast::showToast(skuName + QLatin1Char('-') + sub.skuName.value_or(QString()) + subReason);
            return false;
        }
    }
    return true;
}

SeamEntries CheckGoodsUtils::seamEntries()
{
    return {{QStringLiteral("CheckGoodsUtils.advanceCart"), g_advanceCart != nullptr},
            {QStringLiteral("CheckGoodsUtils.quickMealCart"), g_quickMealCart != nullptr}};
}
