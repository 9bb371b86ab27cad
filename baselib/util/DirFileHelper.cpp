#include "baselib/util/DirFileHelper.h"

#include "baselib/CErrCode.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace baselib {

namespace {

std::string FullPath(const fs::path& p) {
    std::error_code ec;
    const fs::path abs = fs::absolute(p, ec);
    return (ec ? p : abs).lexically_normal().string();
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

// Lists the entries of dir that are files (wantFiles) or folders, matching the pattern, recursing into
// subfolders (not through symbolic links to folders) when recursive. Throws fs::filesystem_error.
void List(const fs::path& dir, std::string_view pattern, bool recursive, bool wantFiles,
          std::vector<std::string>& out) {
    std::vector<fs::path> subfolders;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::error_code ec;
        const bool isDir = entry.is_directory(ec);
        const std::string name = entry.path().filename().string();
        if (isDir) {
            if (!wantFiles && DirFileHelper::MatchPattern(name, pattern))
                out.push_back(FullPath(entry.path()));
            if (recursive && !entry.is_symlink(ec)) subfolders.push_back(entry.path());
        } else if (wantFiles && DirFileHelper::MatchPattern(name, pattern)) {
            out.push_back(FullPath(entry.path()));
        }
    }
    for (const auto& sub : subfolders)
        List(sub, pattern, recursive, wantFiles, out);
}

} // namespace

bool DirFileHelper::MatchPattern(std::string_view name, std::string_view pattern) {
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

int DirFileHelper::GetFileNames(const std::string& directoryPath, std::string_view searchPattern,
                                bool isSearchChild, std::vector<std::string>& fileList) {
    fileList.clear();
    if (directoryPath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFolder(directoryPath)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    try {
        List(directoryPath, searchPattern, isSearchChild, true, fileList);
    } catch (const std::exception&) {
        fileList.clear();
        return CErrCode::ERR_ASSET_PATH_RW_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::GetFileNames(const std::string& directoryPath, std::vector<std::string>& fileList) {
    fileList.clear();
    if (directoryPath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFolder(directoryPath)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    try {
        List(directoryPath, "*", false, true, fileList);
    } catch (const std::exception&) {
        fileList.clear();
        return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::GetDirectories(const std::string& directoryPath, std::vector<std::string>& dirList) {
    dirList.clear();
    if (directoryPath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFolder(directoryPath)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    try {
        List(directoryPath, "*", false, false, dirList);
    } catch (const std::exception&) {
        dirList.clear();
        return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::GetDirectories(const std::string& directoryPath, std::string_view searchPattern,
                                  bool isSearchChild, std::vector<std::string>& fileList) {
    fileList.clear();
    try {
        if (directoryPath.empty()) return CErrCode::ERR_ASSET_PATH_RW_ERROR;
        List(directoryPath, searchPattern, isSearchChild, false, fileList);
    } catch (const std::exception&) {
        fileList.clear();
        return CErrCode::ERR_ASSET_PATH_RW_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::Contains(const std::string& directoryPath, std::string_view searchPattern,
                            bool isSearchChild) {
    std::vector<std::string> files;
    const int code = GetFileNames(directoryPath, searchPattern, isSearchChild, files);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    return files.empty() ? CErrCode::ERR_BASE_FILE_NO_EXIST_ERROR : CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::CreateDirIfNotExist(const std::string& directoryPath) {
    if (directoryPath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (IsFolder(directoryPath)) return CErrCode::ERR_CommonSuccess;
    std::error_code ec;
    fs::create_directories(directoryPath, ec);
    return ec || !IsFolder(directoryPath) ? CErrCode::ERR_ASSET_FILE_RW_ERROR : CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::DeleteDir(const std::string& directoryPath, bool recursive) {
    if (directoryPath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFolder(directoryPath)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    std::error_code ec;
    if (recursive)
        fs::remove_all(directoryPath, ec);
    else
        fs::remove(directoryPath, ec);
    return ec ? CErrCode::ERR_ASSET_FILE_RW_ERROR : CErrCode::ERR_CommonSuccess;
}

int DirFileHelper::IsEmptyDirectory(const std::string& directoryPath) {
    std::vector<std::string> entries;
    int code = GetFileNames(directoryPath, entries);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    if (!entries.empty()) return CErrCode::ERR_ASSET_FOLDER_NOTEMPTY;
    code = GetDirectories(directoryPath, entries);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    return entries.empty() ? CErrCode::ERR_CommonSuccess : CErrCode::ERR_ASSET_FOLDER_NOTEMPTY;
}

namespace {

// rootDest is the full path of the outermost destination: when it lies inside the source it is not
// copied into itself again. `open` holds the resolved paths of the folders being copied, outermost
// first: a subfolder that resolves to one of them (a link back up the tree) is skipped, not followed
// round and round.
int CopyFolderInto(const std::string& source, const std::string& destination, const std::string& rootDest,
                   std::vector<fs::path>& open) {
    const int code = DirFileHelper::CreateDirIfNotExist(destination);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    if (!IsFolder(source)) return CErrCode::ERR_ASSET_FOLDER_NOTEXIST;
    std::error_code ec;
    open.push_back(fs::weakly_canonical(source, ec));
    std::vector<std::string> dirs, files;
    DirFileHelper::GetDirectories(source, dirs);
    const fs::path dest(destination);
    for (const auto& dir : dirs) {
        if (dir == rootDest) continue;
        const fs::path resolved = fs::weakly_canonical(dir, ec);
        if (!ec && std::find(open.begin(), open.end(), resolved) != open.end()) continue;
        CopyFolderInto(dir, (dest / fs::path(dir).filename()).string(), rootDest, open);
    }
    open.pop_back();
    DirFileHelper::GetFileNames(source, files);
    for (const auto& file : files) {
        fs::copy_file(file, dest / fs::path(file).filename(), fs::copy_options::overwrite_existing, ec);
        if (ec) return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
    }
    return CErrCode::ERR_CommonSuccess;
}

} // namespace

int DirFileHelper::CopyFolder(const std::string& scrDirectoryPath, const std::string& desDirectoryPath) {
    std::vector<fs::path> open;
    return CopyFolderInto(scrDirectoryPath, desDirectoryPath,
                          desDirectoryPath.empty() ? "" : FullPath(desDirectoryPath), open);
}

} // namespace baselib
