// The permission gate's own answer once it is warm: every code of the table asked before, as a
// guarded operation asks it on each tap (a granted code and a remembered refusal), and the first
// question after a login, which reads the staff member's 200 resources.
#include "bench_targets.h"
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

// Targets: a guarded tap asks the gate first: a warm answer at most 10 us, far below a frame; the
// first question after a login within one 16 ms frame.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("permission gate, warm, granted", "BM_WarmIsAuthorizedGranted", "us", 10),
                       caseTimeTarget("permission gate, warm, refused", "BM_WarmIsAuthorizedRefused", "us", 10),
                       caseTimeTarget("permission gate, first question after a login", "BM_FirstQuestionAfterLogin", "ms", 16));
