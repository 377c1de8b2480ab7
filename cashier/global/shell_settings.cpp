/*
 * Hands out whichever settings store is installed and implements the one held in memory, where
 * reads fall back to the caller's default and writes leave the hash untouched while the store is
 * read-only.
 */
#include "global/shell_settings.h"

namespace {
ShellSettings *g_installed = nullptr;
}

ShellSettings &ShellSettings::instance()
{
    // Built on first use and kept for the run, so its values are found again after
    // setInstance(nullptr).
    static MemoryShellSettings fallback;
    return g_installed ? *g_installed : fallback;
}

void ShellSettings::setInstance(ShellSettings *settings) { g_installed = settings; }

QString MemoryShellSettings::getString(const QString &key, const QString &defaultValue) const
{
    const auto it = _values.constFind(key);
    return it == _values.cend() ? defaultValue : it->toString();
}

bool MemoryShellSettings::getBool(const QString &key, bool defaultValue) const
{
    const auto it = _values.constFind(key);
    return it == _values.cend() ? defaultValue : it->toBool();
}

QCoro::Task<bool> MemoryShellSettings::putString(const QString &key, const QString &value)
{
    if (isReadOnly())
        co_return false;
    _values.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemoryShellSettings::putBool(const QString &key, bool value)
{
    if (isReadOnly())
        co_return false;
    _values.insert(key, value);
    co_return true;
}

// True also for a key that was not stored; false means only that the store is read-only.
QCoro::Task<bool> MemoryShellSettings::remove(const QString &key)
{
    if (isReadOnly())
        co_return false;
    _values.remove(key);
    co_return true;
}
