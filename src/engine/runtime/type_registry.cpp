#include "engine/runtime/type_registry.h"

#include "engine/content/content_error.h"
#include "engine/runtime/entity.h"

namespace regolith::runtime {

void TypeRegistry::registerClass(const std::string& name, EntityFactory factory) {
    classes_[name] = std::move(factory);
}

void TypeRegistry::bind(const content::Manifests& manifests, const std::string& manifestFile) {
    types_.clear();
    byName_.clear();
    for (auto& [name, desc] : manifests.types) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->index = static_cast<int>(types_.size());
        info->desc = &desc;
        if (auto it = classes_.find(name); it != classes_.end()) info->factory = it->second;
        byName_[name] = info.get();
        types_.push_back(std::move(info));
    }
    for (auto& [name, factory] : classes_)
        if (!byName_.count(name))
            throw content::ContentError(manifestFile + ": entity type '" + name + "' has no entry");
    for (auto& info : types_)
        if (!info->desc->parent.empty()) info->parent = byName_.at(info->desc->parent);
    for (auto& info : types_) {
        info->isDescendantOf.assign(types_.size(), false);
        for (const TypeInfo* t = info.get(); t != nullptr; t = t->parent)
            info->isDescendantOf[t->index] = true;
    }
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::get(std::string_view name) const {
    if (const TypeInfo* t = find(name)) return *t;
    throw content::ContentError("unknown entity type '" + std::string(name) + "'");
}

}  // namespace regolith::runtime
