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

bool TicketUtil::newTicketTemplate(const QString &ticketId)
{
    static const QSet<QString> ids = {
        QStringLiteral("123456"),   QStringLiteral("12345601"), QStringLiteral("12345602"),
        QStringLiteral("12345604"), QStringLiteral("12345607"), QStringLiteral("12345608"),
        QStringLiteral("12345609"), QStringLiteral("12345610"), QStringLiteral("12345612"),
        QStringLiteral("12345613"), QStringLiteral("12345625"), QStringLiteral("12345626"),
        QStringLiteral("12345632"), QStringLiteral("12345633"),
    };
    return !ticketId.isEmpty() && ids.contains(ticketId);
}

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
bool TicketUtil::fontSizeBig(const Text &code)
{
    return code && (*code == TicketFontSize::large || *code == TicketFontSize::largeAlso);
}

bool TicketUtil::_sharedRowRule(const ConfigList *element, std::optional<bool> flag, const PreviewRows *rows)
{
    if (!element || !flag)
        return false;
    const QString column = textOf(element->columnName);
    if (column.isEmpty() || column == kSkuName)
        return *flag;
    if (!rows)
        return *flag;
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
    text->trimmed().toLongLong(&whole);
    return whole;
}

bool TicketUtil::canShowUnitOrMoneyUnit(const Text &columnName, bool currencyShown, const Text &text, bool unitShown)
{
    if (columnName && *columnName == kSkuNum)
        return canShowUnit(unitShown, text);
    if (isShowMoneyUnit(columnName))
        return canShowCurrencySymbol(columnName, currencyShown);
    return false;
}

bool TicketUtil::containsNumber(const Text &text)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return text && digit.match(*text).hasMatch();
}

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
    return textOf(text) + QLatin1Char(' ') + qtTrId("sellClear_unit_name");
}

QString TicketUtil::getAmountWithCurrencySymbol(const Text &text, bool show, const Text &symbol)
{
    QString value = textOf(text);
    if (!show || !containsNumber(text))
        return value;
    const QString sign = symbol ? *symbol : kDefaultSymbol;
    if (value.contains(QLatin1Char(':')))
        return value.replace(QLatin1Char(':'), QLatin1Char(':') + sign);
    return sign + value;
}
