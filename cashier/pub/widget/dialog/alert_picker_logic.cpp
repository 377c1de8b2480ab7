/*
 * Keeps the picked hour of the sheet and ends the sheet once, by confirm or cancel.
 */
#include "pub/widget/dialog/alert_picker_logic.h"

// _selectIndex is initialised after _selectStr, in member order, so it reads the text already
// moved in.
AlertPickerLogic::AlertPickerLogic(QString selectStr, std::function<void(QString)> onSelect, QObject *parent)
    : QObject(parent)
    , _selectStr(std::move(selectStr))
    , _onSelect(std::move(onSelect))
    , _selectIndex(indexOf(_selectStr))
{
}

QStringList AlertPickerLogic::hourList()
{
    static const QStringList hours = [] {
        QStringList out;
        for (int h = 0; h < 24; ++h)
            out << QStringLiteral("%1:00:00").arg(h, 2, 10, QLatin1Char('0'));
        return out;
    }();
    return hours;
}

int AlertPickerLogic::indexOf(const QString &text) { return std::max<qsizetype>(0, hourList().indexOf(text)); }

void AlertPickerLogic::setSelectIndex(int index)
{
    // Keeps the index valid for the at() in confirm().
    if (index < 0 || index >= hourList().size() || index == _selectIndex)
        return;
    _selectIndex = index;
    Q_EMIT selectIndexChanged();
}

void AlertPickerLogic::confirm()
{
    if (_done)
        return;
    // Set before the callback, so a confirm or cancel from inside it does nothing.
    _done = true;
    // The callback runs before the sheet closes.
    if (_onSelect)
        _onSelect(hourList().at(_selectIndex));
    _handle.close();
}

void AlertPickerLogic::cancel()
{
    if (_done)
        return;
    _done = true;
    _handle.close();
}

#include "moc_alert_picker_logic.cpp"
