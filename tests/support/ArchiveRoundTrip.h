#pragma once
// Storing an object through the archive and reading it back, as the
// record tests compare them.

#include <gtest/gtest.h>

#include <string>

#include "core/model/ZilvanCnt.h"
#include "core/platform/Archive.h"

// The bytes the object stores.
template <class T>
std::string Store(T& obj)
{
    CArchive ar;
    obj.Serialize(ar);
    return ar.Bytes();
}

// An object read from the bytes, which it must take to the last one.
template <class T>
T Load(const std::string& bytes)
{
    T obj;
    CArchive in(bytes, ZilvanClasses());
    obj.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    return obj;
}
