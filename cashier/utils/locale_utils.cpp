/*
 * Reduces a locale to a pair of server codes and wraps text runs in direction isolates. A locale
 * name is split into language and country, serverCodes() brings both to one spelling and picks a
 * pair, and the two getters each return one half of it, so they agree for the same locale. The
 * isolates don't depend on that path: they follow the default QLocale at the time of the call.
 */
#include "utils/locale_utils.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Old codes read in their canonical form.
QString canonicalLanguage(const QString &code)
{
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}, {QStringLiteral("tl"), QStringLiteral("fil")},
    };
    const QString lower = code.toLower();
    // A code without an entry comes back in lower case: "IW" gives "he", "EN" gives "en".
    return replaced.value(lower, lower);
}

QString canonicalCountry(const QString &code)
{
    static const QHash<QString, QString> replaced = {
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    const QString upper = code.toUpper();
    return replaced.value(upper, upper);
}

struct ServerCodes {
    const char *language;
    const char *acceptLanguage;
};

ServerCodes serverCodes(const std::optional<LocaleCode> &locale)
{
    static constexpr ServerCodes fallback{"cn", "zh-CN"};
    if (!locale)
        return fallback;
    const QString language = canonicalLanguage(locale->languageCode);
    const QString country = canonicalCountry(locale->countryCode);
    // Language decides before country here. Chinese with TW, HK or no country at all gives "tc";
    // only zh with CN goes on to the table.
    if (language == QStringLiteral("zh") && country != QStringLiteral("CN"))
        return {"tc", "zh-Hant-TW"};
    // Must stand before the table, where the CN of ug_CN would give "cn".
    if (language == QStringLiteral("ug"))
        return {"ug-cn", "ug-CN"};
    static const QHash<QString, ServerCodes> byCountry = {
        {QStringLiteral("CN"), {"cn", "zh-CN"}}, {QStringLiteral("US"), {"en", "en-US"}},
        {QStringLiteral("ES"), {"es", "es-ES"}}, {QStringLiteral("TH"), {"th", "th-TH"}},
        {QStringLiteral("JP"), {"ja", "ja-JP"}}, {QStringLiteral("VN"), {"vi", "vi-VN"}},
        {QStringLiteral("KR"), {"ko", "ko-KR"}}, {QStringLiteral("MY"), {"ms", "ms-MY"}},
        {QStringLiteral("SA"), {"ar", "ar-SA"}}, {QStringLiteral("ID"), {"in", "id-ID"}},
        {QStringLiteral("DE"), {"de", "de-DE"}}, {QStringLiteral("FR"), {"fr", "fr-FR"}},
        {QStringLiteral("PT"), {"pt", "pt-PT"}}, {QStringLiteral("TR"), {"tr", "tr-TR"}},
        {QStringLiteral("IT"), {"it", "it-IT"}},
    };
    // The language no longer counts: en_ES gives "es". A country not listed, or an empty one,
    // gives the same pair as no locale.
    return byCountry.value(country, fallback);
}

} // namespace

LocaleCode LocaleCode::fromName(const QString &name)
{
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[_-]")), Qt::SkipEmptyParts);
    LocaleCode code;
    if (parts.isEmpty())
        return code;
    code.languageCode = parts.first();
    // Searched from the end, stopping before the language at index 0. "zh-Hant-TW" finds TW,
    // "es-419" finds 419, and "zh_Hans" leaves the country empty because "Hans" has four letters.
    // The case stays as written; serverCodes() evens it out.
    for (qsizetype i = parts.size() - 1; i >= 1; --i) {
        const QString &p = parts[i];
        const bool letters = p.size() == 2 && p[0].isLetter() && p[1].isLetter();
        const bool digits = p.size() == 3 && p[0].isDigit() && p[1].isDigit() && p[2].isDigit();
        if (letters || digits) {
            code.countryCode = p;
            break;
        }
    }
    return code;
}

LocaleCode LocaleCode::fromQLocale(const QLocale &locale) { return fromName(locale.name()); }

QString LocaleUtils::getLanguage(const std::optional<LocaleCode> &locale)
{
    return QString::fromLatin1(serverCodes(locale).language);
}

QString LocaleUtils::getAcceptLanguage(const std::optional<LocaleCode> &locale)
{
    return QString::fromLatin1(serverCodes(locale).acceptLanguage);
}

namespace TextRuns {

namespace {
constexpr char16_t kLeftToRightIsolate = u'\u2066';
constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopIsolate = u'\u2069';

QString wrapped(const QString &text, char16_t opening)
{
    // An empty text stays empty instead of turning into two invisible characters.
    if (text.isEmpty() || !rightToLeftInterface())
        return text;
    // A run isolated already (an amount put into a sentence) is not wrapped twice.
    if (text.size() >= 2 && text.front() == QChar(opening) && text.back() == QChar(kPopIsolate))
        return text;
    // The marks are part of the string: the result is two UTF-16 units longer and no longer equals
    // the bare text.
    return QChar(opening) + text + QChar(kPopIsolate);
}
} // namespace

bool rightToLeftInterface() { return QLocale().textDirection() == Qt::RightToLeft; }

QString leftToRight(const QString &text) { return wrapped(text, kLeftToRightIsolate); }

QString isolated(const QString &text) { return wrapped(text, kFirstStrongIsolate); }

} // namespace TextRuns
