/*
 * Shares one counted body among all copies of a callback; the last copy deletes it. The count is a
 * plain int, so copies must not be made or dropped on several threads at once.
 */
#include "engine/base/Callback.h"

namespace tide::detail {

AnyCallback::AnyCallback(const AnyCallback& other) : _body(other._body) {
    if (_body) {
        ++_body->uses;
    }
}

AnyCallback::AnyCallback(AnyCallback&& other) noexcept : _body(std::exchange(other._body, nullptr)) {}

AnyCallback& AnyCallback::operator=(AnyCallback other) noexcept {
    // The old body leaves with the by-value parameter, which also makes self-assignment harmless.
    std::swap(_body, other._body);
    return *this;
}

AnyCallback::~AnyCallback() {
    if (_body && --_body->uses == 0) {
        delete _body;
    }
}

AnyCallback::operator bool() const {
    return _body && (_body->owner.IsNull() || _body->owner.IsAlive());
}

bool AnyCallback::operator==(const AnyCallback& other) const {
    if (_body == other._body) {
        return true;
    }
    // Closures carry no method key, so they match only by sharing a body.
    return _body && other._body && _body->method != MethodKey{} && _body->method == other._body->method &&
           _body->owner == other._body->owner;
}

void AnyCallback::Adopt(CallbackBody* body, ObjectHandle owner, const MethodKey& method) {
    _body = body;
    _body->owner = owner;
    _body->method = method;
}

} // namespace tide::detail
