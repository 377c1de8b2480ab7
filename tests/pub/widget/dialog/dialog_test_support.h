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
    void SetUp() override;
    void TearDown() override;

    static AppNavigator &nav();
    static OverlayManager &overlays();
    static void flush();
    // The top navigator entry (a dialog in these tests).
    static const NavEntry &top();
    static DialogHandle topHandle();
    // The button object of the dialog of that navigator entry or overlay.
    static DialogActions *actionsOf(const QVariantMap &properties);
    static DialogActions *topActions();
    static QVariantMap latestOverlayProperties();
    static int latestOverlayId();
    static DialogActions *overlayActions();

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
