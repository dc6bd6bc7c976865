/*
 * Turns the progress text into the bytes kept in the cloud and back, and judges whether a copy may
 * replace the player's data. `Write` goes through `Encrypt` and `ToBase64` and wraps the result as
 * one string record; `Read` undoes those layers in reverse and looks only for a save record in
 * text form. Whether the values make sense is left to `CheckWhole`, which walks each registered
 * module's record. The coding functions report failure by an empty or absent result, while
 * `CheckWhole` throws, so the two halves are called differently. Nothing is kept between calls;
 * only the pass phrase comes from the settings.
 */
#include "online/cloud_file.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/player/data_player.h"
#include "core/player/data_player_type.h"
#include "core/util/string_record.h"
#include "engine/base/enum.h"
#include "engine/data/json.h"
#include "platform/crypto.h"
#include "platform/settings.h"

namespace duskhold {
namespace Md5Hash {
namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::optional<std::array<std::uint8_t, 24>> Key(std::string_view passPhrase) {
    const auto digest =
        platform::Crypto::Md5({reinterpret_cast<const std::uint8_t*>(passPhrase.data()), passPhrase.size()});
    if (!digest)
        return std::nullopt;
    std::array<std::uint8_t, 24> key{};
    std::copy(digest->begin(), digest->end(), key.begin());
    // The digest fills bytes 0 to 15 of the 24, and its bytes 0 to 7 go in again at 16 to 23. Any
    // other filling gives another key, and copies already stored would no longer decipher.
    std::copy_n(digest->begin(), 8, key.begin() + 16);
    return key;
}

// The inverse of `alphabet`, so the two must change together: 'b' gives 27, and `alphabet[27]` is
// 'b'. "=" gives -1 like any foreign letter, which is how `FromBase64` refuses padding in the
// wrong place.
int Sextet(char letter) {
    if (letter >= 'A' && letter <= 'Z')
        return letter - 'A';
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a' + 26;
    if (letter >= '0' && letter <= '9')
        return letter - '0' + 52;
    if (letter == '+')
        return 62;
    if (letter == '/')
        return 63;
    return -1;
}

/// Whether the bytes are well-formed UTF-8, without overlong forms, surrogates or code points past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell the length of the sequence. A continuation byte in this
        // place matches no case and gets 0, which is refused below.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xe  ? 3
                           : (lead >> 3) == 0x1e ? 4
                                                 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        // The mask drops the length marker: 0x1f for two bytes, 0x0f for three, 0x07 for four. For
        // C3 A9, the lead leaves 3, and 3 << 6 | 0x29 is U+00E9.
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            point = point << 6 | (next & 0x3f);
        }
        // Indexed by length: the first code point that needs that many bytes. C0 80 decodes to 0,
        // below 0x80, and is refused as overlong.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

} // namespace

std::string ToBase64(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero, so the last letter before the padding has zero spare bits,
        // as `FromBase64` demands. The single byte 0x4D makes 0x4D0000, whose sextets 19 and 16
        // give "TQ==".
        const std::uint32_t group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += alphabet[group >> 18 & 63];
        text += alphabet[group >> 12 & 63];
        text += left > 1 ? alphabet[group >> 6 & 63] : '=';
        text += left > 2 ? alphabet[group & 63] : '=';
    }
    return text;
}

// Empty text is valid and gives no bytes, which differs from the absent result of a failure.
// "TR==" is refused although its first byte would be 0x4D: R leaves 0x1000 in the spare bits.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Only the last group may be padded, and a third "=" counts only if the fourth is one too.
        // "AB=C" therefore has padding 0, and its "=" fails in `Sextet`.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const int value = Sextet(text[i + k]);
            if (value < 0)
                return std::nullopt;
            group |= static_cast<std::uint32_t>(value) << (18 - 6 * k);
        }
        // The bits that padding leaves over must be zero, so that each text stands for one series of bytes.
        if ((padding == 1 && (group & 0xff)) || (padding == 2 && (group & 0xffff)))
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2)
            bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1)
            bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

std::string Encrypt(std::string_view text, std::string_view passPhrase) {
    const auto key = Key(passPhrase);
    if (!key)
        return {};
    const auto cipher =
        platform::Crypto::TripleDesEncrypt(*key, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return cipher ? ToBase64(*cipher) : std::string();
}

std::string Decrypt(std::string_view text, std::string_view passPhrase) {
    const auto key = Key(passPhrase);
    const auto cipher = FromBase64(text);
    if (!key || !cipher)
        return {};
    const auto plain = platform::Crypto::TripleDesDecrypt(*key, *cipher);
    if (!plain)
        return {};
    std::string result(plain->begin(), plain->end());
    // A wrong pass phrase can by chance leave padding that looks valid, so deciphering alone
    // proves little; this check stops noise that is not text.
    return IsUtf8(result) ? result : std::string();
}

std::string Encrypt(std::string_view text) {
    return Encrypt(text, platform::CurrentSettings().savePassPhrase);
}

std::string Decrypt(std::string_view text) {
    return Decrypt(text, platform::CurrentSettings().savePassPhrase);
}

} // namespace Md5Hash

namespace CloudFile {

std::vector<std::uint8_t> Write(std::string_view allData) {
    if (allData.empty())
        return {};
    const std::string cipher = Md5Hash::Encrypt(allData);
    if (cipher.empty())
        return {};
    return CoreExtensions::ObjectToByteArray(cipher);
}

std::optional<std::string> Read(std::span<const std::uint8_t> bytes) {
    // The size is checked before any layer is decoded, so an oversized copy costs no work.
    if (bytes.size() > maxAllowedSize)
        return std::nullopt;
    std::string text;
    try {
        text = Md5Hash::Decrypt(CoreExtensions::ByteArrayToObject(bytes));
        // `Decrypt` reports each of its failures as empty text, so this one test covers them all.
        if (text.empty())
            return std::nullopt;
        const engine::Json document = engine::Json::Parse(text);
        const engine::Json* record = document.Find(engine::EnumName(DataPlayerType::PlayerSaveLoad));
        if (!record || !record->If<std::string>())
            return std::nullopt;
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
    return text;
}

namespace {

using engine::Json;

/// Where a module's record holds balances and counts: the members and elements on the way to them, joined by "/",
/// where "*" is every element of a list or every value of an object.
struct Counted {
    DataPlayerType module;
    std::string_view path;
};

constexpr Counted counted[] = {
    // Balances, with their running totals.
    {DataPlayerType::PlayerMoney, "0/*/2"},
    {DataPlayerType::PlayerMoney, "EarnDict/*"},
    {DataPlayerType::PlayerMoney, "BuyDict/*"},
    {DataPlayerType::PlayerMoney, "SpentDict/*"},
    // Pieces of equipment held, and the fragments of cards held and ever received.
    {DataPlayerType::PlayerItem, "0/*/2"},
    {DataPlayerType::PlayerCard, "0/*/2"},
    {DataPlayerType::PlayerCard, "0/*/8"},
    // Videos watched, in all and today.
    {DataPlayerType::PlayerAds, "2"},
    {DataPlayerType::PlayerAds, "4"},
};

[[noreturn]] void Refuse(const std::string& module, std::string_view problem) {
    throw engine::DataError(fmt::format("the cloud copy's {} {}", module, problem));
}

/// A null, as an absent value, leaves the record's own.
void CheckCount(const Json& value, const std::string& module, std::string_view name) {
    if (value.IsNull())
        return;
    const double* number = value.If<double>();
    const std::int64_t* whole = value.If<std::int64_t>();
    // `Refuse` never returns, so below this at least one of the two pointers is set.
    if (!number && !whole)
        Refuse(module, fmt::format("holds no number for \"{}\"", name));
    const double amount = number ? *number : static_cast<double>(*whole);
    // Written as a negated range so that NaN, which fails every comparison, is refused as well.
    if (!(amount >= 0 && amount <= CloudFile::mostReachable))
        Refuse(module, fmt::format("holds {} for \"{}\", which the game cannot reach", value.Dump(), name));
}

/// Every value at the end of the path.
void CheckPath(const Json& json, std::string_view path, const std::string& module) {
    const std::size_t slash = std::min(path.find('/'), path.size());
    const std::string_view step = path.substr(0, slash);
    // The cap matters for the last step, since `substr` throws when it starts past the end.
    const std::string_view rest = path.substr(std::min(slash + 1, path.size()));
    const auto next = [&](const Json& inner) {
        if (rest.empty())
            CheckCount(inner, module, step);
        else
            CheckPath(inner, rest, module);
    };
    if (step == "*") {
        if (const auto* elements = json.If<Json::Array>())
            for (const Json& element : *elements)
                next(element);
        if (const auto* members = json.If<Json::Members>())
            for (const auto& member : *members)
                next(member.value);
    } else if (const Json* member = json.Find(step)) {
        next(*member);
    }
}

/// No number anywhere is infinite, and every member named as a count ("count", "...Count") that holds a number is a
/// count the game can reach.
void CheckNumbers(const Json& json, const std::string& module) {
    if (const double* number = json.If<double>(); number && !std::isfinite(*number))
        Refuse(module, "holds a number past any the game can reach");
    if (const auto* elements = json.If<Json::Array>())
        for (const Json& element : *elements)
            CheckNumbers(element, module);
    if (const auto* members = json.If<Json::Members>())
        for (const auto& member : *members) {
            const std::string_view name = member.name;
            // The type is tested first because `CheckCount` refuses anything but a number or null;
            // a list or object under such a name is walked into instead.
            if ((name == "count" || name.ends_with("Count")) &&
                (member.value.If<double>() || member.value.If<std::int64_t>()))
                CheckCount(member.value, module, name);
            CheckNumbers(member.value, module);
        }
}

} // namespace

// Changes nothing itself, so callers run it before they replace any progress and a refused copy
// leaves the local data as it was.
void CheckWhole(const std::string& allData) {
    const Json document = Json::Parse(allData);
    const auto* members = document.If<Json::Members>();
    if (!members)
        throw engine::DataError("the cloud copy is not an object");
    // Read as the player's data reads it, so that what is checked is what would be taken.
    const auto texts = engine::FromJson<engine::OrderedMap<DataPlayerType, std::string>>(
        document, engine::Strictness::Lenient, DataPlayer::ALL_DATA);
    // A module named twice ends up as one entry, so two members against one text reveals the
    // repeat.
    if (texts.size() != members->size())
        throw engine::DataError("the cloud copy names a module twice, or holds nothing for one");
    // The loop follows the registered modules, not the copy's members, or a module the copy lacks
    // would go unnoticed.
    for (const DataPlayerBase* module : DataPlayer::GetRegisteredModules()) {
        const std::string name = engine::EnumName(module->type);
        const std::string* text = texts.Find(module->type);
        if (!text || text->empty())
            throw engine::DataError("the cloud copy has no " + name);
        module->Validate(*text);
        // Each record is JSON text inside a string of the outer document, so it is parsed a second
        // time before its numbers can be walked.
        const Json record = Json::Parse(*text);
        CheckNumbers(record, name);
        for (const Counted& rule : counted)
            if (rule.module == module->type)
                CheckPath(record, rule.path, name);
    }
}

} // namespace CloudFile

} // namespace duskhold
