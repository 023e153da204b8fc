#pragma once

namespace tide {

/// The templates of the clothes and bags, each made to fit its mount on the hero's figure.
void RegisterWornItems();

} // namespace tide
