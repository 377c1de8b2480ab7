#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class AppTimer;
class WheelScrollController;

// The controller of the wheel date-time picker: the five wheel lists (year, month, day, hour,
// minute), their selected positions and the selected text "yyyy-MM-dd HH:mm". One controller
// serves every picker of a page: the picker that starts last sets the text and the lists.
class DateSelectLogic : public QObject {
    Q_OBJECT
    Q_PROPERTY(WheelScrollController *yearController READ yearController NOTIFY updated)
    Q_PROPERTY(WheelScrollController *monthController READ monthController NOTIFY updated)
    Q_PROPERTY(WheelScrollController *dayController READ dayController NOTIFY updated)
    Q_PROPERTY(WheelScrollController *hourController READ hourController NOTIFY updated)
    Q_PROPERTY(WheelScrollController *minuteController READ minuteController NOTIFY updated)
    Q_PROPERTY(QString selectedText READ selectedTextOrEmpty NOTIFY updated)
    Q_PROPERTY(QStringList minuteList READ minuteList NOTIFY updated)
    Q_PROPERTY(int minutePosition READ minutePosition WRITE setMinutePosition NOTIFY minutePositionChanged)
    Q_PROPERTY(QStringList hourList READ hourList NOTIFY updated)
    Q_PROPERTY(int hourPosition READ hourPosition WRITE setHourPosition NOTIFY hourPositionChanged)
    Q_PROPERTY(QStringList yearList READ yearList NOTIFY updated)
    Q_PROPERTY(int yearPosition READ yearPosition WRITE setYearPosition NOTIFY yearPositionChanged)
    Q_PROPERTY(QStringList monthList READ monthList NOTIFY updated)
    Q_PROPERTY(int monthPosition READ monthPosition WRITE setMonthPosition NOTIFY monthPositionChanged)
    Q_PROPERTY(QStringList dayList READ dayList NOTIFY updated)
    Q_PROPERTY(int dayPosition READ dayPosition WRITE setDayPosition NOTIFY dayPositionChanged)
public:
    static constexpr auto typeName = "DateSelectLogic";
    // The wheels in their order on the picker.
    enum Wheel { year, month, day, hour, minute };
    Q_ENUM(Wheel)

    explicit DateSelectLogic(QObject *parent = nullptr);
    ~DateSelectLogic() override;

    static void registerType();
    // The registered controller; nullptr when none is registered.
    static DateSelectLogic *to();

    // Starts the observers of the positions. Run once by the factory.
    void onInit();
    // Stops the observers and releases the wheel controllers.
    void onClose();

    WheelScrollController *yearController() const { return yearController_; }
    WheelScrollController *monthController() const { return monthController_; }
    WheelScrollController *dayController() const { return dayController_; }
    WheelScrollController *hourController() const { return hourController_; }
    WheelScrollController *minuteController() const { return minuteController_; }
    WheelScrollController *controllerOf(Wheel wheel) const;

    std::optional<QString> selectedText() const { return selectedText_; }
    QString selectedTextOrEmpty() const { return selectedText_.value_or(QString()); }
    void setSelectedText(std::optional<QString> text) { selectedText_ = std::move(text); }

    QStringList minuteList() const { return minuteList_; }
    QStringList hourList() const { return hourList_; }
    QStringList yearList() const { return yearList_; }
    QStringList monthList() const { return monthList_; }
    QStringList dayList() const { return dayList_; }
    int minutePosition() const { return minutePosition_; }
    int hourPosition() const { return hourPosition_; }
    int yearPosition() const { return yearPosition_; }
    int monthPosition() const { return monthPosition_; }
    int dayPosition() const { return dayPosition_; }
    void setMinutePosition(int position);
    void setHourPosition(int position);
    void setYearPosition(int position);
    void setMonthPosition(int position);
    void setDayPosition(int position);
    QStringList listOf(Wheel wheel) const;
    int positionOf(Wheel wheel) const;
    void setPositionOf(Wheel wheel, int position);

    // Rebuilds every list and position from the selected text, then attaches the wheel listeners.
    void setDateInfo();
    // Rebuilds the day list for the selected year and month; with a day text, that day is chosen.
    void getDaysList(const std::optional<QString> &day = std::nullopt);
    // Recomposes the selected text from the lists and positions.
    void setSelectStr();

    // The listeners of the five wheels: one step from the stored position per notification.
    void manageYearScroll() { manageScroll(year); }
    void manageMounthScroll() { manageScroll(month); }
    void manageDayScroll() { manageScroll(day); }
    void manageHourScroll() { manageScroll(hour); }
    void manageMinuteScroll() { manageScroll(minute); }

    // A picker's wheel now stands on `item`: its controller is told (the listener's one-step
    // exchange runs), the position takes where the wheel ends and the text is recomposed at once.
    // Answers the item the wheel ends on.
    Q_INVOKABLE int selectItem(int wheel, int item);

Q_SIGNALS:
    // Lists, positions, controllers or the text changed: bound views rebuild.
    void updated();
    void minutePositionChanged();
    void hourPositionChanged();
    void yearPositionChanged();
    void monthPositionChanged();
    void dayPositionChanged();

private:
    void manageScroll(Wheel wheel);
    void replaceController(Wheel wheel, int firstItem);
    void attachListeners();
    void stopObservers();

    // Field names follow the controller's published names; the trailing underscore keeps them
    // apart from the accessors.
    WheelScrollController *yearController_ = nullptr;
    WheelScrollController *monthController_ = nullptr;
    WheelScrollController *dayController_ = nullptr;
    WheelScrollController *hourController_ = nullptr;
    WheelScrollController *minuteController_ = nullptr;
    std::optional<QString> selectedText_;
    QStringList minuteList_;
    int minutePosition_ = 0;
    QStringList hourList_;
    int hourPosition_ = 0;
    QStringList yearList_;
    int yearPosition_ = 0;
    QStringList monthList_;
    int monthPosition_ = 1;
    QStringList dayList_;
    int dayPosition_ = 0;

    // The quiet times of the position observers.
    QPointer<AppTimer> _monthQuiet;
    QPointer<AppTimer> _yearQuiet;
    QPointer<AppTimer> _textQuiet;
};
