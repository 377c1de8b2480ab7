#pragma once

#include "module/change_shift/data_statistics_view.h"
#include "module/change_shift/reverse_data_statistics_notifier.h"
#include "pub/entity/credit/credit_statistics_entity.h"
#include "pub/entity/member/vip_statistics_entity.h"
#include "pub/entity/shift/collection_statistics_entity.h"
#include "pub/entity/shift/coupon_statistics_entity.h"
#include "pub/entity/shift/discount_statistics_entity.h"
#include "pub/entity/shift/page_handover_shift_list.h"
#include "pub/entity/shift/pay_statistics_entity.h"
#include "pub/entity/shift/query_handover_shift_list.h"
#include "pub/entity/shift/shift_order_statistics_entity.h"
#include "pub/entity/shift/shift_refund_order_statistics_entity.h"
#include "pub/widget/dialog/dialog_handle.h"

#include <QObject>
#include <QSet>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QCoro/QCoroTask>

#include <optional>

// One warning row under a shift's statistics: the refunds that touch the shift, of one kind.
struct RefundOrderStatisticsTipsItem {
    QString text;
    // What its details link opens: the refunded orders of this shift and kind.
    QString shiftListId;
    QString type;
};

// The controller of a shift's detail page: the shift shown, the server's statistics of it and,
// for a shift not handed over yet, the handover. Each statistics reply is stored on its own and
// announced under its own id, so each block of the page redraws when its figures arrive.
class ChangeShiftMingDetailLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /changeShiftMingDetail")
    // True for a shift already handed over: the page offers the reprint instead of the handover.
    Q_PROPERTY(bool handedOver READ handedOver NOTIFY shiftChanged)
    Q_PROPERTY(bool printChangeTicket READ printChangeTicket NOTIFY updated)
    // The route gave a shift: the board then shows its reverse settlements.
    Q_PROPERTY(bool hasShift READ hasShift NOTIFY shiftChanged)
    Q_PROPERTY(ReverseDataStatisticsNotifier *reverseStatistics READ reverseStatistics CONSTANT)
    // The handover is offered once the shift's header and collection figures are in: the cashier
    // counts the drawer against them.
    Q_PROPERTY(bool canHandover READ canHandover NOTIFY figuresChanged)
    // A handover (from its tap, the confirmation included, to the server's answer) or a reprint
    // is under way: their buttons take no tap meanwhile.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr const char *typeName = "ChangeShiftMingDetailLogic";

    explicit ChangeShiftMingDetailLogic(QObject *parent = nullptr);
    static void registerType();
    // The registered controller; one is registered when none is.
    static ChangeShiftMingDetailLogic *to();

    // Takes the shift from the route's "shiftList" and fetches its statistics.
    Q_INVOKABLE void onInit(const QVariantMap &arguments);
    void setShiftList(const ShiftList &shift);

    // Starts the nine queries together; each stores its reply and announces its own id.
    void fetchApi();
    QCoro::Task<> queryHandoverShiftList();
    QCoro::Task<> collectionStatistics();
    QCoro::Task<> payStatistics();
    QCoro::Task<> shiftOrderStatistics();
    QCoro::Task<> creditStatistics();
    QCoro::Task<> vipStatistics();
    QCoro::Task<> couponStatistics();
    QCoro::Task<> discountStatistics();
    QCoro::Task<> shiftRefundOrderStatistics();

    // Whether the handover asks the server to print the handover ticket.
    Q_INVOKABLE void changepPrintChangeTicket(bool print);
    // "change_shifts": asks for confirmation, then hands the shift over.
    Q_INVOKABLE void handover();
    QCoro::Task<> runHandover();
    // "printer_shift_again".
    Q_INVOKABLE void reprint();
    // "openDrawer": behind the right to open the cash drawer.
    Q_INVOKABLE void openDrawer();
    // The opener of the handover explanation.
    Q_INVOKABLE void showChangeShiftDesc() const;

    // The rows of the statistics cards, built from the records in the server's order.
    using Item = DataStatisticsView::Item;
    QList<Item> getPayStatisticsItem() const;
    QList<Item> getOrderStatisticsTitleItem() const;
    QList<QList<Item>> getOrderStatisticsItem() const;
    QList<Item> getCreditStatisticsItem() const;
    QList<Item> getDiscountStatisticsTitleItem() const;
    QList<QList<Item>> getDiscountStatisticsItem() const;
    QList<Item> getCouponStatisticsTitleItem() const;
    QList<QList<Item>> getCouponStatisticsItem() const;
    QList<Item> getRefundOrderStatisticsTitleItem() const;
    QList<QList<Item>> getRefundOrderStatisticsItem() const;
    // The membership card: one title row (label only) and one group per member line present.
    QList<Item> getVipStatisticsTitleItem() const;
    QList<QList<Item>> getVipStatisticsItem() const;
    // The statistics card announced under `id` for the board, or an empty map while it has nothing
    // to show.
    Q_INVOKABLE QVariantMap statisticsCard(const QString &id) const;
    // Where the board's cards go: per card height, {column (0 left, 1 right), y}.
    Q_INVOKABLE QVariantList placeCards(const QVariantList &heights, qreal gap) const;

    // The board's reverse settlements: the app-wide list emptied, then fetched for this shift up
    // to the page's end; and their detail dialog.
    Q_INVOKABLE void fetchReverseStatistics() const;
    Q_INVOKABLE void showReverseStatisticsDetail() const;
    bool hasShift() const { return _hasShift; }
    ReverseDataStatisticsNotifier *reverseStatistics() const { return ReverseDataStatisticsNotifier::to(); }

    QList<RefundOrderStatisticsTipsItem> getRefundOrderStatisticsTipsItem() const;
    // "see_detail" of a warning row: that kind's refunded orders.
    Q_INVOKABLE void openRefundOrders(int row) const;

    // For the views, read again on their refresh id.
    // "handoverShiftDetail": shift, person, handover mode and the period counted.
    Q_INVOKABLE QStringList titleValues() const;
    // "collectionStatistics": the four money figures of the shift.
    Q_INVOKABLE QStringList amountTexts() const;
    // "collectionStatistics": the collection table's heading summary, lines and total line.
    Q_INVOKABLE QString collectionSummary() const;
    Q_INVOKABLE QVariantList collectionRows() const;
    Q_INVOKABLE QStringList collectionTotal() const;
    // "shiftRefundOrderStatistics": the warning rows, as {text, shiftListId, type}.
    Q_INVOKABLE QVariantList refundTips() const;
    // Whether the query announced under `id` failed last time; its block shows "--" and a retry.
    Q_INVOKABLE bool failed(const QString &id) const { return _failed.contains(id); }
    // Asks the query announced under `id` again.
    Q_INVOKABLE void retry(const QString &id);

    bool canHandover() const;
    bool busy() const { return _busy; }

    bool handedOver() const;
    bool printChangeTicket() const { return _printChangeTicket; }
    const ShiftList &shiftList() const { return _shiftList; }
    // The end every statistics request of this page sends: the shift's end, or the moment the
    // page opened for a running shift, so that all figures are of one moment.
    qint64 statisticsEndTime() const { return _endTime; }

    const std::optional<QueryHandoverShiftList> &handoverShiftDetail() const { return _handoverShiftDetail; }
    const std::optional<CollectionStatisticsEntity> &collectionStatisticsEntity() const { return _collection; }
    const std::optional<PayStatisticsEntity> &payStatisticsEntity() const { return _pay; }
    const std::optional<ShiftOrderStatisticsEntity> &shiftOrderStatisticsEntity() const { return _order; }
    const std::optional<CreditStatisticsEntity> &creditStatisticsEntity() const { return _credit; }
    const std::optional<VipStatistics> &memberRechargeStatistics() const { return _memberRecharge; }
    const std::optional<VipStatistics> &rechargeCancelStatistics() const { return _rechargeCancel; }
    const std::optional<VipStatistics> &memberPayStatistics() const { return _memberPay; }
    const std::optional<VipStatistics> &cardCancelStatistics() const { return _cardCancel; }
    const std::optional<CouponStatisticsEntity> &couponStatisticsEntity() const { return _coupon; }
    const std::optional<DiscountStatisticsEntity> &discountStatisticsEntity() const { return _discount; }
    const std::optional<ShiftRefundOrderStatisticsEntity> &shiftRefundOrderStatisticsEntity() const { return _refund; }

    // Stores a statistics reply (none for a failed one) and announces its id, as its query does.
    void store(std::optional<CollectionStatisticsEntity> reply);
    void store(std::optional<PayStatisticsEntity> reply);
    void store(std::optional<ShiftOrderStatisticsEntity> reply);
    void store(std::optional<CreditStatisticsEntity> reply);
    void store(std::optional<CouponStatisticsEntity> reply);
    void store(std::optional<DiscountStatisticsEntity> reply);
    void store(std::optional<ShiftRefundOrderStatisticsEntity> reply);
    void store(const std::optional<VipStatisticsEntity> &reply);

    // Puts each line of a member statistics reply of kind "0", "1", "2" or "4" into its field; a
    // later line of a kind wins, other kinds are skipped, kinds that do not come keep their value.
    void takeVipStatistics(const std::optional<VipStatisticsEntity> &reply);

Q_SIGNALS:
    void updated(const QString &id);
    // The shift shown was taken (from the route, or set): whether it is handed over, and whether
    // there is one, are known from here on.
    void shiftChanged();
    void figuresChanged();
    void busyChanged();

private:
    // Records whether the query of `id` failed, then announces `id`.
    void announce(const QString &id, bool failedNow);
    void setBusy(bool busy);
    QCoro::Task<> runReprint();
    QCoro::Task<> runOpenDrawer();
    const CollectionStatisticsEntity::Detail *collectionDetail() const;

    ShiftList _shiftList;
    bool _hasShift = false;
    qint64 _endTime = 0;
    bool _printChangeTicket = true;
    bool _busy = false;
    DialogHandle _handoverAlert;
    QSet<QString> _failed;
    std::optional<QueryHandoverShiftList> _handoverShiftDetail;
    std::optional<CollectionStatisticsEntity> _collection;
    std::optional<PayStatisticsEntity> _pay;
    std::optional<ShiftOrderStatisticsEntity> _order;
    std::optional<CreditStatisticsEntity> _credit;
    std::optional<VipStatistics> _memberRecharge;
    std::optional<VipStatistics> _rechargeCancel;
    std::optional<VipStatistics> _memberPay;
    std::optional<VipStatistics> _cardCancel;
    std::optional<CouponStatisticsEntity> _coupon;
    std::optional<DiscountStatisticsEntity> _discount;
    std::optional<ShiftRefundOrderStatisticsEntity> _refund;
};
