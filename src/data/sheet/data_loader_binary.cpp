// The binary sheet file: a version, then counted sheets of counted columns of counted cells, all little-endian.
#include "base/bytes.h"
#include "base/utf8.h"
#include "core/resources/resource_manager.h"
#include "data/sheet/data_loader.h"

namespace mivo {
namespace {

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogateCount = 0x400;
constexpr char32_t FirstPairedCodePoint = 0x10000;

/// A count of UTF-16 units, then the units.
std::string ReadText(ByteReader& reader) {
    const int count = reader.Read<int>();
    if (count < 0) reader.Fail();
    std::u32string codePoints;
    for (int i = 0; i < count && reader.Ok(); ++i) {
        const char32_t unit = reader.Read<std::uint16_t>();
        const char32_t high = codePoints.empty() ? SurrogateCount : codePoints.back() - HighSurrogates;
        const char32_t low = unit - LowSurrogates;
        if (high < SurrogateCount && low < SurrogateCount) {
            codePoints.back() = FirstPairedCodePoint + high * SurrogateCount + low;
        } else {
            codePoints += unit;
        }
    }
    return EncodeUtf8(codePoints);
}

msDataElement::Value ReadValue(ByteReader& reader, E_DATA_TYPE type) {
    switch (type) {
        case E_DATA_TYPE::INT: return reader.Read<int>();
        case E_DATA_TYPE::FLOAT: return reader.Read<float>();
        case E_DATA_TYPE::BOOL: return reader.Read<bool>();
        case E_DATA_TYPE::STRING:
        case E_DATA_TYPE::STRINGTRANS: return ReadText(reader);
        default: return {};
    }
}

msDataColum ReadColumn(ByteReader& reader) {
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
        sheet.Dispose();
        co_await NextFrame();
    }
    if (!reader.Ok()) _loadBin_err = fileName + " Load Fail";
    loadbinary2_complete = reader.Ok();
}

}  // namespace mivo
