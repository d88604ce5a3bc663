// Reading clips from files: the shipped sounds, files cut short, and files that are not sounds.
#include "platform/audio/clip_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/playlist.h"
#include "sound_fixtures.h"

namespace eng {
namespace {

using test::Shipped;

struct ShippedClip {
  const char* path;
  ClipFormat format;
  int rate;
  double seconds;
};

// The lengths the sound generator writes; a change there shows up here.
const ShippedClip kShipped[] = {
    {"sounds/start.wav", ClipFormat::Wav, 44100, 1.15},
    {"sounds/pick.wav", ClipFormat::Wav, 44100, 0.12},
    {"sounds/match.wav", ClipFormat::Wav, 44100, 0.89},
    {"sounds/hint.wav", ClipFormat::Wav, 44100, 0.71},
    {"sounds/btn.wav", ClipFormat::Wav, 44100, 0.05},
    {"sounds/win.wav", ClipFormat::Wav, 44100, 1.62},
    {"sounds/cash.wav", ClipFormat::Wav, 44100, 0.95},
    {"music/bamboo_garden.ogg", ClipFormat::OggVorbis, 22050, 84.0},
    {"music/lantern_river.ogg", ClipFormat::OggVorbis, 22050, 100.0},
    {"music/morning_tea.ogg", ClipFormat::OggVorbis, 22050, 80.36},
};

TEST(ClipFile, ShippedSoundsHaveTheirLengths) {
  for (const auto& s : kShipped) {
    SCOPED_TRACE(s.path);
    // Headers are read by two routes here, by full path and then by a path relative to the asset
    // folder, and both must agree with the table. Its lengths are rounded to hundredths, hence the
    // tolerance of just over 0.005.
    const auto info = ReadClipFileInfo(Shipped(s.path));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->format, s.format);
    EXPECT_EQ(info->sampleRate, s.rate);
    EXPECT_EQ(info->channels, 1);
    EXPECT_NEAR(info->seconds(), s.seconds, 0.006);

    const auto clip = ReadClip(s.path);  // relative: under the asset folder
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, std::filesystem::path(s.path).stem().string());
    EXPECT_NEAR(clip->length, s.seconds, 0.006);
    EXPECT_EQ(clip->path, Shipped(s.path));
    // ReadClip takes the length from the headers and leaves the samples undecoded, so data stays
    // empty.
    EXPECT_FALSE(clip->data);
  }
}

TEST(ClipFile, PlaylistNamesTheThreeTracksInOrder) {
  const auto tracks = ReadPlaylist("music/playlist.txt");
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0], Shipped("music/bamboo_garden.ogg"));
  EXPECT_EQ(tracks[1], Shipped("music/lantern_river.ogg"));
  EXPECT_EQ(tracks[2], Shipped("music/morning_tea.ogg"));
  for (const auto& t : tracks) {
    const auto clip = ReadClip(t);
    ASSERT_TRUE(clip) << t;
    // Tracks are held to between one and two minutes.
    EXPECT_GE(clip->length, 60);
    EXPECT_LE(clip->length, 120);
  }
}

TEST(ClipFile, PlaylistKeepsToItsFolder) {
  test::ScratchFolder dir;
  // Spaces and the carriage return around a name are trimmed, and comments and blank lines
  // skipped. Names with a slash are dropped, even one for a folder below, as is "..", which leaves
  // two of the eight lines. Neither file is written here: the list gives paths without looking for
  // the sounds.
  const auto path = dir.Write("playlist.txt",
                              "# comment\n\n  one.ogg \r\n../escape.ogg\n/etc/passwd\nsub/two.ogg\n..\nthree.wav\n");
  const auto tracks = ReadPlaylist(path);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0], dir.Path("one.ogg"));
  EXPECT_EQ(tracks[1], dir.Path("three.wav"));
  EXPECT_TRUE(ReadPlaylist(dir.Path("missing.txt")).empty());
  EXPECT_TRUE(ReadPlaylist(dir.Write("huge.txt", std::string(100000, 'a'))).empty());
}

TEST(ClipFile, BrokenFilesGiveNoClip) {
  test::ScratchFolder dir;
  EXPECT_FALSE(ReadClipFileInfo(dir.Path("missing.wav")));
  EXPECT_FALSE(ReadClip(dir.Path("missing.wav")));
  EXPECT_FALSE(ReadClip(dir.Path("")));  // a folder, not a file
  for (const auto& f : test::BrokenFiles()) {
    SCOPED_TRACE(f.what);
    const auto path = dir.Write("broken", f.bytes);
    EXPECT_FALSE(ReadClip(path));
  }
}

TEST(ClipFile, WavCodingsAndCutData) {
  struct Case {
    const char* what;
    test::WavSpec spec;
    double seconds;
  };
  // A spec gives the format tag (1 for integer samples, 3 for float), channels, rate, bits and
  // frames, and in the last case the data bytes the header claims. 4410 frames at 44100 Hz last
  // 0.1 s, while the claimed 88200 bytes of 16-bit mono would be a full second.
  const Case cases[] = {
      {"16-bit mono", {1, 1, 44100, 16, 4410}, 0.1},
      {"8-bit stereo", {1, 2, 22050, 8, 11025}, 0.5},
      {"24-bit", {1, 1, 48000, 24, 24000}, 0.5},
      {"float", {3, 2, 44100, 32, 44100}, 1.0},
      // Data that claims a second but holds a tenth plays for a tenth.
      {"data cut short", {1, 1, 44100, 16, 4410, 88200}, 0.1},
  };
  test::ScratchFolder dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto info = ReadClipFileInfo(dir.Write("c.wav", test::WavBytes(c.spec)));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, c.spec.channels);
    EXPECT_NEAR(info->seconds(), c.seconds, 1e-9);
  }
}

TEST(ClipFile, OggCutShortCountsTheWholePagesLeft) {
  const std::string ogg = test::FileBytes(Shipped("music/morning_tea.ogg"));
  test::ScratchFolder dir;
  // Half the bytes of an 80.36 s track hold about 40 s. The range is wide because compressed sound
  // does not spread evenly over the file.
  const auto info = ReadClipFileInfo(dir.Write("cut.ogg", ogg.substr(0, ogg.size() / 2)));
  ASSERT_TRUE(info);
  EXPECT_GT(info->seconds(), 30);
  EXPECT_LT(info->seconds(), 50);
}

TEST(ClipFile, RelativePathsAreUnderTheAssetFolder) {
  const char* before = std::getenv("TESSELANE_ASSETS");
  // Copied before the variable is changed, since setenv may invalidate the pointer getenv gave.
  // The old value is put back at the end because later tests in this process find their sounds
  // through it.
  const std::string saved = before ? before : "";
  setenv("TESSELANE_ASSETS", "/opt/tesselane/data/", 1);
  // The folder's trailing slash is not doubled. Absolute and empty paths come back unchanged, so
  // an empty path does not turn into the folder itself.
  EXPECT_EQ(AudioAssetPath("sounds/pick.wav"), "/opt/tesselane/data/sounds/pick.wav");
  EXPECT_EQ(AudioAssetPath("/tmp/x.wav"), "/tmp/x.wav");
  EXPECT_EQ(AudioAssetPath(""), "");
  if (before)
    setenv("TESSELANE_ASSETS", saved.c_str(), 1);
  else
    unsetenv("TESSELANE_ASSETS");
}

}  // namespace
}  // namespace eng
