#include "paint/PdfJoin.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cinttypes>
#include <exception>
#include <memory>
#include <string_view>

namespace {

// The joined file's own objects; those of the parts follow them.
constexpr int kCatalog = 1;
constexpr int kPageTree = 2;
constexpr int kInfo = 3;
constexpr int kFirstCopied = 4;
// A part is read again after this many pages, which lets go of the
// objects read for the pages before.
constexpr int kPagesPerReading = 1000;

// A part's bytes, mapped into memory for as long as it is read.
class CMappedFile {
public:
    explicit CMappedFile(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) m_bytes = std::string_view(static_cast<const char*>(p), std::size_t(st.st_size));
        }
        if (fd >= 0) ::close(fd);
    }
    ~CMappedFile()
    {
        if (m_bytes.data()) ::munmap(const_cast<char*>(m_bytes.data()), m_bytes.size());
    }
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;
    // Nothing (a null view) when the file could not be mapped.
    std::string_view Bytes() const { return m_bytes; }
    // Lets go of the pages read so far; they are read again when needed.
    void Forget() const
    {
        if (m_bytes.data()) ::madvise(const_cast<char*>(m_bytes.data()), m_bytes.size(), MADV_DONTNEED);
    }

private:
    std::string_view m_bytes;
};

// The joined file, written as it goes: its objects, their places in the
// file for the cross-reference table at the end, and its pages.
class CPdfJoiner {
public:
    explicit CPdfJoiner(std::FILE* out) : m_out(out), m_offsets(kFirstCopied, 0) {}

    // Copies every page of the part, and everything its pages use.
    void CopyPart(const CMappedFile& mapped, bool bFirst)
    {
        const std::string_view part = mapped.Bytes();
        m_map.clear();
        m_written.clear();
        for (int nFirst = 0, nPages = 1; nFirst < nPages; nFirst += kPagesPerReading) {
            QPDF pdf;
            pdf.processMemoryFile("part", part.data(), part.size());
            // The trailer's /Size is one more than the greatest object number.
            m_map.resize(static_cast<std::size_t>(pdf.getTrailer().getKey("/Size").getIntValueAsInt()), 0);
            m_written.resize(m_map.size(), false);
            if (bFirst && nFirst == 0) {
                Begin(pdf.getPDFVersion());
                CopyInfo(pdf);
            }
            QPDFObjectHandle kids = pdf.getRoot().getKey("/Pages").getKey("/Kids");
            nPages = kids.getArrayNItems();
            for (int i = nFirst; i < nPages && i < nFirst + kPagesPerReading; ++i) {
                QPDFObjectHandle page = kids.getArrayItem(i);
                m_pages.push_back(Number(page));
                WritePending();
            }
            mapped.Forget();
        }
    }

    // The catalog, the page tree, the cross-reference table and the trailer.
    void End()
    {
        StartObject(kCatalog);
        Write("<< /Type /Catalog /Pages " + Ref(kPageTree) + " >>\nendobj\n");
        StartObject(kPageTree);
        Write("<< /Type /Pages /Count " + std::to_string(m_pages.size()) + " /Kids [");
        for (int n : m_pages) Write(Ref(n) + " ");
        Write("] /ProcSet [/PDF /Text /ImageB /ImageC] >>\nendobj\n");
        if (m_offsets[kInfo] == 0) {
            StartObject(kInfo);
            Write("<< >>\nendobj\n");
        }
        const std::uint64_t nXref = m_nOffset;
        Write("xref\n0 " + std::to_string(m_offsets.size()) + "\n0000000000 65535 f \n");
        char sz[32];
        for (std::size_t n = 1; n < m_offsets.size(); ++n) {
            std::snprintf(sz, sizeof sz, "%010" PRIu64 " 00000 n \n", m_offsets[n]);
            Write(sz);
        }
        Write("trailer\n<< /Size " + std::to_string(m_offsets.size()) + " /Root " + Ref(kCatalog) + " /Info " +
              Ref(kInfo) + " >>\nstartxref\n" + std::to_string(nXref) + "\n%%EOF\n");
    }

    bool Failed() const { return m_bFailed; }

private:
    static std::string Ref(int n) { return std::to_string(n) + " 0 R"; }

    // The header, of the first part's version.
    void Begin(const std::string& version) { Write("%PDF-" + version + "\n%\xE2\xE3\xCF\xD3\n"); }

    void Write(std::string_view text)
    {
        if (std::fwrite(text.data(), 1, text.size(), m_out) != text.size()) m_bFailed = true;
        m_nOffset += text.size();
    }

    void StartObject(int n)
    {
        m_offsets[static_cast<std::size_t>(n)] = m_nOffset;
        Write(std::to_string(n) + " 0 obj\n");
    }

    // The joined file's number of an object of the part; a new one is
    // written with the objects pending.
    int Number(QPDFObjectHandle object)
    {
        int& n = m_map.at(static_cast<std::size_t>(object.getObjectID()));
        if (n == 0) {
            n = static_cast<int>(m_offsets.size());
            m_offsets.push_back(0);
            m_pending.push_back(object);
        }
        return n;
    }

    void CopyInfo(QPDF& pdf)
    {
        QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
        if (!info.isDictionary()) return;
        StartObject(kInfo);
        Write(Unparse(info, false));
        Write("\nendobj\n");
        WritePending();
    }

    void WritePending()
    {
        while (!m_pending.empty()) {
            QPDFObjectHandle object = m_pending.back();
            m_pending.pop_back();
            const std::size_t nId = static_cast<std::size_t>(object.getObjectID());
            if (m_written[nId]) continue;
            m_written[nId] = true;
            StartObject(m_map[nId]);
            if (object.isStream()) {
                const std::shared_ptr<Buffer> data = object.getRawStreamData();
                std::string dict = Unparse(object.getDict(), false, "/Length");
                dict.insert(dict.size() - 2, "/Length " + std::to_string(data->getSize()) + " ");
                Write(dict);
                Write("\nstream\n");
                Write(std::string_view(reinterpret_cast<const char*>(data->getBuffer()), data->getSize()));
                Write("\nendstream");
            } else {
                Write(Unparse(object, false));
            }
            Write("\nendobj\n");
        }
    }

    // The object in the joined file's numbers: references go to the page
    // tree (a page's parent) or to objects copied; skip is a key left out.
    std::string Unparse(QPDFObjectHandle object, bool bReference, std::string_view skip = {})
    {
        if (bReference && object.isIndirect()) return Ref(Number(object));
        if (object.isDictionary()) {
            std::string text = "<<";
            const bool bPage = object.isDictionaryOfType("/Page");
            for (const std::string& key : object.getKeys()) {
                if (key == skip) continue;
                text += QPDFObjectHandle::newName(key).unparse() + " ";
                text += bPage && key == "/Parent" ? Ref(kPageTree) : Unparse(object.getKey(key), true);
                text += " ";
            }
            return text + ">>";
        }
        if (object.isArray()) {
            std::string text = "[";
            for (int i = 0, n = object.getArrayNItems(); i < n; ++i)
                text += Unparse(object.getArrayItem(i), true) + " ";
            return text + "]";
        }
        return object.unparse();
    }

    std::FILE* m_out;
    std::uint64_t m_nOffset = 0;
    bool m_bFailed = false;
    std::vector<std::uint64_t> m_offsets;     // of each object, by its number
    std::vector<int> m_pages;                 // the numbers of the pages
    std::vector<int> m_map;                   // the part's object numbers to the joined file's
    std::vector<bool> m_written;              // of the part's objects
    std::vector<QPDFObjectHandle> m_pending;  // numbered, not written yet
};

}  // namespace

bool JoinPdfs(const std::vector<std::string>& parts, std::FILE* out)
{
    try {
        CPdfJoiner joiner(out);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            // Read from memory: far fewer calls than from the file.
            const CMappedFile mapped(parts[i]);
            if (!mapped.Bytes().data()) return false;
            joiner.CopyPart(mapped, i == 0);
        }
        joiner.End();
        return !joiner.Failed() && std::fflush(out) == 0;
    } catch (const std::exception&) {
        // A part damaged or missing: the caller says so.
        return false;
    }
}
