/*
 * Computes the MD5 digest of a text as four words. `Pad` lays the text out in blocks, and `Absorb`
 * works one block into the digest in 64 steps, with `Mix` supplying the round's function and
 * message word. Blocks must go in order, since each starts from the digest of those before it.
 */
#include "game/core/utilities/Md5.h"

#include <bit>
#include <cmath>
#include <span>
#include <vector>

namespace tide {

namespace {

using Word = std::uint32_t;
using Digest = std::array<Word, 4>;

constexpr std::size_t BLOCK_WORDS = 16;
constexpr std::size_t STEPS = 64;
constexpr int ROTATIONS[4][4]{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The text, a set bit, zeros, and the length in bits, in whole blocks.
std::vector<Word> Pad(std::string_view text) {
    // Room for eight bytes of length and at least one for the set bit: 55 characters fill one
    // block exactly, and 56 take two.
    std::vector<Word> words(((text.size() + 8) / 64 + 1) * BLOCK_WORDS);
    for (std::size_t index = 0; index <= text.size(); ++index) {
        // The loop runs one past the text to write the 0x80. Without the unsigned cast, a byte
        // above 0x7F could sign-extend over its neighbours in the word.
        const Word byte = index < text.size() ? static_cast<unsigned char>(text[index]) : 0x80;
        // Lowest byte first, whatever the machine's own order: byte 5 goes to word 1, shifted by
        // 8.
        words[index / 4] |= byte << (index % 4 * 8);
    }
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    words[words.size() - 2] = static_cast<Word>(bits);
    words.back() = static_cast<Word>(bits >> 32);
    return words;
}

Word Mix(std::size_t step, Word b, Word c, Word d, std::span<const Word> block) {
    switch (step / BLOCK_WORDS) {
    case 0:
        return ((b & c) | (~b & d)) + block[step];
    case 1:
        // Each round visits all sixteen words in an order of its own; here step 16 reads word 81 %
        // 16 = 1.
        return ((d & b) | (~d & c)) + block[(5 * step + 1) % BLOCK_WORDS];
    case 2:
        return (b ^ c ^ d) + block[(3 * step + 5) % BLOCK_WORDS];
    default:
        return (c ^ (b | ~d)) + block[7 * step % BLOCK_WORDS];
    }
}

Digest Absorb(const Digest& before, std::span<const Word> block) {
    Digest state = before;
    for (std::size_t step = 0; step < STEPS; ++step) {
        const auto [a, b, c, d] = state;
        // The step's constant is worked out instead of tabled: the sine of step + 1 radians,
        // scaled by 2 to the 32nd and cut to a whole number.
        const auto sine =
            static_cast<Word>(std::ldexp(std::abs(std::sin(static_cast<double>(step + 1))), 32));
        const Word sum = a + sine + Mix(step, b, c, d, block);
        state = {d, b + std::rotl(sum, ROTATIONS[step / BLOCK_WORDS][step % 4]), b, c};
    }
    // Unsigned sums wrap at 32 bits, as the algorithm requires.
    return {before[0] + state[0], before[1] + state[1], before[2] + state[2], before[3] + state[3]};
}

} // namespace

Digest Md5(std::string_view text) {
    const std::vector<Word> words = Pad(text);
    Digest digest{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    for (std::size_t first = 0; first < words.size(); first += BLOCK_WORDS) {
        digest = Absorb(digest, std::span(words).subspan(first, BLOCK_WORDS));
    }
    return digest;
}

} // namespace tide
