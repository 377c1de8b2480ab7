#pragma once

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "pub/widget/dialog/dialog_handle.h"
#include "pub/widget/dialog/overlay_manager.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

#include <optional>

// The navigator with a page under the dialogs; each test case runs in its own process.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As at program start: QML's qsTrId reads the program's tables.
        Messages::install();
        nav().start(QStringLiteral("/"));
        pageId = nav().push(QStringLiteral("/debugPage"));
    }
    void TearDown() override { OverlayManager::instance().closeAll(); }

    static AppNavigator &nav() { return AppNavigator::instance(); }
    static OverlayManager &overlays() { return OverlayManager::instance(); }
    static void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // The top navigator entry (a dialog in these tests).
    static const NavEntry &top() { return nav().stack().last(); }
    static DialogHandle topHandle() { return DialogHandle::route(top().id); }
    // The button object of the dialog of that navigator entry or overlay.
    static DialogActions *actionsOf(const QVariantMap &properties)
    {
        return qobject_cast<DialogActions *>(properties.value(QStringLiteral("actions")).value<QObject *>());
    }
    static DialogActions *topActions() { return actionsOf(top().arguments); }
    static QVariantMap latestOverlayProperties()
    {
        const QModelIndex last = overlays().index(overlays().rowCount() - 1);
        return overlays().data(last, OverlayManager::PropertiesRole).toMap();
    }
    static int latestOverlayId()
    {
        return overlays().data(overlays().index(overlays().rowCount() - 1), OverlayManager::OverlayIdRole).toInt();
    }
    static DialogActions *overlayActions() { return actionsOf(latestOverlayProperties()); }

    int pageId = 0;
};

// Runs a coroutine and keeps what it gave back.
template <class T> struct Captured {
    std::optional<T> value;
    bool done = false;
};

template <class T, class Task> QCoro::Task<> capture(Task task, Captured<T> *out)
{
    out->value = co_await std::move(task);
    out->done = true;
}

template <class Task> QCoro::Task<> captureVoid(Task task, bool *done)
{
    co_await std::move(task);
    *done = true;
}
