#pragma once

#include <QString>

// The customer-screen link as the language switch sees it: passes a new language on to the
// customer screen when one is open, does nothing otherwise.
class SubScreenLanguageSink {
public:
    virtual ~SubScreenLanguageSink() = default;
    virtual void changeSubLanguage(const QString &languageCode, const QString &countryCode) = 0;
};
