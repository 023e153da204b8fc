/*
 * Recovers enumerator names from compiler-written signatures, one for each candidate value.
 */
#include "engine/base/EnumNames.h"

#include <cctype>

namespace tide::detail {

std::vector<Enumerator> ReadEnumerators(std::initializer_list<const char*> signatures) {
    std::vector<Enumerator> enumerators;
    int index = 0;
    for (std::string_view signature : signatures) {
        signature = signature.substr(0, signature.rfind(']'));
        // "Colour::Red" leaves "Red", while "(Colour)7" leaves "7", which starts with no letter
        // and is dropped.
        const std::string_view name = signature.substr(signature.find_last_of(":)") + 1);
        if (std::isalpha(static_cast<unsigned char>(name.front()))) {
            enumerators.push_back({CandidateValue(index), name});
        }
        // Dropped candidates count too, since the position determines the value.
        ++index;
    }
    return enumerators;
}

} // namespace tide::detail
