#pragma once
// Entity types by the names that rooms use. Each type may have a C++ class (registered by game
// code) and a manifest entry (sprite, depth, body, parent). "Every entity of a type" includes the
// types derived from it, so each type knows its ancestors.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/manifests.h"

namespace regolith::runtime {

class Entity;
using EntityFactory = std::function<std::unique_ptr<Entity>()>;

struct TypeInfo {
    std::string name;
    int index = 0;
    const TypeInfo* parent = nullptr;
    const content::EntityTypeDesc* desc = nullptr;  // manifest entry
    EntityFactory factory;                          // empty: a plain Entity
    std::vector<bool> isDescendantOf;               // by type index, includes itself

    bool isA(const TypeInfo& other) const { return isDescendantOf[other.index]; }
};

class TypeRegistry {
  public:
    // Game code registers its classes before the manifests are bound.
    void registerClass(const std::string& name, EntityFactory factory);
    template <class T>
    void registerClass(const std::string& name) {
        registerClass(name, [] { return std::make_unique<T>(); });
    }

    // Builds the type table from the manifest; throws ContentError when a class has no entry.
    void bind(const content::Manifests& manifests, const std::string& manifestFile);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo& get(std::string_view name) const;  // throws ContentError naming the type
    std::size_t size() const { return types_.size(); }
    const TypeInfo& at(std::size_t index) const { return *types_[index]; }

  private:
    std::map<std::string, EntityFactory, std::less<>> classes_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

}  // namespace regolith::runtime
