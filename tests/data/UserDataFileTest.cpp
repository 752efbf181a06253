/*
 * Checks the encoding of a UserData record to bytes and back, and the replacement of a save file
 * through a temporary one. The format tests start from one valid stream, made by encodeUserData,
 * and damage it with the byte helpers, so a refusal by decodeUserData can be put down to a single
 * change. A golden file written by hand ties both directions to fixed bytes. The AtomicWrite tests
 * then stage interrupted and failing writes, and check which file survives, what is left on disk
 * and what is logged.
 */
#include "data/UserDataFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "platform/Log.h"

namespace bingo::data {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Must stay equal to the record in ud_known_wallet.hex. Several patterns below also lean on its
// values, such as the zero date in front of the final 0x0B.
constexpr UserData kKnownWallet{0, 100, 40, 20, 20, 0, 0, 0};

// Reads the annotated hex of a golden file: '#' comments, then pairs of hex digits.
Bytes readHexFile(const std::filesystem::path& file) {
  // A function that returns a value cannot use ASSERT_, so a missing file only records a failure
  // and yields no bytes; the caller's size check then stops the test.
  std::ifstream in(file);
  EXPECT_TRUE(in) << file;
  Bytes out;
  std::string line;
  while (std::getline(in, line)) {
    // Without a '#', find gives npos and substr keeps the whole line. "0C 02 # library" yields the
    // words 0C and 02.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    while (words >> word) {
      EXPECT_EQ(word.size(), 2u) << "in " << line;
      EXPECT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return std::isxdigit(c); }))
          << "in " << line;
      out.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
    }
  }
  return out;
}

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

// The stream with the first occurrence of `from` replaced by `to` (which may differ in
// length: a caller that changes a string includes its length byte).
Bytes replaced(Bytes bytes, const Bytes& from, const Bytes& to) {
  // An empty result of the search would leave the stream valid and the test pointless, hence the
  // failure recorded below. Only the first match changes, so a pattern must be long enough to hit
  // the intended place.
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end()) << "pattern not in the stream";
  if (at == bytes.end()) return bytes;
  // Kept as an offset because erase invalidates the iterator.
  const auto pos = at - bytes.begin();
  bytes.erase(at, at + static_cast<std::ptrdiff_t>(from.size()));
  bytes.insert(bytes.begin() + pos, to.begin(), to.end());
  return bytes;
}

// The length is the caller's and is not checked against the text. That lets a test write a false
// length, or use withLength(65, "Z") as a pattern for just a prefix and the first letter after it.
Bytes withLength(std::uint8_t length, std::string_view text) {
  // Sized up front: gcc 12 at -O2 takes an insert after one byte for an overflow.
  Bytes b(text.size() + 1);
  b[0] = length;
  std::copy(text.begin(), text.end(), b.begin() + 1);
  return b;
}

void writeBytes(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A round trip alone would pass if encoder and decoder shared the same mistake; comparing each
// with independent bytes rules that out.
TEST(UserDataFile, KnownWalletMatchesTheHandWrittenBytes) {
  const Bytes golden =
      readHexFile(std::filesystem::path(BINGO_DATA_GOLDEN) / "ud_known_wallet.hex");
  ASSERT_EQ(golden.size(), 423u);
  EXPECT_EQ(encodeUserData(kKnownWallet), golden);
  EXPECT_EQ(decodeUserData(golden), kKnownWallet);
}

TEST(UserDataFile, EveryValueSurvivesAWriteAndARead) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // The last field holds the date as 64 raw bits. The local-kind value is built unsigned and then
  // cast, since bit 63 makes it negative as an int64.
  const UserData records[] = {
      {1, 2, 3, 4, 5, 6, 7, 0},
      {-1, -100, -40, 0, -20, kMin, kMax, 0},
      {kMax, kMin, kMax, kMin, kMax, kMin, kMax, 0},
      // The last tick of year 9999 and a local-kind date (top bit set).
      {0, 0, 0, 0, 0, 0, 0, 3'155'378'975'999'999'999},
      {0, 0, 0, 0, 0, 0, 0,
       static_cast<std::int64_t>(0x8000'0000'0000'0000ull | 638'000'000'000'000'000ull)},
  };
  for (const UserData& r : records) {
    const auto back = decodeUserData(encodeUserData(r));
    // Stops here on failure, because the next line dereferences the optional.
    ASSERT_TRUE(back.has_value()) << r.coinsCount << " " << r.specialBonusUsedTime;
    EXPECT_EQ(*back, r);
  }
}

TEST(UserDataFile, EveryTruncationIsRefused) {
  const Bytes whole = encodeUserData(kKnownWallet);
  // Runs from 0 bytes to one short of the whole, so even a stream lacking just its final byte has
  // to be refused.
  for (std::size_t n = 0; n < whole.size(); ++n) {
    EXPECT_FALSE(decodeUserData(std::span(whole.data(), n)).has_value()) << "length " << n;
  }
}

TEST(UserDataFile, AnyLibraryIsAccepted) {
  const Bytes ours = encodeUserData(kKnownWallet);
  // The pattern includes the length byte 65, so prefix and name change together and the stream
  // stays well formed.
  const Bytes libraryName = withLength(65, kUserDataLibraryName);
  const Bytes otherName = replaced(ours, libraryName, withLength(5, "Other"));
  EXPECT_EQ(decodeUserData(otherName), kKnownWallet);
  const Bytes emptyName = replaced(ours, libraryName, withLength(0, ""));
  EXPECT_EQ(decodeUserData(emptyName), kKnownWallet);

  // Library id 7 in both the library record and the class record.
  Bytes otherId = replaced(ours, {0x0C, 2, 0, 0, 0}, {0x0C, 7, 0, 0, 0});
  // Here 0x0D is the type code of the last member, the date, and the library id follows it
  // directly. Changing one id alone would make the two records disagree, which is refused, so both
  // have to move to 7.
  otherId = replaced(otherId, {0x0D, 2, 0, 0, 0}, {0x0D, 7, 0, 0, 0});
  EXPECT_EQ(decodeUserData(otherId), kKnownWallet);
}

TEST(UserDataFile, ForeignStreamsAreRefused) {
  const Bytes ours = encodeUserData(kKnownWallet);
  Bytes padded = ours;
  // Repeats the end marker, so even a second well-formed end counts as trailing data.
  padded.push_back(0x0B);
  // The given length covers the suffix too: "<totalGames>" has 12 characters and the suffix 15,
  // which makes 27.
  const auto member = [](std::uint8_t length, std::string_view name) {
    Bytes b = withLength(length, name);
    const Bytes tail = bytesOf("k__BackingField");
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
  };
  Bytes gamesThenBingos = member(27, "<totalGames>");
  Bytes bingosThenGames = member(28, "<totalBingos>");
  {
    // A copy is needed because the next line extends gamesThenBingos, and the other order needs
    // the single name.
    const Bytes games = gamesThenBingos;
    gamesThenBingos.insert(gamesThenBingos.end(), bingosThenGames.begin(), bingosThenGames.end());
    bingosThenGames.insert(bingosThenGames.end(), games.begin(), games.end());
  }
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // Each entry departs from the valid stream in one respect. Library id 0 is therefore set in both
  // records, so that a mismatch cannot be the cause. The date is stored low byte first: 00 40 37
  // F4 75 28 CA 2B is 3155378976000000000, one tick above the largest value accepted earlier. In
  // the seven-member case, 8 is the member count between the last letter of the class name and the
  // next length byte.
  const Case cases[] = {
      {"empty", {}},
      {"trailing byte", padded},
      {"another class", replaced(ours, bytesOf("+UserData"), bytesOf("+UserDatb"))},
      {"class of another name length",
       replaced(ours, withLength(27, kUserDataClassName), withLength(8, "UserData"))},
      {"renamed member", replaced(ours, bytesOf("<coinsCount>"), bytesOf("<coinzCount>"))},
      {"members swapped", replaced(ours, gamesThenBingos, bingosThenGames)},
      {"DateTime member as Int64", replaced(ours, {8, 8, 13, 2}, {8, 8, 9, 2})},
      {"a member not primitive", replaced(ours, {0, 0, 8, 8}, {0, 4, 8, 8})},
      {"seven members", replaced(ours, {'a', 8, 0, 0, 0, 0x1F}, {'a', 7, 0, 0, 0, 0x1F})},
      {"class record names another library",
       replaced(ours, {0x0D, 2, 0, 0, 0}, {0x0D, 3, 0, 0, 0})},
      {"library id 0", replaced(replaced(ours, {0x0C, 2, 0, 0, 0}, {0x0C, 0, 0, 0, 0}),
                                {0x0D, 2, 0, 0, 0}, {0x0D, 0, 0, 0, 0})},
      {"header id not -1", replaced(ours, {0xFF, 0xFF, 0xFF, 0xFF}, {0xFE, 0xFF, 0xFF, 0xFF})},
      {"minor version 1", replaced(ours, {0, 0, 0, 0, 0x0C}, {1, 0, 0, 0, 0x0C})},
      {"class without types (record 3)", replaced(ours, {0x05, 1, 0, 0, 0}, {0x03, 1, 0, 0, 0})},
      {"padded length prefix", replaced(ours, withLength(27, kUserDataClassName),
                                        [] {
                                          // Lengths carry seven bits per byte, low bits first,
                                          // with the top bit meaning more follows: 0x9B gives 27
                                          // and 0x00 adds nothing. By the same rule 0xFF before
                                          // 'Z' reads as 127 + 90 * 128 = 11647, and C1 80 80 80
                                          // 10 is 2^32 + 65, which 32-bit arithmetic would cut to
                                          // the correct 65.
                                          Bytes b{0x9B, 0x00};  // 27 in two bytes
                                          b.insert(b.end(), kUserDataClassName.begin(),
                                                   kUserDataClassName.end());
                                          return b;
                                        }())},
      {"length past the end", replaced(ours, withLength(65, "Z"), withLength(0xFF, "Z"))},
      {"five-byte length that wraps past 32 bits",
       replaced(ours, withLength(65, "Z"), {0xC1, 0x80, 0x80, 0x80, 0x10, 'Z'})},
      {"ticks past year 9999", replaced(ours, {0, 0, 0, 0, 0, 0, 0, 0, 0x0B},
                                        {0x00, 0x40, 0x37, 0xF4, 0x75, 0x28, 0xCA, 0x2B, 0x0B})},
      {"no message end",
       replaced(ours, {0, 0, 0, 0, 0, 0, 0, 0, 0x0B}, {0, 0, 0, 0, 0, 0, 0, 0, 0x0A})},
      {"text file", bytesOf("coins=100\ntickets=40\n")},
  };
  for (const Case& c : cases) EXPECT_FALSE(decodeUserData(c.bytes).has_value()) << c.what;

  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 gen(7);
  for (int i = 0; i < 200; ++i) {
    Bytes noise(gen() % 600);
    for (auto& b : noise) b = static_cast<std::uint8_t>(gen());
    EXPECT_FALSE(decodeUserData(noise).has_value());
    // The right opening followed by noise.
    Bytes opened(ours.begin(), ours.begin() + static_cast<std::ptrdiff_t>(gen() % ours.size()));
    opened.insert(opened.end(), noise.begin(), noise.end());
    // If only the final 0x0B was cut off and the noise is that single byte, the valid stream is
    // back, and refusing it would be wrong.
    if (opened != ours) {
      EXPECT_FALSE(decodeUserData(opened).has_value());
    }
  }
}

class AtomicWrite : public ::testing::Test {
 protected:
  AtomicWrite() {
    platform::Log::setEchoToStderr(false);
    platform::Log::takeRecent();
  }
  ~AtomicWrite() override { platform::Log::setEchoToStderr(true); }

  // Declared first because file_ and tmp_ are built from its path. tmp_ must match the name
  // writeFileAtomically uses, the target plus ".tmp"; otherwise the checks that it is gone would
  // prove nothing.
  testing::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "ud.dat";
  std::filesystem::path tmp_ = dir_.path() / "ud.dat.tmp";
  Bytes before_ = encodeUserData({5, 500, 50, 5, 5, 5, 5, 0});
  Bytes after_ = encodeUserData({6, 600, 60, 6, 6, 6, 6, 0});
};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNoTemporary) {
  ASSERT_TRUE(writeFileAtomically(file_, before_));
  ASSERT_TRUE(writeFileAtomically(file_, after_));
  EXPECT_EQ(readWholeFile(file_), after_);
  EXPECT_FALSE(std::filesystem::exists(tmp_));
}

TEST_F(AtomicWrite, AWriteCutShortLeavesThePreviousFileReadable) {
  ASSERT_TRUE(writeFileAtomically(file_, before_));
  // The process died after writing half of the temporary file, before the rename.
  writeBytes(tmp_, Bytes(after_.begin(), after_.begin() + 100));
  EXPECT_EQ(decodeUserData(*readWholeFile(file_)), decodeUserData(before_));
  // The next save simply starts the temporary file again.
  ASSERT_TRUE(writeFileAtomically(file_, after_));
  EXPECT_EQ(readWholeFile(file_), after_);
  EXPECT_FALSE(std::filesystem::exists(tmp_));
}

// The blocking folder has a child, so it can neither be opened as a file nor removed by a plain
// delete. It has to survive the failed save untouched.
TEST_F(AtomicWrite, AFailedWriteKeepsTheOldFileAndSaysSo) {
  ASSERT_TRUE(writeFileAtomically(file_, before_));
  // Something in the temporary file's place that cannot be written.
  std::filesystem::create_directories(tmp_ / "busy");
  // Drops earlier lines, so the single line counted below comes from the failing write.
  platform::Log::takeRecent();
  EXPECT_FALSE(writeFileAtomically(file_, after_));
  EXPECT_EQ(readWholeFile(file_), before_);
  EXPECT_TRUE(std::filesystem::exists(tmp_ / "busy"));
  const auto lines = platform::Log::takeRecent();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(file_.string()), std::string::npos) << lines[0];
}

TEST_F(AtomicWrite, AFailedRenameRemovesTheTemporary) {
  // A folder where the file should be: the rename cannot replace it.
  const std::filesystem::path target = dir_.path() / "taken";
  std::filesystem::create_directories(target / "inside");
  EXPECT_FALSE(writeFileAtomically(target, after_));
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
  // Here the temporary file was written in full and only the rename failed, so this checks the
  // cleanup after that later step.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "taken.tmp"));
  EXPECT_EQ(platform::Log::takeRecent().size(), 1u);
}

}  // namespace
}  // namespace bingo::data
