// The working-copy list editor of the material dialogs, driven as the
// dialogs drive it: the controls' texts in, the field values and the working
// list out, the document's table touched only by OK.

#include <gtest/gtest.h>

#include "core/document/TableFile.h"
#include "core/editors/ListEditor.h"
#include "core/platform/FileLayer.h"
#include "support/DocTestSupport.h"
#include "support/NamedTables.h"

namespace {

using Texts = std::vector<std::string>;

// The names of the editor's working list, in order.
Texts EntryNames(const CListEditor& editor)
{
    Texts names;
    for (std::size_t i = 0; i < editor.GetCount(); ++i) names.push_back(editor.GetName(i));
    return names;
}

// The texts of the concrete dialog's controls: name, kind, Fc, direct input,
// then the twelve stresses (long-term row, short-term row).
Texts Concrete(const std::string& name, const std::string& fc = "210", const std::string& direct = "0",
               const std::string& stress = "0")
{
    // Slots 0 to 3 are set here and resize fills 4 to 15 with one and the same stress text, so
    // slot 4 is the long-term compression and slot 10 the short-term one. A test that needs a
    // differing cell overwrites it by index afterwards.
    Texts texts = {name, "普通", fc, direct};
    texts.resize(16, stress);
    return texts;
}

// The helpers compare two states that may differ until Accept: the editor's working list and the
// document's table. m_pDoc must be set before ConcreteEditor or TableBytes is called, as both
// dereference it.
class ListEditorTest : public DocTest {
protected:
    // A program whose concrete table holds the names, in order.
    CZilvanDoc& StartWithConcretes(std::initializer_list<const char*> names)
    {
        // The file has to be on disk before StartNew, which is where the program picks its tables
        // up. An empty list of names gives a table without entries.
        PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", names);
        return StartNew();
    }
    // Every call makes a fresh working list from the table in memory, so what one editor
    // registered is unknown to the next one unless Accept ran in between.
    std::unique_ptr<CListEditor> ConcreteEditor() { return MakeListEditor<CConcreteRaw>(*m_pDoc); }
    std::string TableBytes() const { return TableFileBytes(m_pDoc->m_pCnt->m_listConcrete); }
    // Names of the working list, with the current entry in brackets.
    static std::string Shown(const CListEditor& editor)
    {
        std::string out;
        Texts names = EntryNames(editor);
        // The index is an int because GetCurrent gives -1 for an empty list, which then matches no
        // entry. With A, B and C and current entry 1 the result is "A [B] C". An empty list gives
        // an empty string.
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            out += (i ? " " : "") + (i == editor.GetCurrent() ? "[" + names[i] + "]" : names[i]);
        return out;
    }
};

TEST_F(ListEditorTest, OpensOnTheFirstEntryOrOnEmptyFields)
{
    StartWithConcretes({"Fc210", "Fc240"});
    auto editor = ConcreteEditor();
    EXPECT_EQ(Shown(*editor), "[Fc210] Fc240");
    EXPECT_EQ(editor->GetFieldTexts()[0], "Fc210");

    m_pDoc->m_pCnt->ClearConcrete();
    auto empty = ConcreteEditor();
    EXPECT_EQ(empty->GetCurrent(), -1);
    EXPECT_EQ(empty->GetFieldTexts(), Concrete("", "0")) << "empty name, 普通, Fc 0, direct input off, zeros";
    for (std::size_t i = 4; i < 16; ++i) EXPECT_FALSE(empty->IsFieldEnabled(i)) << i;
}

TEST_F(ListEditorTest, RegisterInsertsAfterTheCurrentEntry)
{
    StartWithConcretes({});
    auto editor = ConcreteEditor();
    // The steps share one editor, so each row starts from the list the row before left. After "A
    // [C]", selecting 0 makes A current and B lands between the two. Selecting 2 then makes C
    // current and D goes to the end.
    const struct {
        int nSelect;  // -1: leave the current entry
        const char* name;
        const char* shown;
    } steps[] = {
        {-1, "A", "[A]"},
        {-1, "C", "A [C]"},
        {0, "B", "A [B] C"},
        {2, "D", "A B C [D]"},
    };
    for (const auto& s : steps) {
        if (s.nSelect >= 0) editor->Select(s.nSelect);
        ASSERT_TRUE(editor->Register(Concrete(s.name))) << s.name;
        EXPECT_EQ(Shown(*editor), s.shown);
    }
    EXPECT_TRUE(m_pDoc->m_pCnt->m_listConcrete.IsEmpty()) << "the table waits for OK";
}

TEST_F(ListEditorTest, NameCheckIsExactAndCaseSensitiveAfterTheBlanksAtTheEndsAreGone)
{
    StartWithConcretes({"Fc210"});
    const struct {
        // A std::string can hold the zero byte of one case, whose length of 6 is passed
        // explicitly. Its literal is split after \0 because the digits that follow would otherwise
        // be read as part of the octal escape.
        std::string name;
        const char* refusal;  // empty: accepted
        std::string registered;
    } cases[] = {
        {"Fc210", "同じ名称が登録されています。", ""},
        {"", "名称を入力して下さい。", ""},
        {" \t\u3000", "名称を入力して下さい。", ""},
        {"fc210", "", "fc210"},
        {"Fc21", "", "Fc21"},
        {"Fc2100", "", "Fc2100"},
        // What a spreadsheet or a slip of the thumb leaves around a name.
        {"Fc210 ", "同じ名称が登録されています。", ""},
        {"\u3000Fc210\t", "同じ名称が登録されています。", ""},
        {" Fc 300  ", "", "Fc 300"},
        {"Fc\xF0\x9F\x98\x80", "名称にファイルに書けない文字があります。", ""},
        {"Fc\t210", "名称にタブや改行などの制御文字は使えません。", ""},
        {"Fc\n210", "名称にタブや改行などの制御文字は使えません。", ""},
        {std::string("Fc\0"
                     "210",
                     6),
         "名称にタブや改行などの制御文字は使えません。", ""},
        {"Fc\x7F", "名称にタブや改行などの制御文字は使えません。", ""},
        {std::string(128, 'N'), "", std::string(128, 'N')},
        {std::string(129, 'N'), "128 文字以内で入力してください。", ""},
    };
    // A new editor for each name keeps the accepted ones out of the later checks, where only Fc210
    // may count as taken.
    for (const auto& c : cases) {
        auto editor = ConcreteEditor();
        CEditOutcome outcome = editor->Register(Concrete(c.name));
        EXPECT_EQ(outcome.m_strMessage, c.refusal) << c.name;
        EXPECT_EQ(outcome.m_bDone, std::string(c.refusal).empty()) << c.name;
        if (!outcome) {
            EXPECT_EQ(outcome.m_nField, 0) << "the focus goes to the name";
            EXPECT_EQ(EntryNames(*editor).size(), 1u);
        } else {
            EXPECT_EQ(editor->GetName(1), c.registered);
            EXPECT_EQ(editor->GetFieldTexts()[0], c.registered) << "the name shown is the one kept";
        }
    }
    // Double-byte characters count two bytes each.
    std::string kana;
    // 64 characters of two bytes are exactly the 128 allowed, and one more makes 130. In UTF-8 the
    // 64 would take 192 bytes, so the length is not measured on the string as it is held here.
    for (int i = 0; i < 64; ++i) kana += "材";
    EXPECT_TRUE(ConcreteEditor()->Register(Concrete(kana)));
    EXPECT_EQ(ConcreteEditor()->Register(Concrete(kana + "質")).m_strMessage, "128 文字以内で入力してください。");
}

TEST_F(ListEditorTest, ModifyChecksOnlyAChangedName)
{
    StartWithConcretes({"Fc210", "Fc240"});
    auto editor = ConcreteEditor();
    EXPECT_TRUE(editor->Modify(Concrete("Fc210", "215"))) << "its own name is no duplicate";
    EXPECT_EQ(editor->GetFieldTexts()[2], "215");
    CEditOutcome taken = editor->Modify(Concrete("Fc240"));
    EXPECT_EQ(taken.m_strMessage, "同じ名称が登録されています。");
    EXPECT_EQ(Shown(*editor), "[Fc210] Fc240");
    EXPECT_TRUE(editor->Modify(Concrete("Fc215", "215")));
    EXPECT_EQ(Shown(*editor), "[Fc215] Fc240");

    m_pDoc->m_pCnt->ClearConcrete();
    auto empty = ConcreteEditor();
    // Without a current entry Modify reports success and leaves the list empty, so a true outcome
    // does not prove that an entry was changed.
    EXPECT_TRUE(empty->Modify(Concrete("X")));
    EXPECT_TRUE(EntryNames(*empty).empty()) << "nothing to modify";
}

TEST_F(ListEditorTest, DeleteAsksAndMakesTheEntryBeforeItCurrent)
{
    const struct {
        int nSelect;
        const char* shown;
    } cases[] = {
        {0, "[B] C"},  // the first: the one after it
        {1, "[A] C"},
        {2, "A [B]"},
    };
    for (const auto& c : cases) {
        StartWithConcretes({"A", "B", "C"});
        auto editor = ConcreteEditor();
        editor->Select(c.nSelect);
        std::vector<std::string> asked;
        // The answer no makes Delete return false and keeps list and current entry. The second
        // call answers yes, and the question list must then hold the text twice, once for each
        // call.
        EXPECT_FALSE(editor->Delete([&](const std::string& q) {
            asked.push_back(q);
            return false;
        }));
        EXPECT_EQ(Shown(*editor), c.nSelect == 0 ? "[A] B C" : c.nSelect == 1 ? "A [B] C" : "A B [C]");
        EXPECT_TRUE(editor->Delete([&](const std::string& q) {
            asked.push_back(q);
            return true;
        }));
        EXPECT_EQ(Shown(*editor), c.shown);
        EXPECT_EQ(editor->GetFieldTexts()[0], EntryNames(*editor)[editor->GetCurrent()]) << "the new current is shown";
        EXPECT_EQ(asked, (std::vector<std::string>{"削除します。", "削除します。"}));
    }

    StartWithConcretes({"A"});
    auto editor = ConcreteEditor();
    EXPECT_TRUE(editor->Delete([](const std::string&) { return true; }));
    EXPECT_EQ(editor->GetCurrent(), -1);
    EXPECT_EQ(editor->GetFieldTexts(), Concrete("", "0"));
    // The list is empty by now, so Delete has to return false before it calls back. The failure
    // inside the callback would show a question asked about nothing.
    EXPECT_FALSE(editor->Delete([](const std::string&) {
        ADD_FAILURE() << "nothing to ask";
        return true;
    }));
}

TEST_F(ListEditorTest, MovesStopAtTheEndsAndKeepTheFieldValues)
{
    StartWithConcretes({"A", "B", "C"});
    auto editor = ConcreteEditor();
    EXPECT_FALSE(editor->MoveUp());
    EXPECT_TRUE(editor->MoveDown());
    EXPECT_EQ(Shown(*editor), "B [A] C");
    EXPECT_TRUE(editor->MoveDown());
    EXPECT_FALSE(editor->MoveDown());
    EXPECT_EQ(Shown(*editor), "B C [A]");

    // Values read but not registered stay in the fields through a move.
    ASSERT_TRUE(editor->ReadFields(Concrete("typed", "300")));
    // The move carries A from index 2 to 1, while the fields go on showing the typed name. Fields
    // and current entry are thus separate states, and a move must not reload the one from the
    // other.
    EXPECT_TRUE(editor->MoveUp());
    EXPECT_EQ(Shown(*editor), "B [A] C");
    EXPECT_EQ(editor->GetFieldTexts()[0], "typed");
    // Selecting drops them.
    editor->Select(1);
    EXPECT_EQ(editor->GetFieldTexts()[0], "A");
    editor->Select(7);
    EXPECT_EQ(editor->GetCurrent(), 1) << "no such line";
}

TEST_F(ListEditorTest, ReadStopsAtTheFirstFieldThatIsNoNumber)
{
    StartWithConcretes({"A"});
    auto editor = ConcreteEditor();
    // Direct input is on, so the stresses are read as well. Slots 6 and 9 are both spoiled to show
    // that the first bad one alone is reported.
    Texts texts = Concrete("New", "250", "1", "5");
    texts[6] = "abc";
    texts[9] = "";
    CEditOutcome outcome = editor->ReadFields(texts);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.m_strMessage, "数字を入力してください。");
    EXPECT_EQ(outcome.m_nField, 6);
    // There is no rollback: slots 0 to 5 hold the new texts, and slot 6 keeps what the entry A had
    // put there. A caller that wants the old values back has to select the entry again.
    const Texts now = editor->GetFieldTexts();
    EXPECT_EQ(now[0], "New") << "the fields before it were read";
    EXPECT_EQ(now[5], "5");
    EXPECT_EQ(now[6], "0") << "the refused one and those after it stay";
    EXPECT_TRUE(editor->IsFieldEnabled(6)) << "direct input was read on";
    EXPECT_FALSE(editor->Register(texts));
    EXPECT_EQ(EntryNames(*editor).size(), 1u);
}

TEST_F(ListEditorTest, RegisterDerivesTheStressesWithoutDirectInput)
{
    const struct {
        int nSI;
        const char* fc;
        // In both cases the short-term compression is twice the long-term one and the other five
        // are one and a half times theirs: 70 gives 140 and 7 gives 10.5. The long-term
        // compression is a third of Fc, 210 / 3 = 70 and 21 / 3 = 7.
        Texts stresses;  // long-term row, then short-term row, as the edits show them
    } cases[] = {
        {0, "210", {"70", "7", "14", "21", "8.4", "12.6", "140", "10.5", "21", "31.5", "12.6", "18.9"}},
        {1, "21", {"7", "0.7", "0.76", "0.95", "0.84", "1.26", "14", "1.05", "1.14", "1.425", "1.26", "1.89"}},
    };
    for (const auto& c : cases) {
        m_pDoc.reset();  // it writes its table under the unit system it ran in
        // The flag is set between the end of the old document and the start of the new one, so the
        // new one runs in the unit system of the case from its first step.
        g_bSIUnit = c.nSI;
        StartWithConcretes({});
        auto editor = ConcreteEditor();
        // The 99 typed into the stresses has to vanish, since direct input is off and the values
        // are derived from Fc.
        CEditOutcome registered = editor->Register(Concrete("X", c.fc, "0", "99"));
        ASSERT_TRUE(registered) << registered.m_strMessage;
        Texts shown = editor->GetFieldTexts();
        EXPECT_EQ(Texts(shown.begin() + 4, shown.end()), c.stresses) << c.fc;
        ASSERT_TRUE(editor->Accept(shown));
        const CConcreteRaw& stored = *m_pDoc->m_pCnt->m_listConcrete.GetHead();
        EXPECT_EQ(stored.m_dCompL, c.nSI ? 7 : 70);
        EXPECT_EQ(stored.m_dCompS, c.nSI ? 14 : 140);
    }
}

TEST_F(ListEditorTest, FollowedTextsDeriveFromTheTextsAndLeaveTheFields)
{
    StartWithConcretes({"A"});
    auto editor = ConcreteEditor();
    const Texts shown = editor->GetFieldTexts();
    Texts typed = Concrete("A", "240", "0", "5");
    const Texts followed = editor->FollowedTexts(typed);
    ASSERT_EQ(followed.size(), typed.size());
    EXPECT_EQ(followed[2], "240");
    EXPECT_EQ(followed[4], "80") << "the long-term compression of Fc 240";
    EXPECT_EQ(editor->GetFieldTexts(), shown) << "the field values stay";
    typed[2] = "";
    EXPECT_TRUE(editor->FollowedTexts(typed).empty()) << "an Fc that does not read";
    typed = Concrete("A", "240", "1", "5");
    EXPECT_EQ(editor->FollowedTexts(typed)[4], "5") << "direct input: as typed";
}

TEST_F(ListEditorTest, DirectInputStoresTheTypedValuesZerosIncluded)
{
    StartWithConcretes({"A"});
    auto editor = ConcreteEditor();
    Texts texts = Concrete("A", "210", "1", "0");
    // Slot 5 is the long-term shear, read back below as m_dShearL. The other stresses stay at 0,
    // and these zeros must be stored as typed although Fc 210 would derive 70 for the compression.
    texts[5] = "6.5";
    ASSERT_TRUE(editor->Modify(texts));
    EXPECT_EQ(editor->GetFieldTexts(), texts);
    ASSERT_TRUE(editor->Accept(texts));
    const CConcreteRaw& stored = *m_pDoc->m_pCnt->m_listConcrete.GetHead();
    EXPECT_EQ(stored.m_dShearL, 6.5);
    EXPECT_EQ(stored.m_dCompL, 0);
    EXPECT_EQ(stored.m_nDirect, 1);
}

TEST_F(ListEditorTest, CancelAfterManyOperationsLeavesTheTableAsItWas)
{
    StartWithConcretes({"A", "B", "C"});
    const std::string before = TableBytes();
    {
        // The editor lives in this inner block and goes away without Accept, as on Cancel. The
        // list runs from "[A] B C" over "A [D] B C" and "A [E] B C" to "[E] B C" after the
        // deletion and "B [E] C" after the move.
        auto editor = ConcreteEditor();
        ASSERT_TRUE(editor->Register(Concrete("D")));
        ASSERT_TRUE(editor->Modify(Concrete("E", "300")));
        editor->Select(0);
        ASSERT_TRUE(editor->Delete([](const std::string&) { return true; }));
        ASSERT_TRUE(editor->MoveDown());
        ASSERT_TRUE(editor->Import(
            "\xEF\xBB\xBF単位系,重力単位\r\n" +
                std::string(
                    "名称,種類,基準強度,直接入力,長期 圧縮,長期 せん断,長期 異形付着 上端,長期 異形付着 その他,長期 丸鋼付着 上端,"
                    "長期 丸鋼付着 その他,短期 圧縮,短期 せん断,短期 異形付着 上端,短期 異形付着 その他,短期 丸鋼付着 上端,"
                    "短期 丸鋼付着 その他\r\n"),
            "x.csv"));
        // A CSV with its unit line and header but no records is a valid import, and it empties the
        // working list.
        EXPECT_TRUE(EntryNames(*editor).empty());
    }
    EXPECT_EQ(TableBytes(), before);
    EXPECT_EQ(g_bConcModified, 0);
}

TEST_F(ListEditorTest, OkWithoutAnOperationStillMarksTheTable)
{
    StartWithConcretes({"A", "B"});
    const std::string before = TableBytes();
    // The pointer is kept for comparison and must not be dereferenced after Accept, which replaces
    // the records.
    const CConcreteRaw* pOld = m_pDoc->m_pCnt->m_listConcrete.GetHead();
    CZilvan& page = *m_pDoc->GetCurrentPage();
    page.m_bUncalculated = false;
    auto editor = ConcreteEditor();
    CEditOutcome outcome = editor->Accept(editor->GetFieldTexts());
    EXPECT_TRUE(outcome);
    EXPECT_EQ(outcome.m_strMessage, "");
    EXPECT_EQ(TableBytes(), before);
    EXPECT_NE(m_pDoc->m_pCnt->m_listConcrete.GetHead(), pOld) << "equal copies replace the records";
    EXPECT_EQ(g_bConcModified, 0) << "written at once";
    EXPECT_EQ(ReadBytes(m_progDir / "ConcRaw.tbl"), before);
    EXPECT_FALSE(page.m_bUncalculated) << "the same contents leave the results as they are";
    EXPECT_FALSE(m_pDoc->IsModified()) << "tables are no part of the document";

    auto again = ConcreteEditor();
    ASSERT_TRUE(again->Modify(Concrete("A", "240")));
    ASSERT_TRUE(again->Accept(again->GetFieldTexts()));
    EXPECT_TRUE(page.m_bUncalculated) << "a changed table asks for a recalculation";
}

TEST_F(ListEditorTest, OkThatCannotReadTheFieldsChangesNothing)
{
    StartWithConcretes({"A", "B"});
    const std::string before = TableBytes();
    auto editor = ConcreteEditor();
    ASSERT_TRUE(editor->Register(Concrete("C")));
    Texts bad = editor->GetFieldTexts();
    bad[2] = "x";
    CEditOutcome outcome = editor->Accept(bad);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.m_strMessage, "数字を入力してください。");
    EXPECT_EQ(outcome.m_nField, 2);
    EXPECT_EQ(TableBytes(), before) << "the table is replaced only after the fields read";
    EXPECT_EQ(g_bConcModified, 0);

    // Mended, OK goes through with the entry registered before.
    bad[2] = "210";
    // A refused OK leaves the editor usable with its working list intact. C comes between A and B
    // because A was current when it was registered.
    ASSERT_TRUE(editor->Accept(bad));
    EXPECT_EQ(Names(m_pDoc->m_pCnt->m_listConcrete), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(g_bConcModified, 0);
    EXPECT_EQ(ReadBytes(m_progDir / "ConcRaw.tbl"), TableBytes()) << "the table file holds C at once";
}

TEST_F(ListEditorTest, OkThatCannotWriteTheTableSaysSoAndTheEndWritesIt)
{
    StartWithConcretes({"A"});
    const std::string before = ReadBytes(m_progDir / "ConcRaw.tbl");
    auto editor = ConcreteEditor();
    ASSERT_TRUE(editor->Register(Concrete("B")));
    // The lambda limits the fault to this one Accept. If the scope lasted longer, the write at the
    // end of the program would fail too.
    const CEditOutcome outcome = [&] {
        const CFileFaultScope faults(CFileFaults::OnRename());  // the disk fails the write
        return editor->Accept(editor->GetFieldTexts());
    }();
    EXPECT_TRUE(outcome) << "the table in memory is the edited one all the same";
    EXPECT_EQ(outcome.m_strMessage, (m_progDir / "ConcRaw.tbl").string() +
                                        " に書き込めませんでした。プログラムの終了時にもう一度書き込みます。");
    // The flag at 1 marks a table whose write is still owed, and the end of the program then
    // writes it. After a write that went through, or one the user declined, it reads 0.
    EXPECT_EQ(g_bConcModified, 1);
    EXPECT_EQ(ReadBytes(m_progDir / "ConcRaw.tbl"), before);
    // The bytes are taken before the reset because TableBytes reads through m_pDoc.
    const std::string edited = TableBytes();
    m_pDoc.reset();  // the program ends
    EXPECT_EQ(ReadBytes(m_progDir / "ConcRaw.tbl"), edited);
    EXPECT_TRUE(m_host.m_arrYesNoQuestions.empty()) << "its own file: no question";
}

TEST_F(ListEditorTest, OkAsksBeforeWritingOverAFileAnotherProgramChanged)
{
    StartWithConcretes({"A"});
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Other"});
    auto editor = ConcreteEditor();
    ASSERT_TRUE(editor->Register(Concrete("B")));
    // One editor accepts twice, with the answer no and then with yes. No leaves the file alone and
    // shows one message, yes writes the table without a message. Accept succeeds in both passes.
    for (bool bYes : {false, true}) {
        SCOPED_TRACE(bYes);
        const std::string disk = ReadBytes(m_progDir / "ConcRaw.tbl");
        m_host.m_yesNoAnswers = {bYes};
        m_host.m_arrYesNoQuestions.clear();
        m_host.m_arrMessages.clear();
        ASSERT_TRUE(editor->Accept(editor->GetFieldTexts()));
        EXPECT_EQ(m_host.m_arrYesNoQuestions, std::vector<std::string>{(m_progDir / "ConcRaw.tbl").string() +
                                                                       " は他で変更されています。上書きしますか？"});
        EXPECT_EQ(ReadBytes(m_progDir / "ConcRaw.tbl"), bYes ? TableBytes() : disk);
        EXPECT_EQ(m_host.m_arrMessages.size(), bYes ? 0u : 1u) << "いいえ: the edits live in this run only";
        EXPECT_EQ(g_bConcModified, 0) << "nothing left for the end to write";
        PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Other"});
    }
}

TEST_F(ListEditorTest, OkNamesTheMaterialsInUseThatWentAway)
{
    PutTable<CBar>(m_progDir / "BarShape.tbl", {"D10", "D13", "D16", "D19"});
    CZilvanDoc& doc = StartNew();
    // Three pages: D10 and D13 in their default places, one with D16 as its
    // second wall bar.
    doc.OnPageInsert();
    doc.OnPageInsert();
    doc.GetCurrentPage()->m_strWallBar2 = "D16";
    auto editor = MakeListEditor<CBar>(doc);
    Texts texts = editor->GetFieldTexts();  // D10
    texts[0] = "D10a";
    ASSERT_TRUE(editor->Modify(texts));
    // The list is now D10a, D13, D16, D19. Deleting D16 makes D13 current and moves D19 down to
    // index 2, hence the same Select(2) again below.
    editor->Select(2);  // D16
    ASSERT_TRUE(editor->Delete([](const std::string&) { return true; }));
    editor->Select(2);  // D19, named by no page
    ASSERT_TRUE(editor->Delete([](const std::string&) { return true; }));
    CEditOutcome outcome = editor->Accept(editor->GetFieldTexts());
    EXPECT_TRUE(outcome);
    // D10 counts as gone because it was renamed and the pages refer to it by name. D19 was deleted
    // too but is missing here because no page names it. The message is a warning, and the table is
    // replaced all the same.
    EXPECT_EQ(outcome.m_strMessage,
              "使用中の材質が変更されました。該当ページは再計算時にエラーになります。\n\nD10 (3 ページ)\nD16 (1 ページ)");
    EXPECT_EQ(Names(doc.m_pCnt->m_listBar), (std::vector<std::string>{"D10a", "D13"}));
    EXPECT_EQ(g_bBarModified, 0);
    EXPECT_EQ(ReadBytes(m_progDir / "BarShape.tbl"), TableFileBytes(doc.m_pCnt->m_listBar));
    EXPECT_EQ(doc.GetCurrentPage()->m_strWallBar1, "D10") << "pages keep the old names";
}

TEST_F(ListEditorTest, BarShapeOuterDiameterIsAWholeNumber)
{
    CZilvanDoc& doc = StartNew();
    doc.m_pCnt->ClearBar();
    auto editor = MakeListEditor<CBar>(doc);
    EXPECT_EQ(editor->GetFieldTexts(), (Texts{"", "異形", "0", "0", "0", "0"}));
    const struct {
        const char* outer;
        const char* refusal;
    } cases[] = {
        {"11.5", "整数を入力してください。"},
        {"", "整数を入力してください。"},
        {"70000", "0 から 65535 までの整数を入力してください。"},
        {" 11 ", ""},
    };
    // All four rows go to one editor with the same name D10. This works because a refused Register
    // adds nothing, so D10 is still free when the last row, with its blanks cut off, is accepted
    // as 11.
    for (const auto& c : cases) {
        CEditOutcome outcome = editor->Register({"D10", "丸鋼", "0.71", "3", "9.53", c.outer});
        EXPECT_EQ(outcome.m_strMessage, c.refusal) << c.outer;
    }
    EXPECT_EQ(editor->GetFieldTexts(), (Texts{"D10", "丸鋼", "0.71", "3", "9.53", "11"}));
}

TEST_F(ListEditorTest, ImportReplacesTheWorkingListOnlyWhenAllOfItReads)
{
    CZilvanDoc& doc = StartNew();
    doc.m_pCnt->ClearBarRaw();
    auto editor = MakeListEditor<CBarRaw>(doc);
    ASSERT_TRUE(editor->Register({"SD295", "異形", "2000", "2000", "2000", "3000", "3000"}));
    // The export has a unit line, a header line and the one record, three lines in all. The line
    // appended below is therefore the fourth, the number the message gives.
    const std::string good = editor->Export();
    EXPECT_EQ(editor->GetExportName(), "BarRaw.csv");

    const std::string broken = good + "SD345,異形,2200,2200,x,3500,3500\r\n";
    CEditOutcome outcome = editor->Import(broken, "鉄筋.csv");
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.m_strMessage, "鉄筋.csv の 4 行目: 「長期 引張(D≧29)」の「x」: 数字を入力してください。");
    EXPECT_EQ(EntryNames(*editor), Texts{"SD295"});

    // SD295 is both in the list and in the text, which is no duplicate because the import replaces
    // the list and does not add to it.
    ASSERT_TRUE(editor->Import(good + "SD345,丸鋼,2200,2200,2200,3500,3500\r\n", "鉄筋.csv"));
    EXPECT_EQ(EntryNames(*editor), (Texts{"SD295", "SD345"}));
    EXPECT_EQ(editor->GetCurrent(), 0);
}

}  // namespace
