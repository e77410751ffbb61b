#pragma once

#include "engine/scene/Component.h"

namespace gm {

// Keeps one instance of each listed screen or dialog template, made on first use and hidden rather than destroyed.
class UIPooling : public Component {
public:
    void Describe(Fields& f) override;

    // Shows the first entry whose name contains the given one. Null when there is none or it cannot be loaded.
    Node* Spawn(std::string_view name);
    static void Despawn(Node& instance) { instance.SetActive(false); }

private:
    struct UIPoolObject {
        std::string templateName;
        bool preInstance = false;
        Ref<Node> tfSpawned;

        void Describe(Fields& f);
    };

    void Created() override;
    void Load(UIPoolObject& entry);

    std::string strRoot;
    Ref<Node> tfParent;
    std::vector<UIPoolObject> uIPoolObjects;
};

}  // namespace gm
