/*
 * Puts the static SpManager store behind the shell's settings interface. open() has to finish
 * before values are read or written, and in a read-only store the writes answer false before they
 * reach SpManager.
 */
#include "global/sp_shell_settings.h"

#include "net/local/sp_manager.h"

QCoro::Task<bool> SpShellSettings::open()
{
    // Before the first opening, so that a reader neither backs up nor repairs the file.
    if (isReadOnly())
        SpManager::setReadOnly(true);
    co_await SpManager::getInstance();
    // The awaited instance is not used: success is what isOpen() says once the wait is over.
    co_return SpManager::isOpen();
}

QString SpShellSettings::getString(const QString &key, const QString &defaultValue) const
{
    return SpManager::getString(key, defaultValue);
}

bool SpShellSettings::getBool(const QString &key, bool defaultValue) const
{
    return SpManager::getBool(key, defaultValue).value_or(defaultValue);
}

QCoro::Task<bool> SpShellSettings::putString(const QString &key, const QString &value)
{
    if (isReadOnly())
        co_return false;
    co_return (co_await SpManager::putString(key, value)).value_or(false);
}

QCoro::Task<bool> SpShellSettings::putBool(const QString &key, bool value)
{
    if (isReadOnly())
        co_return false;
    // A write that yields no result counts as a failed one.
    co_return (co_await SpManager::putBool(key, value)).value_or(false);
}

QCoro::Task<bool> SpShellSettings::remove(const QString &key)
{
    if (isReadOnly())
        co_return false;
    co_return (co_await SpManager::remove(key)).value_or(false);
}
