/*
 * Writes integers and strings to a CMemoryProfileStore and reads them back by section and name,
 * pinning that a missing entry or one of the other kind gives the caller's default.
 */
#include "core/platform/MemoryProfileStore.h"

#include <gtest/gtest.h>

TEST(MemoryProfileStore, MissingOrOtherKindGivesTheDefault)
{
    CMemoryProfileStore store;
    store.WriteProfileInt("Print", "LineMax", 40);
    store.WriteProfileString("Font", "FontName", "明朝");

    EXPECT_EQ(store.GetProfileInt("Print", "LineMax", 60), 40);
    EXPECT_EQ(store.GetProfileInt("Font", "LineMax", 60), 60);        // other section
    EXPECT_EQ(store.GetProfileInt("Font", "FontName", 7), 7);         // a string, not an integer
    EXPECT_EQ(store.GetProfileString("Print", "LineMax", "x"), "x");  // an integer, not a string
    EXPECT_EQ(store.GetProfileString("Font", "FontName", "x"), "明朝");
}

TEST(MemoryProfileStore, WritingAgainReplacesTheValue)
{
    CMemoryProfileStore store;
    store.WriteProfileInt("Print", "PageNo", 1);
    store.WriteProfileInt("Print", "PageNo", -5);
    store.WriteProfileString("Print", "PageNo", "p");
    // Integer and string share one entry per section and name: "p" replaced -5, so reading an
    // integer below gives the default 0.
    EXPECT_EQ(store.GetCount(), 1u);
    EXPECT_EQ(store.GetProfileString("Print", "PageNo", ""), "p");
    EXPECT_EQ(store.GetProfileInt("Print", "PageNo", 0), 0);
}
