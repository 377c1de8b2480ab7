#pragma once

// The split-bill state shared by the dine-in checkout, the table screen, the ordering page, the
// payment dialogs and the split editor: the order's bills, the goods lines still to be put on a
// bill, whether the order is split, which order the state belongs to, which bill the bill switcher
// shows, and the editor's bills, current bill and ticked lines. One set for the program; it
// outlives the checkout page and the editor, and the next bill preview replaces it.
//
// Lists are shared, immutable objects: a value is replaced whole, never changed in place, so that
// "the editor still holds the list it opened with" and "this row is ticked" are questions of
// identity. Two lines with equal content are two lines.

#include "pub/entity/cart/goods_info.h"
#include "pub/entity/order/return_preview_order_info_entity.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

using AaBillList = std::shared_ptr<const QList<BillData>>;
using AaGoodsLines = std::shared_ptr<const QList<GoodsInfo>>;
// One line of an AaGoodsLines list; it keeps its list alive and is compared by address.
using AaGoodsLine = std::shared_ptr<const GoodsInfo>;
using AaSelectedLines = std::shared_ptr<const QList<AaGoodsLine>>;

class AaPayProviders : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool aaPayBillFlag READ aaPayBillFlag NOTIFY aaPayBillFlagChanged)
    Q_PROPERTY(int billSwitchBarIndex READ billSwitchBarIndex NOTIFY billSwitchBarIndexChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY billSwitchOrderChanged)
public:
    static AaPayProviders &instance();

    static AaBillList makeBills(QList<BillData> bills);
    // A bill as its tiles and titles name it: the word for a bill ("aa_bill") directly followed by
    // its name. The server may name a bill with the Chinese word already ("账单1"): the word is
    // then written once, in the interface language.
    static QString billLabel(const std::optional<QString> &billName);
    static AaGoodsLines makeLines(QList<GoodsInfo> lines);
    // The line at `index` of `lines`, sharing its list; none when out of range.
    static AaGoodsLine lineAt(const AaGoodsLines &lines, int index);

    // billModelListNotifierProvider / billModelListProvider (an empty list for none)
    const QList<BillData> &billModelList() const;
    const AaBillList &billModelListShared() const { return _billModelList; }
    void setBillModelList(QList<BillData> bills);

    // aaPayGoodsListNotifierProvider: none until loaded (aaPayGoodsList() reads none as empty)
    const QList<GoodsInfo> &aaPayGoodsList() const;
    const AaGoodsLines &aaPayGoodsLines() const { return _aaPayGoodsList; }
    void setAaPayGoodsList(QList<GoodsInfo> lines);
    void setAaPayGoodsLines(AaGoodsLines lines);

    // aaPayBillFlagProvider (AaPayBillFlagProviderNotifier)
    bool aaPayBillFlag() const { return _aaPayBillFlag; }
    void setAaPayBillFlag(bool split);
    void changeAaPayBillFlag(bool split) { setAaPayBillFlag(split); }

    // aaPayBusiOrderIdProvider (AaPayBusiOrderIdProviderrNotifier); a null text is none
    const QString &aaPayBusiOrderId() const { return _aaPayBusiOrderId; }
    void setAaPayBusiOrderId(const QString &busiOrderId);
    // Stores the id; with `isClear` it then, changed or not, empties the bills and the unassigned
    // goods and shows the first bill.
    void changeBusiOrderId(const QString &busiOrderId, bool isClear = false);

    // billSwitchBarProvider / billSwitchBarIndexProvider
    int billSwitchBarIndex() const { return _billSwitchBarIndex; }
    void setBillSwitchBarIndex(int index);

    // The bill the bill switcher shows: the one at its index, the last one when the index is past
    // the end; none without bills.
    const BillData *shownBill() const;
    // Its position in the bill list; -1 without bills.
    int shownBillIndex() const;

    // orderBillListProvider: the editor's bills, replaced by every split operation
    const AaBillList &orderBillList() const { return _orderBillList; }
    void setOrderBillList(AaBillList bills);
    // oldOrderBillListProvider: the bills the editor opened with
    const AaBillList &oldOrderBillList() const { return _oldOrderBillList; }
    void setOldOrderBillList(AaBillList bills);
    // Whether an edit has replaced the editor's bills since they were loaded.
    bool editorChanged() const { return _orderBillList != _oldOrderBillList; }

    // billSwitchOrderProvider / currentIndexProvider (0 for none)
    std::optional<int> billSwitchOrder() const { return _billSwitchOrder; }
    int currentIndex() const { return _billSwitchOrder.value_or(0); }
    void setBillSwitchOrder(std::optional<int> index);
    void resetCurrentIndex() { setBillSwitchOrder(0); }
    // The editor's bill at the current index; none without one there.
    const BillData *currentEditorBill() const;

    // selectedGoodsListNotifierProvider (AaPaySelectedGoodsListNotifier) / selectedGoodsListProvider
    const AaSelectedLines &selectedGoodsList() const { return _selectedGoods; }
    void setSelectedGoodsList(AaSelectedLines lines);
    // Unticks the line when this very line is ticked, else ticks it after the others.
    void changeSelectedGoods(const AaGoodsLine &line);
    void clearList();
    bool isSelected(const GoodsInfo *line) const;

Q_SIGNALS:
    void billModelListChanged();
    void aaPayGoodsListChanged();
    void aaPayBillFlagChanged();
    void aaPayBusiOrderIdChanged();
    void billSwitchBarIndexChanged();
    void orderBillListChanged();
    void oldOrderBillListChanged();
    void billSwitchOrderChanged();
    void selectedGoodsListChanged();

private:
    AaPayProviders();
    AaBillList _billModelList;
    AaGoodsLines _aaPayGoodsList;
    bool _aaPayBillFlag = false;
    QString _aaPayBusiOrderId;
    int _billSwitchBarIndex = 0;
    AaBillList _orderBillList;
    AaBillList _oldOrderBillList;
    std::optional<int> _billSwitchOrder;
    AaSelectedLines _selectedGoods;
};
