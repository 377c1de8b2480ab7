#pragma once

class CallFoodPickUpHistoryOrderListViewLogic;
class CallFoodPickUpListViewLogic;
class CallFoodPickUpNumberSearchLogic;

// How the controllers of one call-number screen reach each other. The same controller classes
// serve the full-screen page and the pop-up, each screen's working on the lists of its own set, so
// that the two never share an instance: the page's are put in the app's registry by its route
// binding and found there under their type names; the pop-up's belong to its main controller,
// which is made for the opening and makes each of them on first use.
class CallFoodPickUpListSet {
public:
    virtual ~CallFoodPickUpListSet() = default;
    // The current list; none while the page's is not registered.
    virtual CallFoodPickUpListViewLogic *list() const = 0;
    // The current list's keypad, the history and the history's keypad: made when missing.
    virtual CallFoodPickUpNumberSearchLogic *search() const = 0;
    virtual CallFoodPickUpHistoryOrderListViewLogic *history() const = 0;
    virtual CallFoodPickUpNumberSearchLogic *historySearch() const = 0;

    // The page's set.
    static const CallFoodPickUpListSet &page();
};
