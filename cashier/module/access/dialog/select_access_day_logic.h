#pragma once

// The storage period dialogs: the period dialog (six fixed periods and one custom period, for a
// new deposit or for the renewal of a storage order) and the custom-days entry. The period comes
// back as a number of days, -1 for permanent storage.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <optional>

// The uses of the period dialog (its `dayType`).
namespace SelectAccessDayType {
inline constexpr QLatin1StringView deposit{"deposit"};     // the storage period of a new deposit
inline constexpr QLatin1StringView extension{"extension"}; // the extension of a storage order
} // namespace SelectAccessDayType

// The uses of the custom-days dialog (its `dayType`): the label of its entry row and its empty toast.
namespace CustomAccessDayType {
inline constexpr QLatin1StringView deposit{"deposit"};
inline constexpr QLatin1StringView extension{"extension"};
} // namespace CustomAccessDayType

// One choosable period: its label, translated when made, and its days (-1: permanent).
struct DayItem {
    QString dayLabel;
    int dayCount = 0;
};

class SelectAccessDayLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the storage period dialog")
    Q_PROPERTY(QVariant selectDay READ selectDayValue NOTIFY changed)
    Q_PROPERTY(QVariantList dayItems READ dayItemList CONSTANT)
    Q_PROPERTY(bool hasCustomDay READ hasCustomDay NOTIFY changed)
    Q_PROPERTY(QString customDayLabel READ customDayLabel NOTIFY changed)
    Q_PROPERTY(bool customDaySelected READ customDaySelected NOTIFY changed)
public:
    static constexpr int permanent = -1;

    explicit SelectAccessDayLogic(QObject *parent = nullptr);

    std::optional<int> selectDay() const { return _selectDay; }
    QVariant selectDayValue() const { return _selectDay ? QVariant(*_selectDay) : QVariant(); }
    const QList<DayItem> &dayItems() const { return _dayItems; }
    QVariantList dayItemList() const;
    const std::optional<DayItem> &customDayItem() const { return _customDayItem; }
    bool hasCustomDay() const { return _customDayItem.has_value(); }
    QString customDayLabel() const { return _customDayItem ? _customDayItem->dayLabel : QString(); }
    bool customDaySelected() const { return _customDayItem && _selectDay == _customDayItem->dayCount; }

    // Selects `days` (nothing for none); a number that is no fixed period becomes the custom one.
    Q_INVOKABLE void changeSelectDay(const QVariant &days);
    void selectDays(std::optional<int> days);
    Q_INVOKABLE void addCustomDays(int days);
    // Removes the custom period and leaves nothing chosen.
    Q_INVOKABLE void deleteCustomDay();
    // The custom tile: selects the custom period, or asks for its days first when there is none.
    Q_INVOKABLE void tapCustomDay(const QString &dayType);
    // Close the dialog of `view` with the chosen days, or toast that none is chosen.
    Q_INVOKABLE void confirm(QQuickItem *view);
    Q_INVOKABLE void extensionConfirm(QQuickItem *view);

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> _askCustomDays(QString dayType);
    void _closeWithChoice(QQuickItem *view, const char *noChoiceToast);

    std::optional<int> _selectDay;
    QList<DayItem> _dayItems;
    std::optional<DayItem> _customDayItem;
};

// The custom-days entry: digits only, no number but "0" itself starting with 0, from 0 to 10000.
class CustomAccessDayState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dayType MEMBER _dayType NOTIFY changed)
public:
    static constexpr qint64 maxDays = 10000;
    // How far below the top of the screen the maximum toast stands, in design units.
    static constexpr double maxToastOffset = 100;

    explicit CustomAccessDayState(QObject *parent = nullptr);

    // The text kept of what was typed.
    Q_INVOKABLE static QString keptText(const QString &typed);
    // Closes the dialog of `view` with the days, or toasts why they are not taken.
    Q_INVOKABLE void confirm(QQuickItem *view, const QString &text);

Q_SIGNALS:
    void changed();

private:
    QString _dayType = QString(CustomAccessDayType::deposit);
};
