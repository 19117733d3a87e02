#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "demo/parts/BaseActivity.h"

class ReportTextLabel;
class VylUILabel;
class VylUIView;

// The screen after the show: the end report typed in two columns on dark
// green, the machine on the left and the frame rate of each part on the
// right, with a hint line at the bottom. S saves the whole report, typed or
// not, where the file requester says (the default name in the current
// folder when it is cancelled), and the hint line then says whether and
// where it was written. Escape and Return are the application's.
class Report : public BaseActivity {
public:
    // The save's answers.
    enum SaveResult : int32_t { Written = 1, NoPath = -1, NotOpened = -2, WriteFailed = -3 };
    // The typewriter timer's tags: typing the first column, then the second.
    enum TimerTag : uint32_t { FirstColumnTag = 4444, SecondColumnTag = 4445 };
    static constexpr uint32_t kKeySave = 115;
    static constexpr const char* kHint = "S - save the report to file         ESC/RETURN - exit";
    static constexpr const char* kDefaultFileName = "vylane_morvandyle_report.txt";
    static constexpr const char* kDivider = "----------------\n\n";

    // Where the two halves come from: (with system information, with
    // performance) -> text. The show application's report by default.
    using Source = std::function<std::string(bool withSystem, bool withPerformance)>;

    explicit Report(const char* defaultFileName);
    ~Report() override;

    void handleMessage(VylObject* sender, uint16_t message, uint32_t param, void* data) override;
    int32_t frame(double dt) override;
    void willUpdateViews() override;
    int32_t keyUp(VylKeyState* key) override;
    int32_t start(bool firstTime) override;

    // Before the first start.
    void setSource(Source source) { source_ = std::move(source); }

    // Written, or: NoPath for a null or empty path, NotOpened when the file
    // cannot be made, WriteFailed when a write, the flush or the close fails.
    // An existing file is replaced whole.
    static int32_t saveToFile(const char* path, const std::string& text);
    void layoutViews();

    const std::string& reportText() const { return reportText_; }
    const std::string& defaultFileName() const { return defaultFileName_; }
    ReportTextLabel* column(int index) const { return index == 0 || index == 1 ? columns_[index] : nullptr; }
    VylUILabel* hint() const { return hint_; }
    VylUIView* divider() const { return divider_; }

private:
    ReportTextLabel* columns_[2] = {};
    VylUILabel* hint_ = nullptr;
    VylUIView* divider_ = nullptr;
    std::string reportText_;
    std::string defaultFileName_;
    Source source_;
};
