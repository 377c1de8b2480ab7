#pragma once

// What fast food (module/quick_meal) provides: the fast-food cart where the rest of the program
// reaches it (the line builder's and the option dialogs' fast-food cart, the completeness check
// before payment), the title bar's must-order goods and group page, the data sync's activities,
// the logout's clearing of the cart, the payment engine behind the checkout port and the checkout
// page, its scan-pay wait dialog, and the goods browser's cart, pushes and badges. Called once by
// the composition root.
class QuickMealWiring {
public:
    static void install();
private:
    // The checkout page's route.
    static void registerControllers();
};
