#include "stand_in_browser.h"

#include "moc_stand_in_browser.cpp"
