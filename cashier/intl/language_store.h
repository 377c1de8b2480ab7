#pragma once

#include <QString>

// Where the chosen interface language is kept (settings keys "languageCode" and "countryCode").
class LanguageStore {
public:
    virtual ~LanguageStore() = default;
    virtual QString readLanguageCode() = 0;
    virtual QString readCountryCode() = 0;
    // Starts storing both codes; the caller does not wait for the write.
    virtual void saveLanguage(const QString &languageCode, const QString &countryCode) = 0;
};
