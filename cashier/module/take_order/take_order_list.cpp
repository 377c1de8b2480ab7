#include "module/take_order/take_order_list.h"

#include "utils/app_clock.h"

namespace {
quint64 nextHeldOrderSerial()
{
    static quint64 last = 0;
    return ++last;
}
} // namespace

TakeOrderList::TakeOrderList()
    : holdTime(AppClock::now().toString(QStringLiteral("HH:mm:ss")))
    , _serial(nextHeldOrderSerial())
{
}
