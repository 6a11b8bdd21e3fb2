// Picked picture files: hostile files fail with a reason and no pixels, big
// pictures are refused on their header before decoding, the rest are scaled
// down (never up) with an area average.
#include "platform/engine/render/picture_file.h"

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <fstream>

namespace quilmera::platform {
namespace {

// Exercises reading, decoding and shrinking of pictures on files made in memory. Small pictures
// are encoded to real PNG or JPG bytes, and two helpers then overwrite only the declared size, so
// a huge picture can be claimed without allocating one. The tests go from refused bytes through
// header sizes and fitted sizes to pixel averages, and end with the same rules applied to paths on
// disk.
Bitmap filled(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Bitmap out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = out.pixel(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
    }
  return out;
}

// The JPG's frame header (SOF0) declaring another size than its data has.
std::vector<std::uint8_t> withDeclaredSize(std::vector<std::uint8_t> jpg, int w, int h) {
  // The scan starts after the two-byte start marker, and i + 8 < size keeps the last write inside
  // the data. After the marker come two length bytes and one precision byte, then height before
  // width, both big-endian: 30000 is 0x7530, stored as 0x75, 0x30.
  for (std::size_t i = 2; i + 8 < jpg.size(); ++i)
    if (jpg[i] == 0xff && jpg[i + 1] == 0xc0) {
      jpg[i + 5] = static_cast<std::uint8_t>(h >> 8), jpg[i + 6] = static_cast<std::uint8_t>(h);
      jpg[i + 7] = static_cast<std::uint8_t>(w >> 8), jpg[i + 8] = static_cast<std::uint8_t>(w);
      return jpg;
    }
  // ADD_FAILURE rather than FAIL, since FAIL returns without a value and cannot be used in a
  // function that has a result.
  ADD_FAILURE() << "no SOF0 marker";
  return jpg;
}

// A PNG whose header declares w × h (the data after it is a tiny picture's).
std::vector<std::uint8_t> pngDeclaring(int w, int h) {
  std::vector<std::uint8_t> png = encodePng(filled(4, 4, 9, 9, 9));
  const std::uint32_t dims[] = {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)};
  // Width sits at bytes 16 to 19 and height at 20 to 23, after the 8-byte signature and the
  // chunk's length and type. Both are big-endian, so 20000 becomes 00 00 4E 20. The chunk's
  // checksum is not recomputed, and readPictureHeader is still expected to report the new size.
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 4; ++i) png[16 + k * 4 + i] = static_cast<std::uint8_t>(dims[k] >> (24 - 8 * i));
  return png;
}

std::vector<std::uint8_t> fixture(const char* name) {
  std::ifstream in(std::string(QUILMERA_TEST_DATA) + "/pictures/" + name, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

TEST(PictureFile, HostileBytesFailWithoutPixels) {
  const std::vector<std::uint8_t> jpg = encodeJpg(filled(64, 48, 200, 40, 40));
  const std::vector<std::uint8_t> png = encodePng(filled(64, 48, 40, 200, 40));
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g', '\n'}},
      {"truncated PNG", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}},
      {"truncated JPG", {jpg.begin(), jpg.begin() + static_cast<long>(jpg.size() / 2)}},
      {"PNG header only", {png.begin(), png.begin() + 24}},
      {"PNG of 20000 x 20000", pngDeclaring(20000, 20000)},
      {"JPG declaring 30000 x 30000", withDeclaredSize(jpg, 30000, 30000)},
      {"JPG declaring more rows than it holds", withDeclaredSize(jpg, 2000, 2000)},
      {"GIF (size unknown before decoding)", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'}},
      {"PNG whose chunks run past its end", fixture("png-endless-warnings.png")},
  };
  for (const Case& c : cases) {
    Result<Bitmap> got = decodePictureFitting(c.bytes, 1080);
    EXPECT_FALSE(got.ok()) << c.what;
  }
}

// A progressive JPG of the given picture, its last scan repeated `extra`
// times and its frame header (SOF2) declaring w x h when given.
std::vector<std::uint8_t> progressiveJpg(const Bitmap& picture, int extra, int w = 0, int h = 0) {
  tjhandle tj = tjInitCompress();
  unsigned char* out = nullptr;
  unsigned long size = 0;
  tjCompress2(tj, picture.rgba.data(), picture.width, 0, picture.height, TJPF_RGBA, &out, &size, TJSAMP_420, 75,
              TJFLAG_PROGRESSIVE);
  std::vector<std::uint8_t> jpg(out, out + size);
  tjFree(out);
  tjDestroy(tj);
  std::size_t lastScan = 0, frame = 0;
  for (std::size_t i = 0; i + 1 < jpg.size(); ++i) {
    if (jpg[i] == 0xff && jpg[i + 1] == 0xda) lastScan = i;
    if (jpg[i] == 0xff && jpg[i + 1] == 0xc2 && frame == 0) frame = i;
  }
  EXPECT_GT(lastScan, 0u);
  EXPECT_GT(frame, 0u);
  const std::vector<std::uint8_t> scan(jpg.begin() + static_cast<long>(lastScan), jpg.end() - 2);
  for (int k = 0; k < extra; ++k) jpg.insert(jpg.end() - 2, scan.begin(), scan.end());
  if (w > 0) {
    jpg[frame + 5] = static_cast<std::uint8_t>(h >> 8), jpg[frame + 6] = static_cast<std::uint8_t>(h);
    jpg[frame + 7] = static_cast<std::uint8_t>(w >> 8), jpg[frame + 8] = static_cast<std::uint8_t>(w);
  }
  return jpg;
}

// A progressive JPG is decoded once per scan: thousands of repeated scans
// (the small file that froze the app for minutes) or many scans over a huge
// picture are refused before decoding, saying why; ordinary ones decode.
TEST(PictureFile, ProgressiveJpgsWithTooManyScansAreRefused) {
  const Bitmap picture = filled(64, 48, 200, 40, 40);
  const std::vector<std::uint8_t> plain = progressiveJpg(picture, 0);
  EXPECT_GE(jpgScanCount(plain), 5u);
  ASSERT_TRUE(decodePictureFitting(plain, 1080).ok());
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* why;
  } cases[] = {
      {"10,000 scans", progressiveJpg(picture, 10000), "scans (at most 200 are read)"},
      {"201 scans", progressiveJpg(picture, 201 - static_cast<int>(jpgScanCount(plain))), "201 scans"},
      {"8000 x 8000 with 30 scans", progressiveJpg(picture, 30 - static_cast<int>(jpgScanCount(plain)), 8000, 8000),
       "more work than a picture may take"},
  };
  for (const auto& c : cases) {
    const Result<Bitmap> got = decodePictureFitting(c.bytes, 1080);
    ASSERT_FALSE(got.ok()) << c.what;
    EXPECT_NE(got.error().find(c.why), std::string::npos) << c.what << ": " << got.error();
    EXPECT_FALSE(decodeJpg(c.bytes)) << c.what;
  }
}

TEST(PictureFile, HeadersTellTheSizeOfEachReadableFormat) {
  EXPECT_EQ(readPictureHeader(pngDeclaring(20000, 30000))->size, (PixelSize{20000, 30000}));
  EXPECT_EQ(readPictureHeader(encodeJpg(filled(33, 17, 1, 2, 3)))->size, (PixelSize{33, 17}));
  // A BMP's info header, top-down (negative height).
  std::vector<std::uint8_t> bmp(54, 0);
  // BMP numbers are little-endian: 0x10, 0x27 is 0x2710, which is 10000. The 54 bytes are the
  // 14-byte file header plus the 40-byte info header whose length stands at byte 14.
  bmp[0] = 'B', bmp[1] = 'M', bmp[14] = 40, bmp[18] = 0x10, bmp[19] = 0x27;  // width 10000
  const std::int32_t h = -300;
  // -300 is stored in two's complement as D4 FE FF FF; the reader has to return its magnitude,
  // 300.
  for (int i = 0; i < 4; ++i) bmp[22 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(h) >> (8 * i));
  EXPECT_EQ(readPictureHeader(bmp)->size, (PixelSize{10000, 300}));
  // The signature matches but the size fields are absent, so the result must be empty.
  EXPECT_FALSE(readPictureHeader(std::vector<std::uint8_t>{'B', 'M', 0}).has_value());
}

TEST(PictureFile, FitsTheLongerSideAndNeverScalesUp) {
  struct Case {
    int w, h;
    PixelSize want;
  } cases[] = {{2160, 1440, {1080, 720}},
               {1000, 4000, {270, 1080}},
               {1080, 1080, {1080, 1080}},
               {300, 200, {300, 200}},
               {5000, 1, {1080, 1}}};
  for (const Case& c : cases) {
    Result<Bitmap> got = decodePictureFitting(encodePng(filled(c.w, c.h, 10, 20, 30)), 1080);
    ASSERT_TRUE(got.ok()) << c.w << " x " << c.h << ": " << got.error();
    EXPECT_EQ((PixelSize{got->width, got->height}), c.want) << c.w << " x " << c.h;
  }
}

TEST(PictureFile, DownscalingAveragesAreasInPremultipliedAlpha) {
  // Black and white columns average to grey; nothing aliases to one of them.
  Bitmap stripes(8, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = stripes.pixel(x, y);
      p[0] = p[1] = p[2] = x % 2 ? 255 : 0, p[3] = 255;
    }
  // Each target pixel covers 4 × 2 source pixels, half of them white: 255 / 2 = 127.5, hence 128
  // give or take 1.
  const Bitmap grey = downscaled(stripes, {2, 1});
  EXPECT_NEAR(grey.pixel(0, 0)[0], 128, 1);
  EXPECT_NEAR(grey.pixel(1, 0)[0], 128, 1);
  // Red beside a transparent green: the colour stays red, at half cover.
  Bitmap edge(2, 1);
  edge.pixel(0, 0)[0] = 255, edge.pixel(0, 0)[3] = 255;
  edge.pixel(1, 0)[1] = 255;
  // Colours are weighted by alpha before averaging and divided by the averaged alpha afterwards.
  // Red gives 127.5 over an alpha of 127.5, which is full 255 again, while the green pixel has
  // weight 0. A plain average would mix in half of the green.
  const Bitmap half = downscaled(edge, {1, 1});
  const std::uint8_t* p = half.pixel(0, 0);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_NEAR(p[3], 128, 1);
}

TEST(PictureFile, FilesThatAreNoPictureFail) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("quilmera-pictures-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "folder.png");
  std::ofstream(dir / "empty.png");
  {
    const std::vector<std::uint8_t> jpg = encodeJpg(filled(1600, 900, 50, 60, 70));
    std::ofstream(dir / "wide.jpg", std::ios::binary)
        .write(reinterpret_cast<const char*>(jpg.data()), static_cast<std::streamsize>(jpg.size()));
  }
  EXPECT_FALSE(loadPictureFitting(dir / "missing.png", 1080).ok());
  EXPECT_FALSE(loadPictureFitting(dir / "folder.png", 1080).ok());
  EXPECT_FALSE(loadPictureFitting(dir / "empty.png", 1080).ok());
  Result<Bitmap> wide = loadPictureFitting(dir / "wide.jpg", 1080);
  ASSERT_TRUE(wide.ok()) << wide.error();
  EXPECT_EQ((PixelSize{wide->width, wide->height}), (PixelSize{1080, 608}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace quilmera::platform
