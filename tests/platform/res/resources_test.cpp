/*
 * Tests how resource names turn into files: which names are accepted, how text, folder listings,
 * pictures and sprites are found, and how files are read and replaced. The fixture builds a small
 * asset tree in a temporary folder, with one file placed just outside it, and each test opens its
 * own Resources on that tree. Lookups that fail give null, nullopt or an empty list. Caching is
 * checked by comparing pointers, and delayed decoding by looking at the pixel buffer before and
 * after EnsurePixels.
 */
#include "platform/res/resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/res/file_io.h"
#include "platform/res/picture_codec.h"
#include "platform/res/resource_name.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A name is split at slashes, and an empty, "." or ".." part makes it unsafe, which also rules out
// a leading or trailing slash. Dots inside a longer part are fine, as in "a..b/c". Backslashes and
// control characters are refused too.
TEST(ResourceName, OnlyRelativePathsInsideTheFolder) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"Levels_landscape/level_305", true}, {"Levels/level_structure", true}, {"tiles/classic/3.png", true},
      {"level_1", true},                    {"a..b/c", true},                 {"", false},
      {"/etc/passwd", false},               {"..", false},                    {"../secret", false},
      {"Levels/../../x", false},            {"Levels/..", false},             {"./level_1", false},
      {"Levels//level_1", false},           {"Levels/", false},               {"Levels\\level_1", false},
      {"Levels/level\n1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeResourceName(c.name), c.safe) << c.name;
  // The explicit length keeps the NUL in the view; a plain literal would end at "a" and test
  // nothing new.
  EXPECT_FALSE(IsSafeResourceName(std::string_view("a\0b", 3)));
}

class ResourcesTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side out of each other's folder, and
  // remove_all clears what an aborted run with the same id left. The file secret.json sits beside
  // the assets folder, so a name that escaped would really find something.
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tesselane-res-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "assets/Levels_landscape");
    fs::create_directories(root_ / "assets/Levels");
    fs::create_directories(root_ / "assets/tiles/classic");
    Write("assets/Levels_landscape/level_305.json", R"({"width":4})");
    Write("assets/Levels/level_structure.txt", R"({"count":1})");
    Write("assets/Levels/both.json", "json");
    Write("assets/Levels/both.txt", "txt");
    Write("secret.json", "outside");
    Write("assets/tiles/classic/broken.png", "not a picture");
    auto pic = Picture::Make(8, 4);
    pic->rgba.assign(pic->rgba.size(), 200);
    ASSERT_TRUE(SavePng(*pic, (root_ / "assets/tiles/classic/3.png").string()));
  }
  void TearDown() override { fs::remove_all(root_); }
  // The temporary stream closes at the end of the statement, so the bytes are in the file when
  // this returns.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
  std::string assets() const { return (root_ / "assets").string(); }
  fs::path root_;
};

TEST_F(ResourcesTest, TextByNameWithJsonThenTxt) {
  Resources res(assets());
  EXPECT_EQ(res.Text("Levels_landscape/level_305"), R"({"width":4})");
  EXPECT_EQ(res.Text("Levels/level_structure"), R"({"count":1})");
  // Both files exist under this name, and the .json one wins.
  EXPECT_EQ(res.Text("Levels/both"), "json");
  EXPECT_EQ(res.Text("Levels_landscape/level_306"), std::nullopt);
  EXPECT_EQ(res.Text("Levels_landscape"), std::nullopt);  // a folder
}

TEST_F(ResourcesTest, AFolderListsItsFilesByNameSorted) {
  Resources res(assets());
  // Names come back without their extension and are not merged, so both.json and both.txt give
  // "both" twice.
  EXPECT_EQ(res.Names("Levels"), (std::vector<std::string>{"both", "both", "level_structure"}));
  EXPECT_TRUE(res.Names("nowhere").empty());
  EXPECT_TRUE(res.Names("..").empty());
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderFindNothing) {
  Resources res(assets());
  EXPECT_EQ(res.Text("../secret"), std::nullopt);
  EXPECT_EQ(res.Text((root_ / "secret").string()), std::nullopt);
  // This path leads back to a picture that exists inside the assets, yet it is refused: the name
  // is judged by its parts, not by where it ends up.
  EXPECT_EQ(res.Picture("../assets/tiles/classic/3.png"), nullptr);
  EXPECT_EQ(res.Bytes("Levels/../../secret.json"), std::nullopt);
}

TEST_F(ResourcesTest, PicturesAndSpritesAreLoadedOnce) {
  // The trailing slash checks that the folder may be given either way.
  Resources res(assets() + "/");
  auto pic = res.Picture("tiles/classic/3.png");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, 8);
  EXPECT_EQ(pic->name, "3");
  // Equal pointers show that the second call returned the cached picture and did not decode again.
  EXPECT_EQ(res.Picture("tiles/classic/3.png"), pic);
  auto sprite = res.Sprite("tiles/classic/3.png", 50, {0.5f, 0});
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->picture, pic);
  EXPECT_EQ(sprite->pixelsPerUnit, 50);
  EXPECT_EQ(sprite->pivot, Vec2(0.5f, 0));
  EXPECT_EQ(res.Sprite("tiles/classic/3.png", 50, {0.5f, 0}), sprite);
  // Pixels per unit is part of what identifies a cached sprite, so 100 gives a different object
  // from 50 for the same file.
  EXPECT_NE(res.Sprite("tiles/classic/3.png", 100, {0.5f, 0}), sprite);
  EXPECT_EQ(res.Picture("tiles/classic/4.png"), nullptr);
  EXPECT_EQ(res.Picture("tiles/classic/broken.png"), nullptr);
  EXPECT_EQ(res.Sprite("tiles/classic/4.png"), nullptr);
}

// A scene holds many pictures its first frames do not show: decoded when drawn, a picture's size is known at
// once, its pixels are decoded when they are first needed, and a file whose pixels are damaged shows nothing.
TEST_F(ResourcesTest, PixelsAreDecodedWhenFirstNeeded) {
  std::string png;
  {
    std::ifstream in(root_ / "assets/tiles/classic/3.png", std::ios::binary);
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // The signature and header chunk take 33 bytes, so a cut at 40 falls seven bytes into the next
  // chunk.
  Write("assets/tiles/classic/cut.png", png.substr(0, 40));  // the header whole, the pixels cut off
  Resources res(assets());
  EXPECT_EQ(res.Picture("tiles/classic/cut.png"), nullptr);  // decoded when asked for: refused at once
  EXPECT_EQ(res.Picture("tiles/classic/3.png")->rgba.size(), 8u * 4 * 4);

  // A fresh object is needed because the old one may still hold the picture it has already
  // decoded.
  res = Resources(assets());
  res.DecodeWhenDrawn(true);
  auto pic = res.Picture("tiles/classic/3.png");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->width, 8);
  EXPECT_EQ(pic->height, 4);
  EXPECT_TRUE(pic->rgba.empty());
  pic->EnsurePixels();
  ASSERT_EQ(pic->rgba.size(), 8u * 4 * 4);
  EXPECT_EQ(pic->rgba[0], 200);

  auto cut = res.Picture("tiles/classic/cut.png");
  ASSERT_NE(cut, nullptr);
  cut->EnsurePixels();
  // A failed decode still leaves a buffer of full size, 128 zero bytes for 8 x 4, so code that
  // indexes by width and height stays in range and sees transparent pixels.
  EXPECT_EQ(cut->rgba, std::vector<uint8_t>(8u * 4 * 4, 0));
}

TEST_F(ResourcesTest, TheEnvironmentChoosesTheDefaultFolder) {
  const char* before = std::getenv("TESSELANE_ASSETS");
  // The value is copied because setenv may invalidate the pointer from getenv. Later the pointer
  // is used only to tell whether the variable was set.
  std::string saved = before ? before : "";
  ::setenv("TESSELANE_ASSETS", assets().c_str(), 1);
  EXPECT_EQ(Resources::DefaultAssetDir(), assets());
  EXPECT_EQ(Resources().Text("Levels/level_structure"), R"({"count":1})");
  ::unsetenv("TESSELANE_ASSETS");
  EXPECT_FALSE(Resources::DefaultAssetDir().empty());
  // These are EXPECT checks, which do not leave the test, so the line that restores the variable
  // is reached even after a failure.
  EXPECT_NE(Resources::DefaultAssetDir(), assets());
  if (before) ::setenv("TESSELANE_ASSETS", saved.c_str(), 1);
}

TEST_F(ResourcesTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  std::string path = (root_ / "out.bin").string();
  ASSERT_TRUE(WriteFileAtomically(path, "first"));
  ASSERT_TRUE(WriteFileAtomically(path, std::string("se\0cond", 7)));
  EXPECT_EQ(ReadFileBytes(path, 100), std::string("se\0cond", 7));
  // The file holds 7 bytes; over the cap the read fails as a whole and does not return the first
  // 6.
  EXPECT_EQ(ReadFileBytes(path, 6), std::nullopt);  // over the cap
  std::string error;
  // Missing parent folders are not created here, so the write fails and must say why.
  EXPECT_FALSE(WriteFileAtomically((root_ / "no/such/dir/x").string(), "x", &error));
  EXPECT_FALSE(error.empty());
  int files = 0;
  for (auto& e : fs::directory_iterator(root_)) files += e.is_regular_file();
  // A forgotten temporary file would raise the count to 3.
  EXPECT_EQ(files, 2);  // secret.json and out.bin
}

}  // namespace
}  // namespace eng
