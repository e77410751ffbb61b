#pragma once

#include "core/utility/ILiveContent.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"

namespace gm {

// A registry of named templates. It keeps one hidden instance of each, which stands for the template in searches.
// Without a registry in the scene, every operation gives null or an empty list.
class Content : public ComponentAssistant<Content> {
public:
    struct Item {
        Template item;
        Ref<Node> model;

        void Describe(Fields& f);
    };

    std::vector<Item> cItems;
    // The build symbols that SDSMask asks for.
    std::vector<std::string> SDSymbols;

    void Describe(Fields& f) override;
    // Drops the items without a template. Throws when two templates have one name.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    static Node* GetTemplate(std::string_view key);

    template <class T>
    static T* GetTemplate(std::string_view key) {
        return PartOf<T>(GetTemplate(key));
    }

    template <class T>
    static std::vector<T*> GetTemplateList(const ILiveContent::Condition<T>& condition = {}) {
        std::vector<T*> found;
        for (const Item& each : Items())
            if (T* part = PartOf<T>(each.model.Get()); part && (!condition || condition(*part))) found.push_back(part);
        return found;
    }

    template <class T>
    static T* GetTemplate(const ILiveContent::Condition<T>& condition = {}) {
        const auto found = GetTemplateList<T>(condition);
        return found.empty() ? nullptr : found.front();
    }

    // A plain copy of a template, by its name or by the kind that it carries.
    static Node* GetItem(std::string_view key);
    static Node* GetItem(std::string_view key, Vec2 position, float rotation = 0);

    template <class T>
    static T* GetItem(std::string_view key, auto... placement) {
        return PartOf<T>(GetItem(key, placement...));
    }

    template <class T>
    static T* GetItem() {
        const T* model = GetTemplate<T>();
        return model ? PartOf<T>(Copy(model->node)) : nullptr;
    }

    // A live copy of the template of that name. Throws when there is none.
    template <std::derived_from<ILiveContent> T = ILiveContent>
    static T* Emit(std::string_view name) {
        return main() ? EmitFrom<T>(Named(name)) : nullptr;
    }

    // A live copy of a template, or of the template of a live object; else of the first that carries the kind.
    // Throws for an object that is neither.
    template <std::derived_from<ILiveContent> T>
    static T* Emit(const T* reference = nullptr) {
        if (!reference) reference = GetTemplate<T>();
        return main() && reference ? EmitFrom<T>(TemplateOf(*reference)) : nullptr;
    }

private:
    void Created() override { Items(); }

    static std::span<const Item> Items();
    static Node& Named(std::string_view name);
    static Node& TemplateOf(const ILiveContent& reference);
    static Node* Copy(const Node* model);

    template <class T>
    static T* PartOf(Node* node) {
        return node ? node->Get<T>() : nullptr;
    }

    template <class T>
    static T* EmitFrom(Node& model) {
        T* copy = model.Get<T>() ? PartOf<T>(Copy(&model)) : nullptr;
        if (!copy) return nullptr;
        copy->original = &model;
        ILiveContent::Add(*copy);
        return copy;
    }

    bool initialized = false;
};

}  // namespace gm
