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
    // One insert of all the values: inserted one at a time, each new key rebuilds the map's
    // meta-object with every key before it, which the first view (the splash page) waited for.
    QVariantHash values;
#define CASHIER_THEME_INSERT_COLOUR(name, ...) values.insert(QStringLiteral(#name), QVariant::fromValue(Theme::name()));
    CASHIER_THEME_COLOURS(CASHIER_THEME_INSERT_COLOUR)
    CASHIER_THEME_FRACTIONAL_COLOURS(CASHIER_THEME_INSERT_COLOUR)
#undef CASHIER_THEME_INSERT_COLOUR
    values.insert(QStringLiteral("fontFamily"), Theme::fontFamily());
    values.insert(QStringLiteral("monoFontFamily"), Theme::monoFontFamily());
    values.insert(QStringLiteral("designFontFamilies"), Theme::designFontFamilies());
    values.insert(QStringLiteral("smallestTextSize"), Theme::smallestTextSize());
    insert(values);
    freeze();
}

#include "moc_theme.cpp"
