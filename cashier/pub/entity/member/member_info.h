#pragma once

#include "pub/entity/base/record_io.h"

#include <QHashFunctions>

#include <functional>
#include <tuple>

// A member level with its discount and points rules. Equality, hash and the text form
// "MemberLevel(...)" run over all seventeen fields in order.
struct MemberLevel {
    std::optional<qint64> attainBalanceAmount = std::nullopt;  // spending (fen) that earns attainScore points
    std::optional<qint64> attainScore = std::nullopt;
    std::optional<QString> attainable = std::nullopt;          // "1": the level earns points
    std::optional<QString> color = std::nullopt;
    std::optional<QString> defaultSet = std::nullopt;
    std::optional<qint64> discount = std::nullopt;             // rate in tenths: 85 is 8.5
    std::optional<qint64> discountAmount = std::nullopt;       // fen that discountBalanceScore points pay
    std::optional<qint64> discountBalanceScore = std::nullopt;
    std::optional<QString> discountType = std::nullopt;        // "0" none, "1" member price, "2" level discount
    std::optional<QString> discountable = std::nullopt;        // "1": points can pay part of a bill
    std::optional<qint64> growthAttain = std::nullopt;
    std::optional<qint64> growthBalanceAmount = std::nullopt;
    std::optional<QString> levelId = std::nullopt;
    std::optional<QString> name = std::nullopt;
    std::optional<qint64> threshold = std::nullopt;
    std::optional<QString> upperLimit = std::nullopt;          // "1": a points payment is limited per use
    std::optional<qint64> upperLimitAmount = std::nullopt;

    bool operator==(const MemberLevel &) const = default;

    CASHIER_RECORD(MemberLevel)
};

size_t qHash(const MemberLevel &level, size_t seed = 0) noexcept;

// One member as the server describes it. Built with designated initialisers (every field empty by
// default); other code changes the balances in place. "cardType" is read but never written, so a
// member must not be copied through JSON.
//
// Equality, hash and the text form "MemberInfo(...)" run over 31 of the fields: "merchId" and
// "cardType" take no part, so two members that differ only there are equal.
struct MemberInfo {
    std::optional<QString> address = std::nullopt;
    std::optional<qint64> balanceActual = std::nullopt;   // recharged balance, fen
    std::optional<qint64> balancePresent = std::nullopt;  // gift balance, fen
    std::optional<qint64> balanceSum = std::nullopt;      // total balance, fen: what balance payment uses
    std::optional<QString> birthday = std::nullopt;
    std::optional<QString> countryDialCode = std::nullopt;
    std::optional<qint64> createTime = std::nullopt;      // milliseconds since the epoch
    std::optional<qint64> growth = std::nullopt;
    std::optional<QString> inviter = std::nullopt;
    std::optional<QString> inviterTel = std::nullopt;
    std::optional<QString> levelId = std::nullopt;
    std::optional<QString> levelName = std::nullopt;
    std::optional<QString> memberId = std::nullopt;
    std::optional<MemberLevel> memberLevel = std::nullopt;
    std::optional<QString> merchId = std::nullopt;
    std::optional<QString> merchName = std::nullopt;
    std::optional<QString> name = std::nullopt;
    std::optional<QString> operatorId = std::nullopt;
    std::optional<QString> operatorName = std::nullopt;
    std::optional<QString> orgNo = std::nullopt;
    std::optional<QString> registerResource = std::nullopt; // "1" WeChat, "2" Alipay, "3" cashier, "4" back office
    std::optional<QString> registerType = std::nullopt;     // "1" self, "2" merchant, "3" imported
    std::optional<qint64> score = std::nullopt;
    std::optional<QString> sex = std::nullopt;              // "1" male, "2" female
    std::optional<QString> shopId = std::nullopt;
    std::optional<QString> shopName = std::nullopt;
    std::optional<QString> status = std::nullopt;           // "0": deactivated
    std::optional<QString> tel = std::nullopt;
    std::optional<QString> userId = std::nullopt;
    std::optional<QString> cardNo = std::nullopt;
    std::optional<QString> remark = std::nullopt;
    std::optional<QString> cardType = std::nullopt;         // "0": real-name member (shown by phone), else card member
    std::optional<QString> isSetPwd = std::nullopt;         // "1": a pay password is asked before balance or points pay

    // A new member: every field that `changes` holds replaces the receiver's, the others are kept. An
    // empty field of `changes` keeps the receiver's value, so a field cannot be cleared this way.
    MemberInfo copyWith(const MemberInfo &changes) const;

    // Out of line: comparing a tuple of 31 values cost every unit that saw this header about a
    // sixth of a second of compile.
    bool operator==(const MemberInfo &other) const;

    CASHIER_RECORD(MemberInfo)
};

size_t qHash(const MemberInfo &member, size_t seed = 0) noexcept;

template <>
struct std::hash<MemberLevel> {
    size_t operator()(const MemberLevel &level) const noexcept { return qHash(level); }
};
template <>
struct std::hash<MemberInfo> {
    size_t operator()(const MemberInfo &member) const noexcept { return qHash(member); }
};
