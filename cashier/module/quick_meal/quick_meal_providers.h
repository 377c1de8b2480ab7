#pragma once

// The app-wide state of the fast-food screen ("/quickMealMain"): the screen mode, the cart with its
// order settings and its last server calculation, the payment side of the order and the held
// orders. They are made once, outlive the screen (leaving and reopening it keeps the order) and
// are reset only by the clearing operations of QuickMealOperationPanelUtils.
//
// A value is published (`published(name)` with the holder's name, then `changed()`) only when it
// differs: numbers, flags and texts by value. Records and lists have no identity here, so every
// set of one publishes, as a new object would.

#include "module/config/bill/pay_discount_info.h"
#include "module/config/cart_calculation_status.h"
#include "module/take_order/take_order_list.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/credit/credit_detail.h"
#include "pub/entity/member/coupon_entity.h"
#include "pub/entity/credit/search_shop_credit_user_entity.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/tessary_deposit_list.h"
#include "pub/entity/table/table_info.h"
#include "pub/event/event_bus_util.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// Base of the holders: the one publication path.
class QuickMealNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    // `name`: the provider that changed ("goodsListNotifierProvider", ...).
    void published(const QString &name);
    void changed();

protected:
    void publish(const char *name)
    {
        Q_EMIT published(QString::fromLatin1(name));
        Q_EMIT changed();
    }
    template <class T>
    bool setIfDifferent(T &field, T value, const char *name)
    {
        if (field == value)
            return false;
        field = std::move(value);
        publish(name);
        return true;
    }
};

// `inDishesProvider`: true order mode, false pay mode.
class InDishes : public QuickMealNotifier {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY changed)
public:
    static InDishes &instance();
    bool state() const { return _state; }
    Q_INVOKABLE void setState(bool value) { setIfDifferent(_state, value, "inDishesProvider"); }

private:
    InDishes() = default;
    bool _state = true;
};

// The order being built: lines, selection, order settings, activity, member, coupon and the last
// calculation with the values derived from it.
class QuickMealCartState : public QuickMealNotifier {
    Q_OBJECT
    Q_PROPERTY(int goodsCount READ goodsCount NOTIFY changed)
    Q_PROPERTY(int selectIndex READ selectIndex NOTIFY changed)
    Q_PROPERTY(QString remark READ remark NOTIFY changed)
    Q_PROPERTY(QString orderRealAmtText READ orderRealAmtText NOTIFY changed)
    Q_PROPERTY(QString cashierActName READ cashierActName NOTIFY changed)
    Q_PROPERTY(QVariantList lineRows READ lineRows NOTIFY changed)
public:
    static QuickMealCartState &instance();

    // --- cart lines and selection ---
    const QList<GoodsInfo> &goodsList() const { return _goodsList; }
    int goodsCount() const { return int(_goodsList.size()); }
    // Gives the line a new item id, packs it when `wholePack` and puts it on top.
    void addGoodsToTrolley(GoodsInfo line, bool wholePack);
    void insertGoodsInfo(GoodsInfo line, int position);
    void updateGoodsInfoList(GoodsInfo line, int position);
    // Removes the line with the same item id; publishes only when it was found.
    void deleteGoodsFromTrolley(const GoodsInfo &line);
    void clearAllGoodsInfo();
    // The whole cart becomes `lines` (a calculation reply, a recalled held order, the whole-pack
    // switch).
    void resetShoppingTrolleyGoodsInfoList(QList<GoodsInfo> lines);
    // Publishes the lines as they are (after an in-place change of a quantity).
    void republishGoodsList() { publish("goodsListNotifierProvider"); }
    // Lines that came with this voucher forget it (in place, without a publication).
    void removeGoodsCouponRecord(const QString &verificationRecordId);
    // Fills an empty cart with the shop's must-order goods, then calculates (not awaited).
    QCoro::Task<> initMustList();
    // Mutable access for the operations that edit one line before republishing.
    GoodsInfo *lineAt(int index);
    // Mutable access to every line (edited in place, then republished).
    QList<GoodsInfo> &editGoodsList() { return _goodsList; }

    int selectIndex() const { return _selectIndex; }
    void changeSelectIndex(int index) { setIfDifferent(_selectIndex, index, "selectGoodsInfoIndexNotifierProvider"); }
    std::optional<int> subSelectIndex() const { return _subSelectIndex; }
    void changeSubSelectIndex(std::optional<int> index)
    {
        setIfDifferent(_subSelectIndex, index, "packageSubGoodsSelectIndexNotifierProvider");
    }
    const std::optional<GoodsInfo> &selectGoodsInfo() const { return _selectGoodsInfo; }
    void setSelectGoodsInfo(std::optional<GoodsInfo> line);
    QString lastGoodsInfoSkuId() const { return _lastSkuId; }
    void setLastGoodsInfoSkuId(QString skuId) { setIfDifferent(_lastSkuId, std::move(skuId), "lastGoodsInfoSkuIdNotifierProvider"); }

    // --- order settings ---
    std::optional<QString> dishesCode() const { return _dishesCode; }
    void setDishesCode(std::optional<QString> code) { setIfDifferent(_dishesCode, std::move(code), "dishesCodeNotifierProvider"); }
    std::optional<QString> tableId() const { return _tableId; }
    void setTableId(std::optional<QString> id) { setIfDifferent(_tableId, std::move(id), "tableIdNotifierProvider"); }
    const std::optional<TableInfo> &tableInfo() const { return _tableInfo; }
    void setTableInfo(std::optional<TableInfo> table);
    qint64 peopleNum() const { return _peopleNum; }
    void changePeopleNum(qint64 n) { setIfDifferent(_peopleNum, n, "peopleNumNotifierProvider"); }
    QString remark() const { return _remark; }
    void changeRemark(QString text) { setIfDifferent(_remark, std::move(text), "remarkNotifierProvider"); }
    const OrderDiscount &orderDiscount() const { return _orderDiscount; }
    void changeOrderDiscount(OrderDiscount discount);
    bool isWholePack() const { return _isWholePack; }
    void setWholePack(bool on) { setIfDifferent(_isWholePack, on, "isWholePackNotifierProvider"); }
    QString wipeType() const { return _wipeType; }
    void changeWipeType() { setIfDifferent(_wipeType, QStringLiteral("0"), "wipeTypeNotifierProvider"); }
    QString manualWipeType() const { return _manualWipeType; }
    void setManualWipeType(QString type) { setIfDifferent(_manualWipeType, std::move(type), "manualWipeTypeNotifierProvider"); }
    qint64 manualWipeAmt() const { return _manualWipeAmt; }
    void changeManualWipeAmt(qint64 fen) { setIfDifferent(_manualWipeAmt, fen, "manualWipeAmtNotifierProvider"); }
    std::optional<bool> goodsModifyIsUpdateInfo() const { return _isUpdateInfo; }
    void setGoodsModifyIsUpdateInfo(std::optional<bool> v) { setIfDifferent(_isUpdateInfo, v, "goodsModifyIsUpdateInfoProvider"); }

    // --- activity, member, coupon ---
    std::optional<QString> actId() const { return _actId; }
    void setActId(std::optional<QString> id) { setIfDifferent(_actId, std::move(id), "actIdNotifierProvider"); }
    QString isUseAuto() const { return _isUseAuto; }
    void setIsUseAuto(QString v) { setIfDifferent(_isUseAuto, std::move(v), "isUseAutoNotifierProvider"); }
    const std::optional<QList<CashierActListEntityData>> &cashierActList() const { return _actList; }
    void setCashierActList(std::optional<QList<CashierActListEntityData>> list);
    // Loads the shop's activities ("cashierActList"); a failure keeps the old list and, with
    // `showError`, toasts "dialog_synchronizeActivityeFail". Answers the list held afterwards.
    QCoro::Task<std::optional<QList<CashierActListEntityData>>> loadCashierActList(bool showError = false);
    // "participatedIn" + the applied activity's name, else "canParticipateIn" with the count offered.
    QString cashierActName() const;
    // The applied activity's name when it does not combine with member benefits / manual discounts.
    std::optional<QString> isUnionVip() const;
    std::optional<QString> isUnionManual() const;
    std::optional<QString> tel() const { return _tel; }
    void setTel(std::optional<QString> phone) { setIfDifferent(_tel, std::move(phone), "telNotifierProvider"); }
    std::optional<QString> vipName() const { return _vipName; }
    void setVipName(std::optional<QString> name) { setIfDifferent(_vipName, std::move(name), "vipNameNotifierProvider"); }
    std::optional<QString> countryDialCode() const { return _dialCode; }
    void setCountryDialCode(std::optional<QString> code) { setIfDifferent(_dialCode, std::move(code), "countryDialCodeProvider"); }
    const std::optional<CouponEntity> &couponEntity() const { return _couponEntity; }
    void setCouponEntity(std::optional<CouponEntity> coupon);

    // --- calculation and what is derived from it ---
    const std::optional<ReturnGoodsCalculateDetail> &goodsCalculate() const { return _calculation; }
    // Stores the calculation and derives the amounts, statistics, fees, tax, discount entries and
    // the activity id from it; none resets them.
    void setGoodsCalculate(std::optional<ReturnGoodsCalculateDetail> detail);
    qint64 orderAmt() const { return _orderAmt; }
    void setOrderAmt(qint64 fen) { setIfDifferent(_orderAmt, fen, "orderAmtProvider"); }
    qint64 orderRealAmt() const { return _orderRealAmt; }
    void setOrderRealAmt(qint64 fen) { setIfDifferent(_orderRealAmt, fen, "orderRealAmtProvider"); }
    QString orderRealAmtText() const;
    const AllStatisticGoods &goodsAllStatistic() const { return _statistic; }
    void setGoodsAllStatistic(AllStatisticGoods statistic);
    std::optional<qint64> packageFee() const { return _packageFee; }
    void changePackageFee() { setIfDifferent(_packageFee, std::optional<qint64>(), "packageFeeNotifierProvider"); }
    const QList<ServiceFee> &serviceFeeList() const { return _serviceFeeList; }
    void setServiceFeeList(QList<ServiceFee> fees);
    qint64 serviceFee() const { return _calculation ? _calculation->serviceFee.value_or(0) : 0; }
    std::optional<qint64> taxAmount() const { return _taxAmount; }
    void setTaxAmount(std::optional<qint64> fen) { setIfDifferent(_taxAmount, fen, "taxAmountProvider"); }
    std::optional<qint64> includeTaxAmount() const { return _includeTaxAmount; }
    void setIncludeTaxAmount(std::optional<qint64> fen) { setIfDifferent(_includeTaxAmount, fen, "includeTaxAmountProvider"); }
    const QList<PayDiscountInfo> &payDiscountInfoList() const { return _payDiscounts; }
    // How the latest calculation stands ("calculationStatusNotifierProvider" when it changes).
    CartCalculationStatus &calculationStatus() { return _calculationStatus; }
    const CartCalculationStatus &calculationStatus() const { return _calculationStatus; }

    // --- in-cart counts of the goods cards, by SPU id ---
    // Applies one quantity change message (removeAll: every count to 0) and tells `badgeChanged`.
    void updateGoodsSpuTotalItem(const TabBarBadgeEvent &event);
    // Every count becomes what `lines` hold (a held order taken back).
    void resetCountsFromLines(const QList<GoodsInfo> &lines);
    const QHash<QString, qint64> &inCartCounts() const { return _counts; }

    // One row per line for the plain cart placeholder of the screen: name, quantity and price text.
    QVariantList lineRows() const;

Q_SIGNALS:
    // A quantity change message for the goods browser's cards.
    void badgeChanged(const TabBarBadgeEvent &event);

private:
    QuickMealCartState();

    CartCalculationStatus _calculationStatus;
    QList<GoodsInfo> _goodsList;
    int _selectIndex = 0;
    std::optional<int> _subSelectIndex;
    std::optional<GoodsInfo> _selectGoodsInfo;
    QString _lastSkuId;
    std::optional<QString> _dishesCode;
    std::optional<QString> _tableId;
    std::optional<TableInfo> _tableInfo;
    qint64 _peopleNum = 1;
    QString _remark;
    OrderDiscount _orderDiscount;
    bool _isWholePack = false;
    QString _wipeType = QStringLiteral("0");
    QString _manualWipeType = QStringLiteral("0");
    qint64 _manualWipeAmt = 0;
    std::optional<bool> _isUpdateInfo;
    std::optional<QString> _actId;
    QString _isUseAuto = QStringLiteral("1");
    std::optional<QList<CashierActListEntityData>> _actList;
    std::optional<QString> _tel;
    std::optional<QString> _vipName;
    std::optional<QString> _dialCode = QStringLiteral("86");
    std::optional<CouponEntity> _couponEntity;
    std::optional<ReturnGoodsCalculateDetail> _calculation;
    qint64 _orderAmt = 0;
    qint64 _orderRealAmt = 0;
    AllStatisticGoods _statistic;
    std::optional<qint64> _packageFee;
    QList<ServiceFee> _serviceFeeList;
    std::optional<qint64> _taxAmount;
    std::optional<qint64> _includeTaxAmount;
    QList<PayDiscountInfo> _payDiscounts;
    QHash<QString, qint64> _counts;
};

// The payment side of the order: pay rows, paid amount, deposits, order id, options and flags.
class QuickMealCheckoutState : public QuickMealNotifier {
    Q_OBJECT
    Q_PROPERTY(QString remainAmountText READ remainAmountText NOTIFY changed)
    Q_PROPERTY(int payCount READ payCount NOTIFY changed)
public:
    static QuickMealCheckoutState &instance();

    // --- pay list (QuickMealCheckOutPayListNotifier) ---
    const QList<PayRowsInfo> &payList() const { return _payList; }
    int payCount() const { return int(_payList.size()); }
    void changePayList(QList<PayRowsInfo> rows);
    // Appends unless a row with the same non-empty payId is there (logged and skipped).
    void addPayRowsInfo(PayRowsInfo row);
    void removePayRowsInfoByPayId(const QString &payId);
    void updatePayRowsInfo(PayRowsInfo row, int position);
    // Pay mode (false): the verified group-buy vouchers become paid rows.
    void changeCouponPay(bool inDishes);
    void addCouponPay();

    qint64 hasPayAmount() const { return _hasPayAmount; }
    // A negative amount is stored as 0.
    void changeHasPayAmount(qint64 fen);
    // What the verified vouchers of the cart pay.
    static qint64 couponPayAmount();

    // --- deposits ---
    const QList<TessaryDepositList> &depositPayList() const { return _deposits; }
    // Replaces the list unless it is equal to the current one element by element.
    void changeDepositPayList(QList<TessaryDepositList> deposits);
    void removeDepositPayList(const QString &depositId);
    qint64 depositTotalRemainAmount() const { return _depositRemain; }
    void changeDepositTotalRemainAmount(qint64 fen) { setIfDifferent(_depositRemain, fen, "depositTotalRemainAmountNotifierProvider"); }

    // Still due: the order's real amount less paid, deposits and vouchers; may be negative.
    qint64 remainAmount() const;
    QString remainAmountText() const;

    const QList<PayRowsInfo> &payResponseList() const { return _payResponses; }
    void setPayResponseList(QList<PayRowsInfo> rows);

    // --- order and options ---
    std::optional<QString> busiOrderId() const { return _busiOrderId; }
    void setBusiOrderId(std::optional<QString> id) { setIfDifferent(_busiOrderId, std::move(id), "busiOrderIdProvider"); }
    QString isPrintAccountTicket() const { return _printTicket; }
    void changeIsPrintAccountTicket(QString v) { setIfDifferent(_printTicket, std::move(v), "isPrintAccountTicketProvider"); }
    QString isOpenInvoice() const { return _openInvoice; }
    void setIsOpenInvoice(QString v) { setIfDifferent(_openInvoice, std::move(v), "isOpenInvoiceProvider"); }
    bool hasCreditPay() const { return _hasCreditPay; }
    void changeHasCreditPay(bool v) { setIfDifferent(_hasCreditPay, v, "hasCreditPayProvider"); }
    bool isSkip() const { return _isSkip; }
    void setIsSkip(bool v) { setIfDifferent(_isSkip, v, "isSkipProvider"); }
    bool discountIsExpand() const { return _discountExpand; }
    void setDiscountIsExpand(bool v) { setIfDifferent(_discountExpand, v, "discountIsExpandProvider"); }
    bool cashierActListIsExpand() const { return _actExpand; }
    void setCashierActListIsExpand(bool v) { setIfDifferent(_actExpand, v, "cashierActListIsExpandProvider"); }
    const std::optional<CreditDetail> &selectCreditDetail() const { return _credit; }
    void setSelectCreditDetail(std::optional<CreditDetail> credit);
    const std::optional<SearchShopCreditUserEntity> &searchShopCreditUserEntity() const { return _creditSearch; }
    void setSearchShopCreditUserEntity(std::optional<SearchShopCreditUserEntity> reply);

private:
    QuickMealCheckoutState();

    QList<PayRowsInfo> _payList;
    qint64 _hasPayAmount = 0;
    QList<TessaryDepositList> _deposits;
    qint64 _depositRemain = 0;
    QList<PayRowsInfo> _payResponses;
    std::optional<QString> _busiOrderId;
    QString _printTicket = QStringLiteral("1");
    QString _openInvoice = QStringLiteral("0");
    bool _hasCreditPay = false;
    bool _isSkip = false;
    bool _discountExpand = false;
    bool _actExpand = false;
    std::optional<CreditDetail> _credit;
    std::optional<SearchShopCreditUserEntity> _creditSearch;
};

// The held orders (`receiptTakeOrderListProvider`, oldest first) and the one selected in their
// panel (`receiptTakeOrderListSelectIndexProvider`). Memory only: lost when the program ends.
class QuickMealReceiptTakeOrderListNotifier : public QuickMealNotifier {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
public:
    static QuickMealReceiptTakeOrderListNotifier &instance();
    const QList<TakeOrderList> &list() const { return _list; }
    int count() const { return int(_list.size()); }
    void addReceiptTakeOrderList(TakeOrderList held);
    // Removes that held order (told apart by its serial, not its contents).
    void deleteReceiptTakeOrderList(const TakeOrderList &held);
    int selectIndex() const { return _selectIndex; }
    void setSelectIndex(int index) { setIfDifferent(_selectIndex, index, "receiptTakeOrderListSelectIndexProvider"); }

private:
    QuickMealReceiptTakeOrderListNotifier() = default;
    QList<TakeOrderList> _list;
    int _selectIndex = 0;
};
