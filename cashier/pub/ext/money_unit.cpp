#include "pub/ext/money_unit.h"

namespace {

std::function<bool()> &autoMoneyUnitProvider()
{
    static std::function<bool()> provider;
    return provider;
}

} // namespace

bool MoneyUnit::isAutoMoneyUnit()
{
    const auto &provider = autoMoneyUnitProvider();
    return provider ? provider() : true;
}

void MoneyUnit::setAutoMoneyUnitProvider(std::function<bool()> provider)
{
    autoMoneyUnitProvider() = std::move(provider);
}

