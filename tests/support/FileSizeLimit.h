#pragma once

#include <sys/resource.h>

#include <csignal>

// Caps how large a file this process may write, as a full disk would; it
// works even for root, where a read-only folder does not stop a write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = Saved;
    capped.rlim_cur = bytes;
    Applied = setrlimit(RLIMIT_FSIZE, &capped) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool Active() const { return Applied; }

 private:
  rlimit Saved{};
  bool Applied = false;
  void (*OldHandler)(int) = nullptr;
};
