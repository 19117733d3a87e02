#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/VylWeakRef.h"
#include "core/console/VylCommandLineOutput.h"
#include "ui/VylUIView.h"

class VylCommandLineController;
class VylDrawTextStyle;
class VylFont;
class VylStringU16;
class VylUIControl;
class VylUIEditText;
class VylUILabel;
class VylUIScrollView;

// The console: a scrolling list of output lines above a one-line input
// field. A line ended with Return is echoed, kept in the history and handed
// to the command handler; Up and Down in the field walk the history.
class VylUICommandLineView : public VylUIView, public VylCommandLineOutput {
public:
    // Called with the live handler target, the console and the line as
    // 8-bit text with escapes.
    using CommandAction = std::function<void(VylObject* target, VylUICommandLineView* console, const char* text)>;

    static constexpr uint16_t DefaultHistoryLimit = 32;
    static constexpr uint32_t DefaultOutputLineLimit = 32;
    static constexpr uint32_t InputMaxLength = 128;

    VylUICommandLineView();
    ~VylUICommandLineView() override;

    void layoutSubviews() override;
    void setHidden(int32_t mode) override;
    void applyTheme(VylUITheme* theme, bool recursive) override;

    // An output line (not a command echo).
    void addLine(const char* text, uint32_t entityFlags) override;
    void addLineText(const char* text, uint32_t entityFlags, bool command);
    // Null adds nothing. The oldest line goes beyond the output line limit.
    void addLineString(const VylStringU16* string, bool command);
    uint32_t lineCount() const;
    // The line label at the index (oldest first), or null.
    VylUILabel* lineAt(uint32_t index) const;
    void clear();

    // Lines go to the controller, which shows its answers here.
    void setController(VylCommandLineController* controller);
    // Any target and action; a null target leaves no handler.
    void setCommandHandler(VylObject* target, CommandAction action);
    template <class T>
    void setCommandHandler(T* target, void (T::*method)(VylUICommandLineView*, const char*))
    {
        setCommandHandler(target, [method](VylObject* object, VylUICommandLineView* console, const char* text) {
            (static_cast<T*>(object)->*method)(console, text);
        });
    }

    void setFont(VylFont* font);
    void setOutputTextStyle(VylDrawTextStyle* style);
    void setCommandTextStyle(VylDrawTextStyle* style);
    VylDrawTextStyle* outputTextStyle() const { return outputStyle_; }
    VylDrawTextStyle* commandTextStyle() const { return commandStyle_; }
    void setTextScale(bool output, bool command, bool input, float scale);

    VylUIScrollView* scrollView() const { return scrollView_; }
    VylUIEditText* inputField() const { return inputField_; }
    // The entries, newest first.
    uint32_t historyCount() const { return static_cast<uint32_t>(history_.size()); }
    const VylStringU16* historyAt(uint32_t index) const;
    int32_t historyIndex() const { return historyIndex_; }

private:
    // The input field's events: editing ended submits, key down walks the history.
    int32_t keyAction(VylUIControl* control, uint16_t event, void* data);
    int32_t submit();
    int32_t stepHistory(int32_t step);
    void rememberLine(VylStringU16* text);
    VylUIView* lines() const;
    // Every line label whose text style is `from` takes `to` (all when `from` is null).
    void restyleLines(const VylDrawTextStyle* from, VylDrawTextStyle* to, bool all);
    // The slot holds the new style and the lines that showed the old one move over.
    void replaceLineStyle(VylDrawTextStyle*& slot, VylDrawTextStyle* style);

    VylUIScrollView* scrollView_ = nullptr;
    VylUIEditText* inputField_ = nullptr;
    VylDrawTextStyle* outputStyle_ = nullptr;
    VylDrawTextStyle* commandStyle_ = nullptr;
    uint16_t historyLimit_ = DefaultHistoryLimit;
    uint32_t outputLineLimit_ = DefaultOutputLineLimit;
    int32_t historyIndex_ = 0;
    std::vector<VylStringU16*> history_;
    VylWeakRef* handlerTarget_ = nullptr;
    CommandAction handlerAction_;
};
