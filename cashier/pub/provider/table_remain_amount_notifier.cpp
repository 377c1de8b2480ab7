#include "pub/provider/table_remain_amount_notifier.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"

TableRemainAmountNotifier &TableRemainAmountNotifier::instance()
{
    static auto *notifier = new TableRemainAmountNotifier();
    return *notifier;
}

TableRemainAmountNotifier *TableRemainAmountNotifier::create(QQmlEngine *, QJSEngine *)
{
    TableRemainAmountNotifier *n = &instance();
    QQmlEngine::setObjectOwnership(n, QQmlEngine::CppOwnership);
    return n;
}

bool TableRemainAmountNotifier::isOn() const { return localRepository().readTableRemainPaymentSwitch(); }

void TableRemainAmountNotifier::setOn(bool on)
{
    if (on == isOn())
        return;
    SpManager::putBool(QString::fromLatin1(SpKeys::tableRemainAmountSwitch), on);
    Q_EMIT changed();
}

#include "moc_table_remain_amount_notifier.cpp"
