#pragma once

// The rules of the set-meal body: the fixed items the guest always gets and the optional groups
// from which pieces are picked under each group's rules. Nothing reaches the line before confirm,
// which writes the chosen items (with their default practices and add-ons) and closes the dialog
// with the line.

#include "module/options/options_line_session.h"
#include "pub/entity/goods/goods_spu_entity.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>

class OptionsPackageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OptionsLineSession *session READ session WRITE setSession NOTIFY changed)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY changed)
    // Caption of the fixed section, empty without fixed items; items: name, numText, notSupplied,
    // soldOut, skuId.
    Q_PROPERTY(QString fixedCaption READ fixedCaption NOTIFY changed)
    Q_PROPERTY(QVariantList fixedItems READ fixedItems NOTIFY changed)
    // caption, status, statusShort (red), items: name, addPriceText, notSupplied, grey, count,
    // plusActive, skuId.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
public:
    explicit OptionsPackageState(QObject *parent = nullptr);

    OptionsLineSession *session() const { return _session; }
    void setSession(OptionsLineSession *session);
    bool hasDetail() const { return _detail != nullptr; }
    QString fixedCaption() const;
    QVariantList fixedItems() const;
    QVariantList groups() const;

    Q_INVOKABLE void tapItem(int group, int item);
    Q_INVOKABLE void plus(int group, int item);
    Q_INVOKABLE void minus(int group, int item);
    // Refuses naming the first group below its minimum; else writes the items and closes.
    Q_INVOKABLE bool confirm();

    // The pieces chosen so far, one list per group.
    const QList<QList<qint64>> &selectGoodsNumList() const { return _counts; }
    // The count of each item of a group from the line's sub-lines of that group.
    static QList<qint64> getNum(const std::optional<QString> &packageSetId,
                                const std::optional<QList<goods_spu::SkuList>> &items,
                                const std::optional<QList<SubGoodsInfo>> &subLines);
    // The status text of a group at total `t`.
    static QString selectedStatusStr(const OptionalGroupList &group, qint64 t);

Q_SIGNALS:
    void changed();

private:
    qint64 _total(int group) const;
    bool _valid(int group, int item) const;
    void _groupFullToast() const;

    QPointer<OptionsLineSession> _session;
    std::shared_ptr<const GoodsSpuEntityDetail> _detail;
    QList<OptionalGroupList> _groupList;
    QList<QList<qint64>> _counts;
};
