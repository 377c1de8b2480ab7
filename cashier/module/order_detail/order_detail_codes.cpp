/*
 * Turns the codes and amounts of an order into the texts its detail view shows. The functions in
 * OrderDetailCodes search the code tables and give the translated label, or "--" when the code is
 * missing or unknown. OrderDetailTexts offers them to QML as one shared object; most of its
 * methods pass their QVariant through codeOf(), so that an absent value stays distinct from an
 * empty text.
 */
#include "module/order_detail/order_detail_codes.h"

#include "intl/messages.h"
#include "pub/entity/codes/order_pay_source.h"
#include "pub/entity/codes/order_show_type.h"
#include "pub/entity/codes/order_source_type.h"
#include "pub/entity/codes/service_type.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/ext/int_formating.h"
#include "utils/app_toast.h"
#include "utils/clipboard_utils.h"

#include <QCoro/QCoroTask>

namespace {
const QString kNone = QStringLiteral("--");
}

namespace OrderDetailCodes {

QString getOrderDetailServiceType(const std::optional<QString> &code)
{
    if (code)
        for (const ServiceType type : ServiceTypes::all)
            if (*code == ServiceTypes::code(type))
                return Messages::text(ServiceTypes::labelKey(type));
    return kNone;
}

QString getOrderDetailPaySourceType(const std::optional<QString> &code)
{
    if (code)
        for (const OrderPaySources::Row &row : OrderPaySources::rows)
            if (*code == row.code)
                return Messages::text(row.labelKey);
    return kNone;
}

QString getOrderDetailSourceType(const std::optional<QString> &code)
{
    if (!code)
        return kNone;
    for (const OrderSourceType type : OrderSourceTypes::all) {
        // The tables are searched row by row and the first match wins, so a code without a row
        // falls through to "--".
        if (*code != OrderSourceTypes::value(type))
            continue;
        // The filter calls self-service ordering by the mall's name, the detail by its own.
        return Messages::text(type == OrderSourceType::zzOrder ? "ravavo_zizhi" : OrderSourceTypes::translationKey(type));
    }
    return kNone;
}

} // namespace OrderDetailCodes

namespace {
// Numbers become text as well, so a code sent as 1 compares equal to "1". An empty string still
// counts as a value here.
std::optional<QString> codeOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}
} // namespace

OrderDetailTexts &OrderDetailTexts::instance()
{
    static OrderDetailTexts *texts = new OrderDetailTexts(); // lives until the program ends
    return *texts;
}

OrderDetailTexts *OrderDetailTexts::create(QQmlEngine *, QJSEngine *)
{
    OrderDetailTexts *texts = &instance();
    // Without this the QML engine would own the singleton and delete it on shutdown, although
    // instance() goes on handing it out to C++ callers.
    QQmlEngine::setObjectOwnership(texts, QQmlEngine::CppOwnership);
    return texts;
}

QString OrderDetailTexts::serviceType(const QVariant &code) const
{
    return OrderDetailCodes::getOrderDetailServiceType(codeOf(code));
}

QString OrderDetailTexts::paySource(const QVariant &code) const
{
    return OrderDetailCodes::getOrderDetailPaySourceType(codeOf(code));
}

QString OrderDetailTexts::orderSource(const QVariant &code) const
{
    return OrderDetailCodes::getOrderDetailSourceType(codeOf(code));
}

QString OrderDetailTexts::minorAmount(const QVariant &amount) const
{
    // A missing amount takes the formatter's default here, while minorText() passes the missing
    // value on to serverFenMoney().
    if (!amount.isValid() || amount.isNull())
        return IntFormating::currencyFormatWithDef(std::nullopt);
    // A number of the reply is read by its text, so that a real one is held to whole fen as well.
    return IntFormating::serverFenMoney(amount.toString());
}

QString OrderDetailTexts::minorText(const QVariant &amount) const { return IntFormating::serverFenMoney(codeOf(amount)); }

QString OrderDetailTexts::majorText(const QVariant &amount) const
{
    return IntFormating::serverYuanMoney(codeOf(amount));
}

bool OrderDetailTexts::isMemberBalance(const QVariant &payType) const
{
    // A missing code is an empty optional, which equals no code, so the answer is false.
    return codeOf(payType) == OrderPayTypes::memberBalance;
}

bool OrderDetailTexts::isWeighed(const QVariant &spuType) const { return codeOf(spuType) == SpuType::weighed; }

bool OrderDetailTexts::isSetMeal(const QVariant &spuType) const { return codeOf(spuType) == SpuType::setMeal; }

bool OrderDetailTexts::isDineIn(const QVariant &serviceType) const
{
    return codeOf(serviceType) == ServiceTypes::code(ServiceType::ts);
}

QString OrderDetailTexts::deliveryCopyText(const QVariant &name, const QVariant &phone, const QVariant &address) const
{
    // Missing and empty parts both become "--", so the text keeps its three places: without a
    // phone it reads "name -- address".
    const auto shown = [](const QVariant &value) {
        const std::optional<QString> text = codeOf(value);
        return text && !text->isEmpty() ? *text : kNone;
    };
    return shown(name) + QLatin1Char(' ') + shown(phone) + QLatin1Char(' ') + shown(address);
}

// The copying runs on after this method returns. The text is a parameter of the coroutine and not
// a capture, because captures would go with the temporary lambda while the coroutine still waits
// for the clipboard.
void OrderDetailTexts::copyDelivery(const QVariant &name, const QVariant &phone, const QVariant &address) const
{
    // A clipboard that did not take the text is not reported as copied.
    [](QString text) -> QCoro::Task<> {
        const bool copied = co_await ClipboardUtils::setText(text);
        if (copied)
            AppToast::showToast(Messages::text("copy_address_success"));
    }(deliveryCopyText(name, phone, address));
}

#include "moc_order_detail_codes.cpp"
