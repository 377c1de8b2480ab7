#pragma once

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
