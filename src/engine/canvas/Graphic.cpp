#include "engine/canvas/Graphic.h"

#include "engine/base/RunLocal.h"
#include "engine/base/Time.h"

namespace tide {

namespace {

RunLocal<std::uint64_t> shownCount;

} // namespace

std::uint64_t Graphic::CountShown() {
    return *shownCount;
}

void Graphic::OnEnable() {
    _shownNumber = ++*shownCount;
    _shownFrame = Time::GetFrameCount();
    MarkLayoutDirty();
}

} // namespace tide
