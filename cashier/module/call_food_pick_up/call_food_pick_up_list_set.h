#pragma once

// The registry names of one call-number screen's five controllers. The full-screen page and the
// pop-up run the same controller classes, each under its own names, so that the two never share
// an instance: the page's are put by its route binding, the pop-up's by the dialog that shows it.
struct CallFoodPickUpListSet {
    const char *mainType;
    const char *listType;
    const char *searchType;
    const char *historyListType;
    const char *historySearchType;

    static const CallFoodPickUpListSet &page()
    {
        static constexpr CallFoodPickUpListSet names{
            "CallFoodPickUpMainLogic", "CallFoodPickUpListViewLogic", "CallFoodPickUpNumberSearchLogic",
            "CallFoodPickUpHistoryOrderListViewLogic", "CallFoodPickUpHistoryOrderNumberSearchLogic"};
        return names;
    }
    static const CallFoodPickUpListSet &alert()
    {
        static constexpr CallFoodPickUpListSet names{
            "CallFoodPickUpAlertMainLogic", "CallFoodPickUpAlertListViewLogic", "CallFoodPickUpAlertNumberSearchLogic",
            "CallFoodPickUpAlertHistoryOrderListViewLogic", "CallFoodPickUpAlertHistoryOrderNumberSearchLogic"};
        return names;
    }
};
