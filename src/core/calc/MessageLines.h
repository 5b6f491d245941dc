#pragma once
// The message lines of a project: the errors and warnings that the
// calculation left in the pages, page by page under a header with the
// page's mark. The document keeps them (m_arrMessageText); the message
// window and the printout show them.
//
// For a page with at least one message the lines are, in this order:
//   "[" mark "]"
//   "  E:" text   one per error, in the page's order
//   "  W:" text   one per warning, in the page's order
// A page without messages adds no line.
//
// A line of a message is kept as its shared text, a header (or a line put
// in as it is) as its own bytes, so a million lines take a few bytes each.
// Copies share the lines and are cheap; a copy that changes makes its own,
// so the lines a window shows stay as they were when it took them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class CZilvan;

class CMessageLines {
public:
    // The lines' texts, in order (each made when it is read).
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string;

        const_iterator(const CMessageLines* pLines, std::size_t i) : m_pLines(pLines), m_i(i) {}
        std::string operator*() const { return (*m_pLines)[m_i]; }
        const_iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator it = *this;
            ++m_i;
            return it;
        }
        bool operator==(const const_iterator& o) const { return m_i == o.m_i; }

    private:
        const CMessageLines* m_pLines;
        std::size_t m_i;
    };
    using value_type = std::string;

    CMessageLines() = default;
    // Lines as they are.
    CMessageLines(std::initializer_list<std::string_view> lines);

    std::size_t size() const noexcept { return m_pData ? m_pData->m_nLines : 0; }
    bool empty() const noexcept { return size() == 0; }
    // The text of line i (i < size()).
    std::string operator[](std::size_t i) const;
    std::string front() const { return (*this)[0]; }
    // The text of line i, or std::out_of_range.
    std::string at(std::size_t i) const;
    // Appends the text of line i to out.
    void AppendLine(std::size_t i, std::string& out) const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }

    void clear() noexcept { m_pData.reset(); }
    // A line as it is.
    void push_back(std::string_view line);
    // The lines of one page; false (and none added) when it has no message.
    bool AppendPage(const CZilvan& page);

    // The length of the longest line's cp932 form (its width in half-width
    // characters), found without making the lines' texts.
    std::size_t WidestLineBytes() const;
    // The memory the lines hold, roughly.
    std::size_t GetSize() const;

    friend bool operator==(const CMessageLines& a, const CMessageLines& b);
    friend bool operator==(const CMessageLines& a, const std::vector<std::string>& b);
    friend std::ostream& operator<<(std::ostream& os, const CMessageLines& lines);

private:
    // A line, four bytes: its kind in the top two bits; below them the id of
    // a message's shared text, or where a text line's length and bytes begin
    // (the text block's index times 2^16 plus the offset in it).
    enum Kind : std::uint32_t { text = 0, error = 1, warning = 2 };
    static constexpr int kKindShift = 30;
    static constexpr std::uint32_t kPayload = (std::uint32_t{1} << kKindShift) - 1;
    static constexpr int kOffsetBits = 16;

    // The lines and the texts are kept in blocks of a fixed size that never
    // move, so that a million lines grow without copying them and leave no
    // large holes behind in memory.
    static constexpr std::size_t kLinesPerBlock = 8192;
    static constexpr std::size_t kTextBlockBytes = std::size_t{1} << kOffsetBits;
    struct CData {
        CData() = default;
        CData(const CData& other);
        CData& operator=(const CData&) = delete;
        ~CData();
        std::uint32_t& Line(std::size_t i) { return m_lineBlocks[i / kLinesPerBlock][i % kLinesPerBlock]; }
        std::uint32_t Line(std::size_t i) const { return m_lineBlocks[i / kLinesPerBlock][i % kLinesPerBlock]; }
        // The bytes of a text line.
        std::string_view Text(std::uint32_t nPayload) const;
        // Room for n more lines, so that appending them cannot fail.
        void RoomFor(std::size_t n);

        std::vector<std::unique_ptr<std::uint32_t[]>> m_lineBlocks;
        std::size_t m_nLines = 0;
        // Each block holds texts up to kTextBlockBytes (a longer text has a
        // block of its own); a text never spans two.
        std::vector<std::string> m_textBlocks;
    };
    // The lines to change: made, or copied when shared.
    CData& Own();
    void PushText(CData& data, std::string_view prefix, std::string_view body, std::string_view suffix);
    void PushMessage(CData& data, Kind kind, std::uint32_t nId);

    std::shared_ptr<CData> m_pData;
};
