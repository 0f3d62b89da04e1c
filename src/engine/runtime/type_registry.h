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
#include "engine/runtime/type_ref.h"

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
    void registerClass(const TypeRef& type, EntityFactory factory) {
        registerClass(type.name(), std::move(factory));
    }
    template <class T, class Name>
    void registerClass(const Name& type) {
        registerClass(type, [] { return std::make_unique<T>(); });
    }

    // Builds the type table from the manifests and resolves every TypeRef; throws ContentError
    // naming `manifestFolder` and the type when a class or a reference names a type that no
    // manifest defines.
    void bind(const content::Manifests& manifests, const std::string& manifestFolder);

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo& get(std::string_view name) const;  // throws ContentError naming the type
    // The type a reference resolved to when the manifests were bound.
    const TypeInfo& resolve(const TypeRef& type) const;
    std::size_t size() const { return types_.size(); }
    const TypeInfo& at(std::size_t index) const { return *types_[index]; }

  private:
    std::map<std::string, EntityFactory, std::less<>> classes_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::vector<const TypeInfo*> byRef_;  // by TypeRef slot
};

}  // namespace regolith::runtime
