// The five-day gift calendar. Its opener has counted the day; the window pays that day's gift if it is taken.
#pragma once

#include "windows/window.h"

namespace game {

class DailyGiftWnd : public Window<DailyGiftWnd> {
public:
    static constexpr const char* kLinkid = "DailyGiftWindow";

    /// From 1 to 5.
    explicit DailyGiftWnd(uint32_t today) : day(today) {}

private:
    bool initWindow() override;

    void fillDay(engine::Node* card, uint32_t number);
    void showGift(engine::Node* card, uint32_t number);
    void take();

    const uint32_t day;
};

}  // namespace game
