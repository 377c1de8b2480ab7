#pragma once

#include "fuzz_targets.h"

#include <memory>
#include <string>

// The process the fuzz targets run in, for both drivers: a Qt application on a clock that stands
// still, with a temporary home for the logs and settings the readers write.
class FuzzSession {
public:
    FuzzSession(int &argc, char **argv);
    ~FuzzSession();

    // Runs one input through the target, then lets everything it left behind (due timers, queued
    // events, log lines, objects to delete) go.
    void run(const FuzzTargets::Target &target, std::string_view input);

private:
    void settle();

    struct Parts;
    std::unique_ptr<Parts> _parts;
    long _count = 0;
};
