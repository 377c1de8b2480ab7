#pragma once

// What the goods search provides: the selling pages' search query (the selling core's
// OrderMealHooks.setSearchQuery, used when a blind-scanned barcode matches no goods) goes to the
// program's one search state. Called once by the composition root.
class ProductSearchWiring {
public:
    static void install();
};
