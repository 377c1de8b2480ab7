#include "intl/local_language_store.h"

#include "net/local/local_repository.h"

QString LocalLanguageStore::readLanguageCode() { return LocalRepository::instance().readLanguageCode(); }

QString LocalLanguageStore::readCountryCode() { return LocalRepository::instance().readCountryCode(); }

void LocalLanguageStore::saveLanguage(const QString &languageCode, const QString &countryCode)
{
    // Started, not awaited: the switch does not wait for the disk.
    LocalRepository::instance().saveLanguageCode(languageCode);
    LocalRepository::instance().saveCountryCode(countryCode);
}
