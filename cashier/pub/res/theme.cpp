#include "pub/res/theme.h"

QColor Theme::withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QString Theme::argbText(const QColor &color) { return color.name(QColor::HexArgb).toUpper(); }

QString Theme::rgbText(const QColor &color) { return color.name(QColor::HexRgb).toUpper(); }

ThemeQml::ThemeQml(QObject *parent) : QQmlPropertyMap(this, parent)
{
#define CASHIER_THEME_INSERT_COLOUR(name, ...) insert(QStringLiteral(#name), QVariant::fromValue(Theme::name()));
    CASHIER_THEME_COLOURS(CASHIER_THEME_INSERT_COLOUR)
    CASHIER_THEME_FRACTIONAL_COLOURS(CASHIER_THEME_INSERT_COLOUR)
#undef CASHIER_THEME_INSERT_COLOUR
    insert(QStringLiteral("fontFamily"), Theme::fontFamily());
    insert(QStringLiteral("monoFontFamily"), Theme::monoFontFamily());
    insert(QStringLiteral("designFontFamilies"), Theme::designFontFamilies());
    insert(QStringLiteral("smallestTextSize"), Theme::smallestTextSize());
    freeze();
}

#include "moc_theme.cpp"
