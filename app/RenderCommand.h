#pragma once
// The executable's commands that draw or take in works without the app's screens:
//   zandoro render INPUT -o OUT.png [--size N] [--transparent] [--filter K] [--strength S] [--mirror]
//   zandoro render --random --seed N -o OUT.png [the same picture options]
//   zandoro --open CARD
// render writes a character card (WorkCard) drawn by WorkPicture, as the save window exports it; INPUT
// is a saved work's file, a card, or "-" for a work file's JSON on standard input. It never touches the
// user's data (a scratch data folder, removed at the end, so a random outfit draws from the free parts
// only). --open adds the card to the gallery of the data folder in use as a new work. Each returns the
// exit status: 0, 1 with one line on `err` when the work cannot be read, drawn or stored, 2 for a bad
// command line.
#include "dress/WorkPicture.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct RenderRequest {
    std::string input;
    bool random = false;
    unsigned seed = 0;
    std::string output;
    WorkPictureOptions picture;
};

// The arguments after "render"; nullopt with `error` naming the bad one.
std::optional<RenderRequest> ParseRenderArgs(const std::vector<std::string>& args, std::string& error);

// Loads what drawing a work needs (the record format, the global data, the part catalogue and the
// picture loader) without the launch sequence. False with the reason when the catalogue is missing.
bool LoadAvatarCatalogue(std::string* error);

int RunRenderCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& err);
int RunOpenCard(const std::filesystem::path& card, std::ostream& out, std::ostream& err);
