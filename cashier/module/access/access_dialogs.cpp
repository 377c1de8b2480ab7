#include "module/access/access_dialogs.h"

#include "module/access/dialog/access_num_dialog_logic.h"
#include "module/access/dialog/select_access_day_logic.h"
#include "module/access/setting/access_set_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace AccessDialogs {
namespace {
const DialogOptions tapOutside{.tapOutsideCloses = true};
const DialogOptions tapOutsideNoWait{.tapOutsideCloses = true, .waits = false};
} // namespace

const DialogKind<NoDialogInputs, void> accessSet{
    QStringLiteral("showAccessSetDialog"), QStringLiteral("AccessSetDialog"), tapOutsideNoWait,
    [](const NoDialogInputs &) -> QObject * {
        auto *logic = new AccessSetLogic();
        logic->onInit();
        return logic;
    }};

const DialogKind<StaffLocationInputs, void> locationManager{
    QStringLiteral("showAccessLocationManagerDialog"), QStringLiteral("AccessLocationManagerDialog"),
    tapOutsideNoWait, DialogKind<StaffLocationInputs, void>::givenOrOwn<SelectStaffLocationLogic>()};

const DialogKind<StaffLocationInputs, void> locationDetail{
    QStringLiteral("showAccessLocationDetailDialog"), QStringLiteral("AccessLocationDetailDialog"), tapOutsideNoWait,
    DialogKind<StaffLocationInputs, void>::givenOrOwn<SelectStaffLocationLogic>()};

const DialogKind<AddLocationInputs, void> addLocation{
    QStringLiteral("showAddLocationDialog"), QStringLiteral("AddLocationDialog"), tapOutsideNoWait,
    DialogKind<AddLocationInputs, void>::givenOrOwn<SelectStaffLocationLogic>()};

const DialogKind<SelectStaffLocationInputs, void> selectStaffLocation{
    QStringLiteral("showSelectStaffLocationDialog"), QStringLiteral("SelectStaffLocationDialog"), tapOutsideNoWait,
    DialogKind<SelectStaffLocationInputs, void>::givenOrOwn<SelectStaffLocationLogic>()};

const DialogKind<SelectAccessDayInputs, qint64> selectAccessDay{
    QStringLiteral("showSelectAccessDayDialog"), QStringLiteral("SelectAccessDayDialog"), tapOutside,
    DialogKind<SelectAccessDayInputs, qint64>::controllerOf<SelectAccessDayLogic>()};

const DialogKind<CustomAccessDayInputs, qint64> customAccessDay{
    QStringLiteral("showCustomAccessDayDialog"), QStringLiteral("CustomAccessDayDialog"), tapOutside};

const DialogKind<AccessNumInputs, QString> accessNum{
    QStringLiteral("showAccessNumDialog"), QStringLiteral("AccessNumDialog"), tapOutside,
    DialogKind<AccessNumInputs, QString>::controllerOf<AccessNumDialogLogic>()};

void add()
{
    DialogRegistry::add(accessSet);
    DialogRegistry::add(locationManager);
    DialogRegistry::add(locationDetail);
    DialogRegistry::add(addLocation);
    DialogRegistry::add(selectStaffLocation);
    DialogRegistry::add(selectAccessDay);
    DialogRegistry::add(customAccessDay);
    DialogRegistry::add(accessNum);
}

} // namespace AccessDialogs

#include "moc_access_dialogs.cpp"
