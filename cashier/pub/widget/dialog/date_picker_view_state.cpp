/*
 * Feeds a wheel picker with columns of item texts and turns the wheel positions back into a
 * moment. start() chooses between two sources: with a pattern, year range or earliest moment set,
 * the moment lives in this object's own fields; otherwise it lives in a DateSelectLogic from the
 * ControllerRegistry. On its own wheels a turn is clamped and the columns are rebuilt at once,
 * while on the controller they are rebuilt when updated() arrives. The inputs must be set before
 * start(), which picks the source and splits the pattern.
 */
#include "date_picker_view_state.h"

#include "date_select_dialog_state.h"
#include "date_select_logic.h"
#include "intl/messages.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "utils/common_utils.h"

#include <QRegularExpression>

namespace {
constexpr int defaultFirstYear = 2010;

QString padded(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

int currentYear() { return CommonUtils::getDayStrByStep(0).left(4).toInt(); }

// The order must follow the Field enum, whose value is the index; none gives the empty text.
const char *unitOf(int field)
{
    static const char *const units[] = {"", "year", "month", "day", "hour", "minute"};
    return units[field];
}
} // namespace

DatePickerViewState::DatePickerViewState(QObject *parent) : QObject(parent) {}

DatePickerViewState::~DatePickerViewState() { release(); }

void DatePickerViewState::setColumnPattern(const QString &pattern)
{
    if (_pattern == pattern)
        return;
    _pattern = pattern;
    Q_EMIT inputsChanged();
}

void DatePickerViewState::setFirstYear(int year)
{
    if (_firstYear == year)
        return;
    _firstYear = year;
    Q_EMIT inputsChanged();
}

void DatePickerViewState::setLastYear(int year)
{
    if (_lastYear == year)
        return;
    _lastYear = year;
    Q_EMIT inputsChanged();
}

void DatePickerViewState::setEarliest(const QString &text)
{
    if (_earliestText == text)
        return;
    _earliestText = text;
    // A text that cannot be parsed leaves an invalid QDateTime, which ownWheels() and lowest()
    // take as no bound.
    const auto parsed = CommonUtils::parseDateTime(text);
    _earliest = parsed ? *parsed : QDateTime();
    Q_EMIT inputsChanged();
}

void DatePickerViewState::setWeekdayLocale(const QLocale &locale) { _weekdayLocale = locale; }

void DatePickerViewState::start(const QString &dateTime, int dateType)
{
    _withTime = dateType != DateType::yymmdd;
    if (ownWheels()) {
        const auto parsed = CommonUtils::parseDateTime(dateTime);
        const QDateTime from = parsed ? *parsed : AppClock::now();
        _year = from.date().year();
        _month = from.date().month();
        _day = from.date().day();
        _hour = from.time().hour();
        _minute = from.time().minute();
        // parsePattern() has to come before clampMoment(), which asks which fields have a column,
        // and the clamp before columnsFromMoment(), whose indexes assume a value within the
        // offered items.
        parsePattern();
        _ownStarted = true;
        clampMoment();
        columnsFromMoment();
        Q_EMIT changed();
        return;
    }
    startOnLogic(dateTime);
}

// ---- the wheels of the page's controller -----------------------------------------------------

void DatePickerViewState::startOnLogic(const QString &dateTime)
{
    DateSelectLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    const QString type = QString::fromLatin1(DateSelectLogic::typeName);
    if (!_logic && !registry.contains(type)) {
        // Owners of views are below every route id, so a route's release never takes this one.
        static int lastOwner = -2000000;
        // A view that registers a controller gets an owner id of its own, counting down from
        // -2000001, so release() gives back what this view put there.
        _owner = --lastOwner;
        _ownsLogic = registry.put(type, QString(), _owner);
    }
    _logic = DateSelectLogic::to();
    if (!_logic)
        return;
    // The controller's life belongs to C++ code, so the QML engine must not garbage-collect it
    // once it is handed to QML.
    QQmlEngine::setObjectOwnership(_logic.data(), QQmlEngine::CppOwnership);
    _logicWheels = {DateSelectLogic::year, DateSelectLogic::month, DateSelectLogic::day};
    if (_withTime)
        _logicWheels << DateSelectLogic::hour << DateSelectLogic::minute;
    // setDateInfo() reads the selected text, so the text has to be set first.
    _logic->setSelectedText(dateTime);
    _logic->setDateInfo();
    connect(_logic.data(), &DateSelectLogic::updated, this, &DatePickerViewState::onLogicUpdated,
            Qt::UniqueConnection);
    columnsFromLogic();
    Q_EMIT changed();
}

void DatePickerViewState::onLogicUpdated()
{
    columnsFromLogic();
    Q_EMIT changed();
}

void DatePickerViewState::columnsFromLogic()
{
    if (!_logic)
        return;
    // Kept so that picked() still has an answer after the controller is gone and the guarded
    // pointer has turned null.
    _lastPicked = _logic->selectedTextOrEmpty();
    _columns.clear();
    for (int wheel : std::as_const(_logicWheels)) {
        const auto which = DateSelectLogic::Wheel(wheel);
        // unitOf() has an empty text at 0, so the wheel number is shifted by one to reach its
        // unit.
        _columns.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(unitOf(wheel + 1))},
                                    {QStringLiteral("unit"), QString::fromLatin1(unitOf(wheel + 1))},
                                    {QStringLiteral("items"), _logic->listOf(which)},
                                    {QStringLiteral("index"), _logic->positionOf(which)}});
    }
}

int DatePickerViewState::turn(int column, int item)
{
    if (_ownStarted) {
        if (column < 0 || column >= _ownColumns.size() || _ownColumns.at(column).field == none)
            return -1;
        const Field field = _ownColumns.at(column).field;
        // Items count from the lowest value on offer: with a lowest month of 5, item 2 is month 7.
        // The answer is worked out again after the clamp, because the value may have been moved.
        valueOf(field) = lowest(field) + item;
        clampMoment();
        columnsFromMoment();
        Q_EMIT changed();
        return valueOf(field) - lowest(field);
    }
    // A picker whose controller went while it was open takes no further turns.
    if (!_logic || column < 0 || column >= _logicWheels.size())
        return -1;
    return _logic->selectItem(_logicWheels.at(column), item);
}

QString DatePickerViewState::picked() const
{
    if (_ownStarted)
        return padded(_year, 4) + QLatin1Char('-') + padded(_month, 2) + QLatin1Char('-') + padded(_day, 2)
            + QLatin1Char(' ') + padded(_hour, 2) + QLatin1Char(':') + padded(_minute, 2);
    return _logic ? _logic->selectedTextOrEmpty() : _lastPicked;
}

void DatePickerViewState::release()
{
    // The flag is cleared before the release, which makes a second call, such as the destructor's,
    // do nothing; a controller that was already in the registry is left alone.
    if (!_ownsLogic)
        return;
    _ownsLogic = false;
    ControllerRegistry::instance().releaseOwner(_owner);
}

// ---- the picker's own wheels ---------------------------------------------------------------

void DatePickerViewState::parsePattern()
{
    _ownColumns.clear();
    if (_pattern.isEmpty()) {
        QList<Field> fields{year, month, day};
        if (_withTime)
            fields << hour << minute;
        for (Field field : fields)
            _ownColumns.append(Column{QString(), QString::fromLatin1(unitOf(field)), field});
        return;
    }
    static const QRegularExpression token(QStringLiteral("y+|M+|d+|H+|m+"));
    // The pattern yyyy-M-d EEE,H gives the four columns yyyy, M, d EEE and H. The first token
    // found sets the field, so the third is a day wheel that also shows the weekday.
    for (const QString &part : _pattern.split(QRegularExpression(QStringLiteral("[-,]")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = token.match(part);
        Field field = none;
        if (match.hasMatch()) {
            switch (match.captured().at(0).unicode()) {
            case 'y': field = year; break;
            case 'M': field = month; break;
            case 'd': field = day; break;
            case 'H': field = hour; break;
            default: field = minute; break;
            }
        }
        // Text without a numeric token, such as EEE alone, becomes a column of field none: one
        // item that cannot be turned.
        _ownColumns.append(Column{part.trimmed(), QString(), field});
    }
}

int &DatePickerViewState::valueOf(Field field)
{
    switch (field) {
    case year: return _year;
    case month: return _month;
    case day: return _day;
    case hour: return _hour;
    default: return _minute;
    }
}

// With an earliest moment of 2024-05-20 14:30 and no first year, years start at 2024. Months start
// at 5 within 2024, days at 20 within that May, hours at 14 on that day and minutes at 30 within
// that hour. Anywhere later the usual start applies.
int DatePickerViewState::lowest(Field field) const
{
    const bool bounded = _earliest.isValid();
    const QDate e = _earliest.date();
    const QTime t = _earliest.time();
    switch (field) {
    case year: {
        const int first = _firstYear > 0 ? _firstYear : defaultFirstYear;
        return bounded ? std::max(first, e.year()) : first;
    }
    case month: return bounded && _year == e.year() ? e.month() : 1;
    case day: return bounded && _year == e.year() && _month == e.month() ? e.day() : 1;
    case hour: return bounded && QDate(_year, _month, _day) == e ? t.hour() : 0;
    case minute: return bounded && QDate(_year, _month, _day) == e && _hour == t.hour() ? t.minute() : 0;
    default: return 0;
    }
}

int DatePickerViewState::highest(Field field) const
{
    switch (field) {
    case year: {
        const int last = _lastYear > 0 ? _lastYear : currentYear();
        // An earliest moment can lie past the last year; the maximum keeps one year on offer and
        // the upper limit from falling below the lower, which std::clamp requires.
        return std::max(last, lowest(year));
    }
    case month: return 12;
    case day: return DateSelectDialogState::daysInMonth(_year, _month);
    case hour: return 23;
    case minute: return 59;
    default: return 0;
    }
}

// Each field is held between its lowest and highest item, from the year down: a turn onto the
// earliest year lifts an earlier month to the earliest one, and so on.
void DatePickerViewState::clampMoment()
{
    // The order matters because lowest() and highest() read the fields before this one: moving
    // from 2025-03 to 2024 with an earliest moment of 2024-05-20 first lifts the month to 5, and
    // the day is then compared within May.
    for (Field field : {year, month, day, hour, minute}) {
        bool shown = false;
        for (const Column &column : std::as_const(_ownColumns))
            shown = shown || column.field == field;
        // A field without a wheel keeps its start value unless that lies outside the days of the
        // month.
        if (!shown && field != day)
            continue;
        valueOf(field) = std::clamp(valueOf(field), lowest(field), highest(field));
    }
}

QString DatePickerViewState::itemText(const Column &column, int value) const
{
    if (column.text.isEmpty())
        return QString::number(value);
    // Works on copies in which one field is replaced by the item's value, so the weekday follows
    // the item and the picked moment stays untouched.
    int y = _year, mo = _month, d = _day, h = _hour, mi = _minute;
    switch (column.field) {
    case year: y = value; break;
    case month: mo = value; break;
    case day: d = value; break;
    case hour: h = value; break;
    case minute: mi = value; break;
    default: break;
    }
    // A month item is drawn with the currently picked day, which may not exist there: for day 31
    // and April the weekday is taken from April 30 instead of an invalid date.
    const QDate date(y, mo, std::min(d, DateSelectDialogState::daysInMonth(y, mo)));
    const QLocale locale = _weekdayLocale.value_or(
        QLocale(Messages::instance().languageCode() + QLatin1Char('_') + Messages::instance().countryCode()));
    static const QRegularExpression token(QStringLiteral("y+|M+|d+|H+|m+|E+"));
    QString out;
    qsizetype at = 0;
    for (auto it = token.globalMatch(column.text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += column.text.mid(at, match.capturedStart() - at);
        at = match.capturedEnd();
        const QString tok = match.captured();
        const int width = int(tok.size());
        switch (tok.at(0).unicode()) {
        case 'y': out += width == 2 ? padded(y % 100, 2) : QString::number(y); break;
        case 'M': out += width >= 2 ? padded(mo, 2) : QString::number(mo); break;
        case 'd': out += width >= 2 ? padded(d, 2) : QString::number(d); break;
        case 'H': out += width >= 2 ? padded(h, 2) : QString::number(h); break;
        case 'm': out += width >= 2 ? padded(mi, 2) : QString::number(mi); break;
        default:
            out += locale.dayName(date.dayOfWeek(), width >= 4 ? QLocale::LongFormat : QLocale::ShortFormat);
            break;
        }
    }
    return out + column.text.mid(at);
}

void DatePickerViewState::columnsFromMoment()
{
    _columns.clear();
    for (const Column &column : std::as_const(_ownColumns)) {
        QStringList items;
        int index = 0;
        if (column.field == none) {
            items << itemText(column, 0);
        } else {
            const int low = lowest(column.field);
            const int high = highest(column.field);
            for (int value = low; value <= high; ++value)
                items << itemText(column, value);
            // After the clamp the value is at least low, so the index points into items: day 22
            // with a lowest day of 20 is index 2.
            index = valueOf(column.field) - low;
        }
        _columns.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(unitOf(column.field))},
                                    {QStringLiteral("unit"), column.unit},
                                    {QStringLiteral("items"), items},
                                    {QStringLiteral("index"), index}});
    }
}

#include "moc_date_picker_view_state.cpp"

#include "moc_date_type.cpp"
