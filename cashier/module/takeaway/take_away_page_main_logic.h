#pragma once

#include "pub/entity/takeaway/takeout_info.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The controller of the takeaway page: whether this shop has bound a store on each delivery
// platform (Meituan, Eleme, Douyin, JD), learnt by a chain of four queries, and which view the page
// shows by it. It also makes or releases this cashier as the device that takes and prints the
// delivery orders. Each status holds the "isThirdShop" of its platform's last reply: "1" bound.
class TakeAwayPageMainLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("put by the takeaway page's route")
    Q_PROPERTY(QString platformBindStatus READ platformBindStatus NOTIFY updated)
    // Which view the page shows: loading until the bindings are known, the administration once a
    // store is bound, otherwise the binding view.
    Q_PROPERTY(bool showsLoading READ showsLoading NOTIFY updated)
    Q_PROPERTY(bool showsAdministration READ showsAdministration NOTIFY updated)
    Q_PROPERTY(QString meituanStatus READ meituanStatusText NOTIFY updated)
    Q_PROPERTY(QString elemeStatus READ elemeStatusText NOTIFY updated)
    Q_PROPERTY(QString douyinStatus READ douyinStatusText NOTIFY updated)
    Q_PROPERTY(QString jdStatus READ jdStatusText NOTIFY updated)
public:
    static constexpr const char *typeName = "TakeAwayPageMainLogic";
    // The view codes of platformBindStatus.
    static constexpr QLatin1StringView unknown{"0"};
    static constexpr QLatin1StringView someBound{"1"};
    static constexpr QLatin1StringView noneBound{"2"};
    static constexpr QLatin1StringView meituanFailed{"9999"};

    using Callback = std::function<void()>;

    explicit TakeAwayPageMainLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered (which starts the queries) when none is.
    static TakeAwayPageMainLogic *to();

    // Starts the chain of queries from Meituan.
    void onInit();

    QString platformBindStatus() const { return _platformBindStatus; }
    bool showsLoading() const { return _platformBindStatus == unknown; }
    bool showsAdministration() const { return _platformBindStatus == someBound; }
    const std::optional<QString> &meituanStatus() const { return _meituanStatus; }
    const std::optional<QString> &elemeStatus() const { return _elemeStatus; }
    const std::optional<QString> &douyinStatus() const { return _douyinStatus; }
    const std::optional<QString> &jdStatus() const { return _jdStatus; }
    const std::optional<TakeoutInfo> &jdTakeoutInfo() const { return _jdTakeoutInfo; }
    QString meituanStatusText() const { return _meituanStatus.value_or(QString()); }
    QString elemeStatusText() const { return _elemeStatus.value_or(QString()); }
    QString douyinStatusText() const { return _douyinStatus.value_or(QString()); }
    QString jdStatusText() const { return _jdStatus.value_or(QString()); }
    // Another screen marks a platform unbound before it starts the chain again from it.
    void setMeituanStatus(std::optional<QString> status);
    void setElemeStatus(std::optional<QString> status);
    void setDouyinStatus(std::optional<QString> status);
    void setJdStatus(std::optional<QString> status);

    // The steps of the chain. Each ends once its own reply has been handled, `success` having run
    // after a successful reply; the next step is started, not awaited.
    QCoro::Task<> queryTakeAwayInfo(Callback success = {});
    QCoro::Task<> queryElemeTakeOut(Callback success = {});
    QCoro::Task<> queryDouYinShopDetail();
    QCoro::Task<> queryJDShopDetail(Callback success = {});

    // The Douyin store was authorised here: the page shows its administration at once.
    Q_INVOKABLE void setDouYinBound();
    // Makes (bind) or releases this cashier as the takeaway print device of `thirdShopType`. Ends
    // once the answer has been handled, with whether the server took the change.
    QCoro::Task<bool> updateDevice(bool bind, QString thirdShopType);

Q_SIGNALS:
    void updated();
    // A Meituan, Eleme or JD store is bound: the store settings and the goods sync should load.
    void storesToLoad();

private:
    QString _platformBindStatus = QString(unknown);
    std::optional<QString> _meituanStatus = QStringLiteral("0");
    std::optional<QString> _elemeStatus = QStringLiteral("0");
    std::optional<QString> _douyinStatus = QStringLiteral("0");
    // JD starts as not bound, not as unknown.
    std::optional<QString> _jdStatus = QStringLiteral("2");
    std::optional<TakeoutInfo> _jdTakeoutInfo;
};
