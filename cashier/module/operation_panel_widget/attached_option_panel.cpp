#include "module/operation_panel_widget/attached_option_panel.h"

#include "pub/res/theme.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"

QCoro::Task<std::optional<QVariant>> showAttachedOptionPanel(QPointer<QQuickItem> context, QString view,
                                                             QVariantMap properties, QString tag,
                                                             bool maskDismissible, std::function<void()> onClosed)
{
    OverlayManager &overlays = OverlayManager::instance();
    overlays.closeAllAttached();
    OverlayOptions options;
    options.attached = true;
    options.alignment = Qt::AlignRight | Qt::AlignVCenter;
    options.tag = tag;
    options.passThrough = true;
    options.onlyOne = true;
    options.maskDismissible = maskDismissible;
    options.maskColor = Theme::argbText(Theme::transparent());
    if (context)
        options.target = context->mapRectToScene(QRectF(0, 0, context->width(), context->height()));
    options.onClosed = std::move(onClosed);
    const int id = overlays.show(DialogUtils::viewUrl(view), properties, std::move(options));
    co_return co_await overlays.waitForResult(id);
}
