/*
 * Passes toasts to the installed presenter, or writes them to the log output when there is none.
 * showToast() drops an empty message, while showToastCenter() passes it on.
 */
#include "utils/app_toast.h"

#include <QDebug>

namespace {
ToastPresenter *g_presenter = nullptr;
}

void AppToast::setPresenter(ToastPresenter *presenter) { g_presenter = presenter; }

ToastPresenter *AppToast::presenter() { return g_presenter; }

void AppToast::showToast(const QString &message, const ToastPosition &position)
{
    if (message.isEmpty())
        return;
    if (!g_presenter) {
        qInfo().noquote() << "[toast]" << message;
        return;
    }
    g_presenter->showToast(message, position);
}

void AppToast::showToastCenter(const QString &message, std::optional<int> durationMs,
                               std::function<void()> onDismiss)
{
    if (!g_presenter) {
        qInfo().noquote() << "[toast]" << message;
        // No toast will ever go away here, so the callback runs at once; a caller that continues
        // from it would otherwise wait forever.
        if (onDismiss)
            onDismiss();
        return;
    }
    g_presenter->showToastCenter(message, durationMs, std::move(onDismiss));
}
