/*
 * Keeps one count for all canvas elements, raised as they come and go, against which caches check
 * themselves.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/base/RunLocal.h"
#include "engine/canvas/Layout.h"

namespace tide {

namespace {

RunLocal<std::uint64_t> generation;

} // namespace

CanvasElement::CanvasElement() {
    MarkStructureChanged();
}

// Peek is used because dereferencing would make the count anew after its reset.
CanvasElement::~CanvasElement() {
    // The run may already be over.
    if (std::uint64_t* count = generation.Peek()) {
        ++*count;
    }
}

std::uint64_t CanvasElement::GetGeneration() {
    return *generation;
}

void CanvasElement::MarkLayoutDirty() const {
    Layout::MarkDirty(GetNode());
}

void CanvasElement::MarkStructureChanged() {
    ++*generation;
}

} // namespace tide
