/*
 * Gives objects their identity through a table of slots, each with a generation. A handle is alive
 * while its generation equals the one in its slot, so retiring an object raises that number and
 * frees the slot for another. Class names come from the demangled run-time type.
 */
#include "engine/base/Object.h"

#include "engine/base/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tide {

namespace {

/// The current generation of every slot. It outlasts each run, so no handle of one run is alive in the next.
struct SlotTable {
    std::vector<std::uint32_t> generations{1}; ///< Slot 0 is never handed out, and matches no handle.
    std::vector<std::uint32_t> freeSlots;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

void EraseAll(std::string& text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
}

} // namespace

bool ObjectHandle::IsAlive() const {
    return Slots().generations[slot] == generation;
}

Object::Object() {
    SlotTable& table = Slots();
    if (table.freeSlots.empty()) {
        _handle.slot = static_cast<std::uint32_t>(table.generations.size());
        table.generations.push_back(1);
    } else {
        _handle.slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    // `Retire` has already raised the generation of a reused slot, so older handles to it do not
    // match.
    _handle.generation = table.generations[_handle.slot];
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // An object retired early comes here again from its destructor, when the slot may belong to
    // another object; the test stops a second release.
    if (_handle.IsAlive()) {
        ++Slots().generations[_handle.slot];
        Slots().freeSlots.push_back(_handle.slot);
    }
}

std::string Object::GetClassName() const {
    return ShortNameOf(typeid(*this));
}

std::size_t Object::CountAlive() {
    // The 1 is slot 0: 5 slots with 2 free make 2 alive.
    return Slots().generations.size() - Slots().freeSlots.size() - 1;
}

std::string NameOf(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    EraseAll(name, "tide::");
    EraseAll(name, "(anonymous namespace)::");
    return name;
}

std::string ShortNameOf(const std::type_info& type) {
    std::string name = NameOf(type);
    // Template arguments go first, since they may hold colons: "models::Pool<a::B>" becomes
    // "models::Pool", then "Pool".
    name = name.substr(0, name.find('<'));
    const auto lastColon = name.rfind(':');
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

void detail::ThrowEmptyRef() {
    throw std::logic_error("Used a reference that is unset or whose object was destroyed");
}

} // namespace tide
