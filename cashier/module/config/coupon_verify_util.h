#pragma once

// The verify-first flow of group-buy vouchers: the voucher is prepared and redeemed on the server
// before the order exists, and its goods enter the cart as voucher-paid lines that carry the
// verification record id. Deleting such a line, clearing the cart or abandoning the options dialog
// of a just-verified line revokes the verification. Everything runs on the UI thread; only one
// flow is expected at a time.

#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "net/error_entity.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/coupon/coupon_record.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/shop_config/shop_payment_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// How a verification is revoked; `couponRevokeTypeValue` is the code sent as "revokeType".
enum class CouponRevokeType { record, order, get };
QString couponRevokeTypeValue(CouponRevokeType type);

// The voucher records verified for the cart, by verification record id (the pay-first counter's
// AdvanceCouponProvider keeps them). Installed by the cart that owns them.
class CouponRecordStore {
public:
    virtual ~CouponRecordStore() = default;
    // Stores the record under its record id; ignored when the id is empty.
    virtual void setRecord(CouponRecord record) = 0;
    virtual void removeRecord(QString verificationRecordId) = 0;
};

// Result of the goods check and input of the verification.
struct CouponGoodsInfo {
    qint64 couponNum = 0;
    SpuList spuInfo;
    goods_spu::SkuList skuInfo;
    QString skuId;

    QString toString() const;
};

class CouponVerifyUtil {
public:
    static CouponVerifyUtil &instance();

    bool isVerificationCouponGoods = false;
    QString verificationCouponBusiOrderId;

    // --- tests ---
    static bool isPackageCoupon(const std::optional<QString> &flag);
    static bool isCouponGood(const GoodsInfo &line);
    bool isGroupPurchaseVerificationGoods(const GoodsInfo &line) const;
    bool isGroupPurchaseVerification(const std::optional<QString> &verificationRecordId,
                                     const std::optional<QString> &isPackageCouponDeduction) const;
    void finishVerificationCouponGoods() { isVerificationCouponGoods = false; }

    // --- steps of the flow ---
    // None when the code was rejected here (shorter than 5 characters after trimming).
    QCoro::Task<std::optional<NetResult<AfterCouponPrepareEntity>>> prepareCouponFirst(QString couponCode, QString logTag,
                                                                                        QString couponSource);
    QCoro::Task<std::optional<CouponGoodsInfo>> verifyCouponGoods(AfterCouponPrepareEntity prepared, PayTypeInfo payType);
    using VerifySuccessCallback = std::function<void(const QString &busiOrderId)>;
    QCoro::Task<> verifyCouponFirst(QString busiOrderId, QString checkOutType, CouponGoodsInfo goods,
                                    AfterCouponPrepareEntity prepared, PayTypeInfo payType, QString couponSource,
                                    QString tableId, VerifySuccessCallback verifySuccessCallback = {});
    QCoro::Task<> queryVerificationCouponResult(QString title, qint64 couponNum, QString requestId,
                                                goods_spu::SkuList sku, QString tableId, QString status,
                                                VerifySuccessCallback callback,
                                                std::optional<QString> goodsId = std::nullopt,
                                                std::optional<QString> verificationRecordId = std::nullopt);
    QCoro::Task<bool> addGoods(SpuList goods, qint64 couponNum, QString itemId, goods_spu::SkuList sku,
                               QString verificationRecordId);

    // --- cart actions on voucher lines ---
    QCoro::Task<> interruptVerificationCouponGoods(std::function<void()> addCallback, GoodsInfo line,
                                                   std::function<void()> revokedCallback);
    // Resolves to what happened to the line: kept, deleted, or a failed revocation.
    enum class DeleteOutcome { kept, deleted, failed, notVoucher };
    QCoro::Task<DeleteOutcome> deleteCouponGoods(std::function<void()> keepCallback, GoodsInfo line,
                                                 std::function<void()> deletedCallback);
    // The line remover removes one line; true when it did.
    using LineRemover = std::function<QCoro::Task<bool>(GoodsInfo)>;
    QCoro::Task<bool> clearCouponGoods(QMap<QString, CouponRecord> records, QList<GoodsInfo> lines,
                                       LineRemover remover);
    QCoro::Task<bool> revokeVerificationCouponFirst(CouponRevokeType type,
                                                    std::optional<QString> busiOrderId = std::nullopt,
                                                    std::optional<QString> requestId = std::nullopt,
                                                    std::optional<QString> verificationRecordId = std::nullopt);

    // The store of verified records: the pay-first cart's coupon records (AdvanceCouponProvider),
    // which every road reads; a test may put its own in (none: back to the cart's).
    static void setRecordStore(CouponRecordStore *store);
    static CouponRecordStore *recordStore();

    // A voucher code as logs may show it: the first and last four characters.
    static QString maskCode(const QString &code);

private:
    CouponVerifyUtil() = default;
    void _setRecord(const CouponRecord &record);
    void _removeRecord(const QString &verificationRecordId);
    QCoro::Task<> _addVerifiedGoods(QString title, goods_spu::SkuList sku, qint64 couponNum,
                                    QString itemId, QString verificationRecordId, QString requestId);
};

CouponVerifyUtil &couponVerifyUtil();
