#pragma once
// The object archive every binary file of the program is written in:
// little-endian primitives, length-prefixed cp932 strings, counts, and
// objects tagged with their class name and schema (one map per file).

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/platform/Object.h"
#include "core/platform/SharedString.h"

// The version text of the document or default file being read; the record
// serializers compare it byte-wise with the version that added a field.
extern std::string g_strFileVersion;

// A read or write that cannot go on.
class CArchiveException : public std::runtime_error {
public:
    enum Cause {
        endOfFile,     // read past the end (or a length larger than what is left)
        badIndex,      // a tag referring to an index not yet assigned
        badClass,      // a class that is none of the program's, or a name too long
        badSchema,     // a known class with another schema
        badObject,     // a null tag, a reference, or another class inside a list
        badFormat,     // any other unexpected layout (a wide marker after a wide marker)
        notEncodable,  // a text with no cp932 form, refused on writing
    };
    CArchiveException(Cause cause, std::string what) : std::runtime_error(std::move(what)), m_cause(cause) {}
    Cause m_cause;
};

class CArchive {
public:
    enum Mode { store, load };

    // Storing into memory; Bytes() gives the result.
    CArchive();
    // Loading from bytes in memory (not copied: they must outlive the
    // archive). As reading goes on past large steps of the bytes, passed(p),
    // if given, is told that those before p are not needed again.
    using CPassed = std::function<void(const char* p)>;
    CArchive(std::string_view bytes, const CClassRegistry& registry, CPassed passed = nullptr);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    ~CArchive();

    bool IsStoring() const { return m_mode == store; }
    bool IsLoading() const { return m_mode == load; }

    // Storing.
    void WriteByte(std::uint8_t b) { WriteBytes(&b, 1); }
    void WriteWord(std::uint16_t w) { WriteLittle(w); }
    void WriteDWord(std::uint32_t dw) { WriteLittle(dw); }
    void WriteDouble(double d) { WriteLittle(std::bit_cast<std::uint64_t>(d)); }
    void WriteString(std::string_view utf8);                                           // throws notEncodable
    void WriteRaw(std::string_view bytes) { WriteBytes(bytes.data(), bytes.size()); }  // as they are
    void WriteCount(std::uint64_t n);
    void WriteObject(const CObject& obj);  // tag, class when new, body
    const std::string& Bytes() const { return m_buf; }
    std::string TakeBytes() { return std::move(m_buf); }

    // Loading.
    std::uint8_t ReadByte() { return ReadLittle<std::uint8_t>(); }
    std::uint16_t ReadWord() { return ReadLittle<std::uint16_t>(); }
    std::uint32_t ReadDWord() { return ReadLittle<std::uint32_t>(); }
    double ReadDouble() { return std::bit_cast<double>(ReadLittle<std::uint64_t>()); }
    std::string ReadString();          // UTF-8
    CSharedString ReadSharedString();  // the same, as a shared text
    // The next n bytes as they are (fewer left: endOfFile).
    std::string ReadRaw(std::uint64_t n);
    // All bytes not read yet, in place (they live as long as the archive's).
    std::string_view ReadRest();
    std::uint64_t ReadCount();
    // A count of at most nMax elements; a larger one is an unexpected format.
    std::uint64_t ReadCount(std::uint64_t nMax);
    // Reads a new object that must be of class expected (a null tag, a
    // reference or another class throws badObject).
    std::unique_ptr<CObject> ReadNewObject(const CRuntimeClass& expected);
    std::uint64_t BytesLeft() const;

    // Integer fields travel as their low 16 bits, read back unsigned.
    void WordField(int& n)
    {
        if (IsStoring())
            WriteWord(static_cast<std::uint16_t>(n));
        else
            n = ReadWord();
    }
    void DoubleField(double& d)
    {
        if (IsStoring())
            WriteDouble(d);
        else
            d = ReadDouble();
    }
    void StringField(std::string& s)
    {
        if (IsStoring())
            WriteString(s);
        else
            s = ReadString();
    }
    void StringField(CSharedString& s)
    {
        if (IsStoring())
            WriteString(s.str());
        else
            s = ReadSharedString();
    }

private:
    // Throws endOfFile when fewer than n bytes are left.
    void Need(std::size_t n) const
    {
        if (static_cast<std::size_t>(m_pEnd - m_pCur) < n) Fail(CArchiveException::endOfFile);
    }
    [[noreturn]] static void Fail(CArchiveException::Cause cause);
    void ReadBytes(void* p, std::size_t n);
    void WriteBytes(const void* p, std::size_t n) { m_buf.append(static_cast<const char*>(p), n); }

    // Unsigned values in the file's byte order (little-endian).
    template <class U>
    static U ToLittle(U v)
    {
        if constexpr (std::endian::native == std::endian::little || sizeof(U) == 1) {
            return v;
        } else {
            U r = 0;
            for (std::size_t i = 0; i < sizeof(U); ++i) r = static_cast<U>((r << 8) | ((v >> (8 * i)) & 0xFF));
            return r;
        }
    }
    template <class U>
    void WriteLittle(U v)
    {
        v = ToLittle(v);
        WriteBytes(&v, sizeof v);
    }
    template <class U>
    U ReadLittle()
    {
        Need(sizeof(U));
        U v;
        std::memcpy(&v, m_pCur, sizeof v);
        m_pCur += sizeof v;
        return ToLittle(v);
    }
    std::uint64_t ReadStringLength(bool& bWide);
    // The bytes of the next string, and whether they are UTF-16 (wide).
    std::string_view ReadStringBytes(bool& bWide);
    struct Tag {
        bool bClass;     // a class (reference or new) rather than an object
        bool bNewClass;  // the class itself follows
        std::uint32_t nIndex;
    };
    Tag ReadTag();
    // What the cache of recent texts knows a text by: its length and its
    // first and last eight bytes.
    struct CRecentKey {
        std::uint64_t m_nHead, m_nTail;
        std::size_t m_nLength;
        bool operator==(const CRecentKey&) const = default;
    };
    static CRecentKey RecentKey(std::string_view raw);

    Mode m_mode;
    const CClassRegistry* m_pRegistry = nullptr;

    // Storing: the bytes; class indices of this file.
    std::string m_buf;
    std::unordered_map<const CRuntimeClass*, std::uint32_t> m_mapClassIndex;

    // Loading: the bytes [m_pCur, m_pEnd) not yet read.
    const std::uint8_t* m_pCur = nullptr;
    const std::uint8_t* m_pEnd = nullptr;
    // Whom to tell about the bytes passed, and at how many bytes left to tell it next.
    CPassed m_passed;
    std::ptrdiff_t m_nPassedAtLeft = -1;
    // The texts read last, by a hash of their bytes in the file: the names
    // and the messages of a file's pages repeat, and are found here without
    // converting them or looking them up in the pool.
    struct CRecentText {
        static constexpr std::size_t kMaxBytes = 64;
        CRecentKey m_key{0, 0, kMaxBytes + 1};  // none
        char m_middle[kMaxBytes - 16];          // the bytes between the first and the last eight
        CSharedString m_text;
    };
    std::unique_ptr<CRecentText[]> m_pRecent;
    // Index -> class (nullptr for an object index).
    std::vector<const CRuntimeClass*> m_arrLoadMap;

    std::uint32_t m_nMapCount = 0;  // indices handed out so far
};

// Counted object lists: a count, then each element as a new object.
template <class List>
void StoreObjectList(CArchive& ar, const List& list)
{
    ar.WriteCount(list.GetCount());
    for (const auto& elem : list) ar.WriteObject(elem);
}

// Appends each element read at the tail; elements read before a failure stay.
template <class T, class List>
void LoadObjectList(CArchive& ar, List& list)
{
    std::uint64_t n = ar.ReadCount();
    for (std::uint64_t i = 0; i < n; ++i) {
        std::unique_ptr<CObject> p = ar.ReadNewObject(T::classInfo);
        list.AddTail(std::unique_ptr<T>(static_cast<T*>(p.release())));
    }
}
