/*
 * Builds status entries and hook actions as plain values and sets hook fields by name. Each
 * SetValue overload knows only the fields of its own value type, so a name that belongs to the
 * other overload is rejected like an unknown one.
 */
#include "game/data/rules/inventory/ModelFactories.h"

#include <stdexcept>

namespace tide {

namespace {

[[noreturn]] void ThrowNoSuchField(std::string_view name) {
    throw std::invalid_argument("A hook action has no such field of that type: " + std::string(name));
}

} // namespace

models::StatusChange StatusChangeExtension::Create(HeroStatType type, int value) {
    models::StatusChange change;
    change.type = type;
    change.value = value;
    return change;
}

models::ItemActionHook ItemActionHookExtension::Create(float radius, Vec3 offset, float distance) {
    models::ItemActionHook hook;
    hook.radius = radius;
    hook.offset = offset;
    hook.distance = distance;
    return hook;
}

// Names are compared exactly, so "radius" throws. The action is unchanged after a throw.
void ItemActionHookExtension::SetValue(models::ItemActionHook& action, std::string_view name, float value) {
    if (name == "Radius") {
        action.radius = value;
    } else if (name == "Distance") {
        action.distance = value;
    } else {
        ThrowNoSuchField(name);
    }
}

void ItemActionHookExtension::SetValue(models::ItemActionHook& action, std::string_view name, Vec3 value) {
    if (name != "Offset") {
        ThrowNoSuchField(name);
    }
    action.offset = value;
}

} // namespace tide
