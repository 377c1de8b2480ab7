#pragma once

#include "pub/res/text_style.h"

#include <QQmlEngine>
#include <QQmlPropertyMap>

class TextStyleCatalogue;

// clang-format off
#define CASHIER_TEXT_STYLES_CONFIG(X) \
    X(textStyle0xff888888) \
    X(textStyle0xFFEA391C) \
    X(textStyle7_0xff999999) \
    X(textStyle7_0xffFF8E3D) \
    X(textStyle7_white) \
    X(textStyle8_0xff1990FF) \
    X(textStyle8_0xFF292C38) \
    X(textStyle8_0xff333333) \
    X(textStyle8_0xff6E6F6F) \
    X(textStyle8_0xff999999) \
    X(textStyle8_0xffFF8E3D) \
    X(textStyle9_0xff05CDAA) \
    X(textStyle9_0xff1990FF) \
    X(textStyle9_0xff6E6F6F) \
    X(textStyle9_0xffF9FCFE) \
    X(textStyle10_0xF52F3E) \
    X(textStyle10_0xff1990FF) \
    X(textStyle10_0xFF292C38) \
    X(textStyle10_0xff333333) \
    X(textStyle10_0xff666666) \
    X(textStyle10_0xff6E6F6F) \
    X(textStyle10_0xff999999) \
    X(textStyle10_0xff999999_line) \
    X(textStyle10_0xffF9FCFE) \
    X(textStyle10_0xffFF8E3D) \
    X(textStyle10_white) \
    X(textStyle10b_0xff333333) \
    X(textStyle11_0xff1678f2) \
    X(textStyle11_0xff1990FF) \
    X(textStyle11_0xFF292C38) \
    X(textStyle11_0xff333333) \
    X(textStyle11_0xff6E6F6F) \
    X(textStyle11_0xff999999) \
    X(textStyle11_0xffAEB1B4) \
    X(textStyle11_0xFFEF4F39) \
    X(textStyle11_0xffF9FCFE) \
    X(textStyle11_white) \
    X(textStyle11b_0xff292c38) \
    X(textStyle11b_0xff333333) \
    X(textStyle11b_0xff999999) \
    X(textStyle11m_0xFFEF4F39) \
    X(textStyle12) \
    X(textStyle12_0xff0090FF) \
    X(textStyle12_0xff05CDAA) \
    X(textStyle12_0xFF1577F1) \
    X(textStyle12_0xff1577F1) \
    X(textStyle12_0xff1990FF) \
    X(textStyle12_0xff292C38) \
    X(textStyle12_0xFF333333) \
    X(textStyle12_0xff333333) \
    X(textStyle12_0xFF387BF6) \
    X(textStyle12_0xff5894D0) \
    X(textStyle12_0xff666666) \
    X(textStyle12_0xff76797E) \
    X(textStyle12_0xFF999999) \
    X(textStyle12_0xff999999) \
    X(textStyle12_0xff999999_line) \
    X(textStyle12_0xffA1B4CB) \
    X(textStyle12_0xffAEB1B4_h) \
    X(textStyle12_0xffCCE5FE) \
    X(textStyle12_0xffED5769) \
    X(textStyle12_0xffEF4F39) \
    X(textStyle12_0xFFF7583D) \
    X(textStyle12_0xffF9FCFE) \
    X(textStyle12_0xffFF8E3D) \
    X(textStyle12b_0xFF1577F1) \
    X(textStyle12b_0xff1990FF) \
    X(textStyle12b_0xFF333333) \
    X(textStyle12Black) \
    X(textStyle12ine_0xff999999) \
    X(textStyle12White) \
    X(textStyle12WhiteH) \
    X(textStyle13) \
    X(textStyle13_0xff05CDAA) \
    X(textStyle13_0xFF1677FF) \
    X(textStyle13_0xff1990FF) \
    X(textStyle13_0xFF292C38) \
    X(textStyle13_0xff292C38) \
    X(textStyle13_0xff333333) \
    X(textStyle13_0xff6E6F6F) \
    X(textStyle13_0xff999999) \
    X(textStyle13_0xffE3E3E3) \
    X(textStyle13_0xffEF4F39) \
    X(textStyle13_0xffF9FCFE) \
    X(textStyle13_0xffFF8E3D) \
    X(textStyle13b_0xff1990FF) \
    X(textStyle13b_0xff292C38) \
    X(textStyle13b_0xff333333) \
    X(textStyle14) \
    X(textStyle14_0xff0090FF) \
    X(textStyle14_0xFF05CDAA) \
    X(textStyle14_0xff1677FF) \
    X(textStyle14_0xFF1678F2) \
    X(textStyle14_0xff1990FF) \
    X(textStyle14_0xFF292C38) \
    X(textStyle14_0xff333333) \
    X(textStyle14_0xff333333Ellipsis) \
    X(textStyle14_0xff387BF6) \
    X(textStyle14_0xff387bf6) \
    X(textStyle14_0xFF656565) \
    X(textStyle14_0xff666666) \
    X(textStyle14_0xFF797C7B) \
    X(textStyle14_0xff999999) \
    X(textStyle14_0xff999999_ling) \
    X(textStyle14_0xffCCE5FE) \
    X(textStyle14_0xffCECECE) \
    X(textStyle14_0xffef4f39) \
    X(textStyle14_0xffF7583D) \
    X(textStyle14b_0xFF1677FF) \
    X(textStyle14b_0xff1990FF) \
    X(textStyle14b_0xFF292C38) \
    X(textStyle14b_0xff333333) \
    X(textStyle14b_0xff666666) \
    X(textStyle14b_0xff888888) \
    X(textStyle14b_0xff999999) \
    X(textStyle14Red) \
    X(textStyle14w) \
    X(textStyle14White) \
    X(textStyle14white) \
    X(textStyle15) \
    X(textStyle15_0xff1577f1) \
    X(textStyle15_0xff1677FF) \
    X(textStyle15_0xff1678F2) \
    X(textStyle15_0xff1678f2) \
    X(textStyle15_0xff1990FF) \
    X(textStyle15_0xff272c3a) \
    X(textStyle15_0xff292C38) \
    X(textStyle15_0xff2C2F3B) \
    X(textStyle15_0xff333333) \
    X(textStyle15_0xff333333_underline) \
    X(textStyle15_0xFF387BF6) \
    X(textStyle15_0xff3E3E3E) \
    X(textStyle15_0xff4C3DFF) \
    X(textStyle15_0xff52C41A) \
    X(textStyle15_0xff656565) \
    X(textStyle15_0xff666660) \
    X(textStyle15_0xff666666) \
    X(textStyle15_0xff999999) \
    X(textStyle15_0xFFA2A2A2) \
    X(textStyle15_0xffA2A2A2) \
    X(textStyle15_0xffAEB1B4) \
    X(textStyle15_0xffAEB1B4_h) \
    X(textStyle15_0xffD7D9DB) \
    X(textStyle15_0xffEF4F39) \
    X(textStyle15_0xffF7583D) \
    X(textStyle15_0xffF77234) \
    X(textStyle15_0xffF9FAFB) \
    X(textStyle15_0xffF9FCFE) \
    X(textStyle15_0xffFF8E3D) \
    X(textStyle15_white) \
    X(textStyle15b_0xff05CDAA) \
    X(textStyle15b_0xff1990FF) \
    X(textStyle15B_0xff292C38) \
    X(textStyle15b_0xff333333) \
    X(textStyle15b_0xff666666) \
    X(textStyle15b_0xff94A8C0) \
    X(textStyle15b_0xff999999) \
    X(textStyle15b_0xffFF8E3D) \
    X(textStyle15h_0xff333333) \
    X(textStyle15h_0xff999999) \
    X(textStyle15ine_0xff999999) \
    X(textStyle15White) \
    X(textStyle16) \
    X(textStyle16_0xff1678F2) \
    X(textStyle16_0xff1990ff) \
    X(textStyle16_0Xff292C38) \
    X(textStyle16_0xFF333333) \
    X(textStyle16_0xff333333) \
    X(textStyle16_0xff333333_ellipsis) \
    X(textStyle16_0xff387bf6) \
    X(textStyle16_0xff999999) \
    X(textStyle16_0xffF9FCFE) \
    X(textStyle16b_0xff1990FF) \
    X(textStyle16b_0xFF333333) \
    X(textStyle16b_0xff333333) \
    X(textStyle16White) \
    X(textStyle17_0xff0077FA) \
    X(textStyle17_0xff1678f2) \
    X(textStyle17_0xff1990FF) \
    X(textStyle17_0xFF292C38) \
    X(textStyle17_0xff333333) \
    X(textStyle17_0xff666666) \
    X(textStyle17_0xff999999) \
    X(textStyle17_0xffA1A1A1) \
    X(textStyle17_0xffA2A2A2) \
    X(textStyle17_0xffE6E7E8) \
    X(textStyle17_0xffEE576A) \
    X(textStyle17_0xffF9FCFE) \
    X(textStyle17_color_0xFF1577F1) \
    X(textStyle17_white) \
    X(textStyle17b_0xFF0FC26E) \
    X(textStyle17b_0xff1678f2) \
    X(textStyle17b_0xff1990FF) \
    X(textStyle17b_0xFF292C38) \
    X(textStyle17b_0xff292C38) \
    X(textStyle17b_0xff333333) \
    X(textStyle17b_0xffF9FCFE) \
    X(textStyle17b_white) \
    X(textStyle17Black) \
    X(textStyle17m_0xFF292C38) \
    X(textStyleWhite_17) \
    X(textStyle18) \
    X(textStyle18_0xFF1577F1) \
    X(textStyle18_0xFF1677FF) \
    X(textStyle18_0xFF292C38) \
    X(textStyle18_0xff292C38) \
    X(textStyle18_0xFF333333) \
    X(textStyle18_0xffF9FCFE) \
    X(textStyle18_ff999999) \
    X(textStyle18b) \
    X(textStyle18b_0xFF1577F1) \
    X(textStyle18b_0xFF333333) \
    X(textStyle18b_0xff333333) \
    X(textStyle18b_0xff666666) \
    X(textStyle18Black) \
    X(textStyle19_0xFF999999) \
    X(textStyle19b_0xff1990FF) \
    X(textStyle20_0xFF1577F1) \
    X(textStyle20_0xff292C38) \
    X(textStyle20_0xFF333333) \
    X(textStyle20_ff333333) \
    X(textStyle20_ff999999) \
    X(textStyle20b_0xFF1577F1) \
    X(textStyle20b_0xff1990FF) \
    X(textStyle20b_0xFF333333) \
    X(textStyle20b_0xff333333) \
    X(textStyle20b_0xff666666) \
    X(textStyle20b_0xff999999) \
    X(textStyle20White) \
    X(textStyle23_0xff292C38) \
    X(textStyle23_0xff333333) \
    X(textStyle23_0xff666666) \
    X(textStyle23_0xff999999) \
    X(textStyle23b_0xff333333) \
    X(textStyle23b_1678f2) \
    X(textStyle23w800_0xff333333) \
    X(textStyle24_black) \
    X(textStyle24b_black) \
    X(textStyle25_0xff333333) \
    X(textStyle25_0xff999999) \
    X(textStyle25B_0xff1990FF) \
    X(textStyle25b_0xff292C38) \
    X(textStyle25b_0xff333333) \
    X(textStyle25White) \
    X(textStyle26_0xff333333) \
    X(textStyle26_0xff387BF6) \
    X(textStyle26_0xff999999) \
    X(textStyle26b_0xff333333) \
    X(textStyle28_0xff333333) \
    X(textStyle28_white) \
    X(textStyle28b_0xff333333) \
    X(textStyle30b_0xff292C38) \
    X(textStyle34_black) \
    X(textStyle34b_0xff333333) \
    X(textStyle34b_black) \
    X(textStyle34w800_0xff333333) \
    X(textStyle48_black) \
    X(textStyle48b_black)
// clang-format on

// The shared named text styles of the screens. Sizes are design units at the scale factor of a
// style's first read (ScreenScale); "textStyle13" and "textStyle12_0xFFF7583D" are fixed sizes.
class TextStylesConfig {
public:
#define CASHIER_STYLE_ACCESSOR(name) static const TextStyle &name() { return get(QStringView(u"" #name)); }
    CASHIER_TEXT_STYLES_CONFIG(CASHIER_STYLE_ACCESSOR)
#undef CASHIER_STYLE_ACCESSOR

    // New styles on every call, at the factor in force now.
    static TextStyle textStyle9(const QColor &color);
    static TextStyle textStyle10(const QColor &color);
    static TextStyle textStyle12WithColor(const QColor &color);

    // A named style by its name (an unknown name is logged and gives an empty style).
    static const TextStyle &get(QStringView name);
    static TextStyleCatalogue &catalogue();
};

// The catalogue for QML: TextStylesConfig.textStyle14_0xff333333 and so on. The whole catalogue is
// made when a view first reads it.
class TextStylesConfigQml : public QQmlPropertyMap {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextStylesConfig)
    QML_SINGLETON
public:
    explicit TextStylesConfigQml(QObject *parent = nullptr);
    Q_INVOKABLE TextStyle textStyle9(const QColor &color) const;
    Q_INVOKABLE TextStyle textStyle10(const QColor &color) const;
    Q_INVOKABLE TextStyle textStyle12WithColor(const QColor &color) const;


protected:
    // Styles are shared and immutable: a write from QML keeps the style as it was.
    QVariant updateValue(const QString &key, const QVariant &) override { return value(key); }
};
