#pragma once
// The durable queue of analytics records: one JSON object a line in a file of the private data folder.
// Append hands the whole line to the kernel before returning, so a record that was accepted survives a
// killed process. It does not flush the file to the device: that took about 20 ms of the main thread for
// every tracked tap, and an analytics event is not worth it; a power cut can lose the events of the
// last seconds, never the file. Records leave the file only through Remove, which rewrites it atomically.
// On opening, a line that is not a whole JSON object (the torn tail of a write the process did not
// finish) is logged and dropped; every other record is kept. Main thread only.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <set>
#include <string>

class AnalyticsQueue {
public:
    struct Record {
        std::string id;   // the record's "id" field
        std::string line; // the JSON text, without the line feed
    };

    // maxRecords: when an append goes past it, the oldest tenth is dropped (logged) so that a queue that
    // is never sent cannot grow without bound; 0 means no limit.
    explicit AnalyticsQueue(std::filesystem::path file, std::size_t maxRecords = 0);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    // line: one JSON object with a string "id", without line feeds. False (logged) when the disk write
    // failed; the record is then kept in memory only, for this process.
    bool Append(std::string id, std::string line);
    // Drops the records with these ids and rewrites the file; false (logged) if the rewrite failed, in
    // which case they stay in the file and will be sent again (the collector sees each id at least once).
    bool Remove(const std::set<std::string>& ids);

    const std::deque<Record>& Records() const { return records_; }
    std::size_t Size() const { return records_.size(); }
    const std::filesystem::path& FilePath() const { return file_; }

private:
    bool Rewrite();
    bool OpenForAppend();
    std::filesystem::path file_;
    std::deque<Record> records_;
    std::size_t maxRecords_ = 0;
    int fd_ = -1;
    bool tailOpen_ = false; // the file ends inside a torn line that could not be cut off
};
