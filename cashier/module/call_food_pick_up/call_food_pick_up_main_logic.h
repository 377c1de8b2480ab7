#pragma once

#include "module/call_food_pick_up/call_food_pick_up_list_set.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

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

class CallFoodPickUpHistoryOrderListViewLogic;
class CallFoodPickUpListViewLogic;
class CallFoodPickUpNumberSearchLogic;
Q_MOC_INCLUDE("module/call_food_pick_up/call_food_pick_up_history_order_list_view_logic.h")
Q_MOC_INCLUDE("module/call_food_pick_up/call_food_pick_up_list_view_logic.h")
Q_MOC_INCLUDE("module/call_food_pick_up/call_food_pick_up_number_search_logic.h")

// The controller of a call-number screen: the page's (registered as "CallFoodPickUpMainLogic", its
// other controllers put beside it by the page's route binding) or a pop-up's (made for the opening,
// owning the pop-up's other four controllers, which it makes on first use and which die with it).
// Each works on the lists of its own screen. The history is shown only after the staff permission
// gate granted it, on every tap.
class CallFoodPickUpMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding or the pop-up")
    // The shop's logo for the personal-centre button; empty keeps its picture.
    Q_PROPERTY(QString shopLogo READ shopLogo CONSTANT)
    // The screen's other controllers, for its tab views.
    Q_PROPERTY(CallFoodPickUpListViewLogic *listLogic READ listLogic CONSTANT)
    Q_PROPERTY(CallFoodPickUpNumberSearchLogic *searchLogic READ searchLogic CONSTANT)
    Q_PROPERTY(CallFoodPickUpHistoryOrderListViewLogic *historyListLogic READ historyListLogic CONSTANT)
    Q_PROPERTY(CallFoodPickUpNumberSearchLogic *historySearchLogic READ historySearchLogic CONSTANT)
public:
    static constexpr const char *typeName = "CallFoodPickUpMainLogic";

    enum class Screen { page, popUp };
    explicit CallFoodPickUpMainLogic(Screen screen = Screen::page, QObject *parent = nullptr);
    ~CallFoodPickUpMainLogic() override;
    static void registerType();
    // The page's controller; one is registered and made when none is.
    static CallFoodPickUpMainLogic *to();

    const CallFoodPickUpListSet &set() const { return *_set; }
    QString shopLogo() const;
    CallFoodPickUpListViewLogic *listLogic() const;
    CallFoodPickUpNumberSearchLogic *searchLogic() const;
    CallFoodPickUpHistoryOrderListViewLogic *historyListLogic() const;
    CallFoodPickUpNumberSearchLogic *historySearchLogic() const;

    // Made by the first call and kept for the controller's life.
    Q_INVOKABLE CallFoodPickUpTabController *getTabController();
    // The tab bar's tap, after the bar moved its selection to `index`.
    Q_INVOKABLE void changeSelectIndexTapped(int index) { changeSelectIndex(index); }
    QCoro::Task<> changeSelectIndex(int index);
    // The back arrow of the page.
    Q_INVOKABLE void leave();
    // A tap on the page that no control took.
    Q_INVOKABLE void closeKeyBoard();
    // The pop-up bar's cross: closes the dialog that shows this controller, through onCloseDialog
    // when its opener set one, else by asking its view (closeRequested).
    Q_INVOKABLE void closeDialog();
    std::function<void()> onCloseDialog;

Q_SIGNALS:
    void closeRequested();

private:
    class OwnListSet;
    // The pop-up's own set; none on the page.
    std::unique_ptr<OwnListSet> _own;
    const CallFoodPickUpListSet *_set = nullptr;
    CallFoodPickUpTabController *_tabController = nullptr;
};
