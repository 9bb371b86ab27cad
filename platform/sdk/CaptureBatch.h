#pragma once
// The upload format of the analytics queue: the batch capture API of PostHog, an open-source product
// analytics server that people run themselves. One POST to <instance>/batch/ carries
//     {"api_key": KEY, "historical_migration": false, "sent_at": UTC TIME,
//      "batch": [{"uuid": ..., "event": ..., "distinct_id": ..., "timestamp": ..., "properties": {...}}]}
// Queued records map onto it as follows:
//   an event ("track")             -> that event, its properties plus "$lib": "zandoro"
//   user properties set            -> a "$set" event with {"$set": {...}}
//   user properties set once       -> a "$set" event with {"$set_once": {...}}
//   user properties added to       -> a "$set" event with {"$set": {the sums}}: the API has no increment,
//                                     so the sums the local profile reached are sent (a record queued
//                                     before the sums were kept goes as a "$add" event with the amounts)
// The record's id becomes the event's uuid (the server's key against duplicates: a batch whose answer
// was lost is sent again and must not count twice); its time is the event's timestamp.
#include <string>
#include <vector>

namespace CaptureBatch {
// The address batches go to: an address with no path (the instance, "http://host:8000") gets
// "/batch/"; one with a path is used as it is.
std::string EndpointFor(const std::string& collectorUrl);
// The request body for these queued record lines (JSON objects as the analytics service writes them).
// A line that is not a JSON object is left out.
std::string Body(const std::vector<std::string>& recordLines, const std::string& apiKey,
                 const std::string& sentAt);
// A uuid text (8-4-4-4-12 hex digits, version 4) made from a record id of 32 hex digits; an id of
// another shape is hashed into one, so the same id always gives the same uuid.
std::string UuidFor(const std::string& recordId);
} // namespace CaptureBatch
