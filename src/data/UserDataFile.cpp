/*
 * Turns a UserData record into a byte stream and back, and moves whole files between memory and
 * disk. encodeUserData appends records to a Writer, and decodeUserData walks a Reader over the
 * same records in the same order, both driven by the constants and member tables below, so a
 * layout change has to reach both. The decoder does not recover: the first mismatch ends it with
 * nullopt. The file functions know nothing of the format; they handle plain bytes and pass the
 * cause of a failure out through errnum.
 */
#include "data/UserDataFile.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#if defined(_WIN32)
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/Log.h"

namespace bingo::data {
namespace {

namespace Log = platform::Log;

// Record types and member types of the stream, as the format numbers them.
constexpr std::uint8_t kSerializationHeader = 0;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;
constexpr std::uint8_t kBinaryTypePrimitive = 0;
constexpr std::uint8_t kPrimitiveInt32 = 8;
constexpr std::uint8_t kPrimitiveDateTime = 13;

// The header's root id points at the class record, so kRootId and kObjectId have to stay equal.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kHeaderId = -1;
constexpr std::int32_t kMajorVersion = 1;
constexpr std::int32_t kMinorVersion = 0;
constexpr std::int32_t kObjectId = 1;
constexpr std::int32_t kLibraryId = 2;

constexpr std::size_t kMemberCount = 8;
// Names, types and values are matched by position alone: entry i here goes with entry i of
// kMemberTypes and with the i-th value that the encoder writes and the decoder reads. Reordering
// one list means reordering them all.
constexpr std::array<std::string_view, kMemberCount> kMemberNames{
    "<userExperience>k__BackingField", "<coinsCount>k__BackingField",
    "<ticketsCount>k__BackingField",   "<energyCount>k__BackingField",
    "<keysCount>k__BackingField",      "<totalGames>k__BackingField",
    "<totalBingos>k__BackingField",    "<specialBonusUsedTime>k__BackingField"};
constexpr std::array<std::uint8_t, kMemberCount> kMemberTypes{
    kPrimitiveInt32, kPrimitiveInt32, kPrimitiveInt32, kPrimitiveInt32,
    kPrimitiveInt32, kPrimitiveInt32, kPrimitiveInt32, kPrimitiveDateTime};

// A date-time's low 62 bits are ticks; the largest valid count is the last tick of
// year 9999.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kMaxTicks = 3'155'378'975'999'999'999ull;

class Writer {
 public:
  void u8(std::uint8_t v) { out_.push_back(v); }
  void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
  void i64(std::int64_t v) { le(static_cast<std::uint64_t>(v), 8); }
  // Length in bytes, seven bits at a time, low bits first.
  void string(std::string_view s) {
    auto n = static_cast<std::uint32_t>(s.size());
    // Each byte but the last carries the 0x80 bit, meaning more follows. A length of 300 gives
    // 0xAC (low seven bits 44, plus 0x80) and then 0x02; a length under 128 takes one byte.
    while (n >= 0x80) {
      u8(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
      n >>= 7;
    }
    u8(static_cast<std::uint8_t>(n));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  // Moves the buffer out, so it has to be the last call on a Writer.
  std::vector<std::uint8_t> take() { return std::move(out_); }

 private:
  // Shifting instead of copying memory puts the lowest byte first on any machine: the 32-bit value
  // 1 becomes 01 00 00 00, and -1 becomes FF FF FF FF.
  void le(std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> out_;
};

// Every read checks the bytes left first, so no input can read past the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  [[nodiscard]] bool atEnd() const { return pos_ == bytes_.size(); }
  bool u8(std::uint8_t& v) {
    if (bytes_.size() - pos_ < 1) return false;
    v = bytes_[pos_++];
    return true;
  }
  // False both when the byte is missing and when it differs. A differing byte has already been
  // consumed, so a caller cannot go back and try another value.
  bool expectU8(std::uint8_t want) {
    std::uint8_t v = 0;
    return u8(v) && v == want;
  }
  bool i32(std::int32_t& v) {
    std::uint64_t raw = 0;
    if (!le(raw, 4)) return false;
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    return true;
  }
  bool expectI32(std::int32_t want) {
    std::int32_t v = 0;
    return i32(v) && v == want;
  }
  bool i64(std::int64_t& v) {
    std::uint64_t raw = 0;
    if (!le(raw, 8)) return false;
    v = static_cast<std::int64_t>(raw);
    return true;
  }
  // The length takes one to five bytes; a fifth byte holds only the top bits of a
  // 31-bit value, and a padded (longer than needed) length is refused.
  bool string(std::string_view& s) {
    // On success s is a view into the input bytes, not a copy, and is valid only as long as they
    // are.
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      std::uint8_t b = 0;
      if (!u8(b)) return false;
      // Four bytes have supplied bits 0 to 27, so the fifth may add only bits 28 to 30. The limit
      // also excludes the 0x80 bit, which ends the loop here at the latest.
      if (i == 4 && b > 0x07) return false;
      // A zero byte after the first adds nothing: 85 00 would be a second spelling of 5. A lone 00
      // passes, as the empty string.
      if (i > 0 && b == 0) return false;
      length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Compared with the bytes left, rather than adding length to pos_, so a huge length cannot
    // overflow the sum.
    if (length > bytes_.size() - pos_) return false;
    s = std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }
  bool expectString(std::string_view want) {
    std::string_view s;
    return string(s) && s == want;
  }

 private:
  bool le(std::uint64_t& v, std::size_t count) {
    if (bytes_.size() - pos_ < count) return false;
    v = 0;
    // Each byte is widened to 64 bits before the shift, because shifts reach 56 for an eight-byte
    // value.
    for (std::size_t i = 0; i < count; ++i) v |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += count;
    return true;
  }
  std::span<const std::uint8_t> bytes_;
  // Never exceeds bytes_.size(), since it advances only after a length check; the subtractions
  // above rely on that not to wrap around.
  std::size_t pos_ = 0;
};

// Flushes the C buffer and asks the system to put the file on the disk.
bool syncFile(std::FILE* f) {
  // The flush has to come first: the system can only sync bytes that have left the C library's
  // buffer.
  if (std::fflush(f) != 0) return false;
#if defined(_WIN32)
  return _commit(_fileno(f)) == 0;
#else
  return ::fsync(::fileno(f)) == 0;
#endif
}

// Makes the rename itself durable; a failure here loses nothing already written.
void syncFolder([[maybe_unused]] const std::filesystem::path& folder) {
#if !defined(_WIN32)
  // A bare file name has an empty parent path, which stands for the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
#endif
}

}  // namespace

std::vector<std::uint8_t> encodeUserData(const UserData& data) {
  Writer w;
  w.u8(kSerializationHeader);
  w.i32(kRootId);
  w.i32(kHeaderId);
  w.i32(kMajorVersion);
  w.i32(kMinorVersion);

  w.u8(kBinaryLibrary);
  w.i32(kLibraryId);
  w.string(kUserDataLibraryName);

  w.u8(kClassWithMembersAndTypes);
  w.i32(kObjectId);
  w.string(kUserDataClassName);
  w.i32(static_cast<std::int32_t>(kMemberCount));
  // The format groups by kind, not by member: all eight names, then eight type classes, then eight
  // primitive types, and the values only after the library id.
  for (std::string_view name : kMemberNames) w.string(name);
  for (std::size_t i = 0; i < kMemberCount; ++i) w.u8(kBinaryTypePrimitive);
  for (std::uint8_t type : kMemberTypes) w.u8(type);
  w.i32(kLibraryId);

  for (std::int32_t v : {data.userExperience, data.coinsCount, data.ticketsCount, data.energyCount,
                         data.keysCount, data.totalGames, data.totalBingos}) {
    w.i32(v);
  }
  w.i64(data.specialBonusUsedTime);

  w.u8(kMessageEnd);
  return w.take();
}

std::optional<UserData> decodeUserData(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  const bool header = r.expectU8(kSerializationHeader) && r.expectI32(kRootId) &&
                      r.expectI32(kHeaderId) && r.expectI32(kMajorVersion) &&
                      r.expectI32(kMinorVersion);
  if (!header) return std::nullopt;

  // The id is remembered rather than fixed, because the class record must refer back to the same
  // one further down. The name is read only to step over it.
  std::int32_t libraryId = 0;
  std::string_view libraryName;
  if (!r.expectU8(kBinaryLibrary) || !r.i32(libraryId) || libraryId <= 0 ||
      !r.string(libraryName)) {
    return std::nullopt;
  }

  if (!r.expectU8(kClassWithMembersAndTypes) || !r.expectI32(kObjectId) ||
      !r.expectString(kUserDataClassName) ||
      !r.expectI32(static_cast<std::int32_t>(kMemberCount))) {
    return std::nullopt;
  }
  for (std::string_view name : kMemberNames) {
    if (!r.expectString(name)) return std::nullopt;
  }
  for (std::size_t i = 0; i < kMemberCount; ++i) {
    if (!r.expectU8(kBinaryTypePrimitive)) return std::nullopt;
  }
  for (std::uint8_t type : kMemberTypes) {
    if (!r.expectU8(type)) return std::nullopt;
  }
  if (!r.expectI32(libraryId)) return std::nullopt;

  UserData d;
  for (std::int32_t* v : {&d.userExperience, &d.coinsCount, &d.ticketsCount, &d.energyCount,
                          &d.keysCount, &d.totalGames, &d.totalBingos}) {
    if (!r.i32(*v)) return std::nullopt;
  }
  if (!r.i64(d.specialBonusUsedTime)) return std::nullopt;
  // The two kind bits are masked off before the range check. A value with only the top bit set is
  // negative as a signed number, yet its tick count is 0 and it passes.
  if ((static_cast<std::uint64_t>(d.specialBonusUsedTime) & kTicksMask) > kMaxTicks) {
    return std::nullopt;
  }

  // Even one byte after the end record makes the whole stream invalid.
  if (!r.expectU8(kMessageEnd) || !r.atEnd()) return std::nullopt;
  return d;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path,
                                                       int* errnum) {
  // An errno of 0 is replaced by EIO, so a failure never reports "no error". On success errnum is
  // left as it was.
  const auto failed = [errnum](int error) {
    if (errnum != nullptr) *errnum = error != 0 ? error : EIO;
    return std::nullopt;
  };
  std::FILE* f = std::fopen(path.string().c_str(), "rb");
  if (f == nullptr) return failed(errno);
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 4096> chunk{};
  std::size_t n = 0;
  // fread returns 0 at the end and on an error alike; ferror tells them apart afterwards. An empty
  // file is a success with an empty vector, unlike a missing one.
  while ((n = std::fread(chunk.data(), 1, chunk.size(), f)) > 0) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
  }
  // Saved before fclose, which may overwrite errno.
  const int readError = std::ferror(f) != 0 ? errno : 0;
  const bool broken = std::ferror(f) != 0;
  std::fclose(f);
  if (broken) return failed(readError);
  return bytes;
}

bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         int* errnum) {
  // The temporary file sits in the target's own folder, so the rename stays within one file
  // system.
  std::filesystem::path tmp = path;
  tmp += ".tmp";
  const auto fail = [&](int error, const std::string& why, bool removeTmp) {
    if (errnum != nullptr) *errnum = error != 0 ? error : EIO;
    std::error_code ignored;
    if (removeTmp) std::filesystem::remove(tmp, ignored);
    Log::warning("user data: could not write " + path.string() + " (" + why +
                 "); kept the old file");
    return false;
  };

  std::FILE* f = std::fopen(tmp.string().c_str(), "wb");
  if (f == nullptr) {
    const int error = errno;
    return fail(error, tmp.string() + ": " + std::strerror(error), false);
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // A short write skips the sync. The file is closed in every case before it is removed or
  // renamed, and errno is saved ahead of that close.
  const bool synced = written && syncFile(f);
  const int writeError = written && synced ? 0 : errno;
  const bool closed = std::fclose(f) == 0;
  const int closeError = closed ? 0 : errno;
  // The earlier error is reported first, even if closing failed as well.
  if (!written || !synced)
    return fail(writeError, tmp.string() + ": " + std::strerror(writeError), true);
  if (!closed) return fail(closeError, tmp.string() + ": " + std::strerror(closeError), true);

  std::error_code ec;
  // Only a fully written, synced and closed file gets this far; until this call succeeds, path
  // still holds the old content.
  std::filesystem::rename(tmp, path, ec);
  if (ec) return fail(ec.value(), ec.message(), true);
  syncFolder(path.parent_path());
  return true;
}

}  // namespace bingo::data
