#pragma once

#include "module/call_food_pick_up/call_food_pick_up_list_set.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <functional>

// The selection of the call-number screen's two tabs (0 the current list, 1 the history) and the
// tab that was selected before the last move.
class CallFoodPickUpTabController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number screen's controller")
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int length READ length CONSTANT)
public:
    explicit CallFoodPickUpTabController(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
    int index() const { return _index; }
    int previousIndex() const { return _previousIndex; }
    int length() const { return 2; }
    // Moves the selection; the tab bar moves it before it reports the tap.
    Q_INVOKABLE void animateTo(int index);

Q_SIGNALS:
    void indexChanged();

private:
    int _index = 0;
    int _previousIndex = 0;
};

// The controller of the call-number screen: the page's (registered as "CallFoodPickUpMainLogic")
// or the pop-up's ("CallFoodPickUpAlertMainLogic"); each works on the lists of its own set.
// The history is shown only after the staff permission gate granted it, on every tap.
class CallFoodPickUpMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding or the pop-up")
    // The shop's logo for the personal-centre button; empty keeps its picture.
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
public:
    static constexpr const char *typeName = "CallFoodPickUpMainLogic";

    explicit CallFoodPickUpMainLogic(const CallFoodPickUpListSet &set = CallFoodPickUpListSet::page(),
                                     QObject *parent = nullptr);
    static void registerType();
    // The page's controller; one is registered and made when none is.
    static CallFoodPickUpMainLogic *to();
    // The controller registered under `type`, registered and made when absent.
    static CallFoodPickUpMainLogic *of(const char *type);

    const CallFoodPickUpListSet &names() const { return _set; }
    QString shopLogo() const;

    // Made by the first call and kept for the controller's life.
    Q_INVOKABLE CallFoodPickUpTabController *getTabController();
    // The tab bar's tap, after the bar moved its selection to `index`.
    Q_INVOKABLE void changeSelectIndexTapped(int index) { changeSelectIndex(index); }
    QCoro::Task<> changeSelectIndex(int index);
    // The back arrow of the page.
    Q_INVOKABLE void leave();
    // A tap on the page that no control took.
    Q_INVOKABLE void closeKeyBoard();
    // The pop-up bar's cross: closes the dialog that shows this controller.
    Q_INVOKABLE void closeDialog();
    std::function<void()> onCloseDialog;

private:
    const CallFoodPickUpListSet &_set;
    CallFoodPickUpTabController *_tabController = nullptr;
};
