// The binary sheet file: a version, then counted sheets of counted columns of counted cells, all little-endian.
#include "base/bytes.h"
#include "core/resources/resource_manager.h"
#include "core/util/ms_util.h"
#include "data/sheet/data_loader.h"

namespace mivo {
namespace {

// Decodes sheets from a byte buffer through nested readers that share one ByteReader, so each must
// consume exactly its own part or everything after it is misread. LoadBinary keeps the decoded
// sheets in the loader, while LoadBinaryForDataManager passes them to a callback one by one. Read
// errors are not returned by the helpers; the loops and the entry points ask the reader through
// Ok().
std::string ReadText(ByteReader& reader) {
    return msUtil::ReadString(reader, true);
}

msDataElement::Value ReadValue(ByteReader& reader, E_DATA_TYPE type) {
    switch (type) {
        case E_DATA_TYPE::INT: return reader.Read<int>();
        case E_DATA_TYPE::FLOAT: return reader.Read<float>();
        case E_DATA_TYPE::BOOL: return reader.Read<bool>();
        case E_DATA_TYPE::STRING:
        case E_DATA_TYPE::STRINGTRANS: return ReadText(reader);
        // NONE and unknown type numbers consume no bytes, so such a cell consists of its key
        // alone.
        default: return {};
    }
}

msDataColum ReadColumn(ByteReader& reader) {
    // Read in a statement of its own, because C++ leaves the evaluation order of constructor
    // arguments open and the name must be read before the type.
    std::string name = ReadText(reader);
    msDataColum column(std::move(name), static_cast<E_DATA_TYPE>(reader.Read<int>()));
    for (int cells = reader.Read<int>(); cells > 0 && reader.Ok(); --cells) {
        const int key = reader.Read<int>();
        column.AddData({key, ReadValue(reader, column.m_DataType)});
    }
    return column;
}

msDataSheet ReadSheet(ByteReader& reader) {
    msDataSheet sheet(ReadText(reader));
    for (int columns = reader.Read<int>(); columns > 0 && reader.Ok(); --columns) sheet.AddColum(ReadColumn(reader));
    return sheet;
}

}  // namespace

bool msDataLoader::LoadBinary(const std::string& fileName) {
    const Bytes bytes = ResourceManager::Instance().LoadBytes(fileName).value_or("");
    if (bytes.empty()) return false;
    Clear();
    ByteReader reader(bytes);
    _iDataVersion = reader.Read<int>();
    for (int sheets = reader.Read<int>(); sheets > 0 && reader.Ok(); --sheets) {
        // A second sheet of the same name counts as damage: failing the reader ends the loop, and
        // the sheets held so far are cleared below.
        if (!AddDataSheet(ReadSheet(reader))) reader.Fail();
    }
    if (!reader.Ok()) Clear();
    return reader.Ok();
}

Routine msDataLoader::LoadBinaryForDataManager(std::string fileName, SheetCallback callback) {
    loadbinary2_complete = false;
    const Bytes bytes = ResourceManager::Instance().LoadBytes(fileName).value_or("");
    if (bytes.empty()) co_return;
    Clear();
    _loadBin_err.clear();
    ByteReader reader(bytes);
    _iDataVersion = reader.Read<int>();
    for (int sheets = reader.Read<int>(); sheets > 0; --sheets) {
        msDataSheet sheet = ReadSheet(reader);
        if (!reader.Ok() || !callback(sheet)) {
            _loadBin_err = sheet.m_strName + " Load Fail";
            co_return;
        }
        // Frees the columns, so the callback must already have taken whatever it wants to keep.
        sheet.Dispose();
        co_await NextFrame();
    }
    // Each sheet is checked inside the loop; this catches a failed read of the version or count
    // when the loop never ran.
    if (!reader.Ok()) _loadBin_err = fileName + " Load Fail";
    loadbinary2_complete = reader.Ok();
}

}  // namespace mivo
