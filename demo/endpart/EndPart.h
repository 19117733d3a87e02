#pragma once

#include <cstdint>
#include <string>

#include "demo/parts/BaseActivity.h"

class VylDrawTextStyle;
class VylFont;
class VylPoint1FUpdater;
class VylUIScrollView;
class VylUIView;
class VylUpdater;

// The last part: a column of 45 labels that scrolls up through the whole
// window over two arrangements of pictures and a white area, which
// cross-fade every few seconds. The scroll starts 2 s after the part and
// moves one window height in 9 s; Space or the left button pauses and
// resumes it. Once it has run through, the show finishes, unless the
// looped end scroller is on: then it comes in from below again.
class EndPart : public BaseActivity {
public:
    // Tags of the background views: the first arrangement 40, 42, 44, the
    // second 41, 43, 45 above it.
    enum ViewTag : uint32_t {
        LeftHalfA = 40,
        RightHalfA = 41,
        TopHalfB = 42,
        BottomHalfB = 43,
        WhiteFirst = 44,
        WhiteSecond = 45,
    };
    enum TimerTag : uint32_t { FadeInNext = 200, FadeOutNext = 201 };
    // The scroller delivers the column's y with this tag.
    static constexpr uint32_t kScrollerTag = 15000;
    static constexpr float kScrollDelay = 2.0f;
    // Seconds the text takes to move one window height.
    static constexpr float kSecondsPerHeight = 9.0f;
    static constexpr uint32_t kKeySpace = 32;

    EndPart();
    ~EndPart() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    int32_t frame(double dt) override;
    void willUpdateViews() override;
    void didUpdateViews() override;
    // Every button is taken; the left one pauses or resumes.
    int32_t mouseDown(uint8_t button, VylPointerInput* pointer) override;
    // Space pauses or resumes; no key is taken.
    int32_t keyDown(VylKeyState* key) override;
    int32_t start(bool firstTime) override;

    void togglePause();
    void layoutViews();
    void startScroller();
    void scrollerDidFinish(void* data, VylUpdater* updater);

    // The background cycle: 6 s of one arrangement, a 3 s cross-fade, 6 s
    // of the other, a 3 s cross-fade back.
    void backgroundTimerFired(void* data, VylUpdater* timer);
    void fadeInSecondSet();
    void fadeOutSecondSet();
    void hideFirstSet(void* data, VylUpdater* updater);
    void hideSecondSet(void* data, VylUpdater* updater);

    // One label of the column: word-wrapped, as many lines as it needs.
    static VylUIView* createTextLabel(const char* text, VylDrawTextStyle* style, VylFont* font, uint8_t alignment);
    static void addTextLabel(VylUIView* parent, const char* text, VylDrawTextStyle* style, VylFont* font,
                             uint8_t alignment);

    VylUIScrollView* scrollView() const { return scrollView_; }
    VylUIView* textColumn() const;
    VylPoint1FUpdater* scroller() const { return scroller_; }
    VylDrawTextStyle* textStyle(uint32_t size) const { return size < 4 ? styles_[size] : nullptr; }

private:
    VylUIView* backgroundView(uint32_t tag) const;
    void setFirstSetHidden(int32_t mode);
    void setSecondSetHidden(int32_t mode);
    void fadeSecondSet(float from, float to, void (EndPart::*done)(void*, VylUpdater*));
    // The scroll's length in seconds for the current sizes.
    float scrollSeconds(float columnHeight) const;

    VylUIScrollView* scrollView_ = nullptr;
    VylFont* font_ = nullptr;
    VylDrawTextStyle* styles_[4] = {};
    VylPoint1FUpdater* scroller_ = nullptr;
};
