/*
 * Holds one process-wide flag, built on first use, and signals only when its value really changes.
 */
#include "module/advance_payment_home/providers/is_dishes_provider.h"

IsDishesProvider &IsDishesProvider::instance()
{
    static IsDishesProvider provider;
    return provider;
}

void IsDishesProvider::setState(bool value)
{
    if (_state == value)
        return;
    _state = value;
    Q_EMIT changed();
}

#include "moc_is_dishes_provider.cpp"
