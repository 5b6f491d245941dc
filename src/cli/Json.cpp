#include "Json.h"

#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t kFlushSize = 1 << 16;

}  // namespace

void CJsonWriter::BeforeValue()
{
    if (m_bAfterKey) {
        m_bAfterKey = false;
        return;
    }
    if (!m_stackEmpty.empty()) {
        if (!m_stackEmpty.back()) m_buf += ',';
        m_stackEmpty.back() = false;
    }
}

void CJsonWriter::Open(char c)
{
    BeforeValue();
    m_buf += c;
    m_stackEmpty.push_back(true);
}

void CJsonWriter::Close(char c)
{
    m_stackEmpty.pop_back();
    m_buf += c;
    FlushIfFull();
}

void CJsonWriter::Key(std::string_view key)
{
    BeforeValue();
    Quoted(key);
    m_buf += ':';
    m_bAfterKey = true;
}

void CJsonWriter::String(std::string_view utf8)
{
    BeforeValue();
    Quoted(utf8);
    FlushIfFull();
}

void CJsonWriter::Number(double d)
{
    if (!std::isfinite(d)) {
        Null();
        return;
    }
    BeforeValue();
    char sz[32];
    auto result = std::to_chars(sz, sz + sizeof sz, d, std::chars_format::general, 17);
    m_buf.append(sz, result.ptr);
}

void CJsonWriter::Int(long long n)
{
    BeforeValue();
    char sz[24];
    auto result = std::to_chars(sz, sz + sizeof sz, n);
    m_buf.append(sz, result.ptr);
}

void CJsonWriter::Null()
{
    BeforeValue();
    m_buf += "null";
}

void CJsonWriter::Quoted(std::string_view utf8)
{
    static const char kHex[] = "0123456789abcdef";
    m_buf += '"';
    std::size_t nStart = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        m_buf.append(utf8, nStart, i - nStart);
        nStart = i + 1;
        switch (c) {
        case '"': m_buf += "\\\""; break;
        case '\\': m_buf += "\\\\"; break;
        case '\n': m_buf += "\\n"; break;
        case '\r': m_buf += "\\r"; break;
        case '\t': m_buf += "\\t"; break;
        default:
            m_buf += "\\u00";
            m_buf += kHex[c >> 4];
            m_buf += kHex[c & 0xF];
        }
    }
    m_buf.append(utf8, nStart, utf8.size() - nStart);
    m_buf += '"';
}

void CJsonWriter::FlushIfFull()
{
    if (m_fp && m_buf.size() >= kFlushSize) Flush();
}

bool CJsonWriter::Flush()
{
    if (m_fp && !m_buf.empty()) {
        if (std::fwrite(m_buf.data(), 1, m_buf.size(), m_fp) != m_buf.size()) m_bFailed = true;
        m_buf.clear();
    }
    if (m_fp && std::fflush(m_fp) != 0) m_bFailed = true;
    return !m_bFailed;
}
