#include "module/on_account/search_on_account_logic.h"

#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/page_controller_lookup.h"
#include "intl/messages.h"
#include "module/on_account/quick_meal_credit.h"
#include "net/repository/login_api.h"
#include "net/repository/credit_api.h"
#include "pub/log/log_work.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/pay/checkout_ports.h"
#include "utils/app_toast.h"
#include "utils/crypt_utils.h"
#include "pub/entity/device/check_password_result.h"
#include "pub/entity/login/key_and_random.h"

#include <QPointer>

namespace {

std::optional<qint64> integerOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<QString> textOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}
} // namespace

namespace on_account {

QVariantMap creditDetailToMap(const CreditDetail &d)
{
    QVariantMap map;
    const auto text = [&map](const char *key, const std::optional<QString> &v) {
        if (v)
            map.insert(QString::fromLatin1(key), *v);
    };
    const auto number = [&map](const char *key, const std::optional<qint64> &v) {
        if (v)
            map.insert(QString::fromLatin1(key), *v);
    };
    text("countryDialCode", d.countryDialCode);
    number("creditLimit", d.creditLimit);
    number("creditLimitAvailable", d.creditLimitAvailable);
    number("creditLimitUsed", d.creditLimitUsed);
    text("creditUserId", d.creditUserId);
    text("mobile", d.mobile);
    text("needPassword", d.needPassword);
    text("userName", d.userName);
    return map;
}

std::optional<CreditDetail> creditDetailFromMap(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    const QVariantMap map = value.toMap();
    CreditDetail d;
    d.countryDialCode = textOf(map.value(QStringLiteral("countryDialCode")));
    d.creditLimit = integerOf(map.value(QStringLiteral("creditLimit")));
    d.creditLimitAvailable = integerOf(map.value(QStringLiteral("creditLimitAvailable")));
    d.creditLimitUsed = integerOf(map.value(QStringLiteral("creditLimitUsed")));
    d.creditUserId = textOf(map.value(QStringLiteral("creditUserId")));
    d.mobile = textOf(map.value(QStringLiteral("mobile")));
    d.needPassword = textOf(map.value(QStringLiteral("needPassword")));
    d.userName = textOf(map.value(QStringLiteral("userName")));
    return d;
}

std::optional<QString> dineInTableId()
{
    AfterAccountCashierPort *checkout = CheckoutPorts::afterAccountCashier();
    return checkout ? checkout->memberTableId() : std::nullopt;
}

} // namespace on_account

SearchOnAccountLogic::SearchOnAccountLogic(QObject *parent)
    : QObject(parent)
{
}

void SearchOnAccountLogic::registerType()
{
    ControllerRegistry::registerOnce<SearchOnAccountLogic, ControllerRegistry::Start::withOnInit>();
}

SearchOnAccountLogic *SearchOnAccountLogic::to() { return findPageController<SearchOnAccountLogic>(); }

SearchOnAccountLogic *SearchOnAccountLogic::find()
{
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(typeName);
    return registry.contains(type) ? qobject_cast<SearchOnAccountLogic *>(registry.find(type)) : nullptr;
}

void SearchOnAccountLogic::onInit()
{
    _selectCreditDetail.reset();
    _creditDetailEntityList.clear();
}

QCoro::Task<bool> SearchOnAccountLogic::searchShopCreditUser(QString telTail)
{
    QPointer<SearchOnAccountLogic> self(this);
    _selectCreditDetail.reset();
    Q_EMIT changed();
    std::optional<SearchShopCreditUserEntity> reply = co_await CreditApi::instance().searchShopCreditUser(telTail);
    if (!self)
        co_return false;
    _searchShopCreditUserEntity = std::move(reply);
    if (_searchShopCreditUserEntity && _searchShopCreditUserEntity->detail
        && !_searchShopCreditUserEntity->detail->isEmpty())
        _selectCreditDetail = _searchShopCreditUserEntity->detail->first();
    Q_EMIT changed();
    co_return _searchShopCreditUserEntity.has_value();
}

void SearchOnAccountLogic::changeSelect(const std::optional<CreditDetail> &detail)
{
    _selectCreditDetail = detail;
    Q_EMIT changed();
}

std::optional<CreditDetail> SearchOnAccountLogic::getCreditDetailEntityByTableId(
    const std::optional<QString> &tableId) const
{
    if (!tableId)
        return std::nullopt;
    for (const CreditDetailEntityByTableId &entry : _creditDetailEntityList)
        if (entry.tableId == *tableId)
            return entry.creditDetail;
    return std::nullopt;
}

void SearchOnAccountLogic::addCreditDetailEntityList(const CreditDetail &detail)
{
    _creditDetailEntityList.append({detail, on_account::dineInTableId().value_or(QString())});
}

void SearchOnAccountLogic::deleteCreditDetailEntity(const std::optional<QString> &tableId)
{
    if (!tableId)
        return;
    _selectCreditDetail.reset();
    for (qsizetype i = 0; i < _creditDetailEntityList.size(); ++i) {
        if (_creditDetailEntityList.at(i).tableId == *tableId) {
            _creditDetailEntityList.removeAt(i);
            break;
        }
    }
    Q_EMIT changed();
}

QCoro::Task<std::optional<QString>> SearchOnAccountLogic::checkPassword(bool isFromQuickMeal, QString password,
                                                                        DialogHandle below)
{
    QPointer<SearchOnAccountLogic> self(this);
    const std::optional<CreditDetail> customer =
        isFromQuickMeal ? on_account::quickMealSelectCreditDetail() : _selectCreditDetail;
    const std::optional<QString> creditUserId = customer ? customer->creditUserId : std::nullopt;
    const std::optional<KeyAndRandom> key = co_await LoginApi::instance().genKeyAndRandom();
    if (!key || !key->publicKey || key->publicKey->isEmpty()) {
        password.fill(QLatin1Char('0'));
        co_return std::nullopt; // the repository has shown the failure
    }
    std::expected<QString, QString> encrypted = co_await CryptUtils::instance().getEncryptPsw2(
        *key->publicKey, password, key->randomNum.value_or(QString()));
    password.fill(QLatin1Char('0'));
    password.clear();
    if (!encrypted) {
        // The failure's text never travels in the password's place.
        LogWork::writeLog(QStringLiteral("挂账密码加密失败: ") + encrypted.error(), LogErrorType::netError);
        AppToast::showToastCenter(Messages::text("credit_password_encrypt_failed"));
        co_return std::nullopt;
    }
    const NetResult<CheckPasswordResult> reply =
        co_await CreditApi::instance().checkPassword(creditUserId, *encrypted);
    if (reply) {
        const NetValue<CheckPasswordResult> &value = *reply;
        if (value && value->detail && value->detail->token)
            co_return value->detail->token;
        co_return std::nullopt;
    }
    DialogCustomAlertOptions options;
    options.negative = [below](const DialogHandle &) { below.close(); };
    DialogAction again = [](const DialogHandle &alert) { alert.close(); };
    // Not awaited: the password dialog stays usable beneath the alert.
    [](QString message, DialogAction confirm, DialogCustomAlertOptions opts) -> QCoro::Task<> {
        co_await DialogUtils::showCustomAlertDialog(message, QStringLiteral("assets/images/icon_payment_failed.png"),
                                                    confirm, Messages::text(QStringLiteral("credit_reenter")),
                                                    Messages::text(QStringLiteral("credit_passwordAuthentication")),
                                                    opts);
    }(reply.error().retMsg, std::move(again), std::move(options));
    co_return std::nullopt;
}

QVariantList SearchOnAccountLogic::customers() const
{
    QVariantList list;
    if (_searchShopCreditUserEntity && _searchShopCreditUserEntity->detail)
        for (const CreditDetail &d : *_searchShopCreditUserEntity->detail)
            list << on_account::creditDetailToMap(d);
    return list;
}

QString SearchOnAccountLogic::selectedCreditUserId() const
{
    return _selectCreditDetail ? _selectCreditDetail->creditUserId.value_or(QString()) : QString();
}

#include "moc_search_on_account_logic.cpp"
