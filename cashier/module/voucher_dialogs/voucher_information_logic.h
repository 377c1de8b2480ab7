#pragma once

// The group-buy voucher information dialogs: the deal and its prices, the number of vouchers to
// write off within its bounds, and on confirmation the choice of the lines they pay for, cuts of a
// line where the number ends inside it, the conflict question and the voucher payment through the
// checkout. AdvanceVoucherInformationLogic serves the pay-first counter, the fast-food checkout and
// the order records; AfterVoucherInformationLogic the dine-in checkout and the voucher-first
// question of the ordering page. Each opening of a dialog has a fresh controller.

#include "module/config/pay_type.h"
#include "module/voucher_dialogs/voucher_dialogs_dialogs.h"
#include "pub/entity/codes/voucher_type.h"
#include "utils/json_guard.h"
#include "pub/entity/coupon/after_coupon_prepare_entity.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/coupon/coupon_prepare_entity.h"
#include "pub/entity/shop_config/shop_payment_list.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

#include <optional>

#include <QQuickItem>

// What both dialogs show and count.
class VoucherInformationLogicBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString titleText READ titleText NOTIFY updated)
    Q_PROPERTY(QString dealTitle READ dealTitle NOTIFY updated)
    Q_PROPERTY(QString marketPriceText READ marketPriceText NOTIFY updated)
    Q_PROPERTY(QString groupPriceText READ groupPriceText NOTIFY updated)
    Q_PROPERTY(QString buyPriceText READ buyPriceText NOTIFY updated)
    Q_PROPERTY(QString limitText READ limitText NOTIFY updated)
    Q_PROPERTY(QString deductionText READ deductionText NOTIFY updated)
    Q_PROPERTY(int writeOffCount READ writeOffCountValue NOTIFY updated)
    Q_PROPERTY(bool atMin READ atMin NOTIFY updated)
    Q_PROPERTY(bool atMax READ atMax NOTIFY updated)
public:
    using QObject::QObject;

    Q_INVOKABLE void quantityPlus();
    Q_INVOKABLE void quantityReduction();

    // The voucher fields the dialogs read.
    struct Voucher {
        std::optional<QString> title;
        std::optional<qint64> originPrice;
        std::optional<qint64> salePrice;
        std::optional<qint64> couponBuyPrice;
        std::optional<qint64> deductionPrice;
        std::optional<qint64> count;
        std::optional<qint64> minConsume;
        std::optional<QString> type;
        std::optional<QString> couponCode;
    };
    bool isPackageVoucher() const { return voucher.type && *voucher.type == VoucherType::package; }

    PayTypeInfo itemInfo;
    std::optional<QList<GoodsInfo>> goodsList;
    qint64 writeOffCount = 1;
    qint64 minCount = 1;
    qint64 maxCount = 1;

    QString titleText() const;
    QString dealTitle() const { return voucher.title.value_or(QString()); }
    QString marketPriceText() const;
    QString groupPriceText() const;
    QString buyPriceText() const;
    QString limitText() const;
    QString deductionText() const;
    int writeOffCountValue() const { return int(writeOffCount); }
    bool atMin() const { return writeOffCount == minCount; }
    bool atMax() const { return writeOffCount == maxCount; }

    // Reads a record handed to a dialog as the record itself, its JSON text or its JSON form.
    template <class T> static std::optional<T> recordOf(const QVariant &value);
    static std::optional<QList<GoodsInfo>> linesOf(const QVariant &value);
    static QString jsonTextOf(const QVariant &value);

Q_SIGNALS:
    void updated();

protected:
    void initCounts(Voucher v, PayTypeInfo method, std::optional<QList<GoodsInfo>> goods);
    // Closes this controller's dialog (with `result`, or none when it is invalid).
    void closeDialog(const QVariant &result = QVariant());
    void keepView(QQuickItem *view);
    Voucher voucher;
    DialogHandle handle;
    // A confirmation is under way: further taps are ignored.
    bool busy = false;
};

class AdvanceVoucherInformationLogic : public VoucherInformationLogicBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the voucher information dialog")
public:
    explicit AdvanceVoucherInformationLogic(const VoucherDialogs::AdvanceInformationInputs &inputs);

    // The dialog's view, which this controller closes.
    Q_INVOKABLE void start(QQuickItem *view) { keepView(view); }
    void initData(CouponPrepareDetail detail, PayTypeInfo method, std::optional<QList<GoodsInfo>> goods);
    // "confirmWriteOff".
    Q_INVOKABLE void confirm() { verification(isFromQuickMeal); }
    void verification(bool fromQuickMeal);

    // The payment step; runs on after the dialog closed, so it keeps nothing of the controller.
    static QCoro::Task<> _verificationNext(CouponPrepareDetail detail, qint64 count, QStringList itemIdList,
                                           PayTypeInfo itemInfo, bool isNeedOrderView = false);
    // Cuts n units off the fast-food cart line of that item id into a new line right after it.
    static std::optional<GoodsInfo> _quickMealSplit(const QString &itemId, qint64 n);

    CouponPrepareDetail detail;
    bool isFromQuickMeal = false;

private:
    std::optional<GoodsInfo> cut(const QString &itemId, qint64 n) const;
};

class AfterVoucherInformationLogic : public VoucherInformationLogicBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the voucher information dialog")
public:
    explicit AfterVoucherInformationLogic(const VoucherDialogs::AfterInformationInputs &inputs);

    // The dialog's view, which this controller closes.
    Q_INVOKABLE void start(QQuickItem *view) { keepView(view); }
    void initData(AfterCouponPrepareEntity detail, PayTypeInfo method, QString source,
                  std::optional<QList<GoodsInfo>> goods);
    // "confirmWriteOff": the count in the voucher-first flow, the checkout's steps otherwise.
    Q_INVOKABLE void confirm();
    void verifyCouponFirst() { closeDialog(QVariant::fromValue(writeOffCount)); }
    QCoro::Task<> verification();

    // Closes the dialog, reads the bill again and pays with these ids.
    static QCoro::Task<> verifyCouponNew(QStringList itemIdList, AfterCouponPrepareEntity detail, PayTypeInfo itemInfo,
                                         QString couponSource, qint64 count, DialogHandle dialog);
    // The dine-in voucher payment (not closing the checkout's dialogs).
    static QCoro::Task<> pay(AfterCouponPrepareEntity detail, PayTypeInfo itemInfo, QString couponSource, qint64 count,
                             QStringList itemIdList, bool isCloseDialog);

    AfterCouponPrepareEntity detail;
    QString couponSource = QStringLiteral("1");
    bool couponFirstFlag = false;

private:
    QCoro::Task<> _verification();
};

template <class T> std::optional<T> VoucherInformationLogicBase::recordOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    entity::Json json;
    if (value.metaType() == QMetaType::fromType<QString>() || value.metaType() == QMetaType::fromType<QByteArray>()) {
        json = JsonGuard::parseLogged(value.toString().toUtf8(), QStringLiteral("VoucherInformationLogic"));
    } else {
        json = JsonGuard::parseLogged(jsonTextOf(value).toUtf8(), QStringLiteral("VoucherInformationLogic"));
    }
    if (json.is_discarded())
        return std::nullopt;
    auto read = T::fromJson(json);
    if (!read)
        return std::nullopt;
    return *read;
}
