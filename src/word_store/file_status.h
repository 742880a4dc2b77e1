// What became of opening, reading, loading or locking a file, in one
// vocabulary for every file the program keeps: the kind of failure the
// program tells apart, and the system's error code where it gave one.
#pragma once

struct FileStatus {
  enum class Kind {
    kOk,          // opened, read, loaded or locked
    kMissing,     // nothing at the path
    kUnreadable,  // there, but it could not be opened or read (a folder, no permission)
    kDamaged,     // read, but holding what the program never writes (a word too long)
    kTooLarge,    // longer than any file of its kind, so never read in part
    kMismatch,    // a word list of another format version
    kFailed,      // it could not be locked or created
  };
  Kind kind = Kind::kOk;
  // The system's error code, for describe_file_error; 0 where none was given.
  int error_number = 0;

  bool ok() const { return kind == Kind::kOk; }
  bool is(Kind other) const { return kind == other; }
};
