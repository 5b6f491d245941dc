#pragma once
// A small streaming JSON writer: compact output, commas placed by itself,
// strings escaped, doubles with 17 significant digits (null when not finite).
// The text grows in one buffer that goes to the file in large pieces; the
// common steps are inline, so a large document is written at the speed of
// copying it.

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// The key of a member, made at compile time as the text the writer puts
// down: the comma before it, the quoted name and the colon. Names are the
// program's own and need no escape.
template <std::size_t N>
struct CJsonKey {
    consteval CJsonKey(const char (&name)[N])
    {
        m_text[0] = ',';
        m_text[1] = '"';
        for (std::size_t i = 0; i + 1 < N; ++i) m_text[2 + i] = name[i];
        m_text[N + 1] = '"';
        m_text[N + 2] = ':';
    }
    static constexpr std::size_t kSize = N + 3;  // the text with its comma
    char m_text[kSize + 1] = {};                 // one byte more: see CJsonWriter::Key
};

class CJsonWriter {
public:
    // Writes to fp as the text grows; without one the text stays in Text().
    explicit CJsonWriter(std::FILE* fp = nullptr);
    CJsonWriter(const CJsonWriter&) = delete;
    CJsonWriter& operator=(const CJsonWriter&) = delete;
    ~CJsonWriter() { Flush(); }

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    // The key of the next value inside an object: a name of the program's
    // own, which needs no escape.
    void Key(std::string_view key)
    {
        BeforeValue();
        char* p = Room(key.size() + 3);
        *p++ = '"';
        std::memcpy(p, key.data(), key.size());
        p += key.size();
        *p++ = '"';
        *p = ':';
        m_nLen += key.size() + 3;
        m_bAfterKey = true;
    }

    // The same for a key made at compile time: one copy of fixed length.
    template <std::size_t N>
    void Key(const CJsonKey<N>& key)
    {
        // The first member goes without the comma: the copy starts one byte
        // later and takes the spare byte at the end, which is not counted.
        const std::size_t nSkip = m_first[m_nDepth - 1];
        m_first[m_nDepth - 1] = false;
        char* p = Room(key.kSize);
        std::memcpy(p, key.m_text + nSkip, key.kSize);
        m_nLen += key.kSize - nSkip;
        m_bAfterKey = true;
    }

    void String(std::string_view utf8)
    {
        BeforeValue();
        Quoted(utf8);
    }
    void Number(double d);
    void Int(long long n);
    void Null();

    // Writes the pending text to the file; false when the file refused it.
    bool Flush();
    std::string_view Text() const { return {m_buf.data(), m_nLen}; }

private:
    // Room for n more bytes; the text goes on at the pointer returned.
    char* Room(std::size_t n)
    {
        if (m_nLen + n > m_buf.size()) MakeRoom(n);
        return m_buf.data() + m_nLen;
    }
    void MakeRoom(std::size_t n);
    void Put(char c) { *Room(1) = c, ++m_nLen; }
    void WritePending();
    // The comma before a value, unless it is the first of its container or follows a key.
    void BeforeValue()
    {
        if (m_bAfterKey) {
            m_bAfterKey = false;
            return;
        }
        if (m_nDepth == 0) return;
        if (!m_first[m_nDepth - 1]) Put(',');
        m_first[m_nDepth - 1] = false;
    }
    void Open(char c);
    void Close(char c)
    {
        --m_nDepth;
        Put(c);
    }
    void Quoted(std::string_view utf8);

    std::FILE* m_fp;
    std::vector<char> m_buf;
    std::size_t m_nLen = 0;
    std::vector<char> m_first;  // per open container: nothing in it yet
    std::size_t m_nDepth = 0;
    bool m_bAfterKey = false;
    bool m_bFailed = false;
};
