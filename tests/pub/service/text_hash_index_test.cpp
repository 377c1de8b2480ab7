#include "pub/service/text_hash_index.h"

#include <QString>
#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Any run of additions, replacements and removals leaves every item found under its hash and
// nothing else: hashes drawn from a handful of values, so that items share hashes and their runs
// of slots overlap, wrap around the table's end and are moved back by the removals.
TEST(TextHashIndexTest, AnswersAsAMapAfterEveryChange)
{
    struct Case {
        const char *name;
        std::uint32_t hashes; // how many different hashes the items have
        std::size_t reserved;
    };
    const Case cases[] = {
        {"every item a hash of its own", 1u << 20, 0},
        {"a few hashes, many items each", 7, 0},
        {"one hash for all", 1, 0},
        {"room made first", 50, 4096},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TextHashIndex index;
        index.reserve(c.reserved);
        std::map<std::int32_t, std::uint32_t> model; // item -> hash
        std::uint32_t seed = 99;
        const auto next = [&](std::uint32_t n) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % n;
        };
        std::int32_t nextItem = 0;
        std::vector<std::pair<std::int32_t, std::uint32_t>> gone;
        for (int step = 0; step < 3000; ++step) {
            const std::uint32_t choice = next(10);
            if (choice < 5 || model.empty()) {
                // Hashes from the top of the range too: their first slots are the table's last.
                const std::uint32_t hash = 0xfffffff0u + next(c.hashes);
                index.add(hash, nextItem);
                model[nextItem++] = hash;
            } else {
                auto at = model.begin();
                std::advance(at, next(std::uint32_t(model.size())));
                gone.emplace_back(*at);
                if (choice < 8) {
                    index.remove(at->second, at->first);
                    model.erase(at);
                } else {
                    const std::uint32_t hash = at->second;
                    index.replace(hash, at->first, nextItem);
                    model.erase(at);
                    model[nextItem++] = hash;
                }
            }
            ASSERT_EQ(index.size(), model.size());
            if (step % 97 != 0 && step < 2990)
                continue;
            for (const auto &[item, hash] : model)
                ASSERT_EQ(index.find(hash, [&, want = item](std::int32_t found) { return found == want; }), item)
                    << "step " << step;
            // The items gone last are not found under the hash they had.
            for (std::size_t i = gone.size() > 20 ? gone.size() - 20 : 0; i < gone.size(); ++i) {
                const auto [item, hash] = gone[i];
                ASSERT_EQ(index.find(hash, [&, want = item](std::int32_t found) { return found == want; }),
                          TextHashIndex::none)
                    << "step " << step;
            }
        }
        index.clear();
        EXPECT_EQ(index.size(), 0u);
        EXPECT_EQ(index.find(1, [](std::int32_t) { return true; }), TextHashIndex::none);
    }
}

// Every code unit of a text counts in its hash, wherever it stands (ids differ in their middle:
// "SKU12345-00"), and texts alike but for their length differ too.
TEST(TextHashIndexTest, EveryUnitOfATextCounts)
{
    for (int length = 1; length <= 40; ++length) {
        const QString text = QStringLiteral("SKU1234567890-abcdefghijklmnopqrstuvwxyz").left(length);
        const std::uint32_t hash = textHash(text);
        for (int i = 0; i < length; ++i) {
            QString changed = text;
            changed[i] = QChar(changed.at(i).unicode() ^ 1);
            EXPECT_NE(textHash(changed), hash) << "length " << length << ", unit " << i;
        }
        EXPECT_NE(textHash(text + QChar(0)), hash) << "length " << length;
    }
    EXPECT_EQ(textHash(QString()), textHash(QStringLiteral("")));
}

} // namespace
