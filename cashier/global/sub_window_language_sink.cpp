/*
 * Passes interface language changes on to the customer-screen sender, without waiting for
 * delivery.
 */
#include "global/sub_window_language_sink.h"

#include "global/sub_screen_senders.h"

void SubWindowLanguageSink::changeSubLanguage(const QString &languageCode, const QString &countryCode)
{
    sub_screen::changeSubLanguage(languageCode, countryCode);
}
