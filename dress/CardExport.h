#pragma once
// Exports saved works as character cards into one folder: one work per Step(), so a window can show the
// progress and cancel between two works. Files are named "Zandoro-<work number>.png"; a name that is
// taken gets "-2", "-3", ... and no file is ever written over (each card is written beside its name and
// linked into place only where nothing is, so even a file that appears meanwhile is kept). A work that
// cannot be drawn or written is reported in Failures() and the export goes on with the next. The folder
// is created when missing. Main thread only (it draws with WorkPicture).
#include "dress/WorkPicture.h"

#include <filesystem>
#include <string>
#include <vector>

class CardExport {
public:
    // `works`: the numbers to export, in order (WorksData::WorkNumbers() for all of them).
    CardExport(std::filesystem::path folder, std::vector<int> works, WorkPictureOptions options = {});

    // Exports the next work. False once every work has been done or the export was cancelled.
    bool Step();
    // Stops before the next work; cards already written stay.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }
    bool Finished() const { return cancelled_ || next_ >= works_.size(); }
    int Done() const { return static_cast<int>(next_); }
    int Total() const { return static_cast<int>(works_.size()); }
    // From 0 to 1 (1 for nothing to do).
    float Progress() const { return works_.empty() ? 1.0f : static_cast<float>(next_) / works_.size(); }

    const std::vector<std::filesystem::path>& Written() const { return written_; }
    const std::vector<std::string>& Failures() const { return failures_; }

    // Writes `bytes` as a new file `folder`/`stem`.png (or `stem`-2.png, ...), never over an existing
    // file. Returns the path, or empty with the reason.
    static std::filesystem::path WriteNew(const std::filesystem::path& folder, const std::string& stem,
                                          const std::vector<std::uint8_t>& bytes, std::string* error);

private:
    std::filesystem::path folder_;
    std::vector<int> works_;
    WorkPictureOptions options_;
    WorkPicture painter_;
    std::size_t next_ = 0;
    bool cancelled_ = false;
    std::vector<std::filesystem::path> written_;
    std::vector<std::string> failures_;
};
