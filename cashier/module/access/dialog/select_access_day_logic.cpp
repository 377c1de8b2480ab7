#include "module/access/dialog/select_access_day_logic.h"

#include "intl/messages.h"
#include "module/access/access_dialogs.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_toast.h"

#include <algorithm>

namespace {
void dayToast(const char *key) { AppToast::showToastCenter(Messages::text(key)); }
} // namespace

SelectAccessDayLogic::SelectAccessDayLogic(QObject *parent)
    : QObject(parent)
{
    const std::pair<const char *, int> fixed[] = {{"access_15day", 15},    {"access_30day", 30},
                                                  {"access_2mounth", 60},  {"access_3mounth", 90},
                                                  {"access_halfAyear", 180}, {"PermanentlyValid", permanent}};
    for (const auto &[key, days] : fixed)
        _dayItems.append(DayItem{Messages::text(key), days});
}

QVariantList SelectAccessDayLogic::dayItemList() const
{
    QVariantList out;
    for (const DayItem &item : _dayItems)
        out.append(QVariantMap{{QStringLiteral("dayLabel"), item.dayLabel}, {QStringLiteral("dayCount"), item.dayCount}});
    return out;
}

void SelectAccessDayLogic::changeSelectDay(const QVariant &days)
{
    bool ok = false;
    const int value = days.toInt(&ok);
    selectDays(days.isValid() && !days.isNull() && ok ? std::optional<int>(value) : std::nullopt);
}

void SelectAccessDayLogic::selectDays(std::optional<int> days)
{
    if (!days)
        return;
    _selectDay = days;
    const bool fixed = std::any_of(_dayItems.cbegin(), _dayItems.cend(),
                                   [&](const DayItem &item) { return item.dayCount == *days; });
    if (!fixed)
        _customDayItem = DayItem{QString::number(*days) + Messages::text("access_day"), *days};
    Q_EMIT changed();
}

void SelectAccessDayLogic::addCustomDays(int days)
{
    _customDayItem = DayItem{QString::number(days) + Messages::text("access_day"), days};
    _selectDay = days;
    Q_EMIT changed();
}

void SelectAccessDayLogic::deleteCustomDay()
{
    _customDayItem.reset();
    _selectDay.reset();
    Q_EMIT changed();
}

void SelectAccessDayLogic::tapCustomDay(const QString &dayType)
{
    if (_customDayItem) {
        selectDays(_customDayItem->dayCount);
        return;
    }
    _askCustomDays(dayType);
}

QCoro::Task<> SelectAccessDayLogic::_askCustomDays(QString dayType)
{
    const bool extension = dayType == SelectAccessDayType::extension;
    AccessDialogs::CustomAccessDayInputs inputs;
    inputs.dayType = QString(extension ? CustomAccessDayType::extension : CustomAccessDayType::deposit);
    inputs.title = Messages::text(extension ? "access_inputCustomDays" : "access_custom_day");
    QPointer<SelectAccessDayLogic> self(this);
    const std::optional<qint64> days = co_await DialogUtils::open(AccessDialogs::customAccessDay, std::move(inputs));
    // The period dialog may have closed (and released this controller) meanwhile.
    if (self && days)
        self->addCustomDays(int(*days));
}

void SelectAccessDayLogic::_closeWithChoice(QQuickItem *view, const char *noChoiceToast)
{
    if (!_selectDay) {
        dayToast(noChoiceToast);
        return;
    }
    if (view)
        DialogsQml::handleOf(view).close(qint64(*_selectDay));
}

void SelectAccessDayLogic::confirm(QQuickItem *view) { _closeWithChoice(view, "access_selectAccessDay"); }

void SelectAccessDayLogic::extensionConfirm(QQuickItem *view) { _closeWithChoice(view, "access_selectDelayDays"); }

// ---- custom days ----

CustomAccessDayState::CustomAccessDayState(QObject *parent)
    : QObject(parent)
{
}

QString CustomAccessDayState::keptText(const QString &typed)
{
    QString digits;
    for (const QChar c : typed)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    // "0" alone is a number of days; no other one begins with 0.
    if (digits.size() >= 2 && digits.front() == u'0')
        return QStringLiteral("0");
    return digits;
}

void CustomAccessDayState::confirm(QQuickItem *view, const QString &text)
{
    const QString days = keptText(text);
    if (days.isEmpty()) {
        dayToast(_dayType == CustomAccessDayType::extension ? "tips_input_delayDays" : "tips_input_deposit_days");
        return;
    }
    bool ok = false;
    const qint64 value = days.toLongLong(&ok);
    if (!ok || value > maxDays) {
        AppToast::showToast(Messages::text("tips_input_max_day10000"),
                            ToastPosition{ToastPosition::Align::top, maxToastOffset});
        return;
    }
    if (view)
        DialogsQml::handleOf(view).close(value);
}

#include "moc_select_access_day_logic.cpp"
