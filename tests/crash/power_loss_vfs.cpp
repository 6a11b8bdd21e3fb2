/*
 * Keeps a copy in memory of each open database file and lets SQLite read and write that copy,
 * while the machine's own VFS does the real file work underneath. The copy goes to disk on a sync,
 * or on a close without a power loss. A countdown of writes triggers the loss, after which writes,
 * syncs and new opens fail and nothing more is flushed. All callbacks share one global state, so
 * only one instance can be installed at a time. Construct it before opening the store, and close
 * the store's files before uninstalling.
 */
#include "crash/power_loss_vfs.h"

#include <sqlite3.h>

#include <cstring>
#include <set>
#include <stdexcept>
#include <string>

namespace quilmera::crash {
namespace {

struct State {
  // Also serves as the installed flag: null means no PowerLossVfs is in place.
  sqlite3_vfs* real = nullptr;
  sqlite3_vfs vfs{};
  long writesLeft = -1;  // -1: no loss planned
  bool lost = false;
  long dropped = 0;
  std::set<struct ShadowFile*> open;
};
State state;

// The file as the program sees it (`shadow`), and as the disk holds it (`real`).
struct ShadowFile {
  // Must stay the first member: SQLite passes a pointer to it, and shadowOf() casts that pointer
  // back to the whole struct.
  sqlite3_file base;
  sqlite3_file* real;
  // Owned by the open file: created in xOpen and deleted in xClose.
  std::string* shadow;
  // Writes and truncations since the last flush, both counted as dropped if the power goes.
  long unsynced;
};

sqlite3_file* realOf(sqlite3_file* f) { return reinterpret_cast<ShadowFile*>(f)->real; }
ShadowFile* shadowOf(sqlite3_file* f) { return reinterpret_cast<ShadowFile*>(f); }

// Only counts what is lost. The drop itself comes from xSync and xClose, which no longer flush
// once `lost` is set, so the disk stays as the last flush left it.
void loseUnsynced() {
  state.lost = true;
  for (ShadowFile* f : state.open) state.dropped += f->unsynced;
}

// Brings the disk to what the program wrote.
int flush(ShadowFile* f, int syncFlags, bool sync) {
  sqlite3_file* real = f->real;
  // The whole file is rewritten, so the old tail must be cut first: with 8192 bytes on disk and
  // 4096 in the shadow, the write alone would leave 4096 stale bytes behind.
  int rc = real->pMethods->xTruncate(real, static_cast<sqlite3_int64>(f->shadow->size()));
  if (rc == SQLITE_OK && !f->shadow->empty()) {
    rc = real->pMethods->xWrite(real, f->shadow->data(), static_cast<int>(f->shadow->size()), 0);
  }
  if (rc == SQLITE_OK && sync) rc = real->pMethods->xSync(real, syncFlags);
  // A failed flush keeps the count, so those writes still show up as dropped in a later loss.
  if (rc == SQLITE_OK) f->unsynced = 0;
  return rc;
}

int xClose(sqlite3_file* file) {
  ShadowFile* f = shadowOf(file);
  // Without a power loss, what was written reaches the disk in time.
  if (!state.lost && f->unsynced > 0) flush(f, 0, false);
  // Leaves the set before the file's memory goes, or a later loseUnsynced() would follow a
  // dangling pointer. SQLite owns the ShadowFile itself, so only the shadow is deleted.
  state.open.erase(f);
  delete f->shadow;
  return f->real->pMethods ? f->real->pMethods->xClose(f->real) : SQLITE_OK;
}

int xRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  const std::string& data = *shadowOf(file)->shadow;
  const auto size = static_cast<sqlite3_int64>(data.size());
  const sqlite3_int64 available = offset >= size ? 0 : std::min<sqlite3_int64>(amount, size - offset);
  if (available > 0) std::memcpy(out, data.data() + offset, static_cast<std::size_t>(available));
  // SQLite requires the unread rest of the buffer to be zeroed on a short read. Asking for 40
  // bytes at offset 80 of a 100-byte file copies 20, zeroes 20 and reports the short read.
  if (available < amount) {
    std::memset(static_cast<char*>(out) + available, 0, static_cast<std::size_t>(amount - available));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

int xWrite(sqlite3_file* file, const void* in, int amount, sqlite3_int64 offset) {
  if (state.lost) return SQLITE_IOERR_WRITE;
  // With loseAfterWrites(2) two writes take the count to 0 and the third one fails here. A count
  // of -1 never gets here, and truncations do not count down.
  if (state.writesLeft == 0) {
    loseUnsynced();
    return SQLITE_IOERR_WRITE;
  }
  if (state.writesLeft > 0) --state.writesLeft;
  ShadowFile* f = shadowOf(file);
  std::string& data = *f->shadow;
  const auto end = static_cast<std::size_t>(offset) + static_cast<std::size_t>(amount);
  // A write beyond the end fills the gap with zeros: 10 bytes at offset 120 of a 100-byte file
  // make it 130 long, with bytes 100 to 119 zero.
  if (data.size() < end) data.resize(end, '\0');
  std::memcpy(data.data() + offset, in, static_cast<std::size_t>(amount));
  ++f->unsynced;
  return SQLITE_OK;
}

int xTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (state.lost) return SQLITE_IOERR_TRUNCATE;
  ShadowFile* f = shadowOf(file);
  f->shadow->resize(static_cast<std::size_t>(size));
  ++f->unsynced;
  return SQLITE_OK;
}

int xSync(sqlite3_file* file, int flags) {
  if (state.lost) return SQLITE_IOERR_FSYNC;
  return flush(shadowOf(file), flags, true);
}

// Answers from the shadow, because the file on disk may still have its old length.
int xFileSize(sqlite3_file* file, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(shadowOf(file)->shadow->size());
  return SQLITE_OK;
}

int xLock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xLock(realOf(f), level); }
int xUnlock(sqlite3_file* f, int level) { return realOf(f)->pMethods->xUnlock(realOf(f), level); }
int xCheckReservedLock(sqlite3_file* f, int* out) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out); }
// Size hints, chunk sizes and memory maps would reach the disk around the shadow.
int xFileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int xSectorSize(sqlite3_file* f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
// Claims no special guarantees such as atomic writes, so SQLite does not skip syncs on the
// strength of what the real disk offers.
int xDeviceCharacteristics(sqlite3_file*) { return 0; }
// The log's index is shared memory, lost with the power anyway (the next
// opener rebuilds it), so it stays the real one.
int xShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int xShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void xShmBarrier(sqlite3_file* f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file* f, int deleteFlag) { return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag); }
int xFetch(sqlite3_file*, sqlite3_int64, int, void** out) {
  *out = nullptr;  // no memory-mapped reads: they would bypass the shadow
  return SQLITE_OK;
}
int xUnfetch(sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; }

// Version 3 of the method table tells SQLite that the shared-memory and fetch entries are present.
// The entries are positional, so their order must match sqlite3_io_methods.
const sqlite3_io_methods kMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    xTruncate,
    xSync,
    xFileSize,
    xLock,
    xUnlock,
    xCheckReservedLock,
    xFileControl,
    xSectorSize,
    xDeviceCharacteristics,
    xShmMap,
    xShmLock,
    xShmBarrier,
    xShmUnmap,
    xFetch,
    xUnfetch,
};

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  ShadowFile* f = shadowOf(file);
  // SQLite calls xClose after a failed open only if pMethods is set. It stays null until the
  // shadow exists, so xClose never meets a half-built file.
  f->base.pMethods = nullptr;
  // The real VFS's file object lies directly behind this one, in the extra room that szOsFile asks
  // for.
  f->real = reinterpret_cast<sqlite3_file*>(f + 1);
  if (state.lost) return SQLITE_CANTOPEN;
  const int rc = state.real->xOpen(state.real, name, f->real, flags, outFlags);
  if (rc != SQLITE_OK) return rc;
  f->shadow = new std::string;
  f->unsynced = 0;
  sqlite3_int64 size = 0;
  f->real->pMethods->xFileSize(f->real, &size);
  // Starts from what the disk holds, so existing contents can be read and the next flush, which
  // rewrites the whole file, does not lose them.
  f->shadow->resize(static_cast<std::size_t>(size));
  if (size > 0) f->real->pMethods->xRead(f->real, f->shadow->data(), static_cast<int>(size), 0);
  f->base.pMethods = &kMethods;
  state.open.insert(f);
  return SQLITE_OK;
}

int xDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // Deletes go straight to disk and are not held back like writes; after the loss they are
  // refused.
  if (state.lost) return SQLITE_IOERR_DELETE;
  return state.real->xDelete(state.real, name, syncDir);
}
int xAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return state.real->xAccess(state.real, name, flags, out);
}
int xFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return state.real->xFullPathname(state.real, name, size, out);
}
int xRandomness(sqlite3_vfs*, int size, char* out) { return state.real->xRandomness(state.real, size, out); }
int xSleep(sqlite3_vfs*, int micro) { return state.real->xSleep(state.real, micro); }
int xCurrentTime(sqlite3_vfs*, double* out) { return state.real->xCurrentTime(state.real, out); }
int xGetLastError(sqlite3_vfs*, int size, char* out) { return state.real->xGetLastError(state.real, size, out); }
int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return state.real->xCurrentTimeInt64(state.real, out); }

}  // namespace

PowerLossVfs::PowerLossVfs() {
  if (state.real != nullptr) throw std::logic_error("one PowerLossVfs at a time");
  // Clears the counters and the `lost` flag left by an earlier instance.
  state = State{};
  state.real = sqlite3_vfs_find(nullptr);
  sqlite3_vfs& v = state.vfs;
  v.iVersion = 2;
  // SQLite allocates this many bytes for each open file: ours followed by the real VFS's.
  v.szOsFile = static_cast<int>(sizeof(ShadowFile)) + state.real->szOsFile;
  v.mxPathname = state.real->mxPathname;
  v.zName = "power-loss";
  v.xOpen = xOpen;
  v.xDelete = xDelete;
  v.xAccess = xAccess;
  v.xFullPathname = xFullPathname;
  v.xDlOpen = nullptr;
  v.xRandomness = xRandomness;
  v.xSleep = xSleep;
  v.xCurrentTime = xCurrentTime;
  v.xGetLastError = xGetLastError;
  v.xCurrentTimeInt64 = xCurrentTimeInt64;
  // The 1 makes it the default, so code that names no VFS opens through it.
  sqlite3_vfs_register(&state.vfs, 1);
}

PowerLossVfs::~PowerLossVfs() { uninstall(); }

void PowerLossVfs::loseAfterWrites(long writes) { state.writesLeft = writes; }

// Still answers after uninstall(), since the count is only reset when the next instance is
// constructed.
long PowerLossVfs::droppedWrites() const { return state.dropped; }

void PowerLossVfs::uninstall() {
  // Makes a second call harmless, as when the destructor runs after an explicit uninstall().
  if (state.real == nullptr) return;
  sqlite3_vfs_unregister(&state.vfs);
  sqlite3_vfs_register(state.real, 1);
  state.real = nullptr;
}

}  // namespace quilmera::crash
