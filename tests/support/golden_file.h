#pragma once

#include <QString>
#include <gtest/gtest.h>

// Compares a readable dump with its reference under tests/data/. On a mismatch the actual text is
// written beside the reference as "<name>.fail" and a unified diff is printed. With the environment
// variable CASHIER_UPDATE_GOLDEN=1 the reference is (re)written instead.
class GoldenFile {
public:
    static QString path(const QString &relative);
    static ::testing::AssertionResult compare(const QString &relative, const QString &actual);
    static QString read(const QString &relative);
};
