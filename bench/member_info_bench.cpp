// MemberInfo equality and hashing as a hash set of members uses them: building a set of 10,000
// members, looking every one of them up again (hash plus equality over the 31 props), and comparing
// two equal members field by field. Each member carries its level, as the member query returns it.
#include "bench_targets.h"
#include "pub/entity/member/member_info.h"

#include <QSet>

#include <benchmark/benchmark.h>

#include <unordered_set>
#include <vector>

namespace member_info_bench {

constexpr int kMembers = 10000;

MemberInfo benchMember(int i)
{
    const QString n = QString::number(i);
    return MemberInfo{
        .address = QStringLiteral("上海市徐汇区漕溪北路") + n + QStringLiteral("号"),
        .balanceActual = 12000 + i,
        .balancePresent = 3000,
        .balanceSum = 15000 + i,
        .birthday = QStringLiteral("1990-05-01 00:00:00"),
        .countryDialCode = QStringLiteral("86"),
        .createTime = 1765756800000LL + i,
        .growth = 320,
        .inviter = QStringLiteral("李四"),
        .inviterTel = QStringLiteral("13900000000"),
        .levelId = QStringLiteral("L2"),
        .levelName = QStringLiteral("金卡"),
        .memberId = QStringLiteral("M") + n,
        .memberLevel = MemberLevel{.attainBalanceAmount = 1000, .attainScore = 1, .attainable = QStringLiteral("1"),
                                   .color = QStringLiteral("#C9A063"), .defaultSet = QStringLiteral("0"), .discount = 85,
                                   .discountAmount = 100, .discountBalanceScore = 100,
                                   .discountType = QStringLiteral("2"), .discountable = QStringLiteral("1"),
                                   .growthAttain = 1, .growthBalanceAmount = 100, .levelId = QStringLiteral("L2"),
                                   .name = QStringLiteral("金卡"), .threshold = 5000, .upperLimit = QStringLiteral("1"),
                                   .upperLimitAmount = 2000},
        .merchId = QStringLiteral("MER1"),
        .merchName = QStringLiteral("Ombrix Foods"),
        .name = QStringLiteral("会员") + n,
        .operatorId = QStringLiteral("U7"),
        .operatorName = QStringLiteral("王五"),
        .orgNo = QStringLiteral("1001"),
        .registerResource = QStringLiteral("3"),
        .registerType = QStringLiteral("2"),
        .score = 880,
        .sex = QStringLiteral("1"),
        .shopId = QStringLiteral("S1"),
        .shopName = QStringLiteral("徐汇店"),
        .status = QStringLiteral("1"),
        .tel = QStringLiteral("138%1").arg(i, 8, 10, QLatin1Char('0')),
        .userId = QStringLiteral("UID") + n,
        .cardNo = QStringLiteral("NO") + n,
        .remark = QStringLiteral("老顾客"),
        .cardType = QStringLiteral("0"),
        .isSetPwd = QStringLiteral("1"),
    };
}

const std::vector<MemberInfo> &benchMembers()
{
    static const std::vector<MemberInfo> members = [] {
        std::vector<MemberInfo> out;
        out.reserve(kMembers);
        for (int i = 0; i < kMembers; ++i)
            out.push_back(benchMember(i));
        return out;
    }();
    return members;
}

void BM_BuildMemberQSet(benchmark::State &state)
{
    const auto &members = benchMembers();
    for (auto _ : state) {
        QSet<MemberInfo> set;
        set.reserve(kMembers);
        for (const MemberInfo &m : members)
            set.insert(m);
        benchmark::DoNotOptimize(set.size());
        if (set.size() != kMembers)
            state.SkipWithError("members collided");
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_BuildMemberQSet)->Unit(benchmark::kMillisecond);

// Every member looked up by an equal copy that differs in "merchId" (not a prop), so each hit runs the
// full comparison rather than the same-object shortcut.
void BM_LookUpMembersInQSet(benchmark::State &state)
{
    const auto &members = benchMembers();
    const QSet<MemberInfo> set(members.begin(), members.end());
    std::vector<MemberInfo> probes;
    probes.reserve(kMembers);
    for (const MemberInfo &m : members)
        probes.push_back(m.copyWith({.merchId = QStringLiteral("MER2")}));
    for (auto _ : state) {
        int found = 0;
        for (const MemberInfo &p : probes)
            found += set.contains(p) ? 1 : 0;
        benchmark::DoNotOptimize(found);
        if (found != kMembers)
            state.SkipWithError("a member was not found");
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_LookUpMembersInQSet)->Unit(benchmark::kMillisecond);

void BM_BuildMemberUnorderedSet(benchmark::State &state)
{
    const auto &members = benchMembers();
    for (auto _ : state) {
        std::unordered_set<MemberInfo> set;
        set.reserve(kMembers);
        for (const MemberInfo &m : members)
            set.insert(m);
        benchmark::DoNotOptimize(set.size());
    }
    state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_BuildMemberUnorderedSet)->Unit(benchmark::kMillisecond);

void BM_HashMember(benchmark::State &state)
{
    const auto &members = benchMembers();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(qHash(members[i]));
        i = (i + 1) % members.size();
    }
}
BENCHMARK(BM_HashMember);

void BM_CompareEqualMembers(benchmark::State &state)
{
    const MemberInfo a = benchMember(42);
    const MemberInfo b = a.copyWith({.merchId = QStringLiteral("MER2")});
    for (auto _ : state)
        benchmark::DoNotOptimize(a == b);
}
BENCHMARK(BM_CompareEqualMembers);

} // namespace member_info_bench

// Targets: a member list of 10,000 is built and searched on the UI thread: each whole set within
// one 16 ms frame, so one member's hash or comparison at most 1.6 us.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("set of 10,000 members built (QSet)", "BM_BuildMemberQSet", "ms", 16),
                       caseTimeTarget("10,000 members looked up (QSet)", "BM_LookUpMembersInQSet", "ms", 16),
                       caseTimeTarget("set of 10,000 members built (unordered_set)", "BM_BuildMemberUnorderedSet", "ms", 16),
                       caseTimeTarget("one member hashed", "BM_HashMember", "us", 1.6),
                       caseTimeTarget("two equal members compared", "BM_CompareEqualMembers", "us", 1.6));
