/*
 * Holds the replaceable function that decides whether money text is trimmed, and reports whether
 * one is installed.
 */
#include "pub/ext/money_unit.h"

#include "pub/log/unset_seam_log.h"

namespace {

std::function<bool()> &autoMoneyUnitProvider()
{
    // Built on first use, so an install made during another file's static initialisation still
    // finds it constructed.
    static std::function<bool()> provider;
    return provider;
}

} // namespace

bool MoneyUnit::isAutoMoneyUnit()
{
    const auto &provider = autoMoneyUnitProvider();
    if (!provider)
        UnsetSeamLog::once(QStringLiteral("MoneyUnit.autoMoneyUnitProvider"));
    return provider ? provider() : true;
}

void MoneyUnit::setAutoMoneyUnitProvider(std::function<bool()> provider)
{
    autoMoneyUnitProvider() = std::move(provider);
}

SeamEntries MoneyUnit::seamEntries()
{
    return {{QStringLiteral("MoneyUnit.autoMoneyUnitProvider"), bool(autoMoneyUnitProvider())}};
}
