/*
 * Reads sheets from JSON, from tabbed text and from binary files, and checks which cells can be
 * read back and which input is refused. All readers end in the same sheet type, which is read
 * through a current key, so the helpers below move that key before they ask for a cell. A loader
 * holds the sheets of its latest input, and a bad input leaves no sheet behind.
 */
#include <gmock/gmock.h>

#include "core/resources/download/download_manager.h"
#include "data/sheet/data_loader.h"
#include "data/sheet/sheet_json.h"
#include "support/engine_test.h"

namespace mivo {
namespace {

using testing::ElementsAre;

template <class T>
std::optional<T> Cell(msDataSheet& sheet, int key, std::string_view column, bool isTextKey = false) {
    T value{};
    sheet.p_iDataKey(key);
    return sheet.GetData(column, value, isTextKey) ? std::optional(value) : std::nullopt;
}

std::vector<int> Keys(msDataSheet& sheet) {
    std::vector<int> keys;
    // Begin stands before the first row, so Next has to run before a key can be read.
    for (sheet.Begin(); sheet.Next();) keys.push_back(sheet.p_iDataKey());
    return keys;
}

TEST(Sheet, TheFirstCellTypesAColumnAndTheFirstRowOfAKeyWins) {
    // Column "n" is an int by its first cell, so the later text " +12 " is read as 12. The second
    // row of key 7 does not replace the 5, but its new column "b" is added. A cell of unknown
    // type, like "odd", is passed over without failing the sheet.
    msDataSheet sheet = ReadSheetJson(R"({"name": "S", "field": [
        {"key": "7", "servicetype": 1, "element": [
            {"columnName": "n", "datatype": 0, "data": 5}, {"columnName": "s", "datatype": "1", "data": "a\"b\""},
            {"columnName": "t", "datatype": 5, "data": "Key"}, {"columnName": "odd", "datatype": 9, "data": []}]},
        {"key": 2, "servicetype": 7, "element": [{"columnName": "n", "datatype": 1, "data": " +12 "}]},
        {"key": 7, "servicetype": 1, "element": [
            {"columnName": "n", "datatype": 0, "data": 6}, {"columnName": "b", "datatype": 3, "data": true}]}]})"_json)
                            .value();

    EXPECT_THAT(Keys(sheet), ElementsAre(7, 2));
    EXPECT_EQ(Cell<int>(sheet, 7, "n"), 5);
    EXPECT_EQ(Cell<int>(sheet, 2, "n"), 12);
    EXPECT_EQ(Cell<bool>(sheet, 7, "b"), true);
    // Quotation marks are taken out of texts.
    EXPECT_EQ(Cell<std::string>(sheet, 7, "s"), "ab");
    EXPECT_EQ(Cell<std::string>(sheet, 2, "servicetype"), "7");
    // A column of text keys can be read just as such. A row without a cell there gives "", whereas
    // a missing plain text in row 2 is a refusal.
    EXPECT_EQ(Cell<std::string>(sheet, 2, "t", true), "");
    EXPECT_FALSE(Cell<std::string>(sheet, 7, "t"));
    EXPECT_FALSE(Cell<std::string>(sheet, 7, "s", true));
    EXPECT_FALSE(Cell<std::string>(sheet, 2, "s"));
    EXPECT_FALSE(Cell<float>(sheet, 7, "n"));
}

TEST(DataLoader, ReadsListsAndHoldsNothingOfABadOne) {
    msDataLoader loader;
    loader.LoadTextToJson("a", R"([{"Key":3,"Id":"Click","Gain":0.5},{"Key":"1","Id":"Pop"}])");
    EXPECT_THAT(Keys(*loader.FindSheet("a")), ElementsAre(3, 1));
    EXPECT_EQ(Cell<std::string>(*loader.FindSheet("a"), 3, "Gain"), "0.5");

    // Cells are parted by a tab and a comma together. A tab alone is dropped from the text, so the
    // name becomes "a,b". The type "int " with its trailing space is not known, so column "Gone"
    // is left out and its "x" does no harm. Blank lines and a row that ends early are accepted.
    loader.LoadText_String("b",
                           "Key\t,Name\t,Gone\t,Size\r\nint\t,string\t,int \t,float\n\n4\t,a,\tb\t,x\t,1.5\n9\t,c");
    // A new input replaces the sheets of the one before.
    EXPECT_FALSE(loader.FindSheet("a"));
    msDataSheet& sheet = *loader.FindSheet("b");
    EXPECT_THAT(Keys(sheet), ElementsAre(4, 9));
    EXPECT_EQ(Cell<std::string>(sheet, 4, "Name"), "a,b");
    EXPECT_EQ(Cell<float>(sheet, 4, "Size"), 1.5F);
    EXPECT_FALSE(sheet.GetColum("Gone"));

    // A repeated key, more cells than columns, a key that is no number, and more types than names.
    for (const char* bad : {"Key\nint\n1\n1", "Key\nint\n1\t,2", "Key\nint\nx", "Key\nint\t,int"}) {
        loader.LoadText_String("c", bad);
        EXPECT_FALSE(loader.FindSheet("c")) << bad;
    }
    for (const char* bad : {"{}", "[1]", R"([{"Id":"x"}])", "["}) {
        loader.LoadTextToJson("d", bad);
        EXPECT_FALSE(loader.FindSheet("d")) << bad;
    }
}

TEST(DataLoader, ReadsKeyedValuesAndLines) {
    msDataLoader loader;
    std::map<int, std::string> values;
    std::string error;
    // Lines that begin with a semicolon are notes, and several tabs in a row part key and value
    // like one. Values are stored under the hash of their key.
    EXPECT_TRUE(loader.LoadText_String("; note\na\t\tone\nb\ttwo", values, "f", error));
    EXPECT_EQ(values.at(msDataLoader::KeyHash("a")), "one");
    EXPECT_FALSE(loader.LoadText_String("a\t1\na\t2", values, "f", error));
    EXPECT_THAT(error, testing::EndsWith("Duplicate key : f(2)"));
    EXPECT_FALSE(loader.LoadText_String("no tab", values, "f", error));

    std::vector<std::string> lines;
    // Besides notes and blank lines, a line that begins with a tab is skipped. A written \n inside
    // a line becomes a line break.
    loader.LoadTextList_String(";x\n\ty\na\\nb\n\nc", lines, "f");
    EXPECT_THAT(lines, ElementsAre("a\nb", "c"));
}

class BinarySheets : public EngineTest {
protected:
    /// Version 3, with one sheet "S" whose column "T" holds a fox in row 5.
    static Bytes File() {
        ByteWriter out;
        const auto text = [&](std::u16string_view units) {
            // Lengths count UTF-16 units, so the fox counts as two and the text in the cell as
            // three.
            out.Write(static_cast<int>(units.size()));
            for (const char16_t unit : units) out.Write(unit);
        };
        for (const int number : {3, 1}) out.Write(number);
        text(u"S");
        out.Write(1);
        text(u"T");
        for (const int number : {static_cast<int>(E_DATA_TYPE::STRING), 1, 5}) out.Write(number);
        text(u"é🦊");
        return out.Take();
    }

    static void Provide(Bytes bytes) {
        DownLoadInfo file("s.bytes", "");
        file.CopyByte(std::move(bytes));
        // Removes the earlier file of that name first, so that the loader reads these bytes.
        DownloadManager::Instance().RemoveDown("s.bytes");
        DownloadManager::Instance().SetDownInfo("s.bytes", std::move(file));
    }

    msDataLoader loader;
};

TEST_F(BinarySheets, AreReadWholeOrNotAtAll) {
    Provide(File());
    ASSERT_TRUE(loader.LoadBinary("s.bytes"));
    EXPECT_EQ(loader.p_iDataVersion(), 3);
    EXPECT_EQ(Cell<std::string>(*loader.FindSheet("S"), 5, "T"), "é🦊");

    // Cuts the file at each place in turn. Wherever it ends, even in the middle of a number, the
    // load must fail rather than keep half a sheet.
    for (size_t length = 1; length < File().size(); ++length) {
        Provide(File().substr(0, length));
        EXPECT_FALSE(loader.LoadBinary("s.bytes")) << length;
    }
}

TEST_F(BinarySheets, AreHandedOverUntilOneIsRefused) {
    Provide(File());
    for (const bool accept : {true, false}) {
        // The reader runs as a routine and hands each sheet to the callback. A false from it stops
        // the reading and becomes an error with the name of the sheet.
        Routine reading = loader.LoadBinaryForDataManager("s.bytes", [accept](msDataSheet&) { return accept; });
        while (reading.Step()) Step();
        EXPECT_EQ(loader.p_Loadbinary2_complete(), accept);
        EXPECT_EQ(loader.p_LoadBin_err(), accept ? "" : "S Load Fail");
    }
}

}  // namespace
}  // namespace mivo
