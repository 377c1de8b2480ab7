#pragma once

// The counters of one goods group while goods are chosen group by group: how many of its goods are
// chosen, whether the whole group is, and how many goods it has.
struct MenuDetailInfo {
    int selectedCount = 0;
    bool selectedAll = false;
    int itemCount = 0;
};
