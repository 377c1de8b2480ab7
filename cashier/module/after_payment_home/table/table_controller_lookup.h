#pragma once

#include "global/app_navigator.h"
#include "global/controller_registry.h"
#include "pub/log/log_work.h"

// The registered controller of the table screen's types (T::typeName, T::registerType). When none
// is registered, the log line "<type>: not found; current route: ...; previous route: ..." is
// written (type logic) and a new one is registered.
template <class T>
T *tableScreenController()
{
    T::registerType();
    auto &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(T::typeName);
    if (auto *found = qobject_cast<T *>(registry.find(type)))
        return found;
    const QStringList names = AppNavigator::instance().names();
    LogWork::writeLog(type + QStringLiteral(": not found; current route: ") + (names.isEmpty() ? QString() : names.last())
                          + QStringLiteral("; previous route: ")
                          + (names.size() > 1 ? names.at(names.size() - 2) : QString()),
                      LogErrorType::logic);
    registry.put(type, QString(), ControllerRegistry::appOwner);
    return qobject_cast<T *>(registry.find(type));
}
