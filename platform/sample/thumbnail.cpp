#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <sstream>

#include "os/text.h"
#include "sample/sheet_resources.h"

namespace sample {
namespace {

constexpr int kWidth = 212;
constexpr int kHeight = 150;
constexpr double kBorderMargin = 10;

// Indexes into `kPalette`.
enum Colour : char { kPaper, kInk, kRedline };
constexpr std::string_view kPalette = "\xFF\xFF\xFF\x40\x40\x40\xD0\x20\x20";

std::string bigEndian(std::uint32_t number) {
  return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

const Bytef* bytesOf(const std::string& text) {
  return reinterpret_cast<const Bytef*>(text.data());
}

std::string chunk(std::string_view type, std::string_view data) {
  const std::string body = std::string(type).append(data);
  return bigEndian(data.size()) + body + bigEndian(crc32_z(0, bytesOf(body), body.size()));
}

std::string deflated(const std::string& bytes) {
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytesOf(bytes), bytes.size());
  return packed.substr(0, size);
}

// The paper as pixels. Coordinates are the paper's, which grow upwards.
class Picture {
 public:
  explicit Picture(const Sheet& sheet) : sheet_(sheet) {}

  void drawFrame(double x1, double y1, double x2, double y2, Colour colour) {
    const auto [left, right] = std::minmax({column(x1), column(x2)});
    const auto [top, bottom] = std::minmax({row(y1), row(y2)});
    for (int x = left; x <= right; ++x) pixel(x, top) = pixel(x, bottom) = colour;
    for (int y = top; y <= bottom; ++y) pixel(left, y) = pixel(right, y) = colour;
  }

  std::string toPng() const {
    constexpr char kEightBitsWithPalette[] = {8, 3, 0, 0, 0};
    const std::string header = bigEndian(kWidth) + bigEndian(kHeight) +
                               std::string(kEightBitsWithPalette, sizeof kEightBitsWithPalette);
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", header) + chunk("PLTE", kPalette) +
           chunk("IDAT", deflated(rows_)) + chunk("IEND", "");
  }

 private:
  // Each row begins with its filter type, 0.
  static constexpr int kRowBytes = 1 + kWidth;

  static int scaled(double share, int pixels) {
    return static_cast<int>(std::clamp(share, 0.0, 1.0) * (pixels - 1));
  }
  int column(double x) const { return scaled(x / sheet_.paperWidth, kWidth); }
  int row(double y) const { return scaled(1 - y / sheet_.paperHeight, kHeight); }
  char& pixel(int x, int y) { return rows_[y * kRowBytes + 1 + x]; }

  const Sheet& sheet_;
  std::string rows_ = std::string(size_t{kHeight} * kRowBytes, kPaper);
};

}  // namespace

std::string thumbnailOf(const Sheet& sheet) {
  Picture picture(sheet);
  const double right = sheet.paperWidth - kBorderMargin;
  picture.drawFrame(kBorderMargin, kBorderMargin, right, sheet.paperHeight - kBorderMargin, kInk);
  picture.drawFrame(right * 0.7, kBorderMargin, right, sheet.paperHeight * 0.15, kInk);
  for (const Markup& markup : sheet.markups) {
    std::istringstream numbers(os::toUtf8(markup.view));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (numbers >> x1 >> y1 >> x2 >> y2) picture.drawFrame(x1, y1, x2, y2, kRedline);
  }
  return picture.toPng();
}

}  // namespace sample
