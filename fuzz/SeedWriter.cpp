// Writes the seed files of the fuzz targets: documents, default files and
// material tables as the program itself writes them.
// usage: zilvan_fuzz_seeds DIR   (makes DIR/document, DIR/table and DIR/table_text)

#include <cstdio>
#include <filesystem>
#include <string>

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
    for (auto pos = doc.m_pCnt->m_listPage.GetHeadPosition(); pos;)
        doc.m_pCnt->CheckWall(*CPageList::GetNext(pos));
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
    std::FILE* fp = std::fopen((root / "table_text" / (name + ".tsv")).c_str(), "wb");
    if (!fp) return;
    std::string text = FormatTableText(list);
    std::fwrite(text.data(), 1, text.size(), fp);
    std::fclose(fp);
}

void SaveTables(const fs::path& root)
{
    CBarList shapes;
    shapes.AddTail(std::make_unique<CBar>());
    shapes.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
    SaveTable(root, "BarShape", shapes);

    CConcreteList concrete;
    auto fc = std::make_unique<CConcreteRaw>();
    fc->m_strName = "Fc210";
    fc->m_dFc = 210;
    concrete.AddTail(std::move(fc));
    SaveTable(root, "ConcRaw", concrete);

    CBarRawList bars;
    auto sd = std::make_unique<CBarRaw>();
    sd->m_strName = "SD295";
    sd->m_dTensL = 2000;
    bars.AddTail(std::move(sd));
    SaveTable(root, "BarRaw", bars);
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
    for (const char* sub : {"document", "table", "table_text", "program"}) fs::create_directories(root / sub);
    SaveDocuments(progDir, root / "document");
    SaveTables(root);
    return 0;
}
