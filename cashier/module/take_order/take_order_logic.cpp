#include "module/take_order/take_order_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {
PayFirstHeldOrderPort *&installedCounter()
{
    static PayFirstHeldOrderPort *counter = nullptr;
    return counter;
}

// The delete confirmation's view of the held orders: whatever controller is registered when the
// cashier confirms (the counter's route makes a new one each time it opens).
class RegisteredHeldOrders final : public HeldOrderList {
public:
    int count() const override
    {
        const TakeOrderLogic *logic = TakeOrderLogic::to();
        return logic ? logic->count() : 0;
    }
    int selectedIndex() const override
    {
        const TakeOrderLogic *logic = TakeOrderLogic::to();
        return logic ? logic->selectPos() : 0;
    }
    void deleteAt(int index) override
    {
        TakeOrderLogic *logic = TakeOrderLogic::to();
        if (logic && index >= 0 && index < logic->count())
            logic->deleteTakeOrderList(logic->takeOrderList().at(index));
    }
    void setSelectedIndex(int index) override
    {
        if (TakeOrderLogic *logic = TakeOrderLogic::to())
            logic->setSelectPos(index);
    }
    void closePanel() override
    {
        if (PayFirstHeldOrderPort *counter = TakeOrderLogic::counter())
            counter->closeOptions();
    }
};
} // namespace

TakeOrderLogic::TakeOrderLogic(QObject *parent) : QObject(parent) {}

void TakeOrderLogic::registerType()
{
    ControllerRegistry::registerOnce<TakeOrderLogic>();
}

TakeOrderLogic *TakeOrderLogic::to()
{
    auto *logic = qobject_cast<TakeOrderLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
    if (!logic)
        LogWork::writeLog(QStringLiteral("TakeOrderLogic: not registered"), LogErrorType::logic);
    return logic;
}

void TakeOrderLogic::installAsPayFirstHeldOrders()
{
    static RegisteredHeldOrders orders;
    DialogUtils::setPayFirstHeldOrders(&orders);
}

PayFirstHeldOrderPort *TakeOrderLogic::counter()
{
    if (!installedCounter())
        UnsetSeamLog::once(QStringLiteral("TakeOrderLogic: pay-first counter"));
    return installedCounter();
}

void TakeOrderLogic::setCounter(PayFirstHeldOrderPort *counter) { installedCounter() = counter; }

void TakeOrderLogic::clearCounter(PayFirstHeldOrderPort *counter)
{
    if (installedCounter() == counter)
        installedCounter() = nullptr;
}

void TakeOrderLogic::depositReceipt()
{
    PayFirstHeldOrderPort *cart = counter();
    if (!cart)
        return;
    addTakeOrderList(cart->depositReceipt());
    cart->clear();
    Q_EMIT changed();
}

void TakeOrderLogic::addTakeOrderList(TakeOrderList order)
{
    _takeOrderList.append(std::move(order));
    Q_EMIT changed();
}

void TakeOrderLogic::deleteTakeOrderList(const TakeOrderList &order)
{
    const quint64 serial = order.serial();
    const auto removed = _takeOrderList.removeIf([serial](const TakeOrderList &o) { return o.serial() == serial; });
    if (removed > 0)
        Q_EMIT changed();
}

void TakeOrderLogic::setSelectPos(int position)
{
    if (_selectPos == position)
        return;
    _selectPos = position;
    Q_EMIT changed();
}

void TakeOrderLogic::retrieveOrder()
{
    PayFirstHeldOrderPort *cart = counter();
    if (!cart || _selectPos < 0 || _selectPos >= count())
        return;
    // Copied before the current cart is held: appending may move the list's storage.
    const TakeOrderList chosen = _takeOrderList.at(_selectPos);
    if (cart->hasGoods())
        depositReceipt();
    cart->receiptInfo(chosen);
    deleteTakeOrderList(chosen);
    setSelectPos(0);
    cart->closeHeldOrderPanel();
    if (_takeOrderList.isEmpty())
        cart->closeOptions();
}

SeamEntries TakeOrderLogic::seamEntries()
{
    return {{QStringLiteral("TakeOrderLogic.counter"), installedCounter() != nullptr}};
}

#include "moc_take_order_logic.cpp"
