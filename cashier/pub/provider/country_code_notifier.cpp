#include "pub/provider/country_code_notifier.h"

#include "pub/log/log_work.h"

#include <QPointer>

namespace {

std::weak_ptr<CountryCodeNotifier> &shared()
{
    static std::weak_ptr<CountryCodeNotifier> notifier;
    return notifier;
}

std::shared_ptr<CountryListSource> &defaultSource()
{
    static std::shared_ptr<CountryListSource> source;
    return source;
}

} // namespace

CountryCodeNotifier::CountryCodeNotifier(std::shared_ptr<CountryListSource> source, QObject *parent)
    : QObject(parent), _source(std::move(source))
{
}

QCoro::Task<void> CountryCodeNotifier::getCountries()
{
    if (_state && _state->countryVoList && !_state->countryVoList->isEmpty())
        co_return;
    if (!_source) {
        LogWork::writeLog(QStringLiteral("CountryCodeNotifier.getCountries: 没有国家列表来源"),
                          LogErrorType::exceptionError);
        co_return;
    }
    QPointer<CountryCodeNotifier> self(this);
    std::shared_ptr<CountryListSource> source = _source; // outlives this object during the call
    std::optional<ListAvailableCountriesEntity> reply = co_await source->listAvailableCountries();
    if (!self || !reply)
        co_return;
    _state = std::move(*reply);
    Q_EMIT stateChanged();
}

std::shared_ptr<CountryCodeNotifier> CountryCodeNotifier::countryCodeNotifierProvider()
{
    if (auto existing = shared().lock())
        return existing;
    auto made = std::make_shared<CountryCodeNotifier>(defaultSource());
    shared() = made;
    return made;
}

std::optional<ListAvailableCountriesEntity> CountryCodeNotifier::countryCodeProvider()
{
    if (auto existing = shared().lock())
        return existing->state();
    return std::nullopt;
}

void CountryCodeNotifier::setDefaultSource(std::shared_ptr<CountryListSource> source)
{
    defaultSource() = std::move(source);
}

SeamEntries CountryCodeNotifier::seamEntries()
{
    return {{QStringLiteral("CountryCodeNotifier.defaultSource"), bool(defaultSource())}};
}

#include "moc_country_code_notifier.cpp"
