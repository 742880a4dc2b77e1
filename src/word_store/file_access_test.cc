// Creating and appending: creation never replaces a file, appends land whole.
#include "word_store/file_access.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "gtest/gtest.h"

namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quillbee-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/word.list";
  }
  void TearDown() override {
    std::remove(path_.c_str());
    rmdir(dir_.c_str());
  }
  std::string contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::string dir_;
  std::string path_;
};

TEST_F(FileAccessTest, CreationNeverReplacesAnExistingFile) {
  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  EXPECT_EQ(contents(), "0.0.1\n");
  EXPECT_FALSE(create_new_file(path_.c_str(), "other\n"));
  EXPECT_EQ(contents(), "0.0.1\n");
}

TEST_F(FileAccessTest, MissingIsToldApartFromOpened) {
  OpenStatus status;
  EXPECT_EQ(open_for_reading(path_.c_str(), &status), nullptr);
  EXPECT_EQ(status, OpenStatus::kMissing);
  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  std::FILE* file = open_for_reading(path_.c_str(), &status);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(status, OpenStatus::kOpened);
  std::fclose(file);
}

TEST_F(FileAccessTest, AppendingNeedsTheFileToExist) {
  {
    AppendFile missing(path_.c_str());
    EXPECT_FALSE(missing.is_open());
    EXPECT_FALSE(missing.append("\nx y"));
  }
  EXPECT_FALSE(std::ifstream(path_).good());

  ASSERT_TRUE(create_new_file(path_.c_str(), "0.0.1\n"));
  AppendFile file(path_.c_str());
  ASSERT_TRUE(file.is_open());
  EXPECT_TRUE(file.append("\napple 苹果"));
  EXPECT_EQ(contents(), "0.0.1\n\napple 苹果");
}

}  // namespace
