#pragma once

#include "pub/res/theme.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <optional>

// One shadow under a text: colour, offset in logical pixels and blur radius.
struct TextShadow {
    Q_GADGET
    QML_VALUE_TYPE(textShadow)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QPointF offset MEMBER offset)
    Q_PROPERTY(qreal blurRadius MEMBER blurRadius)
public:
    QColor color;
    QPointF offset;
    qreal blurRadius = 0;
    bool operator==(const TextShadow &) const = default;
};

// An immutable text style. Only the fields a style sets are set; the rest come from the enclosing
// default style (StyledText's base font and colour).
class TextStyle {
    Q_GADGET
    QML_VALUE_TYPE(textStyle)
    Q_PROPERTY(bool hasColor READ hasColor)
    Q_PROPERTY(QColor color READ colorOrInvalid)
    Q_PROPERTY(bool hasFontSize READ hasFontSize)
    Q_PROPERTY(qreal fontSize READ fontSizeOrZero)
    Q_PROPERTY(int fontWeight READ fontWeightOrZero)
    Q_PROPERTY(qreal height READ heightOrZero)
    Q_PROPERTY(int decoration READ decorationValue)
    Q_PROPERTY(QColor decorationColor READ decorationColorOrInvalid)
    Q_PROPERTY(qreal decorationThickness READ decorationThicknessOrZero)
    Q_PROPERTY(bool ellipsis MEMBER ellipsis)
    Q_PROPERTY(QVariantList shadows READ shadowList)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily)
public:
    enum Decoration { NoDecoration = 0, Underline = 1, LineThrough = 2 };
    Q_ENUM(Decoration)

    // The theme's family, which stands in for the design's (not shipped).
    static QString defaultFamily() { return Theme::fontFamily(); }

    std::optional<QColor> color;
    std::optional<qreal> fontSize;      // logical pixels
    std::optional<int> fontWeight;      // 100 to 900; 400 normal, 700 bold
    std::optional<qreal> height;        // line height, a factor of the font size
    std::optional<Decoration> decoration;
    std::optional<QColor> decorationColor;
    std::optional<qreal> decorationThickness; // a factor of the font's own stroke thickness
    bool ellipsis = false;
    QList<TextShadow> shadows;
    QString fontFamily; // empty: none set

    bool hasColor() const { return color.has_value(); }
    QColor colorOrInvalid() const { return color.value_or(QColor()); }
    bool hasFontSize() const { return fontSize.has_value(); }
    qreal fontSizeOrZero() const { return fontSize.value_or(0); }
    int fontWeightOrZero() const { return fontWeight.value_or(0); }
    qreal heightOrZero() const { return height.value_or(0); }
    int decorationValue() const { return decoration.value_or(NoDecoration); }
    QColor decorationColorOrInvalid() const { return decorationColor.value_or(QColor()); }
    qreal decorationThicknessOrZero() const { return decorationThickness.value_or(0); }
    QVariantList shadowList() const;

    // `base` with the fields of this style laid over it: family, pixel size (rounded, at least 1),
    // weight, and underline or line-through when the line has the text's own colour.
    Q_INVOKABLE QFont fontOver(const QFont &base) const;
    // True when the decoration line has its own colour and is drawn apart from the glyphs.
    Q_INVOKABLE bool separateDecoration() const;

    bool operator==(const TextStyle &) const = default;
};

// The named arguments of myTextStyle; absent by default.
struct TextStyleArgs {
    std::optional<QColor> color = std::nullopt;
    std::optional<TextStyle::Decoration> decoration = std::nullopt;
    std::optional<QColor> decorationColor = std::nullopt;
    std::optional<qreal> decorationThickness = std::nullopt;
    std::optional<qreal> fontSize = std::nullopt;
    std::optional<int> fontWeight = std::nullopt;
    std::optional<qreal> height = std::nullopt;
    bool ellipsis = false;
    QList<TextShadow> shadows = {};
};

// A new style with exactly the given values and the program's font family. Sizes are taken as
// given (already scaled).
TextStyle myTextStyle(const TextStyleArgs &args = {});

namespace TextAndColor {
// The builder of the second catalogue: the (already scaled) font size first; no decoration
// thickness and no shadows.
struct Args {
    std::optional<QColor> color = std::nullopt;
    std::optional<TextStyle::Decoration> decoration = std::nullopt;
    std::optional<QColor> decorationColor = std::nullopt;
    std::optional<int> fontWeight = std::nullopt;
    std::optional<qreal> height = std::nullopt;
    bool ellipsis = false;
};
TextStyle myTextStyle(qreal fontSize, const Args &args = {});
} // namespace TextAndColor

// Reads a style name of the form textStyle<size>[b|B][_0xAARRGGBB | white | White | _white |
// Black | _black | Red]: the size is scaled by `factor`, the mark gives weight 700. None when
// the name does not follow the form.
std::optional<TextStyle> textStyleFromName(QStringView name, qreal factor);

Q_DECLARE_METATYPE(TextStyle)
Q_DECLARE_METATYPE(TextShadow)
