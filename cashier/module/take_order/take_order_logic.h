#pragma once

#include "utils/seam_entry.h"

#include "module/take_order/take_order_list.h"

#include <QList>
#include <QObject>

// What the held orders need of the pay-first counter: its cart's snapshot and restore, and the
// operation panel that shows the held-order list. The counter installs itself while it is open.
class PayFirstHeldOrderPort {
public:
    virtual ~PayFirstHeldOrderPort() = default;
    // A new held order holding a copy of the cart (goods, table, remark, guests, discount, packing,
    // plate code, totals and verified vouchers), stamped now.
    virtual TakeOrderList depositReceipt() const = 0;
    virtual bool hasGoods() const = 0;
    // Empties the cart.
    virtual void clear() = 0;
    // Puts a held order back into the cart (no guests as 0) and recalculates it.
    virtual void receiptInfo(const TakeOrderList &order) = 0;
    // Closes the held-order list panel.
    virtual void closeHeldOrderPanel() = 0;
    // Closes every option panel of the counter.
    virtual void closeOptions() = 0;
};

// The held orders of the pay-first counter, in memory while the registered controller lives; the
// newest held order is last.
class TakeOrderLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int selectPos READ selectPos WRITE setSelectPos NOTIFY changed)
public:
    static constexpr auto typeName = "TakeOrderLogic";

    explicit TakeOrderLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; nullptr (logged) when none is registered.
    static TakeOrderLogic *to();
    // Makes the registered controller the counter's held-order list of the delete confirmation.
    static void installAsPayFirstHeldOrders();

    // The pay-first counter; none installed means the counter is not open (logged once).
    static PayFirstHeldOrderPort *counter();
    static void setCounter(PayFirstHeldOrderPort *counter);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static void clearCounter(PayFirstHeldOrderPort *counter);

    const QList<TakeOrderList> &takeOrderList() const { return _takeOrderList; }
    int count() const { return int(_takeOrderList.size()); }
    int selectPos() const { return _selectPos; }

    // Holds the counter's cart: its snapshot goes last in the list and the cart is emptied.
    Q_INVOKABLE void depositReceipt();
    void addTakeOrderList(TakeOrderList order);
    // Removes that held order (the same record, not an equal one).
    void deleteTakeOrderList(const TakeOrderList &order);
    Q_INVOKABLE void setSelectPos(int position);
    // Brings the selected held order back into the cart; a cart with goods is held first, so the
    // two are swapped.
    Q_INVOKABLE void retrieveOrder();

Q_SIGNALS:
    void changed();

private:
    QList<TakeOrderList> _takeOrderList;
    int _selectPos = 0;
};
