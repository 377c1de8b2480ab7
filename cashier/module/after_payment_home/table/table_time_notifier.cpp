/*
 * Gives QML one shared clock value and the text for the time passed since a table's start. The
 * minute tick of the app-wide timer is passed on as this object's own change signal, so bindings
 * on the clock value follow it.
 */
#include "module/after_payment_home/table/table_time_notifier.h"

#include "intl/messages.h"
#include "pub/manager/app_global_timer_manager.h"

TableTimeNotifier &TableTimeNotifier::instance()
{
    static auto *notifier = new TableTimeNotifier();
    return *notifier;
}

TableTimeNotifier *TableTimeNotifier::create(QQmlEngine *, QJSEngine *)
{
    TableTimeNotifier *n = &instance();
    // The object is shared with C++ through instance(), so the QML engine must not delete it when
    // the engine goes away.
    QQmlEngine::setObjectOwnership(n, QQmlEngine::CppOwnership);
    return n;
}

TableTimeNotifier::TableTimeNotifier()
{
    connect(&AppGlobalTimerManager::instance(), &AppGlobalTimerManager::minuteTickChanged, this,
            &TableTimeNotifier::clockValueChanged);
}

qint64 TableTimeNotifier::clockValue() const { return AppGlobalTimerManager::instance().minuteTick().toMSecsSinceEpoch(); }

QString TableTimeNotifier::elapsedText(qint64 clockMs, qint64 startMs)
{
    // Divisions drop the remainder: 7,500,000 ms is 125 minutes, giving 2 hours and a rest of 5,
    // while 7,200,000 ms leaves no rest and reads as 2 hours.
    const qint64 elapsed = clockMs - startMs;
    const qint64 minutes = elapsed / 60000;
    if (minutes <= 59)
        return Messages::text(QStringLiteral("howManyMinutes"), {QString::number(minutes)});
    const qint64 hours = elapsed / 3600000;
    const qint64 rest = minutes - hours * 60;
    if (rest != 0)
        return Messages::text(QStringLiteral("fewHoursAndMinutes"), {QString::number(hours), QString::number(rest)});
    return Messages::text(QStringLiteral("forHours"), {QString::number(hours)});
}

#include "moc_table_time_notifier.cpp"
