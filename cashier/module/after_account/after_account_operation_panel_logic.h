#pragma once

// The operation column of the dine-in checkout: gift, return, dinner ready, expedite, the line
// discount, batch mode, table change and combine, cancelling the order, the split entry, the
// weight change and the two reprints. It keeps no state of the order: every rule reads the
// checkout cart and the checkout controller of the moment, and every operation ends in one
// server request followed by a reload of the server's bill (or leaving the checkout). Only one
// operation runs at a time: a tap while one is under way is ignored, so a double tap never
// returns or gifts twice.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/shop_config/remark_list_entity.h"
#include "pub/entity/store/staff_list_entity.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AfterAccountShoppingTrolleyLogic;
class AfterAccountCashierLogic;
enum class StaffPermissionType;

// The operations on a line's discount that the panel hands to the checkout ("opType").
namespace LineDiscountOp {
inline constexpr QLatin1StringView update{"2"};
inline constexpr QLatin1StringView revoke{"3"};
inline constexpr QLatin1StringView give{"4"};
inline constexpr QLatin1StringView giveInBatch{"6"}; // give the lines picked in the batch operation
} // namespace LineDiscountOp

class AccountOperationPanelLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /afterAccountCashier")
    Q_PROPERTY(QString giftTitle READ getGiftDishesTitle NOTIFY updated)
    Q_PROPERTY(bool giftEnabled READ canGiveGoods NOTIFY updated)
    Q_PROPERTY(bool returnEnabled READ canGiveGoods NOTIFY updated)
    Q_PROPERTY(bool showServing READ showServing CONSTANT)
    Q_PROPERTY(bool dinnerReadyEnabled READ dinnerReadyEnabled NOTIFY updated)
    Q_PROPERTY(bool dinnerExpediteEnabled READ dinnerExpediteEnabled NOTIFY updated)
    Q_PROPERTY(QString discountTitle READ getDiscountName NOTIFY updated)
    Q_PROPERTY(bool discountEnabled READ discountEnabled NOTIFY updated)
    Q_PROPERTY(bool inBatchOperation READ getIsInBatchOperation NOTIFY updated)
    Q_PROPERTY(QString batchTitle READ getBatchOperationTitle NOTIFY updated)
    Q_PROPERTY(bool batchEnabled READ canBatchOperation NOTIFY updated)
    Q_PROPERTY(bool tableEnabled READ tableEnabled NOTIFY updated)
    Q_PROPERTY(bool showSplit READ showSplit NOTIFY updated)
    Q_PROPERTY(bool splitEnabled READ splitEnabled NOTIFY updated)
    Q_PROPERTY(bool weightEnabled READ weightEnabled NOTIFY updated)
    Q_PROPERTY(bool reprintMakeEnabled READ canReprintMakeTicket NOTIFY updated)
    Q_PROPERTY(bool reprintGuestEnabled READ canReprintTicket NOTIFY updated)
    Q_PROPERTY(bool busy READ busy NOTIFY updated)
    // The panel's own view: the attached dialogs open against it.
    Q_PROPERTY(QQuickItem *panelContext READ panelContext WRITE setPanelContext NOTIFY updated)
public:
    static constexpr const char *typeName = "AccountOperationPanelLogic";
    // Remark types of the shop's return and gift reasons.
    static constexpr const char *returnRemarkType = "SRT2022030700000003";
    static constexpr const char *giftRemarkType = "SRT2022030700000009";

    explicit AccountOperationPanelLogic(QObject *parent = nullptr);
    ~AccountOperationPanelLogic() override;

    static void registerType();
    static AccountOperationPanelLogic *to();
    static bool isRegistered();

    // Tests hand their own controllers in; otherwise the registered ones are read.
    QPointer<AfterAccountShoppingTrolleyLogic> trolleyLogic;
    QPointer<AfterAccountCashierLogic> cashierLogic;

    QQuickItem *panelContext() const { return _panelContext; }
    void setPanelContext(QQuickItem *item);

    // --- readers ---
    std::optional<GoodsInfo> getSelectGoods() const;
    std::optional<QString> getSpuType() const;
    bool getIsInBatchOperation() const;
    QList<GoodsInfo> getInBatchOperationSelectGoods() const;
    QList<GoodsInfo> goodsList() const;
    bool subItemSelected() const;

    // --- rules ---
    bool canBatchOperation() const;
    QString getBatchOperationTitle() const;
    bool canGiveGoods() const;
    QString getGiftDishesTitle() const;
    bool isFixedPrice() const;
    QString getDiscountName() const;
    bool canReprintTicket() const;
    bool canReprintMakeTicket() const;
    bool canDinnerReady() const;
    bool canDinnerExpedite() const;
    bool canModifyWeight() const;
    static bool showServing();
    bool reverseOrder() const;
    // The buttons' states, the reverse-settlement flag included.
    bool dinnerReadyEnabled() const { return canDinnerReady() && !reverseOrder(); }
    bool dinnerExpediteEnabled() const { return canDinnerExpedite() && !reverseOrder(); }
    bool discountEnabled() const { return !isFixedPrice(); }
    bool tableEnabled() const { return !reverseOrder(); }
    bool showSplit() const;
    bool splitEnabled() const { return goodsList().size() > 1; }
    bool weightEnabled() const { return canModifyWeight() && !reverseOrder(); }
    bool busy() const { return _busy; }

    // --- the cart and the bill tell the panel to redraw ---
    Q_INVOKABLE void update() { Q_EMIT updated(); }
    Q_INVOKABLE void refreshGiftDishesTitle() { Q_EMIT updated(); }
    Q_INVOKABLE void refreshDiscountReductionName() { Q_EMIT updated(); }

    // --- the buttons (ignored while an operation runs) ---
    Q_INVOKABLE void giftTapped();
    Q_INVOKABLE void returnTapped();
    Q_INVOKABLE void dinnerReadyTapped();
    Q_INVOKABLE void dinnerExpediteTapped();
    Q_INVOKABLE void discountTapped();
    Q_INVOKABLE void batchOperation();
    Q_INVOKABLE void tableChangeTapped();
    Q_INVOKABLE void tableCombineTapped();
    Q_INVOKABLE void cancelOrderTapped();
    Q_INVOKABLE void aaPayTapped();
    Q_INVOKABLE void modifyWeightTapped(QQuickItem *button);
    Q_INVOKABLE void reprintMakeTicketTapped();
    Q_INVOKABLE void reprintGuestTicketTapped();
    // The guest number of the cart view.
    Q_INVOKABLE void changePeopleNum();

    // --- the operations ---
    QCoro::Task<> returnGoods(QPointer<QQuickItem> context);
    QCoro::Task<> giftDishes(QPointer<QQuickItem> context);
    QCoro::Task<> giveGoods(QPointer<QQuickItem> context, std::optional<GoodsInfo> goodsInfo,
                            bool isInBatchOperation = false, QStringList itemIdList = {});
    QCoro::Task<> discountReduction(QPointer<QQuickItem> context);
    QCoro::Task<> openOptionsDiscounts(QPointer<QQuickItem> context);
    QCoro::Task<> changePeopleNumTask();
    QCoro::Task<bool> _modifyGuestNum(QString busiOrderId, QString guestNum);
    QCoro::Task<bool> _modifyCommissionEmployee(QString busiOrderId, std::optional<QString> staffId,
                                                std::optional<QString> staffName);
    QCoro::Task<> tableChange();
    QCoro::Task<> changeTable();
    QCoro::Task<> tableCombine();
    QCoro::Task<> cancelOrder();
    QCoro::Task<> aaPay();
    QCoro::Task<> splitOrder();
    // The split-by-count dialog: the number of bills, none when it was closed.
    static QCoro::Task<std::optional<int>> askSplitCount();
    QCoro::Task<bool> reprintMakeTicket();
    QCoro::Task<bool> reprintGuestTicket();
    QCoro::Task<bool> dinnerReady();
    QCoro::Task<bool> dinnerExpedite();
    QCoro::Task<> modifyWeight(QPointer<QQuickItem> button);

    // The guard of every discount change: false (after the I-know dialog) with a voucher payment.
    QCoro::Task<bool> canOperateDiscounts();
    // The line discount operations of the server's bill: "2" set, "3" revoke, "4" give one line,
    // "6" give whole lines. True when the server took it; the bill is then read again.
    QCoro::Task<bool> operateLineDiscount(QString opType, std::optional<QString> itemId, std::optional<QString> num,
                                          std::optional<QStringList> itemIdList,
                                          std::optional<CashierGoodsDiscount> goodsDiscount);

    // The reason lists the reason dialog shows; the chosen mark stays on them between openings.
    std::shared_ptr<QList<ShopRemarks>> reasonList(const char *remarkType);

Q_SIGNALS:
    void updated();

private:
    AfterAccountShoppingTrolleyLogic *_cart() const;
    AfterAccountCashierLogic *_checkout() const;
    bool _hasVoucherPayment() const;
    bool _hasCouponType1Payment() const;
    bool _hasAnyPayment() const;
    bool _hasPaymentsOrDeposits() const;
    QString _tableOrderId() const;
    QString _billOrderId() const;
    QStringList _servingItemIds(bool batch, bool heldLines) const;
    // Sends a serving request ("1" dinner ready of the held lines, "2" expedite of the called
    // ones) and answers the item ids it sent; none when there was nothing to send or the server
    // refused (its message is shown).
    QCoro::Task<std::optional<QStringList>> _sendServing(bool heldLines, QString type);
    // The staff right of an operation, asked for with its authorisation title.
    QCoro::Task<bool> _permitted(StaffPermissionType type, const char *titleKey);
    // Cancels the order in place of returning its last dishes; refused for a paid order.
    QCoro::Task<bool> _cancelInsteadOfReturningAll(QString orderId);
    void _reload();
    void _leaveBatch();
    void _selectLine(int index);
    // Leaves the checkout after its order was cancelled.
    void _afterOrderCancelled(bool resetReverse);
    // Runs `operation` unless one runs already.
    void _run(std::function<QCoro::Task<>()> operation);

    QPointer<QQuickItem> _panelContext;
    bool _busy = false;
    std::shared_ptr<QList<ShopRemarks>> _returnReasons;
    std::shared_ptr<QList<ShopRemarks>> _giftReasons;
};
