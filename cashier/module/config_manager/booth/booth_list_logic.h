#pragma once

#include "module/config_manager/booth/booth_cashier_interface.h"
#include "pub/entity/stall/list_stall_entity.h"

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

// The stalls of one kind for the stall tab's lists: loads them, builds the tiles' texts, opens the
// editor of a tile after the permission gate, and deletes a stall after its confirmation. The
// three kinds differ only in their code, their fallback texts, their delete toast and the rights
// they ask before the editor opens.
class BoothListLogic : public QObject, public BoothCashierInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one of the stall list controllers")
    // One map per stall: "name", "badge", "printers", "areas", "tickets" (the lines of its tile).
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(int itemCount READ getItemCount NOTIFY changed)
    // A tile's width to its height: 1.2 on small screens, 1.4 otherwise.
    Q_PROPERTY(qreal tileRatio READ tileRatio CONSTANT)
public:
    // The texts a kind shows when a stall has none of the entries.
    struct Fallbacks {
        QString printers = {};
        QString areas = {};
        QString tickets = {};
    };

    ~BoothListLogic() override;

    // The stall kind code ("0", "1", "2").
    virtual QString kindCode() const = 0;
    virtual Fallbacks fallbacks() const = 0;

    void onInit();
    Q_INVOKABLE void fetchApi();

    int getItemCount() const override;
    int getPrintMachinesNum(int index) const override;
    QString getPrintMachines(int index) override;
    QString getAreas(int index) override;
    QString getTickets(int index) override;
    QCoro::Task<> deleteItem(int index) override;

    // A tap on a tile: a stall's tile edits it, the position after the last one adds a stall.
    Q_INVOKABLE void onTap(int position);
    // The delete button of a stall's tile: asks the right, then the confirmation.
    Q_INVOKABLE void deleteTapped(int position);

    const QList<StallInfo> &stalls() const { return _list; }
    QVariantList tiles() const;
    static qreal tileRatio();
    // The number of the stall list loads answered so far.
    int loadsAnswered() const { return _loadsAnswered; }

Q_SIGNALS:
    void changed();

protected:
    explicit BoothListLogic(QObject *parent = nullptr);
    // The toast after a stall was deleted.
    virtual const char *deletedToastKey() const = 0;
    // The route of the kind's editor.
    virtual QString editorRoute() const = 0;
    // Whether adding asks the stall-update right before the stall-save right (label stalls).
    virtual bool asksUpdateBeforeSave() const { return false; }

private:
    QCoro::Task<> _fetch();
    QCoro::Task<> _open(int position);
    QCoro::Task<> _confirmDelete(int position);
    // The names of `entries` joined by "、", or `fallback` when none is named.
    template <class Entry, class Name>
    QString _summary(int index, const std::optional<QList<Entry>> StallInfo::*entries, Name name,
                     const QString &fallback);

    QList<StallInfo> _list;
    // Reused by every summary.
    QString _buffer;
    int _loadsAnswered = 0;
};
