#pragma once

#include <QString>
#include <QCoro/QCoroTask>

// What the stall tile grid asks of a stall list; `index` is the stall's position in the list.
class BoothCashierInterface {
public:
    virtual ~BoothCashierInterface() = default;

    virtual int getItemCount() const = 0;
    // 0 when the position lies outside the list or the stall has no printers.
    virtual int getPrintMachinesNum(int index) const = 0;
    // The names joined by "、", or the kind's fallback when none is named.
    virtual QString getPrintMachines(int index) = 0;
    virtual QString getAreas(int index) = 0;
    virtual QString getTickets(int index) = 0;
    virtual QCoro::Task<> deleteItem(int index) = 0;
};
