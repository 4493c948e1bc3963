#pragma once
// Runs `write` while this process may write files of at most `bytes` bytes, so that a write stops
// half-way as on a full disk. SIGXFSZ is ignored meanwhile: the write fails instead of ending the test.
#include <csignal>
#include <functional>
#include <sys/resource.h>

inline void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& write) {
  struct TRestore {
    rlimit old{};
    void (*previous)(int) = SIG_DFL;
    ~TRestore() {
      setrlimit(RLIMIT_FSIZE, &old);
      std::signal(SIGXFSZ, previous);
    }
  } restore;
  getrlimit(RLIMIT_FSIZE, &restore.old);
  restore.previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = restore.old;
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
  write();
}
