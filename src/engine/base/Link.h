#pragma once

#include "engine/base/Ref.h"

#include <string_view>
#include <vector>

namespace tide {

class AnyLink;

/// An object whose public fields an author sets: a component or an asset.
class Authored : public Object {
public:
    /// The names of the `Link` fields that point at nothing, in the order of their declaration.
    [[nodiscard]] std::vector<std::string_view> FindEmptyLinks() const;

private:
    friend class AnyLink;
    const AnyLink* _lastLink = nullptr;
};

/// The part of a `Link` by which its owner lists it.
class AnyLink {
public:
    AnyLink(const AnyLink&) = delete;
    AnyLink& operator=(const AnyLink&) = delete;

protected:
    AnyLink(Authored& owner, const char* name) : _name(name), _previous(owner._lastLink) {
        owner._lastLink = this;
    }
    ~AnyLink() = default;

    [[noreturn]] void ThrowEmpty() const;

private:
    friend class Authored;
    [[nodiscard]] virtual bool IsSet() const = 0;

    const char* _name;
    const AnyLink* _previous;
};

/// A reference that an author must set; the content check reports it when empty. An optional one is a `Ref`.
///
///     Link<Image> progressImage{this, "progressImage"};
template <class T> class Link final : public Ref<T>, private AnyLink {
public:
    Link(Authored* owner, const char* name) : AnyLink(*owner, name) {}

    Link& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        return *this;
    }
    Link& operator=(const Link& other) { return *this = static_cast<const Ref<T>&>(other); }

    /// As for `Ref`, but the error names the field.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!IsSet()) {
            ThrowEmpty();
        }
        return *this->Get();
    }

private:
    [[nodiscard]] bool IsSet() const override { return static_cast<bool>(*this); }
};

} // namespace tide
