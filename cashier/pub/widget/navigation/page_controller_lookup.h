#pragma once

#include <QObject>
#include <QString>

// The registered page controller of `type` (and `tag`). When none is registered, the log line
// "<type>: not found; current route: ...; previous route: ..." is written (type logic) and a new
// one is registered for the app and returned. The controller's factory must be registered first.
QObject *findOrRegisterPageController(const QString &type, const QString &tag = QString());

// The controller of `type` (and `tag`) when one has been made; never makes one (a controller made
// from elsewhere than its page would start the page's work for nothing).
QObject *createdPageController(const QString &type, const QString &tag = QString());

// The same, typed: T has `typeName`.
template <class T>
T *createdPageController(const QString &tag = QString())
{
    return qobject_cast<T *>(createdPageController(QString::fromLatin1(T::typeName), tag));
}

// findOrRegisterPageController, typed: T has `typeName` and `registerType()`.
template <class T>
T *findPageController(const QString &tag = QString())
{
    T::registerType();
    return qobject_cast<T *>(findOrRegisterPageController(QString::fromLatin1(T::typeName), tag));
}
