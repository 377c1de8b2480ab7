#include "pub/provider/country_code_notifier.h"

#include "net/repository/device_api.h"
#include "pub/log/log_work.h"

#include <QPointer>

namespace {

std::weak_ptr<CountryCodeNotifier> &shared()
{
    static std::weak_ptr<CountryCodeNotifier> notifier;
    return notifier;
}

// The repository's country list: the program's source.
class RepositoryCountryList final : public CountryListSource {
public:
    QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() override
    {
        co_return co_await DeviceApi::instance().listAvailableCountries();
    }
};

std::shared_ptr<CountryListSource> &substitute()
{
    static std::shared_ptr<CountryListSource> source;
    return source;
}

std::shared_ptr<CountryListSource> defaultSource()
{
    if (substitute())
        return substitute();
    static const std::shared_ptr<CountryListSource> repository = std::make_shared<RepositoryCountryList>();
    return repository;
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
    substitute() = std::move(source);
}

#include "moc_country_code_notifier.cpp"
