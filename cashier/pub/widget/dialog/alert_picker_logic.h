#pragma once

#include "pub/widget/dialog/dialog_handle.h"

#include <QObject>
#include <QStringList>

#include <functional>

// The hour picker sheet: one wheel of the 24 whole hours. "determine" reports the hour under the
// wheel's selection line, then closes the sheet; "cancel" only closes it.
class AlertPickerLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList hours READ hours CONSTANT)
    Q_PROPERTY(int selectIndex READ selectIndex WRITE setSelectIndex NOTIFY selectIndexChanged)
    Q_PROPERTY(QString selectStr READ selectStr CONSTANT)
public:
    AlertPickerLogic(QString selectStr, std::function<void(QString)> onSelect, QObject *parent = nullptr);

    // "00:00:00" to "23:00:00".
    static QStringList hourList();
    // The index of `text` in the hour list, 0 when it is none of them.
    static int indexOf(const QString &text);

    QStringList hours() const { return hourList(); }
    int selectIndex() const { return _selectIndex; }
    // The wheel moved another item under its selection line.
    void setSelectIndex(int index);
    QString selectStr() const { return _selectStr; }
    void setHandle(const DialogHandle &handle) { _handle = handle; }

    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void selectIndexChanged();

private:
    QString _selectStr;
    std::function<void(QString)> _onSelect;
    int _selectIndex = 0;
    DialogHandle _handle;
    bool _done = false;
};
