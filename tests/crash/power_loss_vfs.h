// An SQLite VFS for power-loss tests, wrapping the machine's own: every
// write stays in memory until the file is synced, as in a disk cache, and
// at the simulated loss of power the writes not yet synced are dropped and
// every later file operation fails. Installed as the default VFS while it
// lives, so the store under test opens through it unchanged.
#pragma once

namespace quilmera::crash {

class PowerLossVfs {
 public:
  PowerLossVfs();
  ~PowerLossVfs();
  PowerLossVfs(const PowerLossVfs&) = delete;
  PowerLossVfs& operator=(const PowerLossVfs&) = delete;

  // Power is lost at the write after the `writes`-th one.
  void loseAfterWrites(long writes);
  // How many written-but-unsynced writes the loss dropped.
  long droppedWrites() const;
  // Restores the machine's VFS as the default (files must be closed).
  void uninstall();
};

}  // namespace quilmera::crash
