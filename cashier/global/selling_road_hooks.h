#pragma once

// Connects the selling screens to each other where one calls another through a seam: the table
// screen's goods events to the goods browser's refresh, the data-sync dialog and the title bar to
// the table screen, the quick-pay list and the voucher flow, and the ordering page to the voucher
// flow, the table screen's re-opened-order flag and the goods search.
class SellingRoadHooks {
public:
    // Installs every connection; calling it again changes nothing.
    static void install();
};
