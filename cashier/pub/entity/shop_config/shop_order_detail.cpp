/*
 * Lists the members of the shop's ordering configuration for the record machinery and works out
 * two values from them, the logo path and a service fee. Each record type supplies one RecordMeta
 * table, built on first use and then kept, with its members in the order of the struct. Records
 * nest from the reply wrapper down to annexes, periods, fees and must-order goods, and only the
 * wrapper gets a factory row. The two calculations read their own record alone and treat a missing
 * member as nothing found or nothing to pay.
 */
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/entity/base/clamped_math.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/codes/service_fee_type.h"
#include "pub/entity/codes/shop_annex_type.h"

#include <limits>

using entity::RecordMeta;
using entity::Style;

CASHIER_RECORD_IMPL(ShopAnnexVos)
{
    // A function-local static is built on the first call, with the initialisation guarded by the
    // language against concurrent first calls, so the field list is put together once. The same
    // holds for the other tables below. A member added to a struct needs an entry in its table
    // too.
    static const RecordMeta m("ShopAnnexVos", Style::handWritten, {
        CASHIER_FIELD(annexPath), CASHIER_FIELD(annexType), CASHIER_FIELD(merchId), CASHIER_FIELD(recordId),
        CASHIER_FIELD(shopId), CASHIER_FIELD(status),
    });
    return m;
}

QString ShopDetail::logoPath() const
{
    // The whole list can be absent, which gives the same empty result as a list without a logo.
    if (shopAnnexVos) {
        for (const ShopAnnexVos &annex : *shopAnnexVos) {
            // An absent type never equals the logo code. The first match ends the search even when
            // it has no path: a logo without a path followed by one with "b.png" gives "", not
            // "b.png".
            if (annex.annexType == ShopAnnexType::logo)
                return annex.annexPath.value_or(QString());
        }
    }
    return QString();
}

CASHIER_RECORD_IMPL(ShopDetail)
{
    // The dates here are integers while the codes and states are texts. The annexes are records of
    // their own, described by the table of ShopAnnexVos above.
    static const RecordMeta m("ShopDetail", Style::handWritten, {
        CASHIER_FIELD(areaCode), CASHIER_FIELD(businessCode), CASHIER_FIELD(businessStatus), CASHIER_FIELD(cityCode),
        CASHIER_FIELD(createTime), CASHIER_FIELD(describeInfo), CASHIER_FIELD(detAddress), CASHIER_FIELD(expireTime),
        CASHIER_FIELD(linkEmail), CASHIER_FIELD(linkMan), CASHIER_FIELD(linkPhone), CASHIER_FIELD(lngLat),
        CASHIER_FIELD(merchId), CASHIER_FIELD(pictures), CASHIER_FIELD(provCode), CASHIER_FIELD(registerTime),
        CASHIER_FIELD(remark), CASHIER_FIELD(servicePhone), CASHIER_FIELD(shopAnnexVos), CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopName), CASHIER_FIELD(status), CASHIER_FIELD(updateTime), CASHIER_FIELD(updateUser),
        CASHIER_FIELD(countryCode), CASHIER_FIELD(currencySymbol),
    });
    return m;
}

CASHIER_RECORD_IMPL(TimeList)
{
    static const RecordMeta m("TimeList", Style::handWritten, {
        CASHIER_FIELD(endTime), CASHIER_FIELD(id), CASHIER_FIELD(isCrossDay), CASHIER_FIELD(periodName),
        CASHIER_FIELD(startTime),
    });
    return m;
}

CASHIER_RECORD_IMPL(BusinessTimeDto)
{
    // The weekdays stand in alphabetical order, Friday first, so a position in this list says
    // nothing about the day of the week.
    static const RecordMeta m("BusinessTimeDto", Style::handWritten, {
        CASHIER_FIELD(friday), CASHIER_FIELD(groupId), CASHIER_FIELD(monday), CASHIER_FIELD(saturday),
        CASHIER_FIELD(sunday), CASHIER_FIELD(thursday), CASHIER_FIELD(timeList), CASHIER_FIELD(tuesday),
        CASHIER_FIELD(wednesday),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShopDeliveryFees)
{
    static const RecordMeta m("ShopDeliveryFees", Style::handWritten, {
        CASHIER_FIELD(deliveryId), CASHIER_FIELD(status), CASHIER_FIELD(deliveryFee),
        CASHIER_FIELD(deliveryMaxDistance), CASHIER_FIELD(deliveryMinDistance),
    });
    return m;
}

// Picks one of three formulas by the fee type. "fee" itself changes meaning with the type: an
// amount in fen for the first two, a whole per cent for the third.
qint64 ServiceFeeVoList::amountFen(qint64 guestCount, qint64 goodsAmountFen) const
{
    // Tested first because the formulas below dereference "fee" without asking again.
    if (!fee)
        return 0;
    // The factor is widened before multiplying, so the product of two 64-bit values cannot
    // overflow; the clamp then brings it back to 64 bits. A fee of 200 with 4 guests gives 800.
    if (serviceFeeType == ServiceFeeType::perPerson)
        return entity::clampToQint64(__int128(*fee) * guestCount);
    // Neither the guest count nor the goods amount matters here.
    if (serviceFeeType == ServiceFeeType::fixed)
        return *fee;
    // Multiplying before dividing keeps the fraction until the end: 10 per cent of 1999 is 19990 /
    // 100 = 199, whereas dividing first would give 10 * 19 = 190.
    if (serviceFeeType == ServiceFeeType::percentage) // "fee" per cent, exact, cut toward zero
        return entity::clampToQint64(__int128(*fee) * goodsAmountFen / 100);
    // An absent or unknown type charges nothing.
    return 0;
}

CASHIER_RECORD_IMPL(ServiceFeeVoList)
{
    static const RecordMeta m("ServiceFeeVoList", Style::handWritten, {
        CASHIER_FIELD(fee), CASHIER_FIELD(serviceFeeId), CASHIER_FIELD(serviceFeeName), CASHIER_FIELD(serviceFeeType),
    });
    return m;
}

CASHIER_RECORD_IMPL(GoodsDefaultSkuDto::BoxInfo)
{
    // The table carries the bare name "BoxInfo", without the enclosing struct.
    static const RecordMeta m("BoxInfo", Style::handWritten, {
        CASHIER_FIELD(boxId), CASHIER_FIELD(boxPrice), CASHIER_FIELD(boxName), CASHIER_FIELD(spuNumber),
    });
    return m;
}

CASHIER_RECORD_IMPL(GoodsDefaultSkuDto)
{
    // Both prices are integers, and the box is a nested record that may be absent; mustOrderLines
    // reads its price and count from there.
    static const RecordMeta m("GoodsDefaultSkuDto", Style::handWritten, {
        CASHIER_FIELD(groupId), CASHIER_FIELD(merchId), CASHIER_FIELD(saleMaxNum), CASHIER_FIELD(saleMinNum),
        CASHIER_FIELD(salePrice), CASHIER_FIELD(shopId), CASHIER_FIELD(skuId), CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuImage), CASHIER_FIELD(spuName), CASHIER_FIELD(spuPinyinCode), CASHIER_FIELD(spuThumbnail),
        CASHIER_FIELD(spuType), CASHIER_FIELD(status), CASHIER_FIELD(unitName), CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(boxInfo), CASHIER_FIELD(isVariablePrice), CASHIER_FIELD(languageSpuName),
        CASHIER_FIELD(multiSpuLanguageList), CASHIER_FIELD(isFixedPrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(MustEatVoList)
{
    // "channelList" is the one member with a special rule for the empty case. mustOrderLines skips
    // a rule with an absent list just as it skips one with an empty list.
    static const RecordMeta m("MustEatVoList", Style::handWritten, {
        CASHIER_FIELD(foundedType), CASHIER_FIELD(goodsDefaultSkuDTO), CASHIER_FIELD(isAddCart),
        CASHIER_FIELD(merchId), CASHIER_FIELD(openTableId), CASHIER_FIELD(openTableName),
        CASHIER_FIELD(openTableType), CASHIER_FIELD(openTableRule), CASHIER_FIELD(shopId), CASHIER_FIELD(status),
        CASHIER_FIELD(channelList).emptyAsList(true),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShopBusiConfigDto)
{
    // Only the two delivery fee bounds are integers. All other settings are texts, amounts such as
    // "lowestOrdAmt" and "packageFee" included, which lets ShopOrderRules read any of them through
    // one kind of member pointer.
    static const RecordMeta m("ShopBusiConfigDto", Style::handWritten, {
        CASHIER_FIELD(onlinePayment), CASHIER_FIELD(serialNumResetTime), CASHIER_FIELD(lowestOrdAmt),
        CASHIER_FIELD(shiftWorkModel), CASHIER_FIELD(businessModel), CASHIER_FIELD(clearTableType),
        CASHIER_FIELD(hallFoodPackage), CASHIER_FIELD(hallFoodOrdRemark), CASHIER_FIELD(maxDeliveryFee),
        CASHIER_FIELD(minDeliveryFee), CASHIER_FIELD(autoPutZeroChannel), CASHIER_FIELD(packageFeeModel),
        CASHIER_FIELD(autoPutZeroModel), CASHIER_FIELD(shiftWork), CASHIER_FIELD(settlementTime),
        CASHIER_FIELD(attachCanSale), CASHIER_FIELD(shiftPrintSet), CASHIER_FIELD(businessType),
        CASHIER_FIELD(scanCodeStatus), CASHIER_FIELD(packageFee), CASHIER_FIELD(cashierOrderWay),
        CASHIER_FIELD(handoverShiftFlag), CASHIER_FIELD(handoverModel), CASHIER_FIELD(handoverType),
        CASHIER_FIELD(handoverShiftPrint), CASHIER_FIELD(notFinishedOrderFlag), CASHIER_FIELD(takeOutStatisticsFlag),
        CASHIER_FIELD(autoCashBoxFlag), CASHIER_FIELD(isAddTemporarySpu), CASHIER_FIELD(goodsTaxFlag),
        CASHIER_FIELD(goodsTaxRule), CASHIER_FIELD(isEnableAreaCustomView), CASHIER_FIELD(autoOpenTable),
        CASHIER_FIELD(isOpenEmployeeCommission), CASHIER_FIELD(consumeCouponBeforeOrderFlag),
        CASHIER_FIELD(reverseFlag), CASHIER_FIELD(isOpenAABill), CASHIER_FIELD(decimalPoint),
        CASHIER_FIELD(isOpenDeposit), CASHIER_FIELD(depositRequiredOpenTable), CASHIER_FIELD(paperVoucherNoRequired),
        CASHIER_FIELD(electronicInvoice), CASHIER_FIELD(creditStatus),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShopOrderDetailInfo)
{
    // Every part is optional by itself, so having this record does not mean that, say,
    // "shopBusiConfigDto" is there.
    static const RecordMeta m("ShopOrderDetailInfo", Style::handWritten, {
        CASHIER_FIELD(businessTimeDto), CASHIER_FIELD(codeDesc), CASHIER_FIELD(mustEatVoList),
        CASHIER_FIELD(serviceFeeVoList), CASHIER_FIELD(shopBusiConfigDto), CASHIER_FIELD(shopDeliveryFees),
        CASHIER_FIELD(shopDetail), CASHIER_FIELD(shopShifts),
    });
    return m;
}

CASHIER_RECORD_IMPL(ShopOrderDetail)
{
    // The configuration sits in "detail" as a single object, although the wrapper also carries
    // paging members.
    static const RecordMeta m("ShopOrderDetail", Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg), CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(ShopOrderDetail);
