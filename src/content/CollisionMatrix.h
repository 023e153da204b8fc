#pragma once

namespace tide {

/// Says which layers meet: which stop a character, and which a trigger hears of. Queries ignore it.
void DefineCollisionMatrix();

} // namespace tide
