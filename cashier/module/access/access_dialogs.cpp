#include "module/access/access_dialogs.h"

#include "module/access/dialog/access_num_dialog_logic.h"
#include "module/access/dialog/select_access_day_logic.h"
#include "module/access/setting/access_set_logic.h"
#include "pub/widget/dialog/dialog_registry.h"

namespace AccessDialogs {
namespace {
const DialogOptions tapOutside{.tapOutsideCloses = true};
const DialogOptions tapOutsideNoWait{.tapOutsideCloses = true, .waits = false};

// The page's controller when the opener handed one over; else one of the dialog's own.
template <class Inputs> QObject *pageOrOwnLogic(const Inputs &inputs)
{
    return inputs.logic ? nullptr : new SelectStaffLocationLogic();
}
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
    tapOutsideNoWait, &pageOrOwnLogic<StaffLocationInputs>};

const DialogKind<StaffLocationInputs, void> locationDetail{
    QStringLiteral("showAccessLocationDetailDialog"), QStringLiteral("AccessLocationDetailDialog"), tapOutsideNoWait,
    &pageOrOwnLogic<StaffLocationInputs>};

const DialogKind<AddLocationInputs, void> addLocation{QStringLiteral("showAddLocationDialog"),
                                                      QStringLiteral("AddLocationDialog"), tapOutsideNoWait,
                                                      &pageOrOwnLogic<AddLocationInputs>};

const DialogKind<SelectStaffLocationInputs, void> selectStaffLocation{
    QStringLiteral("showSelectStaffLocationDialog"), QStringLiteral("SelectStaffLocationDialog"), tapOutsideNoWait,
    &pageOrOwnLogic<SelectStaffLocationInputs>};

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
