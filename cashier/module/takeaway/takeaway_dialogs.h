#pragma once

#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_product_manager_logic.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The takeaway orders' and stores' dialogs.
namespace TakeawayDialogs {

// The reason (and refund) dialog of an order action: its texts, the reasons offered, whether it
// confirms a refund (with the two print switches), and the detail pane's controller it acts on.
struct ManagerInputs {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString contentTile MEMBER contentTile)
    Q_PROPERTY(bool isRefund MEMBER isRefund)
    Q_PROPERTY(QString reasonString MEMBER reasonString)
    Q_PROPERTY(QStringList reasonlist MEMBER reasonlist)
    Q_PROPERTY(TakeAwayDetailLogic *pageLogic MEMBER pageLogic)

public:
    QString title;
    QString contentTile;
    bool isRefund = false;
    QString reasonString;
    QStringList reasonlist;
    TakeAwayDetailLogic *pageLogic = nullptr;
};

// A platform's binding or unbinding page handed to the browser: its address, what it does, the
// platform and the client it runs on.
struct OnWindowInputs {
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString takeAwayType MEMBER takeAwayType)
    Q_PROPERTY(QString platformType MEMBER platformType)
    Q_PROPERTY(QString clientType MEMBER clientType)

public:
    QString url;
    QString takeAwayType;
    QString platformType;
    QString clientType = QStringLiteral("Windows");
};

// The Douyin binding's guide and authorisation: whether the bindings are read again afterwards.
struct DouYinInputs {
    Q_GADGET
    Q_PROPERTY(bool isRefresh MEMBER isRefresh)

public:
    bool isRefresh = false;
};

// The JD stores to choose from (records in their JSON form).
struct ShopListInputs {
    Q_GADGET
    Q_PROPERTY(QVariantList shopList MEMBER shopList)

public:
    QVariantList shopList;
};

// The kitchen printing of the selected takeaway goods: the goods page's controller it works on.
struct KitchenStallInputs {
    Q_GADGET
    Q_PROPERTY(TakeAwayProductManagerLogic *pageLogic MEMBER pageLogic)

public:
    TakeAwayProductManagerLogic *pageLogic = nullptr;
};

// An order action's reason, opened for the view it is asked from.
extern const DialogKind<ManagerInputs, void> manager;
// A platform's page in the browser, opened for the view it is asked from.
extern const DialogKind<OnWindowInputs, void> onWindow;
// The Douyin binding's guide and its authorisation.
extern const DialogKind<DouYinInputs, void> bindDouYin;
extern const DialogKind<DouYinInputs, void> bindDouYinEmpower;
// The JD store chosen (its record), none when cancelled.
extern const DialogKind<ShopListInputs, QVariantMap> shopList;
// The JD merchant ID typed (trimmed), none when cancelled.
extern const DialogKind<NoDialogInputs, QString> shopJdsq;
// The kitchen printing of the selected goods.
extern const DialogKind<KitchenStallInputs, void> kitchenStall;

void add();

} // namespace TakeawayDialogs
