#pragma once

namespace tide {

class Image;
class Text;

/// Fills the bar to `share`, and writes the same as a whole percentage.
void ShowOnGauge(Image& bar, Text& text, float share);

} // namespace tide
