#pragma once
// A sheet with a default page and an empty project to build it from, under
// gravity units reset around each test.

#include <gtest/gtest.h>

#include "model/Globals.h"
#include "model/Zilvan.h"
#include "model/ZilvanCnt.h"
#include "sheet/Sheet.h"

class SheetFixture : public ::testing::Test {
protected:
    void SetUp() override { g_bSIUnit = 0; }
    void TearDown() override { g_bSIUnit = 0; }

    CZilvan page;
    CZilvanCnt cnt;
    CSheet sheet;
};
