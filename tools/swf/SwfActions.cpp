/*
 * Builds ActionScript bytecode in two stages. The chained Actions methods queue records, and
 * encode() lays them out, turning label names into relative byte distances once the size of every
 * record is known. Function bodies and appended blocks are encoded at the moment they are added,
 * so their labels must already be defined by then, and later changes to the source object have no
 * effect.
 */
#include "tools/swf/SwfActions.h"

#include "tools/swf/SwfWriter.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace swf
{

// Codes from 0x80 up carry a 16-bit length and a payload; lower ones are the single code byte.
// Code 0 is refused because it ends an action list, and Actions uses it internally to mark raw
// blocks.
QByteArray encodeAction(int code, const QByteArray &payload)
{
    if (code <= 0 || code > 0xFF)
        throw std::invalid_argument("action code out of range");
    ByteWriter w;
    w.u8(code);
    if (code >= 0x80) {
        if (payload.size() > 0xFFFF)
            throw std::invalid_argument("action record too long");
        w.u16(static_cast<unsigned>(payload.size()));
        w.bytes(payload);
    } else if (!payload.isEmpty()) {
        throw std::invalid_argument("actions below 0x80 carry no data");
    }
    return w.data();
}

QByteArray encodePushValue(const Value &value)
{
    ByteWriter w;
    if (const auto *s = std::get_if<QString>(&value)) {
        w.u8(0);
        w.string(*s);
    } else if (const auto *i = std::get_if<int>(&value)) {
        w.u8(7);
        w.u32(static_cast<uint32_t>(*i));
    } else if (const auto *d = std::get_if<double>(&value)) {
        // Whole numbers go as integers, as Flash writes them.
        if (std::floor(*d) == *d && std::fabs(*d) <= std::numeric_limits<int32_t>::max() &&
            !(*d == 0 && std::signbit(*d))) {
            // Reached only by whole values within the range: NaN and infinity fail the tests, and
            // -0.0 stays a double because an integer would lose its sign.
            w.u8(7);
            w.u32(static_cast<uint32_t>(static_cast<int32_t>(*d)));
        } else {
            // Two little-endian 32-bit halves, the high half first.
            uint64_t bits;
            // 1.5 is 0x3FF8000000000000, so 0x3FF80000 is written first and then a zero word.
            std::memcpy(&bits, d, sizeof bits);
            w.u8(6);
            w.u32(static_cast<uint32_t>(bits >> 32));
            w.u32(static_cast<uint32_t>(bits));
        }
    } else if (const auto *b = std::get_if<bool>(&value)) {
        w.u8(5);
        w.u8(*b ? 1 : 0);
    } else if (std::holds_alternative<Null>(value)) {
        w.u8(2);
    } else if (std::holds_alternative<Undefined>(value)) {
        w.u8(3);
    } else {
        const int r = std::get<Register>(value).index;
        if (r < 0 || r > 255)
            throw std::invalid_argument("register out of range");
        w.u8(4);
        w.u8(r);
    }
    return w.data();
}

// The encoded result is thrown away here; running it makes a bad code or payload fail at the call
// that added it, not later in encode().
Actions &Actions::action(int code, const QByteArray &payload)
{
    encodeAction(code, payload); // validates
    FRecords.push_back({code, payload, {}, {}});
    return *this;
}

namespace
{
// GetURL2's flags: the target names a clip, and the file holds variables rather than a movie.
constexpr char CarregarNoAlvo = 0x40;
constexpr char CarregarVariaveis = char(0x80);
} // namespace

Actions &Actions::loadMovie(const QString &url, const QString &target)
{
    return push({url, target}).action(op::GetUrl2, QByteArray(1, CarregarNoAlvo));
}

Actions &Actions::loadMovieNum(const QString &url, int level)
{
    // No flags: the target is a level name such as _level2, not a clip path.
    return push({url, QStringLiteral("_level%1").arg(level)}).action(op::GetUrl2, QByteArray(1, '\0'));
}

Actions &Actions::loadVariables(const QString &url, const QString &target)
{
    return push({url, target}).action(op::GetUrl2, QByteArray(1, char(CarregarNoAlvo | CarregarVariaveis)));
}

Actions &Actions::push(std::initializer_list<Value> values)
{
    QByteArray payload;
    for (const Value &v : values)
        payload.append(encodePushValue(v));
    return action(op::Push, payload);
}

Actions &Actions::label(const QString &name)
{
    if (!FLabels.emplace(name, FRecords.size()).second)
        throw std::invalid_argument("label defined twice");
    return *this;
}

Actions &Actions::jump(const QString &label)
{
    // The two zero bytes hold the place of the distance, so encode() can measure the record (1 + 2
    // + 2 = 5 bytes) before the distance is known.
    FRecords.push_back({op::Jump, QByteArray(2, '\0'), label, {}});
    return *this;
}

Actions &Actions::ifTrue(const QString &label)
{
    FRecords.push_back({op::If, QByteArray(2, '\0'), label, {}});
    return *this;
}

Actions &Actions::defineFunction(const QString &name, const QStringList &params, const Actions &body)
{
    const QByteArray code = body.encode();
    if (code.size() > 0xFFFF)
        throw std::invalid_argument("function body too long");
    ByteWriter w;
    w.string(name);
    w.u16(static_cast<unsigned>(params.size()));
    for (const QString &p : params)
        w.string(p);
    w.u16(static_cast<unsigned>(code.size()));
    action(op::DefineFunction, w.data());
    // The body follows its record instead of sitting in the payload: the record's own length
    // covers only the function header, whose last field gives the body's size.
    FRecords.push_back({0, {}, {}, code});
    return *this;
}

Actions &Actions::storeRegister(int index)
{
    return action(op::StoreRegister, QByteArray(1, static_cast<char>(index)));
}

Actions &Actions::gotoFrame(int frame)
{
    ByteWriter w;
    w.u16(frame);
    return action(op::GotoFrame, w.data());
}

Actions &Actions::getVariable(const QString &name)
{
    push(name);
    return action(op::GetVariable);
}

Actions &Actions::setVariable(const QString &name, const Value &value)
{
    push({name, value});
    return action(op::SetVariable);
}

Actions &Actions::append(const Actions &other)
{
    FRecords.push_back({0, {}, {}, other.encode()});
    return *this;
}

QByteArray Actions::encode() const
{
    // One entry more than there are records: offsets[i + 1] is where record i ends, and the last
    // entry serves labels placed at the very end.
    std::vector<qsizetype> offsets(FRecords.size() + 1, 0);
    for (size_t i = 0; i < FRecords.size(); ++i) {
        const Record &r = FRecords[i];
        const qsizetype size = r.code ? 1 + (r.code >= 0x80 ? 2 + r.payload.size() : 0) : r.raw.size();
        offsets[i + 1] = offsets[i] + size;
    }
    QByteArray out;
    for (size_t i = 0; i < FRecords.size(); ++i) {
        const Record &r = FRecords[i];
        if (!r.code) {
            out.append(r.raw);
            continue;
        }
        if (r.branchTo.isEmpty()) {
            out.append(encodeAction(r.code, r.payload));
            continue;
        }
        const auto target = FLabels.find(r.branchTo);
        if (target == FLabels.end())
            throw std::invalid_argument("branch to an unknown label");
        // Distances count from the end of the branch record. A jump to the record right after it
        // gives 0; a 5-byte jump to itself gives -5.
        const qsizetype delta = offsets[target->second] - offsets[i + 1];
        if (delta < -32768 || delta > 32767)
            throw std::invalid_argument("branch too far");
        ByteWriter w;
        w.s16(static_cast<int>(delta));
        out.append(encodeAction(r.code, w.data()));
    }
    return out;
}

} // namespace swf
