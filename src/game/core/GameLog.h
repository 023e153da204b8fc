#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace tide {

/// Writes lines of the form "[Sender] message" to the engine's log.
class GameLog {
public:
    /// The tag of a line: the class of an object (`this`), a class (`typeid(Board)`) or a name.
    struct Sender {
        template <class T>
        requires std::is_class_v<T> Sender(const T* object) : Sender(object ? typeid(*object) : typeid(T)) {}
        Sender(const std::type_info& type);
        Sender(const char* text) : name(text) {}
        Sender(std::string text) : name(std::move(text)) {}

        std::string name;
    };

    static void Info(const Sender& sender, std::string_view message);
    static void Warning(const Sender& sender, std::string_view message);
    static void Error(const Sender& sender, std::string_view message);
};

} // namespace tide
