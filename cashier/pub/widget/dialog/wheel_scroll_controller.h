#pragma once

#include <QObject>

#include <optional>

// The one-step rule of the date wheels: a wheel whose stored position is `stored` and that now
// stands on `item` is sent one item from `stored` towards `item`; nothing when it stands on the
// stored position already. The wheel's listener stores `item` before the jump, so a fast fling
// ends after a few exchanges on an item between the start and the fling's end.
inline std::optional<int> wheelOneStep(int stored, int item)
{
    if (item == stored)
        return std::nullopt;
    return item > stored ? stored + 1 : stored - 1;
}

// The scroll state of one wheel: the item it stands on. A jump moves it there at once and tells
// the listeners, as a scroll of the wheel would.
class WheelScrollController : public QObject {
    Q_OBJECT
    Q_PROPERTY(int initialItem READ initialItem CONSTANT)
    Q_PROPERTY(int selectedItem READ selectedItem NOTIFY scrolled)
public:
    explicit WheelScrollController(int initialItem = 0, QObject *parent = nullptr)
        : QObject(parent), _initialItem(initialItem), _selectedItem(initialItem)
    {
    }

    int initialItem() const { return _initialItem; }
    int selectedItem() const { return _selectedItem; }
    // The wheel was scrolled (by hand or by a jump) onto `item`.
    Q_INVOKABLE void jumpToItem(int item)
    {
        _selectedItem = item;
        Q_EMIT scrolled();
    }

Q_SIGNALS:
    void scrolled();

private:
    int _initialItem;
    int _selectedItem;
};
