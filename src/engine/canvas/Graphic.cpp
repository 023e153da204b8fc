/*
 * Gives each graphic a fresh, higher number as it is enabled, and marks its layout dirty.
 */
#include "engine/canvas/Graphic.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {

RunLocal<std::uint64_t> shownCount;

} // namespace

std::uint64_t Graphic::CountShown() {
    return *shownCount;
}

void Graphic::OnEnable() {
    _shownNumber = ++*shownCount;
    MarkLayoutDirty();
}

} // namespace tide
