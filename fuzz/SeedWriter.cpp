// Writes the seed files of the fuzz targets: documents and default files as
// the program itself writes them, and the shipped material tables.
// usage: zilvan_fuzz_seeds DIR   (makes DIR/document, DIR/table, DIR/table_text, DIR/table_csv
// and DIR/wall_import)

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/document/TableCsv.h"
#include "core/document/TableFile.h"
#include "core/document/TableText.h"
#include "core/document/ZilvanDoc.h"
#include "core/output/ResultCsv.h"

namespace fs = std::filesystem;

namespace {

// The records of a document's extension block alone (the bar shapes its
// pages name, their digests), for the target's reading of bytes as records.
void SaveBlockRecords(const fs::path& document, const fs::path& out)
{
    constexpr std::size_t kHead = 8 + 2 + 4;  // tag, version, length
    constexpr std::size_t kCrc = 4;
    std::string bytes;
    if (!ReadFileBytes(document, bytes)) return;
    const std::size_t nBlock = bytes.find("ZilvanEx");
    if (nBlock == std::string::npos || bytes.size() - nBlock < kHead + kCrc) return;
    WriteFileAtomically(out, bytes.substr(nBlock + kHead, bytes.size() - nBlock - kHead - kCrc));
}

void SaveDocuments(const fs::path& progDir, const fs::path& out)
{
    CZilvanDoc doc(progDir);
    doc.OnNewDocument();
    doc.OnSaveDocument(out / "one-page.zlv");
    fs::copy_file(progDir / "Zilvan.def", out / "default.def", fs::copy_options::overwrite_existing);

    doc.m_strBuilding = "テストビル";
    doc.m_strComment = "1階\r\n2階";
    for (int i = 0; i < 3; ++i) doc.OnPageInsert();
    doc.GetCurrentPage()->m_dOpeningWidth = 900;
    doc.GetCurrentPage()->m_dOpeningHeight = 2000;
    doc.GetCurrentPage()->m_dQs = 80;
    doc.OnCalcAll();
    doc.OnSaveDocument(out / "calculated.zlv");
    WriteFileAtomically(out.parent_path() / "wall_import" / "calculated.csv", MakeResultCsv(*doc.m_pCnt));
    SaveBlockRecords(out / "calculated.zlv", out / "block-records");

    doc.SwitchToSI();
    doc.OnSaveDocument(out / "si.zlv");
    fs::copy_file(progDir / "Zilvan.def", out / "si.def", fs::copy_options::overwrite_existing);
    doc.SwitchToGravity();
}

template <class T>
void SaveTable(const fs::path& root, const std::string& name, const CObjList<T>& list)
{
    WriteTableFile(root / "table" / (name + ".tbl"), list);
    WriteFileAtomically(root / "table_text" / (name + ".tsv"), FormatTableText(list));
    WriteFileAtomically(root / "table_csv" / (name + ".csv"), FormatTableCsv(list, 0));
}

// The shipped tables beside this program, as table files and as text.
void SaveTables(const fs::path& root)
{
    const fs::path progDir = fs::read_symlink("/proc/self/exe").parent_path();
    auto copy = [&](auto list, const std::string& name) {
        ReadTableFile(progDir / (name + ".tbl"), list);
        SaveTable(root, name, list);
    };
    copy(CConcreteList(), "ConcRaw");
    copy(CBarRawList(), "BarRaw");
    copy(CBarList(), "BarShape");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: zilvan_fuzz_seeds DIR\n", stderr);
        return 2;
    }
    fs::path root = argv[1];
    fs::path progDir = root / "program";
    for (const char* sub : {"document", "table", "table_text", "table_csv", "wall_import", "program"})
        fs::create_directories(root / sub);
    SaveDocuments(progDir, root / "document");
    SaveTables(root);
    return 0;
}
