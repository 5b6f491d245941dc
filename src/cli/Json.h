#pragma once
// A small streaming JSON writer: compact output, commas placed by itself,
// strings escaped, doubles with 17 significant digits (null when not finite).

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class CJsonWriter {
public:
    // Writes to fp as the text grows; without one the text stays in Text().
    explicit CJsonWriter(std::FILE* fp = nullptr) : m_fp(fp) {}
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
    const std::string& Text() const { return m_buf; }

private:
    void BeforeValue();
    void Open(char c);
    void Close(char c);
    void Quoted(std::string_view utf8);
    void FlushIfFull();

    std::FILE* m_fp;
    std::string m_buf;
    std::vector<bool> m_stackEmpty;  // per open container: nothing in it yet
    bool m_bAfterKey = false;
    bool m_bFailed = false;
};
