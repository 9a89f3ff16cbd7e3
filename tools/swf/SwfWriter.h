#pragma once

// A small writer of SWF files (version 8): the tags and records that KIRO's content needs.
// Coordinates given in pixels are stored in twips (1/20 pixel). Output is deterministic.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace swf
{

constexpr int twips(double pixels)
{
    return static_cast<int>(pixels * 20.0 + (pixels < 0 ? -0.5 : 0.5));
}

// Bits a value needs in a signed (SB) or unsigned (UB) bit field; 0 needs none.
int bitsSigned(int64_t value);
int bitsUnsigned(uint64_t value);

// MSB-first bit packing; align() pads the last byte with zeros.
class BitWriter
{
public:
    void writeUBits(int bits, uint64_t value);
    void writeSBits(int bits, int64_t value);
    void writeBit(bool on) { writeUBits(1, on ? 1 : 0); }
    void align();
    const QByteArray &bytes(); // aligns first

private:
    QByteArray FBytes;
    int FBitsUsed = 0; // bits already used in the last byte, 0 when aligned
};

// Little-endian byte writer for the byte-aligned parts of the format.
class ByteWriter
{
public:
    void u8(unsigned v) { FBytes.append(static_cast<char>(v & 0xFF)); }
    void u16(unsigned v);
    void s16(int v) { u16(static_cast<unsigned>(v) & 0xFFFF); }
    void u32(uint32_t v);
    void string(const QString &text); // UTF-8, null-terminated
    void bytes(const QByteArray &data) { FBytes.append(data); }
    const QByteArray &data() const { return FBytes; }

private:
    QByteArray FBytes;
};

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};
constexpr Rgba rgb(uint32_t hex)
{
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), 255};
}

// In twips.
struct Rect {
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    static Rect pixels(double x, double y, double width, double height)
    {
        return {twips(x), twips(x + width), twips(y), twips(y + height)};
    }
};

struct Matrix {
    double scaleX = 1.0, scaleY = 1.0;
    double rotateSkew0 = 0.0, rotateSkew1 = 0.0;
    int translateX = 0, translateY = 0; // twips
    static Matrix translation(double xPixels, double yPixels)
    {
        Matrix m;
        m.translateX = twips(xPixels);
        m.translateY = twips(yPixels);
        return m;
    }
};

QByteArray encodeRect(const Rect &rect);
QByteArray encodeMatrix(const Matrix &matrix);
QByteArray encodeRgb(const Rgba &color);
QByteArray encodeRgba(const Rgba &color);
// Short header when the body is shorter than 63 bytes, unless a long one is asked for.
QByteArray encodeTag(int code, const QByteArray &body, bool forceLong = false);

namespace tag
{
enum : int {
    End = 0,
    ShowFrame = 1,
    DefineShape = 2,
    SetBackgroundColor = 9,
    DoAction = 12,
    DefineShape2 = 22,
    PlaceObject2 = 26,
    RemoveObject2 = 28,
    DefineShape3 = 32,
    DefineEditText = 37,
    DefineSprite = 39,
    FrameLabel = 43,
    DefineFont2 = 48,
    DefineVideoStream = 60,
    VideoFrame = 61,
    FileAttributes = 69,
};
}

// A shape with solid fills and line styles, drawn with a pen in pixels. Style indices count
// from 1; 0 means none. Paths are closed by the caller where a fill needs it.
class Shape
{
public:
    int addFill(const Rgba &color);
    int addLine(double widthPixels, const Rgba &color);
    // Styles apply to the edges that follow; each call starts a style-change record.
    void setStyles(int fill0, int fill1, int line);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double x, double y);

    // Conveniences built on the pen.
    void rectangle(double x, double y, double width, double height, int fill, int line);
    void circle(double cx, double cy, double radius, int fill, int line); // eight curves
    void polyline(const std::vector<std::pair<double, double>> &points, int line);

    Rect bounds() const;
    bool empty() const { return FRecords.empty(); }
    // The SHAPEWITHSTYLE record for DefineShape (1), DefineShape2 (2) or DefineShape3 (3).
    QByteArray encode(int shapeVersion) const;

private:
    struct Record {
        enum Kind { Style, Straight, Curved } kind = Style;
        int x = 0, y = 0;   // twips; for edges the anchor delta, for Style the move target
        int cx = 0, cy = 0; // control delta of a curve
        bool hasMove = false;
        int fill0 = -1, fill1 = -1, line = -1; // -1: unchanged
    };
    struct LineStyle {
        int width;
        Rgba color;
    };
    void include(int x, int y, int margin);
    void edgeTo(int x, int y);

    std::vector<Rgba> FFills;
    std::vector<LineStyle> FLines;
    std::vector<Record> FRecords;
    int FPenX = 0, FPenY = 0;
    bool FHasBounds = false;
    Rect FBounds;
    int FLineMargin = 0; // half the width of the pen's line style, for the bounds
};

struct PlaceObject {
    int depth = 1;
    int characterId = 0; // 0: none (a move of what stands at depth)
    bool move = false;
    std::optional<Matrix> matrix;
    std::optional<int> ratio;
    QString name;
    std::optional<int> clipDepth;
};
QByteArray encodePlaceObject2(const PlaceObject &place);

// A dynamic or static text field. A device font needs a DefineFont2 without glyphs.
struct EditText {
    Rect bounds;
    int fontId = 0;
    double fontHeightPixels = 12;
    Rgba color;
    QString variable; // empty: not bound
    QString initialText;
    bool hasText = false;
    bool readOnly = true;
    bool noSelect = true;
    bool multiline = false;
    bool wordWrap = false;
    bool border = false;
    bool autoSize = false;
    enum Align { Left = 0, Right = 1, Center = 2 } align = Left;
};
QByteArray encodeDefineEditText(int id, const EditText &text);
QByteArray encodeDefineFont2Device(int id, const QString &fontName, bool bold = false);

class Actions;

// A list of control tags: the main timeline or a sprite's.
class Timeline
{
public:
    void place(const PlaceObject &place);
    void remove(int depth);
    void doAction(const Actions &actions);
    void frameLabel(const QString &label);
    void showFrame();
    void videoFrame(int streamId, int frameNumber, const QByteArray &packet);
    void rawTag(int code, const QByteArray &body) { FTags.append(encodeTag(code, body)); }
    int frameCount() const { return FFrames; }
    const QByteArray &tags() const { return FTags; }

private:
    QByteArray FTags;
    int FFrames = 0;
};

enum class Compression { None, Zlib };

// A whole movie: definitions and the main timeline share one tag stream, in call order.
class Movie
{
public:
    Movie(int widthPixels, int heightPixels, double frameRate, const Rgba &background);

    int defineShape(const Shape &shape, int shapeVersion = 3);
    int defineDeviceFont(const QString &fontName, bool bold = false);
    int defineEditText(const EditText &text);
    int defineSprite(const Timeline &timeline);
    int defineVideoStream(int frameCount, int width, int height, bool smoothing = false);
    Timeline &root() { return FRoot; }
    int width() const { return FWidth; }
    int height() const { return FHeight; }

    // The frame count in the header is the root's count of ShowFrame tags (at least 1).
    QByteArray bytes(Compression compression = Compression::None) const;

private:
    int nextId() { return FNextId++; }
    int FWidth, FHeight;
    double FFrameRate;
    Timeline FRoot;
    int FNextId = 1;
};

// zlib (RFC 1950) stream of the data at the best compression.
QByteArray zlibCompress(const QByteArray &data);
// Inflates a zlib stream; empty on a damaged or truncated stream.
QByteArray zlibInflate(const QByteArray &data, bool *ok = nullptr);

} // namespace swf
