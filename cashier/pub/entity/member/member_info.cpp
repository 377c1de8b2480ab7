#include "pub/entity/member/member_info.h"

#include "pub/entity/base/record_meta.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Value texts of the "Name(v1, v2, ...)" forms: texts as they stand, numbers in decimal, a level by
// its own form, an empty value as null.
QString memberValueText(const std::optional<QString> &v) { return v ? *v : QStringLiteral("null"); }
QString memberValueText(const std::optional<qint64> &v) { return v ? QString::number(*v) : QStringLiteral("null"); }
QString memberValueText(const std::optional<MemberLevel> &v) { return v ? v->toString() : QStringLiteral("null"); }

// "Name(" the values of `values` joined by ", " ")"; values whose key is secret in `meta` are shown as
// "***" when `masked`.
template <class Tuple, std::size_t N>
QString memberValueForm(const char *name, const Tuple &values, const std::array<std::string_view, N> &keys,
                        const entity::RecordMeta &meta, bool masked)
{
    static_assert(std::tuple_size_v<Tuple> == N);
    QStringList parts;
    parts.reserve(qsizetype(N));
    std::apply([&](const auto &...v) { (parts.append(memberValueText(v)), ...); }, values);
    if (masked) {
        for (std::size_t i = 0; i < N; ++i) {
            const int field = meta.indexOf(keys[i]);
            if (field >= 0 && meta.fields[std::size_t(field)].isSecret && parts[qsizetype(i)] != QLatin1String("null"))
                parts[qsizetype(i)] = QStringLiteral("***");
        }
    }
    return QLatin1String(name) + QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Folds the hashes of the values into `seed`, which starts from the hash of the record's type name.
template <class Tuple>
size_t memberHashOf(const char *typeName, const Tuple &values, size_t seed) noexcept
{
    QtPrivate::QHashCombine combine;
    size_t h = combine(seed, qHash(QLatin1String(typeName)));
    std::apply(
        [&](const auto &...v) {
            ((h = v ? combine(h, qHash(*v)) : combine(h, size_t(0x9e3779b97f4a7c15ULL))), ...);
        },
        values);
    return h;
}

template <class Self>
auto memberLevelFields(Self &l)
{
    return std::tie(l.attainBalanceAmount, l.attainScore, l.attainable, l.color, l.defaultSet, l.discount,
                    l.discountAmount, l.discountBalanceScore, l.discountType, l.discountable, l.growthAttain,
                    l.growthBalanceAmount, l.levelId, l.name, l.threshold, l.upperLimit, l.upperLimitAmount);
}

constexpr std::array<std::string_view, 17> kMemberLevelKeys{
    "attainBalanceAmount", "attainScore", "attainable", "color", "defaultSet", "discount",
    "discountAmount", "discountBalanceScore", "discountType", "discountable", "growthAttain",
    "growthBalanceAmount", "levelId", "name", "threshold", "upperLimit", "upperLimitAmount"};

// Every field of a member in reading order (copyWith overlays them one by one).
template <class Self>
auto memberInfoFields(Self &m)
{
    return std::tie(m.address, m.balanceActual, m.balancePresent, m.balanceSum, m.birthday, m.countryDialCode,
                    m.createTime, m.growth, m.inviter, m.inviterTel, m.levelId, m.levelName, m.memberId,
                    m.memberLevel, m.merchId, m.merchName, m.name, m.operatorId, m.operatorName, m.orgNo,
                    m.registerResource, m.registerType, m.score, m.sex, m.shopId, m.shopName, m.status, m.tel,
                    m.userId, m.cardNo, m.remark, m.cardType, m.isSetPwd);
}

// The 31 values that equality, hash and the text form use, in their order.
auto memberInfoProps(const MemberInfo &m)
{
    return std::tie(m.address, m.balanceActual, m.balancePresent, m.balanceSum, m.birthday, m.countryDialCode,
                    m.createTime, m.growth, m.inviter, m.inviterTel, m.levelId, m.levelName, m.memberLevel,
                    m.memberId, m.merchName, m.name, m.operatorId, m.operatorName, m.orgNo, m.registerResource,
                    m.registerType, m.score, m.sex, m.shopId, m.shopName, m.status, m.tel, m.userId, m.cardNo,
                    m.remark, m.isSetPwd);
}

// The keys of memberInfoProps(), in its order.
constexpr std::array<std::string_view, 31> kMemberInfoPropKeys{
    "address", "balanceActual", "balancePresent", "balanceSum", "birthday", "countryDialCode", "createTime",
    "growth", "inviter", "inviterTel", "levelId", "levelName", "memberLevel", "memberId", "merchName", "name",
    "operatorId", "operatorName", "orgNo", "registerResource", "registerType", "score", "sex", "shopId",
    "shopName", "status", "tel", "userId", "cardNo", "remark", "isSetPwd"};

template <class Out, class In, std::size_t... I>
void overlayMemberFields(Out out, const In &in, std::index_sequence<I...>)
{
    ((std::get<I>(in) ? void(std::get<I>(out) = std::get<I>(in)) : void()), ...);
}

} // namespace

// MemberLevel and MemberInfo read and write through their tables; only their text forms are their own.

std::expected<MemberLevel, entity::ReadError> MemberLevel::fromJson(const entity::Json &value)
{
    return entity::RecordIo::readAs<MemberLevel>(value, true);
}
entity::Json MemberLevel::toJson() const { return entity::RecordIo::write(this, meta()); }
QString MemberLevel::toString() const
{
    return memberValueForm("MemberLevel", memberLevelFields(*this), kMemberLevelKeys, meta(), false);
}
QString MemberLevel::toLogString() const
{
    return memberValueForm("MemberLevel", memberLevelFields(*this), kMemberLevelKeys, meta(), true);
}
const entity::RecordMeta &MemberLevel::meta()
{
    static const entity::RecordMeta m("MemberLevel", entity::Style::handWritten, {
        CASHIER_FIELD(attainBalanceAmount), CASHIER_FIELD(attainScore), CASHIER_FIELD(attainable),
        CASHIER_FIELD(color), CASHIER_FIELD(defaultSet), CASHIER_FIELD(discount),
        CASHIER_FIELD(discountAmount), CASHIER_FIELD(discountBalanceScore), CASHIER_FIELD(discountType),
        CASHIER_FIELD(discountable), CASHIER_FIELD(growthAttain), CASHIER_FIELD(growthBalanceAmount),
        CASHIER_FIELD(levelId), CASHIER_FIELD(name), CASHIER_FIELD(threshold), CASHIER_FIELD(upperLimit),
        CASHIER_FIELD(upperLimitAmount),
    });
    return m;
}

bool MemberInfo::operator==(const MemberInfo &other) const
{
    return this == &other || memberInfoProps(*this) == memberInfoProps(other);
}

size_t qHash(const MemberLevel &level, size_t seed) noexcept
{
    return memberHashOf("MemberLevel", memberLevelFields(level), seed);
}

std::expected<MemberInfo, entity::ReadError> MemberInfo::fromJson(const entity::Json &value)
{
    return entity::RecordIo::readAs<MemberInfo>(value, true);
}
entity::Json MemberInfo::toJson() const { return entity::RecordIo::write(this, meta()); }
QString MemberInfo::toString() const
{
    return memberValueForm("MemberInfo", memberInfoProps(*this), kMemberInfoPropKeys, meta(), false);
}
QString MemberInfo::toLogString() const
{
    return memberValueForm("MemberInfo", memberInfoProps(*this), kMemberInfoPropKeys, meta(), true);
}

// "cardType" is read but not written.
const entity::RecordMeta &MemberInfo::meta()
{
    static const entity::RecordMeta m("MemberInfo", entity::Style::handWritten, {
        CASHIER_FIELD(address), CASHIER_FIELD(balanceActual), CASHIER_FIELD(balancePresent),
        CASHIER_FIELD(balanceSum), CASHIER_FIELD(birthday), CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(createTime), CASHIER_FIELD(growth), CASHIER_FIELD(inviter),
        CASHIER_FIELD(inviterTel).secret(), CASHIER_FIELD(levelId), CASHIER_FIELD(levelName),
        CASHIER_FIELD(memberId), CASHIER_FIELD(memberLevel), CASHIER_FIELD(merchId),
        CASHIER_FIELD(merchName), CASHIER_FIELD(name), CASHIER_FIELD(operatorId),
        CASHIER_FIELD(operatorName), CASHIER_FIELD(orgNo), CASHIER_FIELD(registerResource),
        CASHIER_FIELD(registerType), CASHIER_FIELD(score), CASHIER_FIELD(sex), CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopName), CASHIER_FIELD(status), CASHIER_FIELD(tel).secret(), CASHIER_FIELD(userId),
        CASHIER_FIELD(cardNo).secret(), CASHIER_FIELD(remark), CASHIER_FIELD(cardType).readOnly(),
        CASHIER_FIELD(isSetPwd),
    });
    return m;
}

MemberInfo MemberInfo::copyWith(const MemberInfo &changes) const
{
    MemberInfo out = *this;
    overlayMemberFields(memberInfoFields(out), memberInfoFields(changes),
                        std::make_index_sequence<std::tuple_size_v<decltype(memberInfoFields(changes))>>{});
    return out;
}

size_t qHash(const MemberInfo &member, size_t seed) noexcept
{
    return memberHashOf("MemberInfo", memberInfoProps(member), seed);
}
