#include "pub/res/screen_scale.h"

ScreenScale &ScreenScale::instance()
{
    static ScreenScale *scale = new ScreenScale;
    return *scale;
}

ScreenScale *ScreenScale::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void ScreenScale::setWindowWidth(qreal width)
{
    if (width <= 0 || qFuzzyCompare(width, _windowWidth))
        return;
    _windowWidth = width;
    Q_EMIT factorChanged();
}

#include "moc_screen_scale.cpp"
