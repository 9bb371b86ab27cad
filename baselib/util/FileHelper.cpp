#include "baselib/util/FileHelper.h"

#include "baselib/CErrCode.h"
#include "baselib/util/DirFileHelper.h"
#include "baselib/util/FilePathHelper.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace baselib {

namespace {

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

int CreateFolderOf(const std::string& path) {
    return DirFileHelper::CreateDirIfNotExist(
        FilePathHelper::GetDirectoryName(FilePathHelper::PathNormalize(path)));
}

bool WriteAll(const std::string& path, std::string_view bytes, std::ios::openmode mode) {
    std::ofstream out(path, mode | std::ios::binary);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

bool ReadAll(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The encoding a byte-order mark announces, and the mark's length.
std::optional<TextEncoding> MarkOf(std::string_view bytes, size_t& length) {
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        length = 3;
        return TextEncoding::UTF8;
    }
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE") {
        length = 2;
        return TextEncoding::UTF16LE;
    }
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF") {
        length = 2;
        return TextEncoding::UTF16BE;
    }
    length = 0;
    return std::nullopt;
}

} // namespace

int FileHelper::SaveFile(const std::string& path, std::string_view content,
                         std::optional<TextEncoding> encoding) {
    const int code = CreateFolderOf(path);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    const std::string bytes = EncodeText(content, encoding.value_or(TextEncoding::UTF8), true);
    return WriteAll(path, bytes, std::ios::trunc) ? CErrCode::ERR_CommonSuccess
                                                  : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int FileHelper::SaveByteFile(const std::string& path, const std::vector<uint8_t>& content,
                             std::optional<TextEncoding>) {
    const int code = CreateFolderOf(path);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    const std::string_view bytes(reinterpret_cast<const char*>(content.data()), content.size());
    return WriteAll(path, bytes, std::ios::trunc) ? CErrCode::ERR_CommonSuccess
                                                  : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int FileHelper::AppendFile(const std::string& path, std::string_view content,
                           std::optional<TextEncoding> encoding) {
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::error_code ec;
    const bool fresh = !IsFile(path) || fs::file_size(path, ec) == 0;
    const std::string bytes = EncodeText(content, encoding.value_or(TextEncoding::UTF8), fresh);
    return WriteAll(path, bytes, std::ios::app) ? CErrCode::ERR_CommonSuccess
                                                : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int FileHelper::LoadFile(const std::string& path, std::string& content,
                         std::optional<TextEncoding> encoding) {
    content.clear();
    if (!IsFile(path)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    std::string bytes;
    if (!ReadAll(path, bytes)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    size_t markLength = 0;
    const auto marked = MarkOf(bytes, markLength);
    const TextEncoding enc = marked.value_or(encoding.value_or(TextEncoding::UTF8));
    content = DecodeText(std::string_view(bytes).substr(markLength), enc);
    return CErrCode::ERR_CommonSuccess;
}

int FileHelper::LoadByteFile(const std::string& path, std::vector<uint8_t>& content,
                             std::optional<TextEncoding>) {
    content.clear();
    if (!IsFile(path)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    std::string bytes;
    if (!ReadAll(path, bytes)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    content.assign(bytes.begin(), bytes.end());
    return CErrCode::ERR_CommonSuccess;
}

int FileHelper::CreateFile(const std::string& path) {
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (IsFile(path)) return CErrCode::ERR_CommonSuccess;
    return WriteAll(path, {}, std::ios::app) ? CErrCode::ERR_CommonSuccess
                                             : CErrCode::ERR_ASSET_FILE_RW_ERROR;
}

int FileHelper::DeleteFile(const std::string& path) {
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return CErrCode::ERR_ASSET_FILE_DELETE_ERROR;
    fs::remove(path, ec);
    return ec ? CErrCode::ERR_ASSET_FILE_DELETE_ERROR : CErrCode::ERR_CommonSuccess;
}

int FileHelper::ClearFile(const std::string& path) {
    const int code = DeleteFile(path);
    return code != CErrCode::ERR_CommonSuccess ? code : CreateFile(path);
}

int FileHelper::CopyFile(const std::string& sourceFilePath, const std::string& descFilePath, bool overwrite) {
    if (sourceFilePath.empty() || descFilePath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFile(sourceFilePath)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    const int code = CreateFolderOf(descFilePath);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    std::error_code ec;
    const bool copied =
        fs::copy_file(sourceFilePath, descFilePath,
                      overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, ec);
    return ec || !copied ? CErrCode::ERR_ASSET_FILE_COPY_ERROR : CErrCode::ERR_CommonSuccess;
}

int FileHelper::MoveFile(const std::string& sourceFilePath, const std::string& descFilePath) {
    if (sourceFilePath.empty() || descFilePath.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    if (!IsFile(sourceFilePath)) return CErrCode::ERR_ASSET_FILE_NOT_FOUND;
    int code = CreateFolderOf(descFilePath);
    if (code != CErrCode::ERR_CommonSuccess) return code;
    std::error_code ec;
    if (fs::equivalent(sourceFilePath, descFilePath, ec)) return CErrCode::ERR_CommonSuccess;
    if (IsFile(descFilePath)) {
        code = DeleteFile(descFilePath);
        if (code != CErrCode::ERR_CommonSuccess) return code;
    }
    fs::rename(sourceFilePath, descFilePath, ec);
    if (ec == std::errc::cross_device_link) {
        // Another file system: copy, then remove the source only once the copy is complete.
        ec.clear();
        if (!fs::copy_file(sourceFilePath, descFilePath, fs::copy_options::overwrite_existing, ec) || ec)
            return CErrCode::ERR_ASSET_FILE_COPY_ERROR;
        fs::remove(sourceFilePath, ec);
    }
    return ec ? CErrCode::ERR_ASSET_FILE_COPY_ERROR : CErrCode::ERR_CommonSuccess;
}

int FileHelper::GetFileSize(const std::string& path, int& fileSize) {
    fileSize = 0;
    if (path.empty() || !IsFile(path)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!f) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    f.seekg(0, std::ios::end);
    const auto size = static_cast<long long>(f.tellg());
    if (size < 0) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    fileSize = static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(size)));
    return CErrCode::ERR_CommonSuccess;
}

int FileHelper::GetLineCount(const std::string& path, int& linecount) {
    linecount = 0;
    if (path.empty()) return CErrCode::ERR_ASSET_FILE_ARGUMENT_ERROR;
    std::ifstream in(path, std::ios::binary);
    if (!in || !IsFile(path)) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    // A text reader honours the file's byte-order mark: a UTF-16 file is split by its 16-bit units, so
    // neither the zero half of a CR LF pair nor a character with a 0x0A or 0x0D byte breaks a line.
    char buf[65536];
    bool pendingCr = false, inLine = false, first = true;
    int count = 0;
    int unitBytes = 1;
    bool bigEndian = false;
    int heldByte = -1; // the first byte of a UTF-16 unit split across reads
    auto feed = [&](uint32_t c) {
        if (c == '\n') {
            if (!pendingCr) ++count;
            pendingCr = false;
            inLine = false;
        } else if (c == '\r') {
            ++count;
            pendingCr = true;
            inLine = false;
        } else {
            pendingCr = false;
            inLine = true;
        }
    };
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        std::string_view chunk(buf, static_cast<size_t>(in.gcount()));
        if (first) {
            first = false;
            size_t markLength = 0;
            const auto mark = MarkOf(chunk, markLength);
            if (mark && *mark != TextEncoding::UTF8) {
                unitBytes = 2;
                bigEndian = *mark == TextEncoding::UTF16BE;
            }
            chunk.remove_prefix(markLength);
        }
        if (unitBytes == 1) {
            for (char c : chunk)
                feed(static_cast<uint8_t>(c));
            continue;
        }
        for (char c : chunk) {
            const auto b = static_cast<uint8_t>(c);
            if (heldByte < 0) {
                heldByte = b;
                continue;
            }
            feed(bigEndian ? (static_cast<uint32_t>(heldByte) << 8 | b)
                           : (static_cast<uint32_t>(b) << 8 | heldByte));
            heldByte = -1;
        }
    }
    if (heldByte >= 0) feed(0xFFFD); // an odd last byte reads as one broken character
    if (in.bad()) return CErrCode::ERR_ASSET_FILE_RW_ERROR;
    linecount = count + (inLine ? 1 : 0);
    return CErrCode::ERR_CommonSuccess;
}

} // namespace baselib
