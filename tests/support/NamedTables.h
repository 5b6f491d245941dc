#pragma once
// Material table files of records known only by their names, the names of
// a list read back, and the bytes of a list.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/document/TableFile.h"

// Writes a table file of default records of class T with the names, in order.
template <class T>
void PutTable(const std::filesystem::path& path, std::initializer_list<const char*> names)
{
    CObjList<T> list;
    for (const char* name : names) {
        auto p = std::make_unique<T>();
        p->m_strName = name;
        list.AddTail(std::move(p));
    }
    ASSERT_TRUE(WriteTableFile(path, list));
}

template <class List>
std::vector<std::string> Names(const List& list)
{
    std::vector<std::string> names;
    for (const auto& r : list) names.push_back(r.m_strName);
    return names;
}

// The bytes of a table file holding the list, which must have them.
template <class T>
std::string TableFileBytes(const CObjList<T>& list)
{
    std::string bytes;
    EXPECT_TRUE(TableBytes(list, bytes));
    return bytes;
}
