#pragma once
// The fields of the material records by their member names, in the order
// of the records' files: for the forms that name them (the readable table
// text, the JSON of zilvan-cli) and for what goes over every field.

#include <span>
#include <string>

#include "core/model/Materials.h"

// One field of a record: its member name and where it lives (one of three).
template <class T>
struct CRecordMember {
    const char* pszName;
    std::string T::*pStr = nullptr;
    int T::*pWord = nullptr;  // a 16-bit word in the files
    double T::*pDouble = nullptr;
};

template <class T>
std::span<const CRecordMember<T>> RecordMembers();

template <>
std::span<const CRecordMember<CConcreteRaw>> RecordMembers();
template <>
std::span<const CRecordMember<CBarRaw>> RecordMembers();
template <>
std::span<const CRecordMember<CBar>> RecordMembers();
