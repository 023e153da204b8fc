/*
 * Pure interface of setters, so that code filling a popup with texts, statuses and pictures need
 * not know the window class behind it.
 */
#pragma once

#include "game/data/models/ModelsFwd.h"

#include <string>
#include <vector>

namespace tide {

class Sprite;

/// A popup that a `PopupConfig` can fill.
class IPopupWnd {
public:
    // Virtual, so that deleting a popup through this interface also runs the window's own
    // destructor.
    virtual ~IPopupWnd() = default;

    virtual void SetHeader(const std::string& text) = 0;
    virtual void SetDescription(const std::string& text) = 0;
    virtual void SetHeroStatuses(const std::vector<models::StatusChange>& changeStatuses) = 0;
    virtual void SetItemIcon(const std::string& iconName) = 0;
    virtual void Clear() = 0;
    virtual void SetIcon(Sprite* iconSprite) = 0;
    virtual void SetIconSize(int width, int height) = 0;
    virtual void ShowExitButton(bool show) = 0;
};

} // namespace tide
