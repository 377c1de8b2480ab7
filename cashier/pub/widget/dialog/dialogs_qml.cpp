/*
 * Lets a view act on the dialog it stands in by walking up its parent items to a host that carries
 * a dialog id and layer. Closing and reading route arguments both start from that lookup, so a
 * dialog opened on top is not affected. The root view reports its size here, and that size feeds
 * the shared screen size and scale. The remaining functions resolve picture paths and choose where
 * a toast may lie.
 */
#include "pub/widget/dialog/dialogs_qml.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "pub/widget/dialog/toast_place.h"
#include "pub/widget/dialog/ui_net_hooks.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

DialogsQml::DialogsQml(QObject *parent)
    : QObject(parent)
{
}

// The nearest ancestor with a positive id wins, starting with the item itself. A missing, zero or
// negative id does not end the search. Any layer other than "overlay" counts as a route.
DialogHandle DialogsQml::handleOf(const QQuickItem *item)
{
    for (const QQuickItem *it = item; it; it = it->parentItem()) {
        const QVariant id = it->property("dialogHandle");
        if (!id.isValid() || id.toInt() <= 0)
            continue;
        const QString layer = it->property("dialogLayer").toString();
        return layer == QLatin1String("overlay") ? DialogHandle::overlay(id.toInt()) : DialogHandle::route(id.toInt());
    }
    return {};
}

bool DialogsQml::closeSelf(QQuickItem *item, const QVariant &result)
{
    const DialogHandle handle = handleOf(item);
    if (!handle.isValid()) {
        qWarning("closeSelf: the item stands in no dialog");
        return false;
    }
    return handle.close(result);
}

void DialogsQml::closeAfterInputReset(QQuickItem *item, const QVariant &result)
{
    // The handle is looked up before the coroutine suspends, so the item may be destroyed during
    // the wait.
    _closeAfterInputReset(handleOf(item), result);
}

QCoro::Task<> DialogsQml::_closeAfterInputReset(DialogHandle handle, QVariant result)
{
    co_await CommonUtils::cleanIMWindowsFlag();
    handle.close(result);
}

void DialogsQml::closeSelfAfter(QQuickItem *item, int ms)
{
    const DialogHandle handle = handleOf(item);
    if (!handle.isValid()) {
        qWarning("closeSelfAfter: the item stands in no dialog");
        return;
    }
    // Its own dialog only: another opened on top in the meantime stays.
    AppClock::singleShot(ms, item, [handle] { handle.close(); });
}

QVariant DialogsQml::routeArguments(QQuickItem *item) const
{
    const DialogHandle handle = handleOf(item);
    if (handle.layer() != DialogHandle::Layer::route)
        return {};
    // Matched by id rather than taken from the top of the stack, so a dialog lying under another
    // still reads its own arguments.
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.id == handle.id())
            return e.presentation.value(QStringLiteral("routeArguments"));
    return {};
}

QString DialogsQml::clip(const QString &text, int maxLength)
{
    // A negative limit leaves the text whole; "abcdef" with 4 gives "abcd".
    return maxLength >= 0 && text.size() > maxLength ? text.left(maxLength) : text;
}

bool DialogsQml::closeOverlayByTag(const QString &tag, const QVariant &result)
{
    return OverlayManager::instance().closeByTag(tag, result);
}

void DialogsQml::setRootSize(qreal width, qreal height)
{
    // Both values are stored before the signal, because bindings read the size again as soon as it
    // is emitted.
    DialogUtils::setScreenSize(QSizeF(width, height));
    ScreenScale::instance().setWindowWidth(width);
    Q_EMIT screenChanged();
}

qreal DialogsQml::screenWidth() const { return DialogUtils::screenSize().width(); }

qreal DialogsQml::screenHeight() const { return DialogUtils::screenSize().height(); }

void DialogsQml::attachRootView()
{
    ToastOverlay::instance().install();
    UiNetHooks::install();
}

void DialogsQml::detachRootView()
{
    ToastOverlay::instance().uninstall();
    UiNetHooks::uninstall();
}

QUrl DialogsQml::assetUrl(const QString &path)
{
    if (path.isEmpty())
        return {};
    // QFileInfo needs the ":/" form and a URL the "qrc:/" form, hence the prefix added below. An
    // embedded picture wins over one on disk.
    const QString resource = QStringLiteral(":/Cashier/") + path;
    if (QFileInfo::exists(resource))
        return QUrl(QStringLiteral("qrc") + resource);
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + path;
    if (QFileInfo::exists(beside))
        return QUrl::fromLocalFile(beside);
    return {};
}

QUrl DialogsQml::imageAsset(const QString &name) { return assetUrl(QStringLiteral("assets/images/") + name); }

QRectF DialogsQml::toastBand(const QVariant &viewBand, const QRectF &card)
{
    if (card.isEmpty())
        return {};
    if (viewBand.canConvert<QRectF>()) {
        const QRectF band = viewBand.toRectF();
        // Moves the band from card to parent coordinates: a band at (10, 0) in a card at (100, 50)
        // lands at (110, 50).
        if (!band.isEmpty())
            return band.translated(card.topLeft());
    }
    // The title band: the top of the card, as high as the kit's dialog titles; the corners keep
    // the close mark.
    const qreal corner = ScreenScale::scaled(64);
    const qreal title = ScreenScale::scaled(56);
    // At a scale of 1, a card 400 wide and 30 high gives a band 272 wide and 30 high; a card
    // narrower than both corners gives width 0.
    return {card.x() + corner, card.y(), std::max(0.0, card.width() - 2 * corner), std::min(card.height(), title)};
}

QPointF DialogsQml::pageToastPlace(QQuickItem *page, const QRectF &wanted, qreal margin, const QRectF &shown)
{
    if (!page || wanted.isEmpty())
        return {-1, -1};
    // The margin is taken off after mapping, so it counts in scene units.
    const QRectF bounds = page->mapRectToScene(QRectF(0, 0, page->width(), page->height())).adjusted(margin, margin, -margin, -margin);
    const QList<QRectF> keepClear = toast_place::keepClearOf(page);
    const qreal gap = ScreenScale::scaled(8);
    // A toast that moves while it is read is lost: it stays where it is while that is free.
    if (!shown.isEmpty() && toast_place::isFree(shown, keepClear, bounds, gap))
        return shown.topLeft();
    const auto place = toast_place::nearestFree(wanted, keepClear, bounds, gap);
    return place ? *place : QPointF(-1, -1);
}

#include "moc_dialogs_qml.cpp"
