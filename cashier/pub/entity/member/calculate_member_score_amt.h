#pragma once

#include "pub/entity/base/record_io.h"

// How many points a member may and does use on a bill. The four values are read leniently (see
// MemberScoreRecord::_intFromJson) and are never empty after a read.
struct MemberScoreCalculate {
    std::optional<qint64> score;       // the member's points
    std::optional<qint64> maxUseScore; // most points usable on this bill
    std::optional<qint64> useScore;    // points used
    std::optional<qint64> scoreToAmt;  // fen that useScore pays

    CASHIER_RECORD(MemberScoreCalculate)
};

// Reply of "vip/memberMgt/v1/calculateMemberScoreAmt"; it has no "success".
struct CalculateMemberScoreAmt {
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<MemberScoreCalculate> data;

    CASHIER_RECORD(CalculateMemberScoreAmt)
};
