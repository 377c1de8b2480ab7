#pragma once

#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"

// The call history: the finished rows ("2", "3") in the server's history order, with the current
// list's search, refresh and row texts. Its one row button calls a number again; the status goes
// back to "1" quietly once the success toast has gone, and the row then moves to the current list.
class CallFoodPickUpHistoryOrderListViewLogic : public CallFoodPickUpListViewLogic {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding or the pop-up's controller")
public:
    static constexpr const char *typeName = "CallFoodPickUpHistoryOrderListViewLogic";

    explicit CallFoodPickUpHistoryOrderListViewLogic(const CallFoodPickUpListSet &set = CallFoodPickUpListSet::page(),
                                                     QObject *parent = nullptr);
    // The factory of the page's history.
    static void registerType();
    // The page's history; one is registered and made when none is.
    static CallFoodPickUpHistoryOrderListViewLogic *to();
};
