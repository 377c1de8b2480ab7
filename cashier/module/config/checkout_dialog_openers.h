#pragma once

// The checkout dialogs that screens below the checkouts open (the pay keypad, the goods list, the
// personal centre). The checkout dialogs install their openers at start; without one nothing opens
// (logged once) and a question counts as not answered.

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class CheckoutDialogOpeners {
public:
    CheckoutDialogOpeners() = delete;

    // Whether to go on though the activity `name` loses effect: true once agreed, none when closed.
    using DiscountConflict = std::function<QCoro::Task<std::optional<bool>>(QString name)>;
    // The activity tags of one goods item.
    using MarketingTags = std::function<void(QStringList tags)>;
    // The pay-first counter's order way (of the fast-food shop's counter when `isFromQuickMeal`).
    using OrderWay = std::function<void(bool isFromQuickMeal)>;

    static QCoro::Task<std::optional<bool>> askDiscountConflict(QString name);
    static void showMarketingTags(QStringList tags);
    static void chooseOrderWay(bool isFromQuickMeal);

    static void setDiscountConflict(DiscountConflict opener);
    static void setMarketingTags(MarketingTags opener);
    static void setOrderWay(OrderWay opener);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
