#pragma once
// A sheet with a default page and an empty project to build it from, under
// gravity units reset around each test.

#include <gtest/gtest.h>

#include "core/model/Globals.h"
#include "core/model/Zilvan.h"
#include "core/model/ZilvanCnt.h"
#include "core/sheet/Sheet.h"

class SheetFixture : public ::testing::Test {
protected:
    void SetUp() override { g_bSIUnit = 0; }
    void TearDown() override { g_bSIUnit = 0; }

    CZilvan page;
    CZilvanCnt cnt;
    CSheet sheet;
};
