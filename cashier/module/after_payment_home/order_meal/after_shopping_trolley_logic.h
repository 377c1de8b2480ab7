#pragma once

// The cart of the dine-in ordering page: the new lines of one table (newest first), the lines of
// the same order sent earlier, the table's service fees and the must-order goods a new order
// starts with. It keeps the selection, the batch marks, the whole-order remark and the packing
// state, works out the cart amount itself (the sum of the lines' own amounts) and mirrors the cart
// to the customer screen and the amount to the serial price display. Left with unsent lines, the
// cart is kept per table in the goods cache and comes back when the table's page opens again.

#include "module/config/cart_ports.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/order/place_order_result.h"
#include "pub/entity/shop_config/shop_order_detail.h"
#include "pub/entity/table/table_info.h"
#include "pub/event/event_bus_util.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class AfterShoppingTrolleyLogic : public QObject, public DineInOrderingPort {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /afterOrderMeal")
    Q_PROPERTY(int goodsCount READ goodsCount NOTIFY updated)
    Q_PROPERTY(int selectPos READ selectPos NOTIFY updated)
    Q_PROPERTY(int subSelectPos READ subSelectPosOrMinus NOTIFY updated)
    Q_PROPERTY(bool inBatchOperation READ inBatchOperation NOTIFY updated)
    Q_PROPERTY(bool inBatchOperationAllSelect READ inBatchOperationAllSelect NOTIFY updated)
    Q_PROPERTY(int selectNum READ selectNum NOTIFY updated)
    Q_PROPERTY(bool isAllPackage READ isAllPackage NOTIFY updated)
    Q_PROPERTY(bool hasGoodsInfo READ hasGoodsInfo NOTIFY updated)
    Q_PROPERTY(QString remark READ remark NOTIFY updated)
    Q_PROPERTY(QString cartAmountText READ cartAmountText NOTIFY updated)
    // What the cart list draws, composed here (see rows()).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY updated)
    Q_PROPERTY(QVariantList oldRows READ oldRows NOTIFY updated)
    Q_PROPERTY(bool showOldGoods READ showOldGoods NOTIFY updated)
    Q_PROPERTY(QVariantList feeRows READ feeRows NOTIFY updated)
public:
    static constexpr const char *typeName = "AfterShoppingTrolleyLogic";
    static constexpr int maxNum = 999;

    // `startFromRoute`: read the current route's arguments on the next turn of the event loop
    // (how the route binding makes it); tests call onInit themselves.
    explicit AfterShoppingTrolleyLogic(bool startFromRoute = false, QObject *parent = nullptr);
    ~AfterShoppingTrolleyLogic() override;

    static void registerType();
    // The registered controller; made and registered (with a log line) when none is.
    static AfterShoppingTrolleyLogic *to();
    static bool isRegistered();

    // --- DineInCartPort (the line builder) ---
    QList<GoodsInfo> cartLines() const override { return goodsList; }
    void addGoodsToCart(GoodsInfo line) override { addGoodsList(std::move(line)); }
    void raiseNewestLine(int delta) override { updateGoodsNum(delta, true, 0); }

    // --- DineInOrderingPort (the operation panel, its order buttons, option dialogs, blind scan) ---
    const GoodsInfo *selectedLine() const override;
    int selectedIndex() const override { return selectPosValue; }
    std::optional<int> selectedItemIndex() const override { return subSelectPosValue; }
    std::optional<GoodsInfo> composedLine() const override { return goodsInfo; }
    QString wholeOrderRemark() const override { return remarkText; }
    std::shared_ptr<TableInfo> table() const override { return tableInfo; }
    QString waitCallTitle() const override { return getWaitCallTitle(); }
    void onChanged(QObject *context, std::function<void()> changed) override;
    void decreaseSelected() override { decreasedNum(); }
    void increaseSelected() override { increasedNum(); }
    void setLineCount(qint64 count, const GoodsInfo &line) override { modifyGoodsNum(count, line); }
    void deleteLine(const GoodsInfo &line) override { deleteGoodsList(line); }
    void replaceSelectedLine(GoodsInfo line) override { updateGoodListInfo(std::move(line), selectPos()); }
    void composeWithOptions(GoodsInfo line) override { openSpecificationMethod(std::move(line)); }
    void clearComposedLine() override { setGoodsInfo(std::nullopt); }
    void togglePackSelected() override { isSinglePackage(); }
    void setLineRemark(const QString &text) override { upDataSingleRemark(text); }
    void setWholeOrderRemark(const QString &text) override { upDataWholeRemark(text); }
    QCoro::Task<> editPrice(QString priceText, QString skuId) override { return editGoodsPrice(std::move(priceText), std::move(skuId)); }
    void toggleBatchOperation() override { batchOperation(); }
    QCoro::Task<bool> revokeVoucherLine(GoodsInfo line) override { return revokeVerificationCouponFirst(std::move(line)); }
    void setVoucherOrderId(const QString &busiOrderId) override { setVerificationCouponBusiOrderId(busiOrderId); }
    void sendOrderFirst() override { takeOrderAndContinue(); }
    void toggleWaitCall() override { waitCallGoodsAddTag(); }
    QCoro::Task<> cancelOrder() override;

    // --- set-up ---
    QCoro::Task<> onInit(QVariantMap arguments);
    QCoro::Task<> initMustList(std::optional<QList<MustEatVoList>> mustList);

    // --- lines ---
    void addGoodsList(GoodsInfo line);
    static QString createItemId();
    void goodsCalculate();
    void sendSubGoodsInfo();
    Q_INVOKABLE void setSelectPos(int index);
    Q_INVOKABLE void setSubSelectPos(int index, int itemIndex);
    GoodsInfo *getSelectGoods();
    void setGoodsInfo(std::optional<GoodsInfo> line);
    void openSpecificationMethod(std::optional<GoodsInfo> line);

    // --- batch operation ---
    Q_INVOKABLE void batchOperation();
    bool inBatchOperationIsHaveNotSelectGoods() const;
    void inBatchOperationSelectNum();
    void refreshAllSelectCheckBoxStatus();

    // --- counts, prices, remarks, packing ---
    Q_INVOKABLE void increasedNum();
    Q_INVOKABLE void decreasedNum();
    void modifyGoodsNum(qint64 count, const GoodsInfo &line);
    void updateGoodsNum(qint64 delta, bool increase, int index = -1);
    void updateGoodListInfo(GoodsInfo line, int index);
    QCoro::Task<> editGoodsPrice(QString priceText, QString skuId);
    Q_INVOKABLE void upDataSingleRemark(const QString &text);
    Q_INVOKABLE void upDataWholeRemark(const QString &text);
    Q_INVOKABLE void isSinglePackage();

    // --- deleting ---
    void deleteGoodsList(const std::optional<GoodsInfo> &line);
    Q_INVOKABLE void clearShopping();
    QCoro::Task<bool> revokeVerificationCouponFirst(GoodsInfo line);
    void setVerificationCouponBusiOrderId(const QString &id);

    // --- texts and amounts ---
    qint64 getServiceAmount(const ServiceFeeVoList &fee) const;
    static QString getAttach(const std::optional<QList<AttachInfo>> &attaches, qint64 count);
    static QString getMethod(const std::optional<QList<MethodInfo>> &methods);

    // --- leaving ---
    Q_INVOKABLE void getBack(bool isBack = true);
    void setOldGoodList(std::optional<QList<GoodsInfo>> lines);
    void digitalDisplayOpenRefreshShowAmount();
    // The controller's close step: the subscriptions end, the voucher order id is dropped and the
    // clear-all badge event goes out.
    void onClose();

    // --- state ---
    std::optional<GoodsInfo> goodsInfo;
    QList<GoodsInfo> goodsList;
    std::optional<QList<GoodsInfo>> oldGoodsList;
    QString remarkText;
    int selectPosValue = 0;
    std::optional<int> subSelectPosValue;
    bool isAllPackageValue = false;
    bool inBatchOperationValue = false;
    bool inBatchOperationAllSelectValue = false;
    int selectNumValue = 0;
    qint64 cartAmount = 0;
    std::shared_ptr<TableInfo> tableInfo;
    std::optional<QString> tableStatus;
    bool isAddMeal = false;
    bool isPrintGuestOrder = true;
    bool isPrintProductionOrder = true;
    std::optional<QList<ServiceFeeVoList>> serviceFeeVoList;
    qint64 goodsAmount = 0;
    bool panelRefreshFlag = false;
    ShoppingCacheInfo shoppingCacheInfo;
    std::optional<QString> verificationCouponBusiOrderId;

    // QML reads
    int goodsCount() const { return int(goodsList.size()); }
    int selectPos() const { return selectPosValue; }
    int subSelectPosOrMinus() const { return subSelectPosValue.value_or(-1); }
    bool inBatchOperation() const override { return inBatchOperationValue; }
    bool inBatchOperationAllSelect() const { return inBatchOperationAllSelectValue; }
    int selectNum() const { return selectNumValue; }
    bool isAllPackage() const { return isAllPackageValue; }
    bool hasGoodsInfo() const { return goodsInfo.has_value(); }
    QString remark() const { return remarkText; }
    QString cartAmountText() const;
    // One map per new line: index, goodsName, quantityText, showPriceText, originalPriceText,
    // methodText, attachText, remark, isPackage, waitStatus, discountType, the three tag flags,
    // isSelected, and "subs": its set-meal items (index, goodsName, quantityText, methodText,
    // attachText, remark, waitStatus, discountType, tag flags, isSelected).
    QVariantList rows() const;
    QVariantList oldRows() const;
    bool showOldGoods() const { return oldGoodsList.has_value(); }
    // The fee rows with an amount: name, countText ("*3", "*1") and amountText.
    QVariantList feeRows() const;
    QString tableId() const;

Q_SIGNALS:
    void updated();
    // panelRefreshFlag flipped: the operation panel redraws.
    void panelRefresh();

private:
    void _flipPanelRefresh();
    void _postBadge(bool removeAll, qint64 badgeNum, bool increase, const GoodsInfo &line);
    void _onPanelRefresh();
    QVariantMap _rowOf(const GoodsInfo &line, int index, bool selectable) const;
    EventSubscription _goodsReloadSubscription;
    EventSubscription _displaySubscription;
    bool _closed = false;
    // ---- order placement ----
    Q_PROPERTY(bool canPay READ canPay NOTIFY updated)
    Q_PROPERTY(bool canPlaceOrder READ canPlaceOrder NOTIFY updated)
    // The pay button reads "goToPay" (true) or "orderAndPay".
    Q_PROPERTY(bool payGoesToCheckout READ payGoesToCheckout NOTIFY updated)
    Q_PROPERTY(bool printGuestOrder READ printGuestOrder NOTIFY updated)
    Q_PROPERTY(bool printProductionOrder READ printProductionOrder NOTIFY updated)
    Q_PROPERTY(QString tableCode READ tableCode NOTIFY updated)
    Q_PROPERTY(QString tableState READ tableState NOTIFY updated)
    Q_PROPERTY(bool sendOrderFirstVisible READ sendOrderFirstVisible NOTIFY updated)
    Q_PROPERTY(bool sendOrderFirstEnabled READ sendOrderFirstEnabled NOTIFY updated)
    Q_PROPERTY(bool canWaitCall READ canWaitCall NOTIFY updated)
    Q_PROPERTY(QString waitCallTitle READ getWaitCallTitle NOTIFY updated)
    Q_PROPERTY(bool reverseOrder READ reverseOrder NOTIFY updated)
    // The Pelkan edition leaves out the print switches and the wait-call button.
    Q_PROPERTY(bool isPelkan READ isPelkan CONSTANT)
public:
    static bool isPelkan();
    // The three order operations and the way to the checkout, each run from a tap.
    Q_INVOKABLE void takeOrder();
    Q_INVOKABLE void takeOrderAndPay();
    Q_INVOKABLE void takeOrderAndContinue();
    Q_INVOKABLE void toPayPage();
    // Every line can be ordered; on false the offending line is selected and named in a toast.
    bool checkGoodsList();
    QCoro::Task<bool> _placeOrder();
    QCoro::Task<bool> _placeOrderAndContinue();
    bool isBusiOrderIdChange(const std::optional<QString> &newId, const std::optional<QString> &oldId) const;

    bool canPay() const;
    bool canPlaceOrder() const;
    bool payGoesToCheckout() const { return goodsList.isEmpty() && oldGoodsList.has_value(); }
    bool printGuestOrder() const { return isPrintGuestOrder; }
    bool printProductionOrder() const { return isPrintProductionOrder; }
    QString tableCode() const { return tableInfo ? tableInfo->codeDesc.value_or(QString()) : QString(); }
    QString tableState() const { return tableStatus.value_or(QString()); }
    Q_INVOKABLE void changePrintGuestOrder();
    Q_INVOKABLE void changePrintProductionOrder();
    // Empties the cart; a set meal paid by a voucher is offered for revocation first, alone.
    QCoro::Task<> clearAllGoods();
    Q_INVOKABLE void clearAllGoodsTapped() { clearAllGoods(); }
    Q_INVOKABLE void setInBatchOperationAllSelect(bool value);
    // 800 ms after the page is shown: lost voucher goods come back.
    Q_INVOKABLE void onReady();
    QCoro::Task<> verificationCouponFirstInfoQuery(std::shared_ptr<TableInfo> table);

    // Wait-call: dishes held until the guest calls for them ("waitStatus" "0").
    bool sendOrderFirstVisible() const override;
    bool sendOrderFirstEnabled() const override;
    bool canWaitCall() const override;
    QString getWaitCallTitle() const;
    bool reverseOrder() const override;
    Q_INVOKABLE void waitCallGoodsAddTag();
    static bool allSubGoodsInfoIsWait(const GoodsInfo &line);
    static bool inBatchOperationIsHaveNoWaitCallGoods(const QList<GoodsInfo> &lines);

private:
    enum class OrderFinish { back, pay, stay };
    void _startOrder(OrderFinish finish);
    QCoro::Task<> _orderAfterDebounce(OrderFinish finish);
    QCoro::Task<bool> _sendOrder(QString name, bool andContinue);
    QCoro::Task<> _goodsChanged(std::optional<QList<PlaceOrderResult::ErrSkuList>> errSkuList);
    QCoro::Task<> _removeChangedLine(PlaceOrderResult::ErrSkuList entry);
    void _bindNewOrder(const std::optional<QString> &newId);

};
