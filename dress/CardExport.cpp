/*
 * Turns saved works into PNG files, one per Step. A step takes the next number, checks that its
 * record is stored, then loads, draws, encodes and writes it; a failure along the way becomes a
 * line in failures_ and ends that step. WriteNew puts the bytes in a temporary file first and then
 * gives it a free name, so a half-written card is not seen under its final name.
 */
#include "dress/CardExport.h"

#include "dress/AvatarDressDataSerializer.h"
#include "dress/WorkCard.h"
#include "dress/WorksData.h"
#include "frame/LocalDataManager.h"
#include "platform/core/Texture2D.h"
#include "platform/storage/SaveStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Writes the whole buffer to a new file of its own; false with the reason.
bool WriteTemp(const fs::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop resumes at done: of 10000 bytes with
        // 4096 taken, the next call starts at 4096.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Read before close and unlink, which may change errno.
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(path.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // close can report a write error that was delayed until now, so the file counts as complete
    // after it succeeds.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(path.c_str());
        return false;
    }
    return true;
}
} // namespace

CardExport::CardExport(fs::path folder, std::vector<int> works, WorkPictureOptions options)
    : folder_(std::move(folder)), works_(std::move(works)), options_(options) {}

fs::path CardExport::WriteNew(const fs::path& folder, const std::string& stem,
                              const std::vector<std::uint8_t>& bytes, std::string* error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (error) *error = folder.string() + ": " + ec.message();
        return {};
    }
    // Kept in the target folder because link cannot cross file systems; the process id keeps two
    // running programs apart.
    const fs::path temp = folder / ("." + stem + ".tmp-" + std::to_string(::getpid()));
    std::string why;
    if (!WriteTemp(temp, bytes, why)) {
        if (error) *error = temp.string() + ": " + why;
        return {};
    }
    // link() refuses an existing name, so a card never replaces a file, even one made meanwhile.
    for (int n = 1; n < 10000; ++n) {
        const fs::path target = folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            return target;
        }
        // A taken name moves on to the next number; another error would not be cured by a new
        // name, so it ends the search.
        if (errno != EEXIST) {
            why = std::strerror(errno);
            ::unlink(temp.c_str());
            if (error) *error = target.string() + ": " + why;
            return {};
        }
    }
    ::unlink(temp.c_str());
    if (error) *error = "every name for " + stem + " is taken";
    return {};
}

bool CardExport::Step() {
    if (Finished()) return false;
    // Advances before the work is tried, so a failing work is not repeated and still counts in
    // Done().
    const int number = works_[next_++];
    AvatarDressDataSerializer::Register();
    const std::string file = LocalDataManager::fomatUrl(WorksData::WorkPath(number));
    SaveStore& store = LocalDataManager::Instance().Store();
    const std::string name = "Zandoro-" + std::to_string(number);
    if (!store.KeyExists("AvatarDressData", file)) {
        failures_.push_back("work " + std::to_string(number) + " cannot be read");
        // The call that handles the last work already returns false, whether that work succeeded
        // or not.
        return !Finished();
    }
    const auto record = store.Load<AvatarDressData>("AvatarDressData", file, AvatarDressData{});
    std::string error;
    const auto picture = painter_.Render(record, options_, &error);
    const auto card = picture ? WorkCard::Encode(*picture, record) : std::vector<std::uint8_t>{};
    if (card.empty()) {
        failures_.push_back("work " + std::to_string(number) + ": " +
                            (error.empty() ? "cannot be drawn" : error));
        return !Finished();
    }
    const fs::path written = WriteNew(folder_, name, card, &error);
    if (written.empty())
        failures_.push_back("work " + std::to_string(number) + ": " + error);
    else
        written_.push_back(written);
    return !Finished();
}
