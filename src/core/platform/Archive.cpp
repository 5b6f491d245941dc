/*
 * Writes and reads a binary stream of strings, counts and objects tagged with their class. Classes
 * and objects share one numbering: a class is written out in full the first time and by its number
 * afterwards. WriteObject and ReadNewObject must therefore advance the numbering at the same
 * points, or later tags lead to the wrong entry. Reading works directly on the caller's bytes,
 * which must stay alive as long as the archive and the views it hands out. Bad input ends in an
 * exception from Fail, so readers need no error returns.
 */
#include "core/platform/Archive.h"

#include <algorithm>
#include <cstring>

#include "core/platform/Cp932.h"

std::string g_strFileVersion;

namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
// The high bit tells a class from an object, leaving 15 bits for the number. 0x7FFF is taken as
// the sign that a 32-bit tag follows, so numbers from there on use the long form with
// kBigClassTag.
constexpr std::uint16_t kClassTag = 0x8000;
constexpr std::uint32_t kBigClassTag = 0x80000000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;
constexpr std::size_t kMaxClassName = 63;
// How far reading goes on before it tells what it passed.
constexpr std::ptrdiff_t kPassedStep = std::ptrdiff_t{32} << 20;

}  // namespace

void CArchive::Fail(CArchiveException::Cause cause) { throw CArchiveException(cause, "予期しないﾌｧｲﾙ形式です。"); }

// The first and last 8 bytes as words, and the length. For 12 bytes the two overlap at bytes 4 to
// 7, so up to 16 bytes the key holds the whole text. Under 8 bytes only the head is filled, and
// the length tells texts apart that differ by trailing zero bytes.
CArchive::CRecentKey CArchive::RecentKey(std::string_view raw)
{
    CRecentKey key{0, 0, raw.size()};
    if (raw.size() >= 8) {
        std::memcpy(&key.m_nHead, raw.data(), 8);
        std::memcpy(&key.m_nTail, raw.data() + raw.size() - 8, 8);
    } else {
        // Byte by byte: a short copy into the word would stall its load.
        for (std::size_t i = 0; i < raw.size(); ++i)
            key.m_nHead |= std::uint64_t{static_cast<unsigned char>(raw[i])} << (8 * i);
    }
    return key;
}

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(std::string_view bytes, const CClassRegistry& registry, CPassed passed)
    : m_mode(load),
      m_pRegistry(&registry),
      m_pCur(reinterpret_cast<const std::uint8_t*>(bytes.data())),
      m_pEnd(reinterpret_cast<const std::uint8_t*>(bytes.data()) + bytes.size()),
      m_passed(std::move(passed))
{
    // Takes index 0, which stands for no object, so the first class read gets 1.
    m_arrLoadMap.push_back(nullptr);
    // Of 100 MB the first report comes when 68 MB or less are left. Below 32 MB the threshold is
    // negative and is not reached.
    if (m_passed) m_nPassedAtLeft = (m_pEnd - m_pCur) - kPassedStep;
}

CArchive::~CArchive() = default;

// ---- storing ----

void CArchive::WriteString(std::string_view utf8)
{
    std::string converted;
    std::string_view bytes = utf8;
    if (!cp932::IsAscii(utf8)) {
        if (!cp932::FromUtf8(utf8, converted))
            throw CArchiveException(CArchiveException::notEncodable,
                                    "「" + std::string(utf8) + "」にはﾌｧｲﾙに保存できない文字が含まれています。");
        bytes = converted;
    }
    std::size_t n = bytes.size();
    // Up to 254 bytes the length is one byte; 300 is written as 0xFF and the word 300. The word
    // form stops short of 0xFFFE because the reader takes that for the marker of wide text.
    if (n < 0xFF) {
        WriteByte(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord(static_cast<std::uint16_t>(n));
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteDWord(static_cast<std::uint32_t>(n));
    }
    WriteBytes(bytes.data(), n);
}

void CArchive::WriteCount(std::uint64_t n)
{
    // 0xFFFF itself needs the long form, since as a word it announces one.
    if (n < 0xFFFF) {
        WriteWord(static_cast<std::uint16_t>(n));
    } else {
        WriteWord(0xFFFF);
        WriteDWord(static_cast<std::uint32_t>(n));
    }
}

void CArchive::WriteObject(const CObject& obj)
{
    const CRuntimeClass* pClass = obj.GetRuntimeClass();
    auto it = m_mapClassIndex.find(pClass);
    if (it == m_mapClassIndex.end()) {
        WriteWord(kNewClassTag);
        WriteWord(pClass->m_wSchema);
        WriteWord(static_cast<std::uint16_t>(pClass->m_lpszClassName.size()));
        WriteBytes(pClass->m_lpszClassName.data(), pClass->m_lpszClassName.size());
        m_mapClassIndex.emplace(pClass, ++m_nMapCount);
    } else if (it->second < kBigObjectTag) {
        WriteWord(static_cast<std::uint16_t>(kClassTag | it->second));
    } else {
        WriteWord(kBigObjectTag);
        WriteDWord(kBigClassTag | it->second);
    }
    // Counted before Serialize, because objects written inside this one take the numbers that
    // follow. A first object has class 1 and is itself 2; the next of its class gets the tag
    // 0x8001 and is 3.
    ++m_nMapCount;  // the object's own index
    // Serialize also does the loading, so it cannot be const.
    const_cast<CObject&>(obj).Serialize(*this);
}

// ---- loading ----

std::uint64_t CArchive::BytesLeft() const { return static_cast<std::uint64_t>(m_pEnd - m_pCur); }

void CArchive::ReadBytes(void* p, std::size_t n)
{
    if (n == 0) return;
    Need(n);
    std::memcpy(p, m_pCur, n);
    m_pCur += n;
}

// A length prefix; bWide tells whether the wide marker came first.
std::uint64_t CArchive::ReadStringLength(bool& bWide)
{
    bWide = false;
    for (;;) {
        std::uint8_t b = ReadByte();
        if (b < 0xFF) return b;
        std::uint16_t w = ReadWord();
        // After the wide marker the length starts afresh with its byte: 0xFF, 0xFFFE, 3 means
        // three wide characters, 6 bytes. A second marker is an error, which also keeps the loop
        // to two rounds.
        if (w == 0xFFFE) {
            if (bWide) Fail(CArchiveException::badFormat);
            bWide = true;
            continue;
        }
        if (w < 0xFFFF) return w;
        return ReadDWord();
    }
}

std::string_view CArchive::ReadStringBytes(bool& bWide)
{
    std::uint64_t n = ReadStringLength(bWide);
    // n has at most 32 bits, so doubling it in 64 bits cannot overflow. The check against the
    // bytes left comes before the pointer moves.
    std::uint64_t nBytes = bWide ? 2 * n : n;
    if (nBytes > BytesLeft()) Fail(CArchiveException::endOfFile);
    std::size_t len = static_cast<std::size_t>(nBytes);
    std::string_view raw(reinterpret_cast<const char*>(m_pCur), len);
    m_pCur += len;
    return raw;
}

std::string CArchive::ReadString()
{
    bool bWide;
    std::string_view raw = ReadStringBytes(bWide);
    return bWide ? cp932::WideToUtf8(raw) : cp932::IsAscii(raw) ? std::string(raw) : cp932::ToUtf8(raw);
}

// Looks the raw bytes up in a small table of recent texts, so that a text met again shortly after
// is handed out without being converted anew. Each hash has one slot, and a different text that
// falls on it replaces the old one.
CSharedString CArchive::ReadSharedString()
{
    constexpr std::size_t kRecent = 128;
    bool bWide;
    std::string_view raw = ReadStringBytes(bWide);
    if (bWide) return CSharedString(cp932::WideToUtf8(raw));
    auto text = [raw] { return CSharedString(cp932::IsAscii(raw) ? std::string(raw) : cp932::ToUtf8(raw)); };
    // A longer text would not fit m_middle, so it goes past the table.
    if (raw.size() > CRecentText::kMaxBytes) return text();
    if (!m_pRecent) m_pRecent = std::make_unique<CRecentText[]>(kRecent);
    const CRecentKey key = RecentKey(raw);
    const std::uint64_t h = (key.m_nHead * 0x9E3779B97F4A7C15ull ^ key.m_nTail) * 0xBF58476D1CE4E5B9ull + key.m_nLength;
    CRecentText& recent = m_pRecent[(h >> 40) % kRecent];
    // Texts of up to 16 bytes are their key; longer ones are compared between.
    const bool bSame =
        recent.m_key == key && (raw.size() <= 16 || std::memcmp(recent.m_middle, raw.data() + 8, raw.size() - 16) == 0);
    if (!bSame) {
        recent.m_text = text();
        recent.m_key = key;
        // A text of 20 bytes leaves bytes 8 to 11 outside the key; these 4 are kept here for the
        // comparison above.
        if (raw.size() > 16) std::memcpy(recent.m_middle, raw.data() + 8, raw.size() - 16);
    }
    return recent.m_text;
}

std::string CArchive::ReadRaw(std::uint64_t n)
{
    // Checked before the string is made, so a wrong length in the file cannot ask for a huge block
    // of memory.
    if (n > BytesLeft()) Fail(CArchiveException::endOfFile);
    std::string bytes(static_cast<std::size_t>(n), '\0');
    ReadBytes(bytes.data(), bytes.size());
    return bytes;
}

std::string_view CArchive::ReadRest()
{
    std::string_view rest(reinterpret_cast<const char*>(m_pCur), static_cast<std::size_t>(m_pEnd - m_pCur));
    m_pCur = m_pEnd;
    return rest;
}

std::uint64_t CArchive::ReadCount()
{
    std::uint64_t n = ReadWord();
    if (n == 0xFFFF) n = ReadDWord();
    // Every element takes at least one byte: a larger count cannot be real.
    if (n > BytesLeft()) Fail(CArchiveException::endOfFile);
    return n;
}

// A count beyond the bytes left fails as end of file; one that would fit but exceeds nMax fails as
// bad format.
std::uint64_t CArchive::ReadCount(std::uint64_t nMax)
{
    std::uint64_t n = ReadCount();
    if (n > nMax) Fail(CArchiveException::badFormat);
    return n;
}

// 0x8001 gives class 1 and 0x0005 object 5; 0x7FFF followed by 0x80010000 gives class 65536.
CArchive::Tag CArchive::ReadTag()
{
    std::uint16_t w = ReadWord();
    if (w == kNewClassTag) return {true, true, 0};
    if (w == kBigObjectTag) {
        std::uint32_t dw = ReadDWord();
        return {(dw & kBigClassTag) != 0, false, dw & ~kBigClassTag};
    }
    return {(w & kClassTag) != 0, false, static_cast<std::uint32_t>(w & ~kClassTag)};
}

std::unique_ptr<CObject> CArchive::ReadNewObject(const CRuntimeClass& expected)
{
    // The position passed on is that of the tag about to be read. The next threshold counts from
    // here, not from the previous one, so reports are at least 32 MB apart.
    if (m_pEnd - m_pCur <= m_nPassedAtLeft) {
        m_passed(reinterpret_cast<const char*>(m_pCur));
        m_nPassedAtLeft = (m_pEnd - m_pCur) - kPassedStep;
    }
    Tag tag = ReadTag();
    const CRuntimeClass* pClass = nullptr;
    if (!tag.bClass) {
        // A null tag or a reference to an object read before: no new object.
        if (tag.nIndex >= m_arrLoadMap.size()) Fail(CArchiveException::badIndex);
        Fail(CArchiveException::badObject);
    }
    if (tag.bNewClass) {
        std::uint16_t wSchema = ReadWord();
        std::uint16_t nLen = ReadWord();
        // Must come before ReadBytes, which would otherwise write past name. The name has no
        // closing zero; its length goes along with it.
        if (nLen > kMaxClassName) Fail(CArchiveException::badClass);
        char name[kMaxClassName];
        ReadBytes(name, nLen);
        pClass = m_pRegistry->FindClass(std::string_view(name, nLen));
        if (!pClass) Fail(CArchiveException::badClass);
        if (pClass->m_wSchema != wSchema) Fail(CArchiveException::badSchema);
        m_arrLoadMap.push_back(pClass);
    } else {
        // Objects are null in the map, so a class tag that points to one fails just like an index
        // out of range.
        if (tag.nIndex == 0 || tag.nIndex >= m_arrLoadMap.size() || !m_arrLoadMap[tag.nIndex])
            Fail(CArchiveException::badIndex);
        pClass = m_arrLoadMap[tag.nIndex];
    }
    // The class must be exactly the expected one; a class derived from it is refused too.
    if (pClass != &expected) Fail(CArchiveException::badObject);
    std::unique_ptr<CObject> pObj = pClass->m_pfnCreateObject();
    // Entered before Serialize, as in WriteObject, so that objects read inside this one get the
    // same numbers as when they were written.
    m_arrLoadMap.push_back(nullptr);  // the object's own index
    pObj->Serialize(*this);
    return pObj;
}
