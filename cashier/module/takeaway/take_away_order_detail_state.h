#pragma once

#include "module/takeaway/take_away_detail_logic.h"
#include "module/takeaway/take_away_list_logic.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>

struct TakeAwayInfo;

// What the detail pane shows of the selected order, apart from the view so that it can be read
// for a given detail, selection and status filter.
namespace TakeAwayOrderDetailText {
// The state stamp (the per-language file name): on the refund tab, or for an order in refund, by
// its refund state; otherwise by its delivery state.
QString stampIcon(const OrderDetail::Detail *detail, const QString &statusFilter);
// The pane's texts: "empty" (no selected order), "title", the header and time lines, "stamp",
// the seven "amounts" rows, the "customer" rows, "remark", the "rider" and "refund" rows (left
// out, empty, when the pane does not show the section). A value the detail lacks reads "--"; the
// shop order number and the order time fall back to the selected list row.
QVariantMap pane(const OrderDetail::Detail *detail, const TakeAwayInfo *selected, const QString &statusFilter);
} // namespace TakeAwayOrderDetailText

// The state of the takeaway detail pane: the detail controller it shows (the registered one, or
// one it registers itself and removes again when the pane goes away) and the pane's texts, anew
// on every change of the controller or of the list's selection and filter.
class TakeAwayOrderDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TakeAwayDetailLogic *logic READ logic CONSTANT)
    Q_PROPERTY(QVariantMap pane READ pane NOTIFY paneChanged)
    // The two time lines are stacked on a small screen.
    Q_PROPERTY(bool stacked READ stacked CONSTANT)
public:
    explicit TakeAwayOrderDetailState(QObject *parent = nullptr);
    ~TakeAwayOrderDetailState() override;

    TakeAwayDetailLogic *logic() const { return _logic; }
    QVariantMap pane() const { return _pane; }
    bool stacked() const { return _stacked; }
    bool ownsLogic() const { return _owner != 0; }

Q_SIGNALS:
    void paneChanged();

private:
    void _rebuild();

    int _owner = 0;
    bool _stacked = false;
    QPointer<TakeAwayDetailLogic> _logic;
    QPointer<TakeAwayListLogic> _list;
    QVariantMap _pane;
};
