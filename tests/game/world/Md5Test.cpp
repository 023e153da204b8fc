#include "game/core/utilities/Md5.h"

#include <gtest/gtest.h>
#include <string>

namespace tide {

TEST(Md5Test, MatchesKnownDigests) {
    EXPECT_EQ(Md5("").front(), 0xD98C1DD4u);
    EXPECT_EQ(Md5("abc").front(), 0x98500190u);
    EXPECT_EQ(Md5(std::string(56, 'a')).front(), 0xC78A0C3Bu); // The padding needs a block of its own.
}

} // namespace tide
