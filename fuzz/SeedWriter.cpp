// Writes the seed files of the fuzz targets: documents and default files as
// the program itself writes them, and the shipped material tables.
// usage: zilvan_fuzz_seeds DIR   (makes DIR/document, DIR/table, DIR/table_text and DIR/table_csv)

#include <cstdio>
#include <filesystem>
#include <string>

#include "document/TableCsv.h"
#include "document/TableFile.h"
#include "document/TableText.h"
#include "document/ZilvanDoc.h"

namespace fs = std::filesystem;

namespace {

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
    for (CZilvan& page : doc.m_pCnt->m_listPage) doc.m_pCnt->CheckWall(page);
    doc.OnSaveDocument(out / "calculated.zlv");

    doc.SwitchToSI();
    doc.OnSaveDocument(out / "si.zlv");
    fs::copy_file(progDir / "Zilvan.def", out / "si.def", fs::copy_options::overwrite_existing);
    doc.SwitchToGravity();
}

template <class T>
void SaveTable(const fs::path& root, const std::string& name, const CObjList<T>& list)
{
    WriteTableFile(root / "table" / (name + ".tbl"), list);
    WriteFileBytes(root / "table_text" / (name + ".tsv"), FormatTableText(list));
    WriteFileBytes(root / "table_csv" / (name + ".csv"), FormatTableCsv(list, 0));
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
    for (const char* sub : {"document", "table", "table_text", "table_csv", "program"}) fs::create_directories(root / sub);
    SaveDocuments(progDir, root / "document");
    SaveTables(root);
    return 0;
}
