#include "pub/res/text_style.h"

#include <QtMath>

QVariantList TextStyle::shadowList() const
{
    QVariantList list;
    for (const TextShadow &s : shadows)
        list.append(QVariant::fromValue(s));
    return list;
}

bool TextStyle::separateDecoration() const
{
    return decoration.has_value() && *decoration != NoDecoration && decorationColor.has_value() &&
           (!color.has_value() || *decorationColor != *color);
}

QFont TextStyle::fontOver(const QFont &base) const
{
    QFont f = base;
    if (!fontFamily.isEmpty())
        f.setFamilies({fontFamily});
    if (fontSize)
        f.setPixelSize(qMax(1, qRound(*fontSize)));
    if (fontWeight)
        f.setWeight(static_cast<QFont::Weight>(qBound(100, *fontWeight, 900)));
    if (decoration && !separateDecoration()) {
        f.setUnderline(*decoration == Underline);
        f.setStrikeOut(*decoration == LineThrough);
    }
    return f;
}

TextStyle myTextStyle(const TextStyleArgs &args)
{
    TextStyle s;
    s.color = args.color;
    s.decoration = args.decoration;
    s.decorationColor = args.decorationColor;
    s.decorationThickness = args.decorationThickness;
    s.fontSize = args.fontSize;
    s.fontWeight = args.fontWeight;
    s.height = args.height;
    s.ellipsis = args.ellipsis;
    s.shadows = args.shadows;
    s.fontFamily = TextStyle::defaultFamily();
    return s;
}

TextStyle TextAndColor::myTextStyle(qreal fontSize, const Args &args)
{
    TextStyle s;
    s.fontSize = fontSize;
    s.color = args.color;
    s.decoration = args.decoration;
    s.decorationColor = args.decorationColor;
    s.fontWeight = args.fontWeight;
    s.height = args.height;
    s.ellipsis = args.ellipsis;
    s.fontFamily = TextStyle::defaultFamily();
    return s;
}

std::optional<TextStyle> textStyleFromName(QStringView name, qreal factor)
{
    static const QString prefix = QStringLiteral("textStyle");
    if (!name.startsWith(prefix))
        return std::nullopt;
    QStringView rest = name.mid(prefix.size());
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits].isDigit())
        ++digits;
    if (digits == 0)
        return std::nullopt;
    TextStyleArgs args;
    args.fontSize = rest.left(digits).toInt() * factor;
    rest = rest.mid(digits);
    // The colour part: none (empty), or one of the accepted forms.
    auto colourOf = [](QStringView part) -> std::optional<std::optional<QColor>> {
        if (part.isEmpty())
            return std::optional<QColor>();
        if (part.size() == 11 && part.startsWith(u"_0x")) {
            bool ok = false;
            const uint argb = part.mid(3).toUInt(&ok, 16);
            if (!ok)
                return std::nullopt;
            return std::optional<QColor>(QColor::fromRgba(argb));
        }
        if (part == u"white" || part == u"White" || part == u"_white")
            return std::optional<QColor>(Theme::white());
        if (part == u"Black" || part == u"_black")
            return std::optional<QColor>(Theme::black());
        if (part == u"Red")
            return std::optional<QColor>(Theme::negativeStrong());
        return std::nullopt;
    };
    auto colour = colourOf(rest);
    if (!colour && (rest.startsWith(u'b') || rest.startsWith(u'B'))) {
        colour = colourOf(rest.mid(1));
        if (colour)
            args.fontWeight = 700;
    }
    if (!colour)
        return std::nullopt;
    args.color = *colour;
    return myTextStyle(args);
}

#include "moc_text_style.cpp"
