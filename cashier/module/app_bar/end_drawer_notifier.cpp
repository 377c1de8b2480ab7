/*
 * Keeps the one drawer choice that C++ and QML share: the QML factory returns the same instance as
 * endDrawerProvider(), so a changeDrawer() made in C++ reaches the bindings on the type.
 */
#include "module/app_bar/end_drawer_notifier.h"

#include "pub/widget/navigation/routers.h"

QString endDrawerTypeText(EndDrawerType type)
{
    switch (type) {
    case EndDrawerType::userInfo:
        return QStringLiteral("EndDrawerType.userInfo");
    case EndDrawerType::messageCenter:
        return QStringLiteral("EndDrawerType.messageCenter");
    case EndDrawerType::connectionMonitor:
        return QStringLiteral("EndDrawerType.connectionMonitor");
    }
    return QString();
}

EndDrawerNotifier &EndDrawerNotifier::endDrawerProvider()
{
    static auto *notifier = new EndDrawerNotifier();
    return *notifier;
}

EndDrawerNotifier *EndDrawerNotifier::create(QQmlEngine *, QJSEngine *)
{
    EndDrawerNotifier *n = &endDrawerProvider();
    // The engine would otherwise own the object the factory returns and delete it on its own
    // teardown, while the static pointer still refers to it.
    QQmlEngine::setObjectOwnership(n, QQmlEngine::CppOwnership);
    return n;
}

void EndDrawerNotifier::changeDrawer(EndDrawerType type)
{
    if (_type == type)
        return;
    _type = type;
    Q_EMIT changed();
}

QUrl EndDrawerNotifier::userInfoDrawerUrl()
{
    const QUrl view = Routers::viewUrl(QStringLiteral("UserInfoDrawer"));
    return view.isEmpty() ? Routers::pendingPageUrl() : view;
}

#include "moc_end_drawer_notifier.cpp"
