/*
 * Paints simple pictures in memory and packs a sequence of them into Screen Video packets. An
 * encoder belongs to one stream: encode() cuts each picture into blocks, compares them with the
 * pixels kept in FPrevious and compresses those that changed. Because that state moves on with
 * each frame, frames must go through one encoder in playing order.
 */
#include "tools/swf/ScreenVideo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace swf
{

// Negative sizes are clamped to 0 because the pixels are allocated before the body's check can
// reject them; unclamped, they would turn into huge unsigned sizes.
RgbImage::RgbImage(int width, int height)
    : FWidth(width), FHeight(height), FPixels(size_t(std::max(0, width)) * std::max(0, height) * 3, 0)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("empty picture");
}

// Points outside the picture are ignored, which is what clips fillCircle(). Alpha is dropped, so a
// colour overwrites and never blends.
void RgbImage::setPixel(int x, int y, const Rgba &c)
{
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight)
        return;
    uint8_t *p = &FPixels[(size_t(y) * FWidth + x) * 3];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

void RgbImage::fillRect(int x, int y, int width, int height, const Rgba &c)
{
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(FWidth, x + width), y1 = std::min(FHeight, y + height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx)
            setPixel(xx, yy, c);
}

void RgbImage::fillCircle(double cx, double cy, double radius, const Rgba &c)
{
    const int y0 = int(std::floor(cy - radius)), y1 = int(std::ceil(cy + radius));
    const int x0 = int(std::floor(cx - radius)), x1 = int(std::ceil(cx + radius));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Tests the pixel's centre: with radius 1 around (5, 5), column 4 has its centre at
            // 4.5 and gets painted, column 3 at 3.5 does not.
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius)
                setPixel(x, y, c);
        }
}

ScreenVideoEncoder::ScreenVideoEncoder(int width, int height, int blockSize)
    : FWidth(width), FHeight(height), FBlock(blockSize)
{
    if (width <= 0 || height <= 0 || width > 0xFFF || height > 0xFFF)
        throw std::invalid_argument("video size out of range");
    // The packet header stores blockSize / 16 - 1 in four bits: 16 becomes 0, 256 becomes 15.
    if (blockSize < 16 || blockSize > 256 || blockSize % 16)
        throw std::invalid_argument("block size must be a multiple of 16 up to 256");
}

// Rows from the bottom of the block up, each row's pixels as blue, green, red.
QByteArray ScreenVideoEncoder::blockPixels(const RgbImage &frame, int x0, int yBottom, int w, int h) const
{
    QByteArray out;
    out.reserve(w * h * 3);
    for (int row = 0; row < h; ++row) {
        // Block rows count from the bottom, picture rows from the top: with height 100, yBottom 32
        // and row 0 read picture row 67.
        const int y = FHeight - 1 - (yBottom + row);
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t *p = frame.pixel(x, y);
            out.append(char(p[2]));
            out.append(char(p[1]));
            out.append(char(p[0]));
        }
    }
    return out;
}

QByteArray ScreenVideoEncoder::encode(const RgbImage &frame, bool keyframe)
{
    if (frame.width() != FWidth || frame.height() != FHeight)
        throw std::invalid_argument("frame size differs from the stream's");
    const int columns = (FWidth + FBlock - 1) / FBlock, rows = (FHeight + FBlock - 1) / FBlock;
    // With nothing to compare against, the first frame has to be a key frame whatever the caller
    // asked.
    if (FPrevious.empty()) {
        keyframe = true;
        FPrevious.resize(size_t(columns) * rows);
    }

    QByteArray blocks;
    bool everyBlock = true;
    // Block rows from the bottom of the picture, blocks from the left.
    for (int r = 0; r < rows; ++r) {
        const int yBottom = r * FBlock, h = std::min(FBlock, FHeight - yBottom);
        for (int c = 0; c < columns; ++c) {
            const int x0 = c * FBlock, w = std::min(FBlock, FWidth - x0);
            QByteArray pixels = blockPixels(frame, x0, yBottom, w, h);
            QByteArray &previous = FPrevious[size_t(r) * columns + c];
            if (!keyframe && pixels == previous) {
                everyBlock = false;
                // A zero length tells the player to keep the block it already shows.
                blocks.append('\0');
                blocks.append('\0');
                continue;
            }
            const QByteArray packed = zlibCompress(pixels);
            if (packed.size() > 0xFFFF)
                throw std::runtime_error("video block too large");
            blocks.append(char(packed.size() >> 8)); // big-endian, unlike the rest of the format
            blocks.append(char(packed.size() & 0xFF));
            blocks.append(packed);
            previous = std::move(pixels);
        }
    }

    BitWriter header;
    header.writeUBits(4, FBlock / 16 - 1);
    header.writeUBits(12, FWidth);
    header.writeUBits(4, FBlock / 16 - 1);
    header.writeUBits(12, FHeight);

    QByteArray out;
    // Frame type in the high four bits (1 key, 2 inter), codec 3 in the low four.
    out.append(char(((keyframe || everyBlock) ? 0x10 : 0x20) | 0x03));
    out.append(header.bytes());
    out.append(blocks);
    return out;
}

} // namespace swf
