#pragma once

#include <QQmlEngine>

// The credit back office's providers live for the whole run; QML must never take them over.
template <class T> T &keptForTheRun(T *object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return *object;
}
