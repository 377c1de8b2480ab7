#include "pub/res/text_and_color_config.h"

#include "pub/res/screen_scale.h"
#include "pub/res/text_style_catalogue.h"

namespace {

const QHash<QString, TextStyleCatalogue::Builder> &exceptions()
{
    static const QHash<QString, TextStyleCatalogue::Builder> table = {
        {QStringLiteral("textStyleWhite_17"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = Theme::white()}); }},
        {QStringLiteral("textStyle1b7_white"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = Theme::white(), .fontWeight = 700}); }},
        {QStringLiteral("textStyle12_0xD5D5D5"), [](qreal f) { return TextAndColor::myTextStyle(12 * f, {.color = QColor::fromRgba(0xFFD5D5D5)}); }},
        {QStringLiteral("textStyle12_color_0xffEE576A"), [](qreal f) { return TextAndColor::myTextStyle(12 * f, {.color = QColor::fromRgba(0xFFEE576A)}); }},
        {QStringLiteral("textStyle14_0xff1678f2Underline"), [](qreal f) { return TextAndColor::myTextStyle(14 * f, {.color = QColor::fromRgba(0xFF1678F2), .decoration = TextStyle::Underline, .decorationColor = QColor::fromRgba(0xFF1678F2)}); }},
        {QStringLiteral("textStyle14w"), [](qreal f) { return TextAndColor::myTextStyle(14 * f, {.color = Theme::white()}); }},
        {QStringLiteral("textStyle15_0xFF1678F2"), [](qreal f) { return TextAndColor::myTextStyle(15 * f, {.color = QColor::fromRgba(0xFF1678F2), .fontWeight = 700}); }},
        {QStringLiteral("textStyle15h_0xff333333"), [](qreal f) { return TextAndColor::myTextStyle(15 * f, {.color = QColor::fromRgba(0xFF333333), .height = 1.1}); }},
        {QStringLiteral("textStyle15h_0xff999999"), [](qreal f) { return TextAndColor::myTextStyle(15 * f, {.color = QColor::fromRgba(0xFF999999), .height = 1.1}); }},
        {QStringLiteral("textStyle16_ffd0d0d0"), [](qreal f) { return TextAndColor::myTextStyle(16 * f, {.color = QColor::fromRgba(0xFFD0D0D0)}); }},
        {QStringLiteral("textStyle17_0x1990FF"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = QColor::fromRgba(0xFF1990FF)}); }},
        {QStringLiteral("textStyle17_0xff387AF6_line"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = QColor::fromRgba(0xFF387AF6), .decoration = TextStyle::Underline, .decorationColor = QColor::fromRgba(0xFF387AF6)}); }},
        {QStringLiteral("textStyle17_white"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = Theme::white(), .ellipsis = true}); }},
        {QStringLiteral("textStyle17b_0x292C38"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = QColor::fromRgba(0xFF292C38), .fontWeight = 900}); }},
        {QStringLiteral("textStyle17b_0xFF1577F1"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = QColor::fromRgba(0xFF1577F1), .fontWeight = 300}); }},
        {QStringLiteral("textStyle17n_0xff333333"), [](qreal f) { return TextAndColor::myTextStyle(17 * f, {.color = QColor::fromRgba(0xFF333333), .fontWeight = 400}); }},
        {QStringLiteral("textStyle18_ff333333"), [](qreal f) { return TextAndColor::myTextStyle(18 * f, {.color = QColor::fromRgba(0xFF333333)}); }},
        {QStringLiteral("textStyle18_ff999999"), [](qreal f) { return TextAndColor::myTextStyle(18 * f, {.color = QColor::fromRgba(0xFF999999)}); }},
        {QStringLiteral("textStyle20_ff333333"), [](qreal f) { return TextAndColor::myTextStyle(20 * f, {.color = QColor::fromRgba(0xFF333333)}); }},
        {QStringLiteral("textStyle20b_ff333333"), [](qreal f) { return TextAndColor::myTextStyle(20 * f, {.color = QColor::fromRgba(0xFF333333), .fontWeight = 700}); }},
        {QStringLiteral("textStyle24b_333333"), [](qreal f) { return TextAndColor::myTextStyle(24 * f, {.color = QColor::fromRgba(0xFF333333), .fontWeight = 700}); }},
    };
    return table;
}

QStringList allNames()
{
    QStringList names;
#define CASHIER_STYLE_NAME(name) names << QStringLiteral(#name);
    CASHIER_TEXT_AND_COLOR_CONFIG(CASHIER_STYLE_NAME)
#undef CASHIER_STYLE_NAME
    return names;
}

} // namespace

TextStyleCatalogue &TextAndColorConfig::catalogue()
{
    static TextStyleCatalogue c(QStringLiteral("TextAndColorConfig"), allNames(), &exceptions());
    return c;
}

const TextStyle &TextAndColorConfig::get(QStringView name)
{
    return catalogue().get(name);
}

TextAndColorConfigQml::TextAndColorConfigQml(QObject *parent) : QQmlPropertyMap(this, parent)
{
    for (const QString &name : TextAndColorConfig::catalogue().names())
        insert(name, QVariant::fromValue(TextAndColorConfig::get(name)));
    freeze();
}

#include "moc_text_and_color_config.cpp"
