// zilvan-cli sheet, run as a separate program on documents written by the
// document class.

#include <string>
#include <vector>

#include "support/CliTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the sheet command and takes its JSON apart as plain text, so the tests pin the order of the
// members and the blanks inside the texts as well as the values.
class SheetCommand : public CliTest {
protected:
    CliResult Sheet(const std::string& args) { return RunCli("sheet " + args); }

    // The cell objects of the printed array, without their braces.
    static std::vector<std::string> Cells(const std::string& out)
    {
        // Splits without a JSON parser, which works as long as no cell text contains the
        // separator. The callers first make sure that the run exited with 0.
        std::vector<std::string> cells;
        // An empty array has no braces, so it would fail the checks below.
        if (out == "[]\n") return cells;
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value.
        EXPECT_EQ(out.substr(0, 2), "[{");
        EXPECT_EQ(out.substr(out.size() - 3), "}]\n");
        // Drops 2 characters in front and 3 behind, 5 in all: [{"x":0},{"x":8}] with its line end
        // leaves "x":0},{"x":8, which splits into two cells.
        const std::string body = out.substr(2, out.size() - 5);
        for (std::size_t pos = 0;;) {
            std::size_t next = body.find("},{", pos);
            cells.push_back(body.substr(pos, next == std::string::npos ? std::string::npos : next - pos));
            if (next == std::string::npos) break;
            // Steps over the 3 characters of the separator to the start of the next cell.
            pos = next + 3;
        }
        return cells;
    }
    // The cell whose text is exactly text, or "" when none.
    static std::string CellWithText(const std::vector<std::string>& cells, const std::string& text)
    {
        // Relies on text being the last member of a cell. The opening quote is part of the match,
        // so "OK" does not find a longer text that ends in OK. The first match is returned.
        for (const std::string& c : cells)
            if (c.ends_with("\"text\":\"" + text + "\"")) return c;
        return "";
    }
};

TEST_F(SheetCommand, ScreenSheetOfTheFirstPage)
{
    CZilvan p;
    p.m_strMark = "W1";
    // Makes the sheet show NG without a calculation, as checked below.
    p.m_nJudge2 = 2;
    fs::path path = SaveProject("one.zlv", {p});
    CliResult r = Sheet(Q(path) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> cells = Cells(r.out);
    // No --page is given, so this is page 1, labels included.
    ASSERT_EQ(cells.size(), 97u);
    // x and width count characters: the label takes 0 to 16 and the value 16 to 32. Some rows
    // halve the value column, as with the cells at x 24 of width 8.
    EXPECT_EQ(cells[0], "\"x\":0,\"y\":0,\"width\":16,\"edit\":0,\"value\":0,\"id\":-1,\"align\":0,\"text\":\" 符号\"");
    EXPECT_EQ(cells[1], "\"x\":16,\"y\":0,\"width\":16,\"edit\":10,\"value\":3,\"id\":0,\"align\":1,\"text\":\"W1\"");
    EXPECT_EQ(CellWithText(cells, "D10@200(D)"),
              "\"x\":16,\"y\":9,\"width\":16,\"edit\":1,\"value\":3,\"id\":11,\"align\":1,\"text\":\"D10@200(D)\"");
    EXPECT_EQ(CellWithText(cells, "NG"),
              "\"x\":24,\"y\":21,\"width\":8,\"edit\":14,\"value\":1,\"id\":-1,\"align\":1,\"text\":\"NG\"");
    EXPECT_EQ(cells.back(),
              "\"x\":24,\"y\":27,\"width\":8,\"edit\":0,\"value\":2,\"id\":-1,\"align\":1,\"text\":\"-\"");
}

TEST_F(SheetCommand, PageLayoutAndUnitOptions)
{
    CZilvan first;
    CZilvan second;
    second.m_strMark = "W2";
    second.m_dQs = 10;
    // With these arguments the sheet has 93 cells, where projects saved with the defaults show 97.
    fs::path gravity = SaveProject("g.zlv", {first, second}, 0, 1);
    struct Case {
        std::string options;
        std::size_t cells;
        std::string present;  // a cell that must be there
    };
    // --values-only leaves out the 41 label cells (93 - 52) and moves the values 16 to the left,
    // so the mark stands at x 0. In SI the 10 t become 98.0665 kN, printed with one decimal where
    // gravity units have two, both padded to 7 characters.
    const Case cases[] = {
        {" --page 2", 93, "\"x\":16,\"y\":0,\"width\":16,\"edit\":10,\"value\":3,\"id\":0,\"align\":1,\"text\":\"W2\""},
        {" --page 2 --values-only", 52,
         "\"x\":0,\"y\":0,\"width\":16,\"edit\":10,\"value\":3,\"id\":0,\"align\":1,\"text\":\"W2\""},
        {" --page 2", 93, "\"text\":\"  10.00\""},
        {" --output-units si --page 2", 93,
         "\"x\":16,\"y\":10,\"width\":8,\"edit\":10,\"value\":2,\"id\":12,"
         "\"align\":1,\"text\":\"   98.1\""},
        {" --output-units si --page 2", 93, "\"text\":\" Qs(kN)\""},
        {" --output-units gravity --page 2", 93, "\"text\":\" Qs(t)\""},
        {" --values-only --output-units si", 52,
         "\"x\":0,\"y\":10,\"width\":8,\"edit\":10,\"value\":2,\"id\":12,"
         "\"align\":1,\"text\":\"    0.0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        CliResult r = Sheet(Q(gravity) + DataDir() + c.options);
        ASSERT_EQ(r.nExit, 0) << r.err;
        const std::vector<std::string> cells = Cells(r.out);
        EXPECT_EQ(cells.size(), c.cells);
        EXPECT_NE(r.out.find(c.present), std::string::npos) << r.out;
    }
    // The conversion is for the output only: the file still holds 10 t.
    CliResult dump = RunCli("dump " + Q(gravity) + DataDir());
    EXPECT_NE(dump.out.find("\"m_strMark\":\"W2\""), std::string::npos);
    // The comma ends the number, so 100 would not match. The first page holds 0, as the last case
    // shows, so this is the Qs of W2.
    EXPECT_NE(dump.out.find("\"m_dQs\":10,"), std::string::npos);
}

TEST_F(SheetCommand, CalcFillsTheResultCells)
{
    // --calc takes its materials from the tables in the data folder, so they are imported first.
    ASSERT_EQ(RunCli("tables import " + Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables") + DataDir()).nExit, 0);
    CZilvan p;
    p.m_dQs = 20;
    // The wall with the load is on page 2, behind a default one, so the results must come from the
    // page asked for.
    fs::path path = SaveProject("calc.zlv", {CZilvan(), p});

    CliResult before = Sheet(Q(path) + DataDir() + " --page 2");
    ASSERT_EQ(before.nExit, 0) << before.err;
    CliResult after = Sheet(Q(path) + DataDir() + " --page 2 --calc");
    ASSERT_EQ(after.nExit, 0) << after.err;

    // Q1 and its judgement (row 13) are results: "-" before the calculation.
    const std::vector<std::string> cellsBefore = Cells(before.out);
    const std::vector<std::string> cellsAfter = Cells(after.out);
    ASSERT_EQ(cellsBefore.size(), 97u);
    ASSERT_EQ(cellsAfter.size(), 97u);
    // Index i means the same cell in both lists, because calculating changes texts and not the
    // number of cells.
    for (std::size_t i = 0; i < cellsAfter.size(); ++i) {
        if (cellsAfter[i].find("\"y\":13,") == std::string::npos ||
            cellsAfter[i].find("\"x\":16,") == std::string::npos)
            continue;
        EXPECT_TRUE(cellsBefore[i].ends_with("\"text\":\"-\"")) << cellsBefore[i];
        EXPECT_FALSE(cellsAfter[i].ends_with("\"text\":\"-\"")) << cellsAfter[i];
    }
    EXPECT_NE(CellWithText(cellsAfter, "OK"), "");
    EXPECT_NE(CellWithText(cellsAfter, "  40.00"), "") << after.out;  // QD = 2 x 20 t
}

TEST_F(SheetCommand, EmptyProjectHasAnEmptySheet)
{
    fs::path path = SaveProject("empty.zlv", {});
    CliResult r = Sheet(Q(path) + DataDir());
    // Without --page an empty project is no error; asking for its page 1 is one, as the next test
    // shows.
    EXPECT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.out, "[]\n");
}

TEST_F(SheetCommand, MissingPageOrFileIsRefused)
{
    fs::path two = SaveProject("two.zlv", {CZilvan(), CZilvan()});
    fs::path empty = SaveProject("empty.zlv", {});
    fs::path missing = m_docDir / "missing.zlv";
    struct Case {
        std::string args;
        int nExit;
        std::string err;
    };
    // A page out of range is exit code 2 and an unreadable project is 1. The missing file is
    // reported ahead of its page number.
    const Case cases[] = {
        {Q(two) + " --page 3", 2, "ページ 3 はありません (ページ数 2)。\n"},
        {Q(empty) + " --page 1", 2, "ページ 1 はありません (ページ数 0)。\n"},
        {Q(missing) + " --page 1", 1, missing.string() + " が見つかりませんでした。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        CliResult r = Sheet(c.args + DataDir());
        EXPECT_EQ(r.nExit, c.nExit);
        EXPECT_EQ(r.out, "");
        // The message is compared whole, so no usage text may follow it.
        EXPECT_EQ(r.err, c.err);
    }
}

TEST_F(SheetCommand, WrongUsageExitsWithTheUsage)
{
    fs::path good = SaveProject("good.zlv", {CZilvan()});
    // The first two have no file. The rest name a good one, so the fault lies in the options: a
    // missing or malformed value, a repeated option even with the same value, a unit in capitals,
    // an unknown option or a second file.
    const std::string cases[] = {
        "",
        DataDir(),
        Q(good) + " --page",
        Q(good) + " --page 0",
        Q(good) + " --page -1",
        Q(good) + " --page 1x",
        Q(good) + " --page 1 --page 1",
        Q(good) + " --values-only --values-only",
        Q(good) + " --output-units",
        Q(good) + " --output-units SI",
        Q(good) + " --output-units si --output-units si",
        Q(good) + " --calc --calc",
        Q(good) + " --bogus",
        Q(good) + " " + Q(good),
        Q(good) + " --data-dir",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        CliResult r = Sheet(args);
        EXPECT_EQ(r.nExit, 2);
        // Nothing may reach standard output, where a caller would expect the JSON.
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("sheet FILE.zlv [--data-dir DIR] [--page N]"), std::string::npos) << r.err;
    }
}

}  // namespace
