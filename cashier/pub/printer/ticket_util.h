#pragma once

#include "packages/escpos/pos_styles.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct ConfigList;
struct ContentList;

// Rules of the ticket templates: which element may change which setting, and how preview
// quantities and amounts are decorated. The printing engine relies on the size rules; the template
// editor on the rest. Texts come as the records hold them: an absent text counts as empty.
class TicketUtil {
public:
    static TicketUtil &instance();

    // True for the fixed template ids that use the new size coding ("1" = double height only).
    static bool newTicketTemplate(const QString &ticketId);
    // One text size for a row from its height and width sizes: (1,1) -> 1, (2,1) -> 2, (2,2) -> 3,
    // any other pair -> the height.
    static int getRowPosTextSize(PosTextSize height, PosTextSize width);

    using Text = std::optional<QString>;
    using PreviewRows = QList<QList<ContentList>>;

    // An element is printed only with status "1".
    static bool isConfigActive(const Text &status);
    // A divider code other than empty and "0" draws a line.
    static bool isDivideLine(const Text &divideLine);
    // Only the goods name has a top space.
    static bool canAddTopSpace(const Text &columnName);
    // The thirteen columns that may be hidden again once shown.
    static bool canCancelShow(const Text &columnName);
    static bool isComboMeal(const Text &contentType, const Text &columnName);
    static bool textAlignLeft(const Text &code);
    static bool textAlignRight(const Text &code);
    static bool fontSizeLarge(const Text &code);
    static bool fontSizeBig(const Text &code);

    // Whether the element may change its size, boldness or alignment on its own: never without its
    // flag; an element whose first preview row holds the goods name follows the goods name.
    static bool canFontSizeModify(const ConfigList *element, const PreviewRows *rows);
    static bool canFontBoldModify(const ConfigList *element, const PreviewRows *rows);
    static bool canTextAlignModify(const ConfigList *element, const PreviewRows *rows);

    // The columns that are amounts, in their order.
    static const QStringList &ticketMoneyConfigKeys();
    static bool isShowMoneyUnit(const Text &columnName);
    static bool canShowCurrencySymbol(const Text &columnName, bool currencyShown);
    // The quantity shows its unit when the switch is on and the text, trimmed, is a whole number.
    static bool canShowUnit(bool unitShown, const Text &text);
    static bool canShowUnitOrMoneyUnit(const Text &columnName, bool currencyShown, const Text &text, bool unitShown);
    static bool containsNumber(const Text &text);
    // The quantity with its unit word, or an amount with the currency symbol. `symbol` is the
    // shop's currency symbol; "￥" stands in while the shop has none.
    static QString getUnit(bool show, const Text &columnName, const Text &text, const Text &symbol = std::nullopt);
    static QString getSkuNumWithUnit(const Text &text, bool show);
    static QString getAmountWithCurrencySymbol(const Text &text, bool show, const Text &symbol = std::nullopt);

private:
    static bool _sharedRowRule(const ConfigList *element, std::optional<bool> flag, const PreviewRows *rows);
};
