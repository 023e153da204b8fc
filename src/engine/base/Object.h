#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

namespace tide {

/// Root of every class that a `Value` can cast to its bases and across to its interfaces.
class Castable {
public:
    virtual ~Castable() = default;
};

/// Names one `Object` for good: its slot is reused, its generation never. The default names nothing.
struct ObjectHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] bool IsNull() const { return slot == 0; }
    auto operator<=>(const ObjectHandle&) const = default;
};

/// Something with an identity, which a `Ref` can point at and which can own callbacks.
/// Objects are made, used and destroyed on the game thread only.
class Object : public Castable {
public:
    Object();
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectHandle GetHandle() const { return _handle; }

    /// True between a deferred destruction and the end of the frame, when the memory is freed.
    [[nodiscard]] bool IsDestroyed() const { return !_handle.IsAlive(); }

    /// The name of the run-time class, without namespaces.
    [[nodiscard]] std::string GetClassName() const;

    [[nodiscard]] static std::size_t CountAlive();

protected:
    /// Empties every `Ref` to this object and silences its callbacks, ahead of the destructor.
    void Retire();

private:
    ObjectHandle _handle;
};

/// The name of a class without namespaces or template arguments: "GameLoader".
std::string ShortNameOf(const std::type_info& type);

/// The name of a class as written inside our namespace: "models::EnemyConfig".
std::string NameOf(const std::type_info& type);

} // namespace tide
