#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baselib {

// Folder listing, creation, copy and deletion over the file system. Paths are used as the caller gives
// them; listings are in the file system's order, unsorted. Patterns match file names with "*" (any run
// of characters) and "?" (one character). Every operation returns a CErrCode value; file system errors
// become codes.
class DirFileHelper {
public:
    static int GetFileNames(const std::string& directoryPath, std::string_view searchPattern,
                            bool isSearchChild, std::vector<std::string>& fileList);
    static int GetFileNames(const std::string& directoryPath, std::vector<std::string>& fileList);
    static int GetDirectories(const std::string& directoryPath, std::vector<std::string>& dirList);
    static int GetDirectories(const std::string& directoryPath, std::string_view searchPattern,
                              bool isSearchChild, std::vector<std::string>& fileList);
    static int Contains(const std::string& directoryPath, std::string_view searchPattern, bool isSearchChild);
    static int CreateDirIfNotExist(const std::string& directoryPath);
    static int DeleteDir(const std::string& directoryPath, bool recursive);
    static int IsEmptyDirectory(const std::string& directoryPath);
    // Copies the folder's files and, recursively, its subfolders into desDirectoryPath, replacing files.
    static int CopyFolder(const std::string& scrDirectoryPath, const std::string& desDirectoryPath);

    static bool MatchPattern(std::string_view name, std::string_view pattern);
};

} // namespace baselib
