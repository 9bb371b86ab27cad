// Character cards: a picture read as the gallery opens a card (chunks walked, record read, what the
// catalogue does not know dropped), then the record put into a card again and read back, which must work.
#include "dress/AvatarDressDataSerializer.h"
#include "dress/WorkCard.h"
#include "platform/core/Texture2D.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    AvatarDressDataSerializer::Register();
    WorkCard::Contents card;
    if (!WorkCard::Read(data, size, card)) return 0;
    static const Texture2D picture(2, 2, std::vector<std::uint8_t>(16, 200));
    const auto again = WorkCard::Encode(picture, card.record);
    WorkCard::Contents reread;
    if (again.empty() || !WorkCard::Read(again.data(), again.size(), reread)) std::abort();
    if (WorkCard::RecordText(reread.record) != WorkCard::RecordText(card.record)) std::abort();
    return 0;
}
