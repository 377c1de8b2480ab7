#pragma once

#include "module/call_food_pick_up/call_food_pick_up_list_set.h"
#include "pub/entity/call_number/call_food_pick_up_call_number_model.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

class AppTimer;
class CallFoodPickUpNumberSearchLogic;

// The current call list: the shop's rows that wait to be called or were called and not collected
// yet, as the server lists them, refreshed every minute and after every change of a row, with the
// numbers pushed as newly made appended. The keypad narrows it to the rows whose number holds the
// typed characters. Its views rebuild on listViewChanged ("listView"). The page and the pop-up
// each run their own instance, which reaches its keypad through its screen's `CallFoodPickUpListSet`.
class CallFoodPickUpListViewLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call-number page's binding or the pop-up's controller")
    // The shown rows as the view draws them (rowAt of each).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listViewChanged)
    Q_PROPERTY(int shownCount READ shownCount NOTIFY listViewChanged)
    // The keys of the service types' names, for the view to measure the widest row head.
    Q_PROPERTY(QStringList serviceTypeKeys READ serviceTypeKeys CONSTANT)
public:
    using Detail = CallFoodPickUpCallNumberModel::Detail;
    using GoodsLine = CallFoodPickUpCallNumberDetailModel::GoodsDetailVOList;

    static constexpr const char *typeName = "CallFoodPickUpListViewLogic";
    static constexpr int refreshPeriodMs = 60 * 1000;

    explicit CallFoodPickUpListViewLogic(const CallFoodPickUpListSet &set = CallFoodPickUpListSet::page(),
                                         QObject *parent = nullptr);
    ~CallFoodPickUpListViewLogic() override;
    // The factory of the page's current list.
    static void registerType();
    // The controller of the open call-number page; none while the page is closed.
    static CallFoodPickUpListViewLogic *to();
    // Every current list that exists, the page's and each open pop-up's: the numbers pushed as newly
    // made go to all of them.
    static QList<CallFoodPickUpListViewLogic *> openCurrentLists();

    const CallFoodPickUpListSet &set() const { return _set; }
    bool isHistory() const { return _history; }

    const QList<Detail> &callNumberList() const { return _callNumberList; }
    const QList<Detail> &searchList() const { return _searchList; }
    bool isSearch() const { return _isSearch; }
    const QList<Detail> &shownRows() const { return _isSearch ? _searchList : _callNumberList; }
    int shownCount() const { return int(shownRows().size()); }
    QVariantList rows() const;
    static QStringList serviceTypeKeys();
    bool refreshing() const;

    void onInit();
    void queryCallNumberList();
    void onClose();

    QCoro::Task<> fetchListCallNumber(bool showLoading = false);
    void searchCallNumber(const QString &text);
    void refreshListCallNumber(const Detail &row);
    bool sourceDetailIsExist(const QString &busiOrderId) const;
    QCoro::Task<bool> startCallNumber(Detail row);
    // The current list sends `callStatus` with the loading indicator and awaits its refresh with
    // it; the history sends it quietly and starts a quiet refresh.
    QCoro::Task<> updateCallStatus(QString callNumberId, QString callStatus);
    QCoro::Task<> finishPickUpFood(QString callNumber, QString callNumberId, QString callStatus);
    // True when the current list called a row; the history always yields false (it refreshes
    // itself once the status went through).
    QCoro::Task<bool> callSearchNumber(QString input);
    std::optional<Detail> _verifySearchNumberIsCanCall(const QString &input) const;

    static QString goodsTotalDesc(const std::optional<QList<GoodsLine>> &lines);
    static QString goodsDetailDesc(const std::optional<QList<GoodsLine>> &lines);
    static QString createTimeDesc(std::optional<qint64> epochMs);
    static QString serviceTypeDesc(const std::optional<QString> &code);

    // The view's first setup: a fetch with the loading indicator.
    Q_INVOKABLE void viewReady();
    // The buttons of a shown row, behind the staff permission gate; on the history `callRow` is
    // its one button, the call again.
    Q_INVOKABLE void callRow(int index);
    Q_INVOKABLE void collectRow(int index);
    // The tasks of the buttons, for the tests that await them.
    QCoro::Task<> callRowTask(int index);
    QCoro::Task<> collectRowTask(int index);

Q_SIGNALS:
    void listViewChanged();

protected:
    CallFoodPickUpListViewLogic(const CallFoodPickUpListSet &set, bool history, QObject *parent);

private:
    CallFoodPickUpNumberSearchLogic *_keypad() const;
    QCoro::Task<> _announceCalled(Detail row);

    const CallFoodPickUpListSet &_set;
    const bool _history;
    QList<Detail> _callNumberList;
    bool _isSearch = false;
    QList<Detail> _searchList;
    AppTimer *_refreshTimer = nullptr;
    // Every fetch takes the next number; a reply counts only when no later fetch was sent, so a
    // slow reply cannot bring back rows a newer one no longer lists.
    quint64 _fetchSeq = 0;
    int _inFlight = 0;
};
