#include "net/net_settings.h"

namespace {
NetSettings *g_settings = nullptr;
}

QVariant NetSettings::read(const QString &key) const { return _values.value(key); }

void NetSettings::write(const QString &key, const QVariant &value) { _values.insert(key, value); }

QString NetSettings::readString(const QString &key, const QString &defaultValue) const
{
    const QVariant v = read(key);
    return v.isValid() && v.canConvert<QString>() ? v.toString() : defaultValue;
}

int NetSettings::readInt(const QString &key, int defaultValue) const
{
    const QVariant v = read(key);
    bool ok = false;
    const int n = v.toInt(&ok);
    return v.isValid() && ok ? n : defaultValue;
}

bool NetSettings::readBool(const QString &key, bool defaultValue) const
{
    const QVariant v = read(key);
    if (!v.isValid())
        return defaultValue;
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    const QString t = v.toString();
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    return defaultValue;
}

NetSettings &NetSettings::instance()
{
    static NetSettings memory;
    return g_settings ? *g_settings : memory;
}

void NetSettings::install(NetSettings *settings) { g_settings = settings; }
