#pragma once

// What the order records (module/order_detail) provide: the controllers of the records page and
// the order detail. Called once by the composition root.
class OrderDetailWiring {
public:
    static void install();
};
