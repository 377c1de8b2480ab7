/*
 * Resolves the merchant server's base URLs and holds the one in use. An environment name is
 * checked against the fixed list, then looked up in the deployment configuration, with a built-in
 * address as the fallback. A single process-wide optional keeps a URL that was set; while it is
 * empty, the production address answers.
 */
#include "net/apis.h"

#include "utils/deployment_config.h"

#include <optional>

namespace {

std::optional<QString> &current()
{
    static std::optional<QString> url;
    return url;
}

QString builtIn(const QString &name)
{
    // Placeholders of the build; a deployment names its servers in cashier.conf.
    if (name == QLatin1String("LOCAL")) return QStringLiteral("https://local-api.tessary.example/");
    if (name == QLatin1String("DEV")) return QStringLiteral("https://dev-api.tessary.example/");
    if (name == QLatin1String("FAT")) return QStringLiteral("https://fat-api.tessary.example/");
    if (name == QLatin1String("PRO")) return QStringLiteral("https://api.tessary.example/");
    if (name == QLatin1String("HK")) return QStringLiteral("https://hk-api.tessary.example/");
    if (name == QLatin1String("PRE")) return QStringLiteral("https://pre-api.tessary.example/");
    return QString();
}

} // namespace

const QStringList &Apis::environmentNames()
{
    static const QStringList names = {QStringLiteral("LOCAL"), QStringLiteral("DEV"), QStringLiteral("FAT"),
                                      QStringLiteral("PRO"),   QStringLiteral("HK"),  QStringLiteral("PRE")};
    return names;
}

QString Apis::environmentBaseUrl(const QString &name)
{
    if (!environmentNames().contains(name))
        return QString();
    // "PRO" reads the key "server/base_url_pro".
    QString url = DeploymentConfig::instance().value(QStringLiteral("server/base_url_") + name.toLower(), builtIn(name))
                      .trimmed();
    // An empty value stays empty instead of turning into a lone "/".
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return url;
}

// A URL set to empty text still counts as set; only resetBaseUrl() brings production back.
QString Apis::baseUrl() { return current().value_or(productionBaseUrl()); }

void Apis::setBaseUrl(const QString &url) { current() = url; }

void Apis::resetBaseUrl() { current().reset(); }
