#pragma once

#include "baselib/util/FileEncoding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baselib {

// Whole-file reads and writes, copy, move, size and line count. Paths are used as the caller gives
// them. Every operation returns a CErrCode value; file system errors become codes. Text is UTF-8 in
// memory; an absent encoding means UTF-8 with a byte-order mark at the start of a new or emptied file.
class FileHelper {
public:
    // Creates the file's folder first: a bare file name (no folder part) gives
    // ERR_ASSET_FILE_ARGUMENT_ERROR and writes nothing.
    static int SaveFile(const std::string& path, std::string_view content,
                        std::optional<TextEncoding> encoding = std::nullopt);
    static int SaveByteFile(const std::string& path, const std::vector<uint8_t>& content,
                            std::optional<TextEncoding> encoding = std::nullopt);
    static int AppendFile(const std::string& path, std::string_view content,
                          std::optional<TextEncoding> encoding = std::nullopt);
    // A byte-order mark in the file takes precedence over encoding.
    static int LoadFile(const std::string& path, std::string& content,
                        std::optional<TextEncoding> encoding = std::nullopt);
    static int LoadByteFile(const std::string& path, std::vector<uint8_t>& content,
                            std::optional<TextEncoding> encoding = std::nullopt);
    static int CreateFile(const std::string& path);
    // A missing file is no error.
    static int DeleteFile(const std::string& path);
    static int ClearFile(const std::string& path);
    static int CopyFile(const std::string& sourceFilePath, const std::string& descFilePath, bool overwrite);
    // Replaces an existing destination.
    static int MoveFile(const std::string& sourceFilePath, const std::string& descFilePath);
    // The length in bytes cut to 32 bits; the file must open for reading and writing.
    static int GetFileSize(const std::string& path, int& fileSize);
    // Lines as a text reader splits them at "\n", "\r\n" or "\r"; a last line without a break counts. A
    // UTF-16 byte-order mark makes the count go by 16-bit characters.
    static int GetLineCount(const std::string& path, int& linecount);
};

} // namespace baselib
