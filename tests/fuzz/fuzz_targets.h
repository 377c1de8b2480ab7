#pragma once

#include <string_view>
#include <vector>

// The readers of outside input that the fuzz driver feeds: each takes any bytes and must neither
// crash nor hang, whatever they hold. The driver makes the process they run in (a Qt application
// on a fake clock with a temporary home).
namespace FuzzTargets {

struct Target {
    const char *name;
    void (*run)(std::string_view input);
    // Words the mutator inserts besides the JSON punctuation: the keys this reader looks at.
    std::vector<std::string_view> dictionary;
};

const std::vector<Target> &all();
const Target *find(std::string_view name);

} // namespace FuzzTargets
