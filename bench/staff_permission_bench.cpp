// The permission gate's own answer once it is warm: every code of the table asked before, as a
// guarded operation asks it on each tap (a granted code and a remembered refusal), and the first
// question after a login, which reads the staff member's 200 resources.
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"

#include <benchmark/benchmark.h>

namespace {

struct Warm {
    StaffPermissionMenuManager menu;
    StaffPermissionManager gate{&menu};
    Warm()
    {
        QList<ResourceList> resources;
        for (int i = 0; i < 200; ++i) {
            ResourceList r;
            r.resourceCode = QStringLiteral("other%1").arg(i);
            resources << r;
        }
        ResourceList granted;
        granted.resourceCode = QStringLiteral("orderCreate");
        resources << granted;
        // Memory only: the settings store is not opened in the benchmark.
        menu.updateStaffPermissionMenu(resources);
        for (const StaffPermissionTypeInfo &row : StaffPermissionTypes::all())
            gate.isAuthorized(row.type);
    }
};

Warm &warm()
{
    static Warm w;
    return w;
}

void BM_WarmIsAuthorizedGranted(benchmark::State &state)
{
    StaffPermissionManager &gate = warm().gate;
    for (auto _ : state)
        benchmark::DoNotOptimize(gate.isAuthorized(StaffPermissionType::orderCreate));
}
BENCHMARK(BM_WarmIsAuthorizedGranted);

void BM_WarmIsAuthorizedRefused(benchmark::State &state)
{
    StaffPermissionManager &gate = warm().gate;
    for (auto _ : state)
        benchmark::DoNotOptimize(gate.isAuthorized(StaffPermissionType::debtExport));
}
BENCHMARK(BM_WarmIsAuthorizedRefused);

void BM_FirstQuestionAfterLogin(benchmark::State &state)
{
    Warm &w = warm();
    for (auto _ : state) {
        w.gate.clearData();
        benchmark::DoNotOptimize(w.gate.isAuthorized(StaffPermissionType::orderCreate));
    }
}
BENCHMARK(BM_FirstQuestionAfterLogin);

} // namespace

BENCHMARK_MAIN();
