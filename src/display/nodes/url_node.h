// A sprite that shows a picture from the web.
#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace game {

class UrlNode : public engine::Sprite {
public:
    static UrlNode* create();
    static UrlNode* createWithUrl(const std::string& url);

    /// Starts a download. The answer that arrives last wins; a failure keeps the picture that is there. The node may
    /// die meanwhile.
    void updateWithUrl(const std::string& url);

private:
    void showPicture(std::string_view encoded);
};

}  // namespace game
