/*
 * Checks the PNG encoder and the picture decoder against each other and against bytes built by
 * hand. Good pictures go through EncodePng and back through DecodePicture, where the pixels must
 * match exactly; a JPEG written by SDL_image is compared only approximately. Bad input is made by
 * cutting, patching or faking headers, and the decoder must answer it with null and an error text
 * instead of a wrong picture. The byte builders below exist so that a header can claim sizes that
 * no real file here has.
 */
#include "platform/res/picture_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "platform/res/image_header.h"
#include "platform/res/sdl_memory_stream.h"

namespace eng {
namespace {

// The third pixel is blue with alpha 0, so a codec that premultiplies or clears the colour of
// transparent pixels fails the round trip.
std::shared_ptr<Picture> Checker() {
  auto p = Picture::Make(3, 2);
  const uint8_t px[6][4] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0},
                            {10, 20, 30, 40}, {255, 255, 255, 255}, {0, 0, 0, 255}};
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < 4; ++k) p->rgba[i * 4 + k] = px[i][k];
  return p;
}

std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The result is 33 bytes long: 8 of signature, 4 of length, 4 of type, 13 of data and 4 of
// checksum. Tests rely on that length to swap this header for the one of a real file. The checksum
// field is written as zero, not computed.
std::string PngHeader(uint32_t w, uint32_t h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5) +
         Be32(0);
}

// The frame header stores height before width, high byte first. Its length field, 11, counts
// itself but not the marker. No scan follows, so the result has a size but no pixels.
std::string JpegWithFrame(uint16_t w, uint16_t h) {
  std::string s("\xFF\xD8", 2);
  s += std::string("\xFF\xE0\x00\x04\x00\x00", 6);  // an APP0 segment to walk over
  s += std::string("\xFF\xC0\x00\x0B\x08", 5);
  s += {static_cast<char>(h >> 8), static_cast<char>(h), static_cast<char>(w >> 8), static_cast<char>(w)};
  s += std::string("\x01\x01\x11\x00", 4);
  return s;
}

TEST(PictureCodec, PngRoundTripKeepsEveryChannelAndAlpha) {
  auto original = Checker();
  std::string error;
  auto bytes = EncodePng(*original, &error);
  ASSERT_TRUE(bytes) << error;
  auto decoded = DecodePicture(*bytes, &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->height, 2);
  EXPECT_EQ(decoded->rgba, original->rgba);
}

// Gradients, noise and flat runs make every row filter win somewhere; several threads encode at once.
TEST(PictureCodec, PngRoundTripOfAVariedPictureFromSeveralThreads) {
  auto p = Picture::Make(67, 41);
  std::mt19937 noise(7);
  for (int y = 0; y < p->height; ++y)
    for (int x = 0; x < p->width; ++x) {
      uint8_t* px = &p->rgba[(static_cast<size_t>(y) * p->width + x) * 4];
      px[0] = static_cast<uint8_t>(x * 3);
      px[1] = static_cast<uint8_t>(y < 20 ? y * 5 : noise());
      // For x up to 40 the product reaches 1600 and wraps to a byte, which gives uneven steps
      // between neighbours.
      px[2] = static_cast<uint8_t>(x > 40 ? 200 : x * y);
      px[3] = static_cast<uint8_t>(y % 7 == 0 ? 0 : 255 - x);
    }
  std::vector<std::string> encoded(4);
  std::vector<std::thread> threads;
  // Each thread writes only its own string and just reads the shared picture. The vector already
  // has its final size, so the references stay valid.
  for (auto& out : encoded) threads.emplace_back([&] { out = EncodePng(*p).value_or(""); });
  for (auto& t : threads) t.join();
  for (const auto& bytes : encoded) {
    std::string error;
    auto decoded = DecodePicture(bytes, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->rgba, p->rgba);
  }
}

TEST(PictureCodec, DecodesJpeg) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
  std::string bytes;
  SDL_RWops* rw = OpenStringWriter(&bytes);
  // The 0 tells SDL_image not to close the stream, so the test closes it itself before reading the
  // bytes.
  ASSERT_EQ(IMG_SaveJPG_RW(s, rw, 0, 90), 0) << IMG_GetError();
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  auto header = ReadImageHeader(bytes);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->kind, ImageKind::Jpeg);
  auto pic = DecodePicture(bytes);
  ASSERT_TRUE(pic);
  ASSERT_EQ(pic->width, 16);
  ASSERT_EQ(pic->height, 8);
  // JPEG is lossy, so colours may drift by up to 8. It carries no alpha, so the decoder must fill
  // in exactly 255.
  EXPECT_NEAR(pic->rgba[0], 200, 8);
  EXPECT_NEAR(pic->rgba[1], 40, 8);
  EXPECT_EQ(pic->rgba[3], 255);
}

TEST(PictureCodec, RefusesWhatIsNotAPicture) {
  auto valid = *EncodePng(*Checker());
  // Several cases start from a real PNG, so that only the one thing named is wrong. A 65535 x
  // 65535 picture would need about 17 GB as RGBA, so its header alone must be enough to refuse it.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "hello"},
      {"a web page", "<html><body>error 500</body></html>"},
      {"png signature only", valid.substr(0, 8)},
      {"png cut inside its data", valid.substr(0, valid.size() / 2)},
      {"png header then garbage", PngHeader(3, 2) + std::string(64, '\x55')},
      {"png wider than allowed", PngHeader(5000, 10) + valid.substr(33)},
      {"png of width 0", PngHeader(0, 10)},
      {"jpeg start only", std::string("\xFF\xD8\xFF", 3)},
      {"jpeg of 65535 x 65535", JpegWithFrame(65535, 65535) + std::string(100, '\0')},
      {"jpeg frame then garbage", JpegWithFrame(8, 8) + std::string(100, '\x13')},
      {"bitmap", std::string("BM") + std::string(60, '\0')},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
      {"headerless bytes a TGA reader would take", std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x02\0\x20\0", 18) +
                                                       std::string(16, '\x7f')},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(DecodePicture(c.bytes, &error), nullptr) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(PictureCodec, DamagedPngsNeverCrashAndNeverLie) {
  // Every truncation and a few hundred random byte flips of a real file: each either decodes at
  // its true size or is refused.
  auto pic = Picture::Make(40, 30);
  for (size_t i = 0; i < pic->rgba.size(); ++i) pic->rgba[i] = static_cast<uint8_t>(i * 7);
  auto valid = *EncodePng(*pic);
  // Lengths 0, 3, 6 and so on are tried, each short of the whole file.
  for (size_t n = 0; n < valid.size(); n += 3) {
    auto d = DecodePicture(std::string_view(valid).substr(0, n));
    if (d) {
      EXPECT_EQ(d->width, 40);
    }
  }
  std::mt19937 rng(7);
  // The fixed seed makes each run damage the same bytes. Up to four places change per round, since
  // an index can repeat.
  for (int i = 0; i < 300; ++i) {
    std::string bad = valid;
    for (int k = 0; k < 4; ++k) bad[rng() % bad.size()] = static_cast<char>(rng());
    auto d = DecodePicture(bad);
    if (d) {
      EXPECT_LE(d->width, 4096);
      // Damage may alter the stored size itself, so the test does not expect 40 x 30, only that
      // the pixel buffer fits whatever size is reported.
      EXPECT_EQ(d->rgba.size(), static_cast<size_t>(d->width) * d->height * 4);
    }
  }
}

// The limits are inclusive: a 20 x 10 picture passes {20, 10} and fails when either side is one
// less. The third number caps the encoded bytes, so one byte under the file's length refuses it
// although 100 x 100 leaves ample room.
TEST(PictureCodec, LimitsAreTheCallers) {
  auto bytes = *EncodePng(*Picture::Make(20, 10));
  EXPECT_NE(DecodePicture(bytes, nullptr, {20, 10}), nullptr);
  EXPECT_EQ(DecodePicture(bytes, nullptr, {19, 10}), nullptr);
  EXPECT_EQ(DecodePicture(bytes, nullptr, {20, 9}), nullptr);
  EXPECT_EQ(DecodePicture(bytes, nullptr, {100, 100, bytes.size() - 1}), nullptr);
}

TEST(PictureCodec, MalformedPicturesAreNotEncoded) {
  Picture empty;
  EXPECT_FALSE(EncodePng(empty));
  auto short_pixels = Picture::Make(4, 4);
  // A 4 x 4 picture needs 64 bytes of RGBA; with 10 the encoder would read past the end if it
  // trusted width and height.
  short_pixels->rgba.resize(10);
  std::string error;
  EXPECT_FALSE(EncodePng(*short_pixels, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace eng
