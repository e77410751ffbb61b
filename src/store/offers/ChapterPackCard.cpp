/*
 * Shows the key pack of a chapter and sells it. Show remembers the chapter and Buy uses it, so
 * Show has to come first. Both build the pack through OnGetPackKey, which keeps the amounts on the
 * card and those delivered the same.
 */
#include "store/offers/ChapterPackCard.h"

#include "core/player/Offers.h"
#include "engine/animation/Skeleton.h"
#include "engine/data/Fields.h"
#include "engine/text/Localization.h"
#include "engine/text/StringExtensions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/offers/PackContents.h"
#include "store/offers/PriceTag.h"

namespace gm {

void ChapterPackCard::Describe(Fields& f) {
    f("txtTitle", txtTitle);
    f("txtChapterName", txtChapterName);
    f("imgChapter", imgChapter);
    f("boss", boss);
    f("contents", contents);
    f("btnBuy", btnBuy);
    f("bossSkins", bossSkins);
}

void ChapterPackCard::Show(int chapter) {
    chapter_ = chapter;
    const std::string index = std::to_string(chapter);
    // Chapters count from 0 and the title from 1: chapter 2 is titled with 3, while its keys,
    // picture and product names use 2.
    txtTitle->SetText(StringExtensions::ToUpper(Localization::Format("Pack.Chapter", chapter + 1)));
    txtChapterName->SetKey("Chapter.Name." + index);
    imgChapter->SetPicture("chapter/" + index);
    // The chapter needs an entry in bossSkins, since at() throws past the end.
    boss->SetSkin(bossSkins.at(chapter));
    contents->Show(BuyPackDialogParams::OnGetPackKey({}, chapter));
    btnBuy->SetProduct("pack.chapter." + index, "pack.chapter." + index + ".full");
}

void ChapterPackCard::Buy(std::string location, Callback onBought) {
    // The chapter is captured by value, so showing another one before the purchase completes does
    // not change what is delivered.
    btnBuy->Buy([chapter = chapter_, location = std::move(location), onBought = std::move(onBought)] {
        Offers::ChapterBought(chapter).Set(1);
        onBought();
        DeliverPack(BuyPackDialogParams::OnGetPackKey(location, chapter));
    });
}

GM_COMPONENT(ChapterPackCard);

}  // namespace gm
