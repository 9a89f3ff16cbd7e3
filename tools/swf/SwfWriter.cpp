/*
 * Produces SWF files from the bit level up. Shape and Timeline collect content, the encode
 * functions turn it into bytes, and Movie adds each definition to its root timeline under an id
 * that the caller gets back for later placements. Tags keep the order of the calls, so a character
 * has to be defined before the placement that uses it. Movie::bytes() finally wraps the root tags
 * in the file header.
 */
#include "tools/swf/SwfWriter.h"

#include "tools/swf/SwfActions.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace swf
{

// Counts the bits of the shortest two's complement field: 5 needs 4 (0101), -4 needs 3 (100), -1
// needs 1. Zero needs none, which lets a field of width 0 stand for it.
int bitsSigned(int64_t value)
{
    if (value == 0)
        return 0;
    int bits = 1; // the sign
    // Adding 1 before negating keeps the smallest int64_t from overflowing, and matches two's
    // complement, where -4 fits as tightly as 3.
    uint64_t magnitude = value < 0 ? uint64_t(-(value + 1)) : uint64_t(value);
    while (magnitude) {
        ++bits;
        magnitude >>= 1;
    }
    return bits;
}

int bitsUnsigned(uint64_t value)
{
    int bits = 0;
    while (value) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

// Writes the highest bit first, filling each byte from its top. A value too wide for the field
// throws before anything is written instead of losing bits.
void BitWriter::writeUBits(int bits, uint64_t value)
{
    if (bits < 0 || bits > 64 || (bits < 64 && (value >> bits) != 0))
        throw std::invalid_argument("value does not fit its bit field");
    for (int i = bits - 1; i >= 0; --i) {
        // A byte is added only when a bit needs it, so a field that ends on a byte boundary leaves
        // no empty byte behind.
        if (FBitsUsed == 0)
            FBytes.append('\0');
        if ((value >> i) & 1)
            FBytes.back() = static_cast<char>(FBytes.back() | (0x80 >> FBitsUsed));
        FBitsUsed = (FBitsUsed + 1) % 8;
    }
}

// Cuts the sign extension off to leave the low bits: -3 in 4 bits becomes 1101.
void BitWriter::writeSBits(int bits, int64_t value)
{
    if (bitsSigned(value) > bits)
        throw std::invalid_argument("value does not fit its signed bit field");
    const uint64_t mask = bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1;
    writeUBits(bits, uint64_t(value) & mask);
}

void BitWriter::align()
{
    FBitsUsed = 0;
}

// Also aligns the writer, so bits written after this call start on a fresh byte.
const QByteArray &BitWriter::bytes()
{
    align();
    return FBytes;
}

void ByteWriter::u16(unsigned v)
{
    u8(v);
    u8(v >> 8);
}

void ByteWriter::u32(uint32_t v)
{
    u16(v & 0xFFFF);
    u16(v >> 16);
}

void ByteWriter::string(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.contains('\0'))
        throw std::invalid_argument("SWF strings cannot hold a null character");
    FBytes.append(utf8);
    FBytes.append('\0');
}

namespace
{

void writeRect(BitWriter &bits, const Rect &r)
{
    // One width serves all four sides. With 11000 as the largest it is 15 (14 bits and the sign),
    // giving 5 + 60 = 65 bits, 9 bytes once padded.
    const int n = std::max({bitsSigned(r.xMin), bitsSigned(r.xMax), bitsSigned(r.yMin), bitsSigned(r.yMax)});
    bits.writeUBits(5, n);
    bits.writeSBits(n, r.xMin);
    bits.writeSBits(n, r.xMax);
    bits.writeSBits(n, r.yMin);
    bits.writeSBits(n, r.yMax);
}

int64_t fixed16(double v)
{
    return static_cast<int64_t>(std::llround(v * 65536.0));
}

} // namespace

QByteArray encodeRect(const Rect &rect)
{
    BitWriter bits;
    writeRect(bits, rect);
    return bits.bytes();
}

// Scale and rotation are each left out when they equal the identity; translation is not. An
// identity matrix is two zero flags and a zero width: 7 bits, one byte.
QByteArray encodeMatrix(const Matrix &m)
{
    BitWriter bits;
    const int64_t sx = fixed16(m.scaleX), sy = fixed16(m.scaleY);
    const bool hasScale = sx != 65536 || sy != 65536;
    bits.writeBit(hasScale);
    if (hasScale) {
        const int n = std::max(bitsSigned(sx), bitsSigned(sy));
        bits.writeUBits(5, n);
        bits.writeSBits(n, sx);
        bits.writeSBits(n, sy);
    }
    const int64_t r0 = fixed16(m.rotateSkew0), r1 = fixed16(m.rotateSkew1);
    const bool hasRotate = r0 != 0 || r1 != 0;
    bits.writeBit(hasRotate);
    if (hasRotate) {
        const int n = std::max(bitsSigned(r0), bitsSigned(r1));
        bits.writeUBits(5, n);
        bits.writeSBits(n, r0);
        bits.writeSBits(n, r1);
    }
    const int n = std::max(bitsSigned(m.translateX), bitsSigned(m.translateY));
    bits.writeUBits(5, n);
    bits.writeSBits(n, m.translateX);
    bits.writeSBits(n, m.translateY);
    return bits.bytes();
}

QByteArray encodeRgb(const Rgba &c)
{
    QByteArray out;
    out.append(char(c.r)).append(char(c.g)).append(char(c.b));
    return out;
}

QByteArray encodeRgba(const Rgba &c)
{
    return encodeRgb(c).append(char(c.a));
}

QByteArray encodeTag(int code, const QByteArray &body, bool forceLong)
{
    if (code < 0 || code > 0x3FF)
        throw std::invalid_argument("tag code out of range");
    ByteWriter w;
    // A 16-bit header holds the code and lengths up to 62; 63 is kept to announce a 32-bit length.
    // Code 9 with 3 bytes gives 0x0243, stored as 43 02.
    if (body.size() < 0x3F && !forceLong) {
        w.u16((code << 6) | body.size());
    } else {
        w.u16((code << 6) | 0x3F);
        w.u32(static_cast<uint32_t>(body.size()));
    }
    w.bytes(body);
    return w.data();
}

// ---- Shapes

int Shape::addFill(const Rgba &color)
{
    FFills.push_back(color);
    // Style numbers start at 1, because 0 means no style in setStyles().
    return static_cast<int>(FFills.size());
}

int Shape::addLine(double widthPixels, const Rgba &color)
{
    FLines.push_back({twips(widthPixels), color});
    return static_cast<int>(FLines.size());
}

void Shape::setStyles(int fill0, int fill1, int line)
{
    if (fill0 < 0 || fill0 > int(FFills.size()) || fill1 < 0 || fill1 > int(FFills.size()) || line < 0 ||
        line > int(FLines.size()))
        throw std::invalid_argument("style index out of range");
    Record r;
    r.kind = Record::Style;
    r.fill0 = fill0;
    r.fill1 = fill1;
    r.line = line;
    FRecords.push_back(r);
    // Remembered for the edges that follow: a stroke spreads half its width to either side, so a
    // 40-twip line widens the bounds by 20.
    FLineMargin = line ? FLines[line - 1].width / 2 : 0;
}

void Shape::moveTo(double x, double y)
{
    FPenX = twips(x);
    FPenY = twips(y);
    // A move joins a style change that has none yet, so both go out as one record; after an edge,
    // or after another move, it needs a record of its own.
    if (FRecords.empty() || FRecords.back().kind != Record::Style || FRecords.back().hasMove)
        FRecords.push_back(Record());
    FRecords.back().hasMove = true;
    FRecords.back().x = FPenX;
    FRecords.back().y = FPenY;
    include(FPenX, FPenY, FLineMargin);
}

void Shape::edgeTo(int x, int y)
{
    Record r;
    r.kind = Record::Straight;
    r.x = x - FPenX;
    r.y = y - FPenY;
    FRecords.push_back(r);
    // The starting point is included again because the line width may have changed since the pen
    // arrived there.
    include(FPenX, FPenY, FLineMargin);
    FPenX = x;
    FPenY = y;
    include(FPenX, FPenY, FLineMargin);
}

void Shape::lineTo(double x, double y)
{
    // An edge delta has at most 17 signed bits: split longer edges.
    const int tx = twips(x), ty = twips(y);
    const int64_t dx = tx - FPenX, dy = ty - FPenY;
    const int64_t limit = 65535;
    // Rounds up: 65535 still gives one step, 65536 gives two. A line to the pen's own position
    // still yields one edge of zero length.
    const int64_t steps =
        std::max<int64_t>(1, (std::max(std::llabs(dx), std::llabs(dy)) + limit - 1) / limit);
    const int startX = FPenX, startY = FPenY;
    // Each end is computed from the start, so rounding does not pile up and the last one lands
    // exactly on the target.
    for (int64_t i = 1; i <= steps; ++i)
        edgeTo(startX + int(dx * i / steps), startY + int(dy * i / steps));
}

// The control point is stored relative to the pen, and the end point relative to the control
// point. Unlike lineTo(), this does not split: a curve that is too long throws before the shape is
// touched.
void Shape::curveTo(double controlX, double controlY, double x, double y)
{
    const int cx = twips(controlX), cy = twips(controlY), ax = twips(x), ay = twips(y);
    Record r;
    r.kind = Record::Curved;
    r.cx = cx - FPenX;
    r.cy = cy - FPenY;
    r.x = ax - cx;
    r.y = ay - cy;
    for (int v : {r.cx, r.cy, r.x, r.y})
        if (bitsSigned(v) > 17)
            throw std::invalid_argument("curve too long for one record");
    FRecords.push_back(r);
    include(FPenX, FPenY, FLineMargin);
    // The curve stays within the triangle of its three points, so including the control point is
    // enough to enclose it, if sometimes loosely.
    include(cx, cy, FLineMargin);
    include(ax, ay, FLineMargin);
    FPenX = ax;
    FPenY = ay;
}

void Shape::rectangle(double x, double y, double width, double height, int fill, int line)
{
    // With positive sizes the corners run clockwise on a screen whose y grows downwards, which
    // puts the inside on the right of each edge, the side fill1 paints.
    setStyles(0, fill, line);
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Shape::circle(double cx, double cy, double radius, int fill, int line)
{
    setStyles(0, fill, line);
    const double pi = 3.14159265358979323846;
    // Each of the eight arcs spans 45 degrees, and its control point lies where the tangents at
    // the two ends meet: radius / cos(22.5 degrees), about 10.82 for a radius of 10.
    const double controlRadius = radius / std::cos(pi / 8);
    moveTo(cx + radius, cy);
    for (int i = 1; i <= 8; ++i) {
        const double a = i * pi / 4, ac = a - pi / 8;
        curveTo(cx + controlRadius * std::cos(ac), cy + controlRadius * std::sin(ac),
                cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
}

void Shape::polyline(const std::vector<std::pair<double, double>> &points, int line)
{
    if (points.empty())
        return;
    setStyles(0, 0, line);
    moveTo(points.front().first, points.front().second);
    for (size_t i = 1; i < points.size(); ++i)
        lineTo(points[i].first, points[i].second);
}

void Shape::include(int x, int y, int margin)
{
    // The first point sets the bounds outright instead of being merged with a rectangle that no
    // point has made.
    if (!FHasBounds) {
        FBounds = {x - margin, x + margin, y - margin, y + margin};
        FHasBounds = true;
        return;
    }
    FBounds.xMin = std::min(FBounds.xMin, x - margin);
    FBounds.xMax = std::max(FBounds.xMax, x + margin);
    FBounds.yMin = std::min(FBounds.yMin, y - margin);
    FBounds.yMax = std::max(FBounds.yMax, y + margin);
}

Rect Shape::bounds() const
{
    return FBounds;
}

QByteArray Shape::encode(int shapeVersion) const
{
    if (shapeVersion < 1 || shapeVersion > 3)
        throw std::invalid_argument("shape version must be 1, 2 or 3");
    const bool alpha = shapeVersion >= 3;
    ByteWriter w;
    // One byte holds up to 254 styles. 0xFF announces a 16-bit count, which version 1 lacks, so
    // there 255 styles throw.
    const auto count = [&](size_t n) {
        if (n < 0xFF) {
            w.u8(static_cast<unsigned>(n));
        } else if (shapeVersion >= 2 && n <= 0xFFFF) {
            w.u8(0xFF);
            w.u16(static_cast<unsigned>(n));
        } else {
            throw std::invalid_argument("too many styles for this shape version");
        }
    };
    count(FFills.size());
    for (const Rgba &c : FFills) {
        w.u8(0x00); // solid
        w.bytes(alpha ? encodeRgba(c) : encodeRgb(c));
    }
    count(FLines.size());
    for (const LineStyle &l : FLines) {
        w.u16(l.width);
        w.bytes(alpha ? encodeRgba(l.color) : encodeRgb(l.color));
    }

    // Wide enough for the highest style number as well as 0: three fills need 2 bits, four need 3.
    // The widths hold for the whole shape, since no record brings new styles.
    const int fillBits = bitsUnsigned(FFills.size()), lineBits = bitsUnsigned(FLines.size());
    BitWriter bits;
    bits.writeUBits(4, fillBits);
    bits.writeUBits(4, lineBits);
    for (const Record &r : FRecords) {
        switch (r.kind) {
        case Record::Style: {
            bits.writeBit(false); // non-edge
            bits.writeBit(false); // no new styles
            // The flags run line, fill1, fill0, move, but the values after them come in the
            // opposite order.
            bits.writeBit(r.line >= 0);
            bits.writeBit(r.fill1 >= 0);
            bits.writeBit(r.fill0 >= 0);
            bits.writeBit(r.hasMove);
            if (r.hasMove) {
                const int n = std::max(bitsSigned(r.x), bitsSigned(r.y));
                bits.writeUBits(5, n);
                bits.writeSBits(n, r.x);
                bits.writeSBits(n, r.y);
            }
            if (r.fill0 >= 0)
                bits.writeUBits(fillBits, r.fill0);
            if (r.fill1 >= 0)
                bits.writeUBits(fillBits, r.fill1);
            if (r.line >= 0)
                bits.writeUBits(lineBits, r.line);
            break;
        }
        case Record::Straight: {
            bits.writeBit(true);
            bits.writeBit(true);
            // The width is stored less 2 in four bits, so it ranges from 2 to 17, the limit
            // lineTo() and curveTo() keep to.
            const int n = std::max({2, bitsSigned(r.x), bitsSigned(r.y)});
            bits.writeUBits(4, n - 2);
            if (r.x != 0 && r.y != 0) {
                bits.writeBit(true); // general line
                bits.writeSBits(n, r.x);
                bits.writeSBits(n, r.y);
            } else {
                // An axis-aligned edge stores only the coordinate that changes; a zero-length one
                // goes out as vertical with 0.
                bits.writeBit(false);
                bits.writeBit(r.x == 0); // vertical
                bits.writeSBits(n, r.x == 0 ? r.y : r.x);
            }
            break;
        }
        case Record::Curved: {
            bits.writeBit(true);
            bits.writeBit(false);
            const int n = std::max({2, bitsSigned(r.cx), bitsSigned(r.cy), bitsSigned(r.x), bitsSigned(r.y)});
            bits.writeUBits(4, n - 2);
            bits.writeSBits(n, r.cx);
            bits.writeSBits(n, r.cy);
            bits.writeSBits(n, r.x);
            bits.writeSBits(n, r.y);
            break;
        }
        }
    }
    // A style record with no flag set is the end mark. Records from setStyles() cannot be mistaken
    // for it, because they set their style flags even for style 0.
    bits.writeUBits(6, 0); // end of shape
    w.bytes(bits.bytes());
    return w.data();
}

// ---- Placement and text

QByteArray encodePlaceObject2(const PlaceObject &p)
{
    ByteWriter w;
    // The flags tell the reader which optional fields follow. The fields have a fixed order of
    // their own (id, matrix, ratio, name, clip depth), which has to be kept when the code changes.
    unsigned flags = 0;
    if (p.clipDepth)
        flags |= 0x40;
    if (!p.name.isEmpty())
        flags |= 0x20;
    if (p.ratio)
        flags |= 0x10;
    if (p.matrix)
        flags |= 0x04;
    if (p.characterId)
        flags |= 0x02;
    if (p.move)
        flags |= 0x01;
    w.u8(flags);
    w.u16(p.depth);
    if (p.characterId)
        w.u16(p.characterId);
    if (p.matrix)
        w.bytes(encodeMatrix(*p.matrix));
    if (p.ratio)
        w.u16(*p.ratio);
    if (!p.name.isEmpty())
        w.string(p.name);
    if (p.clipDepth)
        w.u16(*p.clipDepth);
    return w.data();
}

QByteArray encodeDefineEditText(int id, const EditText &t)
{
    ByteWriter w;
    w.u16(id);
    w.bytes(encodeRect(t.bounds));
    const bool hasText = t.hasText || !t.initialText.isEmpty();
    unsigned flags1 = 0x04 | 0x01; // text colour, font
    if (hasText)
        flags1 |= 0x80;
    if (t.wordWrap)
        flags1 |= 0x40;
    if (t.multiline)
        flags1 |= 0x20;
    if (t.readOnly)
        flags1 |= 0x08;
    // The layout flag is set for every field, so alignment, margins, indent and leading below must
    // be written each time.
    unsigned flags2 = 0x20; // layout
    if (t.autoSize)
        flags2 |= 0x40;
    if (t.noSelect)
        flags2 |= 0x10;
    if (t.border)
        flags2 |= 0x08;
    w.u8(flags1);
    w.u8(flags2); // no outlines: the device font draws the text
    w.u16(t.fontId);
    w.u16(twips(t.fontHeightPixels));
    w.bytes(encodeRgba(t.color));
    w.u8(t.align);
    w.u16(0);  // left margin
    w.u16(0);  // right margin
    w.u16(0);  // indent
    w.s16(40); // leading, 2 px
    w.string(t.variable);
    if (hasText)
        w.string(t.initialText);
    return w.data();
}

QByteArray encodeDefineFont2Device(int id, const QString &fontName, bool bold)
{
    ByteWriter w;
    w.u16(id);
    w.u8(bold ? 0x01 : 0x00);
    w.u8(0); // language: none
    const QByteArray name = fontName.toUtf8();
    if (name.size() > 255)
        throw std::invalid_argument("font name too long");
    w.u8(static_cast<unsigned>(name.size()));
    w.bytes(name);
    w.u16(0); // no glyphs, so no offset or code tables
    return w.data();
}

// ---- Timelines and the movie

void Timeline::place(const PlaceObject &place)
{
    FTags.append(encodeTag(tag::PlaceObject2, encodePlaceObject2(place)));
}

void Timeline::remove(int depth)
{
    ByteWriter w;
    w.u16(depth);
    FTags.append(encodeTag(tag::RemoveObject2, w.data()));
}

void Timeline::doAction(const Actions &actions)
{
    FTags.append(encodeTag(tag::DoAction, actions.encode() + QByteArray(1, '\0')));
}

void Timeline::frameLabel(const QString &label)
{
    ByteWriter w;
    w.string(label);
    FTags.append(encodeTag(tag::FrameLabel, w.data()));
}

void Timeline::showFrame()
{
    FTags.append(encodeTag(tag::ShowFrame, {}));
    // This count becomes the frame count of the sprite or movie that takes the timeline.
    ++FFrames;
}

void Timeline::videoFrame(int streamId, int frameNumber, const QByteArray &packet)
{
    ByteWriter w;
    w.u16(streamId);
    w.u16(frameNumber);
    w.bytes(packet);
    // Always long, as Flash writes them, so a frame's size never changes its header.
    FTags.append(encodeTag(tag::VideoFrame, w.data(), true));
}

Movie::Movie(int widthPixels, int heightPixels, double frameRate, const Rgba &background)
    : FWidth(widthPixels), FHeight(heightPixels), FFrameRate(frameRate)
{
    if (frameRate <= 0 || frameRate >= 256)
        throw std::invalid_argument("frame rate out of range");
    FRoot.rawTag(tag::SetBackgroundColor, encodeRgb(background));
}

int Movie::defineShape(const Shape &shape, int shapeVersion)
{
    const int id = nextId();
    ByteWriter w;
    w.u16(id);
    w.bytes(encodeRect(shape.bounds()));
    w.bytes(shape.encode(shapeVersion));
    static const int codes[] = {tag::DefineShape, tag::DefineShape2, tag::DefineShape3};
    // The index is in range because encode() above has already thrown for versions outside 1 to 3.
    FRoot.rawTag(codes[shapeVersion - 1], w.data());
    return id;
}

int Movie::defineDeviceFont(const QString &fontName, bool bold)
{
    const int id = nextId();
    FRoot.rawTag(tag::DefineFont2, encodeDefineFont2Device(id, fontName, bold));
    return id;
}

int Movie::defineEditText(const EditText &text)
{
    const int id = nextId();
    FRoot.rawTag(tag::DefineEditText, encodeDefineEditText(id, text));
    return id;
}

int Movie::defineSprite(const Timeline &timeline)
{
    const int id = nextId();
    ByteWriter w;
    w.u16(id);
    // The timeline is copied as it stands and closed with an End of its own, so later additions to
    // it do not reach the sprite. A timeline without showFrame() still declares one frame.
    w.u16(std::max(1, timeline.frameCount()));
    w.bytes(timeline.tags());
    w.bytes(encodeTag(tag::End, {}));
    FRoot.rawTag(tag::DefineSprite, w.data());
    return id;
}

int Movie::defineVideoStream(int frameCount, int width, int height, bool smoothing)
{
    const int id = nextId();
    ByteWriter w;
    w.u16(id);
    w.u16(frameCount);
    w.u16(width);
    w.u16(height);
    w.u8(smoothing ? 0x01 : 0x00); // deblocking as the packet says
    w.u8(3);                       // Screen Video
    FRoot.rawTag(tag::DefineVideoStream, w.data());
    return id;
}

QByteArray Movie::bytes(Compression compression) const
{
    ByteWriter body;
    body.bytes(encodeRect(Rect{0, twips(FWidth), 0, twips(FHeight)}));
    const int rate = static_cast<int>(std::lround(FFrameRate * 256.0));
    body.u16(rate); // 8.8 fixed point
    body.u16(std::max(1, FRoot.frameCount()));
    body.bytes(FRoot.tags());
    body.bytes(encodeTag(tag::End, {}));

    ByteWriter header;
    header.bytes(compression == Compression::Zlib ? "CWS" : "FWS");
    header.u8(8);
    // The length counts the 8 header bytes and the uncompressed body in both formats, and lerSwf()
    // rejects a file where it differs.
    header.u32(static_cast<uint32_t>(8 + body.data().size()));
    if (compression == Compression::Zlib)
        return header.data() + zlibCompress(body.data());
    return header.data() + body.data();
}

QByteArray zlibCompress(const QByteArray &data)
{
    // compressBound() gives the worst case, compress2() then replaces size with the real length,
    // and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size,
                  reinterpret_cast<const Bytef *>(data.constData()), static_cast<uLong>(data.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    out.resize(static_cast<qsizetype>(size));
    return out;
}

// Returns nothing on failure, not the part decoded so far; ok, which may be null, separates that
// from data that really is empty.
QByteArray zlibInflate(const QByteArray &data, bool *ok)
{
    z_stream s{};
    QByteArray out;
    bool fine = inflateInit(&s) == Z_OK;
    if (fine) {
        s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        s.avail_in = static_cast<uInt>(data.size());
        char buffer[16384];
        int rc = Z_OK;
        // inflate() gives Z_OK while there is more to do, so the loop goes on each time the
        // 16384-byte buffer fills up. A stream cut short ends with Z_BUF_ERROR, and only
        // Z_STREAM_END counts as success.
        while (rc == Z_OK) {
            s.next_out = reinterpret_cast<Bytef *>(buffer);
            s.avail_out = sizeof buffer;
            rc = inflate(&s, Z_NO_FLUSH);
            out.append(buffer, static_cast<qsizetype>(sizeof buffer - s.avail_out));
            if (rc == Z_BUF_ERROR && s.avail_in == 0)
                break; // input ended before the stream did
        }
        fine = rc == Z_STREAM_END;
        inflateEnd(&s);
    }
    if (ok)
        *ok = fine;
    return fine ? out : QByteArray();
}

} // namespace swf
