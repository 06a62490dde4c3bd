/*
 * Paints a text into an in-memory RGB canvas and packs the pixels as a PNG with zlib. captcha_png
 * paints the background, the characters and the stroke in that order, each over what is already
 * there, and encode_png then writes the finished canvas as chunks. One 32-bit number sequence,
 * started from the text, decides both the speckle and the height of each drawn character, so
 * adding, dropping or moving a draw from it changes the picture.
 */
#include "platform/service/standin_captcha.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

namespace orv::standin
{

namespace
{

constexpr int WIDTH = 120;
constexpr int HEIGHT = 40;
constexpr int CELL = 4; // pixels per glyph dot

// 5 x 7 glyphs, one row per entry, the leftmost dot in bit 4.
using Glyph = std::array<std::uint8_t, 7>;

// The tables run in character order, so the distance from '0' or 'A' is the index. Lower-case
// letters and other characters give null, which the caller has to test.
const Glyph* glyph(char c)
{
    static const Glyph digits[] = {
        {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}, {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
        {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}, {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
        {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}, {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
        {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
        {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}, {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}};
    static const Glyph letters[] = {
        {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}, {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},
        {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E},
        {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}, {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}, {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},
        {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}, {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},
        {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}, {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},
        {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}, {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},
        {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},
        {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}, {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},
        {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}, {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},
        {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}, {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},
        {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}, {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},
        {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}, {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}};
    if (c >= '0' && c <= '9')
        return &digits[c - '0'];
    if (c >= 'A' && c <= 'Z')
        return &letters[c - 'A'];
    return nullptr;
}

struct Canvas {
    std::vector<std::uint8_t> rgb = std::vector<std::uint8_t>(WIDTH * HEIGHT * 3);

    void put(int x, int y, std::uint32_t colour)
    {
        // Pixels outside the canvas are dropped here, so the drawing loops need no clipping of
        // their own when a text is too wide.
        if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
            return;
        std::uint8_t* p = &rgb[(y * WIDTH + x) * 3];
        p[0] = colour >> 16 & 0xFF;
        p[1] = colour >> 8 & 0xFF;
        p[2] = colour & 0xFF;
    }
};

void append_u32(std::string& out, std::uint32_t value)
{
    // Highest byte first, as PNG stores its integers: 120 becomes 00 00 00 78.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift & 0xFF));
}

void append_chunk(std::string& png, const char* type, const std::string& data)
{
    append_u32(png, static_cast<std::uint32_t>(data.size()));
    // The CRC covers type and data together, hence the joined body, while the length written
    // before it counts the data alone.
    const std::string body = std::string(type, 4) + data;
    png += body;
    append_u32(png, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                     static_cast<uInt>(body.size()))));
}

std::string encode_png(const Canvas& canvas)
{
    // Each row is one filter byte and 360 colour bytes, so the 40 rows make 40 * 361 = 14440
    // bytes.
    std::string raw;
    for (int y = 0; y < HEIGHT; ++y) {
        raw.push_back('\0'); // no filter
        raw.append(reinterpret_cast<const char*>(&canvas.rgb[y * WIDTH * 3]), WIDTH * 3);
    }
    // packed_size goes into compress as the room available and comes back as the bytes used, so
    // the buffer is cut to it afterwards.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(packed_size);

    std::string header;
    append_u32(header, WIDTH);
    append_u32(header, HEIGHT);
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", header);
    append_chunk(png, "IDAT", packed);
    append_chunk(png, "IEND", {});
    return png;
}

} // namespace

std::string captcha_png(const std::string& text)
{
    Canvas canvas;
    // A fixed speckle per text: the same captcha always gives the same picture.
    std::uint32_t seed = 2166136261u;
    // Reading the bytes as unsigned avoids sign extension, and unsigned arithmetic wraps, so a
    // text gives the same seed on every platform.
    for (unsigned char c : text)
        seed = (seed ^ c) * 16777619u;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int y = 0; y < HEIGHT; ++y)
        for (int x = 0; x < WIDTH; ++x)
            canvas.put(x, y, next() % 9 == 0 ? 0xC9D6E3 : 0xF4F8FC);

    const int advance = 6 * CELL;
    const int count = static_cast<int>(text.size());
    // A character takes 24 pixels, 20 for its dots and 4 for the gap; adding CELL discounts the
    // gap after the last one. Four characters start at (120 - 96 + 4) / 2 = 14. From six on, left
    // is negative and the outer characters are cut off.
    const int left = (WIDTH - count * advance + CELL) / 2;
    for (int i = 0; i < count; ++i) {
        const Glyph* g = glyph(text[i]);
        if (!g)
            continue;
        // The base is 6 and the shift runs from -2 to 2, so top lies between 4 and 8 and the 28
        // pixel rows of a glyph end at 36 or above.
        const int top = (HEIGHT - 7 * CELL) / 2 + static_cast<int>(next() % 5) - 2;
        const std::uint32_t ink = i % 2 ? 0x1F4E78 : 0x2C3E50;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if ((*g)[row] >> (4 - col) & 1)
                    for (int dy = 0; dy < CELL; ++dy)
                        for (int dx = 0; dx < CELL; ++dx)
                            canvas.put(left + i * advance + col * CELL + dx, top + row * CELL + dy, ink);
    }
    // One thin stroke across, as captchas have.
    for (int x = 0; x < WIDTH; ++x)
        canvas.put(x, HEIGHT / 2 + static_cast<int>((x % 40 < 20 ? x % 20 : 20 - x % 20) / 3) - 3, 0x8FA3B8);
    return encode_png(canvas);
}

} // namespace orv::standin
