#pragma once

#include "module/access/location/select_staff_location_logic.h"
#include "pub/widget/dialog/dialog_kind.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Goods storage's dialogs.
namespace AccessDialogs {

// The location and staff dialogs work on the storage page's controller: the opener hands it over.
// Opened without one, the dialog makes its own, which lives as long as it does (and the dialogs
// opened from it get that one).
struct StaffLocationInputs {
    Q_GADGET
    Q_PROPERTY(SelectStaffLocationLogic *logic MEMBER logic)
public:
    SelectStaffLocationLogic *logic = nullptr;
};

// The serving staff member or the storage location of an order, the one already chosen ticked.
struct SelectStaffLocationInputs {
    Q_GADGET
    Q_PROPERTY(SelectStaffLocationLogic *logic MEMBER logic)
    Q_PROPERTY(QString selectType MEMBER selectType)
    Q_PROPERTY(QVariantMap staffInfo MEMBER staffInfo)
    Q_PROPERTY(QVariantMap storeInfo MEMBER storeInfo)
public:
    SelectStaffLocationLogic *logic = nullptr;
    // StaffLocationSelectType: "0" staff, "1" location.
    QString selectType = QStringLiteral("0");
    // {"staffId", "staffName"}; empty when none is chosen yet.
    QVariantMap staffInfo;
    // {"storeId", "storeName"}; empty when none is chosen yet.
    QVariantMap storeInfo;
};

// A new storage location, or the rename of `storeInfo` ({"storeId", "storeName"}; empty: a new one).
struct AddLocationInputs {
    Q_GADGET
    Q_PROPERTY(SelectStaffLocationLogic *logic MEMBER logic)
    Q_PROPERTY(QVariantMap storeInfo MEMBER storeInfo)
public:
    SelectStaffLocationLogic *logic = nullptr;
    QVariantMap storeInfo;
};

// The storage period of a new deposit ("deposit") or of a renewal ("extension"); `dayNum` the
// days chosen before (-1 permanent), none when nothing was.
struct SelectAccessDayInputs {
    Q_GADGET
    Q_PROPERTY(QString dayType MEMBER dayType)
    Q_PROPERTY(QVariant dayNum MEMBER dayNum)
public:
    QString dayType = QStringLiteral("deposit");
    QVariant dayNum;
};

// The custom number of storage days: its title and its use ("deposit" or "extension").
struct CustomAccessDayInputs {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString dayType MEMBER dayType)
public:
    QString title;
    QString dayType = QStringLiteral("deposit");
};

// The stored-quantity keypad: the goods name, the quantity so far (empty: a new line, the kind
// selector shown) and the most that may be typed (empty: no limit of the caller's).
struct AccessNumInputs {
    Q_GADGET
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(QString num MEMBER num)
    Q_PROPERTY(QString maxNum MEMBER maxNum)
public:
    QString skuName;
    QString num;
    QString maxNum;
};

// The storage settings: loaded for each opening, every change written at once.
extern const DialogKind<NoDialogInputs, void> accessSet;
extern const DialogKind<StaffLocationInputs, void> locationManager;
extern const DialogKind<StaffLocationInputs, void> locationDetail;
extern const DialogKind<AddLocationInputs, void> addLocation;
// Confirm hands the choice to the controller's listeners; the opener waits on the handle.
extern const DialogKind<SelectStaffLocationInputs, void> selectStaffLocation;
// The days chosen (-1: permanent).
extern const DialogKind<SelectAccessDayInputs, qint64> selectAccessDay;
extern const DialogKind<CustomAccessDayInputs, qint64> customAccessDay;
// The quantity typed, as text (an opened bottle has a decimal point).
extern const DialogKind<AccessNumInputs, QString> accessNum;

void add();
} // namespace AccessDialogs
