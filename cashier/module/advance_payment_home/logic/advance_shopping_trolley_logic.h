#pragma once

// The cart of the pay-first counter (route "/home"). It owns the cart lines (newest first), the
// selected line and set-meal item, and every order-level value the server's cart calculation
// needs. The cart never prices its lines itself: every change posts the whole cart to
// "orderView" and the newest answer replaces the lines and totals. It also keeps the goods
// browser's badges, the customer screen and the serial price display in step, holds the cart as a
// held order and restores one.

#include "module/config/cart_ports.h"
#include "module/operation_panel_widget/operation_panel_goods_count_state.h"
#include "module/options/options_line_session.h"
#include "module/take_order/take_order_logic.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/order_discount.h"
#include "pub/entity/cart/request_goods_calculate.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/entity/table/table_info.h"
#include "pub/event/event_bus_util.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>

#include <optional>

#include "module/config/cart_calculation_status.h"

class AdvanceBillPort;

class AdvanceShoppingTrolleyLogic : public QObject,
                                    public PayFirstCartPort,
                                    public PayFirstHeldOrderPort,
                                    public OptionsLineReceiver,
                                    public CounterCartPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /home")
    Q_PROPERTY(int goodsCount READ goodsCount NOTIFY updated)
    Q_PROPERTY(int selectPos READ selectPosValue NOTIFY updated)
    Q_PROPERTY(int subSelectPos READ subSelectPosOrMinus NOTIFY updated)
    Q_PROPERTY(bool hasGoodsInfo READ hasGoodsInfo NOTIFY updated)
    Q_PROPERTY(QString remark READ remarkText NOTIFY updated)
    Q_PROPERTY(QString orderRealAmtText READ orderRealAmtText NOTIFY updated)
    Q_PROPERTY(QString dishCode READ dishCodeText NOTIFY dishCodeUpdated)
    // The calculation out for more than a moment, or failed with the error's text.
    Q_PROPERTY(bool calculating READ calculating NOTIFY calculationChanged)
    Q_PROPERTY(bool calculationFailed READ calculationFailed NOTIFY calculationChanged)
    Q_PROPERTY(QString calculationFailureReason READ calculationFailureReason NOTIFY calculationChanged)
public:
    static constexpr const char *typeName = "AdvanceShoppingTrolleyLogic";
    static constexpr qint64 maxNum = 999;

    // `startFromRoute`: run onInit on the next turn of the event loop (how the route binding makes
    // it); tests call onInit themselves.
    explicit AdvanceShoppingTrolleyLogic(bool startFromRoute = false, QObject *parent = nullptr);
    ~AdvanceShoppingTrolleyLogic() override;

    static void registerType();
    // The registered cart; made and registered (with a log line naming the routes) when none is.
    static AdvanceShoppingTrolleyLogic *to();
    // The registered cart or nullptr, without the log line.
    static AdvanceShoppingTrolleyLogic *find();

    void onInit();
    void onClose();

    // --- PayFirstCartPort (goods picking) ---
    QList<GoodsInfo> cartLines() const override { return goodsList; }
    QString lastAddedSkuId() const override { return lastSkuId; }
    void addGoodsList(GoodsInfo line) override { addGoodsList(std::move(line), std::nullopt, true); }
    void simpleSpu(GoodsInfo line) override;
    void openSpecificationMethod(std::optional<GoodsInfo> line) override;

    // --- PayFirstHeldOrderPort (held orders) ---
    TakeOrderList depositReceipt() const override;
    bool hasGoods() const override { return !goodsList.isEmpty(); }
    void clear() override { clear(false); }
    void receiptInfo(const TakeOrderList &held) override;
    void closeHeldOrderPanel() override;
    void closeOptions() override;

    // --- OptionsLineReceiver (the option dialogs write each change back) ---
    void updateSelectedLine(GoodsInfo line) override { updateGoodListInfo(std::move(line), selectPos); }

    // --- CounterCartPort (the count control) ---
    QList<GoodsInfo> lines() const override { return goodsList; }
    bool hasSelectedItem() const override { return subSelectPos.has_value(); }
    bool hasPayments() const override { return _billLocked(); }

    // --- lines ---
    // `timeOffset`: milliseconds taken off the item id's time part (distinct ids for a batch).
    void addGoodsList(GoodsInfo line, std::optional<qint64> timeOffset, bool isCalculate);
    void updateGoodsNum(qint64 step, bool isAdd, int index = -1);
    Q_INVOKABLE void increasedNum() override;
    Q_INVOKABLE void decreasedNum() override;
    void modifyGoodsNum(qint64 number, const GoodsInfo &line) override;
    void deleteGoodsList(const GoodsInfo &line);
    void deleteGoodsDirectly(const GoodsInfo &line) { _doDeleteGoods(line); }
    void _doDeleteGoods(const GoodsInfo &line);
    void clear(bool isCheckout);
    void updateGoodListInfo(GoodsInfo line, int index, bool updateActId = false);

    // --- selection and the option panel ---
    Q_INVOKABLE void setSelectPos(int index);
    Q_INVOKABLE void setSubSelectPos(int index, int subIndex);
    bool canOpenSpecificationMethod() const;
    bool isOpen(const GoodsSpuEntityDetail *detail) const;
    static bool getFixed(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId);
    static bool getOptional(const GoodsSpuEntityDetail &detail, const std::optional<QString> &skuId,
                            const std::optional<QString> &packageSetId);
    // The line at `selectPos`, the last one when `selectPos` is past the end; nullptr when empty.
    GoodsInfo *selectedLine();
    const GoodsInfo *selectedLine() const;
    int selectedIndex() const override;

    // --- must-order lines, displays, hints ---
    QCoro::Task<> initMustList();
    void digitalDisplayOpenRefreshShowAmount();

    // --- calculation and order-level setters ---
    // The cart's and the bill's calculations share this sequence: each request takes the next
    // number (the time in milliseconds, or one more than the last when the clock has not moved),
    // and only the answer carrying the latest one is taken.
    qint64 nextSeqId();
    // How the latest calculation (the cart's or the bill's) stands; a payment starts only from a
    // settled one.
    CartCalculationStatus calculation;
    bool calculating() const { return calculation.showsSign(); }
    bool calculationFailed() const { return calculation.failed(); }
    QString calculationFailureReason() const { return calculation.failureReason(); }
    // Asks the server for the cart's total again.
    Q_INVOKABLE void retryCalculation();
    bool isLatestSeqId(std::optional<qint64> answered) const { return answered && *answered == seqId; }
    RequestGoodsCalculate buildCalculateRequest() const;
    QCoro::Task<> goodsCalculate(bool updateActId = false);
    void updateAllGoods(const ReturnGoodsCalculateDetail &detail);
    void setCouponEntity(std::optional<CouponEntity> coupon, bool refresh = true);
    void updateDiscount(OrderDiscount discount);
    void setManualWipe(const QString &type, qint64 amount);
    // The server no longer replaces the chosen activity by its own pick.
    void setIsUpdateInfo() { isUseAuto = QStringLiteral("0"); }
    void updateTel(std::optional<QString> dialCode, std::optional<QString> phone, std::optional<QString> memberName);
    static bool isUnionVip() { return false; }
    // The member button: logs the member out of the cart, or opens the member look-up.
    Q_INVOKABLE void loginOrOutMember(bool autoFinishOrder = false);
    void loginMember(bool autoFinishOrder) { loginOrOutMember(autoFinishOrder); }
    bool isExistVipBenefits() const;
    // Member prices and level discounts on or off for the current member: the member's flag
    // changes, the chosen activity goes unless it combines with the member's level discount, and
    // the bill recalculates with the member. True when done.
    QCoro::Task<bool> userVipBenefits(bool use);
    // The current member's use-member flag as the calculation sends it; none without a decision.
    static std::optional<QString> useMemberFlag();
    // What the price display shows: the amount due less what the verified vouchers pay.
    qint64 displayAmount() const;
    QCoro::Task<> setTableId(std::optional<TableInfo> table);
    void setDishCode(std::optional<QString> code);

    // --- line edits ---
    std::optional<GoodsInfo> split(const QString &itemId, qint64 n);
    // `reason`: the gift reason the cashier chose, kept as the remark of the gift.
    void giveGoodInfo(qint64 n, int index, const QString &reason = QString());
    void removeGiveGoodInfo(int index);
    void removeFavourableByUniqueId(const QString &uniqueId, bool isRefresh = true);
    QCoro::Task<> editGoodsPrice(QString priceText, QString skuId);
    void isSinglePackage();
    Q_INVOKABLE void setWholePack(bool on);
    void upDataSingleRemark(const QString &text);
    void upDataWholeRemark(const QString &text);
    void removeGoodsCouponRecord(const QString &verificationRecordId);

    // A new item id: a digit 1 to 9, the time in milliseconds less `timeOffset`, a number 0 to 999.
    static QString createItemId(qint64 timeOffset = 0);
    // A copy that shares nothing with `line` (written to JSON and read back).
    static GoodsInfo copyLine(const GoodsInfo &line);

    // --- state ---
    std::optional<GoodsInfo> goodsInfo;
    QList<GoodsInfo> goodsList;
    QString remark;
    qint64 peopleNum = 1;
    int selectPos = 0;
    std::optional<int> subSelectPos;
    OrderDiscount orderDiscount;
    bool isWholePack = false;
    AllStatisticGoods allStatisticGoods;
    qint64 orderRealAmt = 0;
    qint64 seqId = 0;
    QString isUseAuto = QStringLiteral("1");
    std::optional<QString> actId;
    QString manualWipeType = QStringLiteral("0");
    qint64 manualWipeAmt = 0;
    QString lastSkuId;
    std::optional<QString> tel;
    std::optional<QString> name;
    QString countryDialCode = QStringLiteral("86");
    std::optional<CouponEntity> selectCouponEntity;
    QString tableId;
    std::optional<TableInfo> tableInfo;
    std::optional<QString> dishCode;

    // QML reads
    int goodsCount() const { return int(goodsList.size()); }
    int selectPosValue() const { return selectPos; }
    int subSelectPosOrMinus() const { return subSelectPos.value_or(-1); }
    bool hasGoodsInfo() const { return goodsInfo.has_value(); }
    QString remarkText() const { return remark; }
    QString orderRealAmtText() const;
    QString dishCodeText() const { return dishCode.value_or(QString()); }

Q_SIGNALS:
    // The cart changed: the list, the panel and the code views redraw.
    void updated();
    // Only the plate code or the table changed.
    void dishCodeUpdated();
    void calculationChanged();

private:
    void _postBadge(bool removeAll, qint64 badgeNum, bool increase, const GoodsInfo &line);
    void _setDishesIfUnset();
    bool _billLocked() const;
    void _clampSelectPos();
    void _startCalculate(bool updateActId = false) { goodsCalculate(updateActId); }
    void _refreshBill();

    EventSubscription _goodsReloadSubscription;
    EventSubscription _displaySubscription;
    bool _closed = false;
    bool _inited = false;
};
