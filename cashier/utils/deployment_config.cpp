/*
 * Loads one INI file into an in-memory table of texts and answers lookups from that table, falling
 * back to the caller's default when a key is absent. load tries the search paths in order and
 * stops at the first file loadFile accepts. A successful loadFile replaces the whole table,
 * including values put there by set. Until a file is loaded or a value is set, lookups return the
 * defaults.
 */
#include "utils/deployment_config.h"

#include "pub/log/log_work.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

DeploymentConfig &DeploymentConfig::instance()
{
    static DeploymentConfig config;
    return config;
}

QStringList DeploymentConfig::searchPaths()
{
    QStringList paths;
    const QString fromEnv = qEnvironmentVariable("CASHIER_CONF");
    if (!fromEnv.isEmpty())
        paths << fromEnv;
    // applicationDirPath needs an application object, so this place is left out when the paths are
    // asked for before one exists.
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cashier.conf"));
    const QString configDir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (!configDir.isEmpty())
        paths << QDir(configDir).filePath(QStringLiteral("cashier.conf"));
    return paths;
}

void DeploymentConfig::load()
{
    // A file that exists but cannot be loaded does not end the search; the next place is tried.
    // When none loads, the values already in memory stay.
    for (const QString &path : searchPaths()) {
        if (QFileInfo::exists(path) && loadFile(path))
            return;
    }
}

bool DeploymentConfig::loadFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError) {
        LogWork::writeLog(QStringLiteral("部署配置读取失败: ") + path, LogErrorType::exceptionError);
        return false;
    }
    // Cleared only after the checks have passed, so a failed read keeps the earlier values and
    // path. Keys absent from the new file do not survive from the old one.
    _values.clear();
    const QStringList keys = file.allKeys();
    for (const QString &key : keys) {
        const QVariant v = file.value(key);
        // QSettings splits unquoted values with commas into lists; keep the text as written.
        _values.insert(key, v.typeId() == QMetaType::QStringList ? v.toStringList().join(QLatin1Char(','))
                                                                 : v.toString());
    }
    _sourcePath = info.absoluteFilePath();
    LogWork::writeLog(QStringLiteral("部署配置已读取: ") + _sourcePath, LogErrorType::logic);
    return true;
}

QString DeploymentConfig::value(const QString &key, const QString &defaultValue) const
{
    // A key set to empty text counts as set: it gives the empty text, not the default.
    auto it = _values.constFind(key);
    return it == _values.constEnd() ? defaultValue : it.value();
}

QStringList DeploymentConfig::list(const QString &key, const QStringList &defaultValue) const
{
    // The default is for a missing key only. " a, ,b" gives "a" and "b", and a value of nothing
    // but commas and blanks gives an empty list.
    auto it = _values.constFind(key);
    if (it == _values.constEnd())
        return defaultValue;
    QStringList out;
    for (const QString &item : it.value().split(QLatin1Char(','))) {
        const QString t = item.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

void DeploymentConfig::clear()
{
    _values.clear();
    _sourcePath.clear();
}
