#pragma once
// A character card dropped on the window (or opened from the gallery) becomes a new work: it is read
// strictly and added with the next number (WorkCard::Import), the gallery is told to rebuild its tiles
// (UpdateWorksAllItem), and a toast says what happened: the new work's number, what of the card this
// version does not know and left out, or why the file cannot be opened (nothing is changed then).
// Main thread only.
#include <string>

// Returns the toast's text (the first toast when there are two).
std::string OpenCardFile(const std::string& path);
