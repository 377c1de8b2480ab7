#pragma once

#include "module/order_detail/order_detail_dialogs.h"
#include "pub/entity/order/order_detail_goods.h"
#include "pub/entity/order/order_fee_entity.h"
#include "pub/entity/order/refund_fees.h"
#include "pub/entity/order/refund_goods.h"
#include "pub/widget/dialog/pay/discounts_reason.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

#include "pub/widget/text_editing_controller.h"

// The controller of the order refund dialog: what of the order can still be refunded, the partial
// selection with its quantities, what it comes to (fen), the reason and the two print switches,
// and the one refund request the confirm button sends (whole order, part of it, or a delivery
// order's part). Made for one opening of the dialog from its inputs, and gone with it.
class RefundDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the refund dialog")
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(TextEditingController *remarkController READ remarkController CONSTANT)
    Q_PROPERTY(QVariantList reasons READ reasonRows NOTIFY updated)
    Q_PROPERTY(QString selectedReason READ selectedReason NOTIFY updated)
    Q_PROPERTY(bool isShowPrintRefund READ showsPrintSwitches NOTIFY updated)
    Q_PROPERTY(bool printRefundGoods READ printsRefundGoods NOTIFY updated)
    Q_PROPERTY(bool printRefundOrder READ printRefundOrder NOTIFY updated)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY updated)
    Q_PROPERTY(bool hasGoods READ hasGoods NOTIFY updated)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY updated)
    Q_PROPERTY(QString refundAmountText READ getRefundAmount NOTIFY updated)
    Q_PROPERTY(QString amountText READ amountText NOTIFY updated)
    // The selection comes to more than is left to refund: the amount is that rest, and the footer
    // says so ("" otherwise).
    Q_PROPERTY(QString cappedText READ cappedText NOTIFY updated)
    // Counts every update, for views that rebuild their rows on each.
    Q_PROPERTY(int revision READ revision NOTIFY updated)
public:
    // Builds the reasons, reads the print settings and starts the loads of the order's goods and
    // fees.
    explicit RefundDialogLogic(const OrderDetailDialogs::RefundInputs &inputs, QObject *parent = nullptr);
    ~RefundDialogLogic() override;

    // Both loads; ends when both have been applied.
    QCoro::Task<> fetch();
    Q_INVOKABLE void onClose();

    QStringList tabTitles() const { return _tabTitles; }
    TextEditingController *remarkController() const { return _remarkController; }
    const QList<DiscountsReason> &refundReasons() const { return _refundReasons; }
    QVariantList reasonRows() const;
    QString selectedReason() const { return _selectedReason; }
    const QString &orderNo() const { return _orderNo; }
    const QString &deliveryType() const { return _deliveryType; }
    qint64 refundableAmount() const { return _refundableAmount; }
    std::optional<bool> isShowPrintRefund() const { return _isShowPrintRefund; }
    std::optional<bool> isSelectRefundGoods() const { return _isSelectRefundGoods; }
    std::optional<bool> printRefundGoods() const { return _printRefundGoods; }
    bool showsPrintSwitches() const { return _isShowPrintRefund == std::optional<bool>(true); }
    bool printsRefundGoods() const;
    bool printRefundOrder() const { return _printRefundOrder; }

    QList<OrderDetailGoods::GoodsDetailInfo> &refundGoods() { return _refundGoods; }
    QList<OrderFeeItemVoList> &orderFeeList() { return _orderFeeList; }
    const QList<part_refund::RefundGoods> &selectedRefundGoods() const { return _selectedRefundGoods; }
    const QList<part_refund::RefundFees> &refundFees() const { return _refundFees; }
    qint64 totalNum() const { return _totalNum; }
    qint64 selectedTotalNum() const { return _selectedTotalNum; }
    bool allSelected() const { return _allSelected; }
    bool selectedAllFlag() const { return _selectedAllFlag; }
    qint64 amount() const { return _amount; }
    bool hasGoods() const { return !_refundGoods.isEmpty(); }
    // Something of a goods line, add-on or fee is selected with a count of 1 or more.
    bool hasSelection() const;
    int revision() const { return _revision; }

    void calculateTotalNum();
    static bool isRefundAttach(const std::optional<QList<OrderDetailGoods::Supplies>> &supplies);
    void calculateCommitInfo();
    // Sends the refund of tab `tabIndex` (0 whole order, 1 part); `onSuccess(true)` after it went
    // through. One request at a time: a confirm while one is under way does nothing. An empty
    // selection is refused on either tab of a part refund.
    QCoro::Task<> commitRefundInfo(std::function<void(bool)> onSuccess, int tabIndex);
    QString getRefundAmount() const;
    QString amountText() const;
    QString cappedText() const;
    bool amountCapped() const { return _amountCapped; }

    // Selection. The views address a goods line by its index in refundGoods, an add-on by its
    // line's index and its index in that line's refundSupplies, a fee by its index in orderFeeList.
    Q_INVOKABLE void selectedAll(bool state);
    Q_INVOKABLE void selectedGoodsItem(bool state, int goods);
    Q_INVOKABLE void selectedSupItem(bool state, int goods, int sup);
    Q_INVOKABLE void selectedOrderFeeItem(bool state, int fee);
    Q_INVOKABLE void addGoodsBtn(int goods);
    Q_INVOKABLE void reduceGoodsBtn(int goods);
    Q_INVOKABLE void addSupBtn(int goods, int sup);
    Q_INVOKABLE void reduceSupBtn(int goods, int sup);
    Q_INVOKABLE void addFeeItemBtn(int fee);
    Q_INVOKABLE void reduceFeeItemBtn(int fee);
    void setGoodsDetailInfoBySelectedAll(OrderDetailGoods::GoodsDetailInfo &line) const;
    void setSupBySelectedAll(OrderDetailGoods::Supplies &addOn) const;
    // The rows of the partial page, in order: each goods line followed by its add-ons, then the
    // fees. Applies the select-all state first while it is set. Each row: kind ("goods", "sup",
    // "fee"), goods, sup, fee (indices), name, refundable ("*n" or ""), count, offered, checked.
    // A view passes the revision it builds for, so that its rows follow every update.
    Q_INVOKABLE QVariantList pageRows(int revision = 0);

    Q_INVOKABLE void changeSelectedRefundReason(const QString &title);
    Q_INVOKABLE void changePrintRefundGoods(bool print);
    Q_INVOKABLE void changePrintRefundOrder(bool print);

Q_SIGNALS:
    void updated();

private:
    void _update();
    QCoro::Task<> _loadGoods();
    QCoro::Task<> _loadFees();
    OrderDetailGoods::GoodsDetailInfo *_goods(int index);
    OrderDetailGoods::Supplies *_sup(int goods, int sup);
    OrderFeeItemVoList *_fee(int index);

    QStringList _tabTitles;
    TextEditingController *_remarkController = nullptr;
    QString _orderNo;
    QString _deliveryType;
    // What is left to refund as the order says (fen), shown as it is.
    qint64 _refundableAmount = 0;
    std::optional<bool> _isShowPrintRefund;
    std::optional<bool> _isSelectRefundGoods;
    QList<DiscountsReason> _refundReasons;
    QString _selectedReason;
    QList<OrderDetailGoods::GoodsDetailInfo> _refundGoods;
    QList<OrderFeeItemVoList> _orderFeeList;
    // The selection, in selection order, as indices into the lists above.
    QList<int> _selectedGoods;
    QList<QPair<int, int>> _selectedSupplies;
    QList<int> _selectedFees;
    QList<part_refund::RefundGoods> _selectedRefundGoods;
    QList<part_refund::RefundFees> _refundFees;
    qint64 _totalNum = 0;
    qint64 _selectedTotalNum = 0;
    bool _allSelected = false;
    bool _selectedAllFlag = false;
    qint64 _amount = 0;
    // The cap of a partial refund: what is left, never below nothing.
    qint64 _refundableFen = 0;
    bool _amountCapped = false;
    std::optional<bool> _printRefundGoods;
    bool _printRefundOrder = false;
    bool _committing = false;
    int _revision = 0;
};
