#pragma once
// A small streaming JSON writer: compact output, commas placed by itself,
// strings escaped, doubles with 17 significant digits (null when not finite).

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    // The key of the next value inside an object.
    void Key(std::string_view key);

    void String(std::string_view utf8);
    void Number(double d);
    void Int(long long n);
    void Null();

    // Writes the pending text to the file; false when the file refused it.
    bool Flush();
    std::string_view Text() const { return {m_buf.data(), m_nLen}; }

private:
    // Room for n more bytes; the text goes on at the pointer returned.
    char* Room(std::size_t n);
    void WritePending();
    void BeforeValue();
    void Open(char c);
    void Close(char c);
    void Quoted(std::string_view utf8);

    std::FILE* m_fp;
    std::vector<char> m_buf;
    std::size_t m_nLen = 0;
    std::vector<bool> m_stackEmpty;  // per open container: nothing in it yet
    bool m_bAfterKey = false;
    bool m_bFailed = false;
};
