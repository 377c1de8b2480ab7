#pragma once

#include "pub/res/text_style.h"

#include <QQmlEngine>
#include <QQmlPropertyMap>

class TextStyleCatalogue;

// clang-format off
#define CASHIER_TEXT_AND_COLOR_CONFIG(X) \
    X(textStyle10_0xff1678f2) \
    X(textStyle10_0xff333333) \
    X(textStyle11) \
    X(textStyle11_0xff1990FF) \
    X(textStyle11_0xff333333) \
    X(textStyle11_0xff666666) \
    X(textStyle11_0xff6E6F6F) \
    X(textStyle11_0xff999999) \
    X(textStyle11_white) \
    X(textStyle12) \
    X(textStyle12_0xD5D5D5) \
    X(textStyle12_0xff00D2A8) \
    X(textStyle12_0xff1678F2) \
    X(textStyle12_0xff333333) \
    X(textStyle12_0xFF387BF6) \
    X(textStyle12_0xff666666) \
    X(textStyle12_0xFF777777) \
    X(textStyle12_0xff999999) \
    X(textStyle12_color_0xffEE576A) \
    X(textStyle12White) \
    X(textStyle14_0xFF1678F2) \
    X(textStyle14_0xff1678F2) \
    X(textStyle14_0xff1678f2Underline) \
    X(textStyle14_0xff333333) \
    X(textStyle14_0xff387BF6) \
    X(textStyle14_0xff387bf6) \
    X(textStyle14_0xff666666) \
    X(textStyle14_0xff999999) \
    X(textStyle14_0xffCECECE) \
    X(textStyle14_0xffED8C3A) \
    X(textStyle14_0xffF7583D) \
    X(textStyle14b_0xff333333) \
    X(textStyle14Red) \
    X(textStyle14w) \
    X(textStyle15_0xFF1678F2) \
    X(textStyle15_0xff1678F2) \
    X(textStyle15_0xff1678f2) \
    X(textStyle15_0xFF1990FF) \
    X(textStyle15_0xff333333) \
    X(textStyle15_0xFF387BF6) \
    X(textStyle15_0xff666666) \
    X(textStyle15_0xff999999) \
    X(textStyle15_0xFFA2A2A2) \
    X(textStyle15_0xffF7583D) \
    X(textStyle15b_0xff333333) \
    X(textStyle15h_0xff333333) \
    X(textStyle15h_0xff999999) \
    X(textStyle15White) \
    X(textStyle16) \
    X(textStyle16_0xff1678F2) \
    X(textStyle16_0xff333333) \
    X(textStyle16_0xff387bf6) \
    X(textStyle16_ffd0d0d0) \
    X(textStyle16b_0xff1678F2) \
    X(textStyle16b_0xff333333) \
    X(textStyle17_0x1990FF) \
    X(textStyle17_0xFF0FC26E) \
    X(textStyle17_0xFF1678F2) \
    X(textStyle17_0xff1678f2) \
    X(textStyle17_0xff333333) \
    X(textStyle17_0xff387AF6_line) \
    X(textStyle17_0xff999999) \
    X(textStyle17_0xFFA2A2A2) \
    X(textStyle17_0xffA2A2A2) \
    X(textStyle17_0xffDDDDDD) \
    X(textStyle17_0xFFF52F3E) \
    X(textStyle17_white) \
    X(textStyle17b_0x292C38) \
    X(textStyle17b_0xFF1577F1) \
    X(textStyle17b_0xff333333) \
    X(textStyle17b_0xffA1A1A1) \
    X(textStyle17b_white) \
    X(textStyle17n_0xff333333) \
    X(textStyle1b7_white) \
    X(textStyleWhite_17) \
    X(textStyle18_ff333333) \
    X(textStyle18_ff999999) \
    X(textStyle18B) \
    X(textStyle18Black) \
    X(textStyle18bWhite) \
    X(textStyle19_0xff1678f2) \
    X(textStyle20_ff333333) \
    X(textStyle20b_ff333333) \
    X(textStyle23_0xff333333) \
    X(textStyle23b_0xff333333) \
    X(textStyle24b_333333) \
    X(textStyle25) \
    X(textStyle25_0xff333333) \
    X(textStyle25_0xff387bf6) \
    X(textStyle25_0xff999999) \
    X(textStyle25b_0xff333333) \
    X(textStyle26_0xff333333) \
    X(textStyle28_0xff333333) \
    X(textStyle33_0xff333333) \
    X(textStyle34_0xff333333) \
    X(textStyle34_0xff387BF6) \
    X(textStyle34_0xff999999)
// clang-format on

// The second, smaller catalogue of named text styles; independent of TextStylesConfig (a name in
// both may differ).
class TextAndColorConfig {
public:
#define CASHIER_STYLE_ACCESSOR(name) static const TextStyle &name() { return get(QStringView(u"" #name)); }
    CASHIER_TEXT_AND_COLOR_CONFIG(CASHIER_STYLE_ACCESSOR)
#undef CASHIER_STYLE_ACCESSOR

    // A named style by its name (an unknown name is logged and gives an empty style).
    static const TextStyle &get(QStringView name);
    static TextStyleCatalogue &catalogue();
};

// The catalogue for QML: TextAndColorConfig.textStyle14_0xff333333 and so on. The whole catalogue is
// made when a view first reads it.
class TextAndColorConfigQml : public QQmlPropertyMap {
    Q_OBJECT
    QML_NAMED_ELEMENT(TextAndColorConfig)
    QML_SINGLETON
public:
    explicit TextAndColorConfigQml(QObject *parent = nullptr);


protected:
    // Styles are shared and immutable: a write from QML keeps the style as it was.
    QVariant updateValue(const QString &key, const QVariant &) override { return value(key); }
};
