#pragma once
// A JSON text read into a tree, for tests that compare what zilvan-cli
// prints by value: numbers become doubles (so 0.5 and 5e-1 are one value),
// and a digest of a tree stands for it in recorded results.

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CJsonTree {
    enum Kind { null, boolean, number, string, array, object };
    Kind m_kind = null;
    double m_dNumber = 0;  // number, boolean (0 or 1)
    std::string m_str;     // string
    // An array's elements, or an object's values; an object's keys, in the
    // same order (a vector of pairs could not hold the tree's own type).
    std::vector<CJsonTree> m_items;
    std::vector<std::string> m_keys;

    // The member of that key, or nullptr.
    const CJsonTree* Find(std::string_view key) const
    {
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            if (m_keys[i] == key) return &m_items[i];
        return nullptr;
    }

    // Equal kinds, the same bits of every number, the same keys in the same order.
    friend bool operator==(const CJsonTree& a, const CJsonTree& b)
    {
        return a.m_kind == b.m_kind &&
               std::bit_cast<std::uint64_t>(a.m_dNumber) == std::bit_cast<std::uint64_t>(b.m_dNumber) &&
               a.m_str == b.m_str && a.m_items == b.m_items && a.m_keys == b.m_keys;
    }

    // FNV-1a over the kinds, numbers' bits, texts and keys, in order.
    std::uint64_t Digest() const
    {
        std::uint64_t h = 14695981039346656037ULL;
        AddTo(h);
        return h;
    }

private:
    static void Add(std::uint64_t& h, const void* p, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<const unsigned char*>(p)[i]) * 1099511628211ULL;
    }
    static void AddText(std::uint64_t& h, std::string_view s)
    {
        const std::uint64_t n = s.size();
        Add(h, &n, sizeof n);
        Add(h, s.data(), s.size());
    }
    void AddTo(std::uint64_t& h) const
    {
        const unsigned char kind = static_cast<unsigned char>(m_kind);
        Add(h, &kind, 1);
        switch (m_kind) {
        case null: break;
        case boolean:
        case number: Add(h, &m_dNumber, sizeof m_dNumber); break;
        case string: AddText(h, m_str); break;
        case array:
            for (const CJsonTree& item : m_items) item.AddTo(h);
            Add(h, &kind, 1);
            break;
        case object:
            for (std::size_t i = 0; i < m_keys.size(); ++i) {
                AddText(h, m_keys[i]);
                m_items[i].AddTo(h);
            }
            Add(h, &kind, 1);
            break;
        }
    }
};

// Reads a JSON text (white space allowed between tokens); none when it is not one.
class CJsonReader {
public:
    static std::optional<CJsonTree> Read(std::string_view text)
    {
        CJsonReader reader(text);
        CJsonTree tree;
        if (!reader.Value(tree)) return std::nullopt;
        reader.Blanks();
        if (reader.m_nPos != text.size()) return std::nullopt;
        return tree;
    }

private:
    explicit CJsonReader(std::string_view text) : m_text(text) {}

    void Blanks()
    {
        while (m_nPos < m_text.size() && std::string_view(" \t\r\n").find(m_text[m_nPos]) != std::string_view::npos)
            ++m_nPos;
    }
    bool Take(char c)
    {
        Blanks();
        if (m_nPos < m_text.size() && m_text[m_nPos] == c) {
            ++m_nPos;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word)
    {
        if (m_text.substr(m_nPos, word.size()) != word) return false;
        m_nPos += word.size();
        return true;
    }
    bool Value(CJsonTree& out)
    {
        Blanks();
        if (m_nPos >= m_text.size()) return false;
        const char c = m_text[m_nPos];
        if (c == '{') return Object(out);
        if (c == '[') return Array(out);
        if (c == '"') {
            out.m_kind = CJsonTree::string;
            return String(out.m_str);
        }
        if (Word("null")) return true;
        for (const auto& [word, dValue] : {std::pair<std::string_view, double>{"true", 1}, {"false", 0}}) {
            if (Word(word)) {
                out.m_kind = CJsonTree::boolean;
                out.m_dNumber = dValue;
                return true;
            }
        }
        const std::string number(m_text.substr(m_nPos, m_text.find_first_of(",]} \r\n", m_nPos) - m_nPos));
        char* pEnd = nullptr;
        out.m_kind = CJsonTree::number;
        out.m_dNumber = std::strtod(number.c_str(), &pEnd);
        if (number.empty() || *pEnd != '\0') return false;
        m_nPos += number.size();
        return true;
    }
    bool Object(CJsonTree& out)
    {
        out.m_kind = CJsonTree::object;
        ++m_nPos;
        if (Take('}')) return true;
        do {
            std::string key;
            Blanks();
            if (!String(key) || !Take(':')) return false;
            out.m_keys.push_back(std::move(key));
            if (!Value(out.m_items.emplace_back())) return false;
        } while (Take(','));
        return Take('}');
    }
    bool Array(CJsonTree& out)
    {
        out.m_kind = CJsonTree::array;
        ++m_nPos;
        if (Take(']')) return true;
        do {
            out.m_items.emplace_back();
            if (!Value(out.m_items.back())) return false;
        } while (Take(','));
        return Take(']');
    }
    // A quoted string with its escapes (\u below 0x80 only, as the program writes).
    bool String(std::string& out)
    {
        if (m_nPos >= m_text.size() || m_text[m_nPos] != '"') return false;
        for (++m_nPos; m_nPos < m_text.size(); ++m_nPos) {
            char c = m_text[m_nPos];
            if (c == '"') {
                ++m_nPos;
                return true;
            }
            if (c == '\\') {
                if (++m_nPos >= m_text.size()) return false;
                switch (m_text[m_nPos]) {
                case 'n': c = '\n'; break;
                case 'r': c = '\r'; break;
                case 't': c = '\t'; break;
                case 'u':
                    if (m_nPos + 4 >= m_text.size()) return false;
                    c = static_cast<char>(std::strtol(std::string(m_text.substr(m_nPos + 1, 4)).c_str(), nullptr, 16));
                    m_nPos += 4;
                    break;
                default: c = m_text[m_nPos];
                }
            }
            out += c;
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_nPos = 0;
};
