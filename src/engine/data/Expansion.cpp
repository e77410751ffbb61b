/*
 * LoadExpanded keeps one finished tree per file, and Expand does the work by recursion, appending
 * zero or more elements to a list. A widget, an include and the file itself all pass through
 * ExpandUse, which builds variables from parameters and expands a body in a fresh Scope. Children
 * given to a use are expanded in the caller's scope beforehand, then moved into slots or onto the
 * body's root.
 */
#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/data/Document.h"
#include "engine/data/Fields.h"
#include "engine/data/Variables.h"

// Turns a document into plain elements: variables, conditions, repeats, styles, widgets and includes are worked out.
namespace gm {
namespace {

// Bounds both chains of styles and nested uses, which could otherwise lead back to themselves for
// ever.
constexpr int DeepestNesting = 32;

// A use starts a new Scope, so the caller's variables are not seen in the body unless they are
// passed as parameters.
struct Scope {
    const Document* document;
    Variables variables;
    // The widget being expanded, inside which its own name means the component, and the children given to it.
    const Element* widget = nullptr;
    // Points at the children held by the running ExpandUse call. Copies of the scope share that
    // list, so what one slot takes is gone for the others.
    std::vector<Element>* given = nullptr;
    int depth = 0;
};

void Expand(const Element& source, const Scope& scope, std::vector<Element>& into);

std::vector<Element> ExpandChildren(const Element& source, const Scope& scope) {
    std::vector<Element> children;
    // A <With> is a row of data for ExpandRepeat and never becomes output.
    for (const Element& child : source.children)
        if (child.tag != "With") Expand(child, scope, children);
    return children;
}

// The element without its children. An attribute whose variables leave it empty is left out.
Element Substituted(const Element& source, const Scope& scope) {
    Element element{.tag = source.tag, .place = source.place};
    for (const auto& [name, written] : source.attributes) {
        const auto value = Substitute(written, scope.variables);
        if (!value) Log::Error("{}: cannot work out \"{}\"", source.place, written);
        // Text written as "" stays, while text that became empty through substitution is dropped,
        // so that the reader treats the field as not given.
        if (value && (!value->empty() || written.empty())) element.attributes.push_back({name, *value});
    }
    return element;
}

bool TakeConditions(const Element& source, Element& element) {
    const auto holds = [](const std::optional<std::string>& text) { return text && *text != "false" && *text != "0"; };
    // The source is asked as well, because Substituted drops a condition that came out empty: such
    // an "if" counts as false, whereas an element without "if" is wanted.
    const bool wanted = holds(element.Take("if")) || !source.Find("if");
    return !holds(element.Take("unless")) && wanted;
}

// The element's own attributes win over its styles, and a later style over an earlier one.
void ApplyStyles(Element& element, const Document& document, int depth = 0) {
    const std::string list = element.Take("style").value_or("");
    const auto names = SplitList(list);
    // Walked from the last style to the first, adding just what is still missing. With styles a
    // and then b that both set color, b's color goes in first and a's is skipped.
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        const auto found = document.Find("Style", *name);
        if (!found.element || depth > DeepestNesting) {
            Log::Error("{}: there is no style \"{}\"", element.place, *name);
            continue;
        }
        // A copy, since the definition belongs to a cached document. Its name goes, or it would
        // become the name of the element.
        Element style = *found.element;
        style.Take("name");
        // The style may build on others, which are looked up from the file that defines it.
        ApplyStyles(style, *found.home, depth + 1);
        for (auto& attribute : style.attributes)
            if (!element.Find(attribute.name)) element.attributes.push_back(std::move(attribute));
    }
}

// The repeat gives the substituted "count" and "as", while the source gives the unexpanded
// children, which must be worked out anew for each row.
void ExpandRepeat(const Element& source, const Element& repeat, const Scope& scope, std::vector<Element>& into) {
    std::vector<Element> rows;
    for (const Element& child : source.children)
        if (child.tag == "With") rows.push_back(Substituted(child, scope));
    // The count cuts or extends the rows: two <With> rows and a count of 3 give a third row with
    // nothing but its index. A negative count gives none.
    if (int count = 0; repeat.Find("count") && Parse(*repeat.Find("count"), count)) rows.resize(std::max(count, 0));
    // A copy, so the index and the row's values end with the repeat.
    Scope inner = scope;
    for (size_t i = 0; i < rows.size(); ++i) {
        inner.variables[repeat.Find("as") ? *repeat.Find("as") : "i"] = std::to_string(i);
        for (const auto& [name, value] : rows[i].attributes) inner.variables[name] = value;
        std::ranges::move(ExpandChildren(source, inner), std::back_inserter(into));
    }
}

void FillSlot(const Element& slot, const Scope& scope, std::vector<Element>& into) {
    if (!scope.given) return;
    const std::string* name = slot.Find("name");
    std::vector<Element> left;
    // The given children are already expanded and are moved as they are. Fields fit no slot; they
    // stay behind with the unmatched nodes, and ExpandUse hands both to the root.
    for (Element& child : *scope.given) {
        const std::string* wanted = child.Find("slot");
        const bool fits = !child.IsField() && (name ? wanted && *wanted == *name : !wanted);
        if (fits) child.Take("slot");
        (fits ? into : left).push_back(std::move(child));
    }
    *scope.given = std::move(left);
}

// Expands the body for one use. What the use gives beyond the parameters and the slots goes to the body's root.
void ExpandUse(Element use, const Element& params, const Element& body, Scope inner, std::vector<Element>& into) {
    if (inner.depth > DeepestNesting) return Log::Error("{}: <{}> contains itself", use.place, use.tag);
    // Taking a parameter out keeps it from reaching the root as an attribute as well. For a
    // widget, params is the <Widget> element itself, whose "name" is the widget's own; a "name" on
    // the use therefore passes on to the root.
    for (const auto& [name, fallback] : params.attributes)
        if (name != "name") inner.variables[name] = use.Take(name).value_or(fallback);
    inner.given = &use.children;
    // Offered before the body is expanded, so that a root which is itself a widget receives them as parameters.
    Element root = body;
    for (auto& [name, value] : use.attributes) {
        // Components add up where other attributes replace: a root with component "A" and a use
        // with component "B" give "A B".
        const std::string* own = name == "component" ? root.Find(name) : nullptr;
        root.Set(name, own ? *own + ' ' + value : std::move(value));
    }
    root.place = use.place;
    const size_t first = into.size();
    Expand(root, inner, into);
    // The leftovers go to the last element that the root produced. If a condition removed the
    // root, they are dropped with it.
    if (into.size() > first) std::ranges::move(use.children, std::back_inserter(into.back().children));
}

void ExpandInclude(Element use, const Scope& scope, std::vector<Element>& into) {
    const std::string path = use.Take("template").value_or("") + ".xml";
    if (!Assets::Exists(path)) return Log::Error("{}: there is no template \"{}\"", use.place, path);
    if (const Document* document = Document::Load(path))
        ExpandUse(std::move(use), document->Params(), document->Root(),
                  {.document = document, .depth = scope.depth + 1}, into);
}

void Expand(const Element& source, const Scope& scope, std::vector<Element>& into) {
    // Substitution comes first, because conditions, paths and parameters all read finished values.
    // Conditions come before the children, so an unwanted branch is never expanded.
    Element element = Substituted(source, scope);
    if (!TakeConditions(source, element)) return;
    // Repeat and Slot leave before the children are expanded: a repeat needs them unexpanded.
    if (element.tag == "Repeat") return ExpandRepeat(source, element, scope, into);
    if (element.tag == "Slot") return FillSlot(element, scope, into);
    // Styles come before the widget is looked up, so that a style can set the widget's parameters.
    ApplyStyles(element, *scope.document);
    element.children = ExpandChildren(source, scope);
    if (element.tag == "Include") return ExpandInclude(std::move(element), scope, into);
    const auto [widget, home] = scope.document->Find("Widget", element.tag);
    // Inside a widget called Button, <Button> is a plain element. A longer loop, where A uses B
    // and B uses A, is stopped by the depth.
    if (!widget || widget == scope.widget) return into.push_back(std::move(element));
    if (widget->children.size() != 1) return Log::Error("{}: a widget must hold exactly one element", widget->place);
    ExpandUse(std::move(element), *widget, widget->children.front(),
              {.document = home, .widget = widget, .depth = scope.depth + 1}, into);
}

std::optional<Element> ExpandFile(const std::string& path) {
    if (path.ends_with(".json")) return ReadElement(path);
    const Document* document = Document::Load(path);
    if (!document) return std::nullopt;
    std::vector<Element> roots;
    // The file is treated as a use that gives nothing, so its parameters take their defaults.
    ExpandUse({.place = document->Root().place}, document->Params(), document->Root(), {document}, roots);
    if (roots.empty()) return std::nullopt;
    return std::move(roots.front());
}

}  // namespace

const Element* LoadExpanded(const std::string& path) {
    static std::map<std::string, std::optional<Element>> expanded;
    const auto [entry, isNew] = expanded.try_emplace(Assets::FullPath(path));
    // Run once per file; a failure is kept as an empty entry and gives null from then on.
    if (isNew) entry->second = ExpandFile(path);
    return entry->second ? &*entry->second : nullptr;
}

}  // namespace gm
