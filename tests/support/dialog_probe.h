#pragma once

#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/navigation/app_navigator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QCoro/QCoroTask>

// The initial properties of the dialog a running task opens, as the root view hands them to the
// dialog's view: waits until a dialog tops the navigator's stack, reads them, closes that dialog
// without a result and lets the task end. Empty when no dialog came within five seconds.
template <typename T>
QVariantMap propertiesOfTheDialogOpenedBy(QCoro::Task<T> task)
{
    AppNavigator &nav = AppNavigator::instance();
    const auto topDialog = [&nav]() -> const NavEntry * {
        return !nav.stack().isEmpty() && nav.stack().last().dialog ? &nav.stack().last() : nullptr;
    };
    const QDeadlineTimer deadline(5000);
    while (!topDialog() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const NavEntry *entry = topDialog();
    if (!entry)
        return {};
    const QVariantMap properties = entry->arguments;
    nav.closeDialog(entry->id);
    QCoro::waitFor(std::move(task));
    return properties;
}

// The arguments of the open dialog whose view file is `view` (without ".qml"), waiting up to five
// seconds for it to open; empty when none came.
inline QVariantMap argumentsOfOpenDialog(const QString &view)
{
    AppNavigator &nav = AppNavigator::instance();
    const auto find = [&]() -> const NavEntry * {
        for (const NavEntry &e : nav.stack())
            if (e.dialog && e.source.fileName().section(u'.', 0, 0) == view)
                return &e;
        return nullptr;
    };
    const QDeadlineTimer deadline(5000);
    while (!find() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const NavEntry *entry = find();
    return entry ? entry->arguments : QVariantMap();
}

// Taps `button` of the open kit dialog `view` as its view would (the dialog's DialogActions);
// false when the dialog or the button is not there.
inline bool pressDialogButton(const QString &view, const QString &button)
{
    auto *actions = qobject_cast<DialogActions *>(argumentsOfOpenDialog(view).value(QStringLiteral("actions")).value<QObject *>());
    return actions && actions->trigger(button);
}
