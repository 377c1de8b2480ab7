#pragma once

#include "intl/sub_screen_language_sink.h"

// Sends "subLanguage" with "languageCode" and "countryCode" to the customer screen; nothing when
// no customer screen is open.
class SubWindowLanguageSink final : public SubScreenLanguageSink {
public:
    void changeSubLanguage(const QString &languageCode, const QString &countryCode) override;
};
