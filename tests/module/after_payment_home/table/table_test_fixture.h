#pragma once
// Shared set-up of the table screen's tests: the fake merchant server answering the table list,
// the fake clock, recorded toasts, the settings file, and dine-in stood up on what it uses.

#include "module/after_payment_home/table/list_cashier_table_logic.h"

#include "pub/widget/navigation/app_navigator.h"
#include "pub/widget/navigation/controller_registry.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/net_test_fixture.h"
#include "pub/manager/shop_manager.h"
#include "recording_toast_presenter.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>

using TableJson = nlohmann::ordered_json;

// One table of the list reply.
TableJson tableRow(const char *id, const char *name, const char *status, const char *areaId,
                   TableJson extra = TableJson::object());

// An area of the list reply; a null `tables` leaves its table list out.
TableJson areaRow(const char *id, const char *name, TableJson tables);
// An area whose tables are written in braces. A braced list of one json is a copy of that json
// for clang and a one-element array for gcc; this overload makes it the array for both.
TableJson areaRow(const char *id, const char *name, std::initializer_list<TableJson> tables);

struct TableScreenTest : PipelineTest {
    TempHome home;
    RecordingToastPresenter toasts;
    ListCashierTableLogic *logic = nullptr;
    // What was logged while a table list that ended in the error face loaded, told if the case fails.
    QStringList failedLoadLog;

    void SetUp() override;
    void TearDown() override;
    // The wiring the screen stands on: dine-in's own stage; a flow through the program installs the
    // program's.
    virtual void installWiring();
    void floorPlanShop(bool on);
    void remainAmountSwitch(bool on);
    void answerTables(const TableJson &areas);
    // Enters "/table" as a login does and waits for the tables.
    void enterTableScreen();
    TablePtr table(const char *id) const;
    static QStringList namesOf(const QList<TablePtr> &list);
    TableJson bodyOf(const QString &path, int index = 0) const;
};
