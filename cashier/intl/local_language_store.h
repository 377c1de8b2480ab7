#pragma once

#include "intl/language_store.h"

// The language codes in the settings store (LocalRepository, keys "languageCode" and
// "countryCode").
class LocalLanguageStore final : public LanguageStore {
public:
    QString readLanguageCode() override;
    QString readCountryCode() override;
    void saveLanguage(const QString &languageCode, const QString &countryCode) override;
};
