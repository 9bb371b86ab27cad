#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace baselib {

// MD5 digests of data, files and folders as lower-case hexadecimal text.
class MD5Helper {
public:
    static std::vector<uint8_t> CreateMD5(const std::vector<uint8_t>& data);
    static std::string FormatMD5(const std::vector<uint8_t>& data);
    // ERR_BASE_MD5_DIRECTORY_PARAMETER_ERROR for an empty name, ERR_ASSET_FILE_NOT_FOUND for a file
    // that cannot be read.
    static int BuildFileMd5(const std::string& filename, std::string& filemd5);
    // The digest of the concatenated file digests of every file under dirPath, in listing order
    // (files that cannot be read are skipped).
    static int BuildDirectoryMd5(const std::string& dirPath, std::string& dirMD5);
};

} // namespace baselib
