#include "engine/base/RunLocal.h"

#include <vector>

namespace tide::detail {

namespace {

struct Entry {
    void* variable;
    RunLocalReset reset;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void RegisterRunLocal(void* variable, RunLocalReset reset) {
    Entries().push_back({variable, reset});
}

void ResetRunLocals() {
    // A destructor may bring another value back to life, which then goes next.
    while (!Entries().empty()) {
        const Entry entry = Entries().back();
        Entries().pop_back();
        entry.reset(entry.variable);
    }
}

} // namespace tide::detail
