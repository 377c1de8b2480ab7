#include "sub_screen/sub_screen_widget_state.h"
#include "utils/json_guard.h"

#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/discount_type.h"
#include "pub/entity/codes/image_switching_time.h"
#include "pub/entity/codes/order_carousel_style.h"
#include "pub/entity/codes/order_display_type.h"
#include "pub/entity/codes/spu_type.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/shop_manager.h"
#include "pub/log/log_work.h"
#include "sub_screen/sub_window_channel.h"
#include "utils/app_clock.h"

#include <QJsonDocument>
#include <QRegularExpression>

// ---- values -----------------------------------------------------------------------------------

VipInfo VipInfo::copyWith(std::optional<QString> level, std::optional<QString> name) const
{
    return VipInfo{name ? name : this->name, level ? level : this->level};
}

void VipInfoNotifier::updateVipInfo(std::optional<QString> level, std::optional<QString> name)
{
    VipInfo next = build().copyWith(std::move(level), std::move(name));
    _value = std::move(next);
    Q_EMIT changed();
}

void SubGoodsNotifier::set(std::optional<ReturnGoodsCalculateDetail> value)
{
    _value = std::move(value);
    Q_EMIT changed();
}

bool isOrderOnlyBanner(const std::optional<QString> &t) { return !t || *t == OrderDisplayType::bannerOnly; }
bool isFullScreen(const std::optional<QString> &t) { return !t || *t == OrderCarouselStyle::fullScreen; }
bool isOrderImg(const std::optional<QString> &t) { return t && *t == OrderDisplayType::orderImage; }
bool isOnlyOrder(const std::optional<QString> &t) { return t && *t == OrderDisplayType::onlyOrder; }

int getInterval(const std::optional<QString> &code)
{
    if (code == ImageSwitchingTime::fiveSeconds)
        return 5000;
    if (code == ImageSwitchingTime::fifteenSeconds)
        return 15000;
    return 3000;
}

QString getMethod(const std::optional<QList<MethodInfo>> &methods)
{
    if (!methods || methods->isEmpty())
        return QString();
    QStringList names;
    for (const MethodInfo &m : *methods)
        names << m.name.value_or(QString());
    const QString joined = names.join(QLatin1Char(','));
    return joined.isEmpty() ? QString() : Messages::text(QStringLiteral("methodWork")) + QLatin1Char(':') + joined;
}

bool ShopVipInfoWidget::isNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+"));
    return digits.match(text).hasMatch();
}

QString ShopVipInfoWidget::shownName(const std::optional<QString> &name)
{
    QString shown = name.value_or(QString());
    if (isNumber(shown)) {
        if (shown.size() > 4)
            shown = shown.right(4);
        shown = QStringLiteral("尾号:") + shown;
    }
    return shown;
}

// ---- reading the arguments ---------------------------------------------------------------------

namespace {
enum class Read { absent, value, wrong };

bool isAbsent(const QVariant &v) { return !v.isValid() || v.isNull(); }

Read readText(const QVariantMap &args, const QString &key, QString &out)
{
    const QVariant v = args.value(key);
    if (isAbsent(v))
        return Read::absent;
    if (v.typeId() != QMetaType::QString)
        return Read::wrong;
    out = v.toString();
    return Read::value;
}

Read readInteger(const QVariantMap &args, const QString &key, int &out)
{
    const QVariant v = args.value(key);
    if (isAbsent(v))
        return Read::absent;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        out = v.toInt();
        return Read::value;
    case QMetaType::Double: {
        // JSON has one number type: 2.0 is the integer 2, 2.5 is no page.
        const double d = v.toDouble();
        if (d != double(qint64(d)))
            return Read::wrong;
        out = int(d);
        return Read::value;
    }
    default:
        return Read::wrong;
    }
}

void wrongType(const QString &method, const QString &key)
{
    LogWork::writeLog(QStringLiteral("副屏消息参数类型错误,已忽略: ") + method + QLatin1Char('.') + key, LogErrorType::subScreen);
}

std::optional<entity::Json> toJson(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    entity::Json json = JsonGuard::parseLogged(text, QStringLiteral("SubScreenWidgetState"));
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

QString moneyText(std::optional<qint64> fen)
{
    return CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(fen.value_or(0));
}

QString weightText(double weight)
{
    QString text = QString::number(weight, 'f', 3);
    while (text.endsWith(QLatin1Char('0')) && !text.endsWith(QLatin1String(".0")))
        text.chop(1);
    return text;
}

QString lineName(const std::optional<QString> &languageName, const std::optional<QString> &name)
{
    return languageName && !languageName->isEmpty() ? *languageName : name.value_or(QString());
}

QString remarkText(const std::optional<QString> &remark)
{
    return remark && !remark->isEmpty() ? Messages::text(QStringLiteral("remark")) + QLatin1Char(':') + *remark : QString();
}
} // namespace

// ---- the state ---------------------------------------------------------------------------------

SubScreenWidgetState::SubScreenWidgetState(QObject *parent)
    : QObject(parent)
{
    connect(&_goods, &SubGoodsNotifier::changed, this, &SubScreenWidgetState::goodsChanged);
    connect(&_vip, &VipInfoNotifier::changed, this, &SubScreenWidgetState::vipChanged);
    // Amounts carry the symbol and rows carry translated words.
    connect(&CurrencySymbol::instance(), &CurrencySymbol::symbolChanged, this, &SubScreenWidgetState::goodsChanged);
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &SubScreenWidgetState::goodsChanged);
}

SubScreenWidgetState::~SubScreenWidgetState() { dispose(); }

void SubScreenWidgetState::initState(SubWindowChannel *channel)
{
    dispose();
    _channel = channel;
    if (channel)
        _handler = connect(channel, &SubWindowChannel::messageReceived, this,
                           [this](const QString &method, const QVariantMap &arguments) {
                               _handleMethodCallback(method, arguments);
                           });
}

void SubScreenWidgetState::dispose()
{
    if (_handler)
        disconnect(_handler);
    _handler = {};
    _channel = nullptr;
}

void SubScreenWidgetState::_setPage(int page)
{
    if (page == _page)
        return;
    _page = page;
    Q_EMIT pageChanged();
    Q_EMIT layersChanged();
}

void SubScreenWidgetState::_setSelected(int index)
{
    if (index == _selectedIndex)
        return;
    _selectedIndex = index;
    Q_EMIT selectedIndexChanged();
    Q_EMIT goodsChanged();
}

void SubScreenWidgetState::_switchLocale(const QString &languageCode, const QString &countryCode)
{
    if (_localeSwitch)
        _localeSwitch(languageCode, countryCode);
    else
        MessagesController::instance().applyLocale(languageCode, countryCode);
}

void SubScreenWidgetState::resetInfo()
{
    _setPage(0);
    _goods.set(std::nullopt);
    ++_goodsWrites;
    _vip.updateVipInfo(std::nullopt, std::nullopt);
    ++_vipWrites;
    _setSelected(0);
}

void SubScreenWidgetState::_onPayPageDue()
{
    _setPage(0);
    // Goods or a member sent after the payment page belong to the next order: they stay.
    if (_goodsWrites == _goodsAtPay)
        _goods.set(std::nullopt);
    if (_vipWrites == _vipAtPay)
        _vip.updateVipInfo(std::nullopt, std::nullopt);
}

void SubScreenWidgetState::_handleMethodCallback(const QString &method, const QVariantMap &args)
{
    try {
        if (method == QLatin1String("subLanguage")) {
            QString language, country;
            const Read l = readText(args, QStringLiteral("languageCode"), language);
            const Read c = readText(args, QStringLiteral("countryCode"), country);
            if (l == Read::wrong || c == Read::wrong)
                return wrongType(method, l == Read::wrong ? QStringLiteral("languageCode") : QStringLiteral("countryCode"));
            const MessagesController &stored = MessagesController::instance();
            if (l == Read::absent)
                language = stored.languageStore().readLanguageCode();
            if (c == Read::absent)
                country = stored.languageStore().readCountryCode();
            _switchLocale(language, country);
        } else if (method == QLatin1String("subSymbol")) {
            QString symbol;
            const Read s = readText(args, QStringLiteral("currencySymbol"), symbol);
            if (s == Read::wrong)
                return wrongType(method, QStringLiteral("currencySymbol"));
            CurrencySymbol::instance().setCodeEntity(s == Read::value ? std::optional<QString>(symbol) : std::nullopt);
        } else if (method == QLatin1String("subConfigJson")) {
            const std::optional<entity::Json> json = toJson(args.value(QStringLiteral("subConfigJson")));
            if (!json) {
                LogWork::writeExceptionLog(QStringLiteral("副屏配置缺失,保留原配置"));
                return;
            }
            auto config = ConfigDetail::fromJson(*json);
            if (!config) {
                LogWork::writeExceptionLog(QStringLiteral("副屏配置无法解析,保留原配置"));
                return;
            }
            QString decimalPoint;
            const Read d = readText(args, QStringLiteral("decimalPoint"), decimalPoint);
            if (d == Read::wrong)
                return wrongType(method, QStringLiteral("decimalPoint"));
            // The shop's decimal display, as the cashier's screen has it ("1": no trailing zeros).
            if (d == Read::value)
                ShopManager::instance().decimalPoint = decimalPoint;
            _config = std::move(*config);
            resetInfo();
            LogWork::writeLog(QStringLiteral("副屏收到配置,显示轮播页"), LogErrorType::subScreen);
            Q_EMIT configChanged();
            Q_EMIT layersChanged();
        } else if (method == QLatin1String("subDisplayPage")) {
            QString language, country, symbol;
            int requested = 0;
            const Read l = readText(args, QStringLiteral("languageCode"), language);
            const Read c = readText(args, QStringLiteral("countryCode"), country);
            const Read s = readText(args, QStringLiteral("currencySymbol"), symbol);
            const Read p = readInteger(args, QStringLiteral("subDisplayPage"), requested);
            for (const auto &[read, key] : {std::pair{l, "languageCode"}, std::pair{c, "countryCode"},
                                            std::pair{s, "currencySymbol"}, std::pair{p, "subDisplayPage"}})
                if (read == Read::wrong)
                    return wrongType(method, QString::fromLatin1(key));
            if (p == Read::absent) {
                LogWork::writeExceptionLog(QStringLiteral("副屏页面参数缺失"));
                return;
            }
            if (!symbol.isEmpty())
                CurrencySymbol::instance().setCodeEntity(symbol);
            if (!language.isEmpty() || !country.isEmpty())
                _switchLocale(language, country);
            if (_page == 2)
                return;
            const bool bannerOnly = isOrderOnlyBanner(_config ? _config->orderDisplayType : std::nullopt);
            if (bannerOnly)
                _setPage(requested == 2 ? 2 : 0);
            else
                _setPage(requested);
            if (requested == 2) {
                _goodsAtPay = _goodsWrites;
                _vipAtPay = _vipWrites;
                AppClock::singleShot(3000, this, [this] { _onPayPageDue(); });
            }
        } else if (method == QLatin1String("goodsList")) {
            if (args.isEmpty()) {
                // The till cleared its cart: so does the customer screen.
                _goods.set(std::nullopt);
                ++_goodsWrites;
                return;
            }
            const std::optional<entity::Json> json = toJson(QVariant(args));
            std::optional<ReturnGoodsCalculateDetail> cart;
            if (json)
                if (auto read = ReturnGoodsCalculateDetail::fromJson(*json))
                    cart = std::move(*read);
            if (!cart) {
                LogWork::writeExceptionLog(QStringLiteral("副屏商品数据无法解析"));
                return;
            }
            if (_page == 0) {
                if (!_config) {
                    LogWork::writeExceptionLog(QStringLiteral("副屏尚未收到配置,商品未保存"));
                    return;
                }
                if (!isOrderOnlyBanner(_config->orderDisplayType))
                    _setPage(1);
            }
            _goods.set(std::move(*cart));
            ++_goodsWrites;
        } else if (method == QLatin1String("vipInfo")) {
            QString name, level;
            const Read n = readText(args, QStringLiteral("name"), name);
            const Read v = readText(args, QStringLiteral("level"), level);
            if (n == Read::wrong || v == Read::wrong)
                return wrongType(method, n == Read::wrong ? QStringLiteral("name") : QStringLiteral("level"));
            _vip.updateVipInfo(v == Read::value ? std::optional(level) : std::nullopt,
                               n == Read::value ? std::optional(name) : std::nullopt);
            ++_vipWrites;
        } else if (method == QLatin1String("goodsIndex")) {
            int index = 0;
            const Read r = readInteger(args, QStringLiteral("selectedIndex"), index);
            if (r == Read::wrong)
                return wrongType(method, QStringLiteral("selectedIndex"));
            _setSelected(r == Read::value ? index : 0);
        } else if (method == QLatin1String("orderRemark")) {
            QString remark;
            const Read r = readText(args, QStringLiteral("orderRemark"), remark);
            if (r == Read::wrong)
                return wrongType(method, QStringLiteral("orderRemark"));
            if (r == Read::absent) {
                LogWork::writeExceptionLog(QStringLiteral("副屏整单备注缺失"));
                return;
            }
            if (remark != _remark) {
                _remark = remark;
                Q_EMIT remarkChanged();
            }
        }
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QString::fromUtf8(e.what()));
    }
}

// ---- what the pages read -----------------------------------------------------------------------

QString SubScreenWidgetState::orderLayout() const
{
    const std::optional<QString> type = _config ? _config->orderDisplayType : std::nullopt;
    if (isOnlyOrder(type))
        return QStringLiteral("vyx");
    if (isOrderImg(type))
        return QStringLiteral("img");
    return isFullScreen(_config ? _config->orderCarouselStyle : std::nullopt) ? QStringLiteral("full")
                                                                               : QStringLiteral("half");
}

QStringList SubScreenWidgetState::showUnOrderImage() const
{
    return _config ? _config->showUnOrderImage.value_or(QStringList()) : QStringList();
}
QString SubScreenWidgetState::unOrderImageSwitchingTime() const
{
    return _config ? _config->unOrderImageSwitchingTime.value_or(QString()) : QString();
}
QStringList SubScreenWidgetState::showOrderImage() const
{
    return _config ? _config->showOrderImage.value_or(QStringList()) : QStringList();
}
QString SubScreenWidgetState::orderImageSwitchingTime() const
{
    return _config ? _config->orderImageSwitchingTime.value_or(QString()) : QString();
}
int SubScreenWidgetState::orderContentTransparency() const
{
    return _config ? int(_config->orderContentOpacityPercent()) : 100;
}

bool SubScreenWidgetState::hasGoods() const
{
    const auto &cart = _goods.value();
    return cart && cart->goodsList && !cart->goodsList->isEmpty();
}

QVariantList SubScreenWidgetState::goodsRows() const
{
    QVariantList rows;
    const auto &cart = _goods.value();
    if (!cart || !cart->goodsList)
        return rows;
    int i = 0;
    for (const GoodsInfo &line : *cart->goodsList) {
        QVariantMap row;
        row[QStringLiteral("name")] = lineName(line.languageSkuName, line.skuName);
        row[QStringLiteral("quantityText")] =
            QStringLiteral("*") + (line.spuType == SpuType::weighed ? weightText(line.goodsWeight.value_or(0.0))
                                                                      : QString::number(line.num.value_or(0)));
        row[QStringLiteral("amountText")] = moneyText(line.getShowPrice());
        const std::optional<qint64> original = line.getOriginalPrice();
        row[QStringLiteral("originalPriceText")] = original ? moneyText(*original) : QString();
        row[QStringLiteral("methodText")] = getMethod(line.methodList);
        row[QStringLiteral("attachText")] = AfterShoppingTrolleyLogic::getAttach(line.attachList, line.num.value_or(1));
        row[QStringLiteral("remarkText")] = remarkText(line.remark);
        row[QStringLiteral("isPackage")] = line.isPackage == Flag::yes;
        row[QStringLiteral("gift")] = line.cashierGoodsDiscount && line.cashierGoodsDiscount->discountType == DiscountType::gift;
        row[QStringLiteral("selected")] = i == _selectedIndex;
        QVariantList items;
        const qint64 parentNum = line.num.value_or(1);
        for (const auto *list : {&line.fixedSkuList, &line.optionalSkuList}) {
            if (!*list)
                continue;
            for (const SubGoodsInfo &item : **list) {
                QVariantMap sub;
                sub[QStringLiteral("name")] = lineName(item.languageSkuName, item.skuName);
                sub[QStringLiteral("quantityText")] = QStringLiteral("*") + QString::number(item.num.value_or(1) * parentNum);
                sub[QStringLiteral("methodText")] = getMethod(item.methodList);
                sub[QStringLiteral("attachText")] = AfterShoppingTrolleyLogic::getAttach(item.attachList, parentNum);
                sub[QStringLiteral("remarkText")] = remarkText(item.remark);
                items << sub;
            }
        }
        row[QStringLiteral("items")] = items;
        rows << row;
        ++i;
    }
    return rows;
}

QVariantList SubScreenWidgetState::summaryRows() const
{
    QVariantList rows;
    const auto &cart = _goods.value();
    auto add = [&rows](const QString &label, const QString &amount, bool due) {
        rows << QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("amount"), amount}, {QStringLiteral("due"), due}};
    };
    const std::optional<AllStatisticGoods> totals = cart ? cart->allStatisticGoods : std::nullopt;
    add(Messages::text(QStringLiteral("sub_itemsInTotal"),
                       {QString::number(totals ? totals->allGoodsNum.value_or(0) : 0)}),
        moneyText(totals ? totals->allOriginalPriceSum : std::nullopt), false);
    auto optional = [&](const char *key, std::optional<qint64> fen, bool minus) {
        if (fen && *fen != 0)
            add(Messages::text(QString::fromLatin1(key)), (minus ? QStringLiteral("-") : QString()) + moneyText(fen), false);
    };
    if (cart) {
        optional("vouchers_detail_list_title_service_fee", cart->serviceFee, false);
        optional("packingFee", cart->packageFee, false);
        optional("tax", cart->taxAmount, false);
    }
    optional("preferential", totals ? totals->allDiscountPriceTotalSum : std::nullopt, true);
    add(Messages::text(QStringLiteral("should_pay")), moneyText(cart ? cart->orderRealAmt : std::nullopt), true);
    return rows;
}

QString SubScreenWidgetState::selectedImage() const
{
    const auto &cart = _goods.value();
    if (!cart || !cart->goodsList || cart->goodsList->isEmpty())
        return QString();
    const QList<GoodsInfo> &lines = *cart->goodsList;
    const int at = _selectedIndex >= lines.size() || _selectedIndex < 0 ? int(lines.size()) - 1 : _selectedIndex;
    return lines.at(at).spuImage.value_or(QString());
}

#include "moc_sub_screen_widget_state.cpp"
