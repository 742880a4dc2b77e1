// Opening, creating, replacing and appending: creation never replaces a file,
// reading never blocks on what is no regular file, a replacement never writes
// through a link it did not mean to, and locked appends go to the file that is
// at the path now.
#include "word_store/file_access.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gtest/gtest.h"

namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX of pattern itself, so pattern then names the folder it made; an
    // ASSERT failing in SetUp stops the test before it runs.
    char pattern[] = "/tmp/quillbee-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/word.list";
  }
  // Each test gets a fresh folder, and everything a test leaves in it goes with it here.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Read in binary mode, so the bytes come back exactly as written, with no line-break
  // translation.
  std::string contents(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // The stream is closed at once; only the status is kept, and size is never looked at.
  FileStatus::Kind open_status() const {
    FileStatus status;
    long long size = -1;
    std::FILE* file = open_for_reading(path_.c_str(), &status, &size);
    if (file != nullptr) std::fclose(file);
    return status.kind;
  }

  std::string dir_;
  std::string path_;
};

TEST_F(FileAccessTest, CreationNeverReplacesAnExistingFile) {
  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  EXPECT_EQ(contents(path_), "0.0.1\n");
  // create_new_file opens with O_EXCL, so a second creation fails and the first contents stay.
  EXPECT_FALSE(create_new_file(path_.c_str(), "other\n"));
  EXPECT_EQ(contents(path_), "0.0.1\n");
}

TEST_F(FileAccessTest, OnlyARegularFileOpensForReading) {
  EXPECT_EQ(open_status(), FileStatus::Kind::kMissing);
  // A FIFO opened without O_NONBLOCK would wait for a writer, so this test would hang if
  // open_for_reading blocked.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(open_status(), FileStatus::Kind::kUnreadable);  // and it did not block
  ASSERT_EQ(unlink(path_.c_str()), 0);
  // A folder opens for reading, but fstat shows it is no regular file, so it is kUnreadable and
  // not kMissing.
  ASSERT_EQ(mkdir(path_.c_str(), 0700), 0);
  EXPECT_EQ(open_status(), FileStatus::Kind::kUnreadable);
  ASSERT_EQ(rmdir(path_.c_str()), 0);

  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  FileStatus status;
  long long size = -1;
  std::FILE* file = open_for_reading(path_.c_str(), &status, &size);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(status.kind, FileStatus::Kind::kOk);
  // "0.0.1\n" is 6 bytes long.
  EXPECT_EQ(size, 6);
  std::fclose(file);
}

TEST_F(FileAccessTest, LockedAppendsNeedTheFileUnlessCreating) {
  {
    LockedFile missing;
    EXPECT_EQ(missing.open(path_.c_str(), IfMissing::kFail).kind, FileStatus::Kind::kMissing);
    EXPECT_FALSE(missing.append_synced("\nx y"));
  }
  // Opening with kFail made no file at the path.
  EXPECT_FALSE(std::ifstream(path_).good());

  {
    LockedFile created;
    ASSERT_EQ(created.open(path_.c_str(), IfMissing::kCreate).kind, FileStatus::Kind::kOk);
    EXPECT_TRUE(created.append_synced("0.0.1\n"));
  }
  LockedFile file;
  ASSERT_EQ(file.open(path_.c_str(), IfMissing::kFail).kind, FileStatus::Kind::kOk);
  EXPECT_TRUE(file.append_synced("\napple 苹果"));
  // 19 = 6 for "0.0.1\n", 7 for "\napple " and 6 for the two UTF-8 characters, 3 bytes each.
  EXPECT_EQ(file.size(), 19);
  char head[5] = {};
  // Reads 4 bytes from offset 1; head has a fifth byte left at zero, so the string stops after
  // ".0.1".
  EXPECT_EQ(file.read_at(1, head, 4), 4);
  EXPECT_EQ(std::string(head), ".0.1");
  EXPECT_EQ(contents(path_), "0.0.1\n\napple 苹果");
}

TEST_F(FileAccessTest, TheLockKeepsOthersOutUntilReleased) {
  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  const int other = ::open(path_.c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  {
    LockedFile file;
    ASSERT_EQ(file.open(path_.c_str(), IfMissing::kFail).kind, FileStatus::Kind::kOk);
    // A second descriptor has its own flock, so LOCK_NB fails while the LockedFile holds the lock;
    // leaving the block closes that descriptor and frees the lock.
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
  }
  EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  close(other);
}

TEST_F(FileAccessTest, AppendsGoToTheFileAtThePathNow) {
  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  const std::string other = dir_ + "/other";
  ASSERT_TRUE(create_new_file(other.c_str(), "0.0.1\nnew 新"));
  // The rename puts another file at the path before the open, so the lock and the append go to the
  // renamed file, the one at the path now.
  ASSERT_EQ(rename(other.c_str(), path_.c_str()), 0);
  LockedFile file;
  ASSERT_EQ(file.open(path_.c_str(), IfMissing::kFail).kind, FileStatus::Kind::kOk);
  EXPECT_TRUE(file.append_synced("\nbook 书"));
  EXPECT_EQ(contents(path_), "0.0.1\nnew 新\nbook 书");
}

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  // Sorted, so the comparisons with fixed lists do not depend on the folder's order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(FileAccessTest, AReplacementNeverWritesThroughALinkPlantedAtATemporaryName) {
  const std::string outside = dir_ + "/outside";
  mkdir(outside.c_str(), 0700);
  const std::string victim = outside + "/victim";
  ASSERT_TRUE(create_new_file(victim.c_str(), "mine\n"));
  ASSERT_TRUE(create_new_file(path_.c_str(), "old\n"));
  // The names an earlier version wrote through, and a few more guesses.
  for (const std::string& suffix : {".new-" + std::to_string(getpid()), std::string(".new"),
                                    std::string(".tmp"), std::string("~")}) {
    ASSERT_EQ(symlink(victim.c_str(), (path_ + suffix).c_str()), 0);
  }
  int error = 0;
  // The temporary file gets a random suffix and is opened with O_EXCL and O_NOFOLLOW, so none of
  // the planted links is ever opened.
  ASSERT_TRUE(replace_file(path_.c_str(), "new\n", &error));
  EXPECT_EQ(contents(victim), "mine\n");
  struct stat info;
  ASSERT_EQ(lstat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(contents(path_), "new\n");
  // 6 = word.list, outside and the four links; the temporary file was renamed over word.list.
  EXPECT_EQ(names_in(dir_).size(), 6u);  // nothing new left behind
}

TEST_F(FileAccessTest, AReplacedLinkStaysALinkAndItsTargetIsUpdated) {
  const std::string outside = dir_ + "/outside";
  mkdir(outside.c_str(), 0700);
  const std::string target = outside + "/kept";
  ASSERT_TRUE(create_new_file(target.c_str(), "old\n"));
  // A relative link, resolved from dir_; realpath gives outside/kept, so the temporary file is
  // made in outside and renamed there.
  ASSERT_EQ(symlink("outside/kept", path_.c_str()), 0);
  int error = 0;
  ASSERT_TRUE(replace_file(path_.c_str(), "new\n", &error));
  struct stat info;
  ASSERT_EQ(lstat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(contents(target), "new\n");
  EXPECT_EQ(names_in(dir_), (std::vector<std::string>{"outside", "word.list"}));
  EXPECT_EQ(names_in(outside), std::vector<std::string>{"kept"});
}

TEST_F(FileAccessTest, NothingIsCreatedThroughADanglingLink) {
  const std::string target = dir_ + "/nowhere";
  ASSERT_EQ(symlink(target.c_str(), path_.c_str()), 0);
  int error = 0;
  // realpath fails on a link to nothing, so replace_file returns false with errno in error before
  // making any file.
  EXPECT_FALSE(replace_file(path_.c_str(), "new\n", &error));
  EXPECT_NE(error, 0);
  struct stat info;
  EXPECT_NE(lstat(target.c_str(), &info), 0);
  ASSERT_EQ(lstat(path_.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(names_in(dir_), std::vector<std::string>{"word.list"});
}

// As the system administrator, a link to /dev/null replaced would leave a
// plain file there; a pipe stands in for the device here.
TEST_F(FileAccessTest, OnlyARegularFileIsReplacedThroughALink) {
  const std::string pipe = dir_ + "/pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_EQ(symlink(pipe.c_str(), path_.c_str()), 0);
  int error = 0;
  // stat follows the link to a FIFO, which is no regular file, so replace_file fails with EINVAL
  // and makes no temporary file.
  EXPECT_FALSE(replace_file(path_.c_str(), "new\n", &error));
  EXPECT_NE(error, 0);
  struct stat info;
  ASSERT_EQ(lstat(pipe.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(names_in(dir_), (std::vector<std::string>{"pipe", "word.list"}));
}

TEST_F(FileAccessTest, NothingIsCreatedThroughADanglingLinkToAppend) {
  const std::string target = dir_ + "/nowhere";
  ASSERT_EQ(symlink(target.c_str(), path_.c_str()), 0);
  LockedFile file;
  // The plain open fails with ENOENT, then O_CREAT with O_EXCL on the link fails with EEXIST.
  // error_ is set to ENOENT and the loop tries again, 100 times, then returns kFailed.
  EXPECT_EQ(file.open(path_.c_str(), IfMissing::kCreate).kind, FileStatus::Kind::kFailed);
  EXPECT_EQ(file.error(), ENOENT);
  struct stat info;
  EXPECT_NE(lstat(target.c_str(), &info), 0);
  // A link to a file is followed: the learner's file is the one appended to.
  ASSERT_TRUE(create_new_file(target.c_str(), "0.0.1\n"));
  LockedFile linked;
  // With a file behind it, the plain open follows the link, and still_at compares against what the
  // link names.
  ASSERT_EQ(linked.open(path_.c_str(), IfMissing::kCreate).kind, FileStatus::Kind::kOk);
  EXPECT_TRUE(linked.append_synced("book 书"));
  EXPECT_EQ(contents(target), "0.0.1\nbook 书");
}

TEST_F(FileAccessTest, AReplacementKeepsTheFilesPermissions) {
  ASSERT_TRUE(create_new_file(path_.c_str(), "old\n"));
  ASSERT_EQ(chmod(path_.c_str(), 0640), 0);
  int error = 0;
  // The temporary file is made with 0666 under the umask, then fchmod copies the old mode & 07777
  // onto it, so 0640 survives.
  ASSERT_TRUE(replace_file(path_.c_str(), "new\n", &error));
  struct stat info;
  ASSERT_EQ(stat(path_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
