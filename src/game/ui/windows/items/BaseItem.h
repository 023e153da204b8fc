#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace tide {

class Image;
class Sprite;
class Text;

/// The looks of an item: an icon that is loaded by name, a background and up to two texts. The view is
/// emptied by hiding the background's node, so the icon belongs inside it.
class BaseItem : public Component {
public:
    Link<Image> image{this, "image"};
    Ref<Image> bg;
    Ref<Text> text; ///< As a rule a count.
    Ref<Text> text2;

    [[nodiscard]] Sprite* GetSprite() const;
    [[nodiscard]] Image* GetImage() const { return image.Get(); }

    /// Only the latest request is applied. An empty name, or the one last asked for, does not call `done`.
    void SetImage(const std::string& iconName, Callback<Sprite*> done = {});
    /// With `reset`, the next request by name loads again whatever the name.
    void SetImage(Sprite* sprite, bool reset);
    void SetEmptyImage();
    /// Hides the picture and clears both texts.
    void SetEmpty();
    void SetImageAlpha(float alpha) { SetImageColor(Color::White().WithAlpha(alpha)); }
    void SetImageColor(Color color);

    void ActivateBg(bool show);
    /// A null sprite changes nothing.
    void SetBg(Sprite* sprite);
    void SetDefaultBg() { SetBg(GetDefaultBgSprite()); }
    /// While blocked, enabling the view keeps the background that it has.
    void BlockBgAutoUpdate(bool block) { _blockBgAutoUpdate = block; }

    void SetText(std::string_view main, std::string_view second = {});
    void SetText(std::string_view main, Color mainColor, std::string_view second, Color secondColor);
    void SetText2(std::string_view second);
    void SetTextColor(Color color);
    void SetText2Color(Color color);
    /// Draws the count red while what it counts is short, else in `enoughColor`, or the colour it was
    /// authored in, with the edge it was authored with. A short count's edge is a dark red: in the dark edge
    /// of the others, a narrow figure such as a one is mostly edge, and reads as black.
    void ShowTextShort(bool isShort, std::optional<Color> enoughColor = std::nullopt);
    /// Whether the count is drawn as short now.
    [[nodiscard]] bool IsTextShort() const { return _isTextShort; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    /// The sprite that the background was authored with.
    Sprite* GetDefaultBgSprite();

    std::optional<Sprite*> _defaultBgSprite;
    /// The edge and the colour that the count was authored with.
    std::optional<Color> _textEdgeColor;
    std::optional<Color> _textAuthoredColor;
    bool _isTextShort = false;
    std::string _currIcon;
    int _imageLoadingIndex = 0;
    bool _isLoading = false;
    bool _blockBgAutoUpdate = false;
    bool _textApplied = false;
};

} // namespace tide
