#include "pub/widget/dialog/dialog_entries.h"

#include <QHash>

namespace {
DialogEntry makeRow(const char *name, const char *dialogClass, DialogMechanism mechanism, bool tap, bool waits,
                    DialogResultKind result)
{
    DialogEntry e;
    e.name = QString::fromLatin1(name);
    e.dialogClass = QString::fromLatin1(dialogClass);
    e.mechanism = mechanism;
    e.tapOutsideCloses = tap;
    e.waits = waits;
    e.result = result;
    return e;
}

QList<DialogEntry> buildTable()
{
    QList<DialogEntry> rows;
#define CASHIER_DIALOG_ROW(name, cls, mech, tap, wait, res)                                                    \
    rows << makeRow(#name, #cls, DialogMechanism::mech, tap, wait, DialogResultKind::res);
    CASHIER_FEATURE_DIALOG_ENTRIES(CASHIER_DIALOG_ROW)
#undef CASHIER_DIALOG_ROW

    const auto row = [&rows](const char *name) -> DialogEntry & {
        for (DialogEntry &e : rows)
            if (e.name == QLatin1String(name))
                return e;
        Q_UNREACHABLE();
    };
    // The set-meal goods picker: the set-meal editor's controller when it has one, else its own.
    row("showSelectFixedCommodityDialog").createsController = QStringLiteral("SelectFixedCommodityLogic");
    // The set-meal group picker: the set-meal editor's controller; opened without one, its own.
    row("showSelectOptionalCommodityDialog").createsController = QStringLiteral("SelectOptionalCommodityLogic");
    // The set-meal editor: a fresh controller per opening, released with the dialog.
    row("showAddPackageCommodityDialog").createsController = QStringLiteral("AddCommodityPackageLogic");
    return rows;
}
} // namespace

const QList<DialogEntry> &DialogEntries::all()
{
    static const QList<DialogEntry> table = buildTable();
    return table;
}

const DialogEntry *DialogEntries::find(const QString &name)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> map;
        for (int i = 0; i < all().size(); ++i)
            map.insert(all()[i].name, i);
        return map;
    }();
    const auto it = index.constFind(name);
    return it == index.cend() ? nullptr : &all()[*it];
}
