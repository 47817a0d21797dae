// Windows' ways of keeping a case file from a program: another program that
// holds it open, and the read-only attribute. Windows only.
#ifndef E2E_HELD_FILE_H_
#define E2E_HELD_FILE_H_

#include <filesystem>

namespace e2e {

// A case file that another program holds open, as Excel holds every file it
// shows: for as long as it lives, other programs may open the file only as
// `sharing` lets them.
class HeldFile {
 public:
  enum class Sharing {
    kNone,
    kRead,         // as Excel shares a file it has open
    kLockedBytes,  // others may open it, but its bytes are locked, as a database does
  };
  HeldFile(const std::filesystem::path& file, Sharing sharing);
  ~HeldFile();
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const;
  // Whether another program that opened the file can read it anyway: under
  // wine a locked range may not be enforced.
  bool readableByOthers() const;

 private:
  std::filesystem::path file_;
  void* handle_;
};

// Sets or clears the file's read-only attribute. Returns false where the
// attribute does not keep a program from writing the file: under wine run
// as root, where it is only the file's mode.
bool setReadOnly(const std::filesystem::path& file, bool readOnly);

}  // namespace e2e

#endif  // E2E_HELD_FILE_H_
