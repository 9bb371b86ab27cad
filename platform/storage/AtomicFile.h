#pragma once
// Crash-safe file replacement and the other small file operations the stores share.
//
// WriteFileAtomic writes to a temporary file in the same folder, flushes it to the disk, renames it over
// the target and flushes the folder, so that a crash or a failure at any step leaves either the previous
// file or the new one, never a torn one. The steps can be made to fail from a test (SetWriteFaultHook).
//
// A write that is killed leaves its temporary behind (".<name>.tmp-<pid>-<n>"). The first time a
// process reads or writes in a folder, the temporaries of that naming left by processes that are gone
// (or by this process id in an earlier life, or untouched for an hour) are deleted, so each leftover
// costs its disk space only until the next start. Nothing else is touched: not files of other names,
// not folders or links, not the temporary of a write still in progress in this process.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class WriteStep { CreateTemp, WriteData, SyncFile, CloseFile, Rename, SyncFolder };
const char* WriteStepName(WriteStep step);

namespace AtomicFile {
// Called before each step; returning true makes that step fail as if the system call had failed
// (a failing WriteData writes half the bytes first, as a full disk would). nullptr removes the hook.
using FaultHook = std::function<bool(WriteStep)>;
void SetWriteFaultHook(FaultHook hook);

// Creates the parent folder when needed. On failure returns false with a message naming the path and
// the step in *error; the previous file is untouched unless only the final folder flush failed (the new
// content is then in place but not known to be durable, which is still reported as a failure).
bool Write(const std::filesystem::path& path, std::string_view data, std::string* error);

// The whole file; std::nullopt when it does not exist. A read error, or a path that names something
// other than a file (a folder), throws StorageError.
std::optional<std::string> Read(const std::filesystem::path& path);

// Renames a file that could not be understood to "<name>.corrupt-<UTC time>" beside it, so it is kept
// for inspection and never overwritten. Returns the new path (empty if the rename failed).
std::filesystem::path MoveAside(const std::filesystem::path& path);

// Deletes the stale temporaries in `folder` (see above); Read and Write call it on a folder's first use.
// Visits at most the first 10000 entries, so a huge folder cannot stall a start; returns how many
// files were deleted.
int SweepStaleTemporaries(const std::filesystem::path& folder);

// True for the names this module leaves in a folder besides real files: temporaries of an interrupted
// write and files moved aside. Listings skip them.
bool IsHousekeepingName(std::string_view fileName);

// Resolves a caller-given relative name under base. Throws StorageError for an empty name, an absolute
// path or a ".." component, so outside input cannot reach a file outside the base folder.
std::filesystem::path Resolve(const std::filesystem::path& base, std::string_view relativeName);
} // namespace AtomicFile
