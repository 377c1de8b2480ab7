#pragma once

#include "pub/entity/store/list_available_countries_entity.h"

#include <QObject>
#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

// Where the country list comes from (the repository's listAvailableCountries: path
// "shop/basedataManage/v1/listAvailableCountries", empty body, error toast, no loading
// indicator). None means the call failed.
class CountryListSource {
public:
    virtual ~CountryListSource() = default;
    virtual QCoro::Task<std::optional<ListAvailableCountriesEntity>> listAvailableCountries() = 0;
};

// The countries with their dial codes, shared by every view and controller that reads them.
// Lives while at least one reader holds it (countryCodeNotifierProvider) and is loaded again
// after it was released.
class CountryCodeNotifier : public QObject {
    Q_OBJECT
public:
    explicit CountryCodeNotifier(std::shared_ptr<CountryListSource> source, QObject *parent = nullptr);

    const std::optional<ListAvailableCountriesEntity> &state() const { return _state; }
    // Loads the countries unless a non-empty list is already held. A failed call keeps the state.
    QCoro::Task<void> getCountries();

    // The one shared notifier while anyone holds it; a new one (empty state) otherwise.
    static std::shared_ptr<CountryCodeNotifier> countryCodeNotifierProvider();
    // The current state of the shared notifier (none when no one holds it).
    static std::optional<ListAvailableCountriesEntity> countryCodeProvider();
    // The source given to notifiers made from now on in place of the repository's list (tests
    // stand in for the server's list with it); none puts the repository's list back.
    static void setDefaultSource(std::shared_ptr<CountryListSource> source);

Q_SIGNALS:
    void stateChanged();

private:
    std::shared_ptr<CountryListSource> _source;
    std::optional<ListAvailableCountriesEntity> _state;
};
