/*
 * Looks up listed templates by part of their name and keeps the instance made for each entry, so
 * later requests only activate it again. Entries marked for it are loaded up front, still hidden.
 */
#include "engine/ui/UIPooling.h"

#include "engine/base/Log.h"
#include "engine/data/Fields.h"

namespace gm {

void UIPooling::UIPoolObject::Describe(Fields& f) {
    f("templateName", templateName);
    f("preInstance", preInstance);
}

void UIPooling::Describe(Fields& f) {
    f("strRoot", strRoot);
    f("tfParent", tfParent);
    f("uIPoolObjects", uIPoolObjects);
}

void UIPooling::Created() {
    for (UIPoolObject& entry : uIPoolObjects)
        if (entry.preInstance) Load(entry);
}

Node* UIPooling::Spawn(std::string_view name) {
    for (UIPoolObject& entry : uIPoolObjects) {
        // The order of the list matters when several names match. An empty name matches the first
        // entry.
        if (entry.templateName.find(name) == name.npos) continue;
        // An entry that failed to load is tried again at the next request.
        if (!entry.tfSpawned) Load(entry);
        if (entry.tfSpawned) entry.tfSpawned->SetActive(true);
        return entry.tfSpawned.Get();
    }
    return nullptr;
}

void UIPooling::Load(UIPoolObject& entry) {
    const std::string path = strRoot + '/' + entry.templateName;
    entry.tfSpawned = Template::Find(path).InstantiateHidden(tfParent.Get());
    if (!entry.tfSpawned) Log::Debug("The template {} could not be loaded", path);
}

GM_COMPONENT(UIPooling);

}  // namespace gm
