#pragma once

#include "pub/entity/base/data_reply_shape.h"
#include "pub/entity/member/member_info.h"

// Reply of the member query "vip/memberMgt/v1/queryMember". No "data" means no member was found.
struct DetailMemberEntity {
    CASHIER_DATA_REPLY_MEMBERS(MemberInfo)

    CASHIER_RECORD(DetailMemberEntity)
};

// Reply of "vip/memberMgt/v1/addMember": the new member, whose memberId is then queried.
struct AddMemberEntity {
    CASHIER_DATA_REPLY_MEMBERS(MemberInfo)

    CASHIER_RECORD(AddMemberEntity)
};
