/*
 * Joins the manifests' entity types with the classes that game code registered, and answers
 * lookups by name or reference. bind() works in passes that build on each other: the table and its
 * name index, then parents, then ancestor flags, then reference slots. find() reports an unknown
 * name with null, while get() and resolve() throw.
 */
#include "engine/runtime/type_registry.h"

#include "engine/content/content_error.h"
#include "engine/runtime/entity.h"

namespace regolith::runtime {

void TypeRegistry::registerClass(const std::string& name, EntityFactory factory) {
    classes_[name] = std::move(factory);
}

void TypeRegistry::bind(const content::Manifests& manifests, const std::string& manifestFolder) {
    types_.clear();
    byName_.clear();
    for (auto& [name, desc] : manifests.types) {
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->index = static_cast<int>(types_.size());
        // Points into the caller's manifests, which therefore have to outlive the use of this
        // table.
        info->desc = &desc;
        if (auto it = classes_.find(name); it != classes_.end()) info->factory = it->second;
        byName_[name] = info.get();
        types_.push_back(std::move(info));
    }
    for (auto& [name, factory] : classes_)
        if (!byName_.count(name))
            throw content::ContentError(manifestFolder + ": entity type '" + name +
                                        "' has a class in the game but no type manifest defines it");
    // Parents need a pass of their own, since a type may be listed before its parent. A parent
    // with no entry makes at() throw std::out_of_range.
    for (auto& info : types_)
        if (!info->desc->parent.empty()) info->parent = byName_.at(info->desc->parent);
    // If type 1 derives from type 0 and type 2 from type 1, type 2 gets true, true, true and type
    // 0 gets true, false, false.
    for (auto& info : types_) {
        info->isDescendantOf.assign(types_.size(), false);
        for (const TypeInfo* t = info.get(); t != nullptr; t = t->parent)
            info->isDescendantOf[t->index] = true;
    }
    const std::vector<const TypeRef*>& refs = TypeRef::declared();
    byRef_.assign(refs.size(), nullptr);
    for (std::size_t slot = 0; slot < refs.size(); ++slot) {
        if (refs[slot] == nullptr) continue;
        byRef_[slot] = find(refs[slot]->name());
        if (byRef_[slot] == nullptr)
            throw content::ContentError(manifestFolder + ": the game names the entity type '" +
                                        refs[slot]->name() + "', which no type manifest defines");
    }
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::resolve(const TypeRef& type) const {
    // A reference made after binding has a slot past the table's end, so the size is tested before
    // indexing.
    if (type.slot() < byRef_.size() && byRef_[type.slot()] != nullptr) return *byRef_[type.slot()];
    // Only a reference made after the manifests were bound gets here: references are constants.
    throw content::ContentError("the entity type reference '" + type.name() +
                                "' was made after the types were bound");
}

const TypeInfo& TypeRegistry::get(std::string_view name) const {
    if (const TypeInfo* t = find(name)) return *t;
    throw content::ContentError("unknown entity type '" + std::string(name) + "'");
}

}  // namespace regolith::runtime
