/*
 * Gives typed access to device settings through one replaceable instance. The typed readers all go
 * through the virtual read(), so an installed implementation needs to override only read() and
 * write(). An invalid QVariant means "no value" and makes the readers fall back to the caller's
 * default.
 */
#include "net/net_settings.h"

#include "net/local/sp_manager.h"

namespace {
NetSettings *g_settings = nullptr;
}

// Once the settings store is open, the default seam reads and writes it; before that (and in
// tests that never open it) values live in memory for the run.
QVariant NetSettings::read(const QString &key) const
{
    // The store is asked for at every call, so access switches over as soon as it opens; from then
    // on _values is no longer consulted.
    if (!SpManager::isOpen())
        return _values.value(key);
    const std::optional<SpManager::Json> v = SpManager::getDynamic(key);
    if (!v || v->is_null())
        return QVariant();
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number_integer())
        return QVariant::fromValue<qint64>(v->get<qint64>());
    if (v->is_string())
        return QString::fromStdString(v->get<std::string>());
    // Other JSON types, such as fractions, arrays and objects, count as no value.
    return QVariant();
}

void NetSettings::write(const QString &key, const QVariant &value)
{
    if (!SpManager::isOpen()) {
        _values.insert(key, value);
        return;
    }
    // Written without waiting, as the callers of this seam expect.
    switch (value.typeId()) {
    case QMetaType::Bool: SpManager::putBool(key, value.toBool()); break;
    case QMetaType::Int:
    case QMetaType::LongLong: SpManager::putInt(key, value.toLongLong()); break;
    // Every other type is stored as its text, so a double 1.5 comes back from read() as the string
    // "1.5".
    default: SpManager::putString(key, value.toString()); break;
    }
}

QString NetSettings::readString(const QString &key, const QString &defaultValue) const
{
    const QVariant v = read(key);
    return v.isValid() && v.canConvert<QString>() ? v.toString() : defaultValue;
}

// Text that holds a number is accepted: "12" gives 12, while "abc" fails the conversion and gives
// the default.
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
    // Accepts a flag stored as text, but only in these exact lower-case spellings; "True" or a
    // stored integer 1 gives the default.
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
