/*
 * Offers two routes into one sharing routine: a screenshot that is captured and written here, or a
 * file that is expected to appear at a given path. Both run as coroutines on the launcher and meet
 * in ShareWhenWritten, which hands the file to the device and reports through onShared; a failed
 * capture or write reports there too and stops earlier. Without a launcher the request is only
 * logged and onShared is not called.
 */
#include "frame/SharePic.h"

#include "frame/GameLanuch.h"
#include "platform/apphost/AppHost.h"
#include "platform/core/Log.h"
#include "platform/core/Texture2D.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/resources/PngCodec.h"
#include "platform/time/Clock.h"

#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

float SharePic::width() const {
    return Device::Current().ScreenSize().x;
}
float SharePic::height() const {
    return Device::Current().ScreenSize().y;
}

fs::path SharePic::Folder() {
    return Device::Current().PrivateDataFolder();
}

std::string SharePic::ScreenshotFileName(std::chrono::system_clock::time_point now) const {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    // Writes 19 characters; with the "_" added below, the prefix has the 20 that IsScreenshotName
    // expects, so the two must change together.
    std::strftime(buf, sizeof buf, "%d-%m-%Y_%H-%M-%S", &tm);
    return std::string(buf) + "_" + ScreenshotName;
}

// Compares with the current ScreenshotName, so once that changes, Clear_SavedScreenShots leaves
// files with the old ending alone.
bool SharePic::IsScreenshotName(const std::string& fileName) const {
    // "dd-MM-yyyy_HH-mm-ss_" is 20 characters: digits with '-' at 2, 5, 13, 16 and '_' at 10 and 19.
    if (fileName.size() != 20 + ScreenshotName.size() ||
        fileName.compare(20, std::string::npos, ScreenshotName))
        return false;
    // Checks the shape, not the calendar: "99-99-9999_99-99-99_" passes too.
    for (std::size_t i = 0; i < 20; ++i) {
        const char c = fileName[i];
        const bool dash = i == 2 || i == 5 || i == 13 || i == 16;
        const bool under = i == 10 || i == 19;
        if (dash ? c != '-' : under ? c != '_' : (c < '0' || c > '9')) return false;
    }
    return true;
}

void SharePic::Screenshot() {
    if (GameLanuch* host = GameLanuch::_instance.Get())
        host->StartCoroutine(TakeScreenshotAndShare());
    else
        Log::Error("SharePic: no launcher to run the screenshot on");
}

void SharePic::ShareScreenshotWithText(const std::string& text, const std::string& path) {
    if (GameLanuch* host = GameLanuch::_instance.Get())
        host->StartCoroutine(ShareWhenWritten(path, text, "", ""));
    else
        Log::Error("SharePic: no launcher to run the share on");
}

Routine SharePic::TakeScreenshotAndShare() {
    if (AppHost* host = AppHost::Current()) host->RequestDraw();
    co_await EndOfFrame{};
    // Looked up again because the host seen before the wait may be gone by the time the routine
    // resumes.
    AppHost* host = AppHost::Current();
    Renderer* renderer = host ? host->renderer() : nullptr;
    std::shared_ptr<Texture2D> shot;
    if (renderer) {
        const Vector2 size = renderer->ScreenSize();
        shot = renderer->Capture({0, 0, size.x, size.y}, PngChannels::Rgba);
    }
    const fs::path path = Folder() / ScreenshotFileName(std::chrono::system_clock::now());
    if (!shot || !SavePng(*shot, path.string(), PngChannels::Rgba)) {
        Log::Error("SharePic: the screenshot could not be written to " + path.string());
        if (onShared) onShared("");
        co_return;
    }
    co_await ShareWhenWritten(path.string(), "Test text", "Test subject.", "Select sharing app");
}

// The strings are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first wait.
Routine SharePic::ShareWhenWritten(std::string path, std::string text, std::string subject,
                                   std::string chooserTitle) {
    const double until = Clock::Current().realtimeSinceStartup() + waitLimit;
    std::error_code ec;
    // The file is tested before the deadline, so one that appears just before the last poll is
    // still shared.
    while (!fs::is_regular_file(path, ec)) {
        if (Clock::Current().realtimeSinceStartup() >= until) {
            Log::Error("SharePic: " + path + " did not appear within " + std::to_string(waitLimit) +
                       " s; nothing was shared");
            if (onShared) onShared("");
            co_return;
        }
        co_await WaitForRealSeconds{0.05f};
    }
    const std::string shared = Device::Current().ShareFile(path, text, subject, "image/png", chooserTitle);
    if (onShared) onShared(shared);
}

int SharePic::Clear_SavedScreenShots() {
    int removed = 0;
    std::error_code ec;
    // With the error_code overloads a folder that cannot be opened does not throw: the loop is
    // skipped and the result is 0.
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !IsScreenshotName(it->path().filename().string())) continue;
        if (fs::remove(it->path(), ec)) ++removed;
    }
    return removed;
}
