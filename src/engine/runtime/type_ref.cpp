#include "engine/runtime/type_ref.h"

namespace regolith::runtime {

namespace {
// A function's own static, so that references made during static initialisation, in whatever
// order the files come, always find the list made.
std::vector<const TypeRef*>& references() {
    static std::vector<const TypeRef*> list;
    return list;
}
}  // namespace

TypeRef::TypeRef(std::string name) : name_(std::move(name)), slot_(references().size()) {
    references().push_back(this);
}

TypeRef::~TypeRef() {
    references()[slot_] = nullptr;
}

const std::vector<const TypeRef*>& TypeRef::declared() {
    return references();
}

}  // namespace regolith::runtime
