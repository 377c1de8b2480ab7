#pragma once
// The program's precompiled header plus Google Test, Qt Test and QCoro's signal awaiting, for the
// test programs and their support code.
#include "cashier_pch.h"
#ifdef __cplusplus
#include <QCoro/QCoroSignal>
#include <QtTest/QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#endif
