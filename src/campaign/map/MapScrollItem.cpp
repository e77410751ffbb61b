/*
 * Draws a chapter's card as open or locked, with both paths going through SetLocked, which sets
 * all the parts from one flag.
 */
#include "campaign/map/MapScrollItem.h"

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gm {

void MapScrollItem::Describe(Fields& f) {
    f("mapId", mapId);
    f("imgIcon", imgIcon);
    f("imgInfo", imgInfo);
    f("objSelect", objSelect);
    f("objLock", objLock);
    f("txtProgress", txtProgress);
}

void MapScrollItem::Show(std::string_view progress) {
    // Comes before the test of the text, so a card opens even when its progress is empty.
    SetLocked(false);
    if (!progress.empty()) txtProgress->SetText(progress);
}

void MapScrollItem::SetLocked(bool locked) {
    locked_ = locked;
    objLock->SetActive(locked);
    objSelect->SetActive(false);
    imgIcon->material = locked ? Material::Grey : Material::Normal;
    imgInfo->SetActive(!locked);
    node->scale = {1, 1};
}

GM_COMPONENT(MapScrollItem);

}  // namespace gm
