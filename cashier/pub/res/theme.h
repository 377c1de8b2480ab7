#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QString>

// The one theme of the screens: their colours and font families, read by the views as Theme.<name>
// and by the C++ controllers that hand a colour to a view as Theme::<name>(). Every colour is a
// role: the first word of its name is its family (surface, text, border, divider, accent, selected,
// positive, negative, warning, disabled, tag, and the neutrals white, black and transparent) and the
// rest tells its shades apart; one value has one role. A view names roles and never writes a colour
// or a font family of its own (the structure check in tests/utils/theme_literals_test.cpp reads
// these tables); a new screen takes the role whose value it needs, or adds a shade to a family.
//
// Text sizes stay in the views: read from here (a property map), their bindings run uncompiled
// and fractional sizes came out a pixel larger than the compiled ones draw them.

// clang-format off
// X(name, 0xAARRGGBB)
#define CASHIER_THEME_COLOURS(X) \
    /* White, black and transparent, with their translucent shades */ \
    X(white, 0xFFFFFFFF) \
    X(white20, 0x33FFFFFF) \
    X(white40, 0x66FFFFFF) \
    X(white67, 0xAAFFFFFF) \
    X(black, 0xFF000000) \
    X(black08, 0x14000000) \
    X(black10, 0x1A000000) \
    X(black12, 0x1F000000) \
    X(black15, 0x26000000) \
    X(black30, 0x4D000000) \
    X(black40, 0x66000000) \
    X(black50, 0x80000000) \
    X(black60, 0x99000000) \
    X(black66, 0xA8000000) \
    X(black80, 0xCC000000) \
    X(black87, 0xDD000000) \
    X(transparent, 0x00000000) \
    X(transparentWhite, 0x00FFFFFF) \
    /* Surfaces: pages, panels, fills and tints of no state */ \
    X(surfaceTrack, 0xFFE8ECF3) \
    X(surfacePage, 0xFFF5F6F7) \
    X(surfaceLight, 0xFFF7F8FA) \
    X(surfaceGrey, 0xFFF2F3F5) \
    X(surfacePageCool, 0xFFF3F7F8) \
    X(surfaceListCool, 0xFFF1F7F9) \
    X(surfaceInput, 0xFFF5F7FA) \
    X(surfaceMuted, 0xFFF5F6F8) \
    X(surfaceChip, 0xFFE9E9EB) \
    X(surfacePlaceholder, 0xFFECEEF1) \
    X(surfaceKey, 0xFFEDEEF0) \
    X(surfaceDim, 0xFFE2E2E2) \
    X(surfaceFaint, 0xFFFCFCFD) \
    X(surfaceHead, 0xFFF2F5F9) \
    X(surfacePanel, 0xFFF9FCFE) \
    X(surfaceStripe, 0xFFF6F8FB) \
    /* Text levels, and the inks of icons and placeholders */ \
    X(textPrimary, 0xFF333333) \
    X(textSecondary, 0xFF666666) \
    X(textHint, 0xFF999999) \
    X(textStrong, 0xFF222222) \
    X(textDark, 0xFF292C38) \
    X(textMedium, 0xFF444444) \
    X(textGrey55, 0xFF555555) \
    X(textGrey77, 0xFF777777) \
    X(textGrey88, 0xFF888888) \
    X(textSettled, 0xFF757575) \
    X(textLight, 0xFFAAAAAA) \
    X(textPlaceholder, 0xFFBBBBBB) \
    X(textInputHint, 0xFFA0A3AB) \
    X(textInputEmpty, 0xFFA8ABB2) \
    X(textLabelGrey, 0xFF8A8F99) \
    X(textSlate, 0xFF5C6370) \
    X(textPriceSlate, 0xFF5C6170) \
    X(textTabSlate, 0xFF5C6070) \
    X(textDialogLabel, 0xFF5B5E6A) \
    X(textCaption, 0xFF646A73) \
    X(textTitle, 0xFF1F2329) \
    X(textBody, 0xFF4E5969) \
    X(textBodyHint, 0xFF86909C) \
    X(textArrowDisabled, 0xFFB8BCC2) \
    X(textDisabled, 0xFFC8CDD4) \
    X(textTaken, 0xFFAEB1B4) \
    X(textIcon, 0xFF8C8C8C) \
    X(textPlaceholderInk, 0xFF8A919B) \
    X(textGrey47, 0xFF474747) \
    /* Borders */ \
    X(borderLight, 0xFFE5E6EB) \
    X(borderGrey, 0xFFD9D9D9) \
    X(borderInput, 0xFFD7D9DB) \
    X(borderSeparator, 0xFFDDDDDD) \
    X(borderMedium, 0xFFCCCCCC) \
    X(borderCartRow, 0xFFC8C8C8) \
    X(borderStrong, 0xFFC9CDD4) \
    X(borderBill, 0xFFDCDFE6) \
    X(borderTable, 0xFFD1D4D5) \
    X(borderTableButton, 0xFFE4E8EA) \
    X(borderLoginField, 0xFFDDE1E6) \
    X(borderKeyboard, 0xFFDDDFE3) \
    X(borderTile, 0xFFE0E0E0) \
    X(borderPlaceholder, 0xFFB8BEC6) \
    X(borderLightTile, 0xFFE3E6EB) \
    X(borderCool, 0xFFDCE1E5) \
    X(borderWarmGrey, 0xFFC2BEBE) \
    /* Dividers */ \
    X(divider, 0xFFEEEEEE) \
    X(dividerDark, 0xFFD8D8D8) \
    X(dividerFaint, 0xFFF0F0F0) \
    X(dividerDialog, 0xFFEEF0F2) \
    X(dividerList, 0xFFF0F1F5) \
    X(dividerSubScreen, 0xFFE5E5E5) \
    X(dividerNotice, 0xFFEAEAEA) \
    /* The accent (the brand blue) and its shades */ \
    X(accent, 0xFF1678F2) \
    X(accentDimmed, 0xFF4A93F5) \
    X(accentLine, 0xFF9CC3F5) \
    X(accentTint, 0xFFE8F2FF) \
    X(accentBright, 0xFF1990FF) \
    X(accentVivid, 0xFF2F6BFF) \
    X(accentVividPressed, 0xFF1F56E0) \
    X(accentDeep, 0xFF1A6BFF) \
    X(accentMuted, 0xFF1976D2) \
    X(accentLight, 0xFFBBD8FF) \
    X(accentSoft, 0xFF387BF6) \
    X(accentInk, 0xFF1577F1) \
    /* Selected, chosen and pressed fills */ \
    X(selectedFill, 0xFFE8F3FF) \
    X(selectedFillLight, 0xFFEAF3FF) \
    X(selectedRow, 0xFFE2F1FE) \
    X(selectedRowLight, 0xFFE6F1FF) \
    X(selectedFillSoft, 0xFFEAF2FF) \
    X(selectedFillPale, 0xFFEDF5FF) \
    X(selectedFillPaler, 0xFFEEF5FF) \
    X(selectedFillFaint, 0xFFF0F7FF) \
    X(selectedStrong, 0xFFD1E9FF) \
    X(selectedMuted, 0xFFD8E6FF) \
    X(selectedFillCool, 0xFFE8F1FE) \
    X(selectedPale, 0xFFDDE6FF) \
    X(selectedBold, 0xFFC9DDFF) \
    X(selectedPressed, 0xFFB3D4FF) \
    X(selectedDeep, 0xFFCBDFF8) \
    X(selectedRowSoft, 0xFFE7F1FD) \
    X(selectedFillFaintest, 0xFFF1F7FF) \
    X(selectedRowStrong, 0xFFE3EFFE) \
    /* Positive states: paid, done, in storage, success */ \
    X(positive, 0xFF05CDAA) \
    X(positiveDeep, 0xFF00B578) \
    X(positiveGrass, 0xFF00B42A) \
    X(positiveTint, 0xFFE6FAF6) \
    X(positiveTintFaint, 0xFFF7FDFC) \
    /* Negative states: errors, alerts, amounts due, prices, required marks */ \
    X(negativeTint, 0xFFFFF1F0) \
    X(negative, 0xFFF52F3E) \
    X(negativeBright, 0xFFF53F3F) \
    X(negativeSoft, 0xFFFF4D4F) \
    X(negativeVivid, 0xFFFF3B30) \
    X(negativeWarm, 0xFFEF4F39) \
    X(negativeDeep, 0xFFF5222D) \
    X(negativeCoral, 0xFFF5483B) \
    X(negativeFlame, 0xFFF7583D) \
    X(negativeStrong, 0xFFF44336) \
    X(negativeTintFaint, 0xFFFEF9F9) \
    /* Warnings: refunds, stock, options, coupons, and their tints */ \
    X(warningTint, 0xFFFFF7E8) \
    X(warningTintStrong, 0xFFFFF1E6) \
    X(warning, 0xFFFF8E3D) \
    X(warningAmber, 0xFFFF8A00) \
    X(warningDeep, 0xFFFF7D00) \
    X(warningHot, 0xFFFF5A1F) \
    X(warningStrong, 0xFFFF6A00) \
    X(warningDark, 0xFFB37700) \
    X(warningPale, 0xFFFFD9B0) \
    X(warningTintSoft, 0xFFFFF3EB) \
    X(warningTintFaint, 0xFFFFFBF9) \
    /* Disabled, idle and cancelled states */ \
    X(disabledGrey, 0xFFB4B4B4) \
    X(disabledFill, 0xFFF5F5F5) \
    X(disabledSlate, 0xFFA1B4CB) \
    X(disabledSlateInk, 0xFF7C8FA8) \
    X(disabledTint, 0xFFF1F4F7) \
    X(disabledSlateLight, 0xFF8DA2BC) \
    /* Tags and badges of their own colour */ \
    X(tagGold, 0xFFFFE3A6) \
    X(tagGoldInk, 0xFF6B4A16) \
    X(tagGreen, 0xFF05B46E) \
    X(tagViolet, 0xFF4C3DFF) \
    X(tagPurple, 0xFF8B5CF6) \
    X(tagTeal, 0xFF009688) \
    X(tagLime, 0xFF8BC34A)

// Colours the views give with a fractional alpha, kept as fractions (no 8-bit alpha equals them):
// X(name, red, green, blue, alpha), each from 0 to 1.
#define CASHIER_THEME_FRACTIONAL_COLOURS(X) \
    X(white70, 1, 1, 1, 0.7) \
    X(white85, 1, 1, 1, 0.85) \
    X(black45, 0, 0, 0, 0.45)

// clang-format on

class Theme {
public:
#define CASHIER_THEME_COLOUR_ACCESSOR(name, argb) static QColor name() { return QColor::fromRgba(argb); }
    CASHIER_THEME_COLOURS(CASHIER_THEME_COLOUR_ACCESSOR)
#undef CASHIER_THEME_COLOUR_ACCESSOR
#define CASHIER_THEME_FRACTIONAL_ACCESSOR(name, r, g, b, a) static QColor name() { return QColor::fromRgbF(r, g, b, a); }
    CASHIER_THEME_FRACTIONAL_COLOURS(CASHIER_THEME_FRACTIONAL_ACCESSOR)
#undef CASHIER_THEME_FRACTIONAL_ACCESSOR

    // The family of every text of the screens. The design's family (AlibabaPuHuiTiRegular) is not
    // shipped; the program falls back to this one (Debian's fonts-noto-cjk).
    static QString fontFamily() { return QStringLiteral("Noto Sans CJK SC"); }
    // The monospaced family of the human-readable text under a bar code (Debian's fonts-dejavu-core).
    static QString monoFontFamily() { return QStringLiteral("DejaVu Sans Mono"); }
    // The family list five kit controls were drawn with (their text buttons and the quick-pay and
    // remark items): the design's family, then fontFamily().
    static QString designFontFamilies() { return QStringLiteral("AlibabaPuHuiTiRegular, ") + fontFamily(); }
    // The smallest text a view may draw, in pixels: a text fitted to its space (fontSizeMode) shrinks
    // no further than this (`minimumPixelSize`), and one that would have to gets its space by layout
    // (room, two lines, a shorter wording) instead. Below it a text is hard to read on the register's
    // screen at arm's length.
    static int smallestTextSize() { return 12; }

    // `color` with its alpha replaced (a fraction from 0 to 1), as Qt.rgba() makes it.
    static QColor withAlpha(QColor color, qreal alpha);
    // A colour as the text of a "#AARRGGBB" or "#RRGGBB" name, for the views' options that carry
    // colours as texts (dialog barriers, masks, table tiles).
    static QString argbText(const QColor &color);
    static QString rgbText(const QColor &color);
};

// The theme for QML: Theme.accent, Theme.fontFamily and so on, made once.
class ThemeQml : public QQmlPropertyMap {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
public:
    explicit ThemeQml(QObject *parent = nullptr);
    Q_INVOKABLE QColor withAlpha(const QColor &color, qreal alpha) const { return Theme::withAlpha(color, alpha); }

protected:
    // The theme is fixed: a write from QML keeps the value as it was.
    QVariant updateValue(const QString &key, const QVariant &) override { return value(key); }
};
