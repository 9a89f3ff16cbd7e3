#pragma once

// Screen Video (SWF codec 3) frames, encoded block by block with zlib.

#include "tools/swf/SwfWriter.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace swf
{

// A picture of RGB pixels, rows from the top, with the little drawing the videos need.
class RgbImage
{
public:
    RgbImage(int width, int height);
    int width() const { return FWidth; }
    int height() const { return FHeight; }
    void fill(const Rgba &color) { fillRect(0, 0, FWidth, FHeight, color); }
    void fillRect(int x, int y, int width, int height, const Rgba &color); // clipped
    void fillCircle(double cx, double cy, double radius, const Rgba &color);
    void setPixel(int x, int y, const Rgba &color);
    const uint8_t *pixel(int x, int y) const { return &FPixels[(size_t(y) * FWidth + x) * 3]; }
    bool operator==(const RgbImage &other) const = default;

private:
    int FWidth, FHeight;
    std::vector<uint8_t> FPixels;
};

class ScreenVideoEncoder
{
public:
    // blockSize: 16 to 256, a multiple of 16.
    ScreenVideoEncoder(int width, int height, int blockSize = 32);

    // One VideoFrame payload: the FLV frame-type byte that Flash puts before the packet (players
    // read it to tell key frames), then the packet. An inter frame carries only the blocks that
    // changed since the previous frame; one in which every block changed goes as a key frame.
    QByteArray encode(const RgbImage &frame, bool keyframe);

private:
    QByteArray blockPixels(const RgbImage &frame, int x0, int yBottom, int w, int h) const;
    int FWidth, FHeight, FBlock;
    std::vector<QByteArray> FPrevious; // last pixels of every block, empty before the first frame
};

} // namespace swf
