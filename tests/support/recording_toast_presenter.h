/*
 * Takes the AppToast presenter's place while it lives and keeps toasts in call order, so a test
 * can read their messages and decide when the dismiss actions run.
 */
#pragma once

#include "utils/app_toast.h"

#include <QStringList>
#include <vector>

// Records every toast instead of drawing it; installs itself for its lifetime.
class RecordingToastPresenter final : public ToastPresenter {
public:
    struct Toast {
        QString message;
        bool center = false; // shown through showToastCenter
        ToastPosition position;
        std::optional<int> durationMs;
    };

    RecordingToastPresenter() { AppToast::setPresenter(this); }
    ~RecordingToastPresenter() override
    {
        // A presenter installed later stays in place; only this object's own registration is
        // cleared, before its pointer dangles.
        if (AppToast::presenter() == this)
            AppToast::setPresenter(nullptr);
    }

    void showToast(const QString &message, const ToastPosition &position) override
    {
        toasts.push_back({message, false, position, std::nullopt});
    }
    void showToastCenter(const QString &message, std::optional<int> durationMs,
                         std::function<void()> onDismiss) override
    {
        toasts.push_back({message, true, {}, durationMs});
        pendingDismiss.push_back(std::move(onDismiss));
    }

    QStringList messages() const
    {
        QStringList out;
        for (const auto &t : toasts)
            out << t.message;
        return out;
    }
    // Runs the dismiss actions of the centred toasts shown so far.
    void dismissAll()
    {
        // Moved out first, so an action that shows another centred toast appends to the emptied
        // member, not to the list being walked; that toast's action waits for the next call.
        auto pending = std::move(pendingDismiss);
        pendingDismiss.clear();
        for (auto &f : pending)
            if (f)
                f();
    }

    std::vector<Toast> toasts;
    std::vector<std::function<void()>> pendingDismiss;
};
