/*
 * Stores the web page's arguments and turns load percentages into a fraction, signalling the view
 * on change.
 */
#include "module/user_info/web/web_page_logic.h"

#include <algorithm>

WebPageLogic::WebPageLogic(QObject *parent)
    : QObject(parent)
{
}

void WebPageLogic::init(const QVariantMap &arguments)
{
    _webUrl = arguments.value(QStringLiteral("webUrl")).toString();
    _webTitle = arguments.value(QStringLiteral("webTitle")).toString();
    _needUA = arguments.value(QStringLiteral("needUA"), true).toBool();
    _showAgree = arguments.value(QStringLiteral("showAgree")).toString();
    Q_EMIT argumentsChanged();
}

void WebPageLogic::setLoadProgress(int percent)
{
    // Dividing by 100.0 keeps the fraction: 45 gives 0.45, while -5 gives 0 and 150 gives 1, which
    // ends loading.
    const double progress = std::clamp(percent, 0, 100) / 100.0;
    if (progress == _progress)
        return;
    _progress = progress;
    Q_EMIT progressChanged();
}

#include "moc_web_page_logic.cpp"
