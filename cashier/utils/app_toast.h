#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where a toast appears: by default the centre of the screen with no offset.
struct ToastPosition {
    enum class Align { center, top, bottom };
    Align align = Align::center;
    double offset = 0;
    bool operator==(const ToastPosition &) const = default;
};

// What draws toasts. The dialog framework installs the real overlay; tests install a recorder.
class ToastPresenter {
public:
    virtual ~ToastPresenter() = default;
    virtual void showToast(const QString &message, const ToastPosition &position) = 0;
    // `durationMs` none: the overlay's default. `onDismiss` runs when the toast goes away.
    virtual void showToastCenter(const QString &message, std::optional<int> durationMs,
                                 std::function<void()> onDismiss) = 0;
};

// The toasts of every subsystem.
class AppToast {
public:
    static void showToast(const QString &message, const ToastPosition &position = {});
    static void showToastCenter(const QString &message, std::optional<int> durationMs = std::nullopt,
                                std::function<void()> onDismiss = {});

    // Installs the presenter (nullptr removes it). The caller keeps ownership. Without a
    // presenter a toast goes to the console only.
    static void setPresenter(ToastPresenter *presenter);
    static ToastPresenter *presenter();
};
