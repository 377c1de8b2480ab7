#pragma once
// The program's precompiled header plus Google Test, for the test programs and their support code.
#include "cashier_pch.h"
#ifdef __cplusplus
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
