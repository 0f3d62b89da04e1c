#include "engine/render/leak_attribution.h"

#if defined(__SANITIZE_ADDRESS__)
#define REGOLITH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REGOLITH_ASAN 1
#endif
#endif

#ifdef REGOLITH_ASAN
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>
#endif

namespace regolith::render {

void keepLoadedLibrariesMappedForLeakChecks() {
#ifdef REGOLITH_ASAN
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* out) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Outside the iteration, which holds the loader's lock. The handles are never closed: that is
    // the point.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace regolith::render
