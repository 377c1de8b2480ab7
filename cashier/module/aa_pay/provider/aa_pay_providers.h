#pragma once

// The split-bill state shared by the dine-in checkout, the table screen, the ordering page and
// the payment dialogs: the order's bills, the goods lines still to be put on a bill, whether the
// order is split, which order the state belongs to and which bill the bill switcher shows. One set
// for the program; it outlives the checkout page and the next bill preview replaces it.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/order/return_preview_order_info_entity.h"

#include <QList>
#include <QObject>
#include <QString>

class AaPayProviders : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool aaPayBillFlag READ aaPayBillFlag NOTIFY aaPayBillFlagChanged)
    Q_PROPERTY(int billSwitchBarIndex READ billSwitchBarIndex NOTIFY billSwitchBarIndexChanged)
public:
    static AaPayProviders &instance();

    // billModelListNotifierProvider
    const QList<BillData> &billModelList() const { return _billModelList; }
    void setBillModelList(QList<BillData> bills);
    // aaPayGoodsListNotifierProvider
    const QList<GoodsInfo> &aaPayGoodsList() const { return _aaPayGoodsList; }
    void setAaPayGoodsList(QList<GoodsInfo> lines);
    // aaPayBillFlagProvider
    bool aaPayBillFlag() const { return _aaPayBillFlag; }
    void setAaPayBillFlag(bool split);
    // aaPayBusiOrderIdProvider
    const QString &aaPayBusiOrderId() const { return _aaPayBusiOrderId; }
    void setAaPayBusiOrderId(const QString &busiOrderId);
    // billSwitchBarIndexProvider
    int billSwitchBarIndex() const { return _billSwitchBarIndex; }
    void setBillSwitchBarIndex(int index);

    // The bill the bill switcher shows: the one at its index, the last one when the index is past
    // the end; none without bills.
    const BillData *shownBill() const;

Q_SIGNALS:
    void billModelListChanged();
    void aaPayGoodsListChanged();
    void aaPayBillFlagChanged();
    void aaPayBusiOrderIdChanged();
    void billSwitchBarIndexChanged();

private:
    AaPayProviders() = default;
    QList<BillData> _billModelList;
    QList<GoodsInfo> _aaPayGoodsList;
    bool _aaPayBillFlag = false;
    QString _aaPayBusiOrderId;
    int _billSwitchBarIndex = 0;
};
