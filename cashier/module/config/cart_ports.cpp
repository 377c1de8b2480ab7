#include "module/config/cart_ports.h"

namespace {
DineInCartPort *g_dineIn = nullptr;
}

DineInCartPort *CartPorts::dineIn() { return g_dineIn; }

void CartPorts::setDineIn(DineInCartPort *cart) { g_dineIn = cart; }

void CartPorts::clearDineIn(DineInCartPort *cart)
{
    if (g_dineIn == cart)
        g_dineIn = nullptr;
}
