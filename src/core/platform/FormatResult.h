#pragma once
// The one error channel of the file formats: each reader and writer works on
// bytes in memory and returns a result that carries the program's message.

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/platform/Archive.h"

// The message of an allocation that failed.
inline constexpr char kNoMemoryMessage[] = "メモリが不足しています。";

struct CFormatResult {
    enum Status {
        ok,
        refused,       // not this program's file, or too new: nothing was read
        broken,        // the file cannot be read completely
        notEncodable,  // a text with no form in the file's code page (writing)
        noMemory,      // an allocation failed
    };
    Status m_status = ok;
    std::string m_strMessage;  // empty when ok

    explicit operator bool() const { return m_status == ok; }
};

// Thrown inside a reader for a file it refuses; the message says why.
class CFormatRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a reader's or writer's body, turning what it throws into a result.
template <class Body>
CFormatResult RunFormat(Body&& body)
{
    try {
        std::forward<Body>(body)();
        return {};
    } catch (const CFormatRefused& e) {
        return {CFormatResult::refused, e.what()};
    } catch (const CArchiveException& e) {
        return {e.m_cause == CArchiveException::notEncodable ? CFormatResult::notEncodable : CFormatResult::broken,
                e.what()};
    } catch (const std::bad_alloc&) {
        return {CFormatResult::noMemory, kNoMemoryMessage};
    }
}
