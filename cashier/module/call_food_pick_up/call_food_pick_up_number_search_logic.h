#pragma once

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

#include "module/call_food_pick_up/call_food_pick_up_list_set.h"

class AppTimer;
class CallFoodPickUpListViewLogic;

// The number keypad beside the current call list: up to six typed characters, which narrow the
// list 300 ms after the last change, and the button that calls the number found. The view
// rebuilds in three parts: the typed number ("searchNumber"), the clear icon ("searchClear") and
// the call button ("searchButton"); every change of the input announces all three. The history's
// keypad narrows the history; the page and the pop-up each run their own pair, which reaches its
// list through its screen's `CallFoodPickUpListSet`.
class CallFoodPickUpNumberSearchLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding or the pop-up's controller")
    Q_PROPERTY(QString inputNumber READ inputNumber NOTIFY searchNumberChanged)
    Q_PROPERTY(bool clearVisible READ clearVisible NOTIFY searchClearChanged)
    Q_PROPERTY(QColor callButtonColor READ callButtonColor NOTIFY searchButtonChanged)
public:
    static constexpr const char *typeName = "CallFoodPickUpNumberSearchLogic";
    static constexpr int maxInputLength = 6;
    static constexpr int searchDelayMs = 300;

    explicit CallFoodPickUpNumberSearchLogic(const CallFoodPickUpListSet &set = CallFoodPickUpListSet::page(),
                                             QObject *parent = nullptr);
    ~CallFoodPickUpNumberSearchLogic() override;
    // The factories of the page's keypads, both tabs.
    static void registerType();
    // The registered controller; one is registered and made when none is.
    static CallFoodPickUpNumberSearchLogic *to();

    QString inputNumber() const { return _inputNumber; }
    bool clearVisible() const { return !_inputNumber.isEmpty(); }
    QColor callButtonColor() const;
    bool searchPending() const;

    void onInit();
    void onClose();

    Q_INVOKABLE void numberInput(const QString &key);
    Q_INVOKABLE void numberBackSpace();
    Q_INVOKABLE void clearInputNumber();
    Q_INVOKABLE void callSearchNumberTapped() { callSearchNumber(); }
    QCoro::Task<> callSearchNumber();

Q_SIGNALS:
    void searchNumberChanged();
    void searchClearChanged();
    void searchButtonChanged();

protected:
    CallFoodPickUpNumberSearchLogic(const CallFoodPickUpListSet &set, bool history, QObject *parent);

private:
    // The list this keypad narrows, its screen's: on the page the current list only while it is
    // registered, the history made when missing.
    CallFoodPickUpListViewLogic *_list() const;
    void _workerTask();
    void _setInput(const QString &text);
    void _announce();

    const CallFoodPickUpListSet &_set;
    const bool _history;
    QString _inputNumber;
    AppTimer *_searchWorker = nullptr;
};

// The history's keypad.
class CallFoodPickUpHistoryOrderNumberSearchLogic : public CallFoodPickUpNumberSearchLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding or the pop-up's controller")
public:
    static constexpr const char *typeName = "CallFoodPickUpHistoryOrderNumberSearchLogic";
    explicit CallFoodPickUpHistoryOrderNumberSearchLogic(const CallFoodPickUpListSet &set = CallFoodPickUpListSet::page(),
                                                         QObject *parent = nullptr)
        : CallFoodPickUpNumberSearchLogic(set, true, parent)
    {
    }
    // The page's history keypad; one is registered and made when none is.
    static CallFoodPickUpHistoryOrderNumberSearchLogic *to();
};
