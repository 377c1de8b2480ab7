#pragma once

#include "pub/widget/dialog/dialog_kind.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// clang-format off
// The entries whose dialogs have not moved to dialog kinds of their feature yet: name, dialog view,
// mechanism, whether a tap outside closes it, whether the entry waits for the dialog, result.
#define CASHIER_FEATURE_DIALOG_ENTRIES(X) \
    X(showAddPackageCommodityDialog, AddCommodityPackageDialog, modalRoute, false, true, none) \
    X(showSelectFixedCommodityDialog, SelectFixedCommodityDialog, modalRoute, false, true, record) \
    X(showSelectOptionalCommodityDialog, SelectOptionalCommodityDialog, modalRoute, false, true, record)
// clang-format on

// One row of the entry table, with the settings that only some rows have.
struct DialogEntry {
    QString name;
    QString dialogClass;
    DialogMechanism mechanism = DialogMechanism::modalRoute;
    bool tapOutsideCloses = false;
    bool waits = true;
    DialogResultKind result = DialogResultKind::none;
    // Modal routes: the route's own name (logged as a page name would be).
    QString routeName;
    // Overlays: tag, alignment (on the screen, or against the target), pass-through, only one.
    QString tag;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool passThrough = false;
    bool onlyOne = false;
    // The dialog view sits in the standard raised card.
    bool card = true;
    // Modal routes: the barrier's colour ("#AARRGGBB"); empty for the standard dim.
    QString barrierColor;
    // The controller type the entry creates and registers for its dialog before it opens.
    QString createsController;
    // The registered controller the dialog is constructed with.
    QString usesController;
    // Values the dialog gets unless the caller gives them (defaults of named parameters and the
    // fixed values an entry adds).
    QVariantMap defaults;
    // The route argument the dialog gets unless the caller gives one.
    QVariant routeArguments;
};

class DialogEntries {
public:
    // The rows, in table order.
    static const QList<DialogEntry> &all();
    // The row of that entry name; nullptr when there is none.
    static const DialogEntry *find(const QString &name);
};
