/*
 * Holds the model behind the date and time wheels: five lists, a position and a scroll controller
 * for each, and the selected text built from them. setDateInfo() reads the selected text, fills
 * the lists and attaches the scroll listeners. From then on a turn comes in through a controller's
 * scrolled signal or through selectItem() and moves a position; the position's signal starts a
 * quiet timer that rebuilds the day list or the text and emits updated(). The ControllerRegistry
 * makes the object by a factory that also runs onInit(), without which the timers do not exist.
 */
#include "pub/widget/dialog/date_select_logic.h"

#include "pub/widget/dialog/date_select_dialog_state.h"
#include "pub/widget/dialog/wheel_scroll_controller.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"

#include <QQmlEngine>

namespace {
constexpr int firstYear = 2010;
// Stands in for the year when today's date or the selected year entry cannot be read as a number.
constexpr int unreadableYear = 2023;
constexpr int monthQuietMs = 10;

QString twoDigits(const QString &entry) { return entry.size() == 1 ? QStringLiteral("0") + entry : entry; }
} // namespace

DateSelectLogic::DateSelectLogic(QObject *parent) : QObject(parent)
{
    // Gives each wheel a controller at item 0, so selectItem() and the listeners have one before
    // setDateInfo() places them.
    for (Wheel wheel : {year, month, day, hour, minute})
        replaceController(wheel, 0);
}

// onClose() nulls what it deletes, so it may already have run by the time of the destructor.
DateSelectLogic::~DateSelectLogic() { onClose(); }

void DateSelectLogic::registerType()
{
    static const bool once = [] {
        ControllerRegistry::registerFactory(QString::fromLatin1(typeName), [] {
            auto *made = new DateSelectLogic();
            made->onInit();
            return made;
        });
        return true;
    }();
    Q_UNUSED(once)
}

DateSelectLogic *DateSelectLogic::to()
{
    return qobject_cast<DateSelectLogic *>(ControllerRegistry::instance().find(QString::fromLatin1(typeName)));
}

void DateSelectLogic::onInit()
{
    // A repeated call replaces the timers rather than adding a second set, and their connections
    // go with them.
    stopObservers();
    const auto quiet = [this](int ms, std::function<void()> action) {
        auto *timer = new AppTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(ms);
        connect(timer, &AppTimer::timeout, this, std::move(action));
        return timer;
    };
    // A month or year change can alter the number of days, so it rebuilds the day list, which also
    // refreshes the text; day, hour and minute need just the text.
    _monthQuiet = quiet(monthQuietMs, [this] { getDaysList(); });
    _yearQuiet = quiet(0, [this] { getDaysList(); });
    _textQuiet = quiet(0, [this] {
        setSelectStr();
        Q_EMIT updated();
    });
    // A change restarts its quiet time, so changes within one quiet time run the action once.
    connect(this, &DateSelectLogic::monthPositionChanged, _monthQuiet.data(), qOverload<>(&AppTimer::start));
    connect(this, &DateSelectLogic::yearPositionChanged, _yearQuiet.data(), qOverload<>(&AppTimer::start));
    for (auto changed : {&DateSelectLogic::minutePositionChanged, &DateSelectLogic::hourPositionChanged,
                         &DateSelectLogic::dayPositionChanged})
        connect(this, changed, _textQuiet.data(), qOverload<>(&AppTimer::start));
}

void DateSelectLogic::stopObservers()
{
    for (QPointer<AppTimer> *timer : {&_monthQuiet, &_yearQuiet, &_textQuiet}) {
        delete timer->data();
        *timer = nullptr;
    }
}

void DateSelectLogic::onClose()
{
    stopObservers();
    for (WheelScrollController **controller :
         {&yearController_, &monthController_, &dayController_, &hourController_, &minuteController_}) {
        delete *controller;
        *controller = nullptr;
    }
}

WheelScrollController *DateSelectLogic::controllerOf(Wheel wheel) const
{
    switch (wheel) {
    case year: return yearController_;
    case month: return monthController_;
    case day: return dayController_;
    case hour: return hourController_;
    case minute: return minuteController_;
    }
    return nullptr;
}

QStringList DateSelectLogic::listOf(Wheel wheel) const
{
    switch (wheel) {
    case year: return yearList_;
    case month: return monthList_;
    case day: return dayList_;
    case hour: return hourList_;
    case minute: return minuteList_;
    }
    return {};
}

int DateSelectLogic::positionOf(Wheel wheel) const
{
    switch (wheel) {
    case year: return yearPosition_;
    case month: return monthPosition_;
    case day: return dayPosition_;
    case hour: return hourPosition_;
    case minute: return minutePosition_;
    }
    return 0;
}

void DateSelectLogic::setPositionOf(Wheel wheel, int position)
{
    switch (wheel) {
    case year: setYearPosition(position); break;
    case month: setMonthPosition(position); break;
    case day: setDayPosition(position); break;
    case hour: setHourPosition(position); break;
    case minute: setMinutePosition(position); break;
    }
}

// Like the other position setters, this one signals real changes alone, so setting the same
// position does not start a quiet timer. The range is left to the caller.
void DateSelectLogic::setMinutePosition(int position)
{
    if (minutePosition_ == position)
        return;
    minutePosition_ = position;
    Q_EMIT minutePositionChanged();
}

void DateSelectLogic::setHourPosition(int position)
{
    if (hourPosition_ == position)
        return;
    hourPosition_ = position;
    Q_EMIT hourPositionChanged();
}

void DateSelectLogic::setYearPosition(int position)
{
    if (yearPosition_ == position)
        return;
    yearPosition_ = position;
    Q_EMIT yearPositionChanged();
}

void DateSelectLogic::setMonthPosition(int position)
{
    if (monthPosition_ == position)
        return;
    monthPosition_ = position;
    Q_EMIT monthPositionChanged();
}

void DateSelectLogic::setDayPosition(int position)
{
    if (dayPosition_ == position)
        return;
    dayPosition_ = position;
    Q_EMIT dayPositionChanged();
}

void DateSelectLogic::replaceController(Wheel wheel, int firstItem)
{
    WheelScrollController **slot = nullptr;
    switch (wheel) {
    case year: slot = &yearController_; break;
    case month: slot = &monthController_; break;
    case day: slot = &dayController_; break;
    case hour: slot = &hourController_; break;
    case minute: slot = &minuteController_; break;
    }
    // The old controller takes its scrolled connections with it, so attachListeners() has to run
    // after a replacement.
    delete *slot;
    *slot = new WheelScrollController(firstItem, this);
    QQmlEngine::setObjectOwnership(*slot, QQmlEngine::CppOwnership);
}

void DateSelectLogic::setDateInfo()
{
    std::optional<QString> yearText;
    std::optional<QString> monthText;
    std::optional<QString> dayText;
    std::optional<QString> hourText;
    std::optional<QString> minuteText;
    // Sixteen characters are the length of yyyy-MM-dd HH:mm; seconds behind them are ignored. A
    // shorter or absent text leaves the positions as they stand, and the lists are still filled.
    if (selectedText_ && selectedText_->size() >= 16) {
        const QString &text = *selectedText_;
        yearText = text.mid(0, 4);
        monthText = text.mid(5, 2);
        dayText = text.mid(8, 2);
        hourText = text.mid(11, 2);
        minuteText = text.mid(14, 2);
    }
    // The ok check matters for 0: text that is no number converts to 0 and would otherwise match
    // hour or minute 0. A leading zero does no harm, 05 reads as 5.
    const auto reads = [](const std::optional<QString> &text, int i) {
        bool ok = false;
        return text && text->toInt(&ok) == i && ok;
    };

    minuteList_.clear();
    hourList_.clear();
    monthList_.clear();
    yearList_.clear();
    for (int i = 0; i <= 59; ++i) {
        minuteList_ << QString::number(i);
        if (reads(minuteText, i)) {
            setMinutePosition(i);
            replaceController(minute, i);
        }
    }
    for (int i = 0; i <= 23; ++i) {
        hourList_ << QString::number(i);
        if (reads(hourText, i)) {
            setHourPosition(i);
            replaceController(hour, i);
        }
    }
    for (int i = 1; i <= 12; ++i) {
        monthList_ << QString::number(i);
        if (reads(monthText, i)) {
            // Months start at 1 and positions at 0, so May is position 4.
            setMonthPosition(i - 1);
            replaceController(month, i - 1);
        }
    }
    bool ok = false;
    int currentYear = CommonUtils::getDayStrByStep(0).left(4).toInt(&ok);
    if (!ok)
        currentYear = unreadableYear;
    for (int i = firstYear; i <= currentYear; ++i) {
        yearList_ << QString::number(i);
        // A year outside the list leaves the position unchanged. With 2010 first, 2024 is position
        // 14.
        if (yearText && *yearText == QString::number(i)) {
            setYearPosition(i - firstYear);
            replaceController(year, i - firstYear);
        }
    }
    // Year and month must be in place before the days are counted, and the listeners come last
    // because replaceController() may have made new controllers up to here.
    getDaysList(dayText);
    attachListeners();
}

void DateSelectLogic::getDaysList(const std::optional<QString> &day)
{
    bool ok = false;
    int selectedYear = yearList_.value(yearPosition_).toInt(&ok);
    if (yearList_.isEmpty() || !ok)
        selectedYear = unreadableYear;
    int selectedMonth = monthList_.value(monthPosition_).toInt(&ok);
    if (monthList_.isEmpty() || !ok)
        selectedMonth = 1;
    const int count = DateSelectDialogState::daysInMonth(selectedYear, std::clamp(selectedMonth, 1, 12));
    // The position is pulled in before the list is rebuilt: day 31 at position 30 becomes 29 when
    // the month turns to April.
    if (dayPosition_ >= count)
        setDayPosition(count - 1);
    dayList_.clear();
    for (int i = 1; i <= count; ++i) {
        dayList_ << QString::number(i);
        if (day && !day->isEmpty() && day->toInt(&ok) == i && ok) {
            setDayPosition(i - 1);
            // The parameter hides the enumerator of the same name, hence the qualified
            // DateSelectLogic::day.
            replaceController(DateSelectLogic::day, i - 1);
        }
    }
    setSelectStr();
    Q_EMIT updated();
}

void DateSelectLogic::setSelectStr()
{
    // With a list still empty the text would lack a part, so the earlier text is kept.
    if (yearList_.isEmpty() || monthList_.isEmpty() || dayList_.isEmpty() || hourList_.isEmpty()
        || minuteList_.isEmpty())
        return;
    // The entries carry no leading zeros and twoDigits() adds them, giving for example 2024-05-20
    // 09:05. That is sixteen characters again, which setDateInfo() accepts.
    selectedText_ = yearList_.value(yearPosition_) + QLatin1Char('-') + twoDigits(monthList_.value(monthPosition_))
        + QLatin1Char('-') + twoDigits(dayList_.value(dayPosition_)) + QLatin1Char(' ')
        + twoDigits(hourList_.value(hourPosition_)) + QLatin1Char(':') + twoDigits(minuteList_.value(minutePosition_));
}

void DateSelectLogic::attachListeners()
{
    const std::pair<Wheel, void (DateSelectLogic::*)()> listeners[] = {
        {year, &DateSelectLogic::manageYearScroll},   {month, &DateSelectLogic::manageMounthScroll},
        {day, &DateSelectLogic::manageDayScroll},     {hour, &DateSelectLogic::manageHourScroll},
        {minute, &DateSelectLogic::manageMinuteScroll}};
    for (const auto &[wheel, listener] : listeners) {
        WheelScrollController *controller = controllerOf(wheel);
        if (!controller)
            continue;
        // Attached once per controller, however often the lists are rebuilt.
        disconnect(controller, &WheelScrollController::scrolled, this, nullptr);
        connect(controller, &WheelScrollController::scrolled, this, listener);
    }
}

void DateSelectLogic::manageScroll(Wheel wheel)
{
    WheelScrollController *controller = controllerOf(wheel);
    if (!controller)
        return;
    // The old position is read before setPositionOf() overwrites it, because wheelOneStep() needs
    // it together with the item now selected.
    const int old = positionOf(wheel);
    const int cur = controller->selectedItem();
    const std::optional<int> jump = wheelOneStep(old, cur);
    if (!jump)
        return;
    setPositionOf(wheel, cur);
    controller->jumpToItem(*jump);
}

int DateSelectLogic::selectItem(int wheel, int item)
{
    if (wheel < year || wheel > minute)
        return -1;
    const auto which = Wheel(wheel);
    WheelScrollController *controller = controllerOf(which);
    if (!controller)
        return -1;
    if (controller->selectedItem() != item)
        controller->jumpToItem(item);
    // The item is read back rather than taken from the argument: a scrolled signal during the jump
    // runs manageScroll(), which may jump again.
    const int standsOn = controller->selectedItem();
    setPositionOf(which, standsOn);
    // Text and signal go out at once here, without waiting for the quiet timer; after a year or
    // month turn the timer follows with the rebuilt day list.
    setSelectStr();
    Q_EMIT updated();
    return standsOn;
}

#include "moc_date_select_logic.cpp"

#include "moc_wheel_scroll_controller.cpp"
