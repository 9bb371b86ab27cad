#pragma once
// The framework's screenshot sharing: the whole screen written as a PNG into the private data folder
// and handed to the device's share sheet, and the share of a file that is still being written.
//
// A screenshot is named "<dd-MM-yyyy_HH-mm-ss>_<ScreenshotName>" from the local time (no ':', which
// some file systems refuse). The share routines wait for their file at most `waitLimit` seconds of real
// time, polling every 0.05 s, then report a failure (logged, `onShared` with an empty path) instead of
// waiting for ever. Clear_SavedScreenShots removes only files of the screenshot naming, never other
// pictures of the folder. Start the routines on the launcher (Screenshot does). Main thread only.
#include "frame/SingleTon.h"
#include "platform/time/Routine.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

class SharePic : public SingleTon<SharePic> {
public:
    std::string ScreenshotName = "screenshot.png";
    float waitLimit = 5;
    // Called when a share ends: the path shared, or empty when the file never appeared or the
    // screenshot could not be written.
    std::function<void(const std::string& path)> onShared;

    // The screen size in pixels.
    float width() const;
    float height() const;

    // Captures the whole screen at the end of this frame, writes it and shares it.
    void Screenshot();
    // Shares `path` with the message `text` once it exists.
    void ShareScreenshotWithText(const std::string& text, const std::string& path);
    // Deletes the screenshots this app wrote in the private data folder; returns how many.
    int Clear_SavedScreenShots();

    // The screenshot file name for a local time.
    std::string ScreenshotFileName(std::chrono::system_clock::time_point now) const;
    // Whether a file name is one this app gives its screenshots.
    bool IsScreenshotName(const std::string& fileName) const;

    Routine TakeScreenshotAndShare();
    Routine ShareWhenWritten(std::string path, std::string text, std::string subject,
                             std::string chooserTitle);

private:
    static std::filesystem::path Folder();
};
