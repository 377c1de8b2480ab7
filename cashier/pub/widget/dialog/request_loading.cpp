/*
 * Holds one handle for the whole program and opens or closes the spinner's route through it.
 * Showing stores the handle that openRoute gives back, and hiding takes it out and closes that
 * route. A listener on the navigator empties the handle when the route finishes in some other way,
 * so a later show can open a new one.
 */
#include "pub/widget/dialog/request_loading.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <QObject>

namespace {
DialogHandle &shown()
{
    static DialogHandle handle;
    return handle;
}

void watchClose()
{
    // The flag clears when the spinner's route closes, by whatever means.
    static const QMetaObject::Connection conn = QObject::connect(
        &AppNavigator::instance(), &AppNavigator::entryFinished, &AppNavigator::instance(),
        [](int entryId, const QVariant &, bool) {
            if (shown().layer() == DialogHandle::Layer::route && shown().id() == entryId)
                shown() = DialogHandle();
        });
    (void)conn;
}
} // namespace

QUrl RequestLoading::viewUrl() { return QUrl(QStringLiteral("qrc:/Cashier/Kit/pub/widget/dialog/RequestLoadingView.qml")); }

int RequestLoading::widthFor(qreal windowWidth) { return windowWidth > 1024 ? 120 : 50; }

int RequestLoading::width()
{
    static const int w = widthFor(DialogUtils::screenSize().width());
    return w;
}

bool RequestLoading::isShown() { return shown().isValid(); }

DialogHandle RequestLoading::shownHandle() { return shown(); }

DialogHandle RequestLoading::showLoading(bool barrierDismissible)
{
    if (isShown())
        return shown();
    if (!DialogUtils::hasNavigationContext())
        return {};
    // Connects on the first call only, however many spinners follow, because the connection is a
    // static.
    watchClose();
    DialogRouteOptions options;
    options.barrierDismissible = barrierDismissible;
    options.barrierColor = QStringLiteral("transparent");
    options.card = false;
    shown() = DialogUtils::openRoute(viewUrl(), {{QStringLiteral("size"), width()}}, options);
    return shown();
}

bool RequestLoading::hideLoading(const DialogHandle &handle)
{
    if (!isShown() || !(handle == shown()))
        return false;
    // `handle` may refer to shown() itself, as in the overload without arguments, so a copy is
    // taken before clearing. Clearing first means isShown() is already false while the route
    // closes.
    const DialogHandle h = shown();
    shown() = DialogHandle();
    return h.close();
}

bool RequestLoading::hideLoading() { return hideLoading(shown()); }
