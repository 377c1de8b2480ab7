/*
 * Answers yes/no questions about ticket templates and decorates quantities and amounts for
 * display. The functions keep no state beyond constant lookup tables and work on optional texts,
 * where an absent value generally leads to false or an empty string. The three modify checks share
 * one row rule. The display checks decide whether a unit or currency symbol belongs to a column,
 * and getUnit() then builds the text from a decision its caller passes in.
 */
#include "pub/printer/ticket_util.h"
#include "pub/constants/flag_codes.h"

#include "pub/entity/codes/ticket_config_status.h"
#include "pub/entity/codes/ticket_content_type.h"
#include "pub/entity/codes/ticket_font_size.h"
#include "pub/entity/codes/ticket_text_align.h"
#include "pub/entity/print/ticket_content.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>

namespace {

const QString kSkuName = QStringLiteral("skuName");
const QString kSkuNum = QStringLiteral("skuNum");
// The currency symbol while the shop has none.
const QString kDefaultSymbol = QStringLiteral("\uFFE5");

QString textOf(const std::optional<QString> &text) { return text.value_or(QString()); }

} // namespace

TicketUtil &TicketUtil::instance()
{
    static TicketUtil ins;
    return ins;
}

// Accepts the six-character stem alone or with a listed two-digit suffix: "12345601" passes, while
// "12345603" and "1234560" do not. The length test has to come first, since it keeps every at()
// call below in range.
bool TicketUtil::newTicketTemplate(const QString &ticketId)
{
    // "123456" and "123456" followed by one of these: compared in place, since every cell of every
    // ticket asks.
    static constexpr std::array<std::array<char, 2>, 13> suffixes = {{
        {'0', '1'}, {'0', '2'}, {'0', '4'}, {'0', '7'}, {'0', '8'}, {'0', '9'}, {'1', '0'},
        {'1', '2'}, {'1', '3'}, {'2', '5'}, {'2', '6'}, {'3', '2'}, {'3', '3'},
    }};
    // The array also holds a terminating zero, so the loop counts to 6 rather than to the array's
    // size.
    static constexpr char16_t stem[] = u"123456";
    if (ticketId.size() != 6 && ticketId.size() != 8)
        return false;
    for (int i = 0; i < 6; ++i)
        if (ticketId.at(i).unicode() != stem[i])
            return false;
    if (ticketId.size() == 6)
        return true;
    const char16_t a = ticketId.at(6).unicode();
    const char16_t b = ticketId.at(7).unicode();
    return std::any_of(suffixes.begin(), suffixes.end(),
                       [a, b](const std::array<char, 2> &s) { return a == char16_t(s[0]) && b == char16_t(s[1]); });
}

// The result cannot be turned back into a pair: 3 stands for (2,2) but also for any pair of height
// 3, and (1,2) gives 1, losing its double width.
int TicketUtil::getRowPosTextSize(PosTextSize height, PosTextSize width)
{
    if (height == 1 && width == 1)
        return 1;
    if (height == 2 && width == 1)
        return 2;
    if (height == 2 && width == 2)
        return 3;
    return height;
}

bool TicketUtil::isConfigActive(const Text &status) { return status && *status == TicketConfigStatus::active; }

bool TicketUtil::isDivideLine(const Text &divideLine)
{
    return divideLine && !divideLine->isEmpty() && *divideLine != Flag::no;
}

bool TicketUtil::canAddTopSpace(const Text &columnName) { return columnName && *columnName == kSkuName; }

bool TicketUtil::canCancelShow(const Text &columnName)
{
    static const QSet<QString> columns = {
        QStringLiteral("skuNum"),       QStringLiteral("payAmount"),      QStringLiteral("subtotal"),
        QStringLiteral("payPrice"),     QStringLiteral("goodsPrice"),     QStringLiteral("goodsAmount"),
        QStringLiteral("packageName"),  QStringLiteral("goodsTaxAmount"), QStringLiteral("taxFee"),
        QStringLiteral("taxRate"),      QStringLiteral("unitName"),       QStringLiteral("currencySymbol"),
        QStringLiteral("customText"),
    };
    return columnName && columns.contains(*columnName);
}

bool TicketUtil::isComboMeal(const Text &contentType, const Text &columnName)
{
    return contentType && *contentType == TicketContentType::setMeal && columnName
        && *columnName == QLatin1String("packageName");
}

bool TicketUtil::textAlignLeft(const Text &code) { return code && *code == TicketTextAlign::left; }
bool TicketUtil::textAlignRight(const Text &code) { return code && *code == TicketTextAlign::right; }
bool TicketUtil::fontSizeLarge(const Text &code) { return code && *code == TicketFontSize::largeAlso; }
// Wider than fontSizeLarge(): whatever that accepts is accepted here too, so code that treats the
// two sizes differently must test fontSizeLarge() first.
bool TicketUtil::fontSizeBig(const Text &code)
{
    return code && (*code == TicketFontSize::large || *code == TicketFontSize::largeAlso);
}

// Decides whether a setting can be changed independently of the goods name. A missing element or
// unset flag gives false; otherwise the flag is the answer, and the preview rows can only turn it
// into false, never into true. The goods name itself, an element without a column name and a call
// without rows all skip the row search.
bool TicketUtil::_sharedRowRule(const ConfigList *element, std::optional<bool> flag, const PreviewRows *rows)
{
    if (!element || !flag)
        return false;
    const QString column = textOf(element->columnName);
    if (column.isEmpty() || column == kSkuName)
        return *flag;
    if (!rows)
        return *flag;
    // The first row containing the column settles the answer and later duplicates are not looked
    // at. With a true flag, skuNum in rows {skuName, skuNum}, {skuNum} gives false; with those
    // rows swapped it gives true. A column found in no row keeps its flag.
    for (const QList<ContentList> &row : *rows) {
        const bool holdsColumn
            = std::any_of(row.begin(), row.end(), [&](const ContentList &e) { return e.columnName == column; });
        if (!holdsColumn)
            continue;
        const bool followsGoodsName
            = std::any_of(row.begin(), row.end(), [](const ContentList &e) { return e.columnName == kSkuName; });
        return followsGoodsName ? false : *flag;
    }
    return *flag;
}

bool TicketUtil::canFontSizeModify(const ConfigList *element, const PreviewRows *rows)
{
    // The flag is read before _sharedRowRule() can test the pointer, so the null check is needed
    // here as well.
    return _sharedRowRule(element, element ? element->fontSizeModify : std::nullopt, rows);
}

bool TicketUtil::canFontBoldModify(const ConfigList *element, const PreviewRows *rows)
{
    return _sharedRowRule(element, element ? element->fontBoldModify : std::nullopt, rows);
}

bool TicketUtil::canTextAlignModify(const ConfigList *element, const PreviewRows *rows)
{
    return _sharedRowRule(element, element ? element->textAlignModify : std::nullopt, rows);
}

const QStringList &TicketUtil::ticketMoneyConfigKeys()
{
    static const QStringList keys = {
        QStringLiteral("goodsAmount"),      QStringLiteral("payAmount"),       QStringLiteral("taxFee"),
        QStringLiteral("goodsTaxAmount"),   QStringLiteral("oriGoodsFeeTotal"), QStringLiteral("packageFeeTotal"),
        QStringLiteral("serviceFeeTotal"),  QStringLiteral("taxFeeTotal"),     QStringLiteral("totalFee"),
        QStringLiteral("totalDiscount"),    QStringLiteral("totalAmount"),     QStringLiteral("containTaxFee"),
        QStringLiteral("payedAmount"),      QStringLiteral("chnTotalAmount"),  QStringLiteral("discountDetail"),
        QStringLiteral("paymentNameList"),  QStringLiteral("chnCostAmount"),
    };
    return keys;
}

bool TicketUtil::isShowMoneyUnit(const Text &columnName)
{
    return columnName && !columnName->isEmpty() && ticketMoneyConfigKeys().contains(*columnName);
}

bool TicketUtil::canShowCurrencySymbol(const Text &columnName, bool currencyShown)
{
    return isShowMoneyUnit(columnName) && currencyShown;
}

bool TicketUtil::canShowUnit(bool unitShown, const Text &text)
{
    if (!unitShown || !text)
        return false;
    bool whole = false;
    // The number itself is discarded; what counts is whether it parses. " 3 " and "-3" pass, while
    // "2.5", an empty text and a number beyond 64 bits fail.
    text->trimmed().toLongLong(&whole);
    return whole;
}

bool TicketUtil::canShowUnitOrMoneyUnit(const Text &columnName, bool currencyShown, const Text &text, bool unitShown)
{
    // skuNum is answered by the unit switch alone, whatever currencyShown says. It is not among
    // the money columns, so a column gets a unit or a currency symbol, not both.
    if (columnName && *columnName == kSkuNum)
        return canShowUnit(unitShown, text);
    if (isShowMoneyUnit(columnName))
        return canShowCurrencySymbol(columnName, currencyShown);
    return false;
}

bool TicketUtil::containsNumber(const Text &text)
{
    // Without the Unicode properties option, \d matches the ASCII digits 0 to 9, so an amount
    // written wholly in Chinese numerals counts as having no number.
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return text && digit.match(*text).hasMatch();
}

// `show` must already be the final decision, for example from canShowUnitOrMoneyUnit(), because
// the column is not checked again: every column other than skuNum, even an absent one, is
// formatted as an amount.
QString TicketUtil::getUnit(bool show, const Text &columnName, const Text &text, const Text &symbol)
{
    if (columnName && *columnName == kSkuNum)
        return getSkuNumWithUnit(text, show);
    return getAmountWithCurrencySymbol(text, show, symbol);
}

QString TicketUtil::getSkuNumWithUnit(const Text &text, bool show)
{
    if (!show)
        return textOf(text);
    // The unit word is looked up on each call and so follows the translator installed at that
    // moment; without a matching translation qtTrId returns the id itself.
    return textOf(text) + QLatin1Char(' ') + qtTrId("sellClear_unit_name");
}

QString TicketUtil::getAmountWithCurrencySymbol(const Text &text, bool show, const Text &symbol)
{
    QString value = textOf(text);
    // Texts without a digit, such as a bare label, come back unchanged even when the symbol is
    // switched on.
    if (!show || !containsNumber(text))
        return value;
    // The default replaces an absent symbol only; a symbol that is present but empty is used as it
    // is and adds nothing.
    const QString sign = symbol ? *symbol : kDefaultSymbol;
    // In a labelled amount the symbol belongs after the colon: "Tax:3.00" becomes "Tax:￥3.00",
    // while "3.00" becomes "￥3.00". replace() changes each ASCII colon in the text, so "a:1 b:2"
    // gets two symbols.
    if (value.contains(QLatin1Char(':')))
        return value.replace(QLatin1Char(':'), QLatin1Char(':') + sign);
    return sign + value;
}
