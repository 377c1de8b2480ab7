#pragma once

#include "pub/entity/takeaway/query_takeout_shop_detail_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QCoro/QCoroTask>

#include <array>
#include <optional>

class TakeAwayPageMainLogic;

// The controller of the takeaway settings tab: the four platforms' stores (Meituan, Eleme, Douyin,
// JD) as the server reports them, read once per platform and kept until a change reads them again;
// opening or closing the store, whether this cashier takes the orders and how they are accepted,
// and unbinding the store. Every change passes the staff permission gate first.
class TakeAwayAdministrationSettingsLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("put by the takeaway page's route")
    Q_PROPERTY(QStringList platformNames READ platformNames CONSTANT)
    Q_PROPERTY(int selectPos READ selectPos NOTIFY updated)
    Q_PROPERTY(int thirdShopType READ thirdShopType NOTIFY updated)
    // The pane of the selected platform: the go-bind view while it is not bound, nothing while its
    // store has not been read, else the store.
    Q_PROPERTY(bool selectedBound READ selectedBound NOTIFY updated)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY updated)
    Q_PROPERTY(QVariantMap header READ header NOTIFY updated)
    Q_PROPERTY(bool storeOpen READ storeOpen NOTIFY updated)
    // Rows of four texts (label, value, label, value) of the selected platform's table.
    Q_PROPERTY(QVariantList tableRows READ tableRows NOTIFY updated)
    // Eleme's cooking time ("--" without one); empty for the other platforms.
    Q_PROPERTY(QString cookingTime READ cookingTime NOTIFY updated)
    Q_PROPERTY(bool isTakeOrders READ isTakeOrders NOTIFY updated)
    Q_PROPERTY(bool acceptsAutomatically READ acceptsAutomatically NOTIFY updated)
    Q_PROPERTY(bool acceptsByHand READ acceptsByHand NOTIFY updated)
public:
    static constexpr const char *typeName = "TakeAwayAdministrationSettingsLogic";
    static constexpr int platformCount = 4;
    // The platforms by their position in the list.
    enum Position { meituan = 0, eleme = 1, douyin = 2, jd = 3 };
    using Detail = QueryTakeoutShopDetail;
    using AcceptTimes = QList<QueryTakeoutShopDetail::DouYinTakeoutConfig::OrderAcceptTime>;

    explicit TakeAwayAdministrationSettingsLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered when none is.
    static TakeAwayAdministrationSettingsLogic *to();
    // Lets the settings follow the takeaway page: they load once the page finds a bound store and
    // rebuild when its binding states change. Either side may exist first.
    static void follow(TakeAwayPageMainLogic *page);

    // Reads the device's takeaway settings (not awaited); the switch starts from what is known now.
    void onInit();

    // The platform type code ("thirdShopType") of a list position: 1, 2, 7, 9.
    static int typeOfPosition(int position);
    // The Douyin accept-time text: each entry's weekday, start and end run together, joined by ";".
    static QString getOrderAcceptTimeStr(const std::optional<AcceptTimes> &times);
    // The address of Meituan's unbinding page: the shop's identity and the login token.
    static QString meituanUnbindUrl();

    QStringList platformNames() const { return _platformNames; }
    int selectPos() const { return _selectPos; }
    int thirdShopType() const { return _thirdShopType; }
    bool selectedBound() const;
    const std::optional<Detail> &currentDetail() const { return _currentDetail; }
    const std::optional<Detail> &storedDetail(int position) const { return _details.at(std::size_t(position)); }
    bool hasDetail() const { return _currentDetail.has_value(); }
    QVariantMap header() const;
    bool storeOpen() const;
    QVariantList tableRows() const;
    QString cookingTime() const;
    bool isTakeOrders() const { return _isTakeOrders; }
    bool acceptsAutomatically() const;
    bool acceptsByHand() const;

    // Reads the selected platform's store when `refresh`, or when it is bound and was never read.
    // Ends once the reply has been handled.
    QCoro::Task<> fetchApi(bool refresh = false);
    Q_INVOKABLE void changeSelectPos(int position);

    // The server's changes of the selected platform; a true answer reads the store again.
    QCoro::Task<> modifyAcceptOrderType(int acceptOrderType);
    QCoro::Task<> modifyTakeoutShopStatus(int shopStatus);
    QCoro::Task<> updateDouYinAcceptStatus(QString status);
    // Takes or stops taking the orders on this cashier; the switch returns when the device refuses.
    QCoro::Task<> setTakeOrders(bool takeOrders);
    // Each asks its question first; a true answer marks the platform unbound on the page and asks
    // the page to query that platform again.
    QCoro::Task<> elmShopUnbind();
    QCoro::Task<> douYinTakeoutUnBind();
    QCoro::Task<> jdShopUnbind();
    // Meituan is unbound on the server's page, through the browser hand-over dialog.
    QCoro::Task<> meituanWebUnbind(QPointer<QQuickItem> context);

    // The view's taps, each behind its permission gate.
    QCoro::Task<> tapStoreState();
    QCoro::Task<> tapTakeOrders(bool takeOrders);
    QCoro::Task<> tapAcceptType(int acceptOrderType);
    QCoro::Task<> tapUnbind(QPointer<QQuickItem> context);
    Q_INVOKABLE void storeStateTapped() { tapStoreState(); }
    Q_INVOKABLE void takeOrdersToggled(bool takeOrders) { tapTakeOrders(takeOrders); }
    Q_INVOKABLE void acceptTypeTapped(int acceptOrderType) { tapAcceptType(acceptOrderType); }
    Q_INVOKABLE void unbindTapped(QQuickItem *context) { tapUnbind(QPointer<QQuickItem>(context)); }

Q_SIGNALS:
    void updated();

private:
    void followPage(TakeAwayPageMainLogic *page);
    QCoro::Task<> unbind(int position, QString question, bool confirmKey);
    std::optional<Detail> &detailOf(int position) { return _details.at(std::size_t(position)); }

    QStringList _platformNames;
    int _selectPos = meituan;
    int _thirdShopType = 1;
    std::optional<Detail> _currentDetail;
    std::array<std::optional<Detail>, platformCount> _details;
    bool _isTakeOrders = true;
};
