#pragma once

#include <QLatin1StringView>

#include <array>

// The reply codes ("retCode") of the merchant server that the program acts on, and the local codes
// a failed call carries in their place.
namespace ReplyCode {
inline constexpr QLatin1StringView success{"00"}; // the call succeeded
inline constexpr QLatin1StringView netDisconnected{"10000"}; // no network (recognised, never produced here)
inline constexpr QLatin1StringView parseFailed{"10001"}; // the reply could not be read (local)
inline constexpr QLatin1StringView tableStateChanged{"EBT001"}; // the table's state changed meanwhile
inline constexpr QLatin1StringView goodsChanged{"EBO004"}; // goods changed while ordering; no toast
inline constexpr QLatin1StringView vouchersBlockFinishing{"EBO301"}; // vouchers verified for the table before ordering stand in the way; cancel them and add
inline constexpr QLatin1StringView vouchersBlockCancelling{"EBO302"}; // vouchers verified for the table before ordering stand in the way; cancel the order
inline constexpr QLatin1StringView paymentRefused{"EBP001"}; // the payment was refused; the checkout asks again with the bill refreshed
inline constexpr QLatin1StringView orderRefusedSixth{"NEB0006"}; // an order submission refusal shown without refreshing the bill
inline constexpr QLatin1StringView orderRefusedSeventh{"NEB0007"}; // an order submission refusal shown without refreshing the bill
inline constexpr QLatin1StringView payStatusQueryFailed{"NEB7003"}; // a payment status query failed: the payment counts as failed
inline constexpr QLatin1StringView recordKeptEbt005{"EBT005"}; // a server error whose reply record is kept
inline constexpr QLatin1StringView recordKeptNeb0010{"NEB0010"}; // a server error whose reply record is kept
inline constexpr QLatin1StringView recordKept60001{"60001"}; // a server error whose reply record is kept
// The errors that keep the record read from the reply.
inline constexpr std::array keepingReplyRecord{recordKeptEbt005, goodsChanged, recordKeptNeb0010, recordKept60001};
// Order submission refusals shown without a bill refresh.
inline constexpr std::array orderRefusedWithoutRefresh{orderRefusedSixth, orderRefusedSeventh};
// Every order submission refusal ("NEB0001" to "NEB0007"): the order screens answer each with their
// refused-order notice, which carries the server's message.
inline constexpr std::array orderRefusedWithNotice{
    QLatin1StringView("NEB0001"), QLatin1StringView("NEB0002"), QLatin1StringView("NEB0003"), QLatin1StringView("NEB0004"),
    QLatin1StringView("NEB0005"), orderRefusedSixth, orderRefusedSeventh};
} // namespace ReplyCode
