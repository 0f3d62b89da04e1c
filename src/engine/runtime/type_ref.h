#pragma once
// A reference from code to an entity type by its name. Code declares each reference once, as a
// constant beside the class it names; every reference alive when a type registry binds its
// manifests is resolved then, and a name that no manifest defines stops the game at start with a
// message naming it, instead of a lookup that quietly finds nothing later. A resolved reference
// is looked up by its slot, an index, with no string compare.
//
//   inline const runtime::TypeRef kRoverType{"obj_luno_model"};
//   room().first(kRoverType);  room().create(kRoverType, x, y);  entity.isA(kRoverType);
#include <cstddef>
#include <string>
#include <vector>

namespace regolith::runtime {

class TypeRef {
  public:
    explicit TypeRef(std::string name);
    ~TypeRef();
    TypeRef(const TypeRef&) = delete;
    TypeRef& operator=(const TypeRef&) = delete;

    const std::string& name() const { return name_; }
    std::size_t slot() const { return slot_; }

    // Every reference by slot; the slot of one that is gone holds null. Slots are never reused.
    static const std::vector<const TypeRef*>& declared();

  private:
    std::string name_;
    std::size_t slot_;
};

}  // namespace regolith::runtime
