#pragma once

#include "module/commodity_manager/batch_sort/goods_batch_sort_dialog_state.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QCoro/QCoroTask>

// The batch sort dialog's controller: the entries in their present order, moved by dragging or to
// the top, and sent as a whole in one request. It lives as long as the dialog.
class GoodsBatchSortDialogLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made for each opening of the sort dialog")
    // [{name}] in the present order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY listChanged)
    // Whether the order is being sent ("determine" waits for the answer).
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    // The translation key of the title for the sort kind.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY listChanged)
public:
    explicit GoodsBatchSortDialogLogic(QObject *parent = nullptr);

    // The translation key of the dialog's title for that sort kind.
    static QString titleKeyOf(int sortType);
    // Where an entry dropped at `dropPosition` lands: the drop position counts the dragged entry
    // itself, so a drop after its old place is one less.
    static int landingIndex(int from, int dropPosition);

    const GoodsBatchSortDialogState &state() const { return _state; }
    QVariantList rows() const;
    bool sending() const { return _sending; }
    QString titleKey() const { return titleKeyOf(_state.sortType.value_or(0)); }

    void initDate(QList<Operate> operates, std::optional<int> sortType, std::optional<QString> groupId);
    void setOperateList(QList<Operate> operates);
    QCoro::Task<> goodsBatchSort();

    // ---- what the dialog calls ----
    // The opening's inputs: the entries as [{id, name}], the kind, the classification id ("" for none).
    void open(const QVariantList &operates, int sortType, const QString &groupId);
    Q_INVOKABLE void move(int from, int dropPosition);
    Q_INVOKABLE void topping(int index);
    // "determine": sends the order; finished() follows the answer.
    Q_INVOKABLE void determine();

Q_SIGNALS:
    void listChanged();
    void sendingChanged();
    // The order was sent (or refused): the dialog closes.
    void finished();

private:
    GoodsBatchSortDialogState _state;
    bool _sending = false;
};
