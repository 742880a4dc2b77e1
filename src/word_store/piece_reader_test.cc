// The piece reader: every byte once, in order, never past the limit, a failed
// read told apart from the end, and a reader that stops early.
#include "word_store/piece_reader.h"

#include <memory>
#include <string>

#include "gtest/gtest.h"
#include "word_store/memory_disk.h"

namespace {

struct Taken {
  FileStatus status;
  std::string bytes;
  int pieces = 0;
};

// Every piece is checked against the reader's buffer size, 65536 bytes.
Taken take_all(PieceReader& reader) {
  Taken taken;
  taken.status = read_pieces(reader, [&taken](std::string_view piece) {
    EXPECT_LE(piece.size(), std::size_t{1} << 16);
    taken.bytes.append(piece);
    ++taken.pieces;
    return true;
  });
  return taken;
}

std::string counting_bytes(std::size_t size) {
  std::string bytes(size, '\0');
  // With a period of 23, which does not divide 65536, a dropped or repeated byte at a piece
  // boundary shifts the pattern and the comparison fails.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i % 23);
  return bytes;
}

TEST(PieceReaderTest, ReadsUpToTheLimit) {
  const std::string contents = counting_bytes(200000);
  const struct {
    long long limit;
    std::size_t expected;
  } cases[] = {{-1, 200000}, {0, 0}, {1, 1}, {65536, 65536}, {65537, 65537}, {900000, 200000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    const std::unique_ptr<ReadFile> file = MemoryDisk::file_of(contents);
    PieceReader reader(*file, c.limit);
    const Taken taken = take_all(reader);
    EXPECT_TRUE(taken.status.ok());
    EXPECT_EQ(taken.bytes, contents.substr(0, c.expected));
  }
}

TEST(PieceReaderTest, AFailedReadIsUnreadableNotTheEnd) {
  MemoryDisk disk;
  disk.files["word.list"] = "0.0.1\napple 苹果\n";
  // The file opens fine, and its first read returns -1.
  disk.failing_reads.insert("word.list");
  FileStatus opened;
  long long size = 0;
  const std::unique_ptr<ReadFile> file = disk.open_for_reading("word.list", &opened, &size);
  ASSERT_TRUE(opened.ok());
  PieceReader reader(*file, size);
  const Taken taken = take_all(reader);
  EXPECT_EQ(taken.status.kind, FileStatus::Kind::kUnreadable);
  EXPECT_TRUE(reader.failed());
  // A failed reader stays failed and reads nothing more.
  EXPECT_TRUE(reader.next().empty());
}

TEST(PieceReaderTest, StopsWhenTold) {
  const std::unique_ptr<ReadFile> file = MemoryDisk::file_of(counting_bytes(300000));
  PieceReader reader(*file, -1);
  int pieces = 0;
  const FileStatus status = read_pieces(reader, [&pieces](std::string_view) {
    ++pieces;
    // Refusing the first of the 300000 bytes' pieces ends the read with kOk after one piece.
    return false;
  });
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(pieces, 1);
}

TEST(PieceReaderTest, ReadsALockedFileFromItsStart) {
  MemoryDisk disk;
  const std::string contents = counting_bytes(70000);
  disk.files["word.list"] = contents;
  FileStatus status;
  const std::unique_ptr<AppendFile> file = disk.lock(
      "word.list", IfMissing::kFail, Access::kReadOnly, &status, LockedFile::Renamed::kNever);
  ASSERT_TRUE(file);
  PieceReader reader(*file, file->size());
  const Taken taken = take_all(reader);
  EXPECT_TRUE(taken.status.ok());
  EXPECT_EQ(taken.bytes, contents);
  // 70000 bytes make one piece of 65536 and one of 4464.
  EXPECT_EQ(taken.pieces, 2);
}

}  // namespace
