#pragma once

#include <cstdint>
#include <string>

#include "core/VylObject.h"
#include "core/VylPointerArray.h"
#include "math/VylPoint2F.h"
#include "math/VylRect2F.h"
#include "math/VylSize2F.h"
#include "math/VylMargins4F.h"

class VylColor4F;
class VylDrawStyle;
class VylKeyState;
class VylUITheme;
class VylPointerInput;

// A node of the UI view tree: a frame inside optional margins, with optional
// padding around its content, a tag, 32 flag bits and an ordered list of
// children. Frames are relative to the parent's content origin, in UI units
// (display pixels divided by the pixel scale). Changing a view only marks it;
// the owning activity's update pass lays the tree out before it is drawn.
class VylUIView : public VylObject {
public:
    enum Flags : uint32_t {
        NeedsUpdate = 0x1,
        ClipsChildren = 0x2,
        Hidden = 0x4,
        SizeWidthToFit = 0x8,
        SizeHeightToFit = 0x10,
        FillParentWidth = 0x20,
        FillParentHeight = 0x40,
        StretchWidth = 0x80,
        StretchHeight = 0x100,
        Row = 0x200,
        Column = 0x400,
        Reverse = 0x800,
        ChildrenLeft = 0x1000,
        ChildrenCenterX = 0x2000,
        ChildrenRight = 0x4000,
        ChildrenTop = 0x8000,
        ChildrenCenterY = 0x10000,
        ChildrenBottom = 0x20000,
        SelfTop = 0x40000,
        SelfCenterY = 0x80000,
        SelfBottom = 0x100000,
        SelfLeft = 0x200000,
        SelfCenterX = 0x400000,
        SelfRight = 0x800000,
        AlignToDisplay = 0x1000000,
        InteractionDisabled = 0x2000000,
        HasScrollBars = 0x4000000,

        SizeToFitBits = SizeWidthToFit | SizeHeightToFit,
        FillParentBits = FillParentWidth | FillParentHeight,
        StretchBits = StretchWidth | StretchHeight,
        SizingBits = SizeToFitBits | FillParentBits | StretchBits,
        ChildAlignmentBits = ChildrenLeft | ChildrenCenterX | ChildrenRight | ChildrenTop | ChildrenCenterY | ChildrenBottom,
        SelfAlignmentBits = SelfTop | SelfCenterY | SelfBottom | SelfLeft | SelfCenterX | SelfRight,
        // A child that comes or goes changes the layout of a parent with these.
        ChangeMarkBits = SizeToFitBits | ChildAlignmentBits,
        // An addition also re-lays out a parent that shows scroll bars.
        AdditionMarkBits = ChangeMarkBits | HasScrollBars,
    };

    // Control states handed to drawing; 255 asks each view for its own.
    static constexpr uint8_t StateNormal = 255;
    // Update passes one frame runs at most, so a tree that never settles
    // cannot hang the frame.
    static constexpr int MaxUpdatePasses = 16;

    explicit VylUIView(uint32_t flags = 0);
    VylUIView(const VylRect2F& frame, uint32_t flags = 0);
    ~VylUIView() override;

    // Clears the focus first when the last reference of the focused view goes.
    int32_t release() override;
    // Moves, sizes and hides the view: 2 and 20 outer position, 4 outer size,
    // 6 and 7 outer width and height, 17 and 18 outer x and y, 41 hidden.
    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;

    // Operations subclasses refine, in table order.
    virtual void layoutSubviews();
    virtual bool canBecomeFocused();
    virtual bool isFocused();
    virtual void becomeFocused();
    virtual int32_t onFocusGained();
    virtual int32_t onFocusLost();
    virtual bool isEnabled();
    virtual bool focusesOnClick();
    virtual void didAddSubview();
    virtual void didMoveToParent();
    virtual void didRemoveSubview(VylUIView* child);
    virtual void didRemoveFromParent(VylUIView* parent);
    // Sizes the content to the visible children under the sizing flags;
    // answers whether the frame changed.
    virtual bool sizeToFit();
    virtual void drawBackground(uint8_t state);
    virtual void drawContent(uint8_t state);
    virtual void tick(double dt);
    // Sets or clears the mark; answers whether it changed.
    virtual bool setNeedsUpdate(bool needsUpdate);
    // 0 shows, above 0 hides, below 0 toggles; hiding takes the focus away.
    virtual void setHidden(int32_t mode);
    // Takes the theme's main background; null does nothing.
    virtual void applyTheme(VylUITheme* theme, bool recursive);
    virtual void setState(uint8_t state);
    virtual uint8_t state();
    virtual bool isDisabled();
    virtual uint8_t kind();
    // Pointer and key events; above 0 means handled.
    virtual int32_t mouseMoved(VylPointerInput* pointer);
    virtual int32_t mouseDown(uint8_t button, VylPointerInput* pointer);
    virtual int32_t mouseUp(uint8_t button, VylPointerInput* pointer);
    virtual int32_t mouseDragged(uint8_t button, VylPointerInput* pointer);
    virtual int32_t keyDown(VylKeyState* key);
    virtual int32_t keyUp(VylKeyState* key);
    virtual int32_t keyChar(VylKeyState* key);

    // Frame and outer geometry (the outer frame includes the margins).
    const VylRect2F& frame() const { return frame_; }
    VylRect2F& frameForChange();
    VylRect2F outerFrame() const;
    float x() const;
    float y() const;
    VylPoint2F outerOrigin() const;
    VylSize2F outerSize() const;
    float outerWidth() const;
    float outerHeight() const;
    float outerMaxX() const;
    float outerMaxY() const;
    void setX(float x);
    void setY(float y);
    void setPosition(float x, float y);
    void setPosition(const VylPoint2F& position) { setPosition(position.x(), position.y()); }
    void setOuterWidth(float width);
    void setOuterHeight(float height);
    void setOuterSize(float width, float height);
    void setOuterSize(const VylSize2F* size);
    // Null frees the margins and zeroes the frame.
    void setOuterFrame(const VylRect2F* frame);
    void setFrame(const VylRect2F* frame);

    // Content geometry (the content rectangle excludes the padding).
    VylRect2F contentFrame() const;
    VylPoint2F contentOrigin() const;
    float contentX() const;
    float contentY() const;
    VylSize2F contentSize() const;
    float contentWidth() const;
    float contentHeight() const;
    float contentMaxX() const;
    float contentMaxY() const;
    void setContentX(float x);
    void setContentY(float y);
    void setContentPosition(float x, float y);
    void setContentWidth(float width);
    void setContentHeight(float height);
    // Null frees the padding and zeroes the frame.
    void setContentFrame(const VylRect2F* frame);

    // Margins and padding; a missing record reads as zeros. Null frees the record.
    void setMargins(const VylMargins4F& margins);
    void setMargins(const VylMargins4F* margins) { setOptionalMargins(margins); }
    void setOptionalMargins(const VylMargins4F* margins);
    const VylMargins4F* margins() const { return margins_; }
    VylPoint2F marginsOrigin() const;
    float marginLeft() const;
    float marginRight() const;
    float marginTop() const;
    float marginBottom() const;
    void setPadding(const VylMargins4F& padding);
    void setPadding(const VylMargins4F* padding) { setOptionalPadding(padding); }
    void setOptionalPadding(const VylMargins4F* padding);
    void setPaddingLeft(float value);
    void setPaddingRight(float value);
    void setPaddingTop(float value);
    void setPaddingBottom(float value);
    const VylMargins4F* padding() const { return padding_; }
    VylPoint2F paddingOrigin() const;
    float paddingLeft() const;
    float paddingRight() const;
    float paddingTop() const;
    float paddingBottom() const;

    // Limits of size-to-fit; a side not above 0 does not limit, -1 without a record.
    void setMaximumSize(const VylSize2F* size);
    void setMaximumWidth(float width);
    void setMaximumHeight(float height);
    float maximumWidth() const;
    float maximumHeight() const;

    // Flags.
    uint32_t flags() const { return flags_; }
    bool needsUpdate() const { return (flags_ & NeedsUpdate) != 0; }
    void setNeedsUpdateTree(bool needsUpdate);
    void setNeedsUpdateChildren(bool needsUpdate);
    bool hasAllFlags(uint32_t mask) const { return (flags_ & mask) == mask; }
    bool hasAnyFlag(uint32_t mask) const { return (flags_ & mask) != 0; }
    void setFlags(uint32_t mask);
    void clearFlags(uint32_t mask);
    void setSizingFlags(uint32_t bits);
    void setChildAlignment(uint32_t bits);
    void setSelfAlignment(uint32_t bits);
    void setClipsChildren(bool clips);
    bool clipsChildren() const { return (flags_ & ClipsChildren) != 0; }
    bool isHidden() const { return (flags_ & Hidden) != 0; }
    void setSubviewsHidden(int32_t mode);
    void enableInteraction() { flags_ &= ~static_cast<uint32_t>(InteractionDisabled); }
    void disableInteraction() { flags_ |= InteractionDisabled; }
    void enableChildrenInteraction();
    void disableChildrenInteraction();
    bool isInteractionEnabled() const { return (flags_ & InteractionDisabled) == 0; }

    void setTag(uint32_t tag) { tag_ = tag; }
    uint32_t tag() const { return tag_; }

    // The background; one reference held.
    void setDrawStyle(VylDrawStyle* style);
    VylDrawStyle* drawStyle() const { return drawStyle_; }
    VylDrawStyle* drawStyleForChange();
    // Recolours the style, or makes a flat one of that colour. Does not mark.
    void setBackgroundColor(const VylColor4F* color);
    // applyTheme with the current theme, when there is one.
    void applyCurrentTheme(bool recursive);
    // applyTheme(theme, true) on every direct child, each by its own class.
    void applyThemeToSubviews(VylUITheme* theme);

    // `text` followed by one line per view of the subtree, depth first.
    static std::string describeTree(const VylUIView* view, const std::string& text, int32_t depth);

    // Children: the parent holds one reference on each.
    VylUIView* parent() const { return parent_; }
    void addSubview(VylUIView* child);
    void insertSubview(VylUIView* child, uint32_t index);
    void removeSubview(VylUIView* child);
    void removeSubviewAt(uint32_t index);
    void removeSubviewWithTag(uint32_t tag);
    void removeHiddenSubviews();
    void removeFromParent();
    void removeAllSubviews();
    uint32_t subviewCount() const;
    VylUIView* subviewAt(uint32_t index) const;
    VylUIView* lastSubview() const;
    // Position, -1 for a null child or a view without children, -2 when absent.
    int32_t indexOfSubview(const VylUIView* child) const;
    VylUIView* viewWithTag(uint32_t tag) const;
    VylUIView* rootView();
    // True for the view itself and for each view it lies under.
    bool hasAncestor(const VylUIView* view) const;
    VylUIView* ancestorOfKind(uint8_t kind);

    // The update pass: true when the caller must run it again.
    bool updateTree();
    bool fillParent();
    bool alignSubviews();
    void tickTree(double dt);

    // Draws the view and its visible subtree. `parentOrigin` is the parent's
    // content origin and `clip` a clip rectangle, both in display coordinates
    // and both optional.
    void drawTree(const VylPoint2F* parentOrigin, const VylRect2F* clip, uint8_t state);
    VylPoint2F absoluteOrigin() const;

    // The keyboard focus, held weakly by the UI kit.
    static VylUIView* focusedView();
    static void setFocusedView(VylUIView* view);
    void releasePressedSubviews();
    void setSubviewsState(uint8_t state);

protected:
    // Recolours the style in the slot, or puts a flat one of that colour there.
    static void recolorStyle(VylDrawStyle*& slot, const VylColor4F* color);

private:
    using PointerHandler = int32_t (VylUIView::*)(uint8_t button, VylPointerInput* pointer);
    // Offers a pointer event to the visible, interactive children, last
    // first; 1 once one of them handled it.
    int32_t offerToChildren(PointerHandler handler, uint8_t button, VylPointerInput* pointer);
    // Takes the child at `index` out of the list with the focus check, the
    // hooks, the release and the mark of the removal operations.
    void detachAt(uint32_t index, bool freeEmptyList);
    bool createChildList();
    void attach(VylUIView* child, uint32_t index, bool addition);
    void markIfSizeChanged(float oldWidth, float oldHeight);
    void setPaddingSide(float (VylMargins4F::*getter)() const, void (VylMargins4F::*setter)(float), float value);
    static void setScissor(const VylRect2F& clip);

    VylRect2F frame_;
    VylSize2F* maximumSize_ = nullptr;
    VylMargins4F* margins_ = nullptr;
    VylMargins4F* padding_ = nullptr;
    uint32_t tag_ = 0;
    VylDrawStyle* drawStyle_ = nullptr;
    VylPointerArray<VylUIView>* children_ = nullptr;
    uint32_t flags_ = NeedsUpdate;
    VylUIView* parent_ = nullptr;
};
