#include "pub/widget/navigation/page_controller_lookup.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/log/log_work.h"

QObject *findOrRegisterPageController(const QString &type, const QString &tag)
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    if (QObject *found = registry.find(type, tag))
        return found;
    const QStringList names = AppNavigator::instance().names();
    const QString current = names.isEmpty() ? QString() : names.last();
    const QString previous = names.size() > 1 ? names.at(names.size() - 2) : QString();
    LogWork::writeLog(type + QStringLiteral(": not found; current route: ") + current
                          + QStringLiteral("; previous route: ") + previous,
                      LogErrorType::logic);
    registry.put(type, tag, ControllerRegistry::appOwner);
    return registry.find(type, tag);
}

QObject *createdPageController(const QString &type, const QString &tag)
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    return registry.isCreated(type, tag) ? registry.find(type, tag) : nullptr;
}
