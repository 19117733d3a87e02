#pragma once

namespace host {

class Screen;
class Window;

// The one OpenGL context of the program. It lives on a hidden anchor window
// and is made current on whichever window is attached, so textures and other
// objects survive every window that comes and goes.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    // Creates the context once; true when it exists.
    virtual bool create() = 0;
    virtual void destroy() = 0;
    // The attach operations answer whether the context is current there.
    virtual bool attachWindow(Window* window) = 0;
    virtual void detachWindow(Window* window) = 0;
    // The own screen: the context goes to the window that covers it.
    virtual bool attachScreen(Screen* screen) = 0;
    virtual void detachScreen(Screen* screen) = 0;
    // Presents the attached window's back buffer.
    virtual void swap() = 0;
};

// Passes every call on to another context; a watcher overrides what it looks at
// (the frame-pacing benchmark and the whole-program tests watch the swaps).
class ForwardingGraphicsContext : public GraphicsContext {
public:
    explicit ForwardingGraphicsContext(GraphicsContext& target) : target_(target) {}

    bool create() override { return target_.create(); }
    void destroy() override { target_.destroy(); }
    bool attachWindow(Window* window) override { return target_.attachWindow(window); }
    void detachWindow(Window* window) override { target_.detachWindow(window); }
    bool attachScreen(Screen* screen) override { return target_.attachScreen(screen); }
    void detachScreen(Screen* screen) override { target_.detachScreen(screen); }
    void swap() override { target_.swap(); }

private:
    GraphicsContext& target_;
};

class SdlGraphicsContext : public GraphicsContext {
public:
    ~SdlGraphicsContext() override;
    bool create() override;
    void destroy() override;
    bool attachWindow(Window* window) override;
    void detachWindow(Window* window) override;
    bool attachScreen(Screen* screen) override;
    void detachScreen(Screen* screen) override;
    void swap() override;

private:
    bool attach(void* sdlWindow);
    void detach();

    void* anchor_ = nullptr;
    void* context_ = nullptr;
    void* current_ = nullptr;
};

}  // namespace host
