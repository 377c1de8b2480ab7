/*
 * Forwards dialog requests from the selling screens to whichever functions the cart dialogs'
 * wiring installed. Each forwarder first asks unset() about its entry, then awaits the installed
 * function and passes its answer through. An entry left empty ends the call at once with none, or
 * with plain completion where there is no answer, so callers need no check of their own.
 */
#include "module/config/cart_dialog_calls.h"

#include "pub/log/unset_seam_log.h"

namespace {
CartDialogCalls::Calls &calls()
{
    static CartDialogCalls::Calls installed;
    return installed;
}

// True means the entry is missing and the caller must return. The name only feeds the log, so it
// has to be kept in step with the member by hand.
bool unset(bool set, const char *entry)
{
    if (!set)
        UnsetSeamLog::once(QStringLiteral("CartDialogCalls.") + QString::fromLatin1(entry));
    return !set;
}
} // namespace

// Replaces the whole set: an entry left empty in the new one is unset, even if it was installed
// before.
void CartDialogCalls::install(Calls installed) { calls() = std::move(installed); }

QCoro::Task<std::optional<qint64>> CartDialogCalls::labelRows(int lineCount)
{
    // The check must come before the call, since invoking an empty std::function throws
    // std::bad_function_call.
    if (unset(bool(calls().labelRows), "labelRows"))
        co_return std::nullopt;
    co_return co_await calls().labelRows(lineCount);
}

QCoro::Task<std::optional<QString>> CartDialogCalls::remark(RemarkQuestion question)
{
    if (unset(bool(calls().remark), "remark"))
        co_return std::nullopt;
    // The question was taken by value, so it belongs to this coroutine and can be moved on.
    co_return co_await calls().remark(std::move(question));
}

QCoro::Task<std::optional<QString>> CartDialogCalls::commonRemark(QString title, int textLenth)
{
    if (unset(bool(calls().commonRemark), "commonRemark"))
        co_return std::nullopt;
    co_return co_await calls().commonRemark(std::move(title), textLenth);
}

QCoro::Task<> CartDialogCalls::unitRule(QString unitId, QString unitName)
{
    // With no answer to return, a missing dialog looks to the caller like one that closed
    // immediately.
    if (unset(bool(calls().unitRule), "unitRule"))
        co_return;
    co_await calls().unitRule(std::move(unitId), std::move(unitName));
}

QCoro::Task<std::optional<QString>> CartDialogCalls::linePrice(PriceQuestion question)
{
    if (unset(bool(calls().linePrice), "linePrice"))
        co_return std::nullopt;
    co_return co_await calls().linePrice(std::move(question));
}

QCoro::Task<std::optional<qint64>> CartDialogCalls::lineCount(GoodsInfo line)
{
    if (unset(bool(calls().lineCount), "lineCount"))
        co_return std::nullopt;
    co_return co_await calls().lineCount(std::move(line));
}

QCoro::Task<> CartDialogCalls::changedGoods(QList<PlaceOrderResult::ErrSkuList> goods)
{
    if (unset(bool(calls().changedGoods), "changedGoods"))
        co_return;
    co_await calls().changedGoods(std::move(goods));
}

SeamEntries CartDialogCalls::seamEntries()
{
    // Entries are reported one by one, because a set can be installed partly filled.
    const Calls &c = calls();
    return {{QStringLiteral("CartDialogCalls.labelRows"), bool(c.labelRows)},
            {QStringLiteral("CartDialogCalls.remark"), bool(c.remark)},
            {QStringLiteral("CartDialogCalls.commonRemark"), bool(c.commonRemark)},
            {QStringLiteral("CartDialogCalls.unitRule"), bool(c.unitRule)},
            {QStringLiteral("CartDialogCalls.linePrice"), bool(c.linePrice)},
            {QStringLiteral("CartDialogCalls.lineCount"), bool(c.lineCount)},
            {QStringLiteral("CartDialogCalls.changedGoods"), bool(c.changedGoods)}};
}
