/*
 * Draws a sheet in three colours and packs the picture as a PNG, for which zlib supplies the
 * compression and the checksums. `thumbnailOf` draws the border, the box in its corner, the
 * strokes and the markup frames into the rows of a `Picture`, and `toPng` wraps these in chunks.
 * What is drawn later covers what was there, so the markups come last.
 */
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "os/text.h"
#include "sample/sheet_resources.h"

namespace sample {
namespace {

constexpr double kBorderMargin = 10;

// Indexes into `kPalette`.
enum Colour : char { kPaper, kInk, kRedline };
// Three bytes for each colour, in the order of `Colour`. The view ends at the first zero byte, so
// a colour containing one would cut the palette short.
constexpr std::string_view kPalette = "\xFF\xFF\xFF\x40\x40\x40\xD0\x20\x20";

// Highest byte first, as PNG wants it: 360 becomes 00 00 01 68.
std::string bigEndian(uint32_t number) {
  return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

const Bytef* bytesOf(const std::string& text) {
  return reinterpret_cast<const Bytef*>(text.data());
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type).append(data);
  return bigEndian(data.size()) + body + bigEndian(crc32_z(0, bytesOf(body), body.size()));
}

std::string deflated(const std::string& bytes) {
  // Room for the worst case; `compress` then sets `size` to the bytes it used.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(bytes), bytes.size());
  return packed.substr(0, size);
}

// The paper as pixels. Coordinates are the paper's, which grow upwards.
class Picture {
 public:
  // `kPaper` is 0, so filling the rows with it also sets the filter type at the start of each.
  explicit Picture(const Sheet& sheet)
      : sheet_(sheet),
        width_(sheet.thumbnailWidth),
        height_(static_cast<int>(std::lround(width_ * sheet.paperHeight / sheet.paperWidth))),
        rows_(static_cast<size_t>(height_) * rowBytes(), kPaper) {}

  void draw(const Stroke& stroke, Colour colour) {
    for (size_t end = 1; end < stroke.size(); ++end) drawLine(stroke[end - 1], stroke[end], colour);
  }

  std::string toPng() const {
    constexpr char kEightBitsWithPalette[] = {8, 3, 0, 0, 0};
    const std::string header = bigEndian(width_) + bigEndian(height_) +
                               std::string(kEightBitsWithPalette, sizeof kEightBitsWithPalette);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("PLTE", kPalette) +
           chunk("IDAT", deflated(rows_)) + chunk("IEND", "");
  }

 private:
  // Each row begins with its filter type, 0.
  int rowBytes() const { return 1 + width_; }

  // A share outside 0 to 1 lands on the edge, which keeps lines that leave the paper within
  // `rows_`. With 360 pixels, a share of 1 gives 359, the last one.
  static int scaled(double share, int pixels) {
    return static_cast<int>(std::clamp(share, 0.0, 1.0) * (pixels - 1));
  }
  int column(double x) const { return scaled(x / sheet_.paperWidth, width_); }
  int row(double y) const { return scaled(1 - y / sheet_.paperHeight, height_); }

  void drawLine(Point from, Point to, Colour colour) {
    const int left = column(from.x);
    const int top = row(from.y);
    const int across = column(to.x) - left;
    const int down = row(to.y) - top;
    // One step for each pixel along the longer axis, and at least 1, so that a line within one
    // pixel does not divide by 0. Four columns across and two rows down take 4 steps, with the
    // rows at 0, 0, 1, 1, 2.
    const int steps = std::max({std::abs(across), std::abs(down), 1});
    for (int step = 0; step <= steps; ++step) {
      rows_[(top + down * step / steps) * rowBytes() + 1 + left + across * step / steps] = colour;
    }
  }

  const Sheet& sheet_;
  // `height_` is worked out from `width_`, and `rows_` from both, so these fields must stay in
  // this order.
  int width_;
  int height_;
  std::string rows_;
};

}  // namespace

Stroke frame(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

std::string thumbnailOf(const Sheet& sheet) {
  Picture picture(sheet);
  const double right = sheet.paperWidth - kBorderMargin;
  picture.draw(frame(kBorderMargin, kBorderMargin, right, sheet.paperHeight - kBorderMargin), kInk);
  picture.draw(frame(right * 0.7, kBorderMargin, right, sheet.paperHeight * 0.15), kInk);
  for (const Stroke& stroke : sheet.strokes) picture.draw(stroke, kInk);
  for (const Markup& markup : sheet.markups) {
    std::istringstream numbers(os::toUtf8(markup.view));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A view without four readable numbers gets no frame.
    if (numbers >> x1 >> y1 >> x2 >> y2) picture.draw(frame(x1, y1, x2, y2), kRedline);
  }
  return picture.toPng();
}

}  // namespace sample
