#pragma once

namespace tide {

class Image;
class Text;

/// Fills the bar to `share`, and writes the same as a whole percentage.
void ShowOnGauge(Image& bar, Text& text, float share);
/// Fills the bar to `count` of `most`, and writes both: fuel is read in its own units wherever it is shown.
void ShowCountOnGauge(Image& bar, Text& text, int count, int most);

} // namespace tide
