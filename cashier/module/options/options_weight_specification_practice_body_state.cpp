/*
 * Turns scale readings or keypad keys into the weight of one order line, shows it with its amount,
 * and on confirm checks it and writes it into the line. start() looks up the goods detail and,
 * outside modify mode, opens the scale when its switch is on. Readings go through onReading(),
 * which converts grams to sale units by the rule of the goods detail; keys go through buildItem()
 * and _applyKey(). Both end in _weightText, but continuous weighing confirms from _stableWeight
 * instead. Coroutines that use the object after an await first check that it still exists.
 */
#include "module/options/options_weight_specification_practice_body_state.h"

#include "module/peripheral/scale/scale_codes.h"
#include "pub/provider/currency_symbol.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "module/peripheral/serial/serial_device_model.h"
#include "net/local/sp_keys.h"
#include "net/repository/goods_api.h"
#include "net/local/sp_manager.h"
#include "pub/entity/device/account_modify_weigh_confirm_result.h"
#include "pub/ext/int_formating.h"
#include "pub/ext/string_ext.h"
#include "pub/log/log_work.h"
#include "pub/service/cache_service.h"
#include "module/cart_dialogs/cart_dialogs_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/keypad_keys.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"
#include "utils/decimal_utils.h"

#include <QLocale>

namespace {

// The reconnection delay grows by this step with every attempt that brings no good reading, up to
// the cap (a scale that keeps sending garbage is retried every few seconds, not ever more rarely).
constexpr int weighReconnectStepMs = 200;
constexpr int weighReconnectCapMs = 5000;

void weighLog(const QString &text) { LogWork::writeLog(text, LogErrorType::electronicScale); }

} // namespace

// ---- stable readings ---------------------------------------------------------------------------------

std::optional<qint64> StableReadingFilter::update(qint64 grams)
{
    // An empty lastValue equals no number, so the first reading takes the else branch. With
    // requiredCount 2, the readings 1200, 1200, 1250, 1250 give none, 1200, 1200, 1250: a single
    // stray value does not displace the stable one.
    if (lastValue == grams) {
        ++repeatCount;
    } else {
        lastValue = grams;
        repeatCount = 1;
    }
    if (repeatCount >= requiredCount)
        stableValue = grams;
    return stableValue;
}

// ---- exact weights -------------------------------------------------------------------------------------

qint64 WeighDecimal::readingGrams(const ElectronicScaleWeightResult &reading)
{
    // weightMicro holds millionths of the unit the scale sent; integer division cuts toward zero.
    const bool kilograms = reading.weightType == ScaleWeightUnit::kilogram
                           || (reading.weightType != ScaleWeightUnit::gram && reading.weight().contains(QLatin1Char('.')));
    // A reading of 1.234 kg is 1234000 millionths and gives 1234 g; one of 500 g is 500000000
    // millionths and gives 500.
    return kilograms ? reading.weightMicro / 1000 : reading.weightMicro / 1000000;
}

std::optional<qint64> WeighDecimal::micro(const QString &text) { return ElectronicScaleWeightResult::parseMicro(text); }

std::optional<qint64> WeighDecimal::micro(double value) { return micro(shortestDecimalText(value)); }

std::optional<qint64> WeighDecimal::unitThousandths(qint64 grams, const QString &unitRules)
{
    // The rule is held in millionths as well, so a fractional rule stays exact. At "500" grams per
    // unit, 750 g gives 750 * 10^9 / (500 * 10^6) = 1500 thousandths, which is 1.5 units.
    const std::optional<qint64> rule = micro(unitRules);
    if (!rule || *rule <= 0)
        return std::nullopt;
    // grams / (rule / 10^6) in thousandths = grams * 10^9 / rule, rounded half away from zero.
    const __int128 numerator = static_cast<__int128>(grams) * 1000000000;
    // Division in C++ cuts toward zero, so the rounding is done on the magnitude and the sign put
    // back at the end. For 1 g at rule "600" the quotient is 1 with remainder 4 * 10^8; twice that
    // exceeds the rule's 6 * 10^8, so the result is 2.
    const __int128 magnitude = numerator < 0 ? -numerator : numerator;
    __int128 quotient = magnitude / *rule;
    if ((magnitude % *rule) * 2 >= *rule)
        ++quotient;
    return static_cast<qint64>(numerator < 0 ? -quotient : quotient);
}

QString WeighDecimal::thousandthsText(qint64 thousandths)
{
    // A reading's text has the same form: no trailing zeros, "0" for zero.
    ElectronicScaleWeightResult asText;
    asText.weightMicro = thousandths * 1000;
    return asText.weight();
}

// ---- set-up ----------------------------------------------------------------------------------------------

OptionsWeightSpecificationPracticeBodyState::OptionsWeightSpecificationPracticeBodyState(QObject *parent)
    : QObject(parent)
{
    // The title is put together from Messages at each read, so a language change only has to
    // announce changed() for the view to fetch it again.
    connect(&MessagesController::instance(), &MessagesController::languageChanged, this,
            &OptionsWeightSpecificationPracticeBodyState::changed);
}

// A state that was not started must not run dispose() here: that closes the provider's port, which
// other holders of the same instance may be using.
OptionsWeightSpecificationPracticeBodyState::~OptionsWeightSpecificationPracticeBodyState()
{
    // A view torn down without its closing step still leaves nothing of the scale behind.
    if (_started && !_disposed)
        dispose();
}

void OptionsWeightSpecificationPracticeBodyState::setSession(OptionsLineSession *session)
{
    if (_session == session)
        return;
    // The old session must be cut off first, or its later changes would still refresh a view that
    // now shows another line.
    if (_session)
        disconnect(_session, nullptr, this, nullptr);
    _session = session;
    if (_session)
        connect(_session, &OptionsLineSession::changed, this, &OptionsWeightSpecificationPracticeBodyState::changed);
    Q_EMIT changed();
}

void OptionsWeightSpecificationPracticeBodyState::setDialogTag(const QString &tag)
{
    if (_dialogTag == tag)
        return;
    _dialogTag = tag;
    Q_EMIT changed();
}

void OptionsWeightSpecificationPracticeBodyState::setIsAccountModify(bool on)
{
    if (_isAccountModify == on)
        return;
    _isAccountModify = on;
    Q_EMIT changed();
}

void OptionsWeightSpecificationPracticeBodyState::setIsContinuousWeigh(bool on)
{
    if (_isContinuousWeigh == on)
        return;
    _isContinuousWeigh = on;
    Q_EMIT changed();
}

void OptionsWeightSpecificationPracticeBodyState::setIsPrintProduction(bool on)
{
    if (_isPrintProduction == on)
        return;
    _isPrintProduction = on;
    Q_EMIT changed();
}

// Runs its body once. Without a session it returns before _started is set, so it can be called
// again when the session is there. The modify flag has to be set beforehand, because the choice to
// open the scale is made here and not repeated.
void OptionsWeightSpecificationPracticeBodyState::start()
{
    if (_started || !_session)
        return;
    _started = true;
    const GoodsInfo &line = _session->line;
    _detail = CacheService::instance().queryGoodsDetailByMap(line.spuId);
    if (!_detail && line.spuId && !line.spuId->isEmpty())
        _loadDetail(*line.spuId);
    _weightText = QStringLiteral("0");
    _replaceOnKey = false;
    if (line.goodsWeight && *line.goodsWeight != 0.0) {
        // The shortest decimal form, a whole weight keeping ".0" (2.0).
        _weightText = shortestDecimalText(*line.goodsWeight);
        if (!_weightText.contains(QLatin1Char('.')))
            _weightText += QStringLiteral(".0");
        _replaceOnKey = true;
    }
    _unitRulesAsked = false;
    // A switch that was never saved counts as off.
    if (!_isAccountModify
        && SpManager::getBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), false).value_or(false)) {
        // The task starts running at the call and goes on after its handle is dropped, so nothing
        // here waits for the port to open.
        electronicScaleConnect();
        QPointer<OptionsWeightSpecificationPracticeBodyState> self(this);
        _reconnectSubscription = EventBusUtil::listen<RefreshElectronicScaleReconnect>(
            [self](const RefreshElectronicScaleReconnect &) {
                if (self)
                    self->_onReconnect();
            },
            this);
    }
    Q_EMIT changed();
}

// A second call does nothing, which lets both the view and the destructor call it. _disposed is
// set before anything is closed, so a connection attempt still waiting in an await finds it set
// and stops when it resumes.
void OptionsWeightSpecificationPracticeBodyState::dispose()
{
    if (_disposed)
        return;
    _disposed = true;
    // Modify mode never connected a scale.
    if (_isAccountModify)
        return;
    _closeWeigh(false);
    _weighSubscription.cancel();
    _reconnectSubscription.cancel();
    _reconnectTimer.reset();
    _reconnectCount = 1;
}

// ---- the scale ---------------------------------------------------------------------------------------------

QCoro::Task<> OptionsWeightSpecificationPracticeBodyState::electronicScaleConnect()
{
    QPointer<OptionsWeightSpecificationPracticeBodyState> self(this);
    const std::optional<SpManager::Json> saved = SpManager::getObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey));
    if (!saved)
        co_return;
    weighLog(QStringLiteral("称重设备参数：") + QString::fromStdString(saved->dump()));
    const std::optional<ElectronicScaleListModel> scale = ElectronicScaleListModel::fromJson(*saved);
    // Without a saved scale, a port or a baud rate the panel simply works by keypad; no message is
    // shown.
    if (!scale || !scale->com || !scale->baudRate)
        co_return;
    const QString port = *scale->com;
    const int baudRate = int(StringExt::toInt(scale->baudRate).value_or(0));
    const int frameLength = scale->type == ScaleType::dahuaAcsAa ? 7 : 16;
    // The frame length is awaited before the port is opened. The panel may close during that wait,
    // hence the check after it; self is tested first because _disposed cannot be read from a
    // destroyed object.
    co_await ElectronicScaleWeightProvider::instance().setWeightLength(frameLength);
    if (!self || self->_disposed)
        co_return;
    co_await self->_connectWeigh(port, baudRate);
}

// portName is taken by value because the coroutine still needs it after the caller's own string
// may be gone.
QCoro::Task<> OptionsWeightSpecificationPracticeBodyState::_connectWeigh(QString portName, int baudRate)
{
    QPointer<OptionsWeightSpecificationPracticeBodyState> self(this);
    weighLog(QStringLiteral("称重菜品: 称重设备COM:") + portName + QStringLiteral("，baudRate：") + QString::number(baudRate));
    bool connected = false;
    QString error;
    try {
        connected = co_await ElectronicScaleWeightProvider::instance().connect(portName, baudRate);
    } catch (const std::exception &e) {
        // An empty error stands for "nothing was thrown" below, so an exception without text is
        // given one.
        error = QString::fromUtf8(e.what());
        if (error.isEmpty())
            error = QStringLiteral("unknown");
    }
    if (!self)
        co_return;
    if (!error.isEmpty()) {
        // A failed connection puts the delay back to its first step and plans no retry itself; the
        // next attempt comes with the next RefreshElectronicScaleReconnect event.
        _reconnectCount = 1;
        weighLog(QStringLiteral("称重菜品：称重设备连接失败(") + error + QStringLiteral(")"));
        co_return;
    }
    if (!connected) {
        _reconnectCount = 1;
        weighLog(QStringLiteral("称重菜品：称重设备连接失败"));
        co_return;
    }
    weighLog(QStringLiteral("称重菜品: 称重设备连接成功"));
    // A panel closed while the port was opening takes no readings (its closing closed the port).
    if (_disposed)
        co_return;
    // After a reconnection the earlier subscription may still be held; it is cancelled first so
    // that one reading is not handled twice.
    _weighSubscription.cancel();
    _weighSubscription = ElectronicScaleWeightProvider::instance().weighListener()->listen(
        [self](const ElectronicScaleWeightResult &reading) {
            if (self)
                self->onReading(reading);
        });
}

// The flag only selects the log text; the port is closed the same way in both cases.
void OptionsWeightSpecificationPracticeBodyState::_closeWeigh(bool beforeReconnect)
{
    weighLog(QStringLiteral("称重菜品: ") + (beforeReconnect ? QStringLiteral("连接前主动") : QStringLiteral("界面销毁"))
             + QStringLiteral("关闭称重设备"));
    ElectronicScaleWeightProvider::instance().close();
}

// Closes the port at once and opens it again after a delay that grows with the attempts: 200 ms
// for the first, 400 ms for the second, and 5000 ms from the 25th on. A reading that arrives sets
// the count back to 1.
void OptionsWeightSpecificationPracticeBodyState::_onReconnect()
{
    if (_disposed)
        return;
    _closeWeigh(true);
    const int attempt = _reconnectCount;
    _reconnectCount = attempt + 1;
    // An event that comes while a reconnection is pending replaces it, so at most one timer waits
    // and its delay starts anew.
    _reconnectTimer.reset();
    _reconnectTimer = std::make_unique<AppTimer>();
    _reconnectTimer->setSingleShot(true);
    // The callback needs no check of _disposed, since dispose() destroys the timer and with it the
    // connection.
    connect(_reconnectTimer.get(), &AppTimer::timeout, this, [this] {
        // The timer goes after its signal returns.
        if (_reconnectTimer)
            _reconnectTimer.release()->deleteLater();
        weighLog(QStringLiteral("称重菜品: 电子秤数据异常，打开重连：") + QString::number(_reconnectCount - 1)
                 + QStringLiteral("次"));
        electronicScaleConnect();
    });
    _reconnectTimer->start(std::min(attempt * weighReconnectStepMs, weighReconnectCapMs));
}

bool OptionsWeightSpecificationPracticeBodyState::hasPendingReconnect() const
{
    return _reconnectTimer && _reconnectTimer->isActive();
}

int OptionsWeightSpecificationPracticeBodyState::pendingReconnectMs() const
{
    return hasPendingReconnect() ? _reconnectTimer->remainingTime() : -1;
}

// Converts one reading into the text of the weight box. It leaves the line alone: a weight from
// the scale reaches the line in confirm(), whereas a typed one is written with each key.
void OptionsWeightSpecificationPracticeBodyState::onReading(const ElectronicScaleWeightResult &reading)
{
    if (_disposed || !_started)
        return;
    _reconnectCount = 1;
    // The rule is taken anew for each reading, so a detail that arrives or changes meanwhile takes
    // effect with the next one. A missing rule becomes "0", which unitThousandths() refuses.
    _unitRules = _detail && _detail->unitRules ? *_detail->unitRules : QStringLiteral("0");
    // Zero grams serve only to test the rule: a usable rule gives 0, any other gives none.
    const std::optional<qint64> rulePositive = WeighDecimal::unitThousandths(0, _unitRules);
    if (!rulePositive) {
        // The scale keeps sending, so without this flag each reading would open another dialog.
        // Until a rule exists the readings are dropped and the box keeps its text.
        if (!_unitRulesAsked) {
            _unitRulesAsked = true;
            _askUnitRules(_detail ? _detail->unitId.value_or(QString()) : QString(),
                          _detail ? _detail->unitName.value_or(QString()) : QString());
        }
        return;
    }
    qint64 grams = WeighDecimal::readingGrams(reading);
    if (isContinuous()) {
        const std::optional<qint64> stable = _stableFilter.update(grams);
        if (!stable)
            return;
        _stableWeight = stable;
        // Only what was added since the last confirm counts. With 800 g stable and 500 g anchored
        // the new goods weigh 300 g; if goods were taken off and 400 g remain, the result is held
        // at 0 instead of going negative.
        grams = std::max<qint64>(*stable - ContinuousWeighProvider::instance().anchoredWeight, 0);
    }
    // The result may be dereferenced because it is empty only for an unusable rule, which has been
    // ruled out above.
    _weightText = WeighDecimal::thousandthsText(*WeighDecimal::unitThousandths(grams, _unitRules));
    _replaceOnKey = true;
    Q_EMIT changed();
}

QCoro::Task<> OptionsWeightSpecificationPracticeBodyState::_loadDetail(QString spuId)
{
    QPointer<OptionsWeightSpecificationPracticeBodyState> self(this);
    weighLog(QStringLiteral("称重菜品: 商品详情不在缓存, 加载: ") + spuId);
    const std::optional<GoodsSpuEntity> loaded = co_await GoodsApi::instance().queryGoodsSpuNet(spuId);
    // A detail that was set while this request ran is kept, and the loaded one is dropped.
    if (!self || self->_disposed || self->_detail)
        co_return;
    if (!loaded || !loaded->detail) {
        weighLog(QStringLiteral("称重菜品: 商品详情加载失败: ") + spuId);
        co_return;
    }
    self->_detail = CacheService::instance().addGoodsDetailByMap(spuId, *loaded->detail);
    Q_EMIT self->changed();
}

QCoro::Task<> OptionsWeightSpecificationPracticeBodyState::_askUnitRules(QString unitId, QString unitName)
{
    // The rule is saved on the server; readings keep taking it from the goods detail.
    CartDialogsDialogs::UnitRuleInputs inputs;
    inputs.unitId = std::move(unitId);
    inputs.unitName = std::move(unitName);
    co_await DialogUtils::open(CartDialogsDialogs::unitRule, std::move(inputs));
}

// ---- what the view shows --------------------------------------------------------------------------------

QString OptionsWeightSpecificationPracticeBodyState::title() const
{
    // The name in the current detail comes first, its translated form before the plain one; an
    // empty translation counts as missing. Without a detail the line's names are tried in the same
    // order.
    QString name;
    if (_detail)
        name = _detail->languageSpuName && !_detail->languageSpuName->isEmpty() ? *_detail->languageSpuName
                                                                                 : _detail->spuName.value_or(QString());
    else if (_session)
        name = _session->line.languageSkuName && !_session->line.languageSkuName->isEmpty()
                   ? *_session->line.languageSkuName
                   : _session->line.skuName.value_or(QString());
    else
        return {};
    // The goods name and the label meet with a space where the language writes one.
    return Messages::text("text_and_text").arg(name, Messages::text("specificationWeight"));
}

QString OptionsWeightSpecificationPracticeBodyState::unitName() const
{
    // Once the detail is there its unit is used even when it is empty; the line's unit stands in
    // only while there is no detail.
    if (_detail)
        return _detail->unitName.value_or(QString());
    return _session ? _session->line.unitName.value_or(QString()) : QString();
}

QString OptionsWeightSpecificationPracticeBodyState::getPrice() const
{
    const qint64 price = _session ? _session->line.price.value_or(0) : 0;
    return CurrencySymbol::instance().symbol()
           + IntFormating::currencyFormatWithDef(weighedAmountFen(_weightText, price));
}

// ---- the keypad ---------------------------------------------------------------------------------------------

void OptionsWeightSpecificationPracticeBodyState::buildItem(const QString &key)
{
    if (isContinuous()) {
        keypadRefused();
        return;
    }
    if (key.size() != 1 || !(key == QLatin1String(".") || key.at(0).isDigit()))
        return;
    // A weight the cashier did not type is replaced by the first key, not extended.
    const bool replaced = _replaceOnKey && _weightText != KeypadKey::zero;
    _replaceOnKey = false;
    if (replaced)
        _weightText = QStringLiteral("0");
    const QString before = _weightText;
    _applyKey(key);
    // A replaced weight has changed even if the text now equals before: on a shown "1.5" the key
    // "0" resets the box to "0" and _applyKey() adds nothing, yet the line must still receive the
    // 0.
    if (replaced || _weightText != before)
        _keyChanged();
}

// Appends a key within the limits of four whole digits and three decimals; a key that does not fit
// is ignored without a message.
void OptionsWeightSpecificationPracticeBodyState::_applyKey(const QString &key)
{
    const QString &w = _weightText;
    const qsizetype point = w.indexOf(QLatin1Char('.'));
    if (w == KeypadKey::zero && key == KeypadKey::zero)
        return;
    if (key == QLatin1String(".") && point >= 0)
        return;
    if (point >= 0) {
        // The index of the point is also the number of whole digits. "1.234" has 5 - 1 - 1 = 3
        // decimals and takes no more. The second test matters for weights that came from the
        // scale, which may have more than four whole digits.
        if (w.size() - point - 1 >= 3 || point > 4)
            return;
        _weightText += key;
    } else if (key == QLatin1String(".")) {
        // The point is handled before the length limit, so "1234" still accepts it and can go on
        // to "1234.5". On "0" it gives "0.", keeping the zero.
        _weightText += key;
    } else if (w.size() >= 4) {
        return;
    } else if (w == KeypadKey::zero) {
        // The leading zero is replaced, so "0" followed by "5" reads "5" and not "05".
        _weightText = key;
    } else {
        _weightText += key;
    }
}

void OptionsWeightSpecificationPracticeBodyState::backspace()
{
    if (isContinuous()) {
        keypadRefused();
        return;
    }
    // Backspace edits the shown weight.
    _replaceOnKey = false;
    // The last character gives "0" and not an empty text: "2.0" goes to "2.", "2" and then "0".
    if (_weightText.size() <= 1)
        _weightText = QStringLiteral("0");
    else
        _weightText.chop(1);
    _keyChanged();
}

void OptionsWeightSpecificationPracticeBodyState::keypadRefused()
{
    AppToast::showToastCenter(Messages::text("continuous_weigh_manual_disabled"));
}

void OptionsWeightSpecificationPracticeBodyState::_keyChanged()
{
    // The line follows the box at each key; a text that is no number is stored as 0.
    if (_session)
        _session->line.goodsWeight = StringExt::toDouble(_weightText).value_or(0.0);
    Q_EMIT changed();
}

// ---- confirm ------------------------------------------------------------------------------------------------

std::optional<qint64> OptionsWeightSpecificationPracticeBodyState::_confirmThousandths() const
{
    // Continuous weighing computes the weight again from the stable grams and the present anchor,
    // not from the shown text.
    if (isContinuous()) {
        if (!_stableWeight)
            return std::nullopt;
        const qint64 grams = std::max<qint64>(*_stableWeight - ContinuousWeighProvider::instance().anchoredWeight, 0);
        return WeighDecimal::unitThousandths(grams, _unitRules);
    }
    // The keypad's text has at most three decimals: its millionths are whole thousandths.
    const std::optional<qint64> typed = WeighDecimal::micro(_weightText);
    // "1.234" is 1234000 millionths and gives 1234. An unreadable text gives 0, which confirm()
    // turns down.
    return typed ? *typed / 1000 : 0;
}

// Needs a session, which confirm() has checked. A limit that the line does not carry is skipped,
// and a weight exactly equal to the stock or to the minimum passes.
bool OptionsWeightSpecificationPracticeBodyState::_passesStockAndMinimum(qint64 thousandths) const
{
    const GoodsInfo &line = _session->line;
    const qint64 weightMicro = thousandths * 1000;
    if (line.latestStockNum) {
        // Both sides are compared as whole millionths: a stock of 1.2 is 1200000, so a weight of
        // 1200 thousandths matches it without a binary rounding error.
        const std::optional<qint64> stock = WeighDecimal::micro(entity::numberToDouble(*line.latestStockNum));
        if (stock && *stock < weightMicro) {
            const QString stockText = std::holds_alternative<qint64>(*line.latestStockNum)
                                          ? QString::number(std::get<qint64>(*line.latestStockNum))
                                          : shortestDecimalText(std::get<double>(*line.latestStockNum));
            AppToast::showToastCenter(Messages::text("dialog_stockLack") + QStringLiteral(",") + Messages::text("commodity_residueStock")
                                      + stockText);
            return false;
        }
    }
    if (line.saleMinWeight) {
        const std::optional<qint64> minimum = WeighDecimal::micro(*line.saleMinWeight);
        if (minimum && *minimum > weightMicro) {
            AppToast::showToastCenter(Messages::text(QStringLiteral("botMeetWeightToast"),
                                                     {shortestDecimalText(*line.saleMinWeight)}));
            return false;
        }
    }
    return true;
}

// Returns true only when the dialog was told to close. The checks come before the line is written,
// so a refused confirm leaves the line and the anchor as they were.
bool OptionsWeightSpecificationPracticeBodyState::confirm()
{
    if (!_session)
        return false;
    GoodsInfo &line = _session->line;
    if (isContinuous()) {
        const std::optional<qint64> w = _confirmThousandths();
        if (!w)
            return false;
        if (*w <= 0) {
            AppToast::showToastCenter(Messages::text("continuous_weigh_zero_hint"));
            return false;
        }
        if (!_passesStockAndMinimum(*w))
            return false;
        line.goodsWeight = StringExt::toDouble(WeighDecimal::thousandthsText(*w)).value_or(0.0);
        // The anchor takes the whole stable weight, not the difference just sold: after confirming
        // at 800 g the next goods are measured from 800 g.
        ContinuousWeighProvider::instance().confirmAndAnchor(*_stableWeight);
        OverlayManager::instance().closeByTag(_dialogTag, true);
        return true;
    }
    const qint64 w = _confirmThousandths().value_or(0);
    if (w <= 0) {
        AppToast::showToastCenter(Messages::text("weightCannotBe0Toast"));
        return false;
    }
    if (!_passesStockAndMinimum(w))
        return false;
    // For a weight that came from the scale this is where it enters the line; for a typed one it
    // repeats the value of the last key.
    line.goodsWeight = StringExt::toDouble(_weightText).value_or(0.0);
    // The modify dialog returns the line together with the print choice as its result; the option
    // dialog returns a plain true.
    if (_isAccountModify)
        OverlayManager::instance().closeByTag(_dialogTag,
                                              QVariant::fromValue(AccountModifyWeighConfirmResult{line, _isPrintProduction}));
    else
        OverlayManager::instance().closeByTag(_dialogTag, true);
    return true;
}

void OptionsWeightSpecificationPracticeBodyState::cancel() { OverlayManager::instance().closeByTag(_dialogTag); }

#include "moc_options_weight_specification_practice_body_state.cpp"
