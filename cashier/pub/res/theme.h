#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QString>

// The one theme of the screens: their colours and font families, read by the views as Theme.<name>
// and by the C++ controllers that hand a colour to a view as Theme::<name>(). Names say the use
// where one use dominates and the shade otherwise; a view never writes a colour or a font family of
// its own (the structure check in tests/utils/theme_literals_test.cpp reads these tables).
//
// Text sizes stay in the views: read from here (a property map), their bindings run uncompiled
// and fractional sizes came out a pixel larger than the compiled ones draw them.

// clang-format off
// X(name, 0xAARRGGBB)
#define CASHIER_THEME_COLOURS(X) \
    /* The neutrals and their transparent shades */ \
    X(white, 0xFFFFFFFF) \
    X(black, 0xFF000000) \
    X(transparent, 0x00000000) \
    X(transparentWhite, 0x00FFFFFF) \
    X(white20, 0x33FFFFFF) \
    X(white40, 0x66FFFFFF) \
    X(white67, 0xAAFFFFFF) \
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
    /* Blues: the brand, the selling screens' selection and their tints */ \
    X(brandBlue, 0xFF1678F2) \
    X(brandBlueDimmed, 0xFF4A93F5) \
    X(brandBlueLine, 0xFF9CC3F5) \
    X(brandBlueTint, 0xFFE8F2FF) \
    X(accentBlue, 0xFF1990FF) \
    X(loginBlue, 0xFF2F6BFF) \
    X(loginBluePressed, 0xFF1F56E0) \
    X(titleBarBlue, 0xFF1A6BFF) \
    X(routeBlue, 0xFF1976D2) \
    X(chipSelectedFill, 0xFFE8F3FF) \
    X(tileSelectedFill, 0xFFEAF3FF) \
    X(cartRowSelectedFill, 0xFFE2F1FE) \
    X(listRowSelectedFill, 0xFFE6F1FF) \
    X(quickPayActiveFill, 0xFFEAF2FF) \
    X(remarkChosenFill, 0xFFEDF5FF) \
    X(remarkSelectedFill, 0xFFEEF5FF) \
    X(billCurrentFill, 0xFFF0F7FF) \
    X(tabChosenFill, 0xFFD1E9FF) \
    X(titleBarSearchFill, 0xFFD8E6FF) \
    X(voucherFill, 0xFFE8F1FE) \
    X(paleBlue, 0xFFDDE6FF) \
    X(couponBlue, 0xFFC9DDFF) \
    X(keyPressedBlue, 0xFFB3D4FF) \
    X(lightBlue, 0xFFBBD8FF) \
    X(progressTrack, 0xFFE8ECF3) \
    /* Texts */ \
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
    X(textPaid, 0xFFB4B4B4) \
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
    X(iconGrey, 0xFF8C8C8C) \
    /* Lines and borders */ \
    X(divider, 0xFFEEEEEE) \
    X(dividerDark, 0xFFD8D8D8) \
    X(dividerFaint, 0xFFF0F0F0) \
    X(dividerDialog, 0xFFEEF0F2) \
    X(dividerList, 0xFFF0F1F5) \
    X(dividerSubScreen, 0xFFE5E5E5) \
    X(dividerNotice, 0xFFEAEAEA) \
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
    /* Backgrounds and fills */ \
    X(pageBackground, 0xFFF5F6F7) \
    X(fillLight, 0xFFF7F8FA) \
    X(fillGrey, 0xFFF2F3F5) \
    X(tablePageBackground, 0xFFF3F7F8) \
    X(tableListBackground, 0xFFF1F7F9) \
    X(fillDisabled, 0xFFF5F5F5) \
    X(fillInput, 0xFFF5F7FA) \
    X(fillVoucher, 0xFFF5F6F8) \
    X(fillStatusChip, 0xFFE9E9EB) \
    X(placeholderFill, 0xFFECEEF1) \
    X(placeholderInk, 0xFF8A919B) \
    X(keyDigitFill, 0xFFEDEEF0) \
    X(fillChecking, 0xFFDCE1E5) \
    X(tipFillYellow, 0xFFFFF7E8) \
    X(tipFillRed, 0xFFFFF1F0) \
    X(tipFillOrange, 0xFFFFF1E6) \
    /* Reds, oranges and greens of states, prices and tags */ \
    X(dangerRed, 0xFFF52F3E) \
    X(requiredRed, 0xFFF53F3F) \
    X(errorRed, 0xFFFF4D4F) \
    X(alertRed, 0xFFFF3B30) \
    X(amountRed, 0xFFEF4F39) \
    X(dueRed, 0xFFF5222D) \
    X(priceRed, 0xFFF5483B) \
    X(abnormalRed, 0xFFF7583D) \
    X(styleRed, 0xFFF44336) \
    X(warningOrange, 0xFFFF8E3D) \
    X(optionOrange, 0xFFFF8A00) \
    X(stockOrange, 0xFFFF7D00) \
    X(priceOrange, 0xFFFF5A1F) \
    X(couponOrange, 0xFFFF6A00) \
    X(stockBrown, 0xFFB37700) \
    X(couponCashFill, 0xFFFFD9B0) \
    X(memberGold, 0xFFFFE3A6) \
    X(vipBrown, 0xFF6B4A16) \
    X(successGreen, 0xFF05CDAA) \
    X(statusGreen, 0xFF00B578) \
    X(refundGreen, 0xFF00B42A) \
    X(tagGreen, 0xFF05B46E) \
    X(tagViolet, 0xFF4C3DFF) \
    X(tagPurple, 0xFF8B5CF6) \
    /* The tables' states */ \
    X(tableUncleaned, 0xFFA1B4CB) \
    X(tableUncleanedInk, 0xFF7C8FA8) \
    X(tableUncleanedTint, 0xFFF1F4F7) \
    X(tableOrderingTint, 0xFFE6FAF6) \
    X(tableSettlingTint, 0xFFFFF3EB) \
    X(tableFreeRim, 0xFFC2BEBE) \
    /* The printer cards' corner tags */ \
    X(printerCornerDisabled, 0xFFB4B4B4) \
    X(printerCornerOffline, 0xFFF53F3F) \
    X(printerCornerOnline, 0xFF00B42A) \
    /* The order records' status tags: background, and text with border */ \
    X(orderStatusUnknownBackground, 0xFFE2E2E2) \
    X(orderStatusUnknownText, 0xFF333333) \
    X(orderStatusUnpaidBackground, 0xFFFEF9F9) \
    X(orderStatusUnpaidText, 0xFFEF4F39) \
    X(orderStatusCancelledBackground, 0xFFFCFCFD) \
    X(orderStatusCancelledText, 0xFFA1B4CB) \
    X(orderStatusPaidBackground, 0xFFF7FDFC) \
    X(orderStatusPaidText, 0xFF05CDAA) \
    X(orderStatusRefundedBackground, 0xFFFFFBF9) \
    X(orderStatusRefundedText, 0xFFFF8E3D) \
    X(orderStatusDoneBackground, 0xFF333333) \
    X(orderStatusDoneText, 0xFFE2E2E2) \
    X(orderStatusOtherBackground, 0xFFDDDDDD) \
    X(orderStatusOtherText, 0xFF474747) \
    /* The order records' dialogs */ \
    X(dialogHeadGrey, 0xFFF2F5F9) \
    X(quickRangeChosenFill, 0xFFCBDFF8) \
    X(filterChipChosenText, 0xFF387BF6) \
    /* The goods-storage orders' states */ \
    X(accessStatusInStorage, 0xFF05CDAA) \
    X(accessStatusDone, 0xFF8DA2BC) \
    X(accessStatusExpired, 0xFFEF4F39) \
    X(accessDialogBarrier, 0xA8000000) \
    /* The ticket template editor: selected and plain preview texts, chips of shown elements */ \
    X(ticketTextSelected, 0xFF1577F1) \
    X(ticketTextPlain, 0xFF333333) \
    X(ticketRowSelected, 0xFFE7F1FD) \
    X(ticketFrameInactive, 0xFFDDDDDD) \
    /* The call-number screens: the pop-up's panel and the divider between a list and its keypad */ \
    X(callPanelBackground, 0xFFF9FCFE) \
    X(callListDivider, 0xFFDCE1E5) \
    /* The print records: the header band, the odd rows' stripe, the print states */ \
    X(printRecordHeaderBand, 0xFF1678F2) \
    X(printRecordStripe, 0xFFF7F8FA) \
    X(printRecordStatusPrinted, 0xFF333333) \
    X(printRecordStatusAlert, 0xFFF53F3F) \
    /* The stall goods picker: the box asking to bind a delivery platform's store first */ \
    X(boothBindHintFill, 0xFF1678F2) \
    X(boothBindHintText, 0xFFFFFFFF) \
    /* The deposit records: the status tags (text and border, fill), the striped and selected rows */ \
    X(depositStatusReceived, 0xFF1990FF) \
    X(depositStatusReceivedFill, 0xFFF1F7FF) \
    X(depositStatusUsed, 0xFFA1B4CB) \
    X(depositStatusUsedFill, 0xFFFCFCFD) \
    X(depositStatusRefunded, 0xFFEF4F39) \
    X(depositStatusRefundedFill, 0xFFFEF9F9) \
    X(depositStatusTransferred, 0xFF05CDAA) \
    X(depositStatusTransferredFill, 0xFFF7FDFC) \
    X(depositRowStripe, 0xFFF6F8FB) \
    X(depositRowSelected, 0xFFE3EFFE) \
    /* The debug test pages' buttons: teal and light green */ \
    X(debugButtonTeal, 0xFF009688) \
    X(debugButtonLightGreen, 0xFF8BC34A)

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

// The theme for QML: Theme.brandBlue, Theme.fontFamily and so on, made once.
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
