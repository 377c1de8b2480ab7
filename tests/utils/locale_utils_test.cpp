/*
 * Runs a table of locale names through two lookups, one for the short language code and one for
 * the Accept-Language value, so that both are held to the same choice of language. No locale, or
 * one without a match, gives "cn" and "zh-CN".
 */
#include "qt_gtest_printers.h"
#include "utils/locale_utils.h"

#include <gtest/gtest.h>

TEST(LocaleUtils, ServerCodesByCountry)
{
    struct Case {
        const char *locale; // nullptr: no locale
        const char *language;
        const char *acceptLanguage;
    };
    // The country can outweigh the language: "en_ES" gives Spanish, and "en_GB" falls back to
    // Chinese. Within one country the language still counts, as "ug_CN" and "zh_CN" differ.
    // Indonesian is "in" in one result and "id-ID" in the other.
    const Case cases[] = {
        {nullptr, "cn", "zh-CN"},    {"zh_CN", "cn", "zh-CN"},     {"zh_HK", "tc", "zh-Hant-TW"},
        {"zh", "tc", "zh-Hant-TW"},  {"zh_TW", "tc", "zh-Hant-TW"}, {"zh-Hant-TW", "tc", "zh-Hant-TW"},
        {"ug_CN", "ug-cn", "ug-CN"}, {"en_US", "en", "en-US"},     {"en_ES", "es", "es-ES"},
        {"es_ES", "es", "es-ES"},    {"en_GB", "cn", "zh-CN"},     {"en", "cn", "zh-CN"},
        {"th_TH", "th", "th-TH"},    {"ja_JP", "ja", "ja-JP"},     {"vi_VN", "vi", "vi-VN"},
        {"ko_KR", "ko", "ko-KR"},    {"ms_MY", "ms", "ms-MY"},     {"ar_SA", "ar", "ar-SA"},
        {"id_ID", "in", "id-ID"},    {"in_ID", "in", "id-ID"},     {"de_DE", "de", "de-DE"},
        {"fr_FR", "fr", "fr-FR"},    {"pt_PT", "pt", "pt-PT"},     {"pt_BR", "cn", "zh-CN"},
        {"tr_TR", "tr", "tr-TR"},    {"it_IT", "it", "it-IT"},     {"my_BU", "cn", "zh-CN"},
        {"de_DD", "de", "de-DE"},    {"iw_IL", "cn", "zh-CN"},
    };
    for (const auto &c : cases) {
        // A null name must become an empty optional, not a locale made from an empty name.
        const auto locale = c.locale ? std::optional(LocaleCode::fromName(QString::fromUtf8(c.locale))) : std::nullopt;
        EXPECT_EQ(LocaleUtils::getLanguage(locale), QString::fromUtf8(c.language)) << (c.locale ? c.locale : "none");
        EXPECT_EQ(LocaleUtils::getAcceptLanguage(locale), QString::fromUtf8(c.acceptLanguage))
            << (c.locale ? c.locale : "none");
    }
    EXPECT_EQ(LocaleUtils::getLanguage(LocaleCode::fromQLocale(QLocale(QLocale::Spanish, QLocale::Spain))),
              QStringLiteral("es"));
}
